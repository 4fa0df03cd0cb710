#pragma once

#include <cstddef>
#include <memory>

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

// An allocator for the nodes of a container of records (one node at a time, as a list asks for
// them) from the pool of their size; any other request takes the ordinary allocator. It holds
// no state, so containers using it move and swap as with the standard one.
template <class T> class CPooledAllocator {
public:
    using value_type = T;

    CPooledAllocator() = default;
    template <class U> CPooledAllocator(const CPooledAllocator<U>&) noexcept {}

    [[nodiscard]] T* allocate(std::size_t count) {
        return count == 1 ? static_cast<T*>(PoolOf<T>().Take())
                          : std::allocator<T>().allocate(count);
    }
    void deallocate(T* item, std::size_t count) noexcept {
        if (count == 1) {
            PoolOf<T>().Give(item);
        } else {
            std::allocator<T>().deallocate(item, count);
        }
    }

    template <class U> bool operator==(const CPooledAllocator<U>&) const noexcept { return true; }
};

} // namespace qv
