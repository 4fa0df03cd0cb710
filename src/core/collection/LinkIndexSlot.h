#pragma once

#include <cstdint>

namespace qv {

class CHyperlink;

// What the document's look-ups keep in a live link record, so finding a link's place needs no
// table of its own: when it entered the live list, the keys of its name and address, and the
// next links under the same keys. Only the document index reads or writes it. A copied record
// is a new record that no look-up knows, so copying gives an empty slot.
class CLinkIndexSlot {
public:
    CLinkIndexSlot() = default;
    CLinkIndexSlot(const CLinkIndexSlot&) noexcept {}
    CLinkIndexSlot& operator=(const CLinkIndexSlot&) noexcept { return *this; }
    ~CLinkIndexSlot() = default;

    std::uint64_t Order = 0;
    std::uint64_t NameKey = 0;
    std::uint64_t AddressKey = 0;
    CHyperlink* NextByName = nullptr;
    CHyperlink* NextByAddress = nullptr;
    // Which filing holds the record: the index draws a new number, never used before, when it
    // is made and whenever it starts over, so a slot of an earlier filing reads as not filed
    // without the index ever touching records it no longer holds. 0: none.
    std::uint64_t Filing = 0;
};

} // namespace qv
