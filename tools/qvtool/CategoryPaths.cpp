/*
 * Keeps the path of the last category written as a stack, with a map from category to its index
 * there. Follow first reshapes the stack to end at the wanted category, then Write prints it from
 * the top with cached name literals. Stack and map must change together, or the index lookups go
 * wrong.
 */
#include "CategoryPaths.h"

#include <algorithm>

namespace qv::tool {

void CCategoryPaths::Write(CJsonWriter& json, const CKeyword* keyword) {
    Follow(keyword);
    json.BeginArray();
    for (const CKeyword* step : Chain) {
        json.Quoted(Literal(step));
    }
    json.EndArray();
}

bool CCategoryPaths::OnChain(const CKeyword* keyword) const {
    const auto found = Depth.find(keyword);
    return found != Depth.end() && found->second < Chain.size() && Chain[found->second] == keyword;
}

void CCategoryPaths::CutAfter(std::size_t depth) {
    while (Chain.size() > depth) {
        Depth.erase(Chain.back());
        Chain.pop_back();
    }
}

void CCategoryPaths::Follow(const CKeyword* keyword) {
    if (OnChain(keyword)) {
        CutAfter(Depth[keyword] + 1);
        return;
    }
    // With A, B, C kept and D under A wanted, the cut leaves A and the result is A, D.
    if (keyword->Parent != nullptr && OnChain(keyword->Parent)) {
        CutAfter(Depth[keyword->Parent] + 1);
    } else {
        // Another branch: walk up to the top, or to where the walk comes back to itself.
        CutAfter(0);
        std::vector<const CKeyword*> upwards;
        for (const CKeyword* walk = keyword->Parent; walk != nullptr && walk != keyword;
             walk = walk->Parent) {
            // The 0 only marks the category as seen, so a looped parent chain ends the walk; the
            // real index is set below.
            if (!Depth.emplace(walk, 0).second) {
                break;
            }
            upwards.push_back(walk);
        }
        std::reverse(upwards.begin(), upwards.end());
        for (const CKeyword* step : upwards) {
            Depth[step] = Chain.size();
            Chain.push_back(step);
        }
    }
    Depth[keyword] = Chain.size();
    Chain.push_back(keyword);
}

const std::string& CCategoryPaths::Literal(const CKeyword* keyword) {
    auto found = Literals.find(keyword);
    if (found == Literals.end()) {
        found = Literals.emplace(keyword, CJsonWriter::Quote(keyword->Name)).first;
    }
    return found->second;
}

} // namespace qv::tool
