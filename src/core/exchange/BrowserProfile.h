#pragma once

#include <string>
#include <vector>

namespace qv {

// The browsers whose bookmarks are read straight from their profiles.
enum class EBrowser { Firefox, Chromium };

// Where a user's browsers keep their profiles: the home folder and the configuration folder
// ($XDG_CONFIG_HOME, usually home + "/.config"). Passed in, so that tests never look at the
// home of the person running them.
struct CUserFolders {
    std::string Home;
    std::string Config;
    // The folders of the person running the program, from $HOME and $XDG_CONFIG_HOME.
    [[nodiscard]] static CUserFolders FromEnvironment();
    // The folders of a home, with the configuration folder inside it.
    [[nodiscard]] static CUserFolders InHome(const std::string& home);
    // The folders of a home; $XDG_CONFIG_HOME counts when home is the running person's own.
    [[nodiscard]] static CUserFolders ForHome(const std::string& home);
};

// One browser profile found on this desktop.
struct CBrowserProfile {
    EBrowser Browser = EBrowser::Firefox;
    std::string Product;    // "Firefox", "Chromium", "Google Chrome"
    std::string Name;       // as the browser's own profile list shows it
    std::string Folder;     // the profile folder
    bool IsDefault = false; // the profile the browser starts with
    // The file that holds the profile's bookmarks.
    [[nodiscard]] std::string BookmarksFile() const;
    // "Firefox: default-esr", as lists show a profile.
    [[nodiscard]] std::string Label() const;
};

// Every profile of a browser found for these folders, in the order the browser lists them.
[[nodiscard]] std::vector<CBrowserProfile> FindBrowserProfiles(EBrowser browser,
                                                               const CUserFolders& folders);

// The profile a command names: "default" (the one the browser starts with), a profile folder,
// or a profile's name. Empty Folder when none fits; error then says why.
[[nodiscard]] CBrowserProfile ChooseBrowserProfile(EBrowser browser, const std::string& which,
                                                   const CUserFolders& folders, std::string& error);

} // namespace qv
