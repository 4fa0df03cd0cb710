#pragma once

#include <cstddef>

namespace qv {

// Room for records of one size, carved from blocks of 2 MiB that are taken from the system
// with their pages made at once: the links of a large collection take a few dozen blocks
// instead of one allocation each, and the system does not fault their pages in one at a time.
// A record given back is kept for the next record of that size; the blocks stay with the
// program. Builds with the address sanitizer use the ordinary allocator, so that a read of a
// destroyed record is still caught.
class CRecordPool {
public:
    explicit CRecordPool(std::size_t slotSize);
    CRecordPool(const CRecordPool&) = delete;
    CRecordPool& operator=(const CRecordPool&) = delete;

    // Room for one record of the pool's size; throws std::bad_alloc when there is none.
    [[nodiscard]] void* Take();
    // Room that Take gave, for a later record.
    void Give(void* slot) noexcept;

private:
    struct CFreeSlot {
        CFreeSlot* Next;
    };

    std::size_t SlotSize;
    CFreeSlot* Free = nullptr;
    // The part of the newest block not handed out yet.
    char* Unused = nullptr;
    char* UnusedEnd = nullptr;
};

// The pool of records of type T. Each thread has its own, so none is shared without a lock; a
// record destroyed by another thread than the one that made it serves that other thread next.
template <class T> CRecordPool& PoolOf() {
    thread_local CRecordPool pool(sizeof(T));
    return pool;
}

} // namespace qv
