#pragma once

#include "JsonWriter.h"

#include "core/collection/Keyword.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace qv::tool {

// Writes the path of a category as a JSON array of names from the top down. Each name becomes
// a JSON literal once, and a path is built from its parent's: the path written last is kept,
// and a category whose parent lies on it only cuts it there and adds itself, so a collection
// listed parents first (however deep) costs one step per category beyond the writing itself.
class CCategoryPaths {
public:
    void Write(CJsonWriter& json, const CKeyword* keyword);

private:
    void Follow(const CKeyword* keyword);
    void CutAfter(std::size_t depth);
    [[nodiscard]] bool OnChain(const CKeyword* keyword) const;
    [[nodiscard]] const std::string& Literal(const CKeyword* keyword);

    std::vector<const CKeyword*> Chain;
    std::unordered_map<const CKeyword*, std::size_t> Depth; // index in Chain
    std::unordered_map<const CKeyword*, std::string> Literals;
};

} // namespace qv::tool
