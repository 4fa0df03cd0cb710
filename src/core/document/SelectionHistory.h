#pragma once

#include "core/collection/Selection.h"

#include <cstddef>
#include <deque>
#include <unordered_set>

namespace qv {

// Back and Forward, as in a browser: two stacks of selection copies. The Back stack keeps at
// most Limit entries (the oldest falls off); the Forward stack is emptied by every new entry.
class CSelectionHistory {
public:
    static constexpr std::size_t Limit = 100;

    // Puts a copy of selection on the Back stack unless its top already equals it; empties the
    // Forward stack in every case.
    void Push(const CSelection& selection);
    // Steps back: current goes onto the Forward stack (unless its top equals it) and becomes
    // the top of the Back stack, which is dropped. False when there is nothing to go back to.
    bool Back(CSelection& current);
    bool Forward(CSelection& current);
    [[nodiscard]] bool CanGoBack() const { return !BackStack.empty(); }
    [[nodiscard]] bool CanGoForward() const { return !ForwardStack.empty(); }
    void Clear();

    // Drops every entry that selects the category, then merges the runs of equal neighbours
    // this leaves, so Back never lands twice on the same state.
    void ForgetKeyword(const CKeyword* keyword);
    void ForgetHyperlink(const CHyperlink* link);
    void ForgetHyperlinks(const std::unordered_set<const CHyperlink*>& links);
    // Drops the top of each stack when it equals selection.
    void DropTopsEqualTo(const CSelection& selection);

    // Top of the stack first.
    [[nodiscard]] const std::deque<CSelection>& BackEntries() const { return BackStack; }
    [[nodiscard]] const std::deque<CSelection>& ForwardEntries() const { return ForwardStack; }

private:
    // front() is the top of each stack.
    std::deque<CSelection> BackStack;
    std::deque<CSelection> ForwardStack;
};

} // namespace qv
