#pragma once

// A dialog control with a sorted, display-only list of items, each a small flow (the lists of
// categories and links in the conflict dialogs and property pages). It does not react to the
// mouse. A list that must be sorted derives and overrides CompareItems.

#include "ui/hyperview/HyperControl.h"
#include "ui/hyperview/HyperFlowCursor.h"
#include "ui/hyperview/HyperListItem.h"

namespace qv {

class CHyperListControl : public CHyperControl {
    Q_OBJECT

public:
    explicit CHyperListControl(QWidget* parent = nullptr);
    ~CHyperListControl() override;

    // A new item in sort order; it becomes the item the next elements go to.
    CHyperListItem& AddItem(void* itemData);
    // Elements go to the current item; without one they are dropped (null is returned).
    CHyperTextElement* AddText(const QString& text, int flags);
    CHyperMaskedBitmapElement* AddMaskedBitmap(int bitmapId, int flags);
    void NewLine();
    void SetIndent(int indent); // item coordinates
    void MoveBy(int dx, int dy);

    void Reflow() override;
    void UpdateScrollSizes() override;
    virtual void DeleteAllItems();

    void SetItemSpacing(int spacing) { m_itemSpacing = spacing; }
    [[nodiscard]] const std::vector<std::unique_ptr<CHyperListItem>>& Items() const {
        return m_items;
    }
    // Where each item stands: its top in document coordinates.
    [[nodiscard]] int ItemTop(std::size_t index) const;

protected:
    // True puts the new item before the existing one; the base appends.
    [[nodiscard]] virtual bool CompareItems(void* existingData, void* newData);
    void DrawContent(QPainter& painter) override;
    void BeforeWidthChange() override { m_minLayoutWidth = 0; }

private:
    template <class T> T* Append(std::unique_ptr<T> element);

    std::vector<std::unique_ptr<CHyperListItem>> m_items;
    CHyperListItem* m_current = nullptr;
    int m_itemSpacing = 0;
    CHyperFlowCursor m_flow;
};

} // namespace qv
