/*
 * Converts between plain bytes and a small file format: a 12-byte header followed by one LZ4
 * block. Decoding checks the header and the size limits before it allocates, and returns a result
 * only when the block yields exactly the size claimed.
 */
#include "core/capture/MozLz4.h"

#include <lz4.h>

#include <climits>
#include <cstdint>

namespace qv {

namespace {

// The length is given because the zero byte is part of the magic and would end a plain C string.
constexpr std::string_view Magic("mozLz40\0", 8);
constexpr std::size_t HeaderSize = 12;

} // namespace

std::optional<std::string> DecodeMozLz4(std::string_view file, std::size_t maxDecoded) {
    // The minimum size is tested first, so the subtraction further on cannot wrap.
    if (file.size() < HeaderSize || file.substr(0, Magic.size()) != Magic ||
        file.size() - HeaderSize > static_cast<std::size_t>(INT_MAX))
        return std::nullopt;
    const auto* size = reinterpret_cast<const unsigned char*>(file.data() + Magic.size());
    // The bytes 10 27 00 00 give 0x2710, which is 10000.
    const std::uint32_t decoded =
        static_cast<std::uint32_t>(size[0]) | static_cast<std::uint32_t>(size[1]) << 8 |
        static_cast<std::uint32_t>(size[2]) << 16 | static_cast<std::uint32_t>(size[3]) << 24;
    if (decoded > maxDecoded || decoded > static_cast<std::uint32_t>(INT_MAX))
        return std::nullopt;
    std::string out(decoded, '\0');
    const int written =
        LZ4_decompress_safe(file.data() + HeaderSize, out.data(),
                            static_cast<int>(file.size() - HeaderSize), static_cast<int>(decoded));
    if (written < 0 || static_cast<std::uint32_t>(written) != decoded)
        return std::nullopt;
    return out;
}

std::string EncodeMozLz4(std::string_view data) {
    const int bound = LZ4_compressBound(static_cast<int>(data.size()));
    std::string out(Magic);
    const auto size = static_cast<std::uint32_t>(data.size());
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((size >> shift) & 0xFF));
    // Room for the worst case, cut to the real length after compression.
    out.resize(HeaderSize + static_cast<std::size_t>(bound));
    const int written = LZ4_compress_default(data.data(), out.data() + HeaderSize,
                                             static_cast<int>(data.size()), bound);
    out.resize(HeaderSize + static_cast<std::size_t>(written > 0 ? written : 0));
    return out;
}

} // namespace qv
