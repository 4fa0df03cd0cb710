#include "core/collection/TextCompare.h"

#include "core/collection/CaseFolder.h"
#include "core/collection/Utf8.h"

#include <clocale>
#include <cwchar>
#include <cwctype>
#include <string>
#include <string_view>

namespace qv {

namespace {

std::wstring Folded(std::string_view text) {
    const CCaseFolder& folder = CCaseFolder::Current();
    std::wstring wide = WidenUtf8(text);
    for (wchar_t& c : wide) {
        c = static_cast<wchar_t>(folder.Fold(static_cast<char32_t>(c)));
    }
    return wide;
}

// The C runtime compares wide strings as far as their first U+0000.
std::wstring FoldedForCollation(std::string_view text) {
    std::wstring wide = Folded(text);
    wide.resize(std::wcslen(wide.c_str()));
    return wide;
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// "C", "POSIX" and "C.<codeset>" order by character value: collation is then the
// case-insensitive comparison.
bool CollatesByCharacterValue() {
    const char* name = std::setlocale(LC_COLLATE, nullptr);
    if (name == nullptr) {
        return true;
    }
    const std::string_view locale = name;
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

bool IsWordCharacter(wchar_t c) {
    return std::iswalnum(static_cast<wint_t>(c)) != 0;
}

// The end of the token that starts at position: a run of letters and digits, or one other
// character (blank, hyphen, apostrophe, any punctuation or symbol).
std::size_t TokenEnd(const std::wstring& text, std::size_t position) {
    if (!IsWordCharacter(text[position])) {
        return position + 1;
    }
    while (position < text.size() && IsWordCharacter(text[position])) {
        ++position;
    }
    return position;
}

// The weights the locale's collation compares first (the base letters, without accents or
// case): the transformed text up to its first level separator.
std::wstring PrimaryWeights(const std::wstring& run) {
    std::wstring out(run.size() * 4 + 8, L'\0');
    std::size_t length = std::wcsxfrm(out.data(), run.c_str(), out.size());
    if (length >= out.size()) {
        out.assign(length + 1, L'\0');
        length = std::wcsxfrm(out.data(), run.c_str(), out.size());
    }
    out.resize(length);
    if (const std::size_t separator = out.find(L'\1'); separator != std::wstring::npos) {
        out.resize(separator);
    }
    return out;
}

// The locale's collation would skip blanks, hyphens, apostrophes and punctuation altogether
// ("a-c" after "ab", "Garden Tools" after "Gardening"). Names sort with them significant:
// token by token, such a character comes before any letter or digit, two of them compare by
// value, and two runs of letters and digits compare by the locale's base letters. Accents
// and the rest of the collation only decide between texts that are equal this far.
int CompareBaseLetters(const std::wstring& a, const std::wstring& b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const bool wordA = IsWordCharacter(a[i]);
        const bool wordB = IsWordCharacter(b[j]);
        if (!wordA || !wordB) {
            if (wordA != wordB) {
                return wordA ? 1 : -1;
            }
            if (a[i] != b[j]) {
                return a[i] < b[j] ? -1 : 1;
            }
            ++i;
            ++j;
            continue;
        }
        const std::size_t endA = TokenEnd(a, i);
        const std::size_t endB = TokenEnd(b, j);
        const std::wstring_view runA = std::wstring_view(a).substr(i, endA - i);
        const std::wstring_view runB = std::wstring_view(b).substr(j, endB - j);
        // Most names share their first words: equal runs need no transformation.
        if (runA != runB) {
            const int c =
                PrimaryWeights(std::wstring(runA)).compare(PrimaryWeights(std::wstring(runB)));
            if (c != 0) {
                return Sign(c);
            }
        }
        i = endA;
        j = endB;
    }
    return Sign(static_cast<int>(i < a.size()) - static_cast<int>(j < b.size()));
}

} // namespace

int CompareExact(std::string_view a, std::string_view b) {
    return Sign(a.compare(b));
}

int CompareNoCase(std::string_view a, std::string_view b) {
    const CCaseFolder& folder = CCaseFolder::Current();
    // Character by character, without a wide copy: what comparing the folded wide forms gives.
    std::size_t i = 0;
    std::size_t j = 0;
    const auto next = [](std::string_view text, std::size_t& pos) {
        char32_t c = static_cast<unsigned char>(text[pos]);
        if (c < 0x80) {
            ++pos;
            return c;
        }
        const std::size_t length = DecodeUtf8At(text, pos, c);
        if (length == 0) {
            ++pos;
            return char32_t{0xFFFD};
        }
        pos += length;
        return c;
    };
    while (i < a.size() && j < b.size()) {
        const char32_t ca = folder.Fold(next(a, i));
        const char32_t cb = folder.Fold(next(b, j));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    return Sign(static_cast<int>(i < a.size()) - static_cast<int>(j < b.size()));
}

int CompareCollate(std::string_view a, std::string_view b) {
    const std::wstring fa = FoldedForCollation(a);
    const std::wstring fb = FoldedForCollation(b);
    if (CollatesByCharacterValue()) {
        return Sign(fa.compare(fb));
    }
    if (const int base = CompareBaseLetters(fa, fb); base != 0) {
        return base;
    }
    const int collated = std::wcscoll(fa.c_str(), fb.c_str());
    return collated != 0 ? Sign(collated) : Sign(fa.compare(fb));
}

std::wstring CollationKey(std::string_view text) {
    // Not const: the folded text itself is the key of the plain locales, handed out without a
    // copy.
    std::wstring folded = FoldedForCollation(text);
    if (CollatesByCharacterValue()) {
        return folded;
    }
    // Marks below every weight keep the token order of CompareBaseLetters: an end (0) before
    // a blank or punctuation character (1) before a run of letters and digits (2).
    std::wstring key;
    key.reserve(folded.size() * 4);
    for (std::size_t i = 0; i < folded.size();) {
        const std::size_t end = TokenEnd(folded, i);
        if (!IsWordCharacter(folded[i])) {
            key += L'\1';
            key += folded[i];
        } else {
            key += L'\2';
            key += PrimaryWeights(folded.substr(i, end - i));
        }
        i = end;
    }
    key += L'\0';
    const std::size_t length = std::wcsxfrm(nullptr, folded.c_str(), 0);
    std::wstring transformed(length + 1, L'\0');
    std::wcsxfrm(transformed.data(), folded.c_str(), transformed.size());
    transformed.resize(length);
    key += transformed;
    key += L'\0';
    key += folded;
    return key;
}

} // namespace qv
