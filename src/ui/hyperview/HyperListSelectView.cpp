/*
 * Turns mouse presses and releases into link clicks and row selection, and keeps the focus row,
 * the range anchor, the cut marks and the dotted focus frame in step with the rows. A press stores
 * a pressed link or an already selected row for the release to finish, or selects at once.
 * ToggleSelect, SelectAlso, SelectOnly and SelectRange all change the Selected flags between
 * BeginSelectionChange, which takes the frame down, and EndSelectionChange, which sets the new
 * focus row, scrolls to it and calls OnSelChanged last. The focus, anchor and pressed members are
 * plain pointers into the rows, so the Forget methods must clear them before a row or its elements
 * go.
 */
#include "ui/hyperview/HyperListSelectView.h"

#include "ui/hyperview/HyperLinkElement.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace qv {
namespace {

// Compares addresses only and never reads through the element pointer. Null gives false, so an
// unset hot or pressed link matches no row.
bool Owns(const CHyperListItem& item, const CHyperElement* element) {
    return element != nullptr &&
           std::any_of(item.Elements.begin(), item.Elements.end(),
                       [&](const auto& entry) { return entry.get() == element; });
}

} // namespace

CHyperListSelectView::CHyperListSelectView(QWidget* parent)
    : CHyperListBaseView(parent),
      m_hot(
          *viewport(),
          [this](const QPoint& client) -> CHyperLinkElement* {
              const SHit hit = HitTestElement(ClientToDoc(client));
              // The cast relies on IsLink, checked inside IsHotLink, being true only for
              // CHyperLinkElement objects.
              return IsHotLink(hit.Element) ? static_cast<CHyperLinkElement*>(hit.Element)
                                            : nullptr;
          },
          [this](const CHyperElement& element) { InvalidateClient(GetItemRect(&element)); }) {}

CHyperListSelectView::~CHyperListSelectView() = default;

void CHyperListSelectView::OnLinkClicked(int /*linkId*/, const QString& /*target*/,
                                         void* /*linkData*/, CHyperListItem* /*item*/) {}

void CHyperListSelectView::OnSelChanged() {}

// ---- forgetting rows and elements ----

void CHyperListSelectView::ForgetElementsOf(const CHyperListItem& item) {
    CHyperListBaseView::ForgetElementsOf(item);
    if (Owns(item, m_hot.Hot()))
        m_hot.Forget();
    if (Owns(item, m_pressedLink))
        m_pressedLink = nullptr;
}

void CHyperListSelectView::ForgetItem(const CHyperListItem& item) {
    CHyperListBaseView::ForgetItem(item);
    if (m_focusItem == &item) {
        // Must run while m_focusItem still points to the row, because the rectangle to repaint is
        // computed from it. Without keyboard focus the call returns early, so m_frameShown is
        // cleared by hand below.
        ShowFocusFrame(false, false);
        m_focusItem = nullptr;
        m_frameShown = false;
    }
    if (m_anchorItem == &item)
        m_anchorItem = nullptr;
    if (m_pressedItem == &item)
        m_pressedItem = nullptr;
}

void CHyperListSelectView::ItemRemoved(bool wasSelected) {
    CHyperListBaseView::ItemRemoved(wasSelected);
    if (wasSelected)
        OnSelChanged();
}

void CHyperListSelectView::DeleteAllItems() {
    // Forgotten before the rows go, so that nothing called meanwhile (OnScrolled) meets a
    // pointer into them; the pressed link and row as well.
    m_hot.Forget();
    m_focusItem = nullptr;
    m_anchorItem = nullptr;
    m_frameShown = false;
    m_pressedLink = nullptr;
    m_pressedItem = nullptr;
    CHyperListBaseView::DeleteAllItems();
    // Called once after the list is empty, whether or not a row was selected before.
    OnSelChanged();
}

void CHyperListSelectView::EndItemUpdateAndSelect(bool toggle) {
    CHyperListItem* item = CurrentItem();
    if (item == nullptr)
        return;
    InvalidateFrom(*item);
    // The scroll sizes must include the rebuilt row's height before the selection call below
    // scrolls to it.
    UpdateScrollSizes();
    if (toggle)
        ToggleSelect(item);
    else
        SelectOnly(item);
}

// ---- selection ----

std::vector<CHyperListItem*> CHyperListSelectView::GetSelectedItems() const {
    // The result is in list order, not in the order of selecting.
    std::vector<CHyperListItem*> selected;
    for (const auto& item : Items()) {
        if (item->Selected)
            selected.push_back(item.get());
    }
    return selected;
}

void CHyperListSelectView::SelectItem(CHyperListItem* item, bool ctrl, bool shift) {
    // Ctrl wins when both keys are held. A null item, from a press below the last row, is ignored
    // with either key but clears the selection without them.
    if (ctrl)
        ToggleSelect(item);
    else if (shift)
        SelectRange(item);
    else
        SelectOnly(item);
}

void CHyperListSelectView::BeginSelectionChange() {
    ShowFocusFrame(false, false);
    m_focusItem = nullptr;
    // Reset even if ShowFocusFrame returned early; a stale true would make the next call to show
    // the frame return without repainting.
    m_frameShown = false;
}

void CHyperListSelectView::EndSelectionChange(CHyperListItem* focus) {
    if (focus != nullptr) {
        m_focusItem = focus;
        ShowFocusFrame(true, false);
        EnsureVisibleWithFrame(focus);
    }
    // Comes last so that the handler sees the final flags and focus row. It may delete rows, so
    // callers must not read through their row pointers afterwards.
    OnSelChanged();
}

void CHyperListSelectView::InvalidateWithFocus(const CHyperListItem& item) {
    // The focus rectangle is 1 pixel larger than its element and can reach outside the row's own
    // rect, so both are repainted.
    InvalidateDoc(ItemDocRect(item).United(FocusDocRect(&item)));
}

void CHyperListSelectView::ToggleSelect(CHyperListItem* item) {
    if (item == nullptr)
        return;
    BeginSelectionChange();
    // A row that is toggled off still becomes the focus row and the anchor.
    item->Selected = !item->Selected;
    InvalidateWithFocus(*item);
    EndSelectionChange(item);
    // OnSelChanged may have deleted the row.
    m_anchorItem = IndexOf(item) >= 0 ? item : nullptr;
}

void CHyperListSelectView::SelectAlso(const std::vector<CHyperListItem*>& items) {
    const auto toSelect = [](const CHyperListItem* item) {
        return item != nullptr && !item->Selected;
    };
    // With nothing new to select, focus, anchor and frame stay as they are and OnSelChanged is not
    // called.
    if (std::none_of(items.begin(), items.end(), toSelect))
        return;
    BeginSelectionChange();
    CHyperListItem* last = nullptr;
    for (CHyperListItem* item : items) {
        if (toSelect(item)) {
            item->Selected = true;
            // The last row newly selected takes the focus, not the last in the vector: for B, C
            // and an already selected A, that is C. A duplicate is skipped because its first entry
            // has set the flag.
            last = item;
        }
    }
    InvalidateAll();
    EndSelectionChange(last);
    m_anchorItem = IndexOf(last) >= 0 ? last : nullptr;
}

void CHyperListSelectView::SelectOnly(CHyperListItem* item) {
    BeginSelectionChange();
    CHyperListItem* first = nullptr;
    CHyperListItem* last = nullptr;
    for (const auto& entry : Items()) {
        if (entry->Selected) {
            entry->Selected = false;
            if (first == nullptr)
                first = entry.get();
            last = entry.get();
        }
    }
    // The band spans the first to the last row that changed: if rows 2 and 5 were selected, it
    // covers 2 to 5. With a single changed row, last is passed as null.
    InvalidateBand(first, last != first ? last : nullptr);
    if (item != nullptr) {
        item->Selected = true;
        InvalidateWithFocus(*item);
    }
    EndSelectionChange(item);
    m_anchorItem = IndexOf(item) >= 0 ? item : nullptr;
}

void CHyperListSelectView::SelectRange(CHyperListItem* item) {
    if (item == nullptr)
        return;
    BeginSelectionChange();
    const CHyperListItemList& items = Items();
    if (m_anchorItem == nullptr && !items.empty())
        m_anchorItem = items.front().get();
    const int itemIndex = IndexOf(item);
    // Range selection replaces the old selection and leaves the anchor in place. With the anchor
    // at 4, a shift-click on 1 selects 1 to 4; one on 6 after that selects 4 to 6 and deselects 1
    // to 3.
    const int anchorIndex = std::max(IndexOf(m_anchorItem), 0);
    const int low = std::min(itemIndex, anchorIndex);
    const int high = std::max(itemIndex, anchorIndex);
    CHyperListItem* first = nullptr;
    CHyperListItem* last = nullptr;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        CHyperListItem* entry = items[i].get();
        const bool inRange = i >= low && i <= high;
        if (entry->Selected != inRange) {
            entry->Selected = inRange;
            if (first == nullptr)
                first = entry;
            last = entry;
        }
    }
    InvalidateBand(first, last != first ? last : nullptr);
    EndSelectionChange(item);
}

void CHyperListSelectView::SetFocusItem(CHyperListItem* item) {
    if (item == m_focusItem)
        return;
    // Hidden first, while m_focusItem is still the old row, so that the old rectangle is
    // repainted. Selection and scroll position do not change here.
    ShowFocusFrame(false, false);
    m_focusItem = item;
    m_frameShown = false;
    ShowFocusFrame(true, false);
}

void CHyperListSelectView::ApplyCut(bool fromSelection) {
    ShowFocusFrame(false, false);
    CHyperListItem* first = nullptr;
    CHyperListItem* last = nullptr;
    for (const auto& entry : Items()) {
        // Each row's mark is computed anew, so marking replaces earlier marks and passing false
        // clears them all. The selection methods here do not touch Cut.
        const bool cut = fromSelection && entry->Selected;
        if (entry->Cut != cut) {
            entry->Cut = cut;
            if (first == nullptr)
                first = entry.get();
            last = entry.get();
        }
    }
    InvalidateBand(first, last != first ? last : nullptr);
    ShowFocusFrame(true, false);
}

void CHyperListSelectView::MarkSelectedAsCut() {
    ApplyCut(true);
}

void CHyperListSelectView::ClearCutMarks() {
    ApplyCut(false);
}

// ---- focus frame ----

void CHyperListSelectView::ShowFocusFrame(bool show, bool force) {
    if (m_focusItem == nullptr || m_frameShown == show)
        return;
    // The focus events pass force: when Qt delivers focus-out, hasFocus is already false, and
    // without force m_frameShown would stay true.
    if (!force && !hasFocus())
        return;
    m_frameShown = show;
    // The frame is painted with the rows, so showing or hiding it repaints its rectangle.
    InvalidateDoc(FocusDocRect(m_focusItem));
}

void CHyperListSelectView::EnsureVisibleWithFrame(const CHyperListItem* item) {
    // The frame's rectangle follows the row's current place, so it is invalidated before
    // EnsureVisible can move the row on the screen.
    ShowFocusFrame(false, false);
    EnsureVisible(item);
    ShowFocusFrame(true, false);
}

void CHyperListSelectView::DrawFocusFrame(QPainter& painter) const {
    if (!m_frameShown || !hasFocus())
        return;
    const CHyperRect rect = FocusDocRect(m_focusItem);
    if (rect.IsEmpty())
        return;
    // Every other pixel of the rectangle's outline inverted, as the desktop's focus
    // rectangle looks: visible on any background.
    painter.save();
    // XOR with white inverts a pixel, and a second XOR restores it, so no pixel may be drawn
    // twice. The sides therefore leave out the corners: for a height of 4, the top line takes row
    // 0, the bottom line row 3 and the sides rows 1 and 2.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setBrushOrigin(rect.Left, rect.Top);
    const QBrush dots(Qt::white, Qt::Dense4Pattern);
    const int w = rect.Width();
    const int h = rect.Height();
    painter.fillRect(QRect(rect.Left, rect.Top, w, 1), dots);
    if (h > 1)
        painter.fillRect(QRect(rect.Left, rect.Bottom - 1, w, 1), dots);
    if (h > 2) {
        painter.fillRect(QRect(rect.Left, rect.Top + 1, 1, h - 2), dots);
        if (w > 1)
            painter.fillRect(QRect(rect.Right - 1, rect.Top + 1, 1, h - 2), dots);
    }
    painter.restore();
}

// ---- hot links ----

bool CHyperListSelectView::IsHotLink(const CHyperElement* element) const {
    // A passive link counts as ordinary row content: pressing it selects the row.
    return element != nullptr && element->IsLink() && !element->HasFlag(kFlagPassiveLink);
}

// ---- mouse ----

void CHyperListSelectView::ButtonDown(const QPoint& client, Qt::KeyboardModifiers modifiers,
                                      bool left) {
    m_pressedLink = nullptr;
    m_pressedItem = nullptr;
    const QPoint doc = ClientToDoc(client);
    // Links are tested before m_selectionEnabled, so they work in a view without selection. A
    // right press skips them and acts on the row.
    if (left) {
        const SHit hit = HitTestElement(doc);
        if (IsHotLink(hit.Element)) {
            m_pressedLink = hit.Element;
            return;
        }
    }
    if (!m_selectionEnabled)
        return;
    CHyperListItem* item = HitTestItem(doc.y());
    if (item != nullptr && item->Selected) {
        // The release decides: a click narrows the selection, a drag takes all of it.
        m_pressedItem = item;
        SetFocusItem(item);
        return;
    }
    SelectItem(item, modifiers.testFlag(Qt::ControlModifier),
               modifiers.testFlag(Qt::ShiftModifier));
}

void CHyperListSelectView::ButtonUp(const QPoint& client, Qt::KeyboardModifiers modifiers,
                                    bool left) {
    const QPoint doc = ClientToDoc(client);
    if (left && m_pressedLink != nullptr) {
        const CHyperElement* pressed = m_pressedLink;
        // Cleared before OnLinkClicked runs, since the handler may rebuild or delete the row that
        // owns the link.
        m_pressedLink = nullptr;
        const SHit hit = HitTestElement(doc);
        if (hit.Element == pressed) {
            // The grab ends before the handler runs, so a window it opens can receive the mouse.
            if (QWidget* grabber = QWidget::mouseGrabber();
                grabber == this || grabber == viewport())
                grabber->releaseMouse();
            const auto* link = static_cast<const CHyperLinkElement*>(pressed);
            OnLinkClicked(link->GetLinkId(), link->GetTarget(), link->GetLinkData(), hit.Item);
        }
        // A press that began on a link never changes the selection, even when released elsewhere.
        return;
    }
    CHyperListItem* pressedItem = m_pressedItem;
    m_pressedItem = nullptr;
    // With rows 1 to 3 selected, a plain click on 2 keeps all three on the press and leaves only 2
    // on the release. Releasing over another row changes nothing, and the modifiers are those held
    // at the release.
    if (pressedItem != nullptr && HitTestItem(doc.y()) == pressedItem)
        SelectItem(pressedItem, modifiers.testFlag(Qt::ControlModifier),
                   modifiers.testFlag(Qt::ShiftModifier));
}

void CHyperListSelectView::mousePressEvent(QMouseEvent* event) {
    const QPoint client = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        ButtonDown(client, event->modifiers(), true);
    else if (event->button() == Qt::RightButton)
        ButtonDown(client, event->modifiers(), false);
    event->accept();
}

void CHyperListSelectView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint client = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        ButtonUp(client, event->modifiers(), true);
    else if (event->button() == Qt::RightButton)
        ButtonUp(client, event->modifiers(), false);
    event->accept();
}

void CHyperListSelectView::mouseMoveEvent(QMouseEvent* event) {
    // Hot tracking pauses while a widget holds the mouse grab.
    if (QWidget::mouseGrabber() == nullptr)
        TrackHotElement(event->position().toPoint());
    event->accept();
}

void CHyperListSelectView::focusInEvent(QFocusEvent* event) {
    CHyperListBaseView::focusInEvent(event);
    ShowFocusFrame(true, true);
}

void CHyperListSelectView::focusOutEvent(QFocusEvent* event) {
    CHyperListBaseView::focusOutEvent(event);
    ShowFocusFrame(false, true);
}

} // namespace qv
