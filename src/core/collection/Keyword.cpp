#include "core/collection/Keyword.h"

#include <algorithm>

namespace qv {

void CKeyword::SetInRecycleBin(bool flag) {
    InRecycleBin = flag;
    DeletedDate = flag ? Now() : 0;
}

void CKeyword::CopyFrom(const CKeyword& other) {
    Name = other.Name;
    Synonyms = other.Synonyms;
    Parent = other.Parent;
    Grouping = other.Grouping;
    InRecycleBin = other.InRecycleBin;
    DeletedDate = other.DeletedDate;
}

bool CKeyword::IsDescendantOf(const CKeyword* other) const {
    if (other == nullptr) {
        return false;
    }
    // The chain is bounded by the collection's size; a cycle (which the operations never
    // create) must not hang the caller, so stop when the walk comes back to this category.
    for (const CKeyword* walk = Parent; walk != nullptr && walk != this; walk = walk->Parent) {
        if (walk == other) {
            return true;
        }
    }
    return false;
}

void CKeyword::GetPath(CKeywordList& path) {
    path.RemoveAll();
    for (CKeyword* walk = this; walk != nullptr; walk = walk->Parent) {
        path.AddHead(walk);
        if (walk->Parent == this) {
            break;
        }
    }
}

std::vector<const CKeyword*> CKeyword::PathFromTop() const {
    std::vector<const CKeyword*> path;
    for (const CKeyword* walk = this; walk != nullptr; walk = walk->Parent) {
        path.push_back(walk);
        if (walk->Parent == this) {
            break;
        }
    }
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace qv
