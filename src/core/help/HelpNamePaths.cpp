/*
 * Matches name paths against topics by walking up their Parent links, and builds such a path for a
 * given topic. A topic matches when it is named itself (NamesTopic) and the names lead to it
 * (LeadsTo). FindInIndex applies that to the table, and NamePathOf uses it to tell when a path is
 * specific enough. The walks rely on parent chains being free of loops.
 */
#include "core/help/HelpNamePaths.h"

#include <algorithm>

namespace qv {

bool CHelpNamePaths::NamesTopic(const CHelpTopic& topic, const std::vector<std::string>& path) {
    if (path.empty()) {
        return false;
    }
    if (std::find(path.begin(), path.end(), topic.Title) != path.end()) {
        return true;
    }
    const std::string& first = path.front();
    return std::find(topic.Synonyms.begin(), topic.Synonyms.end(), first) != topic.Synonyms.end() ||
           topic.HasKeyword(first);
}

bool CHelpNamePaths::LeadsTo(const CHelpTopic& topic, const std::vector<std::string>& path) {
    if (path.empty()) {
        return false;
    }
    bool firstFound = false;
    for (const CHelpTopic* walk = &topic; walk != nullptr && !firstFound; walk = walk->Parent) {
        firstFound = walk->HasName(path.front());
    }
    if (!firstFound) {
        return false;
    }
    // From the second name on only titles count, and where in the chain they sit does not matter.
    for (std::size_t i = 1; i < path.size(); ++i) {
        bool found = false;
        for (const CHelpTopic* walk = &topic; walk != nullptr && !found; walk = walk->Parent) {
            found = walk->Title == path[i];
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

bool CHelpNamePaths::TakesSecondary(const std::vector<std::string>& path) const {
    return std::none_of(Topics.begin(), Topics.end(), [&](const auto& topic) {
        return !topic->IsSecondary() && Matches(*topic, path);
    });
}

CHelpTopicRefs CHelpNamePaths::FindInIndex(const std::vector<std::string>& path) const {
    const bool secondary = TakesSecondary(path);
    CHelpTopicRefs found;
    for (const auto& topic : Topics) {
        if ((secondary || !topic->IsSecondary()) && Matches(*topic, path)) {
            found.push_back(topic.get());
        }
    }
    return found;
}

CHelpTopicRefs CHelpNamePaths::FindAmong(const CHelpTopicRefs& candidates,
                                         const std::vector<std::string>& path) {
    CHelpTopicRefs found;
    for (const CHelpTopic* topic : candidates) {
        // A candidate listed twice is returned once.
        if (Matches(*topic, path) && std::find(found.begin(), found.end(), topic) == found.end()) {
            found.push_back(topic);
        }
    }
    return found;
}

std::vector<std::string> CHelpNamePaths::NamePathOf(const CHelpTopic& topic) const {
    std::vector<std::string> path;
    const CHelpTopic* walk = &topic;
    // Each step adds one ancestor's title, so the walk ends at the top at the latest.
    while (walk != nullptr) {
        if (Matches(*walk, path)) {
            break;
        }
        // A secondary topic's title goes in front and becomes the first name, the only one that
        // synonyms and keywords are compared with.
        if (walk->IsSecondary()) {
            path.insert(path.begin(), walk->Title);
        } else {
            path.push_back(walk->Title);
        }
        if (walk->Parent == nullptr) {
            break;
        }
        // With a topic Options under both Print and View, the path Options finds two topics, so
        // the walk goes on and adds Print. It also goes on to a secondary parent when the path is
        // already unique.
        if (FindInIndex(path).size() <= 1 && !walk->Parent->IsSecondary()) {
            break;
        }
        walk = walk->Parent;
    }
    return path;
}

} // namespace qv
