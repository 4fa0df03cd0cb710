#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// Every string the program holds is valid UTF-8. Text from outside comes in three forms and
// goes through these helpers, so every reader treats it the same way.

enum class ETextEncoding { Legacy, Utf8, Utf16LE, Utf16BE };

struct CByteOrderMark {
    ETextEncoding Encoding = ETextEncoding::Legacy; // Legacy when there is no mark
    std::size_t Length = 0;                         // bytes the mark takes
};

// Recognises a UTF-8, UTF-16LE or UTF-16BE byte-order mark at the start of bytes.
[[nodiscard]] CByteOrderMark DetectByteOrderMark(std::string_view bytes);

// Legacy 8-bit text: kept as it is when it is valid UTF-8 (files written here, or ASCII),
// otherwise taken as Windows-1252 and converted. The five bytes Windows-1252 leaves undefined
// become the control characters of the same value, so nothing is dropped.
[[nodiscard]] std::string LegacyToUtf8(std::string_view bytes);

// Windows-1252 to UTF-8, whatever the bytes look like.
[[nodiscard]] std::string Windows1252ToUtf8(std::string_view bytes);

// UTF-16 code units to UTF-8: surrogate pairs are joined, an unpaired surrogate becomes U+FFFD.
[[nodiscard]] std::string Utf16ToUtf8(std::u16string_view units);

// UTF-16 given as bytes in the stated order (Utf16LE or Utf16BE); an odd last byte becomes
// U+FFFD.
[[nodiscard]] std::string Utf16BytesToUtf8(std::string_view bytes, ETextEncoding order);

// Any outside text: a byte-order mark decides the form and is dropped; without one the text
// is legacy 8-bit text.
[[nodiscard]] std::string DecodeText(std::string_view bytes);

} // namespace qv
