#include "core/collection/TextMatcher.h"

#include "core/collection/CaseFolder.h"
#include "core/collection/Utf8.h"

namespace qv {

namespace {

// Case folding for matching: one character to one, so positions stay those of the text.
void Prepare(std::string_view text, bool matchCase, std::wstring& out) {
    const CCaseFolder& folder = CCaseFolder::Current();
    out.clear();
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = static_cast<unsigned char>(text[pos]);
        if (c < 0x80) {
            ++pos;
        } else if (const std::size_t length = DecodeUtf8At(text, pos, c); length == 0) {
            c = 0xFFFD; // as WidenUtf8 reads a byte that starts no sequence
            ++pos;
        } else {
            pos += length;
        }
        out += static_cast<wchar_t>(matchCase ? c : folder.Fold(c));
    }
}

std::wstring Prepared(std::string_view text, bool matchCase) {
    std::wstring wide;
    Prepare(text, matchCase, wide);
    return wide;
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

CTextMatcher::CTextMatcher(std::string_view term, bool wholeWords, bool matchCase)
    : TermText(term), Needle(Prepared(term, matchCase)), WholeWordsOnly(wholeWords),
      CaseSensitive(matchCase) {}

bool CTextMatcher::Matches(std::string_view text) const {
    // A search asks this of every name and comment: the folded text goes into one buffer per
    // thread that keeps its room from text to text.
    thread_local std::wstring haystack;
    Prepare(text, CaseSensitive, haystack);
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
