/*
 * Drives the main window, the About and Welcome dialogs and the command states through their
 * public interface and checks what a user would see. Most tests build a window fixture, put
 * profile values or collection data into it, and then ask it for the frame; what the frame reads
 * from the profile therefore has to be set beforehand. Methods ending in _data supply the rows
 * that the test of the same name fetches. Rendered text is read back as a list of strings, and
 * pictures are written as a side effect when a folder is configured.
 */
#include "../views/ViewFixture.h"

#include "core/collection/StringTable.h"
#include "ui/hyperview/HyperEditElement.h"
#include "ui/hyperview/HyperTextControl.h"
#include "ui/hyperview/HyperTextElement.h"
#include "ui/shell/AboutDialog.h"
#include "ui/shell/CommandTable.h"
#include "ui/shell/GridSplitter.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/WelcomeDialog.h"
#include "ui/views/CommandIds.h"
#include "ui/views/HyperlinkView.h"
#include "ui/views/KeywordTabView.h"
#include "ui/views/KeywordView.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <clocale>

using namespace qv;
using qv::test::CWindowFixture;

namespace {

// Collects the strings of the text and link elements in element order and skips other element
// types. The type check comes before the cast because only those two types are treated as
// CHyperTextElement here. The order matters to callers that look for a value right behind its
// label.
QStringList Texts(const CHyperTextControl& control) {
    QStringList texts;
    for (const auto& element : control.Elements()) {
        if (element->Type() == kElementText || element->Type() == kElementLink) {
            texts << static_cast<const CHyperTextElement&>(*element).Text();
        }
    }
    return texts;
}

// With QV_SHOT_DIR set, the window is saved as a picture for looking at it.
void Shoot(QWidget& widget, const char* name) {
    // An unset or empty variable makes this a no-op, so ordinary runs write no pictures. The
    // result of save() is dropped, which means an unwritable folder does not fail a test.
    const QString folder = qEnvironmentVariable("QV_SHOT_DIR");
    if (!folder.isEmpty()) {
        // Lets the event loop run briefly so that pending layout and paint events are handled
        // before the widget is grabbed.
        QTest::qWait(20);
        widget.grab().save(folder + QLatin1Char('/') + QLatin1String(name) +
                           QStringLiteral(".png"));
    }
}

} // namespace

class MainFrameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other tests, after the application object exists. QApplication adopts
    // the environment's locale on Unix, so setting it here makes the C library's multibyte
    // conversions use UTF-8 whatever the machine is set to.
    void initTestCase() { std::setlocale(LC_ALL, "C.UTF-8"); }

    void placement_data() {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<bool>("kept");
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        QTest::newRow("on the desktop")
            << QRect(desktop.x() + 20, desktop.y() + 30, 640, 480) << true;
        // This rectangle starts on the desktop but runs off its right side. On a desktop 800
        // pixels wide at x 0, right() is 799, so the frame would span 699 to 1338 with only 101
        // columns visible. Partial overlap is thus not enough to keep a stored position.
        QTest::newRow("a monitor was removed")
            << QRect(desktop.right() - 100, desktop.y() + 30, 640, 480) << false;
    }

    void placement() {
        QFETCH(QRect, stored);
        QFETCH(bool, kept);
        CWindowFixture fixture;
        // The five values go in before the frame is constructed, because the geometry is compared
        // straight after the constructor with no further call in between.
        fixture.Profile.SetInt("Settings", "Frame Maximized", 0);
        fixture.Profile.SetInt("Settings", "Frame Left", stored.x());
        fixture.Profile.SetInt("Settings", "Frame Top", stored.y());
        fixture.Profile.SetInt("Settings", "Frame Width", stored.width());
        fixture.Profile.SetInt("Settings", "Frame Height", stored.height());
        CMainFrame frame(fixture.Doc, fixture.Profile, fixture.Shell);
        // A rejected position is replaced as a whole: neither the stored size nor the stored
        // corner survives, and the frame takes the default rectangle for the desktop.
        const QRect expected =
            kept ? stored
                 : CMainFrame::DefaultRect(QGuiApplication::primaryScreen()->virtualGeometry());
        QCOMPARE(frame.geometry(), expected);
        frame.setGeometry(50, 60, 700, 500);
        frame.StoreSettings();
        // The fallback of -1 tells a key that was never written from one that holds 0. The new
        // geometry differs from both rows' stored rectangles, so these values can only come from
        // StoreSettings.
        QCOMPARE(fixture.Profile.GetInt("Settings", "Frame Maximized", -1), 0);
        QCOMPARE(fixture.Profile.GetInt("Settings", "Frame Left", -1), 50);
        QCOMPARE(fixture.Profile.GetInt("Settings", "Frame Width", -1), 700);
        // The offscreen desktop is 800 pixels wide: the narrow default.
        const int desktopWidth = QGuiApplication::primaryScreen()->virtualGeometry().width();
        QCOMPARE(fixture.Profile.GetInt("Settings", "Keyword View Width", -1),
                 desktopWidth >= 1024 ? 250 : 230);
    }

    void storedPaneWidthIsUsed() {
        CWindowFixture fixture;
        fixture.Profile.SetInt("Settings", "Keyword View Width", 320);
        CMainFrame& frame = fixture.Window();
        QCOMPARE(frame.Splitter().GetCellSize(1, 0).width(), 320);
        QCOMPARE(frame.KeywordView().width(), 320);
        QCOMPARE(frame.TabView().height(), 32);
        // The left pane takes 320 pixels and the hyperlink view starts at 324, which leaves 4
        // pixels between them. Changing the gap or the frame's margins moves this number.
        QCOMPARE(frame.HyperlinkView().x(), 324);
    }

    void toolbarAndPrompts() {
        CWindowFixture fixture;
        CMainFrame& frame = fixture.Window();
        QStringList labels;
        int gaps = 0;
        for (QAction* action : frame.ToolBar()->actions()) {
            // Actions carrying data are commands; those without count as gaps. The expected
            // toolbar is 11 commands and 4 gaps, and the labels are compared in toolbar order, so
            // moving a button fails the test as well.
            if (action->data().isValid()) {
                labels << action->iconText();
                // Menus show the words alone: the toolbar's wide pictures do not fit there.
                QVERIFY(!action->isIconVisibleInMenu());
            } else {
                ++gaps;
            }
        }
        QCOMPARE(labels, (QStringList{"Back", "Forward", "Locate", "Cut", "Copy", "Paste", "Delete",
                                      "Properties", "New Link", "New Category", "Help"}));
        QCOMPARE(gaps, 4);
        QCOMPARE(frame.Action(CommandId::Back)->statusTip(),
                 QStringLiteral("Show the previous selection"));
        QCOMPARE(frame.Action(CommandId::NewCategory)->statusTip(),
                 QStringLiteral("Insert an new category"));
        // Every command of the table is somewhere: in a menu, or at least on its keys.
        for (const CCommandInfo& info : CCommandTable::Commands()) {
            QVERIFY2(frame.Action(info.Id) != nullptr, qPrintable(info.MenuText));
        }
        QCOMPARE(frame.menuBar()->actions().size(), 6);
    }

    void titleAndStatusBar() {
        CWindowFixture fixture;
        CMainFrame& frame = fixture.Window();
        // The program's name alone: no document name is shown.
        QCOMPARE(frame.windowTitle(), QStringLiteral("Quorvantile"));
        QStatusBar* bar = frame.statusBar();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->currentMessage(), QStringLiteral(" "));
        // The lock-key panes stand at the right, in this order.
        QList<const QLabel*> panes;
        for (const QLabel* label : bar->findChildren<QLabel*>()) {
            // Hidden and blank labels are left out, since the status bar may own labels besides
            // the lock-key panes.
            if (label->isVisible() && !label->text().trimmed().isEmpty())
                panes << label;
        }
        // findChildren returns labels by their place in the object tree, not on the screen, so
        // they are sorted by x to check the visible order.
        std::sort(panes.begin(), panes.end(),
                  [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
        QStringList texts;
        for (const QLabel* label : panes)
            texts << label->text();
        QCOMPARE(texts, (QStringList{"CAP", "NUM", "SCRL"}));
        // last() needs a non-empty list. The comparison above ensures that, because QCOMPARE
        // leaves the test when the three texts are not found.
        QVERIFY(panes.last()->geometry().right() > bar->width() / 2);
        // The View menu's Status Bar command hides and shows it.
        frame.RunCommand(CommandId::ToggleStatusBar);
        // isHidden() reports the bar's own hidden flag, whereas isVisible() would also depend on
        // its parents being shown.
        QVERIFY(bar->isHidden());
        QVERIFY(!frame.Action(CommandId::ToggleStatusBar)->isChecked());
        frame.RunCommand(CommandId::ToggleStatusBar);
        QVERIFY(!bar->isHidden());
        QVERIFY(frame.Action(CommandId::ToggleStatusBar)->isChecked());
    }

    void toolbarButtonWidths() {
        // Wide desktop: one width for all; narrow: each its own, never below the image.
        QCOMPARE(CMainFrame::ToolbarButtonWidths({40, 80, 70}, 1280),
                 (std::vector<int>{80, 80, 80}));
        // At 800 only the first width changes: 40 is raised to the floor of 62, while 80 and 70
        // already exceed it and stay as they are. At 1280 the widest, 80, is used for all three.
        QCOMPARE(CMainFrame::ToolbarButtonWidths({40, 80, 70}, 800),
                 (std::vector<int>{62, 80, 70}));
        // The 15 buttons fit a window 1024 pixels wide.
        CWindowFixture fixture;
        CMainFrame& frame = fixture.Window();
        QVERIFY2(frame.ToolBar()->sizeHint().width() <= 1024,
                 qPrintable(QString::number(frame.ToolBar()->sizeHint().width())));
    }

    void commandsFollowTheirRules() {
        CWindowFixture fixture;
        CKeyword* garden = fixture.Keyword("Garden");
        fixture.Link("rake", garden);
        CMainFrame& frame = fixture.Window();
        // The enabled states are refreshed explicitly before each group of checks. After changing
        // the selection or the active pane, call this again before reading isEnabled(), or the
        // check may see the earlier state.
        frame.UpdateCommandUI();
        QVERIFY(!frame.Action(CommandId::Back)->isEnabled());
        QVERIFY(!frame.Action(CommandId::Paste)->isEnabled());
        QVERIFY(frame.Action(CommandId::NewCategory)->isEnabled()); // the root is selected
        QVERIFY(frame.Action(CommandId::Import)->isEnabled());
        QVERIFY(!frame.Action(CommandId::Save)->isEnabled());
        fixture.Doc.SelectKeyword(nullptr, garden, false, false, true);
        // Delete and Properties are checked with the hyperlink pane active. With garden selected
        // but no row chosen in that pane, Delete has to stay disabled, so the selected category
        // must not count as its target.
        frame.SetActivePane(&frame.HyperlinkView());
        frame.UpdateCommandUI();
        QVERIFY(frame.Action(CommandId::Back)->isEnabled());
        QVERIFY(frame.Action(CommandId::OpenAddress)->isEnabled());
        QVERIFY(!frame.Action(CommandId::Delete)->isEnabled()); // no link selected
        frame.HyperlinkView().SelectRow(fixture.Doc.Hyperlinks().GetHead());
        frame.UpdateCommandUI();
        QVERIFY(frame.Action(CommandId::Delete)->isEnabled());
        QVERIFY(frame.Action(CommandId::Properties)->isEnabled());
        // The toolbar's Toolbar command hides it and says so.
        frame.RunCommand(CommandId::ToggleToolbar);
        QVERIFY(frame.ToolBar()->isHidden());
        // No UpdateCommandUI call comes between, so RunCommand itself has to leave the check mark
        // in step with the toolbar.
        QVERIFY(!frame.Action(CommandId::ToggleToolbar)->isChecked());
    }

    void aboutShowsTheCounts() {
        CWindowFixture fixture;
        std::vector<CKeyword*> keywords{fixture.Keyword("A"), fixture.Keyword("B"),
                                        fixture.Keyword("C")};
        for (int i = 0; i < 11; ++i) {
            // Names repeat after ten: i = 0 and i = 10 both give "link0", the first in A (0 % 3 =
            // 0) and the second in B (10 % 3 = 1). The expected total of 11 shows that links of
            // equal name in different categories are counted separately.
            fixture.Link("link" + std::to_string(i % 10),
                         keywords[static_cast<std::size_t>(i % 3)]);
        }
        // The returned pointer is kept because the deleted links below need a category to refer
        // to; the document has taken over the object itself. Two deleted categories and four
        // deleted links make the 6 recycle bin entries, and they must not raise the counts of 3
        // and 11.
        CKeyword* oldOne = fixture.Doc.AddDeletedKeyword(std::make_unique<CKeyword>(), false);
        fixture.Doc.AddDeletedKeyword(std::make_unique<CKeyword>(), false);
        for (int i = 0; i < 4; ++i) {
            auto link = std::make_unique<CHyperlink>();
            link->Keyword = oldOne;
            fixture.Doc.AddDeletedHyperlink(std::move(link), false);
        }
        CAboutDialog about(fixture.Doc, fixture.Shell);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QStringList texts = Texts(about.Text());
        // Finds the label in the list and returns the string that follows it. A missing label, or
        // one at the very end, gives an empty string, so the comparison fails with a readable
        // message instead of indexing past the list.
        const auto valueAfter = [&texts](int labelId) {
            const qsizetype at = texts.indexOf(QString::fromUtf8(LoadString(labelId).data()));
            return at >= 0 && at + 1 < texts.size() ? texts[at + 1] : QString();
        };
        QCOMPARE(valueAfter(ids::NumberOfCategoriesLabel), QStringLiteral("3"));
        QCOMPARE(valueAfter(ids::NumberOfLinksLabel), QStringLiteral("11"));
        QCOMPARE(valueAfter(ids::RecycleBinEntriesLabel), QStringLiteral("6"));
        QVERIFY(texts.contains(QStringLiteral("Version 2.0.0")));
        Shoot(about, "about");
    }

    // The collection's path is one line of the box, and a long one must not push the contact
    // lines out of sight behind scroll bars.
    void aboutShowsAllItsTextWithoutScrolling_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("short path") << QStringLiteral("q");
        QTest::newRow("long path")
            << QStringLiteral("the-folder-of-a-longer-name/and-one-below-it");
    }

    void aboutShowsAllItsTextWithoutScrolling() {
        QFETCH(QString, folder);
        // Declared before the fixture so that it is destroyed after it: the folder stays on disk
        // for as long as the document uses it.
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(folder));
        CWindowFixture fixture(
            (root.path() + QLatin1Char('/') + folder + QLatin1Char('/')).toStdString());
        CAboutDialog about(fixture.Doc, fixture.Shell);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // contains() compares whole strings, so the path has to be a single element; one split
        // into several pieces would not be found.
        QVERIFY(Texts(about.Text()).contains(QString::fromStdString(fixture.Doc.GetPathName())));
        QVERIFY(!about.Text().HasVerticalBar());
        QVERIFY(!about.Text().HasHorizontalBar());
        const QSize client = about.Text().ClientSize();
        // The sizes are compared in addition to the bars, so content cut off without a scroll bar
        // appearing fails too.
        QVERIFY(about.Text().TotalSize().width() <= client.width());
        QVERIFY(about.Text().TotalSize().height() <= client.height());
    }

    void welcomeAnswers_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("doNotShow");
        QTest::newRow("read help") << "readHelp" << int(CWelcomeDialog::ReadHelp) << true;
        QTest::newRow("close") << "close" << int(QDialog::Accepted) << true;
        // The box is ticked on this row as well, yet the expected answer is false: leaving with
        // Escape discards the tick.
        QTest::newRow("escape keeps the old setting")
            << "escape" << int(QDialog::Rejected) << false;
    }

    void welcomeAnswers() {
        QFETCH(QString, how);
        QFETCH(int, result);
        QFETCH(bool, doNotShow);
        CWelcomeDialog welcome;
        welcome.show();
        QVERIFY(QTest::qWaitForWindowExposed(&welcome));
        // One row takes the picture, since the others would write the same file name again.
        if (how == QStringLiteral("readHelp")) {
            Shoot(welcome, "welcome");
        }
        QVERIFY(Texts(welcome.Text()).contains(QStringLiteral("Introduction")));
        welcome.CheckBox().setChecked(true);
        if (how == QStringLiteral("escape")) {
            QTest::keyClick(&welcome, Qt::Key_Escape);
        } else {
            // The row's text doubles as the object name of the button to click. The pointer is
            // used unchecked, so renaming a button in the dialog crashes this test rather than
            // failing it.
            welcome.findChild<QPushButton*>(how)->click();
        }
        QCOMPARE(welcome.result(), result);
        QCOMPARE(welcome.DoNotShowAgain(), doNotShow);
    }

    // Pictures of each mode for looking at them (QV_SHOT_DIR); the checks are light.
    void eachMode() {
        CWindowFixture fixture;
        CKeyword* news = fixture.Keyword("News", nullptr, GroupingTop, {"Newspapers"});
        CKeyword* world = fixture.Keyword("World", news);
        fixture.Keyword("Science", news);
        CKeyword* garden = fixture.Keyword("Garden");
        CKeyword* tools = fixture.Keyword("Tools", garden);
        // A second "Tools", under another parent, gives the alphabetical picture two entries of
        // the same name.
        fixture.Keyword("Tools", fixture.Keyword("Home"));
        fixture.Keyword("Zoology", nullptr, GroupingBottom);
        fixture.Link("World news daily", world, 4, "https://world.example/",
                     "Headlines every hour.");
        fixture.Link("Spade shop", tools, 2, "https://spade.example/");
        fixture.Link("Rake review", tools, -3, "https://rake.example/", "Rakes compared.");
        fixture.Link("Garden news", garden, 5, "https://garden-news.example/");
        CMainFrame& frame = fixture.Window();
        frame.resize(1100, 700);
        fixture.Doc.SelectKeyword(nullptr, tools, false, false, true);
        // Spade shop and Rake review are the two links in the selected Tools; the links of its
        // parent, Garden, are not counted.
        QCOMPARE(frame.HyperlinkView().ShownLinks().GetCount(), std::size_t{2});
        Shoot(frame, "hierarchical");
        frame.TabView().OnLinkClicked(1, QStringLiteral("T"), nullptr,
                                      frame.TabView().LetterLink('T'));
        // Clicks the first entry listed after the letter link was followed, so the two steps
        // cannot be swapped. front() needs at least one item, which the two categories named Tools
        // are there to provide.
        frame.KeywordView().ClickItem(frame.KeywordView().Items().front().get());
        Shoot(frame, "alphabetical");
        frame.TabView().SearchField()->SetText(QStringLiteral("news"));
        frame.TabView().RunSearch();
        // The matches are "World news daily" and "Garden news", which sit in different categories.
        // The count is read directly after RunSearch, so the search has to be finished when that
        // call returns.
        QCOMPARE(frame.HyperlinkView().ShownLinks().GetCount(), std::size_t{2});
        Shoot(frame, "search");
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because a Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"
