/*
 * Passes the exchange code's whole-file writes and reads on to the collection's functions and
 * returns their result codes unchanged.
 */
#include "core/exchange/OutputFile.h"

#include "core/collection/FileBytes.h"
#include "core/collection/SafeSave.h"

namespace qv {

int WriteFileAtomically(const std::string& path, std::string_view bytes) {
    return SaveFileSafely(path, bytes);
}

int ReadWholeFile(const std::string& path, std::string& bytes) {
    return ReadRegularFile(path, bytes);
}

} // namespace qv
