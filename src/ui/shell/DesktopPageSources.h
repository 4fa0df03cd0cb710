#pragma once

namespace qv {

// Installs where this desktop's browsers show their pages, for the name list of the link sheet:
// the session files of running Firefox and Chromium profiles in the user's home.
void InstallDesktopPageSources();

} // namespace qv
