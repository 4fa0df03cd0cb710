/*
 * Serves a slot from the list of returned slots first, then from the rest of the newest block, and
 * maps another block only when both fail. The list runs through the returned slots themselves, so
 * it needs no memory of its own. Nothing here locks, so one pool must not be used by two threads
 * at once.
 */
#include "core/collection/RecordPool.h"

#include <cstdint>
#include <new>
#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define QV_POOL_RECORDS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_POOL_RECORDS 0
#endif
#endif
#ifndef QV_POOL_RECORDS
#define QV_POOL_RECORDS 1
#endif

namespace qv {

namespace {

constexpr std::size_t BlockBytes = 2 << 20;
constexpr std::size_t SlotAlignment = alignof(std::max_align_t);

} // namespace

// Rounds up so that each slot in a block stays aligned: with an alignment of 16, 40 bytes become
// 48.
CRecordPool::CRecordPool(std::size_t slotSize)
    : SlotSize((slotSize + SlotAlignment - 1) / SlotAlignment * SlotAlignment) {}

void* CRecordPool::Take() {
    if (!QV_POOL_RECORDS || SlotSize > BlockBytes) {
        return ::operator new(SlotSize);
    }
    if (Free != nullptr) {
        CFreeSlot* slot = Free;
        Free = slot->Next;
        return slot;
    }
    if (static_cast<std::size_t>(UnusedEnd - Unused) < SlotSize) {
        void* block = ::mmap(nullptr, BlockBytes, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (block == MAP_FAILED) {
            throw std::bad_alloc();
        }
        // What was left of the previous block (less than a slot) stays unused.
        Unused = static_cast<char*>(block);
        UnusedEnd = Unused + BlockBytes;
    }
    void* slot = Unused;
    Unused += SlotSize;
    return slot;
}

void CRecordPool::Give(void* slot) noexcept {
    if (slot == nullptr) {
        return;
    }
    // Must match the test in Take, so that a slot returns to the allocator it came from.
    if (!QV_POOL_RECORDS || SlotSize > BlockBytes) {
        ::operator delete(slot);
        return;
    }
    auto* free = static_cast<CFreeSlot*>(slot);
    free->Next = Free;
    Free = free;
}

} // namespace qv
