#pragma once

#include "core/collection/ByteReader.h"
#include "core/collection/Collection.h"
#include "core/collection/FilePieces.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// The outcome of reading a collection file. The first three are the reader's results 0, 1
// and 2; Damaged is a file that ends early or holds a length that cannot be right.
enum class ECollectionRead {
    Read = 0,         // the collection was read and replaces the target's contents
    WrongMagic = 1,   // not a collection file: nothing after the magic was read
    WrongVersion = 2, // another version: nothing after the version was read
    Damaged = 3       // truncated or damaged: Error says where and what
};

struct CCollectionReadResult {
    ECollectionRead Result = ECollectionRead::Damaged;
    std::string Error; // for Damaged: "at offset N (field): problem"
};

struct CCollectionWriteResult {
    bool Ok = false;
    std::string Error;  // why the collection cannot be written; empty when a piece failed
    int PieceError = 0; // the error number of the piece that could not be written
    explicit operator bool() const { return Ok; }
};

// Reads a whole collection file held in memory. The file is decoded into a collection of its
// own that replaces `into` only when it was read completely, so every other outcome leaves
// `into` exactly as it was. Strings become UTF-8; stored links filed under several categories
// become one record per category.
[[nodiscard]] CCollectionReadResult SerializeCollection(std::string_view bytes, CCollection& into);
// The same for the first `size` bytes of a source (a collection file read a piece at a time),
// through a window of at least `windowBytes`. A source that fails reads as ended there: its
// owner tells a read error from a damaged file.
[[nodiscard]] CCollectionReadResult
SerializeCollection(CByteSource& source, std::uint64_t size, CCollection& into,
                    std::size_t windowBytes = CByteReader::DefaultWindowBytes);

// Writes the whole collection into `out` (replacing its contents). Fails, leaving `out`
// empty, when a record holds a time the file cannot store.
[[nodiscard]] CCollectionWriteResult SerializeCollection(const CCollection& from, std::string& out);
// The same, handing the bytes on while they are written, in pieces of about a mebibyte: the
// pieces in order are `out`. Writing stops at the first piece that handOn cannot take, or
// with the first time that cannot be stored, after which nothing more is handed on.
[[nodiscard]] CCollectionWriteResult SerializeCollection(const CCollection& from, std::string& out,
                                                         const FFilePieces& handOn);

// The file of an empty collection whose start-up selection is reset: what a first start and
// `qvtool new` write.
[[nodiscard]] std::string EmptyCollectionFile();

// The address scrambler of older files: XOR with a fixed table, `position` running through
// the file modulo 128. Applying it twice gives the original bytes. This writer never
// scrambles; readers (and tests that build scrambled files) use it.
void ScrambleBytes(std::string& bytes, std::size_t& position);

} // namespace qv
