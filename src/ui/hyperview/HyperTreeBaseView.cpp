/*
 * Keeps a tree of items in nested sibling lists and builds each item's content through one shared
 * flow cursor. An item's elements have coordinates relative to the item, and no document position
 * is stored: Walk adds up heights, spacing and indents from the margins whenever a position is
 * needed. A change to one item can therefore shift everything below it, which is why edits repaint
 * from the item down to the bottom of the view. New items go to the current list and new elements
 * to the current item, so those pointers must be reset whenever what they refer to is deleted.
 */
#include "ui/hyperview/HyperTreeBaseView.h"

#include <QResizeEvent>

#include <algorithm>

namespace qv {
namespace {

// Rebuilding one item repaints from a little above it, where a neighbour's focus frame or a
// drop highlight may reach.
constexpr int kRepaintAbove = 11;

} // namespace

CHyperTreeBaseView::CHyperTreeBaseView(QWidget* parent) : CHyperView(parent) {}

CHyperTreeBaseView::~CHyperTreeBaseView() = default;

bool CHyperTreeBaseView::CompareItems(void*, const QString&, int, void*, const QString&, int) {
    return false;
}

int CHyperTreeBaseView::GetItemSpacing(void*, int, void*, int) const {
    return 0;
}
void CHyperTreeBaseView::ResetSelection() {}
void CHyperTreeBaseView::OnDeleteItem(CHyperTreeItem&) {}
void CHyperTreeBaseView::OnDeleteElement(CHyperElement&) {}
void CHyperTreeBaseView::UpdateHotElement() {}
void CHyperTreeBaseView::ShowFocusFrame(bool, bool) {}

void CHyperTreeBaseView::ForgetBranch(const CHyperTreeItem& root) {
    if (IsInBranch(m_currentItem, root))
        m_currentItem = nullptr;
    // The current list may be the Children of an item about to be destroyed, so it falls back to
    // the top level together with the parent.
    if (IsInBranch(m_currentParent, root)) {
        m_currentParent = nullptr;
        m_currentList = &m_items;
    }
}

// ---- building content ----

void CHyperTreeBaseView::InsertSorted(CHyperTreeItemList& list,
                                      std::unique_ptr<CHyperTreeItem> item) {
    // Before the first sibling the derived view wants after the new item. On siblings kept
    // in that order the answers are false up to some sibling and true from there on, so a
    // binary search finds the place the walk from the head would find.
    const auto at = std::partition_point(list.begin(), list.end(), [&](const auto& existing) {
        // With a CompareItems that answers oldValue > newValue, siblings 1, 3, 3, 5 and a new 3
        // give false, false, false, true: the new item goes in before the 5, behind its equals.
        return !CompareItems(existing->Data, existing->Text, existing->Value, item->Data,
                             item->Text, item->Value);
    });
    list.insert(at, std::move(item));
}

CHyperTreeItemList& CHyperTreeBaseView::ListOf(const CHyperTreeItem& item) {
    return item.Parent != nullptr ? item.Parent->Children : m_items;
}

CHyperTreeItem* CHyperTreeBaseView::AddItem(void* itemData, const QString& text, int value) {
    auto item = std::make_unique<CHyperTreeItem>(itemData, text, value, m_currentParent);
    CHyperTreeItem* added = item.get();
    InsertSorted(*m_currentList, std::move(item));
    m_currentItem = added;
    // Elements are placed relative to their item, so each new item starts its flow at 0, 0.
    m_cursor.Reset(0, 0);
    return added;
}

CHyperTreeItem* CHyperTreeBaseView::AddChildItem(CHyperTreeItem* parent, void* itemData,
                                                 const QString& text, int value) {
    // Parent and list always change as a pair: the list is the parent's Children, or the top level
    // for a null parent. AddItem relies on this, as it takes the Parent link from one and the
    // place to insert from the other. The pair stays set, so a following AddItem adds a sibling.
    m_currentParent = parent;
    m_currentList = parent != nullptr ? &parent->Children : &m_items;
    return AddItem(itemData, text, value);
}

void CHyperTreeBaseView::DeleteElementsWithNotifications(CHyperTreeItem& item) {
    for (auto& element : item.Elements)
        OnDeleteElement(*element);
    item.Elements.clear();
}

void CHyperTreeBaseView::DeleteWithNotifications(CHyperTreeItemList& list) {
    for (auto& item : list) {
        // An item is reported while its children and elements still exist; then its children go,
        // depth first, and then its elements. The items of this list are destroyed only by the
        // clear at the end.
        OnDeleteItem(*item);
        DeleteWithNotifications(item->Children);
        DeleteElementsWithNotifications(*item);
        // The item being filled may be in the branch; it must not outlive it.
        if (m_currentItem == item.get())
            m_currentItem = nullptr;
        if (m_currentParent == item.get()) {
            m_currentParent = nullptr;
            m_currentList = &m_items;
        }
    }
    list.clear();
}

void CHyperTreeBaseView::BeginChildren(CHyperTreeItem* parent) {
    if (parent == nullptr)
        return;
    // The parent itself survives the deletion below, so it can be made current first; a current
    // item inside the old branch is reset by the deletion. A null parent changes nothing, and
    // items keep going to the list that was current.
    m_currentList = &parent->Children;
    m_currentParent = parent;
    if (!parent->Children.empty()) {
        DeleteWithNotifications(parent->Children);
        InvalidateFrom(parent, 0);
    }
}

void CHyperTreeBaseView::EndChildren() {
    // An empty list needs no repaint here, because BeginChildren already invalidated the area if
    // it removed old children.
    if (!m_currentList->empty()) {
        if (m_currentParent != nullptr)
            InvalidateFrom(m_currentParent, 0);
        else
            InvalidateAll();
    }
    UpdateScrollSizes();
    UpdateHotElement();
}

void CHyperTreeBaseView::CollapseChildren(CHyperTreeItem* item) {
    ResetSelection();
    CHyperTreeItemList& list = item != nullptr ? item->Children : m_items;
    for (auto& child : list) {
        if (child->Children.empty())
            continue;
        InvalidateFrom(child.get(), 0);
        DeleteWithNotifications(child->Children);
    }
    UpdateScrollSizes();
    UpdateHotElement();
}

void CHyperTreeBaseView::Append(std::unique_ptr<CHyperElement> element) {
    if (m_currentItem == nullptr)
        return;
    // Line width is taken from the layout at the moment of adding. The item's rect grows with each
    // element, and the walk uses it to place the items below; repainting and the scroll size are
    // left to the caller.
    m_cursor.Place(*element, LayoutWidth() - RightMargin());
    m_currentItem->Unite(element->GetRect());
    m_currentItem->Elements.push_back(std::move(element));
}

void CHyperTreeBaseView::AddText(const QString& text, int flags) {
    if (m_currentItem != nullptr)
        Append(MakeText(text, flags));
}

void CHyperTreeBaseView::AddLink(const QString& text, int linkId, const QString& target,
                                 void* linkData, int flags) {
    if (m_currentItem != nullptr)
        Append(MakeLink(text, linkId, target, linkData, flags));
}

void CHyperTreeBaseView::AddImageStrip(int bitmapId, int cellCount, const SHyperStripCells& cells,
                                       int flags) {
    if (m_currentItem != nullptr)
        Append(MakeImageStrip(bitmapId, cellCount, cells, flags));
}

void CHyperTreeBaseView::MoveBy(int dx, int dy) {
    // The tree never re-flows, so it keeps no pending moves.
    m_cursor.X += dx;
    m_cursor.Y += dy;
}

void CHyperTreeBaseView::SetIndent(int x) {
    m_cursor.SetIndent(x);
    m_cursor.PendingDx = 0;
    m_cursor.PendingDy = 0;
}

void CHyperTreeBaseView::ExtendItem(int dy) {
    if (m_currentItem == nullptr)
        return;
    CHyperRect rect = m_currentItem->GetRect();
    rect.Bottom += dy;
    m_currentItem->SetRect(rect);
}

void CHyperTreeBaseView::ClearItem(CHyperTreeItem* item) {
    if (item == nullptr)
        return;
    // The scroll size is not updated here, since the item is about to be filled again.
    InvalidateFrom(item, kRepaintAbove);
    m_currentItem = item;
    DeleteElementsWithNotifications(*item);
    item->SetRect(CHyperRect{});
    m_cursor.Reset(0, 0);
}

void CHyperTreeBaseView::UpdateItem(void* itemData, const QString& text, int value) {
    CHyperTreeItem* item = m_currentItem;
    if (item == nullptr)
        return;
    // Where the item was must be repainted too when it moves down.
    InvalidateFrom(item, kRepaintAbove);
    CHyperTreeItemList& list = ListOf(*item);
    // The item is taken out before its data changes, so the search for its new place never
    // compares it with itself. Only the owning pointer moves: the item's address stays the same,
    // its children go with it and m_currentItem remains valid.
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&](const auto& entry) { return entry.get() == item; });
    if (at == list.end())
        return;
    std::unique_ptr<CHyperTreeItem> owned = std::move(*at);
    list.erase(at);
    owned->Data = itemData;
    owned->Text = text;
    owned->Value = value;
    InsertSorted(list, std::move(owned));
    // Together with the first call this repaints from the higher of the two places, whichever way
    // the item moved.
    InvalidateFrom(item, kRepaintAbove);
    UpdateScrollSizes();
    EnsureVisible(item);
}

void CHyperTreeBaseView::DeleteItem(CHyperTreeItem* item) {
    if (item == nullptr || !Contains(item))
        return;
    InvalidateFrom(item, kRepaintAbove);
    // References must be dropped while the branch is intact, because IsInBranch climbs the Parent
    // links. The erase then destroys the item and its whole branch without OnDeleteItem calls.
    ForgetBranch(*item);
    CHyperTreeItemList& list = ListOf(*item);
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&](const auto& entry) { return entry.get() == item; });
    list.erase(at);
    UpdateScrollSizes();
}

void CHyperTreeBaseView::DeleteAllItems() {
    // Nothing is reported through OnDeleteItem or OnDeleteElement here, so an overriding level has
    // to drop its own pointers into the tree itself.
    m_items.clear();
    m_currentList = &m_items;
    m_currentItem = nullptr;
    m_currentParent = nullptr;
    m_cursor.Reset(0, 0);
    // What was shown is gone whether or not the view was scrolled.
    InvalidateAll();
    SetContentExtent(0, 0);
    ScrollTo(0, 0);
}

// ---- the walk and its queries ----

bool CHyperTreeBaseView::IsInBranch(const CHyperTreeItem* item, const CHyperTreeItem& root) {
    // The root counts as part of its own branch, and a null item is in none.
    for (; item != nullptr; item = item->Parent) {
        if (item == &root)
            return true;
    }
    return false;
}

bool CHyperTreeBaseView::Contains(const CHyperTreeItem* item) const {
    QPoint origin;
    return item != nullptr && ItemOrigin(*item, origin);
}

bool CHyperTreeBaseView::ItemOrigin(const CHyperTreeItem& item, QPoint& origin) const {
    bool found = false;
    // Items are matched by address; when the item is not in the tree, origin keeps the value it
    // had.
    Walk([&](const CHyperTreeItem& visited, QPoint at) {
        if (&visited != &item)
            return false;
        origin = at;
        found = true;
        return true;
    });
    return found;
}

CHyperRect CHyperTreeBaseView::ItemDocRect(const CHyperTreeItem& item) const {
    QPoint origin;
    if (!ItemOrigin(item, origin))
        return {};
    return item.GetRect().Shifted(origin.x(), origin.y());
}

CHyperRect CHyperTreeBaseView::FocusDocRect(const CHyperTreeItem* item) const {
    if (item == nullptr)
        return {};
    QPoint origin;
    for (const auto& element : item->Elements) {
        if (element->HasFlag(kFlagFocus)) {
            if (!ItemOrigin(*item, origin))
                return {};
            return element->GetRect().Shifted(origin.x(), origin.y()).Inflated(1);
        }
    }
    return {};
}

CHyperTreeBaseView::SHit CHyperTreeBaseView::HitTestElement(const QPoint& doc) const {
    SHit hit;
    Walk([&](const CHyperTreeItem& item, QPoint origin) {
        for (const auto& element : item.Elements) {
            if (element->GetRect().Shifted(origin.x(), origin.y()).Contains(doc.x(), doc.y())) {
                hit = {element.get(), const_cast<CHyperTreeItem*>(&item)};
                return true;
            }
        }
        return false;
    });
    return hit;
}

CHyperTreeItem* CHyperTreeBaseView::HitTestItem(int docY) const {
    CHyperTreeItem* hit = nullptr;
    int previousEnd = TopMargin();
    Walk([&](const CHyperTreeItem& item, QPoint origin) {
        // Each item owns the range from the previous item's end to its own bottom, both inclusive.
        // With a top margin of 4, two items 20 high and a spacing of 3, the first ends at 24 and
        // the second spans 27 to 47: y = 24 hits the first, y = 25 in the gap the second. Above
        // the margin or below the last item nothing is hit.
        const int bottom = origin.y() + item.GetRect().Bottom;
        if (previousEnd <= docY && docY <= bottom) {
            hit = const_cast<CHyperTreeItem*>(&item);
            return true;
        }
        previousEnd = bottom;
        return false;
    });
    return hit;
}

CHyperTreeItem* CHyperTreeBaseView::FindItem(const void* itemData) const {
    CHyperTreeItem* found = nullptr;
    Walk([&](const CHyperTreeItem& item, QPoint) {
        // A null itemData is compared like any other value and finds the first item that has null
        // data.
        if (item.Data != itemData)
            return false;
        found = const_cast<CHyperTreeItem*>(&item);
        return true;
    });
    return found;
}

QString CHyperTreeBaseView::GetItemText(const CHyperTreeItem* item) {
    return item != nullptr ? item->Text : QString();
}

CHyperRect CHyperTreeBaseView::GetItemRect(const CHyperElement* itemOrElement) const {
    CHyperRect rect;
    if (itemOrElement == nullptr)
        return rect;
    Walk([&](const CHyperTreeItem& item, QPoint origin) {
        if (&item == itemOrElement) {
            rect = item.GetRect().Shifted(origin.x(), origin.y());
            return true;
        }
        for (const auto& element : item.Elements) {
            if (element.get() == itemOrElement) {
                rect = element->GetRect().Shifted(origin.x(), origin.y());
                return true;
            }
        }
        return false;
    });
    // An empty result is returned as it is; translating it would only give it a position that
    // depends on scrolling.
    return rect.IsEmpty() ? rect : DocToClient(rect);
}

void CHyperTreeBaseView::UpdateScrollSizes() {
    int right = 0;
    int bottom = 0;
    Walk([&](const CHyperTreeItem& item, QPoint origin) {
        const CHyperRect rect = item.GetRect().Shifted(origin.x(), origin.y());
        right = std::max(right, rect.Right);
        bottom = std::max(bottom, rect.Bottom);
        return false;
    });
    SetContentExtent(right, bottom);
    OnScrolled();
}

void CHyperTreeBaseView::UpdateView() {
    UpdateScrollSizes();
    InvalidateAll();
}

void CHyperTreeBaseView::EnsureVisible(const CHyperTreeItem* item) {
    if (item == nullptr || !Contains(item))
        return;
    const CHyperRect r = DocToClient(ItemDocRect(*item));
    const QSize client = ClientSize();
    const QPoint p = ScrollPosition();
    int y = p.y();
    // With a client height of 100, a scroll position of 50, an item bottom at 130 and a margin of
    // 5, y becomes 50 + 5 + 130 - 100 = 85, which leaves the item ending at 95.
    if (r.Bottom > client.height())
        y = p.y() + BottomMargin() + r.Bottom - client.height();
    if (r.Top < 0)
        y = p.y() + r.Top - TopMargin(); // wins for items taller than the view
    int x = p.x();
    if (r.Right > client.width())
        x = p.x() + RightMargin() + r.Right - client.width();
    if (r.Left < 0)
        x = p.x() + r.Left - LeftMargin();
    // Scrolling for the right edge may push the left edge out. An item from 10 to 300 in a width
    // of 200 with a right margin of 5 would scroll by 105 and start at -95, so the left edge wins.
    if (r.Left - (x - p.x()) < 0)
        x = p.x() + r.Left - LeftMargin();
    if (QPoint(x, y) == p)
        return;
    ShowFocusFrame(false, false);
    ScrollTo(x, y);
    ShowFocusFrame(true, false);
}

// ---- invalidating ----

void CHyperTreeBaseView::InvalidateFrom(const CHyperTreeItem* item, int above) {
    if (item == nullptr)
        return;
    const CHyperRect rect = DocToClient(ItemDocRect(*item));
    const QSize client = ClientSize();
    // Covers the full width because items further down, at whatever indent, may have shifted. The
    // item must be in the tree for its position to be found, so deletions call this first.
    InvalidateClient({0, rect.Top - above, client.width(), client.height()});
}

void CHyperTreeBaseView::InvalidateItem(const CHyperTreeItem* item) {
    if (item != nullptr)
        InvalidateDoc(ItemDocRect(*item).United(FocusDocRect(item)));
}

void CHyperTreeBaseView::InvalidateElement(const CHyperTreeItem& item,
                                           const CHyperElement& element) {
    QPoint origin;
    if (ItemOrigin(item, origin))
        InvalidateDoc(element.GetRect().Shifted(origin.x(), origin.y()));
}

void CHyperTreeBaseView::resizeEvent(QResizeEvent* event) {
    CHyperView::resizeEvent(event);
    // Elements keep the places they got when added; only the scroll range follows the new size.
    UpdateScrollSizes();
}

} // namespace qv
