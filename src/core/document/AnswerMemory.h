#pragma once

namespace qv {

// What the user answered so far in one run of a move, copy or paste, so that "All" and Cancel
// reach beyond the dialog that offered them. Reset when the run starts.
struct CAnswerMemory {
    // Last choice in an existing-link question: 1 move or copy the link all the same, 0 leave it.
    int LinkAnswer = 0;
    // "All" was pressed in an existing-link question: reuse LinkAnswer without asking.
    bool LinkAnswerForAll = false;
    // "All" was pressed in an already-in-category question: skip such links without asking.
    bool BelongsAnswerForAll = false;
    // Cancel was pressed: the run stops after the current record.
    bool Cancelled = false;

    void Reset() { *this = CAnswerMemory(); }
};

} // namespace qv
