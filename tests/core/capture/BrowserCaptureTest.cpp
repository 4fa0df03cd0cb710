// Finding the pages open in running browsers: the Firefox session store (mozLz4), Chromium's
// session commands and History titles, which profiles count as running, and how the pages of
// several sources and the live window titles merge into the list New Link proposes.

#include "core/capture/BoundedFile.h"
#include "core/capture/BrowserWindowList.h"
#include "core/capture/ChromiumSession.h"
#include "core/capture/FirefoxSession.h"
#include "core/capture/MozLz4.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace qv {
namespace {

namespace fs = std::filesystem;

// Makes the parent folders first, since opening a stream does not create them. The bytes are
// written by length, so zero bytes inside session data survive.
void WriteFile(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A missing fixture gives an empty string, because a stream that failed to open yields no
// characters. The tests on recorded sessions skip themselves on that.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(QV_TEST_DATA) + "/capture/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// "title <address>", "*" in front of a selected tab.
std::vector<std::string> Describe(const std::vector<CBrowserPage>& pages) {
    // An untitled page keeps the space before its address, so a selected one reads "* <address>".
    std::vector<std::string> lines;
    for (const CBrowserPage& page : pages)
        lines.push_back((page.Selected ? "*" : "") + page.Title + " <" + page.Address + ">");
    return lines;
}

const char* const SessionJson = R"({
  "version": ["sessionrestore", 1], "selectedWindow": 1,
  "windows": [
    {"selected": 2, "tabs": [
      {"entries": [{"url": "http://127.0.0.1:8765/a.html", "title": "Alpha \u2013 \u00dcmlaut & \u201cq\u201d"}],
       "index": 1, "lastAccessed": 1000},
      {"entries": [{"url": "http://old.example/", "title": "Old"},
                   {"url": "http://127.0.0.1:8765/b.html", "title": "Beta"}],
       "index": 2, "lastAccessed": 3000},
      {"entries": [], "index": 0, "userTypedValue": "typed"},
      {"entries": [{"url": "about:newtab", "title": "New Tab"}], "index": 1},
      {"entries": [{"url": "http://hidden.example/", "title": "Hidden"}], "index": 1, "hidden": true}
    ]},
    {"selected": 1, "tabs": [
      {"entries": [{"url": "http://127.0.0.1:8765/c.html", "title": "http://127.0.0.1:8765/c.html"}],
       "index": 9, "lastAccessed": 2000}
    ]}
  ],
  "_closedWindows": [{"tabs": [{"entries": [{"url": "http://closed.example/", "title": "Closed"}], "index": 1}]}]
})";

// ---- mozLz4 ----

TEST(MozLz4Test, RoundTripAndRefusals) {
    const std::string json = SessionJson;
    const std::string file = EncodeMozLz4(json);
    EXPECT_EQ(DecodeMozLz4(file, 1 << 20), json);
    EXPECT_EQ(DecodeMozLz4(file, json.size() - 1), std::nullopt); // larger than allowed
    EXPECT_EQ(DecodeMozLz4(file.substr(0, 40), 1 << 20), std::nullopt);
    std::string badMagic = file;
    // One wrong byte in the leading signature is enough for a refusal.
    badMagic[3] = 'X';
    EXPECT_EQ(DecodeMozLz4(badMagic, 1 << 20), std::nullopt);
    // Byte 11 is the top byte of the little-endian size that follows the eight signature bytes.
    // With 0x7f there the size is at least 0x7f000000 = 2130706432, far above the limit of 256 <<
    // 20 = 268435456.
    std::string huge = file;
    huge[11] = '\x7f'; // claims about 2 GiB
    EXPECT_EQ(DecodeMozLz4(huge, std::size_t{256} << 20), std::nullopt);
    EXPECT_EQ(DecodeMozLz4("", 100), std::nullopt);
}

// The limit is inclusive: five bytes pass with a limit of 5 and are refused with 4.
TEST(BoundedFileTest, RefusesLargeFilesFoldersAndPipes) {
    CTempFolder folder;
    WriteFile(folder / "small", "12345");
    std::string bytes;
    EXPECT_TRUE(ReadBoundedFile(folder / "small", 5, bytes));
    EXPECT_EQ(bytes, "12345");
    EXPECT_FALSE(ReadBoundedFile(folder / "small", 4, bytes));
    EXPECT_FALSE(ReadBoundedFile(folder.Path, 100, bytes));
    EXPECT_FALSE(ReadBoundedFile(folder / "missing", 100, bytes));
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a reader
    // that did so would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(ReadBoundedFile(folder / "pipe", 100, bytes)); // returns at once
    // The first read left "12345" in the buffer, so finding it empty shows that old content does
    // not survive the refused reads.
    EXPECT_TRUE(bytes.empty());
}

// ---- Firefox ----

TEST(FirefoxSessionTest, EveryOpenTabWithItsCurrentPage) {
    // The pages keep the order of the file and are not ranked yet. Each window marks its own
    // selected tab, hence two stars. A title equal to the address is passed on as it is.
    EXPECT_THAT(
        Describe(ParseFirefoxSession(SessionJson)),
        ElementsAre("Alpha \u2013 \u00dcmlaut & \u201cq\u201d <http://127.0.0.1:8765/a.html>",
                    "*Beta <http://127.0.0.1:8765/b.html>", "New Tab <about:newtab>",
                    "*http://127.0.0.1:8765/c.html <http://127.0.0.1:8765/c.html>"));
}

TEST(FirefoxSessionTest, DamagedJsonGivesNothing) {
    const std::string json = SessionJson;
    // The last cut removes just the final line break and brace. The windows are complete by then,
    // yet a document that does not close gives no pages.
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, json.size() / 2, json.size() - 2})
        EXPECT_THAT(ParseFirefoxSession(json.substr(0, cut)), IsEmpty()) << cut;
    // This and the next input are valid JSON with a number where a list or an object belongs.
    EXPECT_THAT(ParseFirefoxSession(R"({"windows": 5})"), IsEmpty());
    EXPECT_THAT(ParseFirefoxSession(R"({"windows": [{"tabs": [{"entries": [7], "index": 1}]}]})"),
                IsEmpty());
    // Nesting this deep could exhaust the stack of a parser that recurses without a limit. It must
    // end as an ordinary failure.
    EXPECT_THAT(ParseFirefoxSession(std::string(100000, '[')), IsEmpty());
}

// Firefox profiles may lie under either of two folders, each with its own profiles.ini. Three
// profiles get the same session file, so only their locks can make a difference to the result.
TEST(FirefoxSessionTest, OnlyRunningProfilesOfBothHomesCount) {
    CTempFolder home;
    const CUserFolders folders = CUserFolders::InHome(home.Path);
    const std::string modern = home / ".config/mozilla/firefox";
    const std::string classic = home / ".mozilla/firefox";
    WriteFile(modern + "/profiles.ini",
              "[Profile0]\nName=default-esr\nIsRelative=1\nPath=aaa.default-esr\n");
    WriteFile(classic + "/profiles.ini",
              "[Profile0]\nName=old\nIsRelative=1\nPath=bbb.old\n"
              "[Profile1]\nName=stopped\nIsRelative=1\nPath=ccc.stopped\n");
    const std::string file = EncodeMozLz4(SessionJson);
    for (const std::string& profile :
         {modern + "/aaa.default-esr", classic + "/bbb.old", classic + "/ccc.stopped"})
        WriteFile(profile + "/sessionstore-backups/recovery.jsonlz4", file);
    // Running: a live process holds the profile's lock (this test's own process stands in).
    const std::string self = "127.0.0.1:+" + std::to_string(::getpid());
    // The lock is a symbolic link whose target is text, an address and a process id, and not a
    // path. Creating the link does not need the target to exist.
    fs::create_symlink(self, modern + "/aaa.default-esr/lock");
    fs::create_symlink(self, classic + "/bbb.old/lock");
    // The number is above any process id Linux hands out, so no live process can match it.
    fs::create_symlink("127.0.0.1:+999999999", classic + "/ccc.stopped/lock"); // left behind
    EXPECT_TRUE(IsFirefoxProfileRunning(modern + "/aaa.default-esr"));
    EXPECT_FALSE(IsFirefoxProfileRunning(classic + "/ccc.stopped"));
    CFirefoxSessionSource source(folders);
    // The source does not merge: both profiles hold the same addresses, and they are counted
    // twice.
    EXPECT_EQ(source.Pages().size(), 8u); // two running profiles, four tabs each
}

TEST(FirefoxSessionTest, RecordedFromFirefoxEsr) {
    const std::string file = ReadFixture("firefox-recovery.jsonlz4");
    if (file.empty())
        GTEST_SKIP() << "no recorded Firefox session";
    const std::optional<std::string> json = DecodeMozLz4(file, 64 << 20);
    // Stops the test here on failure, as the next line dereferences the result.
    ASSERT_TRUE(json);
    const std::vector<CBrowserPage> pages = ParseFirefoxSession(*json);
    std::vector<std::string> titles;
    for (const CBrowserPage& page : CBrowserWindowList::Merge(pages))
        titles.push_back(page.Title);
    // Asks only that the known pages are among the titles, so other pages in the recording do no
    // harm.
    EXPECT_THAT(titles, ::testing::Contains("Alpha Page \u2013 \u00dcmlaut & \u201cquotes\u201d"));
    EXPECT_THAT(titles, ::testing::Contains("Beta Page"));
}

// ---- Chromium ----

// Writes session commands as Chromium does.
class CSnssWriter {
public:
    // The header is the four letters and a four-byte version, eight bytes together. The version 5
    // test relies on this when it joins another file's commands on with substr(8).
    explicit CSnssWriter(int version = 3) : Bytes("SNSS") { Int(Bytes, version); }

    CSnssWriter& Command(unsigned char id, std::initializer_list<std::int32_t> ints) {
        std::string payload;
        for (std::int32_t value : ints)
            Int(payload, value);
        return Raw(id, payload);
    }
    CSnssWriter& Navigation(int tab, int index, const std::string& url,
                            const std::u16string& title) {
        std::string pickle;
        Int(pickle, tab);
        Int(pickle, index);
        Int(pickle, static_cast<std::int32_t>(url.size()));
        pickle += url;
        pickle.resize((pickle.size() + 3) & ~std::size_t{3}, '\0');
        Int(pickle, static_cast<std::int32_t>(title.size()));
        for (char16_t unit : title) {
            pickle.push_back(static_cast<char>(unit & 0xFF));
            pickle.push_back(static_cast<char>(unit >> 8));
        }
        pickle.resize((pickle.size() + 3) & ~std::size_t{3}, '\0');
        std::string payload;
        Int(payload, static_cast<std::int32_t>(pickle.size()));
        return Raw(6, payload + pickle);
    }
    // The size is two bytes, low byte first, and counts the id as well: a command of two integers
    // has 8 payload bytes and a size of 9. A payload may therefore have at most 65534 bytes.
    CSnssWriter& Raw(unsigned char id, const std::string& payload) {
        const std::size_t size = payload.size() + 1;
        Bytes.push_back(static_cast<char>(size & 0xFF));
        Bytes.push_back(static_cast<char>(size >> 8));
        Bytes.push_back(static_cast<char>(id));
        Bytes += payload;
        return *this;
    }
    std::string Bytes;

private:
    // Writes the low byte first whatever the machine's own order: 10 becomes 0A 00 00 00. The cast
    // to unsigned keeps the shift well defined for negative values.
    static void Int(std::string& out, std::int32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<char>((static_cast<std::uint32_t>(value) >> shift) & 0xFF));
    }
};

// Two windows: window 1 with tabs 10 (selected, navigated back) and 11, window 2 (last
// active) with tab 20; tab 12 was closed.
std::string TwoWindows() {
    CSnssWriter w;
    w.Command(0, {1, 10}).Command(2, {10, 0}).Navigation(10, 0, "http://127.0.0.1/a.html", u"");
    w.Navigation(10, 1, "http://127.0.0.1/later.html", u"Later");
    // Sends tab 10 back to its entry 0, so its page is a.html although later.html was added after
    // it.
    w.Command(7, {10, 0});
    w.Command(0, {1, 11})
        .Command(2, {11, 1})
        .Navigation(11, 0, "http://127.0.0.1/b.html", u"B \u00e9");
    w.Command(0, {1, 12}).Command(2, {12, 2}).Navigation(12, 0, "http://closed.example/", u"");
    // The payload is 16 bytes with 0x0c = 12 in the first, the tab that closes. The other bytes
    // stay zero.
    w.Raw(16, std::string(16, '\0').replace(0, 1, "\x0c"));
    w.Command(8, {1, 0});
    w.Command(0, {2, 20}).Command(2, {20, 0}).Navigation(20, 0, "https://127.0.0.1/c", u"");
    // The final command names window 2, which is why its page comes first in the expected lists.
    w.Command(8, {2, 0}).Command(20, {2});
    return w.Bytes;
}

TEST(ChromiumSessionTest, ReplaysWindowsTabsAndNavigations) {
    // Tab 12 is gone and tab 10 shows the page it went back to. Tabs without a title in the
    // session stay untitled here, since no History is read.
    EXPECT_THAT(Describe(ParseChromiumSession(TwoWindows(), "Chromium")),
                ElementsAre("* <https://127.0.0.1/c>", "* <http://127.0.0.1/a.html>",
                            "B \u00e9 <http://127.0.0.1/b.html>"));
}

TEST(ChromiumSessionTest, CutOrDamagedFilesKeepWhatCameBefore) {
    const std::string whole = TwoWindows();
    // Cuts fall inside commands as well as between them. Three is the most at any point: tabs 10,
    // 11 and 12 before 12 closes, and 10, 11 and 20 afterwards.
    for (std::size_t cut = 0; cut < whole.size(); cut += 7)
        EXPECT_LE(ParseChromiumSession(whole.substr(0, cut), "Chromium").size(), 3u) << cut;
    // A command of the wrong size is skipped, not misread.
    CSnssWriter odd;
    // The first command has 12 payload bytes instead of 8. Its size field still tells where the
    // next one starts, so tab 11 is read correctly.
    odd.Command(0, {1, 10, 99}).Command(0, {1, 11}).Navigation(11, 0, "http://x.example/", u"X");
    EXPECT_THAT(Describe(ParseChromiumSession(odd.Bytes, "Chromium")),
                ElementsAre("X <http://x.example/>"));
    // An address that is not UTF-8 is damage: its tab shows nothing, not an older page.
    CSnssWriter damaged;
    damaged.Command(0, {1, 10}).Navigation(10, 0, "http://good.example/", u"Good");
    // The bytes FF and FE cannot occur in UTF-8. The tab is then set to this entry, so falling
    // back to entry 0 would wrongly show Good.
    damaged.Navigation(10, 1, "http://\xFF\xFE.example/", u"Bad").Command(7, {10, 1});
    damaged.Command(0, {1, 11}).Navigation(11, 0, "http://x.example/", u"X");
    EXPECT_THAT(Describe(ParseChromiumSession(damaged.Bytes, "Chromium")),
                ElementsAre("X <http://x.example/>"));
    // Encrypted sessions (version 5) and other files give nothing.
    EXPECT_THAT(ParseChromiumSession(CSnssWriter(5).Bytes + TwoWindows().substr(8), "Chromium"),
                IsEmpty());
    EXPECT_THAT(ParseChromiumSession("not a session", "Chromium"), IsEmpty());
}

TEST(ChromiumSessionTest, TitlesFromHistoryAndTheRunningCheck) {
    CTempFolder config;
    const std::string profile = config / "chromium/Default";
    WriteFile(profile + "/Sessions/Session_13442076783522036", TwoWindows());
    // Written after the other file but with a lower number in its name: the number is to decide
    // which session is newest, not the order of writing. It also ends inside the header.
    WriteFile(profile + "/Sessions/Session_13000000000000000", "SNSS\x03");
    EXPECT_EQ(NewestChromiumSessionFile(profile), profile + "/Sessions/Session_13442076783522036");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((profile + "/History").c_str(), &db), SQLITE_OK);
    // Holds rows only for the two pages that the session leaves untitled. The page of tab 11 has
    // its title in the session and must keep it.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE urls(url TEXT, title TEXT, last_visit_time INTEGER);"
                           "INSERT INTO urls VALUES('http://127.0.0.1/a.html', 'Alpha', 1);"
                           "INSERT INTO urls VALUES('https://127.0.0.1/c', 'Gamma \u00fc', 2);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the pages are read, so no connection of the test's own is open on the file.
    sqlite3_close(db);
    const auto before = fs::last_write_time(profile + "/History");
    // No lock exists yet, and the pages are still found: this call reads a given profile without
    // asking whether the browser runs.
    EXPECT_THAT(Describe(CChromiumSessionSource::ProfilePages(profile, "Chromium")),
                ElementsAre("*Gamma \u00fc <https://127.0.0.1/c>",
                            "*Alpha <http://127.0.0.1/a.html>",
                            "B \u00e9 <http://127.0.0.1/b.html>"));
    // Looking up titles must leave the user's History file unmodified.
    EXPECT_EQ(fs::last_write_time(profile + "/History"), before);

    // Running means a SingletonLock naming this host and a live process.
    char host[256] = {};
    // A name that is cut short may come without a terminator. Passing one byte less than the
    // zeroed buffer holds keeps a zero at the end.
    ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
    CUserFolders folders{config.Path, config.Path};
    // The session files are in place, but without a lock the browser does not count as running and
    // gives no pages.
    EXPECT_THAT(CChromiumSessionSource(folders).Pages(), IsEmpty());
    fs::create_symlink(std::string(host) + "-999999999", config / "chromium/SingletonLock");
    EXPECT_FALSE(IsChromiumRunning(config / "chromium"));
    // The old link has to go first, as creating a link over an existing name fails.
    fs::remove(config / "chromium/SingletonLock");
    fs::create_symlink(std::string(host) + "-" + std::to_string(::getpid()),
                       config / "chromium/SingletonLock");
    EXPECT_TRUE(IsChromiumRunning(config / "chromium"));
    EXPECT_EQ(CChromiumSessionSource(folders).Pages().size(), 3u);
}

TEST(ChromiumSessionTest, RecordedFromChromium) {
    const std::string file = ReadFixture("chromium-session");
    if (file.empty())
        GTEST_SKIP() << "no recorded Chromium session";
    std::vector<std::string> addresses;
    for (const CBrowserPage& page : ParseChromiumSession(file, "Chromium"))
        addresses.push_back(page.Address);
    // Titles are not checked, only that these two addresses are among the open pages.
    EXPECT_THAT(addresses, ::testing::Contains("http://127.0.0.1:8765/c.html"));
    EXPECT_THAT(addresses, ::testing::Contains("http://127.0.0.1:8765/d.html"));
}

// ---- merging ----

TEST(BrowserWindowListTest, MergesByAddressSelectedAndRecentFirst) {
    // Both entries for a.example become one. The title "A" wins although its entry is older,
    // because the other title merely repeats the address. The script address and the one with a
    // line break are dropped although they are selected and the most recent. The ftp page has no
    // title and takes its address instead.
    std::vector<CBrowserPage> pages = {
        {"http://a.example/", "http://a.example/", false, 5, "Chromium"},
        {"A", "http://a.example/", false, 1, "Firefox"},
        {"B", "http://b.example/", true, 10, "Firefox"},
        {"C", "https://c.example/", true, 20, "Chromium"},
        {"Script", "javascript:alert(1)", true, 30, "Firefox"},
        {"Broken", "http://x.example/\nSet-Cookie", true, 30, "Firefox"},
        {"", "ftp://d.example/", false, 0, "Firefox"},
    };
    // Selected pages come first, the more recent before the older (20, then 10), and the others
    // follow in the same way (5, then 0).
    EXPECT_THAT(Describe(CBrowserWindowList::Merge(pages)),
                ElementsAre("*C <https://c.example/>", "*B <http://b.example/>",
                            "A <http://a.example/>", "ftp://d.example/ <ftp://d.example/>"));
}

TEST(BrowserWindowListTest, WindowTitlesNameAndRankTheSelectedTabs) {
    std::vector<CBrowserPage> pages = {
        {"", "http://chromium.example/", true, 2, "Chromium"},
        {"Old title", "http://firefox.example/", true, 1000, "Firefox"},
        {"Other", "http://other.example/", false, 0, "Firefox"},
    };
    // The one Chromium title goes to the one untitled Chromium tab, and its time of 5000 lifts
    // that tab from 2 to above the Firefox tab's 1000. The Firefox title matches no tab, and no
    // Firefox tab is untitled, so "Old title" stays.
    CBrowserWindowList::ApplyWindowTitles(
        {{"Gamma Page", "Chromium", 5000}, {"No such page", "Firefox", 4000}}, pages);
    EXPECT_THAT(Describe(CBrowserWindowList::Merge(pages)),
                ElementsAre("*Gamma Page <http://chromium.example/>",
                            "*Old title <http://firefox.example/>",
                            "Other <http://other.example/>"));
}

// Supplies one fixed page, so the list can be tested without a running browser.
class CFakeSource : public CPageSource {
public:
    std::vector<CBrowserPage> Pages() override {
        return {{"T", "http://t.example/", true, 1, "Firefox"}};
    }
};

TEST(BrowserWindowListTest, ScanGetEntryGetCount) {
    CBrowserWindowList::CSources sources;
    sources.push_back(std::make_unique<CFakeSource>());
    // The sources are moved in because the pointers that own them cannot be copied.
    CBrowserWindowList list(std::move(sources));
    // Building the list reads nothing: entries appear only after Scan, which returns true when it
    // has found some.
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_TRUE(list.Scan());
    EXPECT_EQ(list.GetCount(), 1);
    std::string title;
    std::string address;
    EXPECT_TRUE(list.GetEntry(0, title, address));
    EXPECT_EQ(title, "T");
    EXPECT_EQ(address, "http://t.example/");
    // Valid indexes run from 0 to the count less one. With a single entry, both 1 and -1 are
    // refused.
    EXPECT_FALSE(list.GetEntry(1, title, address));
    EXPECT_FALSE(list.GetEntry(-1, title, address));
    // Without the desktop's sources installed, a list finds nothing.
    CBrowserWindowList bare;
    EXPECT_FALSE(bare.Scan());
}

} // namespace
} // namespace qv
