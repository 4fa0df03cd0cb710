#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

// One page a running browser shows: its title and address, and how recently the user looked
// at it, so that the page just looked at can be proposed first.
struct CBrowserPage {
    std::string Title;
    std::string Address;
    // The tab is the selected one of its window.
    bool Selected = false;
    // Larger is more recent: the window's last activation (or the tab's last access) in
    // milliseconds since 1970; 0 when the source cannot tell.
    std::int64_t LastActive = 0;
};

// Where pages come from: a browser's session file, the window titles of the desktop. A source
// that cannot read what it looks for gives no pages; it never throws and never blocks for
// long.
class CPageSource {
public:
    virtual ~CPageSource() = default;
    [[nodiscard]] virtual std::vector<CBrowserPage> Pages() = 0;
};

} // namespace qv
