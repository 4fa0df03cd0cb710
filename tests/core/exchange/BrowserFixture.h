#pragma once

#include "core/exchange/BrowserBookmarks.h"

#include <string>
#include <vector>

namespace qv {

// A browser's bookmark tree as lines, one per entry: "F1 Title" for a folder, "L2 Title
// <address> added/modified" for a link, the digit being the depth.
[[nodiscard]] std::vector<std::string> PrintBookmarks(const CBrowserBookmarks& bookmarks);

// What a folder holds, file name to bytes, to show that reading left it as it was.
[[nodiscard]] std::vector<std::pair<std::string, std::string>>
FolderContents(const std::string& folder);

} // namespace qv
