#pragma once

#include <string>
#include <string_view>

namespace qv {

// Every string the program holds is UTF-8. These are the primitives the comparison rules and
// the readers of outside text build on.

[[nodiscard]] bool IsValidUtf8(std::string_view text);

// Appends the UTF-8 form of one code point (invalid code points become U+FFFD).
void AppendUtf8(std::string& out, char32_t codePoint);

// Decodes the sequence at text[pos] (pos < text.size()); its length, or 0 when no valid
// sequence starts there.
[[nodiscard]] std::size_t DecodeUtf8At(std::string_view text, std::size_t pos, char32_t& codePoint);

// Decodes UTF-8 into wide characters; a byte that starts no valid sequence becomes U+FFFD.
[[nodiscard]] std::wstring WidenUtf8(std::string_view text);
[[nodiscard]] std::string NarrowToUtf8(std::wstring_view text);

// The first character of text (U+0000 for an empty text).
[[nodiscard]] char32_t FirstCodePoint(std::string_view text);

} // namespace qv
