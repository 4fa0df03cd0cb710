#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

class CCaseFolder;

// A search term and how to match it: both searches (the collection's and the help's) use it.
// Matching works on characters: the term is found at any position of the text where the same
// characters stand, ignoring case unless matchCase, and, for whole words, with no letter
// touching it on either side. A byte that starts no valid UTF-8 sequence counts as U+FFFD.
// Cases fold as CCaseFolder folds them, with the folder of the locale in force when the
// matcher is made.
//
// A search asks this of every name and comment of the collection, so the text is not decoded
// as a whole: its bytes are scanned for one that can start the term's first character (that
// character's first byte in either case, and those of the characters that fold to it), and
// only there are characters decoded and folded, one by one against the term. A term that starts
// with U+FFFD, or an empty one, goes the plain way: the whole text decoded and folded, then
// searched.
class CTextMatcher {
public:
    CTextMatcher(std::string_view term, bool wholeWords, bool matchCase);

    [[nodiscard]] bool Matches(std::string_view text) const;

    [[nodiscard]] const std::string& Term() const { return TermText; }
    [[nodiscard]] bool WholeWords() const { return WholeWordsOnly; }
    [[nodiscard]] bool MatchCase() const { return CaseSensitive; }

private:
    struct CChar {
        char32_t Value;   // folded unless CaseSensitive
        std::size_t Next; // where the following character starts
    };
    [[nodiscard]] CChar CharAt(std::string_view text, std::size_t pos) const;
    // Where the term ends when its characters stand at pos; 0 when they do not.
    [[nodiscard]] std::size_t TermEndAt(std::string_view text, std::size_t pos) const;
    // Whether the character that ends at pos (a character boundary) is a word letter.
    [[nodiscard]] bool LetterBefore(std::string_view text, std::size_t pos) const;
    // The first byte from pos on at which the term may start; text.size() when there is none.
    [[nodiscard]] std::size_t NextStart(std::string_view text, std::size_t pos) const;
    [[nodiscard]] bool MatchesByScan(std::string_view text) const;
    [[nodiscard]] bool MatchesDecoded(std::string_view text) const;

    std::string TermText;
    std::wstring Needle; // case-folded unless CaseSensitive
    const CCaseFolder* Folder;
    // The bytes at which a character can start that compares equal to Needle's first.
    std::array<bool, 256> MayStart{};
    // The same for eight bytes at once: each of those bytes repeated over a word.
    std::array<std::uint64_t, 4> StartBytes{};
    std::size_t StartByteCount = 0;
    bool ScansWords = false; // false: byte by byte (more start bytes than StartBytes holds)
    bool Scans = false;      // false: the plain way (see above)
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
