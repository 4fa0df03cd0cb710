#pragma once

#include "core/exchange/BrowserProfile.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace qv {

// The profiles of Chromium (~/.config/chromium) and Google Chrome (~/.config/google-chrome):
// the folders "Default" and "Profile N" of each, named as the browser's "Local State" names
// them (profile.info_cache), in the order of those names as the profile menu sorts them. The
// default is the profile last used. Without a readable "Local State" every such folder that
// holds a Bookmarks file is listed under its folder name.
[[nodiscard]] std::vector<CBrowserProfile> FindChromiumProfiles(const CUserFolders& folders);

// The profiles of one user-data folder, given its parsed "Local State" (null when there is
// none). Exposed for tests.
[[nodiscard]] std::vector<CBrowserProfile> ListChromiumProfiles(const std::string& userData,
                                                                const std::string& product,
                                                                const nlohmann::json* localState);

} // namespace qv
