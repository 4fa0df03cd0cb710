#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// Where a reader's bytes come from when they are not all in memory at once: a file read a
// piece at a time.
class CByteSource {
public:
    virtual ~CByteSource() = default;
    // Reads up to `length` bytes into `room`: how many came, 0 at the end of the input. A
    // source that fails keeps its error for its owner and reads as ended.
    virtual std::size_t ReadSome(char* room, std::size_t length) = 0;
};

// Reads little-endian values from a block of bytes held in memory, or from a source through a
// window of its bytes. Every read is checked against the bytes that remain; the first failure
// is kept and every later read fails too, so a reader can run a whole record and check once.
// Counts read from the input are only trusted as far as the remaining bytes could hold that
// many items.
class CByteReader {
public:
    explicit CByteReader(std::string_view bytes) : Bytes(bytes), Size(bytes.size()) {}
    // The bytes a window holds at least, unless the input ends before: small enough to stay
    // in the processor's cache while it is read.
    static constexpr std::size_t DefaultWindowBytes = 256 << 10;

    // The input is the first `size` bytes of source (fewer when it ends before), read a window
    // at a time: views of it (ReadView) stay valid until the next read.
    CByteReader(CByteSource& source, std::uint64_t size,
                std::size_t windowBytes = DefaultWindowBytes)
        : Size(size), Source(&source), WindowBytes(windowBytes) {}

    // Each read names what it reads, for the error; on failure the value is set to 0. The
    // reads that succeed are inline: a collection file is millions of small values.
    bool ReadU8(std::uint8_t& value, const char* what) { return ReadLittleEndian(value, what); }
    bool ReadU16(std::uint16_t& value, const char* what) { return ReadLittleEndian(value, what); }
    bool ReadU32(std::uint32_t& value, const char* what) { return ReadLittleEndian(value, what); }
    bool ReadU64(std::uint64_t& value, const char* what) { return ReadLittleEndian(value, what); }
    bool ReadI32(std::int32_t& value, const char* what) {
        std::uint32_t raw = 0;
        const bool ok = ReadU32(raw, what);
        value = static_cast<std::int32_t>(raw);
        return ok;
    }
    // Reads `length` raw bytes into out (replacing its contents).
    bool ReadBytes(std::uint64_t length, std::string& out, const char* what);
    // The next `length` bytes as a view of the input, which must outlive it; empty on failure.
    bool ReadView(std::uint64_t length, std::string_view& out, const char* what) {
        out = {};
        if (!Need(length, what)) {
            return false;
        }
        out = Bytes.substr(Position, static_cast<std::size_t>(length));
        Position += static_cast<std::size_t>(length);
        return true;
    }
    bool Skip(std::uint64_t length, const char* what);

    // Succeeds when `count` items of at least `minItemSize` bytes each can still be present,
    // so a caller may reserve room for them; otherwise fails with a clear error.
    bool CheckCount(std::uint64_t count, std::size_t minItemSize, const char* what) {
        // Division instead of multiplication, so a huge count cannot overflow the check.
        if (!HasFailed && (minItemSize == 0 || count <= Remaining() / minItemSize)) {
            return true;
        }
        return CountFailed(count, minItemSize, what);
    }

    // Records a failure found by the caller (a value that makes no sense) at the current offset.
    void Fail(const char* what, std::string problem);

    [[nodiscard]] bool Failed() const { return HasFailed; }
    [[nodiscard]] const CReadError& Error() const { return FirstError; }
    [[nodiscard]] std::size_t Offset() const { return static_cast<std::size_t>(Base) + Position; }
    [[nodiscard]] std::size_t Remaining() const {
        return static_cast<std::size_t>(Size - Offset());
    }
    [[nodiscard]] bool AtEnd() const { return Remaining() == 0; }

private:
    // Checks that `length` more bytes are there; fails with an end-of-input error otherwise.
    bool Need(std::uint64_t length, const char* what) {
        return (!HasFailed && length <= Bytes.size() - Position) || More(length, what);
    }
    // The slow side of Need, out of line: brings the next bytes of the source into the window.
    bool More(std::uint64_t length, const char* what);
    // The failing side of Need and CheckCount, out of line: always false.
    bool Short(std::uint64_t length, const char* what);
    bool CountFailed(std::uint64_t count, std::size_t minItemSize, const char* what);

    template <class T> bool ReadLittleEndian(T& value, const char* what) {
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

    std::string_view Bytes;   // the whole input, or the window of it read last
    std::size_t Position = 0; // in Bytes
    std::uint64_t Base = 0;   // where Bytes begins in the input
    std::uint64_t Size = 0;   // of the input; lowered when a source ends before it
    CByteSource* Source = nullptr;
    std::size_t WindowBytes = 0;
    std::unique_ptr<char[]> Window;
    std::size_t WindowCapacity = 0;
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
