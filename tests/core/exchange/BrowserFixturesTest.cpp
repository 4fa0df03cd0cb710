// The files Firefox and Chromium themselves wrote (tests/interop/browsers/ says how), laid
// out as in a home folder.
#include "BrowserFixture.h"
#include "ExchangeFixture.h"

#include "core/exchange/BrowserBookmarkImporter.h"
#include "core/exchange/ChromiumBookmarksReader.h"
#include "core/exchange/ExchangeFormat.h"
#include "core/exchange/ImportedText.h"
#include "core/exchange/PlacesReader.h"

namespace qv {
namespace {

// The path is joined from adjacent literals, so QV_TEST_DATA must expand to a string literal.
const std::string Home = QV_TEST_DATA "/exchange/browser-home";

// Finds profiles in the stored home folder and imports them into the document of the base fixture.
// The tests only read the stored files; the one that needs damaged copies writes them to a
// temporary folder.
class BrowserFixturesTest : public ExchangeTest {
protected:
    // The folders are derived from Home, not from the account that runs the tests, which keeps the
    // expected labels fixed.
    [[nodiscard]] std::vector<CBrowserProfile> Profiles(EBrowser browser) const {
        return FindBrowserProfiles(browser, CUserFolders::InHome(Home));
    }
    // Through the table, as the dialog and qvtool run it.
    void Import(const CBrowserProfile& profile, const std::string& destination) {
        // The context lasts for one import, while Doc and Questions outlive it; a later import
        // therefore meets the links of the earlier ones.
        CImportContext context(Doc, Questions);
        context.Import(
            *FindExchangeFormat(profile.Browser == EBrowser::Firefox ? "firefox" : "chromium"),
            destination, profile.Folder);
    }
};

TEST_F(BrowserFixturesTest, ProfilesAreFoundAsTheBrowsersListThem) {
    std::vector<std::string> labels;
    for (EBrowser browser : {EBrowser::Firefox, EBrowser::Chromium}) {
        for (const CBrowserProfile& profile : Profiles(browser)) {
            labels.push_back(profile.Label() + (profile.IsDefault ? " *" : ""));
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Firefox: Alltag *", "Chromium: Your Chromium *"}));
}

TEST_F(BrowserFixturesTest, FirefoxTree) {
    const std::vector<CBrowserProfile> profiles = Profiles(EBrowser::Firefox);
    // Stops the test here, because the next line indexes the first profile.
    ASSERT_EQ(profiles.size(), 1u);
    const CBrowserBookmarksResult read = ReadPlacesBookmarks(profiles[0].BookmarksFile());
    ASSERT_TRUE(read.Ok()) << read.Error;
    // The untitled link keeps an empty title, hence the two spaces after "L1". Only "New name" has
    // differing times: 1705017600 is 86400 seconds, one day, after 1704931200. The toolbar and
    // Other Bookmarks are folders of their own, while Debian stands at depth 0.
    EXPECT_EQ(
        PrintBookmarks(read.Bookmarks),
        (std::vector<std::string>{
            "F0 Mozilla Firefox",
            "L1 Get Help <https://support.mozilla.org/products/firefox> 1797622478/1797622478",
            "L1 Customize Firefox <https://support.mozilla.org/kb/"
            "customize-firefox-controls-buttons-and-toolbars?utm_source=firefox-browser&"
            "utm_medium=default-bookmarks&utm_campaign=customize> 1797622478/1797622478",
            "L1 Get Involved <https://www.mozilla.org/contribute/> 1797622478/1797622478",
            "L1 About Us <https://www.mozilla.org/about/> 1797622478/1797622478",
            "F0 Küche & Haus",
            "L1 Rezepte für Kinder <https://example.com/rezepte?s=1&t=2> "
            "1704153600/1704153600",
            "L1  <https://untitled.example/page?a=1&b=2> 1704326400/1704326400",
            "F1 日本語 – Ünterordner",
            "L2 日本語のニュース <https://news.example/%E6%97%A5?x=1&y=2> "
            "1704499200/1704499200",
            "L0 Debian <&> \"friends\" <https://www.debian.org/> 1704585600/1704585600",
            "F0 Bookmarks Toolbar",
            "L1 On the toolbar <https://toolbar.example/> 1704672000/1704672000",
            "F0 Other Bookmarks",
            "L1 Other one <https://other.example/> 1704844800/1704844800",
            "L1 New name <https://renamed.example/> 1704931200/1705017600",
        }));
    // Firefox's own separators, the bookmarklet and the query are left out.
    EXPECT_EQ(read.Bookmarks.Separators, 2);
    EXPECT_EQ(read.Bookmarks.Bookmarklets, 1);
    EXPECT_EQ(read.Bookmarks.Queries, 1);
}

TEST_F(BrowserFixturesTest, ChromiumTree) {
    const std::vector<CBrowserProfile> profiles = Profiles(EBrowser::Chromium);
    ASSERT_EQ(profiles.size(), 1u);
    const CBrowserBookmarksResult read = ReadChromiumBookmarks(profiles[0].BookmarksFile());
    ASSERT_TRUE(read.Ok()) << read.Error;
    // Here the links end in "/0", having no modification time. The last three stand at depth 0
    // with no folder around them, whereas the bookmarks bar stays a folder.
    EXPECT_EQ(PrintBookmarks(read.Bookmarks),
              (std::vector<std::string>{
                  "F0 Bookmarks bar",
                  "F1 Küche & Haus",
                  "L2 Rezepte für Kinder <https://example.com/rezepte?s=1&t=2> 1797622467/0",
                  "L2  <https://untitled.example/page?a=1&b=2> 1797622467/0",
                  "F2 日本語 – Ünterordner",
                  "L3 日本語のニュース <https://news.example/%E6%97%A5?x=1&y=2> 1797622467/0",
                  "L1 Debian <&> \"friends\" <https://www.debian.org/> 1797622467/0",
                  "L0 Other one <https://other.example/> 1797622467/0",
                  "L0 New name <https://renamed.example/> 1797622467/0",
                  "L0 Last one <https://last.example/> 1797622467/0",
              }));
    // The bookmarklet appears only in this count and has no line in the list above.
    EXPECT_EQ(read.Bookmarks.Bookmarklets, 1);
}

TEST_F(BrowserFixturesTest, ImportingAProfileTwiceWithSkipAddsNothing) {
    Import(Profiles(EBrowser::Firefox).at(0), "Firefox");
    // The same pages are bookmarked in both browsers.
    Questions.Answers = {CExistingLinkAnswer{ImportChoiceImport, true}};
    // Six of Chromium's seven pages came in from Firefox already, all but "Last one". A single
    // answer is queued, so its true flag has to carry it through the whole run.
    Import(Profiles(EBrowser::Chromium).at(0), "Chromium");
    // Only the first question is pinned; it names the new link and the one it resembles, which
    // share a title here.
    EXPECT_EQ(Questions.Asked.front(), "import Rezepte für Kinder ~ Rezepte für Kinder");
    // The counts match the "L" lines of the two tree tests, 11 and 7, so links that resemble
    // others were added as well when the answer was Import.
    EXPECT_EQ(Prompts.AskedTexts(), (std::vector<std::string>{
                                        "11 links have been imported successfully.",
                                        "7 links have been imported successfully.",
                                    }));
    // Taken after both imports, so the repeats below are measured against a document that already
    // holds every link.
    const std::string once = Tree();
    Questions.Answers = {CExistingLinkAnswer{ImportChoiceSkip, true}};
    Import(Profiles(EBrowser::Firefox).at(0), "Firefox");
    // The answer is set again because each import asks its own questions.
    Questions.Answers = {CExistingLinkAnswer{ImportChoiceSkip, true}};
    Import(Profiles(EBrowser::Chromium).at(0), "Chromium");
    // The repeats use the same destination names, so equality also means that no second Firefox or
    // Chromium category appeared.
    EXPECT_EQ(Tree(), once);
    EXPECT_EQ(Prompts.AskedTexts().back(),
              "Import has successfully completed. No links have been imported.");
}

// Every cut of a real file ends cleanly: with a message, or with the part that was whole.
TEST_F(BrowserFixturesTest, EveryCutOfTheRealFilesEndsCleanly) {
    const std::string bookmarks = ReadFile(Profiles(EBrowser::Chromium).at(0).BookmarksFile());
    // Only white space can follow this point. A cut there would still be complete JSON and would
    // parse, so the loop stops just short of it.
    const std::size_t whole = TrimWhiteSpace(bookmarks).size(); // the end of the last brace
    for (std::size_t size = 0; size < whole; ++size) {
        // Size 0 is included, so the empty file has to fail as well. The size is printed to show
        // which cut went wrong.
        EXPECT_FALSE(ParseChromiumBookmarks(std::string_view(bookmarks).substr(0, size), "B").Ok())
            << size;
    }
    const std::string places = ReadFile(Profiles(EBrowser::Firefox).at(0).BookmarksFile());
    CTempFolder folder;
    const std::string cut = folder / "places.sqlite";
    // SQLite page sizes are multiples of 512, so these steps reach every page boundary, and points
    // inside a page when pages are larger.
    for (std::size_t size = 0; size < places.size(); size += 512) {
        WriteFile(cut, std::string_view(places).substr(0, size));
        const CBrowserBookmarksResult read = ReadPlacesBookmarks(cut);
        // A cut database may still be readable in part, so success is accepted without checking
        // its entries; a failure must name the file.
        EXPECT_TRUE(read.Ok() || read.Error.find(cut) != std::string::npos) << read.Error;
    }
}

} // namespace
} // namespace qv
