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
    // "Firefox", "Chromium", "Google Chrome": which browser shows it.
    std::string Browser;
};

// A title a browser window shows right now for its selected tab, without the address (the
// desktop's window list knows titles only); it names and ranks the page of the session files
// that it matches.
struct CBrowserWindowTitle {
    std::string Title;
    std::string Browser;
    std::int64_t LastActive = 0;
};

// Where pages come from: a browser's session file, the window titles of the desktop. A source
// that cannot read what it looks for gives no pages; it never throws and never blocks for
// long.
class CPageSource {
public:
    virtual ~CPageSource() = default;
    [[nodiscard]] virtual std::vector<CBrowserPage> Pages() = 0;
    // Live window titles, for sources that see windows rather than tabs.
    [[nodiscard]] virtual std::vector<CBrowserWindowTitle> WindowTitles() { return {}; }
};

} // namespace qv
