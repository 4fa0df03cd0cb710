#include "core/exchange/SourcePieces.h"

#include <algorithm>
#include <cstring>

namespace qv {

CSourcePieces::CSourcePieces(std::size_t pieceSize)
    : PieceSize(std::max<std::size_t>(1, pieceSize)) {}

int CSourcePieces::Open(const std::string& path) {
    const int error = File.Open(path);
    FileSize = File.Size();
    return error;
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
            if (Length > 0) {
                std::memcpy(grown.get(), Buffer.get() + Start, Length);
            }
            Buffer = std::move(grown);
            Capacity = capacity;
        } else if (Length > 0) {
            std::memmove(Buffer.get(), Buffer.get() + Start, Length);
        }
        Start = 0;
    }
    std::size_t got = 0;
    while (got < wanted) {
        const std::size_t now = File.ReadSome(Buffer.get() + Start + Length + got, wanted - got);
        if (now == 0) {
            if (File.Error() != 0) {
                return File.Error();
            }
            FileSize = Read + got; // the file was shortened while it was read
            break;
        }
        got += now;
    }
    Length += got;
    Read += got;
    return 0;
}

} // namespace qv
