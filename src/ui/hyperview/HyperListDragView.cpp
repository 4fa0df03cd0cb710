/*
 * Lets selected rows be dragged out of the list and lets drags from elsewhere mark, open and
 * scroll its rows. Mouse and key events pass through the drag source, and what it does not take as
 * part of a drag goes on to the edit view. As a target, the view keeps one drop row, which follows
 * the pointer and must be dropped before that row is deleted. Derived views decide the formats,
 * effects and actual data changes through the hooks, which refuse or do nothing here.
 */
#include "ui/hyperview/HyperListDragView.h"

#include "ui/hyperview/HyperDropMenu.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace qv {

CHyperListDragView::CHyperListDragView(QWidget* parent)
    : CHyperListEditView(parent), m_dragSource(*this, *this, EDropOrder::LeaveBeforeDrop) {
    m_dragSource.SetDropMenu(&CHyperDropMenu::Choose);
}

CHyperListDragView::~CHyperListDragView() = default;

void CHyperListDragView::OnBeginDrag(unsigned& /*format*/, int& /*allowedEffects*/) {}
bool CHyperListDragView::OnDropMove(CHyperView& /*target*/) {
    return false;
}
bool CHyperListDragView::OnDropCopy(CHyperView& /*target*/) {
    return false;
}
void CHyperListDragView::OnEndDrag() {}
std::unique_ptr<QMimeData> CHyperListDragView::DataForOtherPrograms() {
    return nullptr;
}
bool CHyperListDragView::CanDropOnItem(CHyperListItem* /*item*/, unsigned /*format*/,
                                       int& /*effects*/) {
    return false;
}

// Clears the drop row when it is the one going away, which is what lets the hover code test the
// pointer after calling out to the derived view.
void CHyperListDragView::ForgetItem(const CHyperListItem& item) {
    CHyperListEditView::ForgetItem(item);
    if (m_dropItem == &item)
        m_dropItem = nullptr;
}

void CHyperListDragView::DeleteAllItems() {
    // Cleared before the base deletes the rows, so nothing called during the deletion can reach a
    // dead row through it.
    m_dropItem = nullptr;
    CHyperListEditView::DeleteAllItems();
}

// ---- as a drag source ----

EDragStart CHyperListDragView::BeginDragFromSource(unsigned& format, int& allowedEffects,
                                                   bool& severalItems) {
    const std::size_t count = GetSelectedItems().size();
    if (count == 0)
        return EDragStart::Wait;
    severalItems = count > 1;
    // The defaults are set before the hook, which takes both values by reference and may narrow
    // the effects or choose a format.
    allowedEffects = kEffectsMoveCopy;
    format = 0;
    OnBeginDrag(format, allowedEffects);
    return EDragStart::Start;
}

void CHyperListDragView::DropMoveFromSource(CHyperView& target) {
    static_cast<void>(OnDropMove(target));
}

void CHyperListDragView::DropCopyFromSource(CHyperView& target) {
    static_cast<void>(OnDropCopy(target));
}

void CHyperListDragView::EndDragFromSource() {
    OnEndDrag();
}

std::unique_ptr<QMimeData> CHyperListDragView::OutsideDragData() {
    return DataForOtherPrograms();
}

void CHyperListDragView::mousePressEvent(QMouseEvent* event) {
    // The base handles the press first, so the test below sees the selection this press leaves
    // behind.
    CHyperListEditView::mousePressEvent(event);
    const bool left = event->button() == Qt::LeftButton;
    if (!left && event->button() != Qt::RightButton)
        return;
    const QPoint client = event->position().toPoint();
    const CHyperListItem* item = HitTestItem(ClientToDoc(client).y());
    if (item != nullptr && item->Selected)
        m_dragSource.Press(client, !left);
}

void CHyperListDragView::mouseMoveEvent(QMouseEvent* event) {
    // Read before Move, since a drag can end inside that call; only the change from captured to
    // not captured shows it.
    const bool wasCaptured = m_dragSource.IsCaptured();
    if (m_dragSource.Move(event->position().toPoint(), event->modifiers())) {
        // A drag that went on outside the window ended inside the move: the desktop drag
        // took the release, and the press is not a click any more.
        if (wasCaptured && !m_dragSource.IsCaptured())
            ForgetPendingClick();
        event->accept();
        return;
    }
    CHyperListEditView::mouseMoveEvent(event);
}

void CHyperListDragView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        CHyperListEditView::mouseReleaseEvent(event);
        return;
    }
    if (m_dragSource.Release(event->position().toPoint())) {
        // The press that started the drag is not a click any more.
        ForgetPendingClick();
        event->accept();
        return;
    }
    CHyperListEditView::mouseReleaseEvent(event);
}

void CHyperListDragView::keyPressEvent(QKeyEvent* event) {
    if (m_dragSource.KeyPress(*event)) {
        event->accept();
        return;
    }
    CHyperListEditView::keyPressEvent(event);
}

void CHyperListDragView::keyReleaseEvent(QKeyEvent* event) {
    // Unlike a key press, a release is passed on to the base whatever the drag source does with
    // it.
    m_dragSource.KeyRelease(*event);
    CHyperListEditView::keyReleaseEvent(event);
}

void CHyperListDragView::focusOutEvent(QFocusEvent* event) {
    if (m_dragSource.IsDragging())
        m_dragSource.Cancel();
    CHyperListEditView::focusOutEvent(event);
}

// ---- as a drop target ----

void CHyperListDragView::SetDropItem(CHyperListItem* item) {
    if (item == m_dropItem)
        return;
    // The old row is repainted while the pointer still names it, then the new one, so the mark
    // does not stay behind.
    if (m_dropItem != nullptr)
        InvalidateDoc(ItemDocRect(*m_dropItem));
    m_dropItem = item;
    if (m_dropItem != nullptr)
        InvalidateDoc(ItemDocRect(*m_dropItem));
}

void CHyperListDragView::OnDragTargetEnter() {
    m_dropMode = true;
}

bool CHyperListDragView::OnDragTargetOver(int x, int y, unsigned format, int& effects) {
    // The view is a single target here: no row is marked and the hook gets null for the item.
    if (m_wholeViewDrop)
        return CanDropOnItem(nullptr, format, effects);
    CHyperListItem* item = HitTestItem(ClientToDoc(QPoint(x, y)).y());
    // Set even when no row is hit, so moving below the last row removes the mark.
    SetDropItem(item);
    if (item == nullptr)
        return false;
    return CanDropOnItem(item, format, effects);
}

// Resting on an unselected row acts like a click on it, with link id 0 and no target, and then
// selects it.
void CHyperListDragView::OnDragTargetHover(int /*x*/, int /*y*/, unsigned /*format*/) {
    if (m_dropItem == nullptr || m_dropItem->Selected)
        return;
    OnLinkClicked(0, QString(), nullptr, m_dropItem);
    // The derived view may have rebuilt the list.
    if (m_dropItem != nullptr)
        SelectOnly(m_dropItem);
}

void CHyperListDragView::OnDragTargetScroll(bool up) {
    const QPoint position = ScrollPosition();
    const int y = DragScrollY(up);
    // At the end of the scroll range the position does not change, and the focus frame is left
    // alone.
    if (y == position.y())
        return;
    ShowFocusFrame(false, false);
    ScrollTo(position.x(), y);
    ShowFocusFrame(true, false);
    RepaintNow();
}

void CHyperListDragView::OnDragTargetDrop() {}

void CHyperListDragView::OnDragTargetLeave() {
    SetDropItem(nullptr);
    m_dropMode = false;
}

} // namespace qv
