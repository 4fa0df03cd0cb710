#pragma once

#include "core/exchange/BrowserBookmarks.h"

#include <string>

namespace qv {

// Reads the bookmarks of a Firefox places.sqlite, never writing to it: the database is opened
// read-only and immutable, so a running Firefox that holds it is neither blocked nor changed.
// While Firefox is writing (a "-wal" or "-journal" file beside it holds changes not yet in
// the database) a private copy of the database with those files is read instead, so the
// newest bookmarks come along. The tree is the one Firefox shows: the contents of the
// Bookmarks Menu, then the folders "Bookmarks Toolbar", "Other Bookmarks" and "Mobile
// Bookmarks" when they hold anything, each in Firefox's order. Separators, place: queries and
// javascript: bookmarklets are counted and left out. A damaged, truncated or empty database
// gives a message naming the file.
[[nodiscard]] CBrowserBookmarksResult ReadPlacesBookmarks(const std::string& path);

} // namespace qv
