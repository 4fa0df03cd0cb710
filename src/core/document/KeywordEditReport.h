#pragma once

#include <vector>

namespace qv {

class CKeyword;

// What to select in the category tree once an operation is done.
struct CNextKeywordSelection {
    // Nothing to select: the tree keeps its current item.
    bool Wanted = false;
    // The category's item; null with Root for the root, with RecycleBin for the Recycle Bin
    // item, with neither when no item is left to select.
    CKeyword* Keyword = nullptr;
    bool Root = false;
    bool RecycleBin = false;
    // After a deletion the selection is not recorded and the state it replaced, now gone, is
    // dropped from the history (CCategoryEditor::SelectAfterDeletion does both).
    bool AfterDeletion = false;
};

// What a category operation did, for the category pane's bookkeeping. Records named under
// Removed may be destroyed already: their addresses are only for finding the items that showed
// them.
struct CKeywordEditReport {
    // Records changed and the collection was saved. False when refused or answered No.
    bool Changed = false;
    // Cancel was pressed in a question about one of the links; what was done before stays.
    bool Cancelled = false;
    // Items to take out of the tree, each with everything below it: the deleted or moved
    // category, subcategories emptied by a merge, expired Recycle Bin entries purged on the way.
    std::vector<const CKeyword*> Removed;
    // A category to add as an item: below the target item after a move or copy, or below the
    // Recycle Bin item when it is a Recycle Bin top entry.
    CKeyword* Added = nullptr;
    // Expand the target item before adding to it.
    bool ExpandTarget = false;
    CNextKeywordSelection Select;
    // Activate the current item again, so the children and links shown are up to date.
    bool Reselect = false;
};

} // namespace qv
