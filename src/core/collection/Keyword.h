#pragma once

#include "core/collection/RecordList.h"
#include "core/platform/Clock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

// Grouping of a category among its siblings.
enum EGrouping : std::int32_t { GroupingBottom = -1, GroupingNormal = 0, GroupingTop = 1 };

class CKeyword;
using CKeywordList = CRefList<CKeyword>;
using COwningKeywordList = COwningList<CKeyword>;

// One category record. Categories form a forest through Parent.
class CKeyword {
public:
    virtual ~CKeyword() = default;

    std::string Name;
    std::vector<std::string> Synonyms;
    CKeyword* Parent = nullptr;
    std::int32_t Grouping = GroupingNormal;
    bool InRecycleBin = false;
    Time DeletedDate = 0;

    void SetInRecycleBin(bool flag);
    void CopyFrom(const CKeyword& other);
    // True when other is met walking up from this category's parent; never for itself.
    [[nodiscard]] bool IsDescendantOf(const CKeyword* other) const;
    // Fills path with the toplevel ancestor first and this category last.
    void GetPath(CKeywordList& path);
    // The same path for reading: the toplevel ancestor first, this category last.
    [[nodiscard]] std::vector<const CKeyword*> PathFromTop() const;
};

} // namespace qv
