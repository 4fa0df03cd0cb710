/*
 * Gives the browser window list a function that builds its sources anew at each call, reading the
 * user's folders and this program's own window ids then rather than at installation.
 */
#include "ui/shell/DesktopPageSources.h"

#include "core/capture/BrowserWindowList.h"
#include "core/capture/ChromiumSession.h"
#include "core/capture/FirefoxSession.h"
#include "ui/shell/X11WindowTitleSource.h"

#include <QGuiApplication>
#include <QWindow>

namespace qv {

namespace {

// The X11 windows this program shows, so that the window list never offers one of them.
std::unordered_set<std::uint32_t> OwnX11Windows() {
    std::unordered_set<std::uint32_t> own;
    // Only under xcb is winId() an X11 window number; elsewhere the set stays empty.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return own;
    for (QWindow* window : QGuiApplication::allWindows()) {
        // winId() would create the native window of a QWindow that has none yet.
        if (window->handle() != nullptr)
            own.insert(static_cast<std::uint32_t>(window->winId()));
    }
    return own;
}

} // namespace

void InstallDesktopPageSources() {
    CBrowserWindowList::SetDesktopSources([] {
        const CUserFolders folders = CUserFolders::FromEnvironment();
        CBrowserWindowList::CSources sources;
        sources.push_back(std::make_unique<CFirefoxSessionSource>(folders));
        sources.push_back(std::make_unique<CChromiumSessionSource>(folders));
        sources.push_back(std::make_unique<CX11WindowTitleSource>(
            CX11WindowTitleSource::SessionDisplay(), OwnX11Windows()));
        return sources;
    });
}

} // namespace qv
