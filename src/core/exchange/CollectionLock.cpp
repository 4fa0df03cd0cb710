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

CCollectionLock::CCollectionLock(const std::string& collectionPath) {
    Fd = ::open(LockPath(collectionPath).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (Fd < 0) {
        return;
    }
    // A lock of this kind belongs to the open file, so two objects in one process also
    // exclude each other.
    if (::flock(Fd, LOCK_EX | LOCK_NB) == 0) {
        Current = EState::Held;
        return;
    }
    Current = errno == EWOULDBLOCK ? EState::HeldElsewhere : EState::Unavailable;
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
