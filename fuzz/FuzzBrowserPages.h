#pragma once

// What the fuzz targets of the browser capture share: whatever a reader makes of its bytes,
// the pages it gives and the proposals merged from them hold only valid UTF-8, and the
// proposals are links a user could file.
#include "core/capture/BrowserWindowList.h"
#include "core/collection/Utf8.h"

#include <cstdlib>
#include <set>
#include <vector>

namespace qv::fuzz {

inline void CheckPages(const std::vector<CBrowserPage>& pages, const std::string& browser) {
    for (const CBrowserPage& page : pages) {
        if (!IsValidUtf8(page.Title) || !IsValidUtf8(page.Address) || page.Browser != browser)
            std::abort();
    }
    std::set<std::string> addresses;
    for (const CBrowserPage& page : CBrowserWindowList::Merge(pages)) {
        const bool web = page.Address.find("://") != std::string::npos;
        const bool oneLine =
            page.Address.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
        if (!web || !oneLine || page.Title.empty() || !addresses.insert(page.Address).second)
            std::abort();
    }
}

} // namespace qv::fuzz
