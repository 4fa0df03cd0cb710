#pragma once

#include "core/help/HelpViewState.h"

#include <cstddef>
#include <deque>

namespace qv {

// Back and Forward of the help window: two stacks of state copies, top first. The Back stack
// keeps at most Limit entries (the oldest falls off); every new entry empties Forward.
class CHelpHistory {
public:
    static constexpr std::size_t Limit = 100;

    // Pushes a copy of state on Back unless Back's top equals it; empties Forward.
    void Push(const CHelpViewState& state);
    // current goes onto Forward (unless Forward's top equals it) and becomes Back's top, which
    // is dropped. False when Back is empty.
    bool Back(CHelpViewState& current);
    bool Forward(CHelpViewState& current);

    [[nodiscard]] bool CanGoBack() const { return !BackStack.empty(); }
    [[nodiscard]] bool CanGoForward() const { return !ForwardStack.empty(); }
    [[nodiscard]] std::size_t BackCount() const { return BackStack.size(); }
    [[nodiscard]] std::size_t ForwardCount() const { return ForwardStack.size(); }

private:
    static bool Step(std::deque<CHelpViewState>& from, std::deque<CHelpViewState>& to,
                     CHelpViewState& current);

    std::deque<CHelpViewState> BackStack;
    std::deque<CHelpViewState> ForwardStack;
};

} // namespace qv
