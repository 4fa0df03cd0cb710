/*
 * Keeps the Back and Forward history as two stacks of selection copies and moves the current
 * selection between them. Push records a state and ends any forward path, while Back and Forward
 * are the same step with the stacks swapped. The Forget methods take records out of both stacks,
 * so entries do not keep pointers to records that are gone.
 */
#include "core/document/SelectionHistory.h"

#include "core/document/Forgetting.h"

#include <algorithm>

namespace qv {

namespace {

// Puts a copy on top unless the top already equals it.
void PushUnlessTop(std::deque<CSelection>& stack, const CSelection& selection) {
    if (stack.empty() || !stack.front().Equals(selection)) {
        stack.push_front(selection);
    }
}

// With from holding B, A (top first) and current C, the step puts C on to, makes B current and
// leaves A in from. When from is empty neither current nor to changes.
bool Step(std::deque<CSelection>& from, std::deque<CSelection>& to, CSelection& current) {
    if (from.empty()) {
        return false;
    }
    PushUnlessTop(to, current);
    // The old current has to be saved on the other stack before this overwrites it.
    current = from.front();
    from.pop_front();
    return true;
}

void ForgetKeywordIn(std::deque<CSelection>& stack, const CKeyword* keyword) {
    std::erase_if(stack,
                  [keyword](const CSelection& entry) { return entry.Keywords.Contains(keyword); });
    // Entries that were apart may now be neighbours; keep one of each run.
    auto last = std::unique(stack.begin(), stack.end(),
                            [](const CSelection& a, const CSelection& b) { return a.Equals(b); });
    // std::unique keeps the first of each run and only shifts the rest, so the tail must be
    // erased. S, X, S becomes a single S once X has been dropped.
    stack.erase(last, stack.end());
}

void DropTopIfEqual(std::deque<CSelection>& stack, const CSelection& selection) {
    if (!stack.empty() && stack.front().Equals(selection)) {
        stack.pop_front();
    }
}

} // namespace

void CSelectionHistory::Push(const CSelection& selection) {
    PushUnlessTop(BackStack, selection);
    // The oldest entries are at the back, so a 101st entry pushes out the earliest one.
    while (BackStack.size() > Limit) {
        BackStack.pop_back();
    }
    ForwardStack.clear();
}

bool CSelectionHistory::Back(CSelection& current) {
    return Step(BackStack, ForwardStack, current);
}

bool CSelectionHistory::Forward(CSelection& current) {
    return Step(ForwardStack, BackStack, current);
}

void CSelectionHistory::Clear() {
    BackStack.clear();
    ForwardStack.clear();
}

void CSelectionHistory::ForgetKeyword(const CKeyword* keyword) {
    ForgetKeywordIn(BackStack, keyword);
    ForgetKeywordIn(ForwardStack, keyword);
}

void CSelectionHistory::ForgetHyperlink(const CHyperlink* link) {
    // Entries are edited in place and stay on their stack, unlike those that select a forgotten
    // category.
    for (auto* stack : {&BackStack, &ForwardStack}) {
        for (CSelection& entry : *stack) {
            entry.ForgetHyperlink(link);
        }
    }
}

void CSelectionHistory::ForgetHyperlinks(const std::unordered_set<const CHyperlink*>& links) {
    for (auto* stack : {&BackStack, &ForwardStack}) {
        for (CSelection& entry : *stack) {
            // The qualifier is needed because the member of the same name hides the free function.
            qv::ForgetHyperlinks(entry, links);
        }
    }
}

void CSelectionHistory::DropTopsEqualTo(const CSelection& selection) {
    DropTopIfEqual(BackStack, selection);
    DropTopIfEqual(ForwardStack, selection);
}

} // namespace qv
