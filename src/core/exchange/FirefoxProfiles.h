#pragma once

#include "core/exchange/BrowserProfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The Firefox profiles that the profiles.ini files of these folders list: the classic
// ~/.mozilla/firefox, ~/.config/mozilla/firefox where newer versions create them, and the
// snap and flatpak homes. Every [ProfileN] section counts, in N's order, as the profile
// manager lists them; the default is the one an [Install...] section starts, else the one
// marked Default=1. A folder reached from two places is listed once; a listed folder that is
// not there is left out.
[[nodiscard]] std::vector<CBrowserProfile> FindFirefoxProfiles(const CUserFolders& folders);

// The profiles one profiles.ini lists, with base the folder it lies in (for relative paths).
// Exposed for tests; folders are not checked here.
[[nodiscard]] std::vector<CBrowserProfile> ParseFirefoxProfilesIni(std::string_view text,
                                                                   const std::string& base);

} // namespace qv
