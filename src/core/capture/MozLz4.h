#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Firefox's compressed JSON files (.jsonlz4, .baklz4): the magic "mozLz40\0", the decompressed
// size as a 32-bit little-endian number, then one LZ4 block. A header that claims more than
// maxDecoded bytes is refused before anything is allocated; a damaged block gives nothing.
[[nodiscard]] std::optional<std::string> DecodeMozLz4(std::string_view file,
                                                      std::size_t maxDecoded);

// The same layout written, for tests and fixtures.
[[nodiscard]] std::string EncodeMozLz4(std::string_view data);

} // namespace qv
