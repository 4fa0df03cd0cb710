/*
 * Reads regular files whole into a string. ReadFileBytes calls ReadRegularFile, which opens the
 * path and passes the descriptor to ReadOpenRegularFile; that one has PrepareRegularFile check the
 * file and tell its size before it reads. The inner functions return 0 or an error number, and
 * only ReadFileBytes turns this into an outcome with text.
 */
#include "core/collection/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

std::string ReadErrorText(int error) {
    return error == NotRegularFileError ? "Not a regular file" : std::strerror(error);
}

int PrepareRegularFile(int fd, std::uint64_t& size) {
    size = 0;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return errno;
    }
    if (!S_ISREG(info.st_mode)) {
        // A folder has a system error number of its own; the other kinds share the program's.
        return S_ISDIR(info.st_mode) ? EISDIR : NotRegularFileError;
    }
    // The file was opened without waiting (a pipe put in its place since would otherwise
    // block the open); reading a regular file waits as usual.
    if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0 && (flags & O_NONBLOCK) != 0) {
        (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    size = static_cast<std::uint64_t>(info.st_size);
    return 0;
}

int ReadOpenRegularFile(int fd, std::string& bytes) {
    bytes.clear();
    std::uint64_t fileSize = 0;
    if (const int error = PrepareRegularFile(fd, fileSize); error != 0) {
        return error;
    }
    const auto size = static_cast<std::size_t>(fileSize);
    bytes.resize(size);
    std::size_t have = 0;
    // One read may deliver less than was asked for, so the loop continues after the bytes it
    // already has.
    while (have < size) {
        const ssize_t got = ::read(fd, bytes.data() + have, size - have);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Saved first, because later calls may change errno.
            const int error = errno;
            bytes.clear();
            return error;
        }
        if (got == 0) {
            break; // the file was shortened while it was read
        }
        have += static_cast<std::size_t>(got);
    }
    // Cuts off the part that was never filled: if 100 bytes were expected and 60 came, 60 remain.
    bytes.resize(have);
    return 0;
}

int ReadRegularFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const int error = ReadOpenRegularFile(fd, bytes);
    ::close(fd);
    return error;
}

EFileRead ReadFileBytes(const std::string& path, std::string& bytes, std::string& error) {
    error.clear();
    const int result = ReadRegularFile(path, bytes);
    if (result == 0) {
        return EFileRead::Read;
    }
    // A missing path is an outcome of its own and leaves the error text empty.
    if (result == ENOENT) {
        return EFileRead::Missing;
    }
    error = ReadErrorText(result);
    return EFileRead::Failed;
}

} // namespace qv
