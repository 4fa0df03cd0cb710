#pragma once

#include "core/help/HelpTopic.h"

#include <string>
#include <vector>

namespace qv {

// What the help window's panes show; a copy is kept for every Back and Forward step.
struct CHelpViewState {
    bool ContentsMode = true;       // false: the index of Letter, or search results when Search
    char Letter = ' ';              // blank: no letter
    CHelpTopicRefs Topics;          // contents: at most one; index and search: every match of Names
    std::vector<std::string> Names; // the name path selected in the index or the results
    bool RootSelected = true;       // contents: "HELP TOPICS" is selected
    bool Search = false;
    std::string SearchTerm;
    int TreeScrollX = 0;
    int TreeScrollY = 0;
    int TextScrollX = 0;
    int TextScrollY = 0;

    // Equal in what is shown; the scroll positions do not count.
    [[nodiscard]] bool SameAs(const CHelpViewState& other) const;
    // Contents mode with nothing selected and no search.
    [[nodiscard]] bool SelectsNothing() const;
};

} // namespace qv
