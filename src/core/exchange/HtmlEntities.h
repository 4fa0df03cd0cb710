#pragma once

#include <string>
#include <string_view>

namespace qv {

// What becomes of a reference whose name the entity table does not know.
enum class EUnknownEntity {
    Blank, // text: the reference becomes one blank
    Keep   // addresses: the reference stays exactly as written (query strings such as
           // "&center=1;" must survive)
};

// Replaces the character references of bookmark-file text. A reference is "&", one to nine
// characters other than ";", and ";". Named references use the classic Latin-1 table (names
// are case-sensitive; "nbsp" and 160 give a plain blank); "&#N;" and "&#xH;" give the
// character N, where 128 to 159 are read as Windows-1252 as browsers do. The result is never
// scanned again, so "&amp;lt;" gives "&lt;". Text and result are UTF-8.
[[nodiscard]] std::string ReplaceEntities(std::string_view text, EUnknownEntity unknown);

// The code point of a named reference, or 0 when the table does not know the name.
[[nodiscard]] char32_t LookUpEntity(std::string_view name);

} // namespace qv
