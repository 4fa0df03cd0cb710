/*
 * Reads and writes the primitive items of a help file in memory. Reads go through a byte reader
 * that Seek replaces with one starting at the new offset, while Base remembers that offset so
 * errors can be given as file positions. A failed seek is kept apart from the reader's own error,
 * and either one stops further reading. Writes are appended, and patches wait until TakeBytes.
 */
#include "core/help/HelpFile.h"

namespace qv {

CHelpFile::CHelpFile() : Storing(true), Reader(std::string_view()) {}

CHelpFile::CHelpFile(std::string_view bytes) : Storing(false), Bytes(bytes), Reader(bytes) {}

bool CHelpFile::ReadByte(std::uint8_t& value, const char* what) {
    return !SeekFailed && Reader.ReadU8(value, what);
}

bool CHelpFile::ReadInt(std::int32_t& value, const char* what) {
    value = 0;
    return !SeekFailed && Reader.ReadI32(value, what);
}

bool CHelpFile::ReadString(std::string& value, const char* what) {
    value.clear();
    std::int32_t length = 0;
    if (!ReadInt(length, what)) {
        return false;
    }
    // Tested before the cast, since a negative length would turn into a huge unsigned one.
    if (length < 1) {
        return true;
    }
    return Reader.ReadBytes(static_cast<std::uint64_t>(length), value, what);
}

bool CHelpFile::ReadStringList(std::vector<std::string>& values, const char* what) {
    values.clear();
    std::int32_t count = 0;
    // Even an empty string takes four bytes for its length, so a count of 1000 needs 4000 bytes to
    // follow. Checking this before the resize keeps a damaged count from allocating memory.
    if (!ReadInt(count, what) || !CheckCount(count, sizeof(std::int32_t), what)) {
        return false;
    }
    if (count > 0) {
        values.resize(static_cast<std::size_t>(count));
    }
    for (std::string& value : values) {
        if (!ReadString(value, what)) {
            values.clear();
            return false;
        }
    }
    return true;
}

bool CHelpFile::ReadBytes(std::uint64_t length, std::string& out, const char* what) {
    out.clear();
    return !SeekFailed && Reader.ReadBytes(length, out, what);
}

bool CHelpFile::CheckCount(std::int64_t count, std::size_t minItemSize, const char* what) {
    if (SeekFailed) {
        return false;
    }
    if (count <= 0) {
        return true; // a count below 1 means no items
    }
    return Reader.CheckCount(static_cast<std::uint64_t>(count), minItemSize, what);
}

bool CHelpFile::Seek(std::int64_t offset, const char* what) {
    // A new reader starts without an error, so seeking after a failure would lose the first one.
    if (Failed()) {
        return false;
    }
    // An offset equal to the size is accepted; it leaves nothing to read.
    if (offset < 0 || static_cast<std::uint64_t>(offset) > Bytes.size()) {
        SeekFailed = true;
        SeekError.Offset = Base + Reader.Offset();
        SeekError.What = what != nullptr ? what : "";
        SeekError.Problem = "the position " + std::to_string(offset) +
                            " lies outside the file of " + std::to_string(Bytes.size()) + " bytes";
        return false;
    }
    Base = static_cast<std::size_t>(offset);
    // Offsets count from the start of the file, not from the current position, so the view is cut
    // from the full bytes.
    Reader = CByteReader(Bytes.substr(Base));
    return true;
}

CReadError CHelpFile::Error() const {
    if (SeekFailed) {
        return SeekError;
    }
    CReadError error = Reader.Error();
    // The reader counts from its own first byte: after a seek to 100, an error at its offset 8 is
    // reported as 108.
    error.Offset += Base;
    return error;
}

void CHelpFile::WriteString(std::string_view value) {
    Writer.WriteI32(static_cast<std::int32_t>(value.size()));
    Writer.WriteBytes(value);
}

void CHelpFile::WriteStringList(const std::vector<std::string>& values) {
    Writer.WriteI32(static_cast<std::int32_t>(values.size()));
    for (const std::string& value : values) {
        WriteString(value);
    }
}

// Only noted here; the bytes are changed in TakeBytes, where a later patch of the same offset
// wins.
void CHelpFile::PatchInt(std::size_t offset, std::int32_t value) {
    Patches.emplace_back(offset, value);
}

std::size_t CHelpFile::WritePosition() const {
    return Writer.Bytes().size();
}

std::string CHelpFile::TakeBytes() {
    std::string bytes = Writer.TakeBytes();
    for (const auto& [offset, value] : Patches) {
        const auto raw = static_cast<std::uint32_t>(value);
        for (std::size_t i = 0; i < 4 && offset + i < bytes.size(); ++i) {
            // Lowest byte first: 258 at offset 10 puts 2, 1, 0, 0 into bytes 10 to 13. Whatever
            // would fall past the end is dropped.
            bytes[offset + i] = static_cast<char>((raw >> (8 * i)) & 0xFF);
        }
    }
    Patches.clear();
    return bytes;
}

} // namespace qv
