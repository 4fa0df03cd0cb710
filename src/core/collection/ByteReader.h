#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// What went wrong first while reading binary input: where, while reading what, and why.
struct CReadError {
    std::size_t Offset = 0;
    std::string What;
    std::string Problem;

    // "at offset 12 (link name), the data ends 3 bytes too early (...)"
    [[nodiscard]] std::string Describe() const;
};

// Reads little-endian values from a block of bytes held in memory. Every read is checked
// against the bytes that remain; the first failure is kept and every later read fails too, so
// a reader can run a whole record and check once. Counts read from the input are only trusted
// as far as the remaining bytes could hold that many items.
class CByteReader {
public:
    explicit CByteReader(std::string_view bytes) : Bytes(bytes) {}

    // Each read names what it reads, for the error; on failure the value is set to 0.
    bool ReadU8(std::uint8_t& value, const char* what);
    bool ReadU16(std::uint16_t& value, const char* what);
    bool ReadU32(std::uint32_t& value, const char* what);
    bool ReadU64(std::uint64_t& value, const char* what);
    bool ReadI32(std::int32_t& value, const char* what);
    // Reads `length` raw bytes into out (replacing its contents).
    bool ReadBytes(std::uint64_t length, std::string& out, const char* what);
    bool Skip(std::uint64_t length, const char* what);

    // Succeeds when `count` items of at least `minItemSize` bytes each can still be present,
    // so a caller may reserve room for them; otherwise fails with a clear error.
    bool CheckCount(std::uint64_t count, std::size_t minItemSize, const char* what);

    // Records a failure found by the caller (a value that makes no sense) at the current offset.
    void Fail(const char* what, std::string problem);

    [[nodiscard]] bool Failed() const { return HasFailed; }
    [[nodiscard]] const CReadError& Error() const { return FirstError; }
    [[nodiscard]] std::size_t Offset() const { return Position; }
    [[nodiscard]] std::size_t Remaining() const { return Bytes.size() - Position; }
    [[nodiscard]] bool AtEnd() const { return Position == Bytes.size(); }

private:
    // Checks that `length` more bytes are there; fails with an end-of-input error otherwise.
    bool Need(std::uint64_t length, const char* what);
    template <class T> bool ReadLittleEndian(T& value, const char* what);

    std::string_view Bytes;
    std::size_t Position = 0;
    bool HasFailed = false;
    CReadError FirstError;
};

// Appends little-endian values to a memory buffer; the counterpart of CByteReader.
class CByteWriter {
public:
    void WriteU8(std::uint8_t value) { Buffer.push_back(static_cast<char>(value)); }
    void WriteU16(std::uint16_t value) { WriteLittleEndian(value); }
    void WriteU32(std::uint32_t value) { WriteLittleEndian(value); }
    void WriteU64(std::uint64_t value) { WriteLittleEndian(value); }
    void WriteI32(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value)); }
    void WriteBytes(std::string_view bytes) { Buffer.append(bytes); }

    void Reserve(std::size_t size) { Buffer.reserve(size); }
    [[nodiscard]] const std::string& Bytes() const { return Buffer; }
    [[nodiscard]] std::string TakeBytes() { return std::move(Buffer); }

private:
    template <class T> void WriteLittleEndian(T value) {
        char bytes[sizeof(T)];
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
        Buffer.append(bytes, sizeof(T));
    }

    std::string Buffer;
};

} // namespace qv
