#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace qv {

class CHelpFile;
class CTextMatcher;

// The kind byte that starts every content element in a help file.
enum class EHelpElementKind : std::uint8_t { Text = 0, Picture = 1, TopicLink = 2, WebLink = 3 };

// One element of a topic's content: a paragraph, a picture or a link, with the style byte that
// decides its layout in the text pane.
class CHelpElement {
public:
    virtual ~CHelpElement() = default;
    CHelpElement() = default;
    CHelpElement(const CHelpElement&) = delete;
    CHelpElement& operator=(const CHelpElement&) = delete;

    [[nodiscard]] virtual EHelpElementKind Kind() const = 0;
    // Reads or writes the element's fields after the kind byte, the style byte first.
    virtual bool Serialize(CHelpFile& file) = 0;
    // Whether the search finds the element: links and texts test their text, pictures never.
    [[nodiscard]] virtual bool Matches(const CTextMatcher& matcher) const = 0;

    // The element for a kind byte; an unknown kind is read as a text element.
    [[nodiscard]] static std::unique_ptr<CHelpElement> Create(std::uint8_t kind);
    // Writes the kind byte and the element.
    void Store(CHelpFile& file);

    std::uint8_t Style = 0;
};

using CHelpContent = std::vector<std::unique_ptr<CHelpElement>>;

} // namespace qv
