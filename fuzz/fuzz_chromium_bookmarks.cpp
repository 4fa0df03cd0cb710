// The Chromium Bookmarks reader on any bytes, and the import of whatever it reads: a message
// or a tree, never a crash, and every link it read arrives.
#include "FuzzBrowserImport.h"

#include "core/exchange/ChromiumBookmarksReader.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const CBrowserBookmarksResult read = ParseChromiumBookmarks(bytes, "Bookmarks");
    if (!read.Ok()) {
        return 0;
    }
    fuzz::ImportEveryLink(read.Bookmarks);
    return 0;
}
