#include "core/exchange/CollectionLock.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace qv {

std::string CCollectionLock::LockPath(const std::string& collectionPath) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(collectionPath, error);
    if (error) {
        resolved = std::filesystem::absolute(collectionPath, error);
    }
    return resolved.string() + ".lock";
}

namespace {

// "1234 qvtool" as the holder wrote it becomes "qvtool, process 1234".
std::string ReadHolder(int fd) {
    char text[256];
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    if (got <= 0) {
        return {};
    }
    std::string line(text, static_cast<std::size_t>(got));
    line = line.substr(0, line.find('\n'));
    const auto blank = line.find(' ');
    if (blank == std::string::npos || blank == 0 || blank + 1 == line.size() ||
        line.find_first_not_of("0123456789") != blank) {
        return {};
    }
    return line.substr(blank + 1) + ", process " + line.substr(0, blank);
}

} // namespace

CCollectionLock::CCollectionLock(const std::string& collectionPath, const std::string& holder) {
    Fd = ::open(LockPath(collectionPath).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (Fd < 0) {
        return;
    }
    // A lock of this kind belongs to the open file, so two objects in one process also
    // exclude each other.
    if (::flock(Fd, LOCK_EX | LOCK_NB) == 0) {
        Current = EState::Held;
        const std::string line = std::to_string(::getpid()) + " " + holder + "\n";
        if (::ftruncate(Fd, 0) == 0 && !holder.empty()) {
            (void)!::pwrite(Fd, line.data(), line.size(), 0);
        }
        return;
    }
    Current = errno == EWOULDBLOCK ? EState::HeldElsewhere : EState::Unavailable;
    if (Current == EState::HeldElsewhere) {
        HolderText = ReadHolder(Fd);
    }
    ::close(Fd);
    Fd = -1;
}

CCollectionLock::~CCollectionLock() {
    if (Fd >= 0) {
        // The lock file stays: removing it would let a third process lock a new file while
        // a second still waits on the old one.
        ::close(Fd);
    }
}

} // namespace qv
