#include "core/exchange/SourcePieces.h"

#include "core/collection/FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qv {

CSourcePieces::CSourcePieces(std::size_t pieceSize)
    : PieceSize(std::max<std::size_t>(1, pieceSize)) {}

CSourcePieces::~CSourcePieces() {
    if (Fd >= 0) {
        ::close(Fd);
    }
}

int CSourcePieces::Open(const std::string& path) {
    Fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (Fd < 0) {
        return errno;
    }
    return PrepareRegularFile(Fd, FileSize);
}

int CSourcePieces::Next(std::size_t taken) {
    taken = std::min(taken, Length);
    Start += taken;
    Length -= taken;
    BytesOffset += taken;
    // A piece at least as long as the rest: a token that spans many pieces (a text without
    // tags, a value whose quotation mark never comes) is scanned again a few times, not once
    // per piece.
    const std::size_t wanted = static_cast<std::size_t>(
        std::min<std::uint64_t>(std::max(PieceSize, Length), FileSize - Read));
    if (wanted == 0) {
        return 0;
    }
    if (Start + Length + wanted > Capacity) {
        // The rest moves to the front; the buffer grows only for a token longer than a piece.
        if (Length + wanted > Capacity) {
            const std::size_t capacity = std::max(Length + wanted, Capacity * 2);
            auto grown = std::make_unique_for_overwrite<char[]>(capacity);
            std::memcpy(grown.get(), Buffer.get() + Start, Length);
            Buffer = std::move(grown);
            Capacity = capacity;
        } else {
            std::memmove(Buffer.get(), Buffer.get() + Start, Length);
        }
        Start = 0;
    }
    std::size_t got = 0;
    while (got < wanted) {
        const ssize_t now = ::read(Fd, Buffer.get() + Start + Length + got, wanted - got);
        if (now < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (now == 0) {
            FileSize = Read + got; // the file was shortened while it was read
            break;
        }
        got += static_cast<std::size_t>(now);
    }
    Length += got;
    Read += got;
    return 0;
}

} // namespace qv
