#pragma once

#include <string>
#include <string_view>

namespace qv {

// The three ways the program compares texts. Each returns <0, 0 or >0.
//
// Exact: byte-wise and case-sensitive; change detection, selection equality, name paths.
[[nodiscard]] int CompareExact(std::string_view a, std::string_view b);
// Without regard to case, by the current C locale on wide characters: sibling name
// uniqueness and similar link names.
[[nodiscard]] int CompareNoCase(std::string_view a, std::string_view b);
// Collation order of the user's locale, case-insensitive: sorting names. Blanks, hyphens,
// apostrophes and other punctuation count and come before letters and digits ("a-c" and
// "a c" before "ab"), where the C library's collation would skip them. In the "C" locale
// this is the case-insensitive comparison.
[[nodiscard]] int CompareCollate(std::string_view a, std::string_view b);
// A sort key for sorting many names at once: comparing two keys gives the order of
// CompareCollate on their texts. Only valid while the locale stays as it is.
[[nodiscard]] std::wstring CollationKey(std::string_view text);

[[nodiscard]] inline bool EqualsNoCase(std::string_view a, std::string_view b) {
    return CompareNoCase(a, b) == 0;
}

} // namespace qv
