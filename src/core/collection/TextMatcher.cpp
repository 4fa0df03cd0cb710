#include "core/collection/TextMatcher.h"

#include "core/collection/CaseFolder.h"
#include "core/collection/Utf8.h"

#include <cstring>

namespace qv {

namespace {

constexpr char32_t Replacement = 0xFFFD; // what a byte that starts no sequence reads as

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
    ScansWords = true;
    const auto first = static_cast<char32_t>(Needle.front());
    const auto addStartByte = [this](unsigned char byte) {
        MayStart[byte] = true;
        if (StartByteCount == StartBytes.size()) {
            ScansWords = false;
            return;
        }
        StartBytes[StartByteCount++] = byte * 0x0101010101010101ULL;
    };
    if (matchCase) {
        addStartByte(LeadByte(first));
        return;
    }
    for (unsigned char c = 0; c < 0x80; ++c) {
        if (Folder->Fold(c) == first) {
            addStartByte(c);
        }
    }
    // Beyond ASCII any character may fold to the first one (the Kelvin sign to 'k').
    StartsBeyondAscii = true;
    for (std::size_t lead = 0xC0; lead < MayStart.size(); ++lead) {
        MayStart[lead] = true;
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
    const std::size_t size = text.size();
    if (ScansWords) {
        // Eight bytes at a time until a word holds a start byte: a word holds the byte b when
        // word ^ b has a zero byte, and a lead byte beyond ASCII has its two high bits set.
        constexpr std::uint64_t Ones = 0x0101010101010101ULL;
        constexpr std::uint64_t Highs = 0x8080808080808080ULL;
        for (; pos + sizeof(std::uint64_t) <= size; pos += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + pos, sizeof word);
            std::uint64_t found = StartsBeyondAscii ? word & (word << 1) & Highs : 0;
            for (std::size_t i = 0; i < StartByteCount; ++i) {
                const std::uint64_t same = word ^ StartBytes[i];
                found |= (same - Ones) & ~same & Highs;
            }
            if (found != 0) {
                break;
            }
        }
    }
    while (pos < size && !MayStart[static_cast<unsigned char>(text[pos])]) {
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
