#pragma once

#include "core/collection/ByteReader.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace qv::test {

// Bytes held in memory handed out at most `piece` at a time, the way a file may come in short
// reads, so a reader's window has to be filled again and again.
class CPiecewiseSource : public CByteSource {
public:
    CPiecewiseSource(std::string_view bytes, std::size_t piece) : Bytes(bytes), Piece(piece) {}

    std::size_t ReadSome(char* room, std::size_t length) override {
        const std::size_t count = std::min({length, Piece, Bytes.size() - Given});
        if (count != 0) {
            std::memcpy(room, Bytes.data() + Given, count);
        }
        Given += count;
        return count;
    }

private:
    std::string_view Bytes;
    std::size_t Piece;
    std::size_t Given = 0;
};

} // namespace qv::test
