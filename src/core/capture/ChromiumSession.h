#pragma once

#include "core/capture/BrowserPage.h"
#include "core/exchange/BrowserProfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The open tabs of a Chromium session file (<profile>/Sessions/Session_<time>, "SNSS" version 1
// or 3): the commands are replayed into windows and tabs, and every open tab gives the page its
// current navigation shows, the selected tab of each window marked and the last active
// window's first. Titles are often empty there. A command of a wrong size is skipped; a cut
// end keeps what came before it.
[[nodiscard]] std::vector<CBrowserPage> ParseChromiumSession(std::string_view bytes,
                                                             const std::string& browser);

// Whether Chromium runs on a user-data folder: its SingletonLock names this host and a live
// process.
[[nodiscard]] bool IsChromiumRunning(const std::string& userDataFolder);

// The newest session file of a profile folder, empty when there is none.
[[nodiscard]] std::string NewestChromiumSessionFile(const std::string& profileFolder);

// Titles for addresses from a profile's History database, opened read-only and without locks
// (the browser holds it), never written. Addresses without a title are left out.
void FillTitlesFromHistory(const std::string& historyFile, std::vector<CBrowserPage>& pages);

// The tabs of every running Chromium and Google Chrome of these folders.
class CChromiumSessionSource : public CPageSource {
public:
    explicit CChromiumSessionSource(CUserFolders folders) : Folders(std::move(folders)) {}
    [[nodiscard]] std::vector<CBrowserPage> Pages() override;

    // The pages of one profile folder, whether its browser runs or not.
    [[nodiscard]] static std::vector<CBrowserPage> ProfilePages(const std::string& folder,
                                                                const std::string& browser);

private:
    CUserFolders Folders;
};

} // namespace qv
