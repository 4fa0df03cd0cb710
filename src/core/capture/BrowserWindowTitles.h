#pragma once

#include "core/capture/BrowserPage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// A top-level window of the desktop as the window list shows it.
struct CDesktopWindow {
    std::uint32_t Id = 0;
    // The two parts of its class: the instance ("Navigator") and the class ("firefox-esr").
    std::string Instance;
    std::string Class;
    // Its title in UTF-8.
    std::string Title;
    // The window belongs to this program.
    bool Ours = false;
};

// The windows in the order the user last used them: the active window, then the others from
// the top of the stacking order down (stacking lists the bottom first), then those of the
// client list that neither names, newest first. Each window comes once; windows that are not
// in the client list are left out.
[[nodiscard]] std::vector<std::uint32_t> OrderByActivity(const std::vector<std::uint32_t>& clients,
                                                         const std::vector<std::uint32_t>& stacking,
                                                         std::uint32_t active);

// The page title a browser window shows and which browser it is ("Firefox", "Chromium", "Google
// Chrome"); nothing for windows of other programs, for a browser's other windows (dialogs, the
// library), for private windows, and for a title that names no page (only the browser's name).
[[nodiscard]] std::optional<CBrowserWindowTitle> BrowserTitleOf(const CDesktopWindow& window);

// The titles of the browser windows among windows (most recently used first, as OrderByActivity
// gives them), our own windows left out. They rank above whatever the session files know: the
// first gets nowMs + count, the next one less, and so on.
[[nodiscard]] std::vector<CBrowserWindowTitle>
BrowserWindowTitles(const std::vector<CDesktopWindow>& windows, std::int64_t nowMs);

// Whether the desktop's window list is X11's: a display is named and the session is not a
// Wayland one (there, X11 sees only the programs that run through XWayland, and a native
// browser window would be missing from the order).
[[nodiscard]] bool IsX11Session(const char* display, const char* waylandDisplay,
                                const char* sessionType);

} // namespace qv
