/*
 * Answers questions about a topic's names and its place in the tree, comparing names exactly and
 * following Parent links upwards.
 */
#include "core/help/HelpTopic.h"

#include <algorithm>

namespace qv {

std::string_view CHelpTopic::DisplayTitle() const {
    return Title.empty() ? std::string_view("???") : std::string_view(Title);
}

bool CHelpTopic::HasName(std::string_view name) const {
    return Title == name || std::find(Synonyms.begin(), Synonyms.end(), name) != Synonyms.end() ||
           HasKeyword(name);
}

bool CHelpTopic::HasKeyword(std::string_view name) const {
    return std::find(Keywords.begin(), Keywords.end(), name) != Keywords.end();
}

// The walk starts at the argument, so a topic counts as its own ancestor and null gives false.
bool CHelpTopic::IsAncestorOrSelf(const CHelpTopic* topic) const {
    for (const CHelpTopic* walk = topic; walk != nullptr; walk = walk->Parent) {
        if (walk == this) {
            return true;
        }
    }
    return false;
}

} // namespace qv
