#include "core/collection/LetterTable.h"

#include "core/collection/Utf8.h"

#include <array>
#include <cwchar>
#include <cwctype>
#include <string>

namespace qv {

namespace {

wchar_t Fold(wchar_t c) {
    return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
}

// The locale's collation ignoring case, as the names are sorted: a tie of the collation is
// broken by the characters themselves, so no two different strings compare equal.
int Collate(const std::wstring& a, const std::wstring& b) {
    const int collated = std::wcscoll(a.c_str(), b.c_str());
    return collated != 0 ? collated : a.compare(b);
}

// The bounds "L1" and "L3" of every letter, folded once for all characters.
struct CBounds {
    std::array<std::wstring, 26> Low;
    std::array<std::wstring, 26> High;
    CBounds() {
        for (int i = 0; i < 26; ++i) {
            const wchar_t letter = Fold(static_cast<wchar_t>('A' + i));
            Low[i] = {letter, L'1'};
            High[i] = {letter, L'3'};
        }
    }
};

char Classify(char32_t c, const CBounds& bounds) {
    // The character is decoded from UTF-8 and back so that a value that is no character
    // (a surrogate) is treated as the replacement character, as a name would hold it.
    std::string probe;
    AppendUtf8(probe, c);
    std::wstring x = WidenUtf8(probe);
    for (wchar_t& w : x) {
        w = Fold(w);
    }
    x += L'2';
    for (int i = 0; i < 26; ++i) {
        if (Collate(x, bounds.Low[i]) > 0 && Collate(x, bounds.High[i]) < 0) {
            return static_cast<char>('A' + i);
        }
    }
    return 'A';
}

} // namespace

char ClassifyLetter(char32_t c) {
    return Classify(c, CBounds{});
}

char CLetterTable::Of(char32_t c) const {
    return c < TableSize ? Entries[c] : ClassifyLetter(c);
}

void BuildLetterTable(CLetterTable& table) {
    const CBounds bounds;
    for (char32_t c = 0; c < CLetterTable::TableSize; ++c) {
        table.Entries[c] = Classify(c, bounds);
    }
}

char LetterOf(const CLetterTable& table, std::string_view name) {
    return name.empty() ? ' ' : table.Of(FirstCodePoint(name));
}

bool HasLetter(const CLetterTable& table, std::string_view name, char letter) {
    return !name.empty() && table.Of(FirstCodePoint(name)) == letter;
}

} // namespace qv
