#pragma once

#include "core/collection/FileSource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qv {

// A source file read in pieces into one buffer, for a reader that takes what it can of the
// bytes it has and needs the rest kept for when more has come: the buffer holds the part not
// taken yet and the next piece after it, so a file of any size takes room for one piece and
// the longest token, not for the whole file. Only a regular file is read, and never more than
// the size it had when it was opened.
class CSourcePieces {
public:
    static constexpr std::size_t DefaultPieceSize = 256 * 1024;

    explicit CSourcePieces(std::size_t pieceSize = DefaultPieceSize);
    CSourcePieces(const CSourcePieces&) = delete;
    CSourcePieces& operator=(const CSourcePieces&) = delete;
    ~CSourcePieces() = default;

    // 0, or the error number (NotRegularFileError for a folder or a device).
    [[nodiscard]] int Open(const std::string& path);
    // The size the file had when it was opened (less when it was shortened since).
    [[nodiscard]] std::uint64_t Size() const { return FileSize; }

    // Drops the first taken bytes of Bytes() and reads the next piece after the rest. 0 or the
    // error number; AtEnd() tells that the whole file is in.
    [[nodiscard]] int Next(std::size_t taken);
    [[nodiscard]] std::string_view Bytes() const { return {Buffer.get() + Start, Length}; }
    // Where Bytes() begins in the file.
    [[nodiscard]] std::uint64_t Offset() const { return BytesOffset; }
    [[nodiscard]] bool AtEnd() const { return Read == FileSize; }

private:
    std::size_t PieceSize;
    CFileSource File;
    std::uint64_t FileSize = 0;
    std::uint64_t Read = 0;
    std::unique_ptr<char[]> Buffer;
    std::size_t Capacity = 0;
    std::size_t Start = 0;
    std::size_t Length = 0;
    std::uint64_t BytesOffset = 0;
};

} // namespace qv
