#include "core/document/RecordOrder.h"

#include "core/collection/TextCompare.h"

#include <algorithm>

namespace qv {

namespace {

// Negative when a is listed first: the larger value of a "highest first" key comes first.
template <class V> int Descending(V a, V b) {
    return a > b ? -1 : (a < b ? 1 : 0);
}

int CompareKey(const CHyperlink& a, const CHyperlink& b, int sortOrder) {
    switch (sortOrder) {
    case SortByRating:
        return Descending(a.Rating, b.Rating);
    case SortByCreationDate:
        return Descending(a.CreationDate, b.CreationDate);
    case SortByModificationDate:
        return Descending(a.ModificationDate, b.ModificationDate);
    case SortByLastCalledDate:
        return Descending(a.LastCalledDate, b.LastCalledDate);
    case SortByNumberOfCalls:
        return Descending(a.NumberOfCalls, b.NumberOfCalls);
    default:
        // By name, and every unknown order falls through to the name as well.
        return 0;
    }
}

// The key of a sort order other than by name, highest first; the same for every link when
// sorting by name (or by an order the program does not know), as CompareKey has it.
long long SortKey(const CHyperlink& link, int sortOrder) {
    switch (sortOrder) {
    case SortByRating:
        return link.Rating;
    case SortByCreationDate:
        return link.CreationDate;
    case SortByModificationDate:
        return link.ModificationDate;
    case SortByLastCalledDate:
        return link.LastCalledDate;
    case SortByNumberOfCalls:
        return link.NumberOfCalls;
    default:
        return 0;
    }
}

int ComparePaths(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (const int c = CompareNoCase(a[i], b[i]); c != 0) {
            return c;
        }
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

template <class T> void InsertByName(CRefList<T>& list, T* item) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (CompareCollate((*it)->Name, item->Name) > 0) {
            list.InsertBefore(it, item);
            return;
        }
    }
    list.AddTail(item);
}

} // namespace

bool KeywordBefore(const CKeyword& a, const CKeyword& b) {
    if (a.Grouping != b.Grouping) {
        return a.Grouping > b.Grouping;
    }
    return CompareCollate(a.Name, b.Name) < 0;
}

bool HyperlinkBefore(const CHyperlink& a, const CHyperlink& b, int sortOrder) {
    if (const int key = CompareKey(a, b, sortOrder); key != 0) {
        return key < 0;
    }
    return CompareCollate(a.Name, b.Name) < 0;
}

void SortHyperlinks(std::vector<CHyperlink*>& links, int sortOrder) {
    struct SKeyed {
        CHyperlink* Link;
        long long Key;
        std::wstring Name;
    };
    std::vector<SKeyed> keyed;
    keyed.reserve(links.size());
    for (CHyperlink* link : links) {
        keyed.push_back(SKeyed{link, SortKey(*link, sortOrder), CollationKey(link->Name)});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const SKeyed& a, const SKeyed& b) {
        return a.Key != b.Key ? a.Key > b.Key : a.Name < b.Name;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        links[i] = keyed[i].Link;
    }
}

void InsertKeywordSorted(CKeywordList& list, CKeyword* keyword) {
    InsertByName(list, keyword);
}

void InsertHyperlinkSorted(CHyperlinkList& list, CHyperlink* link) {
    InsertByName(list, link);
}

void InsertNamePathSorted(std::vector<std::vector<std::string>>& paths,
                          std::vector<std::string> path) {
    auto position = std::find_if(paths.begin(), paths.end(), [&path](const auto& existing) {
        return ComparePaths(existing, path) > 0;
    });
    paths.insert(position, std::move(path));
}

} // namespace qv
