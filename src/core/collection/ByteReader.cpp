#include "core/collection/ByteReader.h"

namespace qv {

std::string CReadError::Describe() const {
    std::string text = "at offset " + std::to_string(Offset);
    if (!What.empty()) {
        text += " (" + What + ")";
    }
    return text + ", " + Problem;
}

bool CByteReader::Need(std::uint64_t length, const char* what) {
    if (HasFailed) {
        return false;
    }
    if (length > Remaining()) {
        Fail(what, "the data ends " + std::to_string(length - Remaining()) + " bytes too early (" +
                       std::to_string(length) + " needed, " + std::to_string(Remaining()) +
                       " left)");
        return false;
    }
    return true;
}

void CByteReader::Fail(const char* what, std::string problem) {
    if (HasFailed) {
        return;
    }
    HasFailed = true;
    FirstError.Offset = Position;
    FirstError.What = what != nullptr ? what : "";
    FirstError.Problem = std::move(problem);
}

template <class T> bool CByteReader::ReadLittleEndian(T& value, const char* what) {
    value = 0;
    if (!Need(sizeof(T), what)) {
        return false;
    }
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        value |= static_cast<T>(static_cast<T>(static_cast<unsigned char>(Bytes[Position + i]))
                                << (8 * i));
    }
    Position += sizeof(T);
    return true;
}

bool CByteReader::ReadU8(std::uint8_t& value, const char* what) {
    return ReadLittleEndian(value, what);
}
bool CByteReader::ReadU16(std::uint16_t& value, const char* what) {
    return ReadLittleEndian(value, what);
}
bool CByteReader::ReadU32(std::uint32_t& value, const char* what) {
    return ReadLittleEndian(value, what);
}
bool CByteReader::ReadU64(std::uint64_t& value, const char* what) {
    return ReadLittleEndian(value, what);
}

bool CByteReader::ReadI32(std::int32_t& value, const char* what) {
    std::uint32_t raw = 0;
    const bool ok = ReadU32(raw, what);
    value = static_cast<std::int32_t>(raw);
    return ok;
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

bool CByteReader::CheckCount(std::uint64_t count, std::size_t minItemSize, const char* what) {
    if (HasFailed) {
        return false;
    }
    // Division instead of multiplication, so a huge count cannot overflow the check.
    if (minItemSize != 0 && count > Remaining() / minItemSize) {
        Fail(what, "the count " + std::to_string(count) + " needs at least " +
                       std::to_string(minItemSize) + " bytes each, but only " +
                       std::to_string(Remaining()) + " bytes are left");
        return false;
    }
    return true;
}

} // namespace qv
