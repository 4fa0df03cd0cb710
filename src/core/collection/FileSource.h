#pragma once

#include "core/collection/ByteReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace qv {

// A regular file opened for reading a piece at a time, so a reader of many megabytes needs
// only a window of them in memory. Opens as ReadRegularFile does: without waiting for a pipe
// put in the file's place, and only a regular file.
class CFileSource : public CByteSource {
public:
    CFileSource() = default;
    CFileSource(const CFileSource&) = delete;
    CFileSource& operator=(const CFileSource&) = delete;
    ~CFileSource() override;

    // 0, or the error number (NotRegularFileError for a device or a pipe, EISDIR for a folder).
    [[nodiscard]] int Open(const std::string& path);
    // The size the file had when it was opened: never more is read.
    [[nodiscard]] std::uint64_t Size() const { return OpenedSize; }
    // 0, or the error number of the read that failed.
    [[nodiscard]] int Error() const { return ReadError; }

    std::size_t ReadSome(char* room, std::size_t length) override;

private:
    int Descriptor = -1;
    std::uint64_t OpenedSize = 0;
    std::uint64_t ReadSoFar = 0;
    int ReadError = 0;
};

} // namespace qv
