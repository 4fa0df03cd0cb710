#pragma once

// The list family's first level: a vertical list of rows (CHyperListItem), each a flow of
// elements over one or more lines, stacked from the top margin down with the item spacing
// between rows. It keeps the rows in sort order (CompareItems), builds a row's content with the
// list flow rule, re-flows every row for a new layout width, hit-tests and scrolls.
//
// How derived views use it: AddItem (or ReplaceItem for one row), then AddText/AddLink/... and
// NewLine/MoveBy/SetIndent to fill the row, then EndItemUpdate or UpdateView. On resize call
// SetLayoutWidth and Reflow.

#include "ui/hyperview/HyperFlowCursor.h"
#include "ui/hyperview/HyperImageStripElement.h"
#include "ui/hyperview/HyperListItem.h"
#include "ui/hyperview/HyperView.h"

#include <QPainter>

#include <memory>
#include <vector>

namespace qv {

using CHyperListItemList = std::vector<std::unique_ptr<CHyperListItem>>;

class CHyperListBaseView : public CHyperView {
    Q_OBJECT

public:
    explicit CHyperListBaseView(QWidget* parent = nullptr);
    ~CHyperListBaseView() override;

    // ---- building content ----
    // Creates a row, inserts it in sort order and makes it the current item.
    CHyperListItem* AddItem(void* itemData);
    // Empties a row for new content (it becomes the current item) and sorts it again.
    void ReplaceItem(CHyperListItem* item, void* itemData);
    void AddText(const QString& text, int flags);
    void AddBanner(const QString& text, int flags, int gapBelow);
    void AddLink(const QString& text, int linkId, const QString& target, void* linkData, int flags);
    void AddImageStrip(int bitmapId, int cellCount, const SHyperStripCells& cells, int flags);
    void NewLine();
    void MoveBy(int dx, int dy);
    void SetIndent(int x);
    // Places every row again for the current layout width.
    void Reflow();
    void UpdateScrollSizes();
    void UpdateView();
    // After a row was rebuilt: repaint from it down and bring it into view.
    void EndItemUpdate();
    void DeleteItem(CHyperListItem* item);
    virtual void DeleteAllItems();

    // ---- queries ----
    [[nodiscard]] CHyperListItem* FindItem(const void* itemData) const;
    [[nodiscard]] static void* GetItemData(const CHyperListItem* item);
    // The rect of a row or of an element of a row, in client coordinates; empty if not found.
    [[nodiscard]] CHyperRect GetItemRect(const CHyperElement* itemOrElement) const;
    [[nodiscard]] const CHyperListItemList& Items() const { return m_items; }
    [[nodiscard]] CHyperListItem* CurrentItem() const { return m_currentItem; }
    void SetItemSpacing(int spacing);
    [[nodiscard]] int ItemSpacing() const { return m_itemSpacing; }
    void EnsureVisible(const CHyperListItem* item);

protected:
    // True when the new row must stand before the existing one; the base appends.
    [[nodiscard]] virtual bool CompareItems(void* oldData, void* newData);

    // Levels above drop what they hold of a row that is going away (ForgetItem) or of the
    // elements a row is about to lose (ForgetElementsOf); ItemRemoved follows the removal.
    virtual void ForgetElementsOf(const CHyperListItem& item);
    virtual void ForgetItem(const CHyperListItem& item);
    virtual void ItemRemoved(bool wasSelected);

    struct SHit {
        CHyperElement* Element = nullptr;
        CHyperListItem* Item = nullptr;
    };
    // The first element, in walk order, whose rect contains the document point.
    [[nodiscard]] SHit HitTestElement(const QPoint& doc) const;
    // The row hit by a document y: the gap above a row belongs to it; nothing below the last.
    [[nodiscard]] CHyperListItem* HitTestItem(int docY) const;
    // Where a row's item coordinates start, in document coordinates.
    [[nodiscard]] QPoint ItemOrigin(const CHyperListItem& item) const;
    [[nodiscard]] CHyperRect ItemDocRect(const CHyperListItem& item) const;
    // The focus rectangle of a row (its first kFlagFocus element, 1 pixel larger), document
    // coordinates; empty without such an element.
    [[nodiscard]] CHyperRect FocusDocRect(const CHyperListItem* item) const;
    [[nodiscard]] int IndexOf(const CHyperListItem* item) const;
    // Client width from 1 pixel above the row down to the bottom of the client area.
    void InvalidateFrom(const CHyperListItem& item);
    // The rows from first to last with their focus rectangles (full width with both).
    void InvalidateBand(const CHyperListItem* first, const CHyperListItem* last);
    void InvalidateElement(const CHyperListItem& item, const CHyperElement& element);

    // Draws the rows that meet the painter's clip; state(item, element) gives the draw state.
    template <class StateFn> void DrawItems(QPainter& painter, StateFn state) const;

    void resizeEvent(QResizeEvent* event) override;

private:
    void Append(std::unique_ptr<CHyperElement> element);
    void InsertSorted(std::unique_ptr<CHyperListItem> item);
    [[nodiscard]] std::unique_ptr<CHyperListItem> Detach(const CHyperListItem& item);
    [[nodiscard]] int RightLimit() const { return LayoutWidth() - LeftMargin(); }
    // Places the rows (their tops and indices) when something changed since the last walk.
    void Walk() const;
    // The first row whose bottom is below docY (rows stacked).
    [[nodiscard]] std::size_t FirstRowReaching(int docY) const;

    CHyperListItemList m_items;
    CHyperListItem* m_currentItem = nullptr;
    int m_itemSpacing = 0;
    CHyperFlowCursor m_cursor;
    mutable bool m_walkValid = false;
    mutable bool m_rowsStacked = true; // tops and bottoms of the rows never go up
};

template <class StateFn>
void CHyperListBaseView::DrawItems(QPainter& painter, StateFn state) const {
    Walk();
    const bool clipped = painter.hasClipping();
    const CHyperRect clip = CHyperRect::FromQRect(painter.clipBoundingRect().toAlignedRect());
    // Rows normally stack without overlapping, so painting starts at the first row reaching
    // into the clip and stops at the first one below it: the cost follows what is visible.
    const bool stacked = clipped && m_rowsStacked;
    for (std::size_t i = stacked ? FirstRowReaching(clip.Top) : 0; i < m_items.size(); ++i) {
        const CHyperListItem& item = *m_items[i];
        const CHyperRect rect = ItemDocRect(item);
        if (stacked && rect.Top >= clip.Bottom)
            break;
        if (clipped && !rect.Intersects(clip))
            continue;
        const QPoint origin = ItemOrigin(item);
        for (const auto& element : item.Elements)
            element->Draw(painter, state(item, *element), origin.x(), origin.y());
    }
}

} // namespace qv
