#pragma once

#include <string>
#include <string_view>

namespace qv {

// The favorite (.url) file: an INI-style text whose section "InternetShortcut" holds the
// address under the key "URL". Sections and keys are found without regard to case, as the
// system that writes these files does; other sections and keys are neither read nor changed.

// The address in the text of a favorite file (without byte-order mark); empty when there is
// none. declaredUtf8: the file started with a byte-order mark.
[[nodiscard]] std::string ReadShortcutAddress(std::string_view text, bool declaredUtf8 = false);

// The address of the favorite file at path; empty when the file cannot be read or holds none.
[[nodiscard]] std::string ReadShortcutFileAddress(const std::string& path);

// The text of a favorite file with its address set: the URL line of the section is replaced
// or added, the section added when missing, every other line kept as it was. A line break in
// the address becomes a blank so that it cannot add lines of its own.
[[nodiscard]] std::string SetShortcutAddress(std::string_view text, const std::string& address);

} // namespace qv
