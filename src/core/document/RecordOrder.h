#pragma once

#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"

#include <string>
#include <vector>

namespace qv {

// The order links are listed in, by the "Sort Order" setting.
enum ESortOrder : int {
    SortByName = 0,
    SortByRating = 1,
    SortByCreationDate = 2,
    SortByModificationDate = 3,
    SortByLastCalledDate = 4,
    SortByNumberOfCalls = 5,
};

// Sibling categories: top grouping first, bottom last, by name in collation order within a
// grouping. True when a comes before b.
[[nodiscard]] bool KeywordBefore(const CKeyword& a, const CKeyword& b);
// Links: the sort key (names ascending, everything else highest first), ties by name. An
// unknown sort order sorts by name only.
[[nodiscard]] bool HyperlinkBefore(const CHyperlink& a, const CHyperlink& b, int sortOrder);

// Sorts links as HyperlinkBefore orders them, keeping equal links in their order; the keys
// are made once per link and sorted a few characters at a time, so large lists sort without
// n log n comparisons of whole keys.
void SortHyperlinks(std::vector<CHyperlink*>& links, int sortOrder);

// Sorted insertion by name: before the first element whose name collates after the new one.
void InsertKeywordSorted(CKeywordList& list, CKeyword* keyword);
void InsertHyperlinkSorted(CHyperlinkList& list, CHyperlink* link);
// Name paths compared element by element without regard to case; a prefix comes first.
void InsertNamePathSorted(std::vector<std::vector<std::string>>& paths,
                          std::vector<std::string> path);

} // namespace qv
