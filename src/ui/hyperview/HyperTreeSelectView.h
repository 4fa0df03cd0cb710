#pragma once

// The tree family's second level: one selected item (the focus item) with a dotted focus
// frame while the view has the keyboard focus, hot links with the hand cursor, and selection
// by clicking an item's link.
//
// How derived views use it: OnLinkClicked is told that an item is being selected through its
// link (or by a drag resting on it, with link id 0); SelectItem selects from code.

#include "ui/hyperview/HyperTreeBaseView.h"

#include "ui/hyperview/HyperLinkTracker.h"

namespace qv {

class CHyperTreeSelectView : public CHyperTreeBaseView {
    Q_OBJECT

public:
    explicit CHyperTreeSelectView(QWidget* parent = nullptr);
    ~CHyperTreeSelectView() override;

    void DeleteAllItems() override;
    // After rebuilding the current item: repaint from it down and select it.
    void EndItemUpdate();
    void SelectItem(CHyperTreeItem* item);
    void ResetSelection() override;

    [[nodiscard]] CHyperTreeItem* FocusItem() const { return m_focusItem; }
    [[nodiscard]] const CHyperElement* HotElement() const { return m_hot.Hot(); }
    [[nodiscard]] bool FocusFrameShown() const { return m_frameShown; }

protected:
    virtual void OnLinkClicked(int linkId, const QString& target, void* linkData,
                               CHyperTreeItem* item);

    void OnDeleteItem(CHyperTreeItem& item) override;
    void OnDeleteElement(CHyperElement& element) override;
    void UpdateHotElement() override;
    void ForgetBranch(const CHyperTreeItem& root) override;
    void ShowFocusFrame(bool show, bool force) override;
    // While the view is a drop target the frame stays hidden.
    void SuppressFocusFrame(bool suppress) { m_frameSuppressed = suppress; }
    // Draws the frame if it counts as shown (painter in document coordinates).
    void DrawFocusFrame(QPainter& painter) const;

    void TrackHotElement(const QPoint& client) { m_hot.Move(client); }
    // Timer 10: the hover look goes once the mouse has left the client area.
    void OnHotTimer() { m_hot.OnTimer(); }
    // The click rule: a press on the link of an item that is not selected selects it.
    void LinkPress(const QPoint& client);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    CHyperLinkTracker m_hot; // hot link, hand cursor and timer 10
    CHyperTreeItem* m_focusItem = nullptr;
    bool m_frameShown = false;
    bool m_frameSuppressed = false;
};

} // namespace qv
