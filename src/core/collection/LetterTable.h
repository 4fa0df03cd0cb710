#pragma once

#include <array>
#include <string_view>

namespace qv {

// Files every category name under one of the letter tabs 'A'..'Z' by its first character: a
// character the user's locale sorts as a variant of a letter (accented forms) goes with that
// letter, anything that sorts with no letter (digits, punctuation, blanks, other scripts) goes
// under 'A'. Built once by the document, after the locale has been set at start.
class CLetterTable {
public:
    // Characters below this are looked up in the table; the rest are classified when asked,
    // by the same rule, which keeps the table small while every character is served.
    static constexpr char32_t TableSize = 0x250; // through Latin Extended-B

    // The letter of one character; meaningful once BuildLetterTable has filled the table.
    [[nodiscard]] char Of(char32_t c) const;

private:
    friend void BuildLetterTable(CLetterTable& table);
    std::array<char, TableSize> Entries{};
};

// Fills the table by the current locale's collation, ignoring case: character c belongs to the
// first letter L for which "c2" sorts after "L1" and before "L3".
void BuildLetterTable(CLetterTable& table);

// The letter of a name's first character, or ' ' for an empty name.
[[nodiscard]] char LetterOf(const CLetterTable& table, std::string_view name);
// True when the name is not empty and its first character is filed under letter.
[[nodiscard]] bool HasLetter(const CLetterTable& table, std::string_view name, char letter);

// The letter one character belongs to by the current locale, without a table.
[[nodiscard]] char ClassifyLetter(char32_t c);

} // namespace qv
