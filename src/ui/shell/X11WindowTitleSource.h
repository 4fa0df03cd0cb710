#pragma once

#include "core/capture/BrowserPage.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

namespace qv {

// The live titles of the browser windows of an X11 display, most recently used first: they
// name the selected tabs the session files list and put the window the user looked at last in
// front. The display is read on a thread of its own, so that a display that does not answer
// (a hung server, a remote display out of reach) costs the scan no more than the time limit.
class CX11WindowTitleSource : public CPageSource {
public:
    // displayName: the X11 display to read, nothing to read none (a Wayland session, no display).
    // ownWindows: this program's windows there, never listed.
    CX11WindowTitleSource(std::optional<std::string> displayName,
                          std::unordered_set<std::uint32_t> ownWindows,
                          std::chrono::milliseconds timeLimit = std::chrono::milliseconds(250));

    // The display of this session: $DISPLAY when the session is X11's, else nothing.
    [[nodiscard]] static std::optional<std::string> SessionDisplay();

    [[nodiscard]] std::vector<CBrowserPage> Pages() override { return {}; }
    [[nodiscard]] std::vector<CBrowserWindowTitle> WindowTitles() override;

private:
    std::optional<std::string> DisplayName;
    std::unordered_set<std::uint32_t> OwnWindows;
    std::chrono::milliseconds TimeLimit;
};

} // namespace qv
