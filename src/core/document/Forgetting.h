#pragma once

#include "core/collection/RecordList.h"
#include "core/collection/Selection.h"

#include <unordered_set>

namespace qv {

// Removes every entry of list that is one of records, keeping the order of the rest; linear
// in the list, whatever the number of records.
template <class T>
void RemoveRecords(CRefList<T>& list, const std::unordered_set<const T*>& records) {
    for (auto it = list.begin(); it != list.end();) {
        it = records.contains(*it) ? list.RemoveAt(it) : std::next(it);
    }
}

// ForgetHyperlink for a set of links at once.
inline void ForgetHyperlinks(CSelection& selection,
                             const std::unordered_set<const CHyperlink*>& links) {
    RemoveRecords(selection.Hyperlinks, links);
    if (links.contains(selection.FocusHyperlink)) {
        selection.FocusHyperlink = nullptr;
    }
}

} // namespace qv
