/*
 * Feeds a regular file to a reader in pieces, through a descriptor the object owns until it is
 * destroyed or opened again. ReadSome returns 0 both at the end and after a failure; Error tells
 * the two apart.
 */
#include "core/collection/FileSource.h"

#include "core/collection/FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace qv {

CFileSource::~CFileSource() {
    if (Descriptor >= 0) {
        ::close(Descriptor);
    }
}

int CFileSource::Open(const std::string& path) {
    if (Descriptor >= 0) {
        ::close(Descriptor);
    }
    Descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    OpenedSize = 0;
    ReadSoFar = 0;
    ReadError = 0;
    if (Descriptor < 0) {
        return errno;
    }
    if (const int error = PrepareRegularFile(Descriptor, OpenedSize); error != 0) {
        ::close(Descriptor);
        // Otherwise the destructor would close this number again, when it may already belong to
        // another file.
        Descriptor = -1;
        OpenedSize = 0;
        return error;
    }
    return 0;
}

std::size_t CFileSource::ReadSome(char* room, std::size_t length) {
    // ReadSoFar never passes OpenedSize, so the difference cannot wrap: with 900 of 1000 bytes
    // read, a request for 256 becomes 100.
    length = static_cast<std::size_t>(std::min<std::uint64_t>(length, OpenedSize - ReadSoFar));
    while (Descriptor >= 0 && ReadError == 0 && length != 0) {
        const ssize_t got = ::read(Descriptor, room, length);
        if (got >= 0) {
            ReadSoFar += static_cast<std::uint64_t>(got);
            return static_cast<std::size_t>(got); // 0: the file was shortened while it was read
        }
        // An interrupted read is tried again; any other error is kept and stops all reading until
        // the next Open.
        if (errno != EINTR) {
            ReadError = errno;
        }
    }
    return 0;
}

} // namespace qv
