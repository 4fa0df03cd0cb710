/*
 * Checks and reads a file through one descriptor, so the type and size tests apply to the very
 * file that is read.
 */
#include "core/capture/BoundedFile.h"

#include "core/collection/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

bool ReadBoundedFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool fits = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
                      static_cast<unsigned long long>(info.st_size) <= maxBytes;
    // The file can grow after fstat, so the size is checked again once the bytes are in.
    const bool read = fits && ReadOpenRegularFile(fd, bytes) == 0 && bytes.size() <= maxBytes;
    ::close(fd);
    if (!read)
        bytes.clear();
    return read;
}

} // namespace qv
