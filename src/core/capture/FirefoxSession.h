#pragma once

#include "core/capture/BrowserPage.h"
#include "core/exchange/BrowserProfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The open tabs of a Firefox session store (the JSON of sessionstore-backups/recovery.jsonlz4):
// every tab of every window with the title and address of the page it shows, the selected tab
// of each window marked. Private windows are never written there. Damaged or unexpected JSON
// gives what could be read, or nothing.
[[nodiscard]] std::vector<CBrowserPage> ParseFirefoxSession(std::string_view json);

// Whether Firefox runs on a profile: it holds a lock on the profile's .parentlock.
[[nodiscard]] bool IsFirefoxProfileRunning(const std::string& folder);

// The tabs of every running Firefox profile of these folders.
class CFirefoxSessionSource : public CPageSource {
public:
    explicit CFirefoxSessionSource(CUserFolders folders) : Folders(std::move(folders)) {}
    [[nodiscard]] std::vector<CBrowserPage> Pages() override;

    // The pages of one profile folder, whether it runs or not.
    [[nodiscard]] static std::vector<CBrowserPage> ProfilePages(const std::string& folder);

private:
    CUserFolders Folders;
};

} // namespace qv
