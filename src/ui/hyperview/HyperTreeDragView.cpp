/*
 * Lets the tree act both as the source of a drag and as its target. As a source it hands mouse and
 * key events to m_dragSource, which calls back through the FromSource methods, and these forward
 * to hooks that refuse or do nothing by default. As a target it tracks the item under the mouse in
 * m_dropItem and asks CanDropOnItem about it. The focus frame is suppressed from enter until
 * leave.
 */
#include "ui/hyperview/HyperTreeDragView.h"

#include "ui/hyperview/HyperDropMenu.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace qv {

CHyperTreeDragView::CHyperTreeDragView(QWidget* parent)
    : CHyperTreeEditView(parent), m_dragSource(*this, *this, EDropOrder::LeaveAfterDrop) {
    m_dragSource.SetDropMenu(&CHyperDropMenu::Choose);
}

CHyperTreeDragView::~CHyperTreeDragView() = default;

bool CHyperTreeDragView::OnBeginDrag(unsigned&, int&) {
    return false;
}
bool CHyperTreeDragView::OnDropMove(CHyperView&) {
    return false;
}
bool CHyperTreeDragView::OnDropCopy(CHyperView&) {
    return false;
}
void CHyperTreeDragView::OnEndDrag() {}
bool CHyperTreeDragView::CanDropOnItem(CHyperTreeItem*, unsigned, int&) {
    return false;
}

// Items disappear in three ways: reported one by one here, as a branch through ForgetBranch, or
// all at once in DeleteAllItems. Each has to clear m_dropItem, since the next SetDropItem would
// otherwise use a deleted item to repaint it.
void CHyperTreeDragView::OnDeleteItem(CHyperTreeItem& item) {
    CHyperTreeEditView::OnDeleteItem(item);
    if (m_dropItem == &item)
        m_dropItem = nullptr;
}

void CHyperTreeDragView::ForgetBranch(const CHyperTreeItem& root) {
    CHyperTreeEditView::ForgetBranch(root);
    if (IsInBranch(m_dropItem, root))
        m_dropItem = nullptr;
}

void CHyperTreeDragView::DeleteAllItems() {
    m_dropItem = nullptr;
    CHyperTreeEditView::DeleteAllItems();
}

// ---- as a drag source ----

EDragStart CHyperTreeDragView::BeginDragFromSource(unsigned& format, int& allowedEffects,
                                                   bool& severalItems) {
    CHyperTreeItem* selected = FocusItem();
    if (selected == nullptr)
        return EDragStart::GiveUp;
    // The defaults are set before the hook runs, so an override changes only what differs.
    severalItems = false;
    format = 0;
    allowedEffects = kEffectsMoveCopy;
    if (!OnBeginDrag(format, allowedEffects))
        return EDragStart::GiveUp;
    // Keeps the item's data rather than the item, which may be deleted during the drag.
    m_draggedData = selected->Data;
    return EDragStart::Start;
}

void CHyperTreeDragView::DropMoveFromSource(CHyperView& target) {
    static_cast<void>(OnDropMove(target));
}

void CHyperTreeDragView::DropCopyFromSource(CHyperView& target) {
    static_cast<void>(OnDropCopy(target));
}

void CHyperTreeDragView::EndDragFromSource() {
    OnEndDrag();
}

void CHyperTreeDragView::mousePressEvent(QMouseEvent* event) {
    CHyperTreeEditView::mousePressEvent(event);
    const bool left = event->button() == Qt::LeftButton;
    if (!left && event->button() != Qt::RightButton)
        return;
    const QPoint client = event->position().toPoint();
    // Checked after the base has handled the press, so it sees the focus item that results from
    // it. Only the row counts: a press beside the item's text can start a drag too.
    if (FocusItem() != nullptr && HitTestItem(ClientToDoc(client).y()) == FocusItem())
        m_dragSource.Press(client, !left);
}

void CHyperTreeDragView::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragSource.Move(event->position().toPoint(), event->modifiers())) {
        event->accept();
        return;
    }
    CHyperTreeEditView::mouseMoveEvent(event);
}

void CHyperTreeDragView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        static_cast<void>(m_dragSource.Release(event->position().toPoint()));
    event->accept();
}

void CHyperTreeDragView::keyPressEvent(QKeyEvent* event) {
    // Keys the drag source uses do not reach the tree.
    if (m_dragSource.KeyPress(*event)) {
        event->accept();
        return;
    }
    CHyperTreeEditView::keyPressEvent(event);
}

void CHyperTreeDragView::keyReleaseEvent(QKeyEvent* event) {
    m_dragSource.KeyRelease(*event);
    CHyperTreeEditView::keyReleaseEvent(event);
}

void CHyperTreeDragView::focusOutEvent(QFocusEvent* event) {
    if (m_dragSource.IsDragging())
        m_dragSource.Cancel();
    CHyperTreeEditView::focusOutEvent(event);
}

// ---- as a drop target ----

void CHyperTreeDragView::SetDropItem(CHyperTreeItem* item) {
    if (item == m_dropItem)
        return;
    // Both the old and the new item are repainted; either may be null, which InvalidateItem
    // ignores.
    InvalidateItem(m_dropItem);
    m_dropItem = item;
    InvalidateItem(m_dropItem);
}

void CHyperTreeDragView::OnDragTargetEnter() {
    m_dropMode = true;
    ShowFocusFrame(false, false);
    SuppressFocusFrame(true);
}

bool CHyperTreeDragView::OnDragTargetOver(int x, int y, unsigned format, int& effects) {
    CHyperTreeItem* item = HitTestItem(ClientToDoc(QPoint(x, y)).y());
    // The item is marked even if CanDropOnItem then refuses the drop; a point that hits no item
    // clears the mark.
    SetDropItem(item);
    if (item == nullptr)
        return false;
    return CanDropOnItem(item, format, effects);
}

void CHyperTreeDragView::OnDragTargetHover(int x, int y, unsigned format) {
    // Once the item has been selected, resting on it longer does not trigger it again.
    if (m_dropItem == nullptr || m_dropItem == FocusItem())
        return;
    // Held in a local because the call below may delete items, which resets m_dropItem. Contains
    // then tells whether the item is still in the tree before it is selected.
    CHyperTreeItem* item = m_dropItem;
    OnLinkClicked(0, QString(), nullptr, item);
    // The derived view may have rebuilt the branch (opening the item's children).
    if (Contains(item))
        SelectItem(item);
    // The layout may have changed under a mouse that has not moved, so the drop item is looked up
    // again; the resulting effects are not needed here.
    int effects = 0;
    static_cast<void>(OnDragTargetOver(x, y, format, effects));
}

void CHyperTreeDragView::OnDragTargetScroll(bool up) {
    const QPoint position = ScrollPosition();
    const int y = DragScrollY(up);
    if (y == position.y())
        return;
    ShowFocusFrame(false, false);
    ScrollTo(position.x(), y);
    ShowFocusFrame(true, false);
    RepaintNow();
}

void CHyperTreeDragView::OnDragTargetDrop() {}

void CHyperTreeDragView::OnDragTargetLeave() {
    SetDropItem(nullptr);
    m_dropMode = false;
    UpdateHotElement();
    // Suppression is lifted before the frame is shown again, the reverse of the order in
    // OnDragTargetEnter.
    SuppressFocusFrame(false);
    RepaintNow();
    ShowFocusFrame(true, false);
}

} // namespace qv
