#pragma once

#include "core/exchange/BrowserBookmarks.h"

#include <string>
#include <string_view>

namespace qv {

// Reads the Bookmarks file of a Chromium or Google Chrome profile (JSON) into the tree the
// browser shows: the folder of the bookmarks bar, then the contents of "Other bookmarks"
// straight under the destination, then the folder of the mobile bookmarks, as the browser's
// own HTML export lays them out. Dates in the file count microseconds since 1601. The file is
// refused before parsing when it is too large, nested too deep or holds an overlong text;
// separators do not exist there, javascript: bookmarklets are counted and left out.
[[nodiscard]] CBrowserBookmarksResult ReadChromiumBookmarks(const std::string& path);

// The same on text already read; name is what messages call the file.
[[nodiscard]] CBrowserBookmarksResult ParseChromiumBookmarks(std::string_view text,
                                                             const std::string& name);

} // namespace qv
