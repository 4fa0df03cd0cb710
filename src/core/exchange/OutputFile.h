#pragma once

#include <string>
#include <string_view>

namespace qv {

// Writes a whole file through a temporary file beside it that is renamed over the target
// once everything is on disk, so a full disk or a failed write never leaves a half-written
// export in place of the file the user had. Returns 0 or the system's error number.
[[nodiscard]] int WriteFileAtomically(const std::string& path, std::string_view bytes);

// Reads a whole file as it is; returns 0 or the system's error number.
[[nodiscard]] int ReadWholeFile(const std::string& path, std::string& bytes);

} // namespace qv
