/*
 * Works out where a home keeps its browser folders and turns a user's word for a profile into one
 * profile. ChooseBrowserProfile gets the candidates from FindBrowserProfiles, which hands over to
 * the Firefox or the Chromium search, and then tries the word as "default", as a folder and last
 * as a name. Nothing is kept between calls: the environment and the list of profiles are read
 * afresh each time.
 */
#include "core/exchange/BrowserProfile.h"

#include "core/exchange/ChromiumProfiles.h"
#include "core/exchange/FirefoxProfiles.h"

#include <cstdlib>
#include <filesystem>

namespace qv {

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

const char* BrowserName(EBrowser browser) {
    return browser == EBrowser::Firefox ? "Firefox" : "Chromium";
}

} // namespace

CUserFolders CUserFolders::FromEnvironment() {
    CUserFolders folders = InHome(Environment("HOME"));
    // Only an absolute value counts, as the XDG rules say.
    if (const std::string config = Environment("XDG_CONFIG_HOME"); config.starts_with('/')) {
        folders.Config = config;
    }
    return folders;
}

CUserFolders CUserFolders::InHome(const std::string& home) {
    return {home, home + "/.config"};
}

CUserFolders CUserFolders::ForHome(const std::string& home) {
    // For another home $XDG_CONFIG_HOME is ignored, because it describes the running person's
    // folders: /home/other then gives /home/other/.config.
    return home == Environment("HOME") ? FromEnvironment() : InHome(home);
}

std::string CBrowserProfile::BookmarksFile() const {
    return Folder + (Browser == EBrowser::Firefox ? "/places.sqlite" : "/Bookmarks");
}

std::string CBrowserProfile::Label() const {
    return Product + ": " + Name;
}

std::vector<CBrowserProfile> FindBrowserProfiles(EBrowser browser, const CUserFolders& folders) {
    return browser == EBrowser::Firefox ? FindFirefoxProfiles(folders)
                                        : FindChromiumProfiles(folders);
}

CBrowserProfile ChooseBrowserProfile(EBrowser browser, const std::string& which,
                                     const CUserFolders& folders, std::string& error) {
    error.clear();
    const std::vector<CBrowserProfile> found = FindBrowserProfiles(browser, folders);
    if (which == "default") {
        // The first flagged profile wins; a Chromium list can hold two, one for each product.
        for (const CBrowserProfile& profile : found) {
            if (profile.IsDefault) {
                return profile;
            }
        }
        // Reached when no profile is flagged, for example when the folder last used is gone from
        // disk.
        if (!found.empty()) {
            return found.front();
        }
        error = std::string("No ") + BrowserName(browser) + " profile was found.";
        return {};
    }
    std::error_code fsError;
    if (std::filesystem::is_directory(which, fsError)) {
        // Both sides are resolved, so a relative path or a symbolic link still finds the listed
        // profile with its proper name and product.
        const std::filesystem::path folder = std::filesystem::weakly_canonical(which, fsError);
        for (const CBrowserProfile& profile : found) {
            if (std::filesystem::weakly_canonical(profile.Folder, fsError) == folder) {
                return profile;
            }
        }
        // A folder outside the list is taken as it is, such as a copy of a profile:
        // /backup/Profile 1 gets the name "Profile 1" and is not a default.
        CBrowserProfile profile;
        profile.Browser = browser;
        profile.Product = BrowserName(browser);
        profile.Folder = which;
        profile.Name = folder.filename().string();
        return profile;
    }
    // Names must match exactly; of two equal names the first listed wins.
    for (const CBrowserProfile& profile : found) {
        if (profile.Name == which) {
            return profile;
        }
    }
    error = std::string("No ") + BrowserName(browser) + " profile '" + which + "' was found.";
    return {};
}

} // namespace qv
