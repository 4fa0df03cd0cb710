#pragma once

#include <string>

namespace qv {

enum class EFileRead { Read, Missing, Failed };

// Reads a whole file into memory, so the readers of the program's files parse a block of bytes
// with the bounded reader. Missing when there is nothing at path; Failed (with the system's
// text for the error) when it cannot be opened or read, or is a folder.
[[nodiscard]] EFileRead ReadFileBytes(const std::string& path, std::string& bytes,
                                      std::string& error);

} // namespace qv
