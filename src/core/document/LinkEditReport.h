#pragma once

#include <vector>

namespace qv {

class CKeyword;
class CHyperlink;

// What a link operation did, for the link pane's bookkeeping. Records named under Deleted may
// be destroyed already: their addresses are only for finding the rows that showed them.
struct CLinkEditReport {
    // Records changed and the collection was saved. False when refused or answered No.
    bool Changed = false;
    // Cancel (or No in a single-link question) stopped the run; what was done before stays.
    bool Cancelled = false;
    // The category the links were moved or copied into; null when none was chosen.
    CKeyword* Target = nullptr;
    // Rows to remove: links sent to the Recycle Bin or destroyed, also expired Recycle Bin
    // links purged on the way.
    std::vector<const CHyperlink*> Deleted;
    // Expired Recycle Bin top categories purged before links went into the Recycle Bin: the
    // category pane drops their items.
    std::vector<const CKeyword*> PurgedKeywords;
    // Links now filed under Target, in order: the moved links themselves or the new copies.
    // The pane clears its row selection before the first, then adds (or rebuilds) and selects
    // each row; a dropped link that no longer belongs to what the pane shows loses its row.
    std::vector<CHyperlink*> Filed;
    // Make the link list the active view (after a paste).
    bool ActivateList = false;
};

} // namespace qv
