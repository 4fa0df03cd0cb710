#include "ViewFixture.h"

#include "core/collection/DisplaySettings.h"
#include "core/collection/StringTable.h"
#include "core/document/RecordOrder.h"
#include "ui/hyperview/HyperBitmap.h"
#include "ui/hyperview/HyperImageStripElement.h"
#include "ui/hyperview/HyperTextElement.h"
#include "ui/shell/QtShell.h"
#include "ui/views/CommandIds.h"
#include "ui/views/HyperlinkView.h"
#include "ui/views/KeywordView.h"
#include "ui/views/PaneHost.h"

#include <QDesktopServices>
#include <QtTest>

#include <algorithm>
#include <clocale>
#include <random>
#include <vector>

using namespace qv;
using qv::test::CWindowFixture;

namespace {

// A row as words: the texts of its text and link elements, and "[id]" for its pictures.
QStringList Words(const CHyperListItem& row) {
    // An element with empty text still adds an empty word, so a line that is present but blank can
    // be told from a line that is absent. The type is checked before each cast, since the casts
    // themselves check nothing.
    QStringList words;
    for (const auto& element : row.Elements) {
        if (element->HasFlag(kFlagPlaceholder)) {
            continue;
        }
        if (element->Type() == kElementText || element->Type() == kElementLink) {
            words << static_cast<const CHyperTextElement&>(*element).Text();
        } else if (element->Type() == kElementImageStrip) {
            words << QStringLiteral("[%1]").arg(
                static_cast<const CHyperImageStripElement&>(*element).Bitmap().Id());
        }
    }
    return words;
}

QStringList Names(const CHyperlinkList& links) {
    QStringList names;
    for (const CHyperlink* link : links) {
        names << QString::fromStdString(link->Name);
    }
    return names;
}

// The opener the desktop would call; records what it was handed.
class CFakeOpener : public QObject {
    Q_OBJECT
public:
    // One entry for each address handed over, in order of arrival.
    QList<QUrl> Opened;
public Q_SLOTS:
    // Qt finds this slot by the name given to setUrlHandler, so it has to stay a slot called
    // "Open" that takes a QUrl.
    void Open(const QUrl& url) { Opened << url; }
};

// Puts the fake opener in the desktop's place for the usual schemes, for one test.
class CInstalledOpener {
public:
    // URL handlers are global to the process and Qt does not own the object behind them. The
    // opener must therefore outlive this guard, and the destructor has to take every handler out
    // again, or a later test would reach a dead object.
    explicit CInstalledOpener(CFakeOpener& opener) {
        for (const QString& scheme : Schemes()) {
            QDesktopServices::setUrlHandler(scheme, &opener, "Open");
        }
    }
    ~CInstalledOpener() {
        for (const QString& scheme : Schemes()) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }
    // A copy would remove the handlers when it is destroyed, while the first guard still counts on
    // them.
    CInstalledOpener(const CInstalledOpener&) = delete;
    CInstalledOpener& operator=(const CInstalledOpener&) = delete;

private:
    // Constructor and destructor share this list, so whatever is installed is also removed.
    // Addresses of other schemes do not reach the fake opener.
    static QStringList Schemes() { return {"http", "https", "mailto"}; }
};

} // namespace

// Qt Test runs the private slots as tests. Helpers such as Show stay outside that section so that
// they are not run as tests themselves.
class HyperlinkViewTest : public QObject {
    Q_OBJECT

private:
    static void Show(CWindowFixture& fixture, CKeyword* keyword) {
        // The result is dropped on purpose: the call makes sure the window is fetched before the
        // selection changes.
        fixture.Window();
        fixture.Doc.SelectKeyword(nullptr, keyword, false, false, true);
    }

private Q_SLOTS:
    // Runs once before the first test. The expected texts depend on both settings: 01/11/70 is
    // month, day, year as the C locale writes it, and the creation date used is exactly midnight
    // UTC, which in a zone west of Greenwich would still be the day before.
    void initTestCase() {
        std::setlocale(LC_ALL, "C.UTF-8");
        qputenv("TZ", "UTC");
    }

    // Qt calls a function ending in _data first and then runs the test of the same name once per
    // row. The column names and types here must match the QFETCH lines there. The "fields" text is
    // a set of keywords looked up by substring, and "words" is what Words() has to return, in the
    // order of the row.
    void rowContentFollowsTheDisplaySettings_data() {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QStringList>("words");
        const QString name = QStringLiteral("Spade shop");
        QTest::newRow("defaults: name, rating, comment, address")
            << QString()
            << QStringList{"[189]", name, "[186]", "Sharp tools", "https://spade.example/"};
        QTest::newRow("nothing but the name")
            << QStringLiteral("bare") << QStringList{"[189]", name};
        QTest::newRow("calls are shown even when 0")
            << QStringLiteral("bare calls") << QStringList{"[189]", name, "Number of calls: 0"};
        QTest::newRow("creation date labelled imported")
            << QStringLiteral("bare created imported")
            << QStringList{"[189]", name, "imported: 01/11/70"};
        QTest::newRow("categories as a path")
            << QStringLiteral("bare categories")
            << QStringList{"[189]", name, "[201]", "Garden", "[201]", "Tools"};
        // The deletion date belongs to Recycle Bin links only, but its setting still asks
        // for the dates line, which stays empty on a live link.
        QTest::newRow("deletion date asked, live link: an empty dates line")
            << QStringLiteral("bare deleted") << QStringList{"[189]", name, ""};
    }

    void rowContentFollowsTheDisplaySettings() {
        QFETCH(QString, fields);
        QFETCH(QStringList, words);
        CWindowFixture fixture;
        CKeyword* garden = fixture.Keyword("Garden");
        CKeyword* tools = fixture.Keyword("Tools", garden);
        CHyperlink* spade =
            fixture.Link("Spade shop", tools, 2, "https://spade.example/", "Sharp tools");
        // 864000 seconds are 10 days of 86400 seconds, counted from 1 January 1970.
        spade->CreationDate = 864000; // 11 January 1970
        spade->Imported = fields.contains(QStringLiteral("imported"));
        CDisplaySettings display;
        // "bare" turns off the three fields that the defaults row expects to see; the four
        // settings below are on only when named. So "bare calls" leaves the name and its picture
        // plus the number of calls, and an empty text leaves the defaults with none of the four
        // extras.
        if (fields.contains(QStringLiteral("bare"))) {
            display.DisplayURL = display.DisplayDescription = display.DisplayRating = false;
        }
        display.DisplayNumberOfCalls = fields.contains(QStringLiteral("calls"));
        display.DisplayCreationDate = fields.contains(QStringLiteral("created"));
        display.DisplayKeywords = fields.contains(QStringLiteral("categories"));
        display.DisplayDeletedDate = fields.contains(QStringLiteral("deleted"));
        fixture.Doc.ApplySettings(display, 30, false, false);
        Show(fixture, tools);
        CHyperlinkView& view = fixture.Window().HyperlinkView();
        QCOMPARE(view.HeaderText(), QStringLiteral("Tools"));
        QCOMPARE(Words(*view.RowOf(spade)), words);
    }

    void sortOrders_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("name") << 0 << QStringList{"alpha", "Beta", "gamma", "zeta"};
        // Ratings 5, 0, -5 in that order; equal ratings by name.
        QTest::newRow("rating") << 1 << QStringList{"gamma", "alpha", "zeta", "Beta"};
        QTest::newRow("last call: never called last")
            << 4 << QStringList{"zeta", "Beta", "alpha", "gamma"};
        QTest::newRow("calls") << 5 << QStringList{"zeta", "Beta", "alpha", "gamma"};
        QTest::newRow("unknown order sorts by name")
            << 9 << QStringList{"alpha", "Beta", "gamma", "zeta"};
    }

    void sortOrders() {
        QFETCH(int, order);
        QFETCH(QStringList, names);
        CWindowFixture fixture;
        CKeyword* garden = fixture.Keyword("Garden");
        // Links are added in an order that matches none of the expected lists, so a view that does
        // not sort at all fails every row.
        fixture.Link("zeta", garden, 0)->LastCalledDate = 300;
        fixture.Link("gamma", garden, 5);
        fixture.Link("alpha", garden, 0);
        fixture.Link("Beta", garden, -5)->LastCalledDate = 200;
        // The count copies the last call date: zeta gets 300, Beta 200, alpha and gamma 0. Orders
        // 4 and 5 therefore expect the same list, with the two zeros at the end sorted by name.
        for (CHyperlink* link : fixture.Doc.Hyperlinks()) {
            link->NumberOfCalls =
                link->LastCalledDate > 0 ? static_cast<int>(link->LastCalledDate) : 0;
        }
        CDisplaySettings display;
        display.SortOrder = order;
        fixture.Doc.ApplySettings(display, 30, false, false);
        Show(fixture, garden);
        QCOMPARE(Names(fixture.Window().HyperlinkView().ShownLinks()), names);
    }

    // Rows sorted up front must come in the order sorted insertion by the plain rule gives,
    // ties in list order, for every sort order.
    void presortedRowsMatchSortedInsertion() {
        CWindowFixture fixture;
        CKeyword* garden = fixture.Keyword("Garden");
        // The names differ only in a hyphen, a space, an apostrophe, case or an accent in several
        // cases, where a precomputed sort key could easily part from a direct comparison. The
        // escaped bytes are a capital E with acute accent in UTF-8.
        const char* names[] = {"a-c", "a c", "ab", "Ab", "\xc3\x89mile", "emile", "zeta", "b'x"};
        std::mt19937 random(6);
        // With 8 names and 11 ratings there are only 88 pairs for 300 links, so full ties are
        // certain to occur when sorting by rating and then by name.
        for (int i = 0; i < 300; ++i) {
            // The two random() calls in this argument list may run in either order, so the links
            // can differ between compilers even with the fixed seed. That does no harm, because
            // the expected order is worked out from the same links.
            CHyperlink* link =
                fixture.Link(names[random() % 8], garden, static_cast<int>(random() % 11) - 5);
            link->CreationDate = static_cast<Time>(random() % 4);
            link->ModificationDate = static_cast<Time>(random() % 4) * 1000;
            link->LastCalledDate = static_cast<Time>(random() % 3);
            link->NumberOfCalls = static_cast<int>(random() % 3);
        }
        // Covers orders 2 and 3 as well, which sortOrders leaves out.
        for (int order = 0; order <= 5; ++order) {
            std::vector<CHyperlink*> expected;
            for (CHyperlink* link : fixture.Doc.Hyperlinks()) {
                // Finds the first link that the new one must strictly precede. An equal link does
                // not stop the search, so the new one lands behind all its equals and ties keep
                // list order. With ratings 5, 0, 0 and equal names, another 0 goes to the end,
                // while a 3 goes in front of the first 0. If nothing matches, the result is end()
                // and the link is appended.
                const auto at =
                    std::find_if(expected.begin(), expected.end(), [&](CHyperlink* existing) {
                        return HyperlinkBefore(*link, *existing, order);
                    });
                expected.insert(at, link);
            }
            CDisplaySettings display;
            display.SortOrder = order;
            fixture.Doc.ApplySettings(display, 30, false, false);
            Show(fixture, garden);
            const CHyperlinkList shown = fixture.Window().HyperlinkView().ShownLinks();
            // Compares pointers, not names: many links share a name, and two swapped ties would go
            // unnoticed in a list of names.
            QCOMPARE(std::vector<CHyperlink*>(shown.begin(), shown.end()), expected);
        }
    }

    void openingCountsResortsAndSaves() {
        CWindowFixture fixture;
        CKeyword* garden = fixture.Keyword("Garden");
        fixture.Link("rake", garden)->NumberOfCalls = 1;
        CHyperlink* spade = fixture.Link("spade", garden);
        CDisplaySettings display;
        // Order 5 sorts by number of calls, so counting a click can move the row.
        display.SortOrder = 5;
        fixture.Doc.ApplySettings(display, 30, false, false);
        Show(fixture, garden);
        CHyperlinkView& view = fixture.Window().HyperlinkView();
        QCOMPARE(Names(view.ShownLinks()), (QStringList{"rake", "spade"}));
        // The first argument tells what was clicked: 0 opens the address of the row, while 1, used
        // in categoryClickAndLocate, goes to the category passed as the third argument.
        view.OnLinkClicked(0, QString(), nullptr, view.RowOf(spade));
        // The link was made without an address, so this one comes from the fixture. Comparing the
        // whole list also shows that one click asks the shell once.
        QCOMPARE(fixture.Shell.Asked, std::vector<std::string>{"https://spade.example/"});
        QCOMPARE(spade->NumberOfCalls, 1);
        QVERIFY(spade->LastCalledDate > 0);
        // Equal counts: by name; a second call moves it to the top.
        view.OnLinkClicked(0, QString(), nullptr, view.RowOf(spade));
        // Spade now has 2 calls against 1 for rake. The selection has to follow the link to its
        // new place rather than stay at the old position.
        QCOMPARE(Names(view.ShownLinks()), (QStringList{"spade", "rake"}));
        QCOMPARE(Names(view.SelectedLinks()), QStringList{QStringLiteral("spade")});
        QVERIFY(fixture.Prompts.Asked.empty());
    }

    void failureShowsTheMessageAndCountsNothing() {
        CWindowFixture fixture;
        CKeyword* garden = fixture.Keyword("Garden");
        CHyperlink* spade = fixture.Link("spade", garden);
        // Makes the fixture's shell refuse the address, which must leave both call fields as they
        // were.
        fixture.Shell.Fail = true;
        Show(fixture, garden);
        CHyperlinkView& view = fixture.Window().HyperlinkView();
        view.OnLinkClicked(0, QString(), nullptr, view.RowOf(spade));
        // The full list is compared, so a second prompt for the same failure would be noticed too.
        QCOMPARE(fixture.Prompts.AskedIds(), std::vector<int>{ids::SiteCannotBeOpened});
        QCOMPARE(spade->NumberOfCalls, 0);
        QCOMPARE(spade->LastCalledDate, Time{0});
        QCOMPARE(fixture.Prompts.Asked.back().Text,
                 std::string(LoadString(ids::SiteCannotBeOpened)));
        // Without a program to open addresses, the message says so after its own words.
        fixture.Shell.Reason = "No program.";
        view.OnLinkClicked(0, QString(), nullptr, view.RowOf(spade));
        QCOMPARE(fixture.Prompts.Asked.back().Text,
                 std::string(LoadString(ids::SiteCannotBeOpened)) + "\n\nNo program.");
        QCOMPARE(fixture.Prompts.Asked.back().HelpId, ids::SiteCannotBeOpened);
        QCOMPARE(spade->NumberOfCalls, 0);
    }

    // The real shell: what the desktop cannot take fails at once, the rest goes to the opener
    // installed for the scheme.
    void desktopShellHandsOverOrRefuses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("web") << QStringLiteral("https://www.example.org/a b") << true;
        // The fake opener is installed only for schemes, so the single entry expected here means
        // that the shell has put one in front of the host name.
        QTest::newRow("bare host") << QStringLiteral("www.example.org") << true;
        QTest::newRow("mail") << QStringLiteral("mailto:someone@example.org") << true;
        QTest::newRow("blank") << QStringLiteral("   ") << false;
        QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << false;
        QTest::newRow("firefox query")
            << QStringLiteral("place:type=6&sort=14&maxResults=10") << false;
        QTest::newRow("garbage") << QStringLiteral("http://[::1") << false;
    }

    void desktopShellHandsOverOrRefuses() {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        CFakeOpener opener;
        // Declared after the opener so that it is destroyed first and the handlers are gone before
        // their target.
        const CInstalledOpener installed(opener);
        CQtShell shell;
        QCOMPARE(shell.OpenAddress(address.toStdString()), accepted);
        // Read straight after the call, so the hand-over has to happen within OpenAddress. For a
        // scheme without a fake handler the list stays empty in any case, and the returned value
        // is what counts.
        QCOMPARE(opener.Opened.size(), accepted ? 1 : 0);
    }

    // Calls the report directly, so no desktop is involved. The handler must get the address
    // unchanged and exactly once, and the message carries the same help id as a failure seen at
    // once.
    void laterFailureIsReported() {
        CQtShell shell;
        QStringList failed;
        shell.SetFailureHandler([&failed](const QString& address) { failed << address; });
        shell.ReportLaterFailure(QStringLiteral("https://gone.example/"));
        QCOMPARE(failed, QStringList{QStringLiteral("https://gone.example/")});
        QCOMPARE(CQtShell::OpenFailureMessage().HelpId, ids::SiteCannotBeOpened);
    }

    void whatEachModeShows() {
        CWindowFixture fixture;
        CKeyword* garden = fixture.Keyword("Garden");
        CKeyword* tools = fixture.Keyword("Tools", garden);
        fixture.Link("rake", garden);
        fixture.Link("spade", tools);
        CHyperlinkView& view = fixture.Window().HyperlinkView();
        CDisplaySettings byName;
        // Fixes the order by name, so that the lists below can be compared as they stand.
        byName.SortOrder = 0;
        fixture.Doc.ApplySettings(byName, 30, false, false);

        // The third argument selects the root, which holds no links of its own.
        fixture.Doc.SelectKeyword(nullptr, nullptr, true, false, true);
        QVERIFY(view.ShownLinks().IsEmpty());
        QCOMPARE(view.HeaderText(), QString());
        // The letter before a name: every link with a category, no header.
        fixture.Doc.SetMode(nullptr, false, 'G', true);
        QCOMPARE(Names(view.ShownLinks()), (QStringList{"rake", "spade"}));
        QCOMPARE(view.HeaderText(), QString());
        // A name: its categories with everything below them.
        fixture.Doc.SelectNames(nullptr, {"Garden"}, CKeywordList{garden}, true);
        QCOMPARE(Names(view.ShownLinks()), (QStringList{"rake", "spade"}));
        QCOMPARE(view.HeaderText(), QStringLiteral("Garden"));
        // The Recycle Bin.
        fixture.Doc.SetMode(nullptr, true, ' ', true);
        fixture.Doc.SelectKeyword(nullptr, nullptr, false, true, true);
        QCOMPARE(view.HeaderText(), QStringLiteral("Recycle Bin"));
        // No link is deleted in this test, so there is nothing in the bin to open.
        QVERIFY(!view.IsCommandEnabled(CommandId::OpenAddress));
        // A search that finds nothing at all.
        fixture.Doc.StartSearch(nullptr, "nothing like this", true);
        QCOMPARE(view.HeaderText(), QStringLiteral("Search Results"));
        QVERIFY(view.ShowsNoEntriesFound());
        // The search ignores case, and a search with results has to clear the notice left by the
        // one before.
        fixture.Doc.StartSearch(nullptr, "sPaDe", true);
        QCOMPARE(Names(view.ShownLinks()), QStringList{QStringLiteral("spade")});
        QVERIFY(!view.ShowsNoEntriesFound());
    }

    void categoryClickAndLocate() {
        CWindowFixture fixture;
        CKeyword* garden = fixture.Keyword("Garden");
        CKeyword* tools = fixture.Keyword("Tools", garden);
        CHyperlink* spade = fixture.Link("spade", tools);
        CDisplaySettings display;
        // The category must be both shown and selectable for its click to mean anything in a
        // result row.
        display.DisplayKeywords = display.SelectableKeywords = true;
        fixture.Doc.ApplySettings(display, 30, false, false);
        CMainFrame& window = fixture.Window();
        CHyperlinkView& view = window.HyperlinkView();
        fixture.Doc.StartSearch(nullptr, "spade", true);
        // A category in a result row leads into the tree.
        view.OnLinkClicked(1, QString(), garden, view.RowOf(spade));
        QVERIFY(fixture.Doc.CurrentSelection().Hierarchical);
        QCOMPARE(fixture.Doc.GetSingleSelectedKeyword(), garden);
        // The tree item keeps its category as an untyped pointer, hence the cast for the
        // comparison.
        QCOMPARE(window.KeywordView().FocusItem()->Data, static_cast<void*>(garden));
        // Locate from the tree to the letter list and back, keeping the link selected.
        fixture.Doc.SelectKeyword(nullptr, tools, false, false, true);
        view.SelectRow(spade);
        // The command is given to the window, not to the view, so the pane it is meant for is made
        // active first.
        window.SetActivePane(&view);
        window.RunCommand(CommandId::Locate);
        // The letter comes from Tools, the category of the selected link. The second Locate makes
        // the way back and has to end at that same category.
        QCOMPARE(fixture.Doc.CurrentSelection().Letter, 'T');
        QCOMPARE(Names(view.SelectedLinks()), QStringList{QStringLiteral("spade")});
        window.RunCommand(CommandId::Locate);
        QVERIFY(fixture.Doc.CurrentSelection().Hierarchical);
        QCOMPARE(fixture.Doc.GetSingleSelectedKeyword(), tools);
        QCOMPARE(Names(view.SelectedLinks()), QStringList{QStringLiteral("spade")});
    }

    void severalSelectedAndNewLinkMessages() {
        CWindowFixture fixture;
        CKeyword* garden = fixture.Keyword("Garden");
        CHyperlink* rake = fixture.Link("rake", garden);
        CHyperlink* spade = fixture.Link("spade", garden);
        CMainFrame& window = fixture.Window();
        CHyperlinkView& view = window.HyperlinkView();
        fixture.Doc.SelectKeyword(nullptr, garden, false, false, true);
        view.SelectRow(rake);
        // Beside the name, so the click selects rather than opens.
        const CHyperRect row = view.GetItemRect(view.RowOf(spade));
        // Control adds spade to the selection that SelectRow began with rake. The point lies 3
        // pixels inside the right edge at half the height of the row, in the coordinates of the
        // viewport.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier,
                          QPoint(row.Right - 3, (row.Top + row.Bottom) / 2));
        QCOMPARE(view.SelectedLinks().GetCount(), std::size_t{2});
        window.SetActivePane(&view);
        // Each of these commands works on a single link, so with two selected each one must only
        // show its own message.
        for (const int command :
             {CommandId::OpenAddress, CommandId::Properties, CommandId::Locate}) {
            window.RunCommand(command);
        }
        // The two NewLink calls differ in the selection they meet: first the root, then the tree
        // after a mode change with no category chosen. Each has its own message.
        fixture.Doc.SelectKeyword(nullptr, nullptr, true, false, true);
        window.RunCommand(CommandId::NewLink);
        fixture.Doc.SetMode(nullptr, true, ' ', true);
        window.RunCommand(CommandId::NewLink);
        // The ids stand in the order the commands ran, so a missing, extra or swapped prompt fails
        // the comparison.
        QCOMPARE(fixture.Prompts.AskedIds(),
                 (std::vector<int>{ids::OpenSeveral, ids::PropertiesOfSeveral, ids::LocateSeveral,
                                   ids::NoLinksAtRoot, ids::SelectKeywordForNewLink}));
        QVERIFY(fixture.Shell.Asked.empty());
    }

    void selectionAndScrollComeBackWithBack() {
        CWindowFixture fixture;
        CKeyword* garden = fixture.Keyword("Garden");
        CKeyword* kitchen = fixture.Keyword("Kitchen");
        CHyperlink* rake = fixture.Link("rake", garden);
        // Gives Kitchen a row of its own, so the empty selection checked below is not simply the
        // result of an empty list.
        fixture.Link("pan", kitchen);
        CMainFrame& window = fixture.Window();
        CHyperlinkView& view = window.HyperlinkView();
        fixture.Doc.SelectKeyword(nullptr, garden, false, false, true);
        view.SelectRow(rake);
        fixture.Doc.SelectKeyword(nullptr, kitchen, false, false, true);
        QVERIFY(view.SelectedLinks().IsEmpty());
        // Back must restore the link that was selected when Garden was left, both in the view and
        // as the focus link in the document's selection.
        window.RunCommand(CommandId::Back);
        QCOMPARE(Names(view.SelectedLinks()), QStringList{QStringLiteral("rake")});
        QCOMPARE(fixture.Doc.CurrentSelection().FocusHyperlink, rake);
    }
};

// Supplies main() with the Qt application that the widgets need. The moc file is included after it
// because the classes with Q_OBJECT are defined in this source file, and the generated code has to
// see their definitions.
QTEST_MAIN(HyperlinkViewTest)
#include "HyperlinkViewTest.moc"
