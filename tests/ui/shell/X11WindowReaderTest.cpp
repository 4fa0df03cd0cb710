#include "ui/shell/X11WindowReader.h"
#include "ui/shell/X11WindowTitleSource.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <xcb/xcb.h>

#include <signal.h>
#include <unistd.h>

#include <memory>
#include <string>

using namespace qv;

// The window list of an X11 display, read from a private Xvfb that the test starts itself:
// the test plays both the window manager (the root's client list, stacking order and active
// window) and the programs (windows with their classes, titles and process ids). Skipped where
// Xvfb is not installed.
class X11WindowReaderTest : public QObject {
    Q_OBJECT

private:
    QProcess Server;
    QString Display;
    xcb_connection_t* Connection = nullptr;
    xcb_window_t Root = 0;

    xcb_atom_t Atom(const char* name) {
        auto* reply = xcb_intern_atom_reply(
            Connection, xcb_intern_atom(Connection, 0, static_cast<uint16_t>(strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        free(reply);
        return atom;
    }
    void SetText(xcb_window_t window, const char* property, const char* type,
                 const std::string& value) {
        const xcb_atom_t typeAtom =
            std::string(type) == "STRING" ? xcb_atom_t{XCB_ATOM_STRING} : Atom(type);
        xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, window, Atom(property), typeAtom, 8,
                            static_cast<uint32_t>(value.size()), value.data());
    }
    void SetWindows(const char* property, const std::vector<xcb_window_t>& windows) {
        xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, Root, Atom(property),
                            XCB_ATOM_WINDOW, 32, static_cast<uint32_t>(windows.size()),
                            windows.data());
    }
    // A top-level window as a program makes it; pid 0 leaves _NET_WM_PID out.
    xcb_window_t MakeWindow(const std::string& instance, const std::string& windowClass,
                            const std::string& title, uint32_t pid = 4242, bool map = false,
                            bool overrideRedirect = false) {
        const xcb_window_t window = xcb_generate_id(Connection);
        const uint32_t values[] = {overrideRedirect ? 1u : 0u};
        xcb_create_window(Connection, XCB_COPY_FROM_PARENT, window, Root, 0, 0, 100, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_OVERRIDE_REDIRECT, values);
        if (!windowClass.empty()) {
            SetText(window, "WM_CLASS", "STRING",
                    instance + std::string(1, '\0') + windowClass + std::string(1, '\0'));
        }
        if (!title.empty())
            SetText(window, "_NET_WM_NAME", "UTF8_STRING", title);
        if (pid != 0) {
            xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, window, Atom("_NET_WM_PID"),
                                XCB_ATOM_CARDINAL, 32, 1, &pid);
        }
        if (map)
            xcb_map_window(Connection, window);
        return window;
    }
    // Waits until the server has carried out everything sent so far.
    void Sync() {
        free(xcb_get_input_focus_reply(Connection, xcb_get_input_focus(Connection), nullptr));
    }

    static std::string Host() {
        char name[256] = {};
        gethostname(name, sizeof name - 1);
        return name;
    }
    static auto Soon() { return std::chrono::steady_clock::now() + std::chrono::seconds(10); }

private Q_SLOTS:
    void initTestCase() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            QSKIP("Xvfb is not installed");
        // Xvfb picks a free display and writes its number to the descriptor given. Without
        // -noreset it resets when a test's last client leaves and refuses the next one meanwhile.
        Server.start(xvfb,
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("640x480x24")});
        QVERIFY(Server.waitForStarted());
        QByteArray number;
        while (!number.contains('\n') && Server.waitForReadyRead(20000))
            number += Server.readAllStandardOutput();
        QVERIFY2(number.contains('\n'), "Xvfb named no display");
        Display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }
    void cleanupTestCase() {
        if (Server.state() != QProcess::NotRunning) {
            kill(static_cast<pid_t>(Server.processId()), SIGCONT);
            Server.terminate();
            Server.waitForFinished();
        }
    }
    void init() {
        Connection = xcb_connect(Display.toLatin1().constData(), nullptr);
        QVERIFY(xcb_connection_has_error(Connection) == 0);
        Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
    }
    void cleanup() {
        for (const char* property :
             {"_NET_CLIENT_LIST", "_NET_CLIENT_LIST_STACKING", "_NET_ACTIVE_WINDOW"})
            xcb_delete_property(Connection, Root, Atom(property));
        Sync();
        xcb_disconnect(Connection); // its windows go with it
        Connection = nullptr;
    }

    void clientListInOrderOfUse() {
        const xcb_window_t firefox =
            MakeWindow("Navigator", "firefox-esr",
                       "Alpha Page \u2013 \u00DCmlaut & \u201Cquotes\u201D \u2014 Mozilla Firefox");
        const xcb_window_t chromium =
            MakeWindow("chromium", "Chromium",
                       "\u200E\u202BGamma Page \u05E9\u05DC\u05D5\u05DD - Chromium\u202C\u200E");
        // Old programs name their windows in WM_NAME only: Latin-1, or UTF-8 typed as Latin-1,
        // or compound text (read only while it is plain ASCII).
        const xcb_window_t latin1 = MakeWindow("old", "Old", "");
        SetText(latin1, "WM_NAME", "STRING", "Caf\xE9");
        const xcb_window_t utf8AsLatin1 = MakeWindow("old", "Old", "");
        SetText(utf8AsLatin1, "WM_NAME", "STRING", "Caf\u00E9");
        const xcb_window_t compound = MakeWindow("old", "Old", "");
        SetText(compound, "WM_NAME", "COMPOUND_TEXT", "\x1B-A\xE9t\xE9");
        const xcb_window_t compoundAscii = MakeWindow("old", "Old", "");
        SetText(compoundAscii, "WM_NAME", "COMPOUND_TEXT", "Plain");
        // Not UTF-8 at all where UTF-8 is promised: taken as no title.
        const xcb_window_t broken = MakeWindow("chromium", "Chromium", "Bad \xFF - Chromium");
        const xcb_window_t ours =
            MakeWindow("quorvantile-bin", "Quorvantile", "Links", static_cast<uint32_t>(getpid()));
        SetText(ours, "WM_CLIENT_MACHINE", "STRING", Host());
        // Same process id on another machine: someone else's window.
        const xcb_window_t remote =
            MakeWindow("xterm", "XTerm", "remote", static_cast<uint32_t>(getpid()));
        SetText(remote, "WM_CLIENT_MACHINE", "STRING", "elsewhere.example");
        const xcb_window_t noClass = MakeWindow("", "", "No class", 0);
        // A window that has gone away by the time it is read.
        const xcb_window_t gone = MakeWindow("chromium", "Chromium", "Gone - Chromium");
        xcb_destroy_window(Connection, gone);

        SetWindows("_NET_CLIENT_LIST", {firefox, chromium, latin1, utf8AsLatin1, compound,
                                        compoundAscii, broken, ours, remote, noClass, gone});
        SetWindows("_NET_CLIENT_LIST_STACKING", {latin1, chromium, firefox});
        SetWindows("_NET_ACTIVE_WINDOW", {chromium});
        Sync();

        CX11WindowReader reader(Display.toLatin1().constData());
        QVERIFY(reader.IsConnected());
        const std::optional<std::vector<CDesktopWindow>> windows = reader.ReadWindows(Soon());
        QVERIFY(windows.has_value());
        QStringList described;
        for (const CDesktopWindow& window : *windows) {
            described << QStringLiteral("%1/%2 %3%4")
                             .arg(QString::fromStdString(window.Instance),
                                  QString::fromStdString(window.Class),
                                  QString::fromStdString(window.Title),
                                  window.Ours ? QStringLiteral(" (ours)") : QString());
        }
        const QStringList expected = {
            QStringLiteral("chromium/Chromium \u200E\u202BGamma Page \u05E9\u05DC\u05D5\u05DD - "
                           "Chromium\u202C\u200E"),
            QStringLiteral("Navigator/firefox-esr Alpha Page \u2013 \u00DCmlaut & "
                           "\u201Cquotes\u201D \u2014 Mozilla Firefox"),
            QStringLiteral("old/Old Caf\u00E9"),
            // The rest as the client list has them, newest first.
            QStringLiteral("/ No class"),
            QStringLiteral("xterm/XTerm remote"),
            QStringLiteral("quorvantile-bin/Quorvantile Links (ours)"),
            QStringLiteral("chromium/Chromium "),
            QStringLiteral("old/Old Plain"),
            QStringLiteral("old/Old "),
            QStringLiteral("old/Old Caf\u00E9"),
        };
        QCOMPARE(described, expected);
        QCOMPARE((*windows)[0].Id, chromium);
    }

    void withoutWindowManagerTheMappedTopLevels() {
        const xcb_window_t lower = MakeWindow("chromium", "Chromium", "Lower - Chromium", 1, true);
        MakeWindow("chromium", "Chromium", "Unmapped - Chromium", 1, false);
        MakeWindow("menu", "Menu", "Popup", 1, true, true);
        const xcb_window_t upper =
            MakeWindow("Navigator", "firefox", "Upper - Mozilla Firefox", 1, true);
        Sync();
        CX11WindowReader reader(Display.toLatin1().constData());
        const std::optional<std::vector<CDesktopWindow>> windows = reader.ReadWindows(Soon());
        QVERIFY(windows.has_value());
        QCOMPARE(windows->size(), std::size_t{2});
        QCOMPARE((*windows)[0].Id, upper);
        QCOMPARE((*windows)[1].Id, lower);
    }

    void sourceGivesBrowserPageTitlesMostRecentFirst() {
        const xcb_window_t firefox =
            MakeWindow("Navigator", "firefox-esr", "Alpha \u2014 Mozilla Firefox");
        const xcb_window_t privateWindow =
            MakeWindow("Navigator", "firefox-esr", "Beta \u2014 Mozilla Firefox Private Browsing");
        const xcb_window_t chromium = MakeWindow("chromium", "Chromium", "Gamma - Chromium");
        // One of the program's own windows, by its id (whatever it claims to be).
        const xcb_window_t ours = MakeWindow("chromium", "Chromium", "Our own - Chromium");
        SetWindows("_NET_CLIENT_LIST", {firefox, privateWindow, chromium, ours});
        SetWindows("_NET_ACTIVE_WINDOW", {firefox});
        Sync();
        // A generous time limit: a busy test machine must not turn the titles away.
        CX11WindowTitleSource source(Display.toStdString(), {ours}, std::chrono::seconds(10));
        QVERIFY(source.Pages().empty());
        const std::vector<CBrowserWindowTitle> titles = source.WindowTitles();
        QStringList described;
        for (const CBrowserWindowTitle& title : titles)
            described << QString::fromStdString(title.Browser + "|" + title.Title);
        QCOMPARE(described,
                 QStringList({QStringLiteral("Firefox|Alpha"), QStringLiteral("Chromium|Gamma")}));
        QVERIFY(titles[0].LastActive > titles[1].LastActive);
        // No display, or a display nobody serves: no titles.
        QVERIFY(CX11WindowTitleSource(std::nullopt, {}).WindowTitles().empty());
        QVERIFY(CX11WindowTitleSource(std::string(":65000"), {}).WindowTitles().empty());
    }

    void displayThatDoesNotAnswerGivesNothing() {
        MakeWindow("chromium", "Chromium", "Gamma - Chromium", 1, true);
        Sync();
        // A stopped server still takes connections but answers nothing.
        QCOMPARE(kill(static_cast<pid_t>(Server.processId()), SIGSTOP), 0);
        CX11WindowTitleSource source(Display.toStdString(), {}, std::chrono::milliseconds(200));
        const std::vector<CBrowserWindowTitle> titles = source.WindowTitles();
        QCOMPARE(kill(static_cast<pid_t>(Server.processId()), SIGCONT), 0);
        QVERIFY(titles.empty());
        // Once it answers again, so does the source.
        CX11WindowTitleSource again(Display.toStdString(), {}, std::chrono::seconds(10));
        QCOMPARE(again.WindowTitles().size(), std::size_t{1});
    }
};

QTEST_GUILESS_MAIN(X11WindowReaderTest)
#include "X11WindowReaderTest.moc"
