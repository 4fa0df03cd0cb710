#include "core/collection/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

EFileRead Failed(std::string& error, int code) {
    error = std::strerror(code);
    return EFileRead::Failed;
}

EFileRead ReadOpenFile(int fd, std::string& bytes, std::string& error) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return Failed(error, errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return Failed(error, EISDIR);
    }
    if (info.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Failed(error, errno);
        }
        if (got == 0) {
            return EFileRead::Read;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

EFileRead ReadFileBytes(const std::string& path, std::string& bytes, std::string& error) {
    bytes.clear();
    error.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? EFileRead::Missing : Failed(error, errno);
    }
    const EFileRead result = ReadOpenFile(fd, bytes, error);
    ::close(fd);
    if (result != EFileRead::Read) {
        bytes.clear();
    }
    return result;
}

} // namespace qv
