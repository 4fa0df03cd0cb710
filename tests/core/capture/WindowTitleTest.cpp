// The live window titles of the desktop: cutting a program's decoration off a window title,
// telling browser windows from the others, the order of recent use, and how the titles name
// and rank the tabs of the session files.

#include "core/capture/BrowserWindowList.h"
#include "core/capture/BrowserWindowTitles.h"
#include "core/capture/TitleDecoration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace qv {
namespace {

struct SCutCase {
    const char* Text;
    CTitleDecoration Decoration;
    const char* Expected; // nullptr: the decoration does not apply
};

TEST(TitleDecorationTest, CutByLeaderStartAndEndMarkers) {
    const SCutCase cases[] = {
        {"Page - Microsoft Internet Explorer", {"", "", " - Microsoft Internet Explorer"}, "Page"},
        // The end marker is searched from the back: a page title may contain it too.
        {"A - B - Chromium - Chromium", {"", "", " - Chromium"}, "A - B - Chromium"},
        // Nothing before the end marker: the decoration would leave no title.
        {" - Opera", {"", "", " - Opera"}, nullptr},
        {"Page", {"", "", " - Opera"}, nullptr},
        {"Opera - [Page]", {"Opera", " - [", "]"}, "Page"},
        {"Opera - [Page [1]]", {"Opera", " - [", "]"}, "Page [1]"},
        {"Netscape - [Page]", {"Opera", " - [", "]"}, nullptr},
        // A leader or start marker at the very end has no title after it.
        {"Page Opera", {"Opera", "", ""}, nullptr},
        {"Opera - [", {"Opera", " - [", ""}, nullptr},
        // The end marker must come after the start.
        {"] Opera - [Page", {"Opera", " - [", "]"}, nullptr},
        {"Opera tail", {"Opera", "", ""}, " tail"},
        // A decoration without markers never applies.
        {"Page", {"", "", ""}, nullptr},
        {"", {"", "", " - Chromium"}, nullptr},
    };
    for (const SCutCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const std::optional<std::string> title = CutTitleDecoration(c.Text, c.Decoration);
        if (c.Expected == nullptr)
            EXPECT_FALSE(title.has_value()) << *title;
        else
            EXPECT_EQ(title.value_or("<none>"), c.Expected);
    }
}

TEST(TitleDecorationTest, FirstDecorationThatAppliesWinsThenTrims) {
    const CTitleDecoration decorations[] = {{"", "", " - Netscape"},
                                            {"", "", " -Netscape"},
                                            {"Opera", " - [", "]"},
                                            {"", "", " - Opera"}};
    struct SCase {
        const char* Text;
        const char* Title;
        int Decoration;
    };
    const SCase cases[] = {
        {"  Page  - Netscape", "Page", 0},
        {"Page -Netscape", "Page", 1},
        {"Opera - [ Page ] - Opera", "Page", 2},
        {"Page - Opera", "Page", 3},
        {" - Opera", "- Opera", -1},
        {"\tJust text \n", "Just text", -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const CUndecoratedTitle title = RemoveTitleDecoration(c.Text, decorations);
        EXPECT_EQ(title.Title, c.Title);
        EXPECT_EQ(title.Decoration, c.Decoration);
    }
}

TEST(TitleDecorationTest, TrimRemovesBlanksAndDirectionMarksAtTheEndsOnly) {
    struct SCase {
        const char* Text;
        const char* Trimmed;
    };
    const SCase cases[] = {
        // Chromium wraps a right-to-left title in LRM, RLE ... PDF, LRM.
        {"\u200E\u202BGamma Page \u05E9\u05DC\u05D5\u05DD", "Gamma Page \u05E9\u05DC\u05D5\u05DD"},
        {"\u202C\u200E", ""},
        {"\u00A0\u2066x\u200Fy\u2069 ", "x\u200Fy"},
        {"\u2014 kept \u2014", "\u2014 kept \u2014"},
        {"", ""},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(TrimTitle(c.Text), c.Trimmed) << c.Text;
}

TEST(BrowserWindowTitlesTest, RecognisesBrowserWindowsByClassAndCutsTheirNames) {
    struct SCase {
        const char* Instance;
        const char* Class;
        const char* Title;
        const char* Expected; // "browser|title", or "" for no page title
    };
    // The titles as Firefox ESR and Chromium show them on X11.
    const SCase cases[] = {
        {"Navigator", "firefox-esr",
         "Alpha Page \u2013 \u00DCmlaut & \u201Cquotes\u201D \u2014 Mozilla Firefox",
         "Firefox|Alpha Page \u2013 \u00DCmlaut & \u201Cquotes\u201D"},
        {"Navigator", "firefox", "Page - Mozilla Firefox", "Firefox|Page"},
        {"Navigator", "Firefox", "A \u2014 Mozilla Firefox \u2014 Mozilla Firefox",
         "Firefox|A \u2014 Mozilla Firefox"},
        // A tab without a title, a private window, the hidden leader, a dialog.
        {"Navigator", "firefox-esr", "Mozilla Firefox", ""},
        {"Navigator", "firefox-esr", "Beta Page \u2014 Mozilla Firefox Private Browsing", ""},
        {"Navigator", "firefox-esr", "Mozilla Firefox Private Browsing", ""},
        {"firefox-esr", "Firefox-esr", "Firefox", ""},
        {"Firefox", "firefox-esr", "Close Firefox", ""},
        {"Places", "firefox-esr", "Library \u2014 Mozilla Firefox", ""},
        {"chromium", "Chromium",
         "\u200E\u202BGamma Page \u05E9\u05DC\u05D5\u05DD - Chromium\u202C\u200E",
         "Chromium|Gamma Page \u05E9\u05DC\u05D5\u05DD"},
        {"chromium (/tmp/profile)", "Chromium", "Delta Page - Chromium", "Chromium|Delta Page"},
        {"chromium", "Chromium", "chromium", ""},
        {"google-chrome", "Google-chrome", "Page - Google Chrome", "Google Chrome|Page"},
        {"google-chrome", "Google-chrome", "Page - Chromium", ""},
        // Other programs, even with a browser's name in the title.
        {"xterm", "XTerm", "Page - Chromium", ""},
        {"quorvantile-bin", "Quorvantile", "Page \u2014 Mozilla Firefox", ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Title);
        const std::optional<CBrowserWindowTitle> title =
            BrowserTitleOf({1, c.Instance, c.Class, c.Title, false});
        EXPECT_EQ(title ? title->Browser + "|" + title->Title : std::string(), c.Expected);
    }
}

TEST(BrowserWindowTitlesTest, OrderOfRecentUse) {
    struct SCase {
        std::vector<std::uint32_t> Clients;
        std::vector<std::uint32_t> Stacking;
        std::uint32_t Active;
        std::vector<std::uint32_t> Expected;
    };
    const SCase cases[] = {
        {{1, 2, 3}, {2, 3, 1}, 3, {3, 1, 2}},
        {{1, 2, 3}, {}, 0, {3, 2, 1}},
        {{1, 2, 3}, {}, 1, {1, 3, 2}},
        // Windows the client list does not hold are not listed; each window comes once.
        {{1, 2}, {9, 1, 2, 2}, 7, {2, 1}},
        {{1, 2, 3}, {2}, 0, {2, 3, 1}},
        {{}, {1}, 1, {}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(OrderByActivity(c.Clients, c.Stacking, c.Active), c.Expected);
}

TEST(BrowserWindowTitlesTest, OwnAndOtherWindowsLeftOutMostRecentRanksHighest) {
    const std::vector<CDesktopWindow> windows = {
        {1, "quorvantile-bin", "Quorvantile", "Links", true},
        {2, "chromium", "Chromium", "Gamma - Chromium", false},
        {3, "xterm", "XTerm", "shell", false},
        {4, "Navigator", "firefox-esr", "Alpha \u2014 Mozilla Firefox", true},
        {5, "Navigator", "firefox-esr", "Beta \u2014 Mozilla Firefox", false},
    };
    const std::vector<CBrowserWindowTitle> titles = BrowserWindowTitles(windows, 1000);
    std::vector<std::string> described;
    for (const CBrowserWindowTitle& title : titles)
        described.push_back(title.Browser + "|" + title.Title + "|" +
                            std::to_string(title.LastActive));
    EXPECT_THAT(described, ElementsAre("Chromium|Gamma|1002", "Firefox|Beta|1001"));
}

TEST(BrowserWindowTitlesTest, X11OnlyWithADisplayOutsideWayland) {
    struct SCase {
        const char* Display;
        const char* WaylandDisplay;
        const char* SessionType;
        bool X11;
    };
    const SCase cases[] = {
        {":0", nullptr, nullptr, true},    {":0", "", "x11", true},
        {":0", nullptr, "tty", true},      {nullptr, nullptr, "x11", false},
        {"", nullptr, nullptr, false},     {":0", "wayland-0", nullptr, false},
        {":0", nullptr, "wayland", false}, {":0", nullptr, "Wayland", false},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(IsX11Session(c.Display, c.WaylandDisplay, c.SessionType), c.X11)
            << (c.Display ? c.Display : "-") << " " << (c.WaylandDisplay ? c.WaylandDisplay : "-")
            << " " << (c.SessionType ? c.SessionType : "-");
    }
}

std::vector<std::string> Describe(const std::vector<CBrowserPage>& pages) {
    std::vector<std::string> lines;
    for (const CBrowserPage& page : pages)
        lines.push_back((page.Selected ? "*" : "") + page.Title + " <" + page.Address + ">");
    return lines;
}

TEST(BrowserWindowTitlesTest, LeftOverTitlesNameAnUntitledTabOnlyWhenUnambiguous) {
    struct SCase {
        const char* Name;
        std::vector<CBrowserWindowTitle> Titles;
        std::vector<std::string> Expected;
    };
    // Two Chromium windows in the session file: one whose History title is known, one without.
    const std::vector<CBrowserPage> pages = {
        {"Known", "http://known.example/", true, 10, "Chromium"},
        {"", "http://new.example/", true, 20, "Chromium"},
    };
    const SCase cases[] = {
        {"the known window matches, the other names the untitled tab",
         {{"Fresh", "Chromium", 1000}, {"Known", "Chromium", 900}},
         {"*Fresh <http://new.example/>", "*Known <http://known.example/>"}},
        // An incognito window looks like any other: with two titles left for one untitled tab
        // there is no telling which is which, so none is used.
        {"two windows left for one tab",
         {{"Secret", "Chromium", 1000}, {"Fresh", "Chromium", 900}},
         {"*http://new.example/ <http://new.example/>", "*Known <http://known.example/>"}},
        {"another browser's title names nothing",
         {{"Fresh", "Firefox", 1000}},
         {"*http://new.example/ <http://new.example/>", "*Known <http://known.example/>"}},
        {"the known window ranks first",
         {{"Known", "Chromium", 1000}},
         {"*Known <http://known.example/>", "*http://new.example/ <http://new.example/>"}},
        {"no windows",
         {},
         {"*http://new.example/ <http://new.example/>", "*Known <http://known.example/>"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<CBrowserPage> named = pages;
        CBrowserWindowList::ApplyWindowTitles(c.Titles, named);
        EXPECT_EQ(Describe(CBrowserWindowList::Merge(named)), c.Expected);
    }
}

} // namespace
} // namespace qv
