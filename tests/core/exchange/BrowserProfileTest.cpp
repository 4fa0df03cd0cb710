/*
 * Lays out browser profile folders in a temporary home and checks what the profile search makes of
 * them. Most tests write files with Make and then compare Listed, which prints each profile's
 * label, default mark and folder in the order found. The last two also check how
 * ChooseBrowserProfile picks one profile or explains that there is none.
 */
#include "ExchangeFixture.h"

#include "core/exchange/BrowserProfile.h"
#include "core/exchange/FirefoxProfiles.h"

#include <filesystem>

namespace qv {
namespace {

namespace fs = std::filesystem;

class BrowserProfileTest : public ::testing::Test {
protected:
    // Must stay declared before Folders, whose initialiser reads Home.Path; members are
    // initialised in the order of their declaration.
    CTempFolder Home;
    CUserFolders Folders = CUserFolders::InHome(Home.Path);

    // Creates missing parent folders first, since writing a file does not create them. Without
    // contents the file is empty, which is enough where only its presence counts.
    void Make(const std::string& relative, const std::string& contents = {}) {
        const fs::path path = Home / relative;
        fs::create_directories(path.parent_path());
        WriteFile(path.string(), contents);
    }
    std::vector<std::string> Listed(EBrowser browser) const {
        std::vector<std::string> lines;
        for (const CBrowserProfile& profile : FindBrowserProfiles(browser, Folders)) {
            // Folders are printed relative to Home, as the temporary path is not known in advance:
            // Home/work-profile becomes "work-profile".
            lines.push_back(profile.Label() + (profile.IsDefault ? " *" : "") + " " +
                            fs::relative(profile.Folder, Home.Path).string());
        }
        return lines;
    }
};

TEST_F(BrowserProfileTest, FirefoxProfilesComeFromEveryProfilesIni) {
    // As Firefox ESR writes it in a new home: the profile in use is the install's default,
    // not the one marked Default=1.
    Make(".config/mozilla/firefox/profiles.ini", "[Profile1]\nName=default\nIsRelative=1\n"
                                                 "Path=17mqkcqr.default\nDefault=1\n\n"
                                                 "[Profile0]\nName=default-esr\nIsRelative=1\n"
                                                 "Path=6x42xkbq.default-esr\n\n"
                                                 "[General]\nStartWithLastProfile=1\n\n"
                                                 "[Install3B6073811A6ABF12]\n"
                                                 "Default=6x42xkbq.default-esr\nLocked=1\n");
    // This folder holds no places.sqlite, yet the profile is still expected in the list.
    Make(".config/mozilla/firefox/17mqkcqr.default/times.json");
    Make(".config/mozilla/firefox/6x42xkbq.default-esr/places.sqlite");
    // The older place, with an absolute path, a profile whose folder is gone, and CR LF.
    Make(".mozilla/firefox/profiles.ini",
         "[Profile0]\r\nName=Arbeit \xC3\xBC\r\nIsRelative=0\r\nPath=" + Home.Path +
             "/work-profile\r\nDefault=1\r\n[Profile1]\r\nName=Gone\r\nPath=gone\r\n");
    // Lies outside .mozilla/firefox and is reached only through the absolute path that
    // IsRelative=0 announces.
    Make("work-profile/places.sqlite");
    // Two entries carry the star because each profiles.ini has its own default. The second file
    // has no Install section, so Default=1 decides there. Gone is left out, and no carriage return
    // may cling to a name or path.
    EXPECT_EQ(Listed(EBrowser::Firefox),
              (std::vector<std::string>{
                  "Firefox: Arbeit \xC3\xBC * work-profile",
                  "Firefox: default-esr * .config/mozilla/firefox/6x42xkbq.default-esr",
                  "Firefox: default .config/mozilla/firefox/17mqkcqr.default",
              }));
}

TEST_F(BrowserProfileTest, FirefoxFolderSeenTwiceIsListedOnce) {
    Make(".config/mozilla/firefox/profiles.ini", "[Profile0]\nName=a\nPath=p\n");
    Make(".config/mozilla/firefox/p/places.sqlite");
    fs::create_directories(Home / ".mozilla");
    // Both places now lead to the same profiles.ini and the same folder p, so comparing the paths
    // as written would list the profile twice.
    fs::create_directory_symlink(Home / ".config/mozilla/firefox", Home / ".mozilla/firefox");
    EXPECT_EQ(Listed(EBrowser::Firefox).size(), 1u);
}

TEST_F(BrowserProfileTest, ChromiumProfilesAreNamedAsLocalStateNamesThem) {
    // last_used makes Profile 1 the default. No folder is created for "Profile 9" or "../escape",
    // so neither Gone nor Outside may be listed.
    Make(".config/chromium/Local State",
         R"({"profile": {"info_cache": {"Default": {"name": "Person 1"},
             "Profile 1": {"name": "Arbeit"}, "Profile 9": {"name": "Gone"},
             "../escape": {"name": "Outside"}},
             "last_used": "Profile 1"}})");
    Make(".config/chromium/Default/Bookmarks", "{}");
    // Preferences without Bookmarks is enough for the folder to count as a profile.
    Make(".config/chromium/Profile 1/Preferences", "{}");
    Make(".config/chromium/Profile 2/Bookmarks", "{}"); // not in the cache
    // Has a Bookmarks file like the others, but must not be offered as a profile.
    Make(".config/chromium/System Profile/Bookmarks", "{}");
    // Google Chrome without a readable Local State.
    Make(".config/google-chrome/Local State", "{broken");
    Make(".config/google-chrome/Default/Bookmarks", "{}");
    // The default leads its browser's entries, so Arbeit precedes Person 1. Profile 2, absent from
    // the cache, and the Chrome profile, whose Local State cannot be parsed, go by their folder
    // names.
    EXPECT_EQ(Listed(EBrowser::Chromium),
              (std::vector<std::string>{
                  "Chromium: Arbeit * .config/chromium/Profile 1",
                  "Chromium: Person 1 .config/chromium/Default",
                  "Chromium: Profile 2 .config/chromium/Profile 2",
                  "Google Chrome: Default * .config/google-chrome/Default",
              }));
}

TEST_F(BrowserProfileTest, NoBrowserFindsNothing) {
    EXPECT_TRUE(Listed(EBrowser::Firefox).empty());
    EXPECT_TRUE(Listed(EBrowser::Chromium).empty());
    std::string error;
    // Failure shows in two ways: the returned profile has an empty Folder, and the error text is
    // filled in.
    EXPECT_TRUE(ChooseBrowserProfile(EBrowser::Firefox, "default", Folders, error).Folder.empty());
    EXPECT_EQ(error, "No Firefox profile was found.");
}

TEST_F(BrowserProfileTest, CommandsNameAProfileByDefaultFolderOrName) {
    Make(".config/mozilla/firefox/profiles.ini",
         "[Profile0]\nName=first\nPath=a\n[Profile1]\nName=second\nPath=b\nDefault=1\n");
    Make(".config/mozilla/firefox/a/places.sqlite");
    Make(".config/mozilla/firefox/b/places.sqlite");
    Make("elsewhere/places.sqlite");
    // "default" follows Default=1 to second rather than taking the first section. A path with a
    // trailing slash still finds the listed profile and its name, while a folder that no
    // profiles.ini mentions is accepted under its own folder name.
    struct CCase {
        std::string Which;
        std::string Name;
        std::string Error;
    } cases[] = {
        {"default", "second", ""},
        {"first", "first", ""},
        {Home / ".config/mozilla/firefox/a/", "first", ""},
        {Home / "elsewhere", "elsewhere", ""},
        {"third", "", "No Firefox profile 'third' was found."},
    };
    for (const CCase& test : cases) {
        // Declared inside the loop so that each case starts with an empty text, which successful
        // cases must leave empty.
        std::string error;
        const CBrowserProfile profile =
            ChooseBrowserProfile(EBrowser::Firefox, test.Which, Folders, error);
        EXPECT_EQ(profile.Name, test.Name) << test.Which;
        EXPECT_EQ(error, test.Error) << test.Which;
    }
}

} // namespace
} // namespace qv
