#pragma once

#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"

#include <unordered_map>
#include <vector>

namespace qv {

// The live categories and links of a collection as a tree for the writers: the children of
// every category (null: the top level) in the order exports list them, ascending by name in
// collation order without regard to case, equal names in collection order. Built once per
// export so writing stays linear in the size of the collection.
class CExportTree {
public:
    CExportTree(const COwningKeywordList& keywords, const COwningHyperlinkList& links);

    [[nodiscard]] const std::vector<const CKeyword*>& Folders(const CKeyword* parent) const;
    [[nodiscard]] const std::vector<const CHyperlink*>& Links(const CKeyword* parent) const;
    [[nodiscard]] std::size_t LinkCount() const { return Total; }

private:
    struct CNode {
        std::vector<const CKeyword*> Folders;
        std::vector<const CHyperlink*> Links;
    };
    std::unordered_map<const CKeyword*, CNode> Nodes;
    CNode Empty;
    std::size_t Total = 0;
};

} // namespace qv
