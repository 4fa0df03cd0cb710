#pragma once

#include "core/collection/ByteReader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The help file's primitive items, read or written: little-endian ints, strings with an int
// length (a length below 1 is the empty string), string lists with an int count. Reading works
// on the whole file held in memory and is bounded by the bytes present: a damaged length or
// count fails the read instead of allocating what the file cannot hold, and the first failure
// is kept with its place. Writing builds the file in memory (the help compiler stores it).
class CHelpFile {
public:
    // A file to write.
    CHelpFile();
    // A file to read: the bytes are the whole file and must outlive the reader.
    explicit CHelpFile(std::string_view bytes);

    [[nodiscard]] bool IsStoring() const { return Storing; }

    // Reading; each read names what it reads for the error, and gives 0 or empty on failure.
    bool ReadByte(std::uint8_t& value, const char* what);
    bool ReadInt(std::int32_t& value, const char* what);
    bool ReadString(std::string& value, const char* what);
    bool ReadStringList(std::vector<std::string>& values, const char* what);
    // Moves the read position to an absolute offset of the file; an offset outside it fails.
    bool Seek(std::int64_t offset, const char* what);
    // Fails unless count items of at least minItemSize bytes each can still follow.
    bool CheckCount(std::int64_t count, std::size_t minItemSize, const char* what);
    bool ReadBytes(std::uint64_t length, std::string& out, const char* what);

    [[nodiscard]] bool Failed() const { return Reader.Failed() || SeekFailed; }
    // The first read error, with its offset counted from the start of the file.
    [[nodiscard]] CReadError Error() const;

    // Writing.
    void WriteByte(std::uint8_t value) { Writer.WriteU8(value); }
    void WriteInt(std::int32_t value) { Writer.WriteI32(value); }
    void WriteString(std::string_view value);
    void WriteStringList(const std::vector<std::string>& values);
    void WriteBytes(std::string_view bytes) { Writer.WriteBytes(bytes); }
    // Overwrites an int written before, at its absolute offset (offsets known only later).
    void PatchInt(std::size_t offset, std::int32_t value);
    [[nodiscard]] std::size_t WritePosition() const;
    [[nodiscard]] std::string TakeBytes();

private:
    bool Storing;
    std::string_view Bytes;
    std::size_t Base = 0; // file offset of the reader's first byte
    CByteReader Reader;
    bool SeekFailed = false;
    CReadError SeekError;
    CByteWriter Writer;
    std::vector<std::pair<std::size_t, std::int32_t>> Patches;
};

} // namespace qv
