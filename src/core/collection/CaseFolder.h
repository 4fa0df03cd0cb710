#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qv {

// Folds text the way CompareNoCase compares it: every character through the current C
// locale's towlower, one character to one. The 128 ASCII characters, nearly all of what
// names and addresses hold, come from a table made once per locale (a locale may fold an
// ASCII letter out of ASCII, as the Turkish capital I); other characters ask towlower.
// Take the folder for the locale of the moment with Current() at the start of an operation.
class CCaseFolder {
public:
    [[nodiscard]] static const CCaseFolder& Current();

    [[nodiscard]] char32_t Fold(char32_t c) const { return c < 0x80 ? Ascii[c] : FoldWide(c); }

    // Appends the folded UTF-8 form of text; a byte that starts no valid sequence counts as
    // U+FFFD, as WidenUtf8 reads it.
    void AppendFolded(std::string_view text, std::string& out) const;
    [[nodiscard]] std::string Folded(std::string_view text) const;

private:
    struct CKey {
        explicit CKey() = default;
    };

public:
    // For Current() only: the table of the locale in force, under that locale's name.
    CCaseFolder(CKey, const std::string& locale);

private:
    [[nodiscard]] static char32_t FoldWide(char32_t c);

    std::string Locale;
    std::array<char32_t, 128> Ascii{};
    bool AsciiStaysAscii = true;
};

} // namespace qv
