/*
 * Finds the page title within a window title by cutting at literal markers, then trims blanks at
 * both ends. RemoveTitleDecoration tries the decorations in order through CutTitleDecoration and
 * hands the first cut, or the whole text if none fits, to TrimTitle. The work is done on UTF-8
 * bytes, and no state is kept between calls.
 */
#include "core/capture/TitleDecoration.h"

namespace qv {

namespace {

// Length of the white space or direction mark that starts at text[at], or 0.
std::size_t BlankAt(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == ' ' || (byte >= '\t' && byte <= '\r'))
        return 1;
    if (byte == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) == 0xA0)
        return 2; // no-break space
    // A sequence cut short by the end of text does not count as blank.
    if (byte != 0xE2 || at + 2 >= text.size())
        return 0;
    const auto second = static_cast<unsigned char>(text[at + 1]);
    const auto third = static_cast<unsigned char>(text[at + 2]);
    const bool mark = second == 0x80 && ((third >= 0x8E && third <= 0x8F) || // U+200E, U+200F
                                         (third >= 0xAA && third <= 0xAE));  // U+202A..U+202E
    const bool isolate = second == 0x81 && third >= 0xA6 && third <= 0xA9;   // U+2066..U+2069
    return mark || isolate ? 3 : 0;
}

// Length of the white space or direction mark that ends text at `end`, or 0.
std::size_t BlankBefore(std::string_view text, std::size_t end) {
    for (std::size_t length = 1; length <= 3 && length <= end; ++length) {
        // Only an exact fit counts: for a text ending in E2 80 8E, lengths 1 and 2 start on
        // continuation bytes and give 0, while length 3 gives 3.
        if (BlankAt(text, end - length) == length)
            return length;
    }
    return 0;
}

// First occurrence of marker at or after `from` that has something after it.
std::size_t FindNotAtEnd(std::string_view text, std::string_view marker, std::size_t from) {
    const std::size_t found = text.find(marker, from);
    // A first match that reaches the end settles it, as no later one could fit.
    if (found == std::string_view::npos || found + marker.size() >= text.size())
        return std::string_view::npos;
    return found;
}

} // namespace

std::optional<std::string> CutTitleDecoration(std::string_view text,
                                              const CTitleDecoration& decoration) {
    // Without this test an empty decoration would match every non-empty text and keep
    // RemoveTitleDecoration from trying the next one.
    if (decoration.Leader.empty() && decoration.StartMarker.empty() && decoration.EndMarker.empty())
        return std::nullopt;
    std::size_t start = 0;
    for (std::string_view marker : {decoration.Leader, decoration.StartMarker}) {
        if (marker.empty())
            continue;
        const std::size_t found = FindNotAtEnd(text, marker, start);
        if (found == std::string_view::npos)
            return std::nullopt;
        start = found + marker.size();
    }
    std::size_t end = text.size();
    if (!decoration.EndMarker.empty()) {
        // Searched from the back, so the title may contain the marker itself: EndMarker " - "
        // alone cuts "News - Blog - Browser" at 11, leaving "News - Blog".
        end = text.rfind(decoration.EndMarker);
        if (end == std::string_view::npos || end < start)
            return std::nullopt;
    }
    if (end <= start)
        return std::nullopt;
    return std::string(text.substr(start, end - start));
}

CUndecoratedTitle RemoveTitleDecoration(std::string_view text,
                                        std::span<const CTitleDecoration> decorations) {
    for (std::size_t i = 0; i < decorations.size(); ++i) {
        // Emptiness is tested before trimming, so a title of blanks alone still counts as applied
        // and comes back empty.
        if (std::optional<std::string> title = CutTitleDecoration(text, decorations[i]))
            return {TrimTitle(*title), static_cast<int>(i)};
    }
    return {TrimTitle(text), -1};
}

std::string TrimTitle(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t blank = BlankAt(text, start);
        if (blank == 0)
            break;
        start += blank;
    }
    std::size_t end = text.size();
    while (end > start) {
        const std::size_t blank = BlankBefore(text, end);
        if (blank == 0 || end - blank < start)
            break;
        end -= blank;
    }
    return std::string(text.substr(start, end - start));
}

} // namespace qv
