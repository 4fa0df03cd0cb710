/*
 * Sorts both record lists by parent and by category once, in the constructor, and answers lookups
 * from the two maps. They are a snapshot: later changes to the lists or to the Parent and Keyword
 * pointers do not show in them.
 */
#include "core/document/BranchMap.h"

namespace qv {

namespace {

template <class T>
const std::vector<T*>& Entry(const std::unordered_map<const CKeyword*, std::vector<T*>>& map,
                             const CKeyword* keyword) {
    // Static, so the reference returned for a category without an entry stays valid after the
    // call.
    static const std::vector<T*> None;
    auto found = map.find(keyword);
    return found == map.end() ? None : found->second;
}

} // namespace

CBranchMap::CBranchMap(const CEditableRecords<CKeyword>& keywords,
                       const CEditableRecords<CHyperlink>& links) {
    for (CKeyword* keyword : keywords) {
        // Top-level categories get no entry, so ChildrenOf(nullptr) is empty.
        if (keyword->Parent != nullptr) {
            Children[keyword->Parent].push_back(keyword);
        }
    }
    for (CHyperlink* link : links) {
        if (link->Keyword != nullptr) {
            Links[link->Keyword].push_back(link);
        }
    }
}

const std::vector<CKeyword*>& CBranchMap::ChildrenOf(const CKeyword* keyword) const {
    return Entry(Children, keyword);
}

const std::vector<CHyperlink*>& CBranchMap::LinksOf(const CKeyword* keyword) const {
    return Entry(Links, keyword);
}

std::vector<CKeyword*> CBranchMap::Branch(CKeyword* root) const {
    std::vector<CKeyword*> branch;
    Walk(
        root, [&branch](CKeyword* keyword) { branch.push_back(keyword); }, [](CKeyword*) {});
    return branch;
}

} // namespace qv
