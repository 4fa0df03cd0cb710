#pragma once

namespace qv {

// Installs where this desktop's browsers show their pages, for the name list of the link sheet:
// the session files of running Firefox and Chromium profiles in the user's home, and the
// titles of the browser windows when the session is X11's.
void InstallDesktopPageSources();

} // namespace qv
