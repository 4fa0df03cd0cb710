#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qv {

// What a program adds around a page title in its window title, as up to three markers: the page
// title follows the first Leader (when given), then the first StartMarker after that (when
// given), and ends where the last EndMarker after that begins (when given; else at the end).
struct CTitleDecoration {
    std::string_view Leader;
    std::string_view StartMarker;
    std::string_view EndMarker;
};

// The page title inside text by one decoration, untrimmed; nothing when a given marker is
// missing, a leader or start marker has nothing after it, the decoration gives no markers at
// all, or the title would be empty.
[[nodiscard]] std::optional<std::string> CutTitleDecoration(std::string_view text,
                                                            const CTitleDecoration& decoration);

// A window title without its decoration: the first of decorations that applies is removed, then
// the ends are trimmed. Decoration is its index, or -1 when none applied and the whole text stays.
struct CUndecoratedTitle {
    std::string Title;
    int Decoration = -1;
};
[[nodiscard]] CUndecoratedTitle
RemoveTitleDecoration(std::string_view text, std::span<const CTitleDecoration> decorations);

// text without white space and without the direction marks and embeddings (U+200E, U+200F,
// U+202A to U+202E, U+2066 to U+2069) at its ends: browsers wrap a right-to-left title in them,
// and they would stay behind, unbalanced, once the decoration is cut off.
[[nodiscard]] std::string TrimTitle(std::string_view text);

} // namespace qv
