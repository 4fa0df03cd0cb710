#include "ui/shell/DesktopPageSources.h"

#include "core/capture/BrowserWindowList.h"
#include "core/capture/ChromiumSession.h"
#include "core/capture/FirefoxSession.h"

namespace qv {

void InstallDesktopPageSources() {
    CBrowserWindowList::SetDesktopSources([] {
        const CUserFolders folders = CUserFolders::FromEnvironment();
        CBrowserWindowList::CSources sources;
        sources.push_back(std::make_unique<CFirefoxSessionSource>(folders));
        sources.push_back(std::make_unique<CChromiumSessionSource>(folders));
        return sources;
    });
}

} // namespace qv
