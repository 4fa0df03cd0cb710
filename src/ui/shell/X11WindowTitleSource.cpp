/*
 * Fetches a display's windows on a detached thread and turns them into browser window titles.
 * WindowTitles sets one deadline and uses it twice: for the reader's waits for replies and for its
 * own wait on the future. No display, no answer in time and a failed read all come out as an empty
 * list.
 */
#include "ui/shell/X11WindowTitleSource.h"

#include "core/capture/BrowserWindowTitles.h"
#include "ui/shell/X11WindowReader.h"

#include <cstdlib>
#include <future>
#include <memory>
#include <thread>

namespace qv {

CX11WindowTitleSource::CX11WindowTitleSource(std::optional<std::string> displayName,
                                             std::unordered_set<std::uint32_t> ownWindows,
                                             std::chrono::milliseconds timeLimit)
    : DisplayName(std::move(displayName)), OwnWindows(std::move(ownWindows)), TimeLimit(timeLimit) {
}

std::optional<std::string> CX11WindowTitleSource::SessionDisplay() {
    const char* display = std::getenv("DISPLAY");
    if (!IsX11Session(display, std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_SESSION_TYPE")))
        return std::nullopt;
    return std::string(display);
}

std::vector<CBrowserWindowTitle> CX11WindowTitleSource::WindowTitles() {
    if (!DisplayName)
        return {};
    const auto deadline = std::chrono::steady_clock::now() + TimeLimit;
    // The thread owns its connection and its result: when the time is up it is left to finish
    // on its own, and whatever it finds later is dropped with it.
    auto result = std::make_shared<std::promise<std::vector<CDesktopWindow>>>();
    std::future<std::vector<CDesktopWindow>> windows = result->get_future();
    // The display name is copied into the thread, which may outlive this object and so must not
    // reach for its members.
    std::thread([result, display = *DisplayName, deadline] {
        CX11WindowReader reader(display.c_str());
        result->set_value(reader.ReadWindows(deadline).value_or(std::vector<CDesktopWindow>{}));
    }).detach();
    if (windows.wait_until(deadline) != std::future_status::ready)
        return {};
    std::vector<CDesktopWindow> found = windows.get();
    // Adds the windows known by id to those the reader recognised by process, before the list is
    // evaluated.
    for (CDesktopWindow& window : found)
        window.Ours = window.Ours || OwnWindows.contains(window.Id);
    // Wall-clock time since the epoch in milliseconds; the steady clock above serves only to
    // measure the limit.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return BrowserWindowTitles(found, now.count());
}

} // namespace qv
