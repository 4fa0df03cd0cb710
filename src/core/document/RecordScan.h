#pragma once

#include "core/collection/RecordList.h"

#include <cstddef>
#include <vector>

namespace qv {

// Asks for the memory of a record, every cache line of it, before it is read.
template <class T> void PrefetchRecord(const T* record) {
    constexpr std::size_t Line = 64;
    const auto* bytes = reinterpret_cast<const char*>(record);
    for (std::size_t offset = 0; offset < sizeof(T); offset += Line) {
        __builtin_prefetch(bytes + offset);
    }
}

// The records of the list that pass test, in list order; test is asked once for each record.
//
// What a search looks at is scattered over the heap: the list's nodes, the records and their
// texts, and each step along the list waits for the node before. So the list is walked from
// both ends at once (two waits overlap), each record is asked for as soon as its node is read,
// its texts (by prefetchTexts) a few records later, and it is tested a few records later
// still, once they are there.
template <class T, class PrefetchTexts, class Test>
std::vector<T*> SelectInListOrder(const CEditableRecords<T>& list, PrefetchTexts prefetchTexts,
                                  Test test) {
    constexpr std::size_t TextsLag = 8;
    constexpr std::size_t TestLag = 24;
    const std::size_t count = list.GetCount();
    std::vector<T*> records(count);
    std::vector<char> passed(count, 0);
    const auto fetch = [&records](std::size_t i, T* record) {
        records[i] = record;
        PrefetchRecord(record);
    };
    // Read: [0, first) and [last, count); tested: [0, tested) and [testedBack, count).
    std::size_t first = 0;
    std::size_t last = count;
    std::size_t tested = 0;
    std::size_t testedBack = count;
    auto front = list.begin();
    auto back = list.end();
    while (first < last) {
        fetch(first++, *front++);
        if (first < last) {
            fetch(--last, *--back);
        }
        if (first > TextsLag) {
            prefetchTexts(*records[first - 1 - TextsLag]);
        }
        if (last + TextsLag < count) {
            prefetchTexts(*records[last + TextsLag]);
        }
        for (; tested + TestLag < first; ++tested) {
            passed[tested] = test(*records[tested]) ? 1 : 0;
        }
        for (; testedBack > last + TestLag; --testedBack) {
            passed[testedBack - 1] = test(*records[testedBack - 1]) ? 1 : 0;
        }
    }
    for (; tested < testedBack; ++tested) {
        passed[tested] = test(*records[tested]) ? 1 : 0;
    }
    std::vector<T*> selected;
    for (std::size_t i = 0; i < count; ++i) {
        if (passed[i] != 0) {
            selected.push_back(records[i]);
        }
    }
    return selected;
}

} // namespace qv
