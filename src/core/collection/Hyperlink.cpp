/*
 * Carries out the changes to a link record together with the dates they set, and takes the
 * record's memory from a pool. The text and rating setters share Assign, which chooses the date to
 * stamp.
 */
#include "core/collection/Hyperlink.h"

#include "core/collection/RecordPool.h"

#include <new>

namespace qv {

void* CHyperlink::operator new(std::size_t size) {
    // A class made from this one may be larger: it takes the ordinary allocator.
    return size == sizeof(CHyperlink) ? PoolOf<CHyperlink>().Take() : ::operator new(size);
}

void CHyperlink::operator delete(void* record, std::size_t size) noexcept {
    // This must be the same test as in operator new, so that memory returns to the allocator it
    // came from.
    if (size == sizeof(CHyperlink)) {
        PoolOf<CHyperlink>().Give(record);
    } else {
        ::operator delete(record);
    }
}

template <class V> void CHyperlink::Assign(V& field, const V& value, bool isNew) {
    // With isNew the creation date is stamped even if the value is the same; without it, an equal
    // value leaves the modification date alone.
    if (isNew) {
        field = value;
        CreationDate = Now();
    } else if (field != value) {
        field = value;
        ModificationDate = Now();
    }
}

void CHyperlink::SetName(const std::string& text, bool isNew) {
    Assign(Name, text, isNew);
}

void CHyperlink::SetAddress(const std::string& text, bool isNew) {
    Assign(Address, text, isNew);
}

void CHyperlink::SetDescription(const std::string& text, bool isNew) {
    Assign(Description, text, isNew);
}

void CHyperlink::SetRating(std::int32_t value, bool isNew) {
    Assign(Rating, value, isNew);
}

void CHyperlink::SetInRecycleBin(bool flag) {
    InRecycleBin = flag;
    // Setting the flag again renews the date, and clearing it resets the date to 0.
    DeletedDate = flag ? Now() : 0;
}

void CHyperlink::RecordCall() {
    LastCalledDate = Now();
    ++NumberOfCalls;
}

void CHyperlink::InitImported() {
    // Name, address, description and rating are left as they are.
    CreationDate = Now();
    ModificationDate = 0;
    DeletedDate = 0;
    LastCalledDate = 0;
    NumberOfCalls = 0;
    Imported = true;
}

void CHyperlink::CopyFrom(const CHyperlink& other) {
    // Fields are assigned directly because the setters would stamp the present time over the
    // copied dates.
    Name = other.Name;
    Address = other.Address;
    Description = other.Description;
    Rating = other.Rating;
    CreationDate = other.CreationDate;
    ModificationDate = other.ModificationDate;
    DeletedDate = other.DeletedDate;
    LastCalledDate = other.LastCalledDate;
    NumberOfCalls = other.NumberOfCalls;
    Imported = other.Imported;
    InRecycleBin = other.InRecycleBin;
    Keyword = other.Keyword;
}

} // namespace qv
