/*
 * Turns UTF-8 bytes into code points and wide strings and back, and checks whether bytes are valid
 * UTF-8. DecodeUtf8At holds the rules for a single sequence; WidenUtf8 and FirstCodePoint call it
 * and read its 0 as U+FFFD, while AppendUtf8 encodes in the other direction for NarrowToUtf8.
 * IsValidUtf8 states the same rules a second time, as byte ranges, so a change to what counts as
 * valid has to be made in both places. Nothing is kept between calls.
 */
#include "core/collection/Utf8.h"

#include <cstdint>
#include <cstring>

namespace qv {

namespace {

constexpr char32_t Replacement = 0xFFFD;

} // namespace

// The high bits of the lead byte give the length, its low bits the top of the value. codePoint is
// written only on success, so a caller that gets 0 has to supply its own replacement.
std::size_t DecodeUtf8At(std::string_view text, std::size_t pos, char32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t value = 0;
    // The smallest value that needs this length. C0 80 decodes to 0, below 0x80, and is refused as
    // an overlong form.
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // Has to come before the loop, which reads up to text[pos + length - 1]; a sequence cut off by
    // the end of the text gives 0.
    if (pos + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        // Six bits from each byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (byte(i) & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    codePoint = value;
    return length;
}

namespace {

constexpr std::uint64_t HighBits = 0x8080808080808080ULL;

std::uint64_t WordAt(const unsigned char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Whether every byte is below 0x80, without a branch per byte: the words of the text and, for
// its end, the last eight bytes (which may overlap the word before).
bool IsAscii(const unsigned char* bytes, std::size_t size) {
    std::uint64_t seen = 0;
    if (size >= 8) {
        for (std::size_t pos = 0; pos + 8 <= size; pos += 8) {
            seen |= WordAt(bytes + pos);
        }
        // With size 13 the loop reads bytes 0 to 7 and this reads 5 to 12. When size is a multiple
        // of eight it reads the last word again, which changes nothing in an OR.
        seen |= WordAt(bytes + size - 8);
    } else {
        for (std::size_t pos = 0; pos < size; ++pos) {
            seen |= bytes[pos];
        }
    }
    return (seen & HighBits) == 0;
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    if (IsAscii(bytes, size)) {
        return true;
    }
    const auto continues = [&](std::size_t at, unsigned char low, unsigned char high) {
        return at < size && bytes[at] >= low && bytes[at] <= high;
    };
    // pos stands at the start of a sequence on each turn, and all before it has been found valid.
    std::size_t pos = 0;
    while (pos < size) {
        // Runs of ASCII, most of any text here, sixteen bytes at a time.
        if (pos + 16 <= size) {
            if (((WordAt(bytes + pos) | WordAt(bytes + pos + 8)) & HighBits) == 0) {
                pos += 16;
                continue;
            }
        }
        const unsigned char lead = bytes[pos];
        if (lead < 0x80) {
            ++pos;
            continue;
        }
        // The sequences DecodeUtf8At takes, checked in place: no overlong forms, no
        // surrogates, nothing beyond U+10FFFF. The second byte's range depends on the lead.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // C0 and C1 are left out because they could only begin overlong forms of ASCII.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // E0 A0 80 is U+0800, the first character that needs three bytes; ED 9F BF is U+D7FF,
            // the last before the surrogates.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // F0 90 80 80 is U+10000 and F4 8F BF BF is U+10FFFF, the two ends of the four-byte
            // range.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (!continues(pos + 1, low, high)) {
            return false;
        }
        for (std::size_t i = 2; i < length; ++i) {
            if (!continues(pos + i, 0x80, 0xBF)) {
                return false;
            }
        }
        pos += length;
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = Replacement;
    }
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::wstring WidenUtf8(std::string_view text) {
    std::wstring wide;
    wide.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t codePoint = 0;
        const std::size_t length = DecodeUtf8At(text, pos, codePoint);
        if (length == 0) {
            wide += static_cast<wchar_t>(Replacement);
            // Only one byte is skipped, so that a character right after a broken sequence
            // survives: E2 82 41 becomes U+FFFD, U+FFFD, 'A'.
            ++pos;
        } else {
            wide += static_cast<wchar_t>(codePoint);
            pos += length;
        }
    }
    return wide;
}

std::string NarrowToUtf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        AppendUtf8(out, static_cast<char32_t>(c));
    }
    return out;
}

char32_t FirstCodePoint(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    char32_t codePoint = 0;
    // A text that begins with a zero byte also gives U+0000, the same as an empty one.
    return DecodeUtf8At(text, 0, codePoint) == 0 ? Replacement : codePoint;
}

} // namespace qv
