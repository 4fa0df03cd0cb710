#pragma once

#include "core/collection/Keyword.h"

#include <string>
#include <vector>

namespace qv {

class CDocumentIndex;
class CLetterTable;

// A name or synonym shown for a category in the alphabetical list or the search results, with
// the category that supplied it first.
struct CKeywordName {
    std::string Text;
    CKeyword* Keyword = nullptr;
};

// A name path names a category by its own name (or a synonym) first, then by the names of
// enough of its ancestors to tell it apart from other categories of the same name.

// Whether every name of the path is the name of the category or of one of its ancestors; the
// first may also be one of the category's synonyms.
[[nodiscard]] bool MatchesNamePath(const CKeyword& keyword, const std::vector<std::string>& names);
// Whether the category is one a path's names name: its own name is one of them, or one of its
// synonyms is the first.
[[nodiscard]] bool NamedByPath(const CKeyword& keyword, const std::vector<std::string>& names);
// The categories an item of the alphabetical list opens into, each name once, in list order:
// when the path names one category (single), the subcategories below the deepest category the
// path names; otherwise, for the categories it names, the parents that tell their branches
// apart.
[[nodiscard]] std::vector<CKeyword*> NamePathBranches(const CEditableRecords<CKeyword>& keywords,
                                                      const std::vector<std::string>& names,
                                                      bool single);
// The names and synonyms of live categories filed under the letter, each text once, in list
// order.
[[nodiscard]] std::vector<CKeywordName> NamesUnderLetter(const CEditableRecords<CKeyword>& keywords,
                                                         const CLetterTable& letters, char letter);
// Every live category the path names, in list order.
void FindKeywordsByNamePath(const CDocumentIndex& index, const std::vector<std::string>& names,
                            CKeywordList& out);
// The shortest name path, from the category upwards, that tells it apart.
void MakeNamePath(const CDocumentIndex& index, const CKeyword& keyword,
                  std::vector<std::string>& out);

} // namespace qv
