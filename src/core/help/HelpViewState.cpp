/*
 * Compares view states for the history, which skips a state equal to the top of the stack it would
 * go on.
 */
#include "core/help/HelpViewState.h"

namespace qv {

bool CHelpViewState::SameAs(const CHelpViewState& other) const {
    return ContentsMode == other.ContentsMode && Letter == other.Letter && Topics == other.Topics &&
           Names == other.Names && RootSelected == other.RootSelected && Search == other.Search &&
           SearchTerm == other.SearchTerm;
}

// RootSelected starts as true, so a default state does select something.
bool CHelpViewState::SelectsNothing() const {
    return ContentsMode && Topics.empty() && !RootSelected && !Search;
}

} // namespace qv
