#include "ui/hyperview/HyperListControl.h"

#include "ui/hyperview/HyperMaskedBitmapElement.h"

#include <QPainter>

#include <algorithm>

namespace qv {

CHyperListControl::CHyperListControl(QWidget* parent) : CHyperControl(parent) {}

CHyperListControl::~CHyperListControl() = default;

bool CHyperListControl::CompareItems(void*, void*) {
    return false;
}

CHyperListItem& CHyperListControl::AddItem(void* itemData) {
    auto item = std::make_unique<CHyperListItem>(itemData);
    CHyperListItem& added = *item;
    // The row goes before the first row the derived control wants after it. The rows are kept
    // in that order, so the answers are false up to some row and true from there on: a binary
    // search finds the place in log n comparisons, and rows that come in order already are
    // appended after one comparison with the last row. Asking every row took most of a minute
    // for a list of thousands of links.
    if (m_items.empty() || !CompareItems(m_items.back()->Data, itemData)) {
        m_items.push_back(std::move(item));
    } else {
        const auto before =
            std::partition_point(m_items.begin(), m_items.end(), [&](const auto& existing) {
                return !CompareItems(existing->Data, itemData);
            });
        m_items.insert(before, std::move(item));
    }
    m_current = &added;
    m_flow.Reset(0, 0);
    return added;
}

template <class T> T* CHyperListControl::Append(std::unique_ptr<T> element) {
    if (m_current == nullptr)
        return nullptr;
    T* placed = element.get();
    m_current->Elements.push_back(std::move(element));
    m_flow.Place(*placed, m_layoutWidth - m_rightMargin);
    m_current->Unite(placed->GetRect());
    return placed;
}

CHyperTextElement* CHyperListControl::AddText(const QString& text, int flags) {
    return Append(MakeText(text, flags));
}

CHyperMaskedBitmapElement* CHyperListControl::AddMaskedBitmap(int bitmapId, int flags) {
    return Append(MakeMaskedBitmap(bitmapId, flags));
}

void CHyperListControl::NewLine() {
    m_flow.NewLine(true);
}

void CHyperListControl::SetIndent(int indent) {
    m_flow.SetIndent(indent);
}

void CHyperListControl::MoveBy(int dx, int dy) {
    m_flow.MoveBy(dx, dy);
}

// An index past the end gives the place after the last item. With top margin 4, spacing 2 and
// heights 20 and 30, index 1 gives 26 and index 2 gives 58.
int CHyperListControl::ItemTop(std::size_t index) const {
    int y = m_topMargin;
    for (std::size_t i = 0; i < index && i < m_items.size(); ++i)
        y += m_items[i]->Height() + m_itemSpacing;
    return y;
}

void CHyperListControl::Reflow() {
    bool changed = false;
    for (auto& item : m_items) {
        const auto result =
            CHyperFlowCursor::Reflow(item->Elements, 0, 0, m_layoutWidth - m_rightMargin);
        changed = changed || result.Changed;
        // Emptied before uniting, or a row that now needs fewer lines would keep its old height.
        item->SetRect({});
        for (const auto& element : item->Elements)
            item->Unite(element->GetRect());
    }
    if (changed)
        UpdateScrollSizes();
}

void CHyperListControl::UpdateScrollSizes() {
    int right = 0;
    int bottom = 0;
    int y = m_topMargin;
    for (const auto& item : m_items) {
        const CHyperRect placed = item->GetRect().Shifted(m_leftMargin, y);
        right = std::max(right, placed.Right);
        bottom = std::max(bottom, placed.Bottom);
        y += item->Height() + m_itemSpacing;
    }
    SetContentExtent(right, bottom);
}

void CHyperListControl::DeleteAllItems() {
    m_items.clear();
    // It pointed into the cleared list; until the next AddItem, Append drops new elements.
    m_current = nullptr;
    m_flow.Reset(0, 0);
    ScrollTo(0, 0);
}

void CHyperListControl::DrawContent(QPainter& painter) {
    int y = m_topMargin;
    for (const auto& item : m_items) {
        for (const auto& element : item->Elements)
            element->Draw(painter, 0, m_leftMargin, y);
        y += item->Height() + m_itemSpacing;
    }
}

} // namespace qv
