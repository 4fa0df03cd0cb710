#pragma once

#include "core/collection/Keyword.h"

#include <string>
#include <vector>

namespace qv {

class CDocumentIndex;

// A name path names a category by its own name (or a synonym) first, then by the names of
// enough of its ancestors to tell it apart from other categories of the same name.

// Whether every name of the path is the name of the category or of one of its ancestors; the
// first may also be one of the category's synonyms.
[[nodiscard]] bool MatchesNamePath(const CKeyword& keyword, const std::vector<std::string>& names);
// Every live category the path names, in list order.
void FindKeywordsByNamePath(const CDocumentIndex& index, const std::vector<std::string>& names,
                            CKeywordList& out);
// The shortest name path, from the category upwards, that tells it apart.
void MakeNamePath(const CDocumentIndex& index, const CKeyword& keyword,
                  std::vector<std::string>& out);

} // namespace qv
