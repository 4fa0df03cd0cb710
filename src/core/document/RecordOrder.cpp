#include "core/document/RecordOrder.h"

#include "core/collection/TextCompare.h"

#include <algorithm>
#include <cstdint>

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

// Three characters of a key from a position on, as one number that orders as the keys do:
// 21 bits a character, one more than its value, 0 past the end. False (and no number) when a
// character lies outside what 21 bits hold.
bool KeyChunk(const std::wstring& key, std::size_t from, std::uint64_t& chunk) {
    chunk = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        std::uint64_t slot = 0;
        if (from + i < key.size()) {
            const auto value = static_cast<long long>(key[from + i]);
            if (value < 0 || value >= 0x1FFFFF) {
                return false;
            }
            slot = static_cast<std::uint64_t>(value) + 1;
        }
        chunk = (chunk << 21) | slot;
    }
    return true;
}

struct SName {
    std::uint64_t Chunk;
    std::uint32_t Key;
};

// Sorts the keys of the names three characters at a time: each round reads every key of a
// run of names tied so far once and sorts numbers, and only the keys that still tie go on to
// the next round. (Comparing whole keys instead reads two keys far apart in memory at every
// comparison, and long shared beginnings are common.) The runs wait on a list of their own,
// so however long a name is, the depth of the work does not grow with it.
void SortKeys(std::vector<SName>& names, const std::vector<std::wstring>& keys) {
    struct SRun {
        std::size_t First;
        std::size_t Last;
        std::size_t From; // the characters before are equal in the whole run
    };
    std::vector<SRun> runs{{0, names.size(), 0}};
    while (!runs.empty()) {
        const SRun run = runs.back();
        runs.pop_back();
        if (run.Last - run.First < 2) {
            continue;
        }
        const auto begin = names.begin() + static_cast<std::ptrdiff_t>(run.First);
        const auto end = names.begin() + static_cast<std::ptrdiff_t>(run.Last);
        bool numbered = true;
        bool allEqual = true;
        for (auto it = begin; it != end && numbered; ++it) {
            numbered = KeyChunk(keys[it->Key], run.From, it->Chunk);
            allEqual = allEqual && it->Chunk == begin->Chunk;
        }
        if (!numbered) {
            std::sort(begin, end, [&keys](const SName& a, const SName& b) {
                return keys[a.Key] < keys[b.Key];
            });
            continue;
        }
        if (!allEqual) {
            std::sort(begin, end, [](const SName& a, const SName& b) { return a.Chunk < b.Chunk; });
        }
        for (std::size_t first = run.First; first < run.Last;) {
            std::size_t next = first + 1;
            while (next < run.Last && names[next].Chunk == names[first].Chunk) {
                ++next;
            }
            // Keys that end within these three characters are equal; the others go on.
            if ((names[first].Chunk & 0x1FFFFF) != 0) {
                runs.push_back({first, next, run.From + 3});
            }
            first = next;
        }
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
    // Each name's key is made once and the keys are sorted once; the links are then sorted by
    // their sort key and the rank of their name, numbers only. Equal links keep their order
    // (their first positions break the ties), as a stable sort would.
    struct SEntry {
        long long Key;
        std::uint32_t Rank;
        std::uint32_t Position;
    };
    const std::size_t count = links.size();
    std::vector<std::wstring> keys(count);
    std::vector<SName> names(count);
    std::vector<SEntry> entries(count);
    // One pass over the records, which lie all over memory.
    for (std::size_t i = 0; i < count; ++i) {
        const auto position = static_cast<std::uint32_t>(i);
        keys[i] = CollationKey(links[i]->Name);
        names[i] = {0, position};
        entries[i] = {SortKey(*links[i], sortOrder), 0, position};
    }
    SortKeys(names, keys);
    // Different texts can fold to the same key: they share a rank.
    std::uint32_t next = 0;
    for (std::size_t k = 0; k < count; ++k) {
        if (k > 0 && keys[names[k].Key] != keys[names[k - 1].Key]) {
            ++next;
        }
        entries[names[k].Key].Rank = next;
    }
    std::sort(entries.begin(), entries.end(), [](const SEntry& a, const SEntry& b) {
        if (a.Key != b.Key) {
            return a.Key > b.Key;
        }
        if (a.Rank != b.Rank) {
            return a.Rank < b.Rank;
        }
        return a.Position < b.Position;
    });
    std::vector<CHyperlink*> sorted(count);
    for (std::size_t i = 0; i < count; ++i) {
        sorted[i] = links[entries[i].Position];
    }
    links = std::move(sorted);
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
