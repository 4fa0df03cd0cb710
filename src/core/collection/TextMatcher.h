#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// A search term and how to match it: both searches (the collection's and the help's) use it.
// Matching works on characters: the term is found at any position of the text where the same
// characters stand, ignoring case unless matchCase, and, for whole words, with no letter
// touching it on either side. The scan is naive (quadratic at worst), which suffices for names,
// comments, addresses and help topics.
class CTextMatcher {
public:
    CTextMatcher(std::string_view term, bool wholeWords, bool matchCase);

    [[nodiscard]] bool Matches(std::string_view text) const;

    [[nodiscard]] const std::string& Term() const { return TermText; }
    [[nodiscard]] bool WholeWords() const { return WholeWordsOnly; }
    [[nodiscard]] bool MatchCase() const { return CaseSensitive; }

private:
    std::string TermText;
    std::wstring Needle; // case-folded unless CaseSensitive
    bool WholeWordsOnly;
    bool CaseSensitive;
};

// A letter for word boundaries: 'A'..'Z', 'a'..'z' or any character from U+00C0 up. Digits,
// punctuation and blanks are not letters.
[[nodiscard]] bool IsWordLetter(char32_t c);

// Whether the length bytes of text at position stand as a whole word: no letter right before
// position, and none right after position + length. Position and length are byte offsets on
// character boundaries of the UTF-8 text.
[[nodiscard]] bool IsWordBoundary(std::string_view text, std::size_t position, std::size_t length);
// The same on wide text, positions counted in characters.
[[nodiscard]] bool IsWordBoundary(std::wstring_view text, std::size_t position, std::size_t length);

} // namespace qv
