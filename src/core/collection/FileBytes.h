#pragma once

#include <cstdint>
#include <string>

namespace qv {

enum class EFileRead { Read, Missing, Failed };

// The error number for a path that names something other than a regular file (a device, a
// pipe, a socket): the program's files are read whole, and those have no end to read to.
inline constexpr int NotRegularFileError = -1;

// The system's text for an error number, "Not a regular file" for NotRegularFileError.
[[nodiscard]] std::string ReadErrorText(int error);

// Reads a whole regular file into memory, never more than the size it had when it was opened
// (so a file that grows while it is read, or one the system makes up as it goes, cannot fill
// the memory). Returns 0 or an error number (NotRegularFileError for a folder or a device).
[[nodiscard]] int ReadRegularFile(const std::string& path, std::string& bytes);
// The same for a file opened for reading; the descriptor stays open.
[[nodiscard]] int ReadOpenRegularFile(int fd, std::string& bytes);
// Checks that a file opened for reading (without waiting) is a regular file, tells its size
// and makes its reads wait as usual, for a reader that reads it in pieces. 0 or an error
// number.
[[nodiscard]] int PrepareRegularFile(int fd, std::uint64_t& size);

// Reads a whole file into memory, so the readers of the program's files parse a block of bytes
// with the bounded reader. Missing when there is nothing at path; Failed (with the text for
// the error) when it cannot be opened or read, or is not a regular file.
[[nodiscard]] EFileRead ReadFileBytes(const std::string& path, std::string& bytes,
                                      std::string& error);

} // namespace qv
