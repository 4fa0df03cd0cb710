#pragma once

#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace qv {

// Who hangs under whom in one pair of category and link lists, taken in one pass, so that
// work on a whole branch stays linear however big the branch is.
class CBranchMap {
public:
    CBranchMap(const CEditableRecords<CKeyword>& keywords,
               const CEditableRecords<CHyperlink>& links);

    // In list order.
    [[nodiscard]] const std::vector<CKeyword*>& ChildrenOf(const CKeyword* keyword) const;
    [[nodiscard]] const std::vector<CHyperlink*>& LinksOf(const CKeyword* keyword) const;

    // Visits root and every category below it, depth first in list order: enter(category)
    // before its children, leave(category) after them. Each category is visited once, even if
    // the parent pointers were to form a loop, and no recursion deepens the stack.
    template <class Enter, class Leave>
    void Walk(CKeyword* root, Enter&& enter, Leave&& leave) const {
        std::unordered_set<const CKeyword*> seen{root};
        std::vector<std::pair<CKeyword*, std::size_t>> stack{{root, 0}};
        enter(root);
        while (!stack.empty()) {
            auto& [keyword, next] = stack.back();
            const auto& children = ChildrenOf(keyword);
            if (next < children.size()) {
                CKeyword* child = children[next++];
                if (seen.insert(child).second) {
                    enter(child);
                    stack.emplace_back(child, 0);
                }
                continue;
            }
            CKeyword* done = keyword;
            stack.pop_back();
            leave(done);
        }
    }

    // root and every category below it.
    [[nodiscard]] std::vector<CKeyword*> Branch(CKeyword* root) const;

private:
    std::unordered_map<const CKeyword*, std::vector<CKeyword*>> Children;
    std::unordered_map<const CKeyword*, std::vector<CHyperlink*>> Links;
};

} // namespace qv
