/*
 * Records view states with Push and walks them through Step, which Back and Forward call with the
 * two stacks swapped.
 */
#include "core/help/HelpHistory.h"

namespace qv {

void CHelpHistory::Push(const CHelpViewState& state) {
    if (BackStack.empty() || !BackStack.front().SameAs(state)) {
        BackStack.push_front(state);
        if (BackStack.size() > Limit) {
            BackStack.pop_back();
        }
    }
    ForwardStack.clear();
}

bool CHelpHistory::Step(std::deque<CHelpViewState>& from, std::deque<CHelpViewState>& to,
                        CHelpViewState& current) {
    if (from.empty()) {
        return false;
    }
    // SameAs ignores scroll positions, so an equal top keeps its own and those of current are
    // dropped.
    if (to.empty() || !to.front().SameAs(current)) {
        to.push_front(current);
    }
    current = from.front();
    from.pop_front();
    return true;
}

bool CHelpHistory::Back(CHelpViewState& current) {
    return Step(BackStack, ForwardStack, current);
}

bool CHelpHistory::Forward(CHelpViewState& current) {
    return Step(ForwardStack, BackStack, current);
}

} // namespace qv
