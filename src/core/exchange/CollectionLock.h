#pragma once

#include <string>

namespace qv {

// Tells programs that share a collection file apart: whoever writes a collection holds its
// lock, an advisory lock on a file beside it ("<collection>.lock"). The system releases the
// lock when its holder ends, however it ends, so a crash leaves no stale lock behind. The
// program holds one for as long as it has the collection open; qvtool takes one before it
// writes a collection and refuses when another process holds it.
class CCollectionLock {
public:
    enum class EState {
        Held,          // this object holds the lock
        HeldElsewhere, // another process (or another lock object) holds it
        Unavailable    // the lock file cannot be created (a read-only folder)
    };

    // holder: the name of this program, written into the lock file with the process id so
    // that a refused program can say who holds the collection.
    explicit CCollectionLock(const std::string& collectionPath, const std::string& holder = {});
    ~CCollectionLock();
    CCollectionLock(const CCollectionLock&) = delete;
    CCollectionLock& operator=(const CCollectionLock&) = delete;

    [[nodiscard]] EState State() const { return Current; }
    [[nodiscard]] bool IsHeld() const { return Current == EState::Held; }
    // When held elsewhere: who holds it, as "qvtool, process 1234"; empty when the holder
    // did not say.
    [[nodiscard]] const std::string& Holder() const { return HolderText; }
    // The lock file of a collection: beside the file its path resolves to, so a symbolic
    // link and the file it names share one lock.
    [[nodiscard]] static std::string LockPath(const std::string& collectionPath);

private:
    int Fd = -1;
    EState Current = EState::Unavailable;
    std::string HolderText;
};

} // namespace qv
