#include "core/collection/TextMatcher.h"

#include "core/collection/Utf8.h"

#include <algorithm>
#include <cwctype>

namespace qv {

namespace {

// Case folding for matching: one character to one, so positions stay those of the text.
std::wstring Prepared(std::string_view text, bool matchCase) {
    std::wstring wide = WidenUtf8(text);
    if (!matchCase) {
        std::transform(wide.begin(), wide.end(), wide.begin(), [](wchar_t c) {
            return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
        });
    }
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
    const std::wstring haystack = Prepared(text, CaseSensitive);
    const std::size_t m = Needle.size();
    if (haystack.size() < m) {
        return false;
    }
    const std::wstring_view view = haystack;
    for (std::size_t i = 0; i + m <= view.size(); ++i) {
        if (view.compare(i, m, Needle) == 0 && (!WholeWordsOnly || IsWordBoundary(view, i, m))) {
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
