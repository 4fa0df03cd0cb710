/*
 * Turns text from outside into UTF-8. DecodeText looks for a byte-order mark, cuts it off and
 * passes the rest down the UTF-8, UTF-16 or legacy path. Both UTF-16 converters share one loop
 * that joins surrogates, and differ only in the callable that feeds it code units. No function
 * reports an error: a UTF-16 unit that cannot be decoded leaves U+FFFD in the result.
 */
#include "core/collection/Encoding.h"

#include "core/collection/Utf8.h"

#include <array>

namespace qv {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Windows-1252 0x80..0x9F; the undefined positions keep their own value.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Walks code units from `next` (which yields false at the end) and appends UTF-8 to out.
template <class Next> void AppendUtf16(std::string& out, Next next) {
    char16_t unit = 0;
    bool pending = next(unit);
    while (pending) {
        if (IsHighSurrogate(unit)) {
            char16_t low = 0;
            const bool more = next(low);
            if (more && IsLowSurrogate(low)) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                                    (static_cast<char32_t>(low) - 0xDC00));
                pending = next(unit);
            } else {
                AppendUtf8(out, Replacement);
                // The unit read as a partner is not one, so it becomes the current unit without
                // another read; it may itself start a pair. When the input ended instead, more is
                // false and the loop stops.
                unit = low;
                pending = more;
            }
        } else {
            // A low surrogate met here had no high one before it, since a proper pair is consumed
            // whole above.
            AppendUtf8(out, IsLowSurrogate(unit) ? Replacement : unit);
            pending = next(unit);
        }
    }
}

} // namespace

CByteOrderMark DetectByteOrderMark(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return {ETextEncoding::Utf8, 3};
    }
    if (bytes.starts_with("\xFF\xFE")) {
        return {ETextEncoding::Utf16LE, 2};
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return {ETextEncoding::Utf16BE, 2};
    }
    return {};
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (const char c : bytes) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the ASCII test
        // without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else if (byte < 0xA0) {
            // Byte 0x93 takes entry 19, U+201C.
            AppendUtf8(out, Windows1252High[byte - 0x80]);
        } else {
            AppendUtf8(out, byte); // Latin-1 from here up
        }
    }
    return out;
}

std::string LegacyToUtf8(std::string_view bytes) {
    // The order matters: C3 A9 is valid UTF-8 and stays as it is, while a lone E9 is not and is
    // converted to C3 A9.
    if (IsValidUtf8(bytes)) {
        return std::string(bytes);
    }
    return Windows1252ToUtf8(bytes);
}

std::string Utf16ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    std::size_t pos = 0;
    AppendUtf16(out, [&](char16_t& unit) {
        if (pos == units.size()) {
            return false;
        }
        unit = units[pos++];
        return true;
    });
    return out;
}

std::string Utf16BytesToUtf8(std::string_view bytes, ETextEncoding order) {
    // Any value other than Utf16BE is read as little-endian.
    const bool little = order != ETextEncoding::Utf16BE;
    std::string out;
    out.reserve(bytes.size() / 2);
    std::size_t pos = 0;
    AppendUtf16(out, [&](char16_t& unit) {
        if (pos + 2 > bytes.size()) {
            return false;
        }
        const auto first = static_cast<unsigned char>(bytes[pos]);
        const auto second = static_cast<unsigned char>(bytes[pos + 1]);
        // The bytes 3D D8 make D83D in little-endian order and 3DD8 in big-endian order.
        unit = little ? static_cast<char16_t>(first | (second << 8))
                      : static_cast<char16_t>((first << 8) | second);
        pos += 2;
        return true;
    });
    // The walk stops only when fewer than two bytes remain, so what is left can only be a single
    // odd byte.
    if (pos < bytes.size()) {
        AppendUtf8(out, Replacement);
    }
    return out;
}

std::string DecodeText(std::string_view bytes) {
    const CByteOrderMark mark = DetectByteOrderMark(bytes);
    const std::string_view body = bytes.substr(mark.Length);
    switch (mark.Encoding) {
    case ETextEncoding::Utf8:
        // Declared UTF-8 that is not: keep what decodes and mark the rest.
        return IsValidUtf8(body) ? std::string(body) : NarrowToUtf8(WidenUtf8(body));
    case ETextEncoding::Utf16LE:
    case ETextEncoding::Utf16BE:
        return Utf16BytesToUtf8(body, mark.Encoding);
    case ETextEncoding::Legacy:
        break;
    }
    return LegacyToUtf8(body);
}

} // namespace qv
