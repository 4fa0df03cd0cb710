// qvtool profiles: the browser profiles the Firefox and Chromium imports can read from, as the
// Import dialog lists them.
#include "Verbs.h"

#include "core/exchange/BrowserProfile.h"

#include <cstdio>

namespace qv::tool {

namespace {

constexpr const char* ProfilesUsage = "profiles";

// One line per profile: its label, "(default)" for the one its browser starts with, a tab
// and its folder, which `qvtool import firefox|chromium` takes as PROFILE.
int RunProfiles(const std::vector<std::string>& args) {
    if (!args.empty()) {
        std::fprintf(stderr, "usage: qvtool %s\n", ProfilesUsage);
        return 2;
    }
    const CUserFolders folders = CUserFolders::FromEnvironment();
    bool any = false;
    for (const EBrowser browser : {EBrowser::Firefox, EBrowser::Chromium}) {
        for (const CBrowserProfile& profile : FindBrowserProfiles(browser, folders)) {
            std::printf("%s%s\t%s\n", profile.Label().c_str(),
                        profile.IsDefault ? " (default)" : "", profile.Folder.c_str());
            any = true;
        }
    }
    if (!any) {
        std::printf("No Firefox, Chromium or Google Chrome profile was found.\n");
    }
    return 0;
}

const CVerb Verbs[] = {
    {"profiles", ProfilesUsage, RunProfiles},
};

} // namespace

std::span<const CVerb> ProfileVerbs() {
    return Verbs;
}

} // namespace qv::tool
