#pragma once

// The list family's fourth level: rows are dragged from here (all selected rows; the press
// must hit a selected row) and dropped here, either on the row under the mouse or, with
// whole-view drop, on the view as a whole (the link list takes links as a whole).
//
// How derived views use it: OnBeginDrag narrows the format and the allowed effects,
// OnDropMove/OnDropCopy act on the target view, OnEndDrag cleans up; as a target,
// CanDropOnItem says what may land on a row (or on the view, with no row) and fills the
// effects word.

#include "ui/hyperview/HyperDragSource.h"
#include "ui/hyperview/HyperListEditView.h"

namespace qv {

class CHyperListDragView : public CHyperListEditView, private CHyperDragSource::IClient {
    Q_OBJECT

public:
    explicit CHyperListDragView(QWidget* parent = nullptr);
    ~CHyperListDragView() override;

    void DeleteAllItems() override;

    void OnDragTargetEnter() override;
    [[nodiscard]] bool OnDragTargetOver(int x, int y, unsigned format, int& effects) override;
    void OnDragTargetHover(int x, int y, unsigned format) override;
    void OnDragTargetScroll(bool up) override;
    void OnDragTargetDrop() override;
    void OnDragTargetLeave() override;

    void SetWholeViewDrop(bool whole) { m_wholeViewDrop = whole; }
    [[nodiscard]] bool InDropMode() const { return m_dropMode; }
    [[nodiscard]] CHyperListItem* DropItem() const { return m_dropItem; }
    [[nodiscard]] CHyperDragSource& DragSource() { return m_dragSource; }

protected:
    // The derived view sets the format and narrows the allowed effects; it cannot refuse.
    virtual void OnBeginDrag(unsigned& format, int& allowedEffects);
    virtual bool OnDropMove(CHyperView& target);
    virtual bool OnDropCopy(CHyperView& target);
    virtual void OnEndDrag();
    // What other programs get when the rows are dragged out of the window (between
    // OnBeginDrag and OnEndDrag); the base gives nothing, and the drag stays inside.
    [[nodiscard]] virtual std::unique_ptr<QMimeData> DataForOtherPrograms();
    // May the dragged data land on this row (none: on the view as a whole)? Fills the effects
    // word; the base refuses.
    [[nodiscard]] virtual bool CanDropOnItem(CHyperListItem* item, unsigned format, int& effects);

    void ForgetItem(const CHyperListItem& item) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    EDragStart BeginDragFromSource(unsigned& format, int& allowedEffects,
                                   bool& severalItems) override;
    void DropMoveFromSource(CHyperView& target) override;
    void DropCopyFromSource(CHyperView& target) override;
    void EndDragFromSource() override;
    [[nodiscard]] std::unique_ptr<QMimeData> OutsideDragData() override;

    void SetDropItem(CHyperListItem* item);

    CHyperDragSource m_dragSource;
    bool m_dropMode = false;
    CHyperListItem* m_dropItem = nullptr;
    bool m_wholeViewDrop = false;
};

} // namespace qv
