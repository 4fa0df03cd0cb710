/*
 * Holds the slower half of the reader: refilling the window from a source, recording the first
 * failure, and the reads that copy or skip a run of bytes. Need comes here only when the bytes at
 * hand do not suffice or an error is already set. With a source, Bytes is a view of Window, so
 * each refill must rebuild it. Once HasFailed is set, neither the error nor the position changes
 * any more.
 */
#include "core/collection/ByteReader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace qv {

std::string CReadError::Describe() const {
    std::string text = "at offset " + std::to_string(Offset);
    if (!What.empty()) {
        text += " (" + What + ")";
    }
    return text + ", " + Problem;
}

bool CByteReader::More(std::uint64_t length, const char* what) {
    if (HasFailed) {
        return false;
    }
    if (Source == nullptr || length > Remaining()) {
        return Short(length, what);
    }
    // The bytes not read yet move to the front of the window, and the source fills in behind
    // them: the window holds what is asked for, a whole window when the input has it.
    const std::size_t kept = Bytes.size() - Position;
    // Reads ahead by a whole window but not beyond the input: a 4-byte request with 1000 bytes
    // remaining and the default window gives 1000.
    const std::size_t wanted = static_cast<std::size_t>(
        std::min<std::uint64_t>(std::max<std::uint64_t>(length, WindowBytes), Remaining()));
    if (wanted > WindowCapacity) {
        // The kept bytes are copied while the old window still exists, since Bytes points into it.
        auto larger = std::make_unique_for_overwrite<char[]>(wanted);
        if (kept != 0) {
            std::memcpy(larger.get(), Bytes.data() + Position, kept);
        }
        Window = std::move(larger);
        WindowCapacity = wanted;
    } else if (kept != 0) {
        std::memmove(Window.get(), Bytes.data() + Position, kept);
    }
    // Base takes over what Position gives up, so Offset() and Remaining() stay the same.
    Base += Position;
    Position = 0;
    std::size_t filled = kept;
    while (filled < wanted) {
        const std::size_t got = Source->ReadSome(Window.get() + filled, wanted - filled);
        if (got == 0) {
            Size = Base + filled; // the input ended early: what came is all there is
            break;
        }
        filled += std::min(got, wanted - filled);
    }
    Bytes = std::string_view(Window.get(), filled);
    return length <= filled || Short(length, what);
}

bool CByteReader::Short(std::uint64_t length, const char* what) {
    if (HasFailed) {
        return false;
    }
    // Here length exceeds Remaining(), so the subtraction cannot wrap: 8 needed with 5 left
    // reports 3.
    Fail(what, "the data ends " + std::to_string(length - Remaining()) + " bytes too early (" +
                   std::to_string(length) + " needed, " + std::to_string(Remaining()) + " left)");
    return false;
}

void CByteReader::Fail(const char* what, std::string problem) {
    if (HasFailed) {
        return;
    }
    HasFailed = true;
    FirstError.Offset = Offset();
    FirstError.What = what != nullptr ? what : "";
    FirstError.Problem = std::move(problem);
}

bool CByteReader::ReadBytes(std::uint64_t length, std::string& out, const char* what) {
    out.clear();
    if (!Need(length, what)) {
        return false;
    }
    out.assign(Bytes.data() + Position, static_cast<std::size_t>(length));
    Position += static_cast<std::size_t>(length);
    return true;
}

bool CByteReader::Skip(std::uint64_t length, const char* what) {
    if (!Need(length, what)) {
        return false;
    }
    Position += static_cast<std::size_t>(length);
    return true;
}

bool CByteReader::CountFailed(std::uint64_t count, std::size_t minItemSize, const char* what) {
    if (HasFailed) {
        return false;
    }
    // With 39 bytes left and items of 4 bytes, at most 9 fit, so a count of 10 ends here.
    Fail(what, "the count " + std::to_string(count) + " needs at least " +
                   std::to_string(minItemSize) + " bytes each, but only " +
                   std::to_string(Remaining()) + " bytes are left");
    return false;
}

} // namespace qv
