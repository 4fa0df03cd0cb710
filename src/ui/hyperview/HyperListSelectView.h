#pragma once

// The list family's second level: multi-selection by mouse (click, Ctrl+click, Shift+click
// from the anchor; a press on a selected row leaves the decision to the release, so a drag can
// take the whole selection), the focus frame around the focus row while the view has the
// keyboard focus, hot links with the hand cursor, link clicks and cut marks.
//
// How derived views use it: EnableSelection(true) for lists whose rows are picked; react in
// OnLinkClicked and OnSelChanged; EndItemUpdateAndSelect after rebuilding a row that should
// end up selected.

#include "ui/hyperview/HyperListBaseView.h"

#include "ui/hyperview/HyperLinkTracker.h"

namespace qv {

class CHyperListSelectView : public CHyperListBaseView {
    Q_OBJECT

public:
    explicit CHyperListSelectView(QWidget* parent = nullptr);
    ~CHyperListSelectView() override;

    void DeleteAllItems() override;
    void EndItemUpdateAndSelect(bool toggle);

    [[nodiscard]] std::vector<CHyperListItem*> GetSelectedItems() const;
    // Ctrl toggles, Shift selects the range from the anchor, neither selects only this row.
    void SelectItem(CHyperListItem* item, bool ctrl, bool shift);
    void ToggleSelect(CHyperListItem* item);
    // Selects the rows not selected yet, as ToggleSelect on each would, but brings only the
    // last of them into view and tells of the change once.
    void SelectAlso(const std::vector<CHyperListItem*>& items);
    void SelectOnly(CHyperListItem* item);
    void SelectRange(CHyperListItem* item);
    void SetFocusItem(CHyperListItem* item);
    void MarkSelectedAsCut();
    void ClearCutMarks();
    void EnableSelection(bool enable) { m_selectionEnabled = enable; }

    [[nodiscard]] CHyperListItem* FocusItem() const { return m_focusItem; }
    [[nodiscard]] CHyperListItem* AnchorItem() const { return m_anchorItem; }
    [[nodiscard]] const CHyperElement* HotElement() const { return m_hot.Hot(); }
    [[nodiscard]] bool FocusFrameShown() const { return m_frameShown; }

protected:
    virtual void OnLinkClicked(int linkId, const QString& target, void* linkData,
                               CHyperListItem* item);
    // Follows every selection operation (even one that changed nothing), DeleteAllItems and
    // the deletion of a selected row.
    virtual void OnSelChanged();

    // Shows or hides the focus frame; without force only while the view has the focus.
    void ShowFocusFrame(bool show, bool force);
    void EnsureVisibleWithFrame(const CHyperListItem* item);
    // Draws the frame if it counts as shown (painter in document coordinates).
    void DrawFocusFrame(QPainter& painter) const;
    // The hover test at a client point: a link under it becomes the hot element.
    void TrackHotElement(const QPoint& client) { m_hot.Move(client); }
    // Timer 10: the hover look goes once the mouse has left the client area.
    void OnHotTimer() { m_hot.OnTimer(); }
    [[nodiscard]] bool IsHotLink(const CHyperElement* element) const;

    // The press and release rules; drag views run them before their own handling.
    void ButtonDown(const QPoint& client, Qt::KeyboardModifiers modifiers, bool left);
    void ButtonUp(const QPoint& client, Qt::KeyboardModifiers modifiers, bool left);
    void ForgetPendingClick() { m_pressedItem = nullptr; }

    void ForgetElementsOf(const CHyperListItem& item) override;
    void ForgetItem(const CHyperListItem& item) override;
    void ItemRemoved(bool wasSelected) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Shared start and end of the selection operations.
    void BeginSelectionChange();
    void EndSelectionChange(CHyperListItem* focus);
    void InvalidateWithFocus(const CHyperListItem& item);
    void ApplyCut(bool fromSelection);

    CHyperLinkTracker m_hot; // hot link, hand cursor and timer 10
    CHyperListItem* m_focusItem = nullptr;
    CHyperListItem* m_anchorItem = nullptr;
    bool m_frameShown = false;
    bool m_selectionEnabled = false;
    CHyperElement* m_pressedLink = nullptr;
    CHyperListItem* m_pressedItem = nullptr;
};

} // namespace qv
