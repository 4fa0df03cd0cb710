#include "ui/hyperview/HyperListBaseView.h"

#include "ui/hyperview/HyperBannerElement.h"

#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace qv {

CHyperListBaseView::CHyperListBaseView(QWidget* parent) : CHyperView(parent) {
    SetScrollSizes(QSize(0, 0), QSize(0, 0), LineSize());
}

CHyperListBaseView::~CHyperListBaseView() = default;

bool CHyperListBaseView::CompareItems(void* /*oldData*/, void* /*newData*/) {
    return false;
}

void CHyperListBaseView::FillItem(CHyperListItem& /*item*/) {}

void CHyperListBaseView::ForgetElementsOf(const CHyperListItem& /*item*/) {}

void CHyperListBaseView::ForgetItem(const CHyperListItem& item) {
    if (m_currentItem == &item)
        m_currentItem = nullptr;
}

void CHyperListBaseView::ItemRemoved(bool /*wasSelected*/) {}

// ---- building content ----

void CHyperListBaseView::InsertSorted(std::unique_ptr<CHyperListItem> item) {
    // The row goes before the first existing row the derived view wants after it. On a list
    // kept in that order the answers are false up to some row and true from there on, so a
    // binary search finds the same place as walking from the head, in log n comparisons:
    // filling a list of thousands of rows stays fast.
    // Rows usually come in their order already: one comparison with the last row says so.
    void* newData = item->Data;
    m_walkValid = false;
    if (m_items.empty() || !CompareItems(m_items.back()->Data, newData)) {
        m_items.push_back(std::move(item));
        return;
    }
    const auto at = std::partition_point(m_items.begin(), m_items.end(), [&](const auto& existing) {
        return !CompareItems(existing->Data, newData);
    });
    m_items.insert(at, std::move(item));
}

std::unique_ptr<CHyperListItem> CHyperListBaseView::Detach(const CHyperListItem& item) {
    const auto at = std::find_if(m_items.begin(), m_items.end(),
                                 [&](const auto& entry) { return entry.get() == &item; });
    if (at == m_items.end())
        return nullptr;
    std::unique_ptr<CHyperListItem> owned = std::move(*at);
    m_items.erase(at);
    m_walkValid = false;
    return owned;
}

CHyperListItem* CHyperListBaseView::AddItem(void* itemData) {
    auto item = std::make_unique<CHyperListItem>(itemData);
    CHyperListItem* added = item.get();
    added->LayoutRound = m_layoutRound;
    InsertSorted(std::move(item));
    m_currentItem = added;
    m_cursor.Reset(0, 0);
    return added;
}

CHyperListItem* CHyperListBaseView::AddDeferredItem(void* itemData) {
    auto owned = std::make_unique<CHyperListItem>(itemData);
    CHyperListItem& item = *owned;
    item.Deferred = true;
    InsertSorted(std::move(owned));
    // The first rows are written at once: their heights are what the others are estimated by.
    const SRowHeights& heights = RowHeights();
    if (heights.Count < kSampledRows)
        LayOutRow(item);
    else
        item.SetRect(0, 0, 0, static_cast<int>(heights.Sum / heights.Count));
    return &item;
}

CHyperListBaseView::SRowHeights& CHyperListBaseView::RowHeights() {
    if (m_rowHeights.Limit != RightLimit())
        m_rowHeights = {RightLimit(), 0, 0};
    return m_rowHeights;
}

void CHyperListBaseView::FillDeferred(CHyperListItem& item) {
    item.Deferred = false;
    item.SetRect(CHyperRect{});
    // The row is written out of turn: whatever row is being built and the look it is built
    // with are put back afterwards.
    CHyperListItem* const building = m_currentItem;
    const CHyperFlowCursor cursor = m_cursor;
    const SLook look = SaveLook();
    m_currentItem = &item;
    m_cursor.Reset(0, 0);
    FillItem(item);
    RestoreLook(look);
    m_cursor = cursor;
    m_currentItem = building;
    SRowHeights& heights = RowHeights();
    heights.Sum += item.Height();
    ++heights.Count;
}

CHyperListBaseView::SRowChange CHyperListBaseView::LayOutRow(CHyperListItem& item) {
    const int heightBefore = item.Height();
    bool changed = true;
    if (item.Deferred) {
        FillDeferred(item);
    } else {
        const CHyperFlowCursor::SReflowResult result =
            CHyperFlowCursor::Reflow(item.Elements, 0, 0, RightLimit());
        changed = result.Changed || !(item.GetRect() == result.Bounds);
        item.SetRect(result.Bounds);
    }
    item.LayoutRound = m_layoutRound;
    m_walkValid = false;
    return {item.Height() - heightBefore, changed};
}

void CHyperListBaseView::ReplaceItem(CHyperListItem* item, void* itemData) {
    if (item == nullptr)
        return;
    InvalidateFrom(*item);
    // The hot element or a pressed link may be among the elements that go now.
    ForgetElementsOf(*item);
    m_currentItem = item;
    item->Data = itemData;
    item->Elements.clear();
    item->SetRect(CHyperRect{});
    item->Deferred = false;
    item->LayoutRound = m_layoutRound;
    m_cursor.X = 0;
    m_cursor.Y = 0;
    m_cursor.LineStart = 0;
    m_cursor.LineBottom = 0;
    std::unique_ptr<CHyperListItem> owned = Detach(*item);
    if (owned)
        InsertSorted(std::move(owned));
}

void CHyperListBaseView::Append(std::unique_ptr<CHyperElement> element) {
    if (m_currentItem == nullptr)
        return;
    m_cursor.Place(*element, RightLimit());
    m_currentItem->Unite(element->GetRect());
    m_currentItem->Elements.push_back(std::move(element));
    m_walkValid = false;
}

void CHyperListBaseView::AddText(const QString& text, int flags) {
    if (m_currentItem != nullptr)
        Append(MakeText(text, flags));
}

void CHyperListBaseView::AddBanner(const QString& text, int flags, int gapBelow) {
    if (m_currentItem != nullptr)
        Append(MakeBanner(text, flags, gapBelow));
}

void CHyperListBaseView::AddLink(const QString& text, int linkId, const QString& target,
                                 void* linkData, int flags) {
    if (m_currentItem != nullptr)
        Append(MakeLink(text, linkId, target, linkData, flags));
}

void CHyperListBaseView::AddImageStrip(int bitmapId, int cellCount, const SHyperStripCells& cells,
                                       int flags) {
    if (m_currentItem != nullptr)
        Append(MakeImageStrip(bitmapId, cellCount, cells, flags));
}

void CHyperListBaseView::NewLine() {
    m_cursor.NewLine(true);
}

void CHyperListBaseView::MoveBy(int dx, int dy) {
    m_cursor.MoveBy(dx, dy);
}

void CHyperListBaseView::SetIndent(int x) {
    m_cursor.SetIndent(x);
}

void CHyperListBaseView::Reflow() {
    // A new round: every row is placed again before it is shown, those near the screen now.
    ++m_layoutRound;
    const QPoint before = ScrollPosition();
    const int client = ClientSize().height();
    const SSettled settled = SettleRows(before.y() - client, before.y() + 2 * client);
    const QPoint after = ApplySettled(before, settled.DeltaAbove, false);
    if (settled.Changed || after != before)
        InvalidateAll();
    if (after != before)
        OnScrolled();
}

void CHyperListBaseView::UpdateScrollSizes() {
    const int top = ScrollPosition().y();
    const int client = ClientSize().height();
    Settle(top - client, top + 2 * client);
}

// ---- rows written and placed near the screen ----

int CHyperListBaseView::EndOfRows() const {
    Walk();
    if (m_items.empty())
        return TopMargin();
    const CHyperListItem& last = *m_items.back();
    return last.WalkTop + last.Height() + m_itemSpacing;
}

CHyperListBaseView::SSettled CHyperListBaseView::SettleRows(int docTop, int docBottom) {
    SSettled result;
    Walk();
    const std::size_t count = m_items.size();
    if (count == 0)
        return result;
    const int screenTop = ScrollPosition().y();
    const int screenBottom = screenTop + ClientSize().height();
    std::size_t anchor = FirstRowReaching(screenTop);
    for (std::size_t i = anchor; i < count && ItemDocRect(*m_items[i]).Top < screenBottom; ++i) {
        if (!NeedsLayout(*m_items[i])) {
            anchor = i;
            break;
        }
    }
    const auto note = [&result](const SRowChange& change, bool shown) {
        result.LaidOut = true;
        result.Changed = result.Changed || change.Changed;
        result.Shown = result.Shown || shown;
    };
    // From the anchor down: the anchor stays, the rows below it follow their new heights.
    // Rows between the anchor and the range stay as they are, so the walk still places them.
    const std::size_t firstBelow = std::max(anchor, FirstRowReaching(docTop));
    int origin = firstBelow < count ? m_items[firstBelow]->WalkTop : EndOfRows();
    for (std::size_t i = firstBelow; i < count; ++i) {
        CHyperListItem& item = *m_items[i];
        const int top = origin + item.GetRect().Top;
        if (top >= docBottom)
            break;
        if (NeedsLayout(item))
            note(LayOutRow(item), top < screenBottom);
        origin += item.Height() + m_itemSpacing;
    }
    // Above the anchor, upwards: what these rows gain or lose moves the anchor down or up.
    const std::size_t lastAbove = std::min(anchor, FirstRowStartingAt(docBottom));
    int end = lastAbove < count ? m_items[lastAbove]->WalkTop : EndOfRows();
    for (std::size_t i = lastAbove; i-- > 0;) {
        CHyperListItem& item = *m_items[i];
        const int itemOrigin = end - m_itemSpacing - item.Height();
        const int bottom = itemOrigin + item.GetRect().Bottom;
        if (bottom <= docTop)
            break;
        if (NeedsLayout(item)) {
            const SRowChange change = LayOutRow(item);
            result.DeltaAbove += change.HeightDelta;
            note(change, bottom > screenTop);
        }
        end -= item.Height() + m_itemSpacing;
    }
    if (result.LaidOut)
        m_walkValid = false;
    return result;
}

QPoint CHyperListBaseView::ApplySettled(const QPoint& before, int deltaAbove, bool toEnd) {
    // The walk has the largest right edge (in item coordinates) and bottom of the rows.
    Walk();
    const int right = m_items.empty() ? 0 : std::max(0, m_walkRight + LeftMargin());
    const int bottom = m_items.empty() ? 0 : std::max(0, m_walkBottom);
    // The bars' own moves (a shorter range, the correction) are not scrolls of the content.
    const bool settling = m_settling;
    m_settling = true;
    SetContentExtent(right, bottom);
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(toEnd ? bar->maximum() : before.y() + deltaAbove);
    m_settling = settling;
    return ScrollPosition();
}

void CHyperListBaseView::Settle(int docTop, int docBottom) {
    const QPoint before = ScrollPosition();
    const SSettled settled = SettleRows(docTop, docBottom);
    const QPoint after = ApplySettled(before, settled.DeltaAbove, false);
    if (settled.Shown || after != before)
        InvalidateAll();
    if (after != before)
        OnScrolled();
}

bool CHyperListBaseView::LayOutRowsIn(int docTop, int docBottom) {
    Walk();
    bool laidOut = false;
    int origin = 0;
    for (std::size_t i = FirstRowReaching(docTop); i < m_items.size(); ++i) {
        CHyperListItem& item = *m_items[i];
        if (!laidOut)
            origin = item.WalkTop;
        if (origin + item.GetRect().Top >= docBottom)
            break;
        if (NeedsLayout(item)) {
            LayOutRow(item);
            laidOut = true;
        }
        origin += item.Height() + m_itemSpacing;
    }
    return laidOut;
}

void CHyperListBaseView::PrepareItem(const CHyperListItem* item) {
    if (item == nullptr || IndexOf(item) < 0)
        return;
    const CHyperRect rect = ItemDocRect(*item);
    const int client = ClientSize().height();
    Settle(rect.Top - client, rect.Bottom + client);
}

void CHyperListBaseView::scrollContentsBy(int dx, int dy) {
    if (m_settling)
        return;
    if (dy == 0) {
        CHyperView::scrollContentsBy(dx, dy);
        return;
    }
    // The rows coming onto the screen are written first. What was on the screen before stays
    // where the scroll puts it; if a correction of the position cannot keep it there (the
    // range ended), everything is painted again.
    const QPoint position = ScrollPosition();
    const QScrollBar* bar = verticalScrollBar();
    const bool toEnd = position.y() > 0 && position.y() == bar->maximum();
    const int client = ClientSize().height();
    const SSettled settled = SettleRows(position.y() - client, position.y() + 2 * client);
    if (!settled.LaidOut) {
        CHyperView::scrollContentsBy(dx, dy);
        return;
    }
    const QPoint expected(position.x(), position.y() + settled.DeltaAbove);
    const QPoint after = ApplySettled(position, settled.DeltaAbove, toEnd);
    if (after == expected) {
        CHyperView::scrollContentsBy(dx, dy);
        return;
    }
    InvalidateAll();
    CHyperView::scrollContentsBy(0, 0);
}

void CHyperListBaseView::UpdateView() {
    UpdateScrollSizes();
    InvalidateAll();
    UpdateScrollSizes();
}

void CHyperListBaseView::EndItemUpdate() {
    if (m_currentItem == nullptr)
        return;
    InvalidateFrom(*m_currentItem);
    UpdateScrollSizes();
    EnsureVisible(m_currentItem);
}

void CHyperListBaseView::DeleteItem(CHyperListItem* item) {
    if (item == nullptr)
        return;
    const bool wasSelected = item->Selected;
    InvalidateFrom(*item);
    ForgetElementsOf(*item);
    ForgetItem(*item);
    std::unique_ptr<CHyperListItem> owned = Detach(*item);
    owned.reset();
    UpdateScrollSizes();
    ItemRemoved(wasSelected);
}

void CHyperListBaseView::DeleteItems(const std::vector<CHyperListItem*>& items) {
    std::unordered_set<const CHyperListItem*> going;
    bool selectedGone = false;
    for (CHyperListItem* item : items) {
        if (item == nullptr || !going.insert(item).second)
            continue;
        selectedGone = selectedGone || item->Selected;
        ForgetElementsOf(*item);
        ForgetItem(*item);
    }
    if (going.empty())
        return;
    std::erase_if(m_items, [&](const auto& item) { return going.count(item.get()) != 0; });
    m_walkValid = false;
    InvalidateAll();
    UpdateScrollSizes();
    ItemRemoved(selectedGone);
}

void CHyperListBaseView::DeleteAllItems() {
    m_items.clear();
    m_rowHeights = {};
    m_currentItem = nullptr;
    m_walkValid = false;
    m_cursor.X = 0;
    m_cursor.Y = 0;
    m_cursor.LineStart = 0;
    m_cursor.LineBottom = 0;
    // What was shown is gone whether or not the view was scrolled.
    InvalidateAll();
    UpdateScrollSizes();
    ScrollTo(0, 0);
}

// ---- the walk and its queries ----

void CHyperListBaseView::Walk() const {
    if (m_walkValid)
        return;
    int y = TopMargin();
    int lastTop = std::numeric_limits<int>::min();
    int lastBottom = std::numeric_limits<int>::min();
    m_rowsStacked = true;
    m_walkRight = 0;
    m_walkBottom = 0;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        CHyperListItem& item = *m_items[i];
        item.WalkIndex = static_cast<int>(i);
        item.WalkTop = y;
        const CHyperRect& rect = item.GetRect();
        const int top = y + rect.Top;
        const int bottom = y + rect.Bottom;
        if (top < lastTop || bottom < lastBottom)
            m_rowsStacked = false;
        lastTop = top;
        lastBottom = bottom;
        m_walkRight = std::max(m_walkRight, rect.Right);
        m_walkBottom = std::max(m_walkBottom, bottom);
        y += item.Height() + m_itemSpacing;
    }
    m_walkValid = true;
}

std::size_t CHyperListBaseView::FirstRowReaching(int docY, bool touching) const {
    const auto at = std::partition_point(m_items.begin(), m_items.end(), [&](const auto& item) {
        const int bottom = item->WalkTop + item->GetRect().Bottom;
        return touching ? bottom < docY : bottom <= docY;
    });
    return static_cast<std::size_t>(at - m_items.begin());
}

std::size_t CHyperListBaseView::FirstRowStartingAt(int docY) const {
    const auto at = std::partition_point(m_items.begin(), m_items.end(), [&](const auto& item) {
        return item->WalkTop + item->GetRect().Top < docY;
    });
    return static_cast<std::size_t>(at - m_items.begin());
}

int CHyperListBaseView::IndexOf(const CHyperListItem* item) const {
    if (item == nullptr)
        return -1;
    Walk();
    const int index = item->WalkIndex;
    if (index < 0 || index >= static_cast<int>(m_items.size()) || m_items[index].get() != item)
        return -1;
    return index;
}

QPoint CHyperListBaseView::ItemOrigin(const CHyperListItem& item) const {
    Walk();
    return {LeftMargin(), item.WalkTop};
}

CHyperRect CHyperListBaseView::ItemDocRect(const CHyperListItem& item) const {
    const QPoint origin = ItemOrigin(item);
    return item.GetRect().Shifted(origin.x(), origin.y());
}

CHyperRect CHyperListBaseView::FocusDocRect(const CHyperListItem* item) const {
    if (item == nullptr)
        return {};
    for (const auto& element : item->Elements) {
        if (element->HasFlag(kFlagFocus)) {
            const QPoint origin = ItemOrigin(*item);
            return element->GetRect().Shifted(origin.x(), origin.y()).Inflated(1);
        }
    }
    return {};
}

CHyperListBaseView::SHit CHyperListBaseView::HitTestElement(const QPoint& doc) const {
    Walk();
    // Stacked rows above the point end above it and those after the first row below it start
    // below it, so only the rows in between are asked.
    const std::size_t first = m_rowsStacked ? FirstRowReaching(doc.y()) : 0;
    for (std::size_t i = first; i < m_items.size(); ++i) {
        const auto& item = m_items[i];
        const CHyperRect rect = ItemDocRect(*item);
        if (m_rowsStacked && rect.Top > doc.y())
            break;
        // A row's rect holds all its elements, so rows the point is not in can be skipped.
        if (!rect.Contains(doc.x(), doc.y()))
            continue;
        const QPoint origin = ItemOrigin(*item);
        for (const auto& element : item->Elements) {
            if (element->GetRect().Shifted(origin.x(), origin.y()).Contains(doc.x(), doc.y()))
                return {element.get(), item.get()};
        }
    }
    return {};
}

CHyperListItem* CHyperListBaseView::HitTestItem(int docY) const {
    Walk();
    // With stacked rows the search starts at the first row ending at docY or below it and
    // stops once the rows begin below docY.
    std::size_t i = m_rowsStacked ? FirstRowReaching(docY, true) : 0;
    int previousEnd = i == 0 ? TopMargin() : ItemDocRect(*m_items[i - 1]).Bottom;
    for (; i < m_items.size(); ++i) {
        const int bottom = ItemDocRect(*m_items[i]).Bottom;
        if (previousEnd <= docY && docY <= bottom)
            return m_items[i].get();
        if (m_rowsStacked && previousEnd > docY)
            return nullptr;
        previousEnd = bottom;
    }
    return nullptr;
}

CHyperListItem* CHyperListBaseView::FindItem(const void* itemData) const {
    for (const auto& item : m_items) {
        if (item->Data == itemData)
            return item.get();
    }
    return nullptr;
}

void* CHyperListBaseView::GetItemData(const CHyperListItem* item) {
    return item != nullptr ? item->Data : nullptr;
}

CHyperRect CHyperListBaseView::GetItemRect(const CHyperElement* itemOrElement) const {
    if (itemOrElement == nullptr)
        return {};
    for (const auto& item : m_items) {
        if (item.get() == itemOrElement)
            return DocToClient(ItemDocRect(*item));
        for (const auto& element : item->Elements) {
            if (element.get() == itemOrElement) {
                const QPoint origin = ItemOrigin(*item);
                return DocToClient(element->GetRect().Shifted(origin.x(), origin.y()));
            }
        }
    }
    return {};
}

void CHyperListBaseView::SetItemSpacing(int spacing) {
    m_itemSpacing = spacing;
    m_walkValid = false;
}

void CHyperListBaseView::EnsureVisible(const CHyperListItem* item) {
    if (item == nullptr || IndexOf(item) < 0)
        return;
    // The row and its neighbours get their real heights first, so that it lands where it is
    // asked to.
    PrepareItem(item);
    const CHyperRect rect = DocToClient(ItemDocRect(*item));
    const QPoint position = ScrollPosition();
    const int clientHeight = ClientSize().height();
    if (rect.Top < 0)
        ScrollTo(0, position.y() + rect.Top - TopMargin());
    else if (rect.Bottom > clientHeight)
        ScrollTo(0, position.y() + rect.Bottom + BottomMargin() - clientHeight);
}

// ---- invalidating ----

void CHyperListBaseView::InvalidateFrom(const CHyperListItem& item) {
    const CHyperRect rect = DocToClient(ItemDocRect(item));
    const QSize client = ClientSize();
    InvalidateClient({0, rect.Top - 1, client.width(), client.height()});
}

void CHyperListBaseView::InvalidateBand(const CHyperListItem* first, const CHyperListItem* last) {
    if (first == nullptr)
        return;
    CHyperRect band = ItemDocRect(*first).United(FocusDocRect(first));
    if (last != nullptr) {
        band = band.United(ItemDocRect(*last)).United(FocusDocRect(last));
        band = DocToClient(band);
        band.Left = 0;
        band.Right = ClientSize().width();
        InvalidateClient(band);
        return;
    }
    InvalidateDoc(band);
}

void CHyperListBaseView::InvalidateElement(const CHyperListItem& item,
                                           const CHyperElement& element) {
    const QPoint origin = ItemOrigin(item);
    InvalidateDoc(element.GetRect().Shifted(origin.x(), origin.y()));
}

void CHyperListBaseView::resizeEvent(QResizeEvent* event) {
    CHyperView::resizeEvent(event);
    UpdateScrollSizes();
}

} // namespace qv
