#pragma once

#include <cstddef>
#include <string>

namespace qv {

// Reads a whole regular file of at most maxBytes. A missing file, a folder, a pipe or device
// (opened without waiting, so a pipe put in a browser's place cannot stall the scan), a larger
// file or a read error all give false and leave bytes empty.
[[nodiscard]] bool ReadBoundedFile(const std::string& path, std::size_t maxBytes,
                                   std::string& bytes);

} // namespace qv
