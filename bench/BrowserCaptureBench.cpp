// The scan New Link runs when its sheet opens: two running browsers (a Firefox profile and a
// Chromium profile) with 200 open tabs between them, read from their session files, titles of
// the Chromium tabs from its History, merged into the list of proposals; with the program's
// windows, also the live window titles of an X11 display (a private Xvfb with the browsers'
// windows among the others of a busy desktop).

#include "core/capture/BrowserWindowList.h"
#include "core/capture/ChromiumSession.h"
#include "core/capture/FirefoxSession.h"
#include "core/capture/MozLz4.h"

#ifdef QV_BENCH_WINDOW
#include "ui/shell/X11WindowTitleSource.h"

#include <xcb/xcb.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace qv;

// The parent folders are made first because ofstream does not create them. The stream is a
// temporary, so it is flushed and closed at the end of the statement and the file is complete
// before the next step.
void Write(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Appends the value as four bytes, lowest first, whatever the byte order of the machine: 1000
// becomes E8 03 00 00. The cast to unsigned keeps the shift well defined for negative values.
void Int(std::string& out, std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((static_cast<std::uint32_t>(value) >> shift) & 0xFF));
}

// Frames one command of the session file: a two-byte size, lowest byte first, then the id and the
// payload. The size counts the id but not itself, so a payload of 8 bytes is written with size 9.
// Two bytes hold no more than 65535, which limits the payload to 65534 bytes.
void Command(std::string& out, unsigned char id, const std::string& payload) {
    const std::size_t size = payload.size() + 1;
    out.push_back(static_cast<char>(size & 0xFF));
    out.push_back(static_cast<char>(size >> 8));
    out.push_back(static_cast<char>(id));
    out += payload;
}

// The address ends in a digit on purpose: callers append a page number to it, so page 2 of tab 7
// ends in "session=12".
std::string Address(const char* browser, int tab) {
    return std::string("https://") + browser + ".example/articles/" + std::to_string(tab) +
           "?from=bench&session=1";
}

// A home with a running Firefox (100 tabs in 4 windows, each tab with a few pages of history)
// and a running Chromium (100 tabs in 4 windows, titles in History).
struct SHome {
    // The process id keeps two benchmark processes apart. Within one process each SHome uses the
    // same folder, so one must be destroyed before the next is made: create_symlink throws if the
    // lock links are still there.
    std::string Root =
        fs::temp_directory_path() / ("qv-capture-bench-" + std::to_string(::getpid()));

    SHome() {
        // Both lock links name this process, which is alive during the scan, so the two profiles
        // look like those of running browsers.
        const std::string self = std::to_string(::getpid());
        const std::string firefox = Root + "/.config/mozilla/firefox";
        Write(firefox + "/profiles.ini",
              "[Profile0]\nName=default-esr\nIsRelative=1\nPath=p.default-esr\n");
        std::string json = R"({"version":["sessionrestore",1],"selectedWindow":1,"windows":[)";
        for (int w = 0; w < 4; ++w) {
            json += std::string(w ? "," : "") + R"({"selected":1,"tabs":[)";
            for (int t = 0; t < 25; ++t) {
                // Tabs are numbered through all windows: the first tab of the second window is 1 *
                // 25 + 0 = 25. "selected" counts from 1, so tabs 0, 25, 50 and 75 are the selected
                // ones, and the X11 benchmark relies on the title of tab 25.
                const int tab = w * 25 + t;
                json += std::string(t ? "," : "") + R"({"entries":[)";
                for (int e = 0; e < 3; ++e)
                    json += std::string(e ? "," : "") + R"({"url":")" + Address("firefox", tab) +
                            std::to_string(e) + R"(","title":"Firefox page )" +
                            std::to_string(tab) + R"( \u2013 \u00dcmlaut","cacheKey":0,)" +
                            R"("ID":1,"docshellUUID":"{0000}","triggeringPrincipal_base64":")" +
                            std::string(200, 'x') + R"("})";
                // "index" counts from 1, so 3 makes the last of the three entries the current
                // page. The long image text, like the principal above, is bulk that the reader has
                // to get past.
                json += R"(],"index":3,"lastAccessed":)" + std::to_string(1700000000000 + tab) +
                        R"(,"hidden":false,"attributes":{},"image":"data:image/png;base64,)" +
                        std::string(800, 'A') + R"("})";
            }
            json += "]}";
        }
        json += "]}";
        Write(firefox + "/p.default-esr/sessionstore-backups/recovery.jsonlz4", EncodeMozLz4(json));
        // A symbolic link may point to nothing; the information is the text of its target, an
        // address and the process id.
        fs::create_symlink("127.0.0.1:+" + self, firefox + "/p.default-esr/lock");

        const std::string chromium = Root + "/.config/chromium";
        // The zeroed buffer and the size given one short keep the name terminated even if the host
        // name is cut.
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        // This also creates the folder that the lock link goes into and the one SQLite needs for
        // History, so it has to come before both.
        fs::create_directories(chromium + "/Default/Sessions");
        fs::create_symlink(std::string(host) + "-" + self, chromium + "/SingletonLock");
        // The header is the four letters and the version as a four-byte number; the commands
        // follow directly.
        std::string snss = "SNSS";
        Int(snss, 3);
        // Each tab is written as a run of commands tied together by its id, 1000 + tab: its
        // window, its place in the window, three pages, then the current page. Tab 30 gets id
        // 1030, window 1 and place 5.
        for (int tab = 0; tab < 100; ++tab) {
            std::string payload;
            Int(payload, tab / 25);
            Int(payload, 1000 + tab);
            Command(snss, 0, payload);
            payload.clear();
            Int(payload, 1000 + tab);
            Int(payload, tab % 25);
            Command(snss, 2, payload);
            for (int nav = 0; nav < 3; ++nav) {
                std::string pickle;
                Int(pickle, 1000 + tab);
                Int(pickle, nav);
                const std::string url = Address("chromium", tab) + std::to_string(nav);
                // The length is that of the address alone, without the padding added below.
                Int(pickle, static_cast<std::int32_t>(url.size()));
                pickle += url;
                // Rounds up to a multiple of four, so that the next number starts aligned. For
                // page 0 of tab 7 the two ids, the length and the 57 characters make 69 bytes,
                // padded to 72.
                pickle.resize((pickle.size() + 3) & ~std::size_t{3}, '\0');
                // A zero length stands where the page title would be, which leaves the title to be
                // found in History.
                Int(pickle, 0);
                pickle += std::string(400, '\0'); // page state
                std::string navigation;
                // The size in front counts the bytes after it, not its own four.
                Int(navigation, static_cast<std::int32_t>(pickle.size()));
                Command(snss, 6, navigation + pickle);
            }
            payload.clear();
            Int(payload, 1000 + tab);
            // Pages count from 0 here, unlike "index" in the Firefox file, so 2 is the last of the
            // three.
            Int(payload, 2);
            Command(snss, 7, payload);
        }
        Write(chromium + "/Default/Sessions/Session_13442076783522036", snss);
        sqlite3* db = nullptr;
        sqlite3_open((chromium + "/Default/History").c_str(), &db);
        // BEGIN opens one transaction around all the inserts below; without it SQLite would commit
        // each of the 20000 rows by itself, and the setup would take far longer.
        sqlite3_exec(db,
                     "CREATE TABLE urls(id INTEGER PRIMARY KEY, url LONGVARCHAR, title "
                     "LONGVARCHAR, last_visit_time INTEGER);"
                     "CREATE INDEX urls_url_index ON urls (url);BEGIN;",
                     nullptr, nullptr, nullptr);
        // The remainder gives the tab number and the quotient the page number, so all addresses
        // differ. Row 2007 is page 2 of tab 7, the current page of that tab, and its title is
        // "Chromium page 2007". Rows for tabs from 100 up or pages from 3 up match no open page
        // and only fill the table.
        for (int i = 0; i < 20000; ++i) {
            const std::string url = Address("chromium", i % 1000) + std::to_string(i / 1000);
            const std::string sql = "INSERT INTO urls(url, title, last_visit_time) VALUES('" + url +
                                    "', 'Chromium page " + std::to_string(i) + "', " +
                                    std::to_string(i) + ");";
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        }
        sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
        // Closed before a scan opens the same file.
        sqlite3_close(db);
    }
    ~SHome() {
        std::error_code ignored;
        // The overload with an error code reports failure without throwing, as a destructor must.
        // Links are removed themselves, not followed.
        fs::remove_all(Root, ignored);
    }
};

void BM_ScanTwoBrowsers200Tabs(benchmark::State& state) {
    // Built before the loop, so writing the profiles is not timed.
    SHome home;
    const CUserFolders folders = CUserFolders::InHome(home.Root);
    std::size_t found = 0;
    for (auto _ : state) {
        // The sources are moved into the list, so each run needs new ones; building them is part
        // of the measured time.
        CBrowserWindowList::CSources sources;
        sources.push_back(std::make_unique<CFirefoxSessionSource>(folders));
        sources.push_back(std::make_unique<CChromiumSessionSource>(folders));
        CBrowserWindowList list(std::move(sources));
        list.Scan();
        found = static_cast<std::size_t>(list.GetCount());
        benchmark::DoNotOptimize(found);
    }
    state.counters["pages"] = static_cast<double>(found);
}
BENCHMARK(BM_ScanTwoBrowsers200Tabs)->Unit(benchmark::kMillisecond);

#ifdef QV_BENCH_WINDOW
extern "C" char** environ;

// A private Xvfb playing a desktop: 8 browser windows (one per window of the session files,
// titled as their selected tabs) among 60 windows of other programs, listed by a window manager.
struct SDisplay {
    // Positive once a server has been spawned; the destructor goes by this.
    pid_t Server = 0;
    // Stays empty when no server reported a display. The benchmarks must check it before using the
    // rest, as Connection is then null.
    std::string Name;
    xcb_connection_t* Connection = nullptr;

    SDisplay() {
        int out[2];
        if (::pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The write end of the pipe becomes the child's standard output, and "-displayfd 1" makes
        // Xvfb pick a free display and write its number there once it is ready.
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        char* argv[] = {const_cast<char*>("Xvfb"),
                        const_cast<char*>("-displayfd"),
                        const_cast<char*>("1"),
                        const_cast<char*>("-nolisten"),
                        const_cast<char*>("tcp"),
                        const_cast<char*>("-noreset"),
                        nullptr};
        const int spawned = posix_spawnp(&Server, "Xvfb", &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // With the parent's write end closed, the read returns 0 if Xvfb exits without writing,
        // instead of waiting forever. The last byte of the buffer stays zero, so strcspn stops
        // inside it; "99\n" gives ":99".
        char number[16] = {};
        if (spawned == 0 && ::read(out[0], number, sizeof number - 1) > 0)
            Name = std::string(":") + std::string(number, std::strcspn(number, "\n"));
        ::close(out[0]);
        if (Name.empty())
            return;
        // The connection stays open for the life of the display, since the X server destroys a
        // client's windows when it disconnects.
        Connection = xcb_connect(Name.c_str(), nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
        std::vector<xcb_window_t> clients;
        // Windows 0, 8, 16 and 24 play Firefox, 4, 12, 20 and 28 Chromium, and the other 60 are
        // ordinary programs.
        for (int i = 0; i < 68; ++i) {
            const xcb_window_t window = xcb_generate_id(Connection);
            xcb_create_window(Connection, XCB_COPY_FROM_PARENT, window, root, 0, 0, 10, 10, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
            // WM_CLASS holds two strings, each ended by a zero byte. The zeros are added as
            // characters because a string literal would be cut at the first one.
            std::string windowClass = std::string("app") + '\0' + "App" + '\0';
            std::string title = "Document " + std::to_string(i) + " - Some Program";
            if (i % 8 == 0 && i < 32) {
                windowClass = std::string("Navigator") + '\0' + "firefox-esr" + '\0';
                title = "Firefox page " + std::to_string(i / 8 * 25) +
                        " \u2013 \u00dcmlaut \u2014 Mozilla Firefox";
            } else if (i % 8 == 4 && i < 36) {
                windowClass = std::string("chromium") + '\0' + "Chromium" + '\0';
                title = "Chromium page " + std::to_string(i) + " - Chromium";
            }
            Set(window, "WM_CLASS", XCB_ATOM_STRING, windowClass);
            Set(window, "_NET_WM_NAME", Atom("UTF8_STRING"), title);
            Set(window, "WM_NAME", XCB_ATOM_STRING, title);
            clients.push_back(window);
        }
        // With format 32 the length counts windows, not bytes.
        xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, root, Atom("_NET_CLIENT_LIST"),
                            XCB_ATOM_WINDOW, 32, static_cast<std::uint32_t>(clients.size()),
                            clients.data());
        xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, root,
                            Atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 32,
                            static_cast<std::uint32_t>(clients.size()), clients.data());
        // Window 8 is titled with page 8 / 8 * 25 = 25, the one the benchmark expects first.
        xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, root, Atom("_NET_ACTIVE_WINDOW"),
                            XCB_ATOM_WINDOW, 32, 1, &clients[8]);
        // Requests are only buffered until something flushes them. Waiting for a reply makes the
        // server handle all the earlier ones, so another connection sees every window and
        // property. This has to stay the last request.
        std::free(xcb_get_input_focus_reply(Connection, xcb_get_input_focus(Connection), nullptr));
    }
    ~SDisplay() {
        if (Connection != nullptr)
            xcb_disconnect(Connection);
        // The check matters: kill with process id 0 would signal the whole process group. Waiting
        // afterwards collects the child, so no zombie is left.
        if (Server > 0) {
            ::kill(Server, SIGTERM);
            ::waitpid(Server, nullptr, 0);
        }
    }
    xcb_atom_t Atom(const char* name) {
        // The 0 asks the server to create the atom if it does not exist yet. A missing reply gives
        // XCB_ATOM_NONE, and free accepts the null pointer.
        auto* reply = xcb_intern_atom_reply(
            Connection,
            xcb_intern_atom(Connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return atom;
    }
    // Format 8 makes the length a count of bytes, and it is taken from the string's size, so the
    // zero bytes inside WM_CLASS get through.
    void Set(xcb_window_t window, const char* property, xcb_atom_t type, const std::string& value) {
        xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, window, Atom(property), type, 8,
                            static_cast<std::uint32_t>(value.size()), value.data());
    }
};

void BM_ScanTwoBrowsers200TabsWithX11Windows(benchmark::State& state) {
    SDisplay display;
    if (display.Name.empty()) {
        state.SkipWithError("Xvfb is not installed");
        return;
    }
    SHome home;
    const CUserFolders folders = CUserFolders::InHome(home.Root);
    std::size_t found = 0;
    // Keeps the title of entry 0 from the last run for the check after the loop, which turns a
    // wrong order into a failed benchmark.
    std::string first;
    for (auto _ : state) {
        CBrowserWindowList::CSources sources;
        sources.push_back(std::make_unique<CFirefoxSessionSource>(folders));
        sources.push_back(std::make_unique<CChromiumSessionSource>(folders));
        sources.push_back(std::make_unique<CX11WindowTitleSource>(
            display.Name, std::unordered_set<std::uint32_t>{}));
        CBrowserWindowList list(std::move(sources));
        list.Scan();
        found = static_cast<std::size_t>(list.GetCount());
        std::string address;
        list.GetEntry(0, first, address);
        benchmark::DoNotOptimize(found);
    }
    state.counters["pages"] = static_cast<double>(found);
    // The active window's tab comes first.
    if (first != "Firefox page 25 \u2013 \u00dcmlaut")
        state.SkipWithError(("the active window's tab is not first: " + first).c_str());
}
BENCHMARK(BM_ScanTwoBrowsers200TabsWithX11Windows)->Unit(benchmark::kMillisecond);

// The window titles alone: connecting, reading 68 windows, cutting the titles.
void BM_X11WindowTitles68Windows(benchmark::State& state) {
    SDisplay display;
    if (display.Name.empty()) {
        state.SkipWithError("Xvfb is not installed");
        return;
    }
    // One source serves all runs here, while the scans above make a new one each time.
    CX11WindowTitleSource source(display.Name, {});
    std::size_t found = 0;
    for (auto _ : state) {
        found = source.WindowTitles().size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["titles"] = static_cast<double>(found);
}
BENCHMARK(BM_X11WindowTitles68Windows)->Unit(benchmark::kMillisecond);
#endif

} // namespace
