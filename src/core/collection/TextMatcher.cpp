#include "core/collection/TextMatcher.h"

#include "core/collection/CaseFolder.h"
#include "core/collection/Utf8.h"

#include <array>
#include <bit>
#include <cstring>

namespace qv {

namespace {

constexpr char32_t Replacement = 0xFFFD; // what a byte that starts no sequence reads as
constexpr std::uint64_t Ones = 0x0101010101010101ULL;
constexpr std::uint64_t Highs = 0x8080808080808080ULL;

// Case folding for matching: one character to one, so positions stay those of the text.
void Prepare(const CCaseFolder& folder, std::string_view text, bool matchCase, std::wstring& out) {
    out.clear();
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = static_cast<unsigned char>(text[pos]);
        if (c < 0x80) {
            ++pos;
        } else if (const std::size_t length = DecodeUtf8At(text, pos, c); length == 0) {
            c = Replacement; // as WidenUtf8 reads a byte that starts no sequence
            ++pos;
        } else {
            pos += length;
        }
        out += static_cast<wchar_t>(matchCase ? c : folder.Fold(c));
    }
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

unsigned char LeadByte(char32_t c) {
    std::string encoded;
    AppendUtf8(encoded, c);
    return static_cast<unsigned char>(encoded.front());
}

// The bytes of word that are one of the first Count bytes, as the high bit of each: where
// word ^ b has its lowest zero byte, the first b stands (a borrow only runs upwards, past a
// zero byte), so the lowest bit set is exact.
template <std::size_t Count>
std::uint64_t StartBytesIn(std::uint64_t word, const std::array<std::uint64_t, 4>& bytes) {
    std::uint64_t found = 0;
    for (std::size_t i = 0; i < Count; ++i) {
        const std::uint64_t same = word ^ bytes[i];
        found |= (same - Ones) & ~same & Highs;
    }
    return found;
}

std::uint64_t LoadWord(std::string_view text, std::size_t at) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, sizeof word);
    return word;
}

// The first of those bytes from pos (below text.size(), which is eight at least) on, eight
// bytes at a time; the last word overlaps the one before, its bytes before pos masked off.
template <std::size_t Count>
std::size_t FindStartByte(std::string_view text, std::size_t pos,
                          const std::array<std::uint64_t, 4>& bytes) {
    constexpr std::size_t Word = sizeof(std::uint64_t);
    const std::size_t size = text.size();
    for (; pos + Word <= size; pos += Word) {
        if (const std::uint64_t found = StartBytesIn<Count>(LoadWord(text, pos), bytes)) {
            return pos + static_cast<std::size_t>(std::countr_zero(found)) / 8;
        }
    }
    if (pos < size) {
        const std::size_t at = size - Word;
        const std::uint64_t found = StartBytesIn<Count>(LoadWord(text, at), bytes) &
                                    (~std::uint64_t{0} << (8 * (pos - at)));
        if (found != 0) {
            return at + static_cast<std::size_t>(std::countr_zero(found)) / 8;
        }
    }
    return size;
}

} // namespace

CTextMatcher::CTextMatcher(std::string_view term, bool wholeWords, bool matchCase)
    : TermText(term), Folder(&CCaseFolder::Current()), WholeWordsOnly(wholeWords),
      CaseSensitive(matchCase) {
    Prepare(*Folder, term, matchCase, Needle);
    const char32_t invalid = matchCase ? Replacement : Folder->Fold(Replacement);
    if (Needle.empty() || static_cast<char32_t>(Needle.front()) == invalid) {
        return;
    }
    // Every byte but a continuation byte starts a character of the text as it is decoded from
    // its start (a valid sequence takes only continuation bytes after its lead), so a scan
    // that stops at the bytes below lands on character boundaries.
    Scans = true;
    // The word scan reads the lowest byte of a word as the first.
    ScansWords = std::endian::native == std::endian::little;
    const auto first = static_cast<char32_t>(Needle.front());
    const auto addStartByte = [this](unsigned char byte) {
        if (MayStart[byte]) {
            return;
        }
        MayStart[byte] = true;
        if (StartByteCount == StartBytes.size()) {
            ScansWords = false;
            return;
        }
        StartBytes[StartByteCount++] = byte * Ones;
    };
    if (matchCase) {
        addStartByte(LeadByte(first));
        return;
    }
    // The first character in any case, and whatever else folds to it (the Kelvin sign to 'k').
    for (const char32_t c : Folder->FoldingTo(first)) {
        addStartByte(LeadByte(c));
    }
}

bool CTextMatcher::Matches(std::string_view text) const {
    return Scans ? MatchesByScan(text) : MatchesDecoded(text);
}

CTextMatcher::CChar CTextMatcher::CharAt(std::string_view text, std::size_t pos) const {
    char32_t c = static_cast<unsigned char>(text[pos]);
    std::size_t next = pos + 1;
    if (c >= 0x80) {
        if (const std::size_t length = DecodeUtf8At(text, pos, c); length == 0) {
            c = Replacement;
        } else {
            next = pos + length;
        }
    }
    return {CaseSensitive ? c : Folder->Fold(c), next};
}

std::size_t CTextMatcher::TermEndAt(std::string_view text, std::size_t pos) const {
    for (const wchar_t wanted : Needle) {
        if (pos >= text.size()) {
            return 0;
        }
        const CChar c = CharAt(text, pos);
        if (c.Value != static_cast<char32_t>(wanted)) {
            return 0;
        }
        pos = c.Next;
    }
    return pos;
}

bool CTextMatcher::LetterBefore(std::string_view text, std::size_t pos) const {
    if (pos == 0) {
        return false;
    }
    if (!IsContinuationByte(text[pos - 1])) {
        return IsWordLetter(CharAt(text, pos - 1).Value);
    }
    // The lead byte of a sequence is at most three continuation bytes back. Continuation
    // bytes that no valid sequence takes each read as U+FFFD, as from the start of the text.
    std::size_t lead = pos - 1;
    while (lead > 0 && pos - lead < 4 && IsContinuationByte(text[lead])) {
        --lead;
    }
    char32_t c = Replacement;
    if (static_cast<unsigned char>(text[lead]) >= 0xC0) {
        char32_t decoded = 0;
        if (DecodeUtf8At(text, lead, decoded) == pos - lead) {
            c = decoded;
        }
    }
    return IsWordLetter(CaseSensitive ? c : Folder->Fold(c));
}

std::size_t CTextMatcher::NextStart(std::string_view text, std::size_t pos) const {
    if (pos >= text.size()) {
        return text.size();
    }
    if (ScansWords && text.size() >= sizeof(std::uint64_t)) {
        switch (StartByteCount) {
        case 1:
            return FindStartByte<1>(text, pos, StartBytes);
        case 2:
            return FindStartByte<2>(text, pos, StartBytes);
        case 3:
            return FindStartByte<3>(text, pos, StartBytes);
        default:
            return FindStartByte<4>(text, pos, StartBytes);
        }
    }
    while (pos < text.size() && !MayStart[static_cast<unsigned char>(text[pos])]) {
        ++pos;
    }
    return pos;
}

bool CTextMatcher::MatchesByScan(std::string_view text) const {
    const std::size_t size = text.size();
    if (size < Needle.size()) { // every character takes a byte at least
        return false;
    }
    const std::size_t last = size - Needle.size();
    for (std::size_t pos = NextStart(text, 0); pos <= last; pos = NextStart(text, pos + 1)) {
        const std::size_t end = TermEndAt(text, pos);
        if (end == 0) {
            continue;
        }
        if (!WholeWordsOnly ||
            (!LetterBefore(text, pos) && (end == size || !IsWordLetter(CharAt(text, end).Value)))) {
            return true;
        }
    }
    return false;
}

bool CTextMatcher::MatchesDecoded(std::string_view text) const {
    // The folded text goes into one buffer per thread that keeps its room from text to text.
    thread_local std::wstring haystack;
    Prepare(*Folder, text, CaseSensitive, haystack);
    const std::size_t m = Needle.size();
    if (haystack.size() < m) {
        return false;
    }
    const std::wstring_view view = haystack;
    for (std::size_t i = view.find(Needle); i != std::wstring_view::npos;
         i = view.find(Needle, i + 1)) {
        if (!WholeWordsOnly || IsWordBoundary(view, i, m)) {
            return true;
        }
    }
    return false;
}

bool IsWordLetter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0;
}

bool IsWordBoundary(std::wstring_view text, std::size_t position, std::size_t length) {
    if (position > 0 && position <= text.size() &&
        IsWordLetter(static_cast<char32_t>(text[position - 1]))) {
        return false;
    }
    const std::size_t end = position + length;
    if (end >= text.size()) {
        return true;
    }
    return !IsWordLetter(static_cast<char32_t>(text[end]));
}

bool IsWordBoundary(std::string_view text, std::size_t position, std::size_t length) {
    if (position > 0 && position <= text.size()) {
        std::size_t lead = position - 1;
        while (lead > 0 && IsContinuationByte(text[lead])) {
            --lead;
        }
        if (IsWordLetter(FirstCodePoint(text.substr(lead, position - lead)))) {
            return false;
        }
    }
    const std::size_t end = position + length;
    if (end >= text.size()) {
        return true;
    }
    return !IsWordLetter(FirstCodePoint(text.substr(end)));
}

} // namespace qv
