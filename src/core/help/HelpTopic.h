#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// One record of the help file's topic table.
struct CHelpTopic {
    // Flag bits.
    static constexpr std::uint8_t ExtraSpaceFlag = 1; // 6 pixels above it in the contents tree
    static constexpr std::uint8_t SecondaryFlag = 2;  // listed in the index only as a fallback

    std::int32_t Reference = 0; // identifies the record inside the file
    std::int32_t Context = 0;   // what the program asks for; 0 is the default topic
    std::string Title;
    std::int32_t ParentReference = 0;
    CHelpTopic* Parent = nullptr; // null for a top-level topic
    std::int32_t Order = 0;
    std::uint8_t Flags = 0;
    std::int32_t TextOffset = 0; // 0: the topic has no text
    std::vector<std::string> Synonyms;
    std::vector<std::string> Keywords;

    // The title as the contents and the index show it: "???" for an empty one.
    [[nodiscard]] std::string_view DisplayTitle() const;
    [[nodiscard]] bool IsSecondary() const { return (Flags & SecondaryFlag) != 0; }
    [[nodiscard]] bool HasExtraSpace() const { return (Flags & ExtraSpaceFlag) != 0; }
    [[nodiscard]] bool HasText() const { return TextOffset != 0; }
    // Title, synonym or keyword equal (exactly) to name.
    [[nodiscard]] bool HasName(std::string_view name) const;
    [[nodiscard]] bool HasKeyword(std::string_view name) const;
    [[nodiscard]] bool IsAncestorOrSelf(const CHelpTopic* topic) const;
};

using CHelpTopicList = std::vector<std::unique_ptr<CHelpTopic>>;
using CHelpTopicRefs = std::vector<const CHelpTopic*>;

} // namespace qv
