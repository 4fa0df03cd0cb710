#pragma once

#include <string_view>

namespace qv {

// The three ways the program compares texts. Each returns <0, 0 or >0.
//
// Exact: byte-wise and case-sensitive; change detection, selection equality, name paths.
[[nodiscard]] int CompareExact(std::string_view a, std::string_view b);
// Without regard to case, by the current C locale on wide characters: sibling name
// uniqueness and similar link names.
[[nodiscard]] int CompareNoCase(std::string_view a, std::string_view b);
// Collation order of the user's locale, case-insensitive: sorting names. In the "C" locale
// this is the case-insensitive comparison.
[[nodiscard]] int CompareCollate(std::string_view a, std::string_view b);

[[nodiscard]] inline bool EqualsNoCase(std::string_view a, std::string_view b) {
    return CompareNoCase(a, b) == 0;
}

} // namespace qv
