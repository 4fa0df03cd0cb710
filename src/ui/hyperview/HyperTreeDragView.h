#pragma once

// The tree family's fourth level: the selected item is dragged from here (the press must hit
// it) and items are dropped here on the item under the mouse; a drag resting on an item
// selects it, so the user can open a branch on the way.
//
// How derived views use it: OnBeginDrag sets the format, narrows the allowed effects and may
// refuse; OnDropMove/OnDropCopy act on the target view, OnEndDrag cleans up; as a target,
// CanDropOnItem says what may land on an item and fills the effects word.

#include "ui/hyperview/HyperDragSource.h"
#include "ui/hyperview/HyperTreeEditView.h"

namespace qv {

class CHyperTreeDragView : public CHyperTreeEditView, private CHyperDragSource::IClient {
    Q_OBJECT

public:
    explicit CHyperTreeDragView(QWidget* parent = nullptr);
    ~CHyperTreeDragView() override;

    void DeleteAllItems() override;

    void OnDragTargetEnter() override;
    [[nodiscard]] bool OnDragTargetOver(int x, int y, unsigned format, int& effects) override;
    void OnDragTargetHover(int x, int y, unsigned format) override;
    void OnDragTargetScroll(bool up) override;
    void OnDragTargetDrop() override;
    void OnDragTargetLeave() override;

    [[nodiscard]] bool InDropMode() const { return m_dropMode; }
    [[nodiscard]] CHyperTreeItem* DropItem() const { return m_dropItem; }
    // The data of the item being dragged.
    [[nodiscard]] void* DraggedData() const { return m_draggedData; }
    [[nodiscard]] CHyperDragSource& DragSource() { return m_dragSource; }

protected:
    [[nodiscard]] virtual bool OnBeginDrag(unsigned& format, int& allowedEffects);
    virtual bool OnDropMove(CHyperView& target);
    virtual bool OnDropCopy(CHyperView& target);
    virtual void OnEndDrag();
    [[nodiscard]] virtual bool CanDropOnItem(CHyperTreeItem* item, unsigned format, int& effects);

    void OnDeleteItem(CHyperTreeItem& item) override;
    void ForgetBranch(const CHyperTreeItem& root) override;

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

    void SetDropItem(CHyperTreeItem* item);

    CHyperDragSource m_dragSource;
    void* m_draggedData = nullptr;
    bool m_dropMode = false;
    CHyperTreeItem* m_dropItem = nullptr;
};

} // namespace qv
