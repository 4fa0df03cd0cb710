#pragma once

#include "core/collection/Keyword.h"

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QPoint;

namespace qv {

class CHyperTreeItem;
class CHyperView;
class CKeywordView;
class CQuorvantileDoc;

// The category pane as a drag source and a drop target: a category dragged to another
// category or the Recycle Bin, links dropped from the link pane, and addresses dropped from
// other programs. It remembers the dragged category from the start of a drag to its end,
// because at the drop the pane's current item is the target, not the source.
class CKeywordDrops {
public:
    CKeywordDrops(CKeywordView& view, CQuorvantileDoc& document);

    [[nodiscard]] bool BeginDrag(unsigned& format, int& allowedEffects);
    [[nodiscard]] bool CanDropOnItem(CHyperTreeItem* item, unsigned format, int& effects) const;
    // Tells the document what the item under a drop stands for, and shows it.
    void TargetDrop();
    bool DropMove(CHyperView& target);
    bool DropCopy(CHyperView& target);
    void EndDrag();

    // Addresses dragged from other programs become links of the category dropped on.
    void OutsideDragEnter(QDragEnterEvent& event) const;
    void OutsideDragMove(QDragMoveEvent& event) const;
    void OutsideDrop(QDropEvent& event);

private:
    // The live categories an item names, for a drop from another program.
    [[nodiscard]] CKeywordList CategoriesAt(const QPoint& client) const;

    CKeywordView& View;
    CQuorvantileDoc& Document;
    CKeyword* DraggedKeyword = nullptr;
};

} // namespace qv
