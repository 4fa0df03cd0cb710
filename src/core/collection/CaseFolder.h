#pragma once

#include <array>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// Folds text the way CompareNoCase compares it: every character through the current C
// locale's towlower, one character to one. The 128 ASCII characters, nearly all of what
// names and addresses hold, come from a table made once per locale (a locale may fold an
// ASCII letter out of ASCII, as the Turkish capital I), and so do the characters of two-byte
// UTF-8; other characters ask towlower.
// Take the folder for the locale of the moment with Current() at the start of an operation.
class CCaseFolder {
public:
    [[nodiscard]] static const CCaseFolder& Current();

    [[nodiscard]] char32_t Fold(char32_t c) const {
        if (c < 0x80) {
            return Ascii[c];
        }
        return c < 0x800 ? TwoByte[c - 0x80] : FoldWide(c);
    }

    // Appends the folded UTF-8 form of text; a byte that starts no valid sequence counts as
    // U+FFFD, as WidenUtf8 reads it.
    void AppendFolded(std::string_view text, std::string& out) const;
    [[nodiscard]] std::string Folded(std::string_view text) const;

    // Every character that folds to folded, in code point order (for 'k': 'K', 'k' and the
    // Kelvin sign). The characters beyond ASCII that fold to another are found once per folder,
    // at the first call, by folding the whole of Unicode (a few milliseconds).
    [[nodiscard]] std::vector<char32_t> FoldingTo(char32_t folded) const;

private:
    struct CKey {
        explicit CKey() = default;
    };

public:
    // For Current() only: the table of the locale in force, under that locale's name.
    CCaseFolder(CKey, const std::string& locale);

private:
    [[nodiscard]] static char32_t FoldWide(char32_t c);
    // Folds ASCII bytes where they are.
    void FoldAsciiInPlace(char* text, std::size_t length) const;

    std::string Locale;
    std::array<char32_t, 128> Ascii{};
    // The characters of two-byte UTF-8 (Latin, Greek, Cyrillic, Hebrew, Arabic...), folded
    // in advance too: the non-ASCII names of most collections are written in them.
    std::array<char32_t, 0x800 - 0x80> TwoByte{};
    bool AsciiStaysAscii = true;
    // The table lowers A-Z and leaves every other ASCII character, as most locales do: then
    // eight bytes fold at a time.
    bool AsciiLowersOnlyLetters = true;
    // Beyond ASCII, each character whose fold differs, as (fold, character), sorted.
    mutable std::once_flag ChangesFound;
    mutable std::vector<std::pair<char32_t, char32_t>> Changes;
};

} // namespace qv
