#pragma once

// One node of a tree view: a small flow of elements (typically an image-strip icon and a link
// with the node's name) with its children below it. The item's rect is the union of its
// elements' rects in item coordinates, the first element sitting at (0, 0); where the item
// stands in the view is decided by the view's walk, not stored here.

#include "ui/hyperview/HyperElement.h"

#include <QString>

#include <memory>
#include <vector>

namespace qv {

class CHyperTreeItem;
using CHyperTreeItemList = std::vector<std::unique_ptr<CHyperTreeItem>>;

class CHyperTreeItem : public CHyperElement {
public:
    CHyperTreeItem(void* data, QString text, int value, CHyperTreeItem* parent)
        : CHyperElement(kElementTreeItem), Data(data), Text(std::move(text)), Value(value),
          Parent(parent) {}

    [[nodiscard]] int Height() const { return GetRect().Height(); }

    // Adds an element's rect to the item's rect.
    void Unite(const CHyperRect& rect) { SetRect(GetRect().United(rect)); }

    void* Data;   // the derived view's object (a category, a help topic); not owned
    QString Text; // given to CompareItems
    int Value;    // the derived view's kind code; given to CompareItems and GetItemSpacing
    CHyperElementList Elements;
    CHyperTreeItemList Children;
    CHyperTreeItem* Parent;
};

} // namespace qv
