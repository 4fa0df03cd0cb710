#pragma once

#include "core/collection/LinkIndexSlot.h"
#include "core/collection/RecordList.h"
#include "core/platform/Clock.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace qv {

class CKeyword;

// One link record: an address with its name, comment, rating, dates and call counter, filed
// under at most one category. A link filed under several categories is several records.
class CHyperlink {
public:
    virtual ~CHyperlink() = default;

    // Link records come from a pool of their own (CRecordPool): a collection holds many.
    static void* operator new(std::size_t size);
    static void operator delete(void* record, std::size_t size) noexcept;

    std::string Name;
    std::string Address;
    std::string Description;
    std::int32_t Rating = 0; // -5..+5
    Time CreationDate = 0;
    Time ModificationDate = 0;
    Time DeletedDate = 0;
    Time LastCalledDate = 0;
    std::int32_t NumberOfCalls = 0;
    bool Imported = false;
    bool InRecycleBin = false;
    CKeyword* Keyword = nullptr;
    CLinkIndexSlot IndexSlot;

    // With isNew the field is set and the creation date stamped; otherwise a changed value
    // (strings compared exactly) is set and the modification date stamped.
    void SetName(const std::string& text, bool isNew);
    void SetAddress(const std::string& text, bool isNew);
    void SetDescription(const std::string& text, bool isNew);
    void SetRating(std::int32_t value, bool isNew);

    void SetInRecycleBin(bool flag);
    void RecordCall();
    void InitImported();
    void CopyFrom(const CHyperlink& other);

private:
    template <class V> void Assign(V& field, const V& value, bool isNew);
};

using CHyperlinkList = CRefList<CHyperlink>;
using COwningHyperlinkList = COwningList<CHyperlink>;

} // namespace qv
