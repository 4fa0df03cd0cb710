#pragma once

#include "core/help/HelpTopic.h"

#include <string>
#include <vector>

namespace qv {

// The index's name paths over the topic table: which topics a path of names leads to, and
// the path that leads to a topic. A path is a name (title, synonym or keyword) followed by the
// titles that tell equal names apart. All comparisons are exact.
class CHelpNamePaths {
public:
    explicit CHelpNamePaths(const CHelpTopicList& topics) : Topics(topics) {}

    // Rule A: the topic's title is one of the path's names, or one of its synonyms or keywords
    // is the first name.
    [[nodiscard]] static bool NamesTopic(const CHelpTopic& topic,
                                         const std::vector<std::string>& path);
    // Rule B: the first name belongs to the topic or an ancestor (title, synonym or keyword),
    // and every further name is the title of the topic or an ancestor.
    [[nodiscard]] static bool LeadsTo(const CHelpTopic& topic,
                                      const std::vector<std::string>& path);
    [[nodiscard]] static bool Matches(const CHelpTopic& topic,
                                      const std::vector<std::string>& path) {
        return NamesTopic(topic, path) && LeadsTo(topic, path);
    }

    // The index's matches in table order: secondary topics only when no other topic matches.
    [[nodiscard]] CHelpTopicRefs FindInIndex(const std::vector<std::string>& path) const;
    // The matches among the given candidates, in their order.
    [[nodiscard]] static CHelpTopicRefs FindAmong(const CHelpTopicRefs& candidates,
                                                  const std::vector<std::string>& path);
    // Whether FindInIndex takes the secondary topics for this path.
    [[nodiscard]] bool TakesSecondary(const std::vector<std::string>& path) const;

    // The shortest path through the index that leads to the topic alone.
    [[nodiscard]] std::vector<std::string> NamePathOf(const CHelpTopic& topic) const;

private:
    const CHelpTopicList& Topics;
};

} // namespace qv
