#pragma once

#include "core/capture/BrowserWindowTitles.h"

#include <chrono>
#include <optional>
#include <vector>

struct xcb_connection_t;

namespace qv {

// Reads the top-level windows of an X11 display with a connection of its own: the window
// manager's client list (_NET_CLIENT_LIST), or without a window manager the mapped children of
// the root, with each window's class, title (_NET_WM_NAME, else a WM_NAME that can be read as
// text) and whether it is one of this process's windows (_NET_WM_PID and WM_CLIENT_MACHINE).
// Requests go out in batches and every reply is awaited only until the deadline.
class CX11WindowReader {
public:
    // displayName nullptr means $DISPLAY.
    explicit CX11WindowReader(const char* displayName);
    ~CX11WindowReader();
    CX11WindowReader(const CX11WindowReader&) = delete;
    CX11WindowReader& operator=(const CX11WindowReader&) = delete;

    [[nodiscard]] bool IsConnected() const;

    // The windows, most recently used first (see OrderByActivity); a window that went away
    // while it was read is left out. Nothing when the display did not answer in time.
    [[nodiscard]] std::optional<std::vector<CDesktopWindow>>
    ReadWindows(std::chrono::steady_clock::time_point deadline);

private:
    xcb_connection_t* Connection = nullptr;
    int Screen = 0;
};

} // namespace qv
