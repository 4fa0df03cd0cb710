#pragma once

// The list family's first level: a vertical list of rows (CHyperListItem), each a flow of
// elements over one or more lines, stacked from the top margin down with the item spacing
// between rows. It keeps the rows in sort order (CompareItems), builds a row's content with the
// list flow rule, re-flows every row for a new layout width, hit-tests and scrolls.
//
// How derived views use it: AddItem (or ReplaceItem for one row), then AddText/AddLink/... and
// NewLine/MoveBy/SetIndent to fill the row, then EndItemUpdate or UpdateView. On resize call
// SetLayoutWidth and Reflow.
//
// Long lists: AddDeferredItem adds a row whose content the view asks for (FillItem) only when
// the row comes within a screen of what is shown, so filling, showing and re-flowing a list
// cost what the screen holds, not what the list holds. Until a row is written its height is
// the average of the rows written so far; when the real height
// differs, the rows on the screen keep their place and the scroll position takes up the
// difference. Re-flow works the same way for every row: Reflow places the rows around the
// screen at once and the others when they come near it.

#include "ui/hyperview/HyperFlowCursor.h"
#include "ui/hyperview/HyperImageStripElement.h"
#include "ui/hyperview/HyperListItem.h"
#include "ui/hyperview/HyperView.h"

#include <QPainter>

#include <algorithm>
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
    // Creates a row whose content is written later through FillItem and inserts it in sort
    // order; the current item does not change.
    CHyperListItem* AddDeferredItem(void* itemData);
    // Empties a row for new content (it becomes the current item) and sorts it again.
    void ReplaceItem(CHyperListItem* item, void* itemData);
    void AddText(const QString& text, int flags);
    void AddBanner(const QString& text, int flags, int gapBelow);
    void AddLink(const QString& text, int linkId, const QString& target, void* linkData, int flags);
    void AddImageStrip(int bitmapId, int cellCount, const SHyperStripCells& cells, int flags);
    void NewLine();
    void MoveBy(int dx, int dy);
    void SetIndent(int x);
    // Places every row again for the current layout width (the rows near the screen now).
    void Reflow();
    // Writes and places the rows near the screen that wait for it, then sets the scroll sizes.
    void UpdateScrollSizes();
    void UpdateView();
    // After a row was rebuilt: repaint from it down and bring it into view.
    void EndItemUpdate();
    void DeleteItem(CHyperListItem* item);
    // Deletes the rows at once, as DeleteItem one by one would, but measuring the list and
    // telling of a changed selection only once.
    void DeleteItems(const std::vector<CHyperListItem*>& items);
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
    // Writes and places the row and the rows a screen around it if they wait for it, keeping
    // what is on the screen in place: for callers that need the row's elements.
    void PrepareItem(const CHyperListItem* item);

protected:
    // True when the new row must stand before the existing one; the base appends.
    [[nodiscard]] virtual bool CompareItems(void* oldData, void* newData);

    // Writes a deferred row's content with AddText/AddLink/... (the row is the current item,
    // the flow at its start); it must set the look it uses and do nothing else to the view.
    // The settings it changes are put back afterwards.
    virtual void FillItem(CHyperListItem& item);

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
    template <class StateFn> void DrawItems(QPainter& painter, StateFn state);

    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void Append(std::unique_ptr<CHyperElement> element);
    void InsertSorted(std::unique_ptr<CHyperListItem> item);
    [[nodiscard]] std::unique_ptr<CHyperListItem> Detach(const CHyperListItem& item);
    [[nodiscard]] int RightLimit() const { return LayoutWidth() - LeftMargin(); }
    // Places the rows (their tops and indices) when something changed since the last walk.
    void Walk() const;
    // The first row whose bottom is below docY (rows stacked); with touching, the first whose
    // bottom is at docY or below.
    [[nodiscard]] std::size_t FirstRowReaching(int docY, bool touching = false) const;
    // The first row whose top is at docY or below it (rows stacked).
    [[nodiscard]] std::size_t FirstRowStartingAt(int docY) const;
    // Where the row after the last one would start.
    [[nodiscard]] int EndOfRows() const;

    [[nodiscard]] bool NeedsLayout(const CHyperListItem& item) const {
        return item.Deferred || item.LayoutRound != m_layoutRound;
    }
    struct SRowChange {
        int HeightDelta = 0;
        bool Changed = false; // some element's rect changed
    };
    // Writes a deferred row or places a row of an older layout round for the current width.
    SRowChange LayOutRow(CHyperListItem& item);
    void FillDeferred(CHyperListItem& item);

    struct SSettled {
        bool LaidOut = false; // some row was written or placed
        bool Changed = false; // some element's rect changed
        bool Shown = false;   // a row meeting the screen was written or placed
        int DeltaAbove = 0;   // height change of the rows above the anchor row
    };
    // Lays out the rows meeting [docTop, docBottom] that wait for it. The anchor (the first
    // placed row on the screen, else the first row reaching its top) keeps its document
    // position; DeltaAbove tells how far the rows above it moved it relative to the screen.
    SSettled SettleRows(int docTop, int docBottom);
    // The scroll sizes for the rows as they are now, then the scroll position moved by
    // deltaAbove (or to the end); returns the position reached.
    QPoint ApplySettled(const QPoint& before, int deltaAbove, bool toEnd);
    // SettleRows and ApplySettled outside scrolling: repaints and reports what moved.
    void Settle(int docTop, int docBottom);
    // The rows in [docTop, docBottom) that wait, without moving anything: the paint's own
    // safety net. True when some row was laid out.
    bool LayOutRowsIn(int docTop, int docBottom);

    // The heights of the deferred rows written so far at the current right limit, whose
    // average the rows still waiting are estimated by.
    struct SRowHeights {
        int Limit = -1;
        long long Sum = 0;
        int Count = 0;
    };
    [[nodiscard]] SRowHeights& RowHeights();
    static constexpr int kSampledRows = 16; // deferred rows written at once to learn them

    CHyperListItemList m_items;
    CHyperListItem* m_currentItem = nullptr;
    int m_itemSpacing = 0;
    CHyperFlowCursor m_cursor;
    mutable bool m_walkValid = false;
    mutable bool m_rowsStacked = true; // tops and bottoms of the rows never go up
    mutable int m_walkRight = 0;       // the largest right edge, in item coordinates
    mutable int m_walkBottom = 0;      // the largest bottom, in document coordinates
    int m_layoutRound = 0;
    SRowHeights m_rowHeights;
    bool m_settling = false; // the scroll position is being corrected, not scrolled
};

template <class StateFn> void CHyperListBaseView::DrawItems(QPainter& painter, StateFn state) {
    Walk();
    const bool clipped = painter.hasClipping();
    const CHyperRect clip = CHyperRect::FromQRect(painter.clipBoundingRect().toAlignedRect());
    // Rows on the screen are normally written before they are painted; one that is not
    // (nothing asked for the scroll sizes since it came there) is written now, and the rest
    // of the screen is painted again, as rows below it may have moved.
    const QPoint scroll = ScrollPosition();
    const int screenTop = clipped ? std::max(clip.Top, scroll.y()) : scroll.y();
    const int screenBottom = scroll.y() + ClientSize().height();
    if (LayOutRowsIn(screenTop, clipped ? std::min(clip.Bottom, screenBottom) : screenBottom)) {
        Walk();
        viewport()->update();
    }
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
