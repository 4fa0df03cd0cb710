#pragma once

#include <string>
#include <string_view>

namespace qv {

// Writes a whole file through a new file beside it that is renamed over the target once
// everything is on disk (the program's one safe save), so a full disk or a failed write never
// leaves a half-written export in place of the file the user had. Returns 0 or the system's
// error number.
[[nodiscard]] int WriteFileAtomically(const std::string& path, std::string_view bytes);

// Reads a whole regular file as it is, bounded by its size; returns 0 or an error number
// (NotRegularFileError for a device or a pipe).
[[nodiscard]] int ReadWholeFile(const std::string& path, std::string& bytes);

} // namespace qv
