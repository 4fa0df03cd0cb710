#pragma once

#include "core/platform/Clock.h"

#include <string>
#include <vector>

namespace qv {

// One folder or bookmark as a browser keeps it, already in the program's terms: a UTF-8
// title (empty when the browser has none), the address of a bookmark, and the dates the
// browser stamped, in seconds since 1970 (0: not set).
struct CBrowserBookmark {
    enum class EKind { Folder, Link };
    EKind Kind = EKind::Link;
    // 0 for an entry filed straight under the destination, one more per folder level.
    int Depth = 0;
    std::string Title;
    std::string Address;
    Time Added = 0;
    Time Modified = 0;
};

// A browser's bookmark tree, read whole before anything is filed: the entries in the order
// the browser shows them, every folder before its contents (so depths never grow by more than
// one from one entry to the next), and what was left out on purpose.
struct CBrowserBookmarks {
    std::vector<CBrowserBookmark> Entries;
    int Bookmarklets = 0; // javascript: addresses
    int Queries = 0;      // place: queries (smart folders)
    int Separators = 0;
};

// How reading a browser's bookmarks ended: the tree, or a message that names the file.
struct CBrowserBookmarksResult {
    CBrowserBookmarks Bookmarks;
    std::string Error;
    [[nodiscard]] bool Ok() const { return Error.empty(); }
};

} // namespace qv
