#include "ui/hyperview/HyperListBaseView.h"

#include "ui/hyperview/HyperBannerElement.h"

#include <QResizeEvent>

#include <algorithm>
#include <limits>

namespace qv {

CHyperListBaseView::CHyperListBaseView(QWidget* parent) : CHyperView(parent) {
    SetScrollSizes(QSize(0, 0), QSize(0, 0), LineSize());
}

CHyperListBaseView::~CHyperListBaseView() = default;

bool CHyperListBaseView::CompareItems(void* /*oldData*/, void* /*newData*/) {
    return false;
}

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
    void* newData = item->Data;
    const auto at = std::partition_point(m_items.begin(), m_items.end(), [&](const auto& existing) {
        return !CompareItems(existing->Data, newData);
    });
    m_items.insert(at, std::move(item));
    m_walkValid = false;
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
    InsertSorted(std::move(item));
    m_currentItem = added;
    m_cursor.Reset(0, 0);
    return added;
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
    bool changed = false;
    for (auto& item : m_items) {
        const CHyperFlowCursor::SReflowResult result =
            CHyperFlowCursor::Reflow(item->Elements, 0, 0, RightLimit());
        if (!(item->GetRect() == result.Bounds))
            m_walkValid = false;
        item->SetRect(result.Bounds);
        changed = changed || result.Changed;
    }
    if (changed) {
        m_walkValid = false;
        UpdateScrollSizes();
        InvalidateAll();
    }
}

void CHyperListBaseView::UpdateScrollSizes() {
    Walk();
    int right = 0;
    int bottom = 0;
    for (const auto& item : m_items) {
        const CHyperRect rect = ItemDocRect(*item);
        right = std::max(right, rect.Right);
        bottom = std::max(bottom, rect.Bottom);
    }
    SetContentExtent(right, bottom);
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

void CHyperListBaseView::DeleteAllItems() {
    m_items.clear();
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
        y += item.Height() + m_itemSpacing;
    }
    m_walkValid = true;
}

std::size_t CHyperListBaseView::FirstRowReaching(int docY) const {
    const auto at = std::partition_point(m_items.begin(), m_items.end(), [&](const auto& item) {
        return item->WalkTop + item->GetRect().Bottom <= docY;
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
    for (const auto& item : m_items) {
        // A row's rect holds all its elements, so rows the point is not in can be skipped.
        if (!ItemDocRect(*item).Contains(doc.x(), doc.y()))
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
    int previousEnd = TopMargin();
    for (const auto& item : m_items) {
        const int bottom = ItemDocRect(*item).Bottom;
        if (previousEnd <= docY && docY <= bottom)
            return item.get();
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
