#pragma once

// The tree family's first level: a hierarchy of items, each a small flow of elements, with
// children indented below their parent. It keeps sibling lists in sort order (CompareItems),
// places every item by one walk (used for drawing, hit tests, rects and the scroll size), and
// adds and removes children for derived views, which expand an item by adding children and
// collapse it by removing them: the tree has no expand state of its own.
//
// How derived views use it: AddItem/AddChildItem, then AddImageStrip/AddLink/AddText to fill
// the item; BeginChildren(parent) ... AddItem ... EndChildren() to rebuild one branch;
// ClearItem + content + EndItemUpdate to rebuild one item; GetItemSpacing for extra room
// between particular siblings.

#include "ui/hyperview/HyperFlowCursor.h"
#include "ui/hyperview/HyperImageStripElement.h"
#include "ui/hyperview/HyperTreeItem.h"
#include "ui/hyperview/HyperView.h"

namespace qv {

class CHyperTreeBaseView : public CHyperView {
    Q_OBJECT

public:
    explicit CHyperTreeBaseView(QWidget* parent = nullptr);
    ~CHyperTreeBaseView() override;

    // ---- building content ----
    // A new item under the current parent, in sort order; it becomes the current item.
    CHyperTreeItem* AddItem(void* itemData, const QString& text, int value);
    CHyperTreeItem* AddChildItem(CHyperTreeItem* parent, void* itemData, const QString& text,
                                 int value);
    // New items go under parent from now on; its old children are deleted.
    void BeginChildren(CHyperTreeItem* parent);
    void EndChildren();
    // Removes the grandchildren of item (of the top level without one).
    void CollapseChildren(CHyperTreeItem* item);
    void AddText(const QString& text, int flags);
    void AddLink(const QString& text, int linkId, const QString& target, void* linkData, int flags);
    void AddImageStrip(int bitmapId, int cellCount, const SHyperStripCells& cells, int flags);
    void MoveBy(int dx, int dy);
    void SetIndent(int x);
    void ExtendItem(int dy);
    // Empties an item for new content; it becomes the current item.
    void ClearItem(CHyperTreeItem* item);
    // New data, text and value for the current item, which moves to its new sorted place.
    void UpdateItem(void* itemData, const QString& text, int value);
    void DeleteItem(CHyperTreeItem* item);
    virtual void DeleteAllItems();

    // ---- queries and view operations ----
    // The first item, depth first (an item before its children), with that data.
    [[nodiscard]] CHyperTreeItem* FindItem(const void* itemData) const;
    [[nodiscard]] static QString GetItemText(const CHyperTreeItem* item);
    // The rect of an item or of an element of an item, client coordinates; empty if absent.
    [[nodiscard]] CHyperRect GetItemRect(const CHyperElement* itemOrElement) const;
    void SetItemSpacing(int spacing) { m_itemSpacing = spacing; }
    void UpdateScrollSizes();
    void UpdateView();
    void EnsureVisible(const CHyperTreeItem* item);

    [[nodiscard]] const CHyperTreeItemList& Items() const { return m_items; }
    [[nodiscard]] CHyperTreeItem* CurrentItem() const { return m_currentItem; }
    [[nodiscard]] CHyperTreeItem* CurrentParent() const { return m_currentParent; }
    [[nodiscard]] int Indent() const { return m_indent; }
    [[nodiscard]] int SpaceBeforeChildren() const { return m_spaceBeforeChildren; }
    [[nodiscard]] int SpaceAfterChildren() const { return m_spaceAfterChildren; }

protected:
    // True when the new item must stand before the existing one; the base appends.
    [[nodiscard]] virtual bool CompareItems(void* oldData, const QString& oldText, int oldValue,
                                            void* newData, const QString& newText, int newValue);
    // Extra pixels between two consecutive siblings.
    [[nodiscard]] virtual int GetItemSpacing(void* previousData, int previousValue, void* itemData,
                                             int value) const;
    virtual void ResetSelection();
    // Told before an item (of a branch being removed) or an element goes away.
    virtual void OnDeleteItem(CHyperTreeItem& item);
    virtual void OnDeleteElement(CHyperElement& element);
    virtual void UpdateHotElement();
    // DeleteItem drops references to the removed branch here, without notifications.
    virtual void ForgetBranch(const CHyperTreeItem& root);
    // The select level shows and hides its focus frame around scrolling.
    virtual void ShowFocusFrame(bool show, bool force);

    struct SHit {
        CHyperElement* Element = nullptr;
        CHyperTreeItem* Item = nullptr;
    };
    [[nodiscard]] SHit HitTestElement(const QPoint& doc) const;
    // The item hit by a document y: the gap above an item belongs to it; x does not count.
    [[nodiscard]] CHyperTreeItem* HitTestItem(int docY) const;
    // Where an item's coordinates start, document coordinates (null item: nothing found).
    [[nodiscard]] bool ItemOrigin(const CHyperTreeItem& item, QPoint& origin) const;
    [[nodiscard]] CHyperRect ItemDocRect(const CHyperTreeItem& item) const;
    // The item's first kFlagFocus element, 1 pixel larger, document coordinates.
    [[nodiscard]] CHyperRect FocusDocRect(const CHyperTreeItem* item) const;
    [[nodiscard]] static bool IsInBranch(const CHyperTreeItem* item, const CHyperTreeItem& root);
    [[nodiscard]] bool Contains(const CHyperTreeItem* item) const;
    // Client width from `above` pixels above the item down to the bottom of the client area.
    void InvalidateFrom(const CHyperTreeItem* item, int above);
    void InvalidateItem(const CHyperTreeItem* item);
    void InvalidateElement(const CHyperTreeItem& item, const CHyperElement& element);

    // Visits every item with its origin in walk order until visit returns true.
    template <class Visit> void Walk(Visit&& visit) const;

    void resizeEvent(QResizeEvent* event) override;

private:
    void Append(std::unique_ptr<CHyperElement> element);
    void InsertSorted(CHyperTreeItemList& list, std::unique_ptr<CHyperTreeItem> item);
    [[nodiscard]] CHyperTreeItemList& ListOf(const CHyperTreeItem& item);
    // Deletes a list with OnDeleteItem/OnDeleteElement for everything in it.
    void DeleteWithNotifications(CHyperTreeItemList& list);
    void DeleteElementsWithNotifications(CHyperTreeItem& item);
    template <class Visit>
    bool WalkList(const CHyperTreeItemList& list, int& x, int& y, Visit& visit) const;

    int m_itemSpacing = 0;
    int m_indent = 20;
    int m_spaceBeforeChildren = 2;
    int m_spaceAfterChildren = 4;
    CHyperTreeItemList m_items;
    CHyperTreeItemList* m_currentList = &m_items;
    CHyperTreeItem* m_currentItem = nullptr;
    CHyperTreeItem* m_currentParent = nullptr;
    CHyperFlowCursor m_cursor;
};

template <class Visit>
bool CHyperTreeBaseView::WalkList(const CHyperTreeItemList& list, int& x, int& y,
                                  Visit& visit) const {
    const CHyperTreeItem* previous = nullptr;
    for (const auto& item : list) {
        if (previous != nullptr)
            y += GetItemSpacing(previous->Data, previous->Value, item->Data, item->Value);
        if (visit(*item, QPoint(x, y)))
            return true;
        y += item->Height() + m_itemSpacing;
        if (!item->Children.empty()) {
            x += m_indent;
            y += m_spaceBeforeChildren;
            if (WalkList(item->Children, x, y, visit))
                return true;
            x -= m_indent;
            y += m_spaceAfterChildren;
        }
        previous = item.get();
    }
    return false;
}

template <class Visit> void CHyperTreeBaseView::Walk(Visit&& visit) const {
    int x = LeftMargin();
    int y = TopMargin();
    WalkList(m_items, x, y, visit);
}

} // namespace qv
