// The link sheet as the user meets it: New Link proposes the browsers' pages, OK stores and
// saves, Cancel leaves collection and file alone, the checks before OK ask their questions,
// and Properties edits rating, comment and address in place.

#include "SheetFixture.h"

#include "core/collection/StringTable.h"
#include "core/platform/SheetPrompts.h"
#include "ui/views/BrowserComboBox.h"
#include "ui/views/CategoryPathControl.h"
#include "ui/views/CommandIds.h"
#include "ui/views/DescriptionEditField.h"
#include "ui/views/HyperlinkGeneralPage.h"
#include "ui/views/HyperlinkPropertySheet.h"
#include "ui/views/HyperlinkRatingPage.h"
#include "ui/views/HyperlinkStatisticsPage.h"
#include "ui/views/HyperlinkView.h"
#include "ui/views/KeywordView.h"
#include "ui/views/LinkListControl.h"
#include "ui/views/LinkSheetFlow.h"
#include "ui/views/LinksQuestionDialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <clocale>

using namespace qv;
using qv::test::CSheetFixture;
using qv::test::ShowBrowserPages;
using qv::test::WhenModal;

namespace {

// Right-to-left letters, an accent as a separate combining character, a character that takes two
// UTF-16 units, and a direction override. Normalising, filtering or cutting the text by units
// would change it.
const std::string Unicode = "\u05E9\u05DC\u05D5\u05DD e\u0301 \U0001F600 \u202Eabc";

// Overwrites the three fields of the "General" page as if typed. Leaving out the comment clears
// that field, so on an existing link an accepted sheet would lose its comment.
void Fill(CHyperlinkPropertySheet& sheet, const QString& name, const QString& address,
          const QString& comment = {}) {
    CHyperlinkGeneralPage& general = sheet.General();
    general.NameField().setEditText(name);
    general.AddressField().setText(address);
    general.CommentField().setPlainText(comment);
}

// Names in the order in which the list shows them, so comparisons check order as well as content.
QStringList LinkNames(const CLinkListControl& list) {
    QStringList names;
    for (const CHyperlink* link : list.ShownLinks())
        names << QString::fromStdString(link->Name);
    return names;
}

} // namespace

// The sheet and its questions are modal: the call that opens one returns only after it has closed.
// A test therefore hands WhenModal its callback first and opens the sheet afterwards, and the
// callback has to close the sheet with accept or reject. Callbacks capture the test's locals by
// reference, which works because those locals are still alive while the opening call blocks.
class HyperlinkSheetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests. QApplication exists by then and has already taken the locale
    // from the environment, which this replaces, so the results don't hang on the machine's
    // settings.
    void initTestCase() { std::setlocale(LC_ALL, "C.UTF-8"); }
    void init() {
        // The browser pages and the remembered page live outside the fixture and would carry over
        // from the test before. No pages is the starting point; a test that wants proposals sets
        // its own.
        ShowBrowserPages({});
        // Otherwise a sheet for an existing link could open on the page an earlier test had left.
        CHyperlinkPropertySheet::ForgetRememberedPage();
    }

    void newLinkWithoutBrowsersStartsEmpty();
    void newLinkProposesTheFirstBrowserPage();
    void theNewLinkHasTheKeysOnceTheSheetCloses();
    void choosingAPageFillsNameAndAddress();
    void okStoresAnyTextIntactAndSaves();
    void cancelChangesNothing();
    void emptyFieldsAndBrokenAddressesKeepTheSheetOpen_data();
    void emptyFieldsAndBrokenAddressesKeepTheSheetOpen();
    void sameNameAsksBeforeInserting();
    void similarAddressListsTheLink();
    void propertiesEditRatingAndShowStatistics();
    void renamingOnlyTheCaseAsksNothing();
    void existingLinksReopenOnTheLastPage();
    void doubleClickAndAltEnterOpenProperties();
    void altWithEitherEnterKeyOpensProperties_data();
    void altWithEitherEnterKeyOpensProperties();
    void addressFromOutsideIsFilledIn();
    void commentFieldLeavesEnterAndTabToTheDialog();
};

void HyperlinkSheetTest::newLinkWithoutBrowsersStartsEmpty() {
    CSheetFixture fixture;
    CKeyword* garden = fixture.Keyword("Garden");
    fixture.Select(garden);
    // Set inside the callback. If no sheet came up, the collection would be empty too and the last
    // check alone would pass.
    bool seen = false;
    WhenModal<CHyperlinkPropertySheet>(this, [&](CHyperlinkPropertySheet& sheet) {
        seen = true;
        QCOMPARE(sheet.windowTitle(), QStringLiteral("New Link"));
        QCOMPARE(sheet.ActivePage(), &sheet.General());
        CBrowserComboBox& name = sheet.General().NameField();
        QCOMPARE(name.count(), 0);
        // An empty list still drops down five text lines high; with pages to show it is thirty, as
        // the next test checks.
        QCOMPARE(name.DropDownHeight(), 5 * name.TextHeight());
        QVERIFY(name.currentText().isEmpty());
        QVERIFY(sheet.General().AddressField().text().isEmpty());
        // The category selected in the main window is the one proposed for the new link.
        QCOMPARE(sheet.General().CategoryField().ShownTexts(), QStringList{"Garden"});
        // The link has not been stored yet, so there is no creation date, only a dash, while the
        // call count is already a number.
        QCOMPARE(sheet.Statistics().CreationValue(), QStringLiteral("-"));
        QCOMPARE(sheet.Statistics().CallsValue(), QStringLiteral("0"));
        // Button 0 stands for rating 0, the preset of a new link.
        QVERIFY(sheet.Rating().Button(0).isChecked());
        sheet.reject();
    });
    fixture.Doc.OnNewLink();
    QVERIFY(seen);
    QVERIFY(fixture.Doc.Hyperlinks().IsEmpty());
}

void HyperlinkSheetTest::newLinkProposesTheFirstBrowserPage() {
    // The page expected as the proposal comes first and also has true and the larger number, so
    // this test does not tell which of these decides.
    ShowBrowserPages({{"Alpha Page \u2013 \u00DCmlaut & \u201Cquotes\u201D",
                       "http://127.0.0.1:8765/a.html", true, 20, "Firefox"},
                      {"Beta Page", "http://127.0.0.1:8765/b.html", false, 10, "Firefox"}});
    CSheetFixture fixture;
    fixture.Select(fixture.Keyword("Garden"));
    WhenModal<CHyperlinkPropertySheet>(this, [&](CHyperlinkPropertySheet& sheet) {
        CBrowserComboBox& name = sheet.General().NameField();
        QCOMPARE(name.count(), 2);
        // Thirty lines although there are only two pages: the height does not follow the number of
        // entries.
        QCOMPARE(name.DropDownHeight(), 30 * name.TextHeight());
        QCOMPARE(name.currentText(),
                 QStringLiteral("Alpha Page \u2013 \u00DCmlaut & \u201Cquotes\u201D"));
        QCOMPARE(sheet.General().AddressField().text(),
                 QStringLiteral("http://127.0.0.1:8765/a.html"));
        // Nothing is typed before OK, so the proposal by itself has to pass the sheet's checks.
        sheet.accept();
    });
    fixture.Doc.OnNewLink();
    QCOMPARE(fixture.Doc.Hyperlinks().GetCount(), std::size_t{1});
    const CHyperlink* added = fixture.Doc.Hyperlinks().GetHead();
    QCOMPARE(added->Address, std::string("http://127.0.0.1:8765/a.html"));
    // The link pane shows the new link, selected, and has the focus.
    CHyperlinkView& pane = fixture.Window().HyperlinkView();
    QCOMPARE(pane.SelectedLinks().GetCount(), std::size_t{1});
    QCOMPARE(pane.SelectedLinks().GetHead(), added);
    QCOMPARE(fixture.Window().ActivePane(), &pane);
}

void HyperlinkSheetTest::theNewLinkHasTheKeysOnceTheSheetCloses() {
    CSheetFixture fixture;
    fixture.Select(fixture.Keyword("Garden"));
    CMainFrame& window = fixture.Window();
    window.activateWindow();
    // Starts from the category pane, so that the link pane can have the keys afterwards only if
    // creating the link moved them there.
    window.KeywordView().setFocus();
    // Lets pending activation and focus events arrive before the starting state is checked.
    QApplication::processEvents();
    QCOMPARE(window.ActivePane(), &window.KeywordView());
    WhenModal<CHyperlinkPropertySheet>(this, [&](CHyperlinkPropertySheet& sheet) {
        Fill(sheet, QStringLiteral("Spade"), QStringLiteral("https://spade.example/"));
        sheet.accept();
    });
    // Goes through the main window's command, where other tests call OnNewLink on the document
    // directly.
    window.RunCommand(CommandId::NewLink);
    // The main window takes the keyboard back from the sheet: Delete, Cut and the other
    // pane commands act on the new link, not on the category it was filed in.
    QApplication::processEvents();
    QCOMPARE(fixture.Doc.Hyperlinks().GetCount(), std::size_t{1});
    QCOMPARE(window.ActivePane(), &window.HyperlinkView());
    // The widget the keys reach when the main window is active again.
    QCOMPARE(window.focusWidget(), static_cast<QWidget*>(&window.HyperlinkView()));
}

// Builds the sheet directly and never runs it modally, so no WhenModal is needed and the combo box
// can be driven step by step. Nothing is accepted, and the link stays a local object outside the
// collection.
void HyperlinkSheetTest::choosingAPageFillsNameAndAddress() {
    ShowBrowserPages({{"Alpha", "http://127.0.0.1/a", true, 2, "Firefox"},
                      {"Beta", "http://127.0.0.1/b", false, 1, "Firefox"}});
    CSheetFixture fixture;
    CKeyword* garden = fixture.Keyword("Garden");
    // The link, the prompts and the questions are declared before the sheet and so are destroyed
    // after it.
    CHyperlink link;
    link.Keyword = garden;
    test::CRecordingPrompts prompts;
    // Says no to the four questions and ignores the two notices. The test never presses OK, so
    // these answers only fill the place the constructor asks for.
    class CNoQuestions : public CSheetPrompts {
        bool AskInsertSameNameLink216(const CHyperlinkList&) override { return false; }
        bool AskUpdateSameNameLink217(const CHyperlinkList&) override { return false; }
        bool AskInsertSimilarLinks181(const CHyperlinkList&) override { return false; }
        bool AskUpdateSimilarLinks215(const CHyperlinkList&) override { return false; }
        void ShowExistingToplevelKeyword218(const CKeyword&) override {}
        void ShowExistingKeyword219(const CKeyword&) override {}
    } questions;
    CHyperlinkPropertySheet sheet(true, link, fixture.Doc.Hyperlinks(), prompts, questions);
    CBrowserComboBox& name = sheet.General().NameField();
    // Unlike any page title, so a refill that replaced the typed text would be noticed.
    name.setEditText(QStringLiteral("typed"));
    // Opening the list reads the browsers again and keeps what was typed.
    ShowBrowserPages({{"Gamma", "http://127.0.0.1/c", true, 3, "Firefox"}});
    // Does by hand what opening the list does. The two old pages must go: a count of 1 shows
    // replacement, where appending would give 3.
    name.Refill();
    QCOMPARE(name.count(), 1);
    QCOMPARE(name.currentText(), QStringLiteral("typed"));
    // QComboBox emits activated only for a choice by the user, not when code changes the index, so
    // the test emits it itself. Both fields then have to follow the page at that row, the typed
    // name included.
    Q_EMIT name.activated(0);
    QCOMPARE(name.currentText(), QStringLiteral("Gamma"));
    QCOMPARE(sheet.General().AddressField().text(), QStringLiteral("http://127.0.0.1/c"));
    // Items are two lines high.
    QCOMPARE(name.view()->sizeHintForRow(0), 2 * name.TextHeight() + 8);
}

void HyperlinkSheetTest::okStoresAnyTextIntactAndSaves() {
    CSheetFixture fixture;
    CKeyword* garden = fixture.Keyword("Garden");
    fixture.Select(garden);
    // The 300 extra letters take the name past 255 characters, so a limit of that size would show
    // as a difference.
    const QString name = QString::fromStdString(Unicode) + QString(300, QLatin1Char('n'));
    const QString address = QStringLiteral("https://\u00FCber.example/\u6F22\u5B57?q=\U0001F600");
    const QString comment = QStringLiteral("first line\nsecond \u0645\u0631\u062D\u0628\u0627");
    WhenModal<CHyperlinkPropertySheet>(this, [&](CHyperlinkPropertySheet& sheet) {
        // The spaces around the name are expected to be gone from the stored link. The name itself
        // neither starts nor ends with a space, so only the added ones may disappear.
        Fill(sheet, QStringLiteral("  ") + name + QStringLiteral(" "), address, comment);
        // Button 8 is stored as rating -3; the properties test checks the same pair in the other
        // direction.
        sheet.Rating().Button(8).setChecked(true);
        sheet.accept();
    });
    fixture.Doc.OnNewLink();
    // The checks read the saved collection rather than the one in the open document, so a link
    // that was added but not saved would fail here.
    const auto saved = fixture.Saved();
    QCOMPARE(saved->Hyperlinks.GetCount(), std::size_t{1});
    const CHyperlink* stored = saved->Hyperlinks.GetHead();
    QCOMPARE(QString::fromStdString(stored->Name), name);
    QCOMPARE(QString::fromStdString(stored->Address), address);
    QCOMPARE(QString::fromStdString(stored->Description), comment);
    QCOMPARE(stored->Rating, -3);
    // A new link gets a creation date and keeps 0 as its modification date; a later edit through
    // Properties is what sets the latter.
    QVERIFY(stored->CreationDate > 0);
    QCOMPARE(stored->ModificationDate, Time{0});
    QCOMPARE(stored->Keyword->Name, std::string("Garden"));
}

// Covers Cancel twice, first for a new link and then for the properties of an existing one. Both
// times the file has to stay the same byte for byte.
void HyperlinkSheetTest::cancelChangesNothing() {
    CSheetFixture fixture;
    CKeyword* garden = fixture.Keyword("Garden");
    CHyperlink* spade = fixture.Link("Spade", garden, "http://spade.example");
    fixture.Select(garden);
    // Also serves the second half, since the first Cancel must not have changed the file either.
    const QByteArray before = fixture.FileBytes();
    WhenModal<CHyperlinkPropertySheet>(this, [&](CHyperlinkPropertySheet& sheet) {
        Fill(sheet, QStringLiteral("Rake"), QStringLiteral("http://rake.example"));
        sheet.reject();
    });
    fixture.Doc.OnNewLink();
    QCOMPARE(fixture.Doc.Hyperlinks().GetCount(), std::size_t{1});
    QCOMPARE(fixture.FileBytes(), before);

    // Properties works on the selected link, so the row is selected before the command is sent.
    fixture.Window().HyperlinkView().SelectRow(spade);
    WhenModal<CHyperlinkPropertySheet>(this, [&](CHyperlinkPropertySheet& sheet) {
        // Name, address, comment and rating are all changed in the sheet, so an edit written to
        // the link before OK would show in the checks below.
        Fill(sheet, QStringLiteral("Shovel"), QStringLiteral("http://shovel.example"), "x");
        sheet.Rating().Button(5).setChecked(true);
        sheet.reject();
    });
    fixture.Window().HyperlinkView().OnCommand(CommandId::Properties);
    QCOMPARE(spade->Name, std::string("Spade"));
    QCOMPARE(spade->Rating, 0);
    QCOMPARE(fixture.FileBytes(), before);
}

// Each row gives the input, the id of the message expected and the object name of the field that
// should have the focus afterwards.
void HyperlinkSheetTest::emptyFieldsAndBrokenAddressesKeepTheSheetOpen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    // The ids are cast to int in the rows because Qt Test requires a value to have exactly its
    // column's type.
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("focus");
    // Three spaces count as no name at all.
    QTest::newRow("blank name") << "   "
                                << "http://a.example" << int(ids::EntryRequired) << "name";
    QTest::newRow("no address") << "A"
                                << "" << int(ids::EntryRequired) << "address";
    QTest::newRow("line break") << "A"
                                << "http://a.example/\nx" << int(ids::AddressOnOneLine)
                                << "address";
    // The NUL is added as a QChar because a string literal converted to QString would end at it.
    QTest::newRow("nul") << "A" << QString("http://a.example/") + QChar(0) + "x"
                         << int(ids::AddressOnOneLine) << "address";
}

void HyperlinkSheetTest::emptyFieldsAndBrokenAddressesKeepTheSheetOpen() {
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(int, message);
    QFETCH(QString, focus);
    CSheetFixture fixture;
    fixture.Select(fixture.Keyword("Garden"));
    const QByteArray before = fixture.FileBytes();
    bool stayedOpen = false;
    WhenModal<CHyperlinkPropertySheet>(this, [&](CHyperlinkPropertySheet& sheet) {
        Fill(sheet, name, address);
        sheet.accept();
        // Read right after accept returns: a refused OK leaves the sheet visible and without the
        // Accepted result.
        stayedOpen = sheet.isVisible() && sheet.result() != QDialog::Accepted;
        QWidget* focused = sheet.focusWidget();
        // The focus may sit on a widget inside the field, so the search climbs through the parents
        // until the name fits. Ending at null means that the focus is somewhere else.
        while (focused != nullptr && focused->objectName() != focus)
            focused = focused->parentWidget();
        QVERIFY(focused != nullptr);
        sheet.reject();
    });
    fixture.Doc.OnNewLink();
    QVERIFY(stayedOpen);
    // Comparing the whole list also rules out a second message for the same OK.
    QCOMPARE(fixture.Prompts.AskedIds(), std::vector<int>{message});
    QVERIFY(fixture.Doc.Hyperlinks().IsEmpty());
    QCOMPARE(fixture.FileBytes(), before);
}

// "SPADE" against the stored "Spade" shows that names are compared without regard to case. The
// addresses differ, so the name alone raises the question.
void HyperlinkSheetTest::sameNameAsksBeforeInserting() {
    CSheetFixture fixture;
    CKeyword* garden = fixture.Keyword("Garden");
    fixture.Link("Spade", garden, "http://spade.example");
    fixture.Select(garden);
    // Counts the questions across both attempts; 2 shows that the first No was not remembered as
    // an answer for the second OK.
    int asked = 0;
    WhenModal<CHyperlinkPropertySheet>(this, [&](CHyperlinkPropertySheet& sheet) {
        Fill(sheet, QStringLiteral("SPADE"), QStringLiteral("http://other.example"));
        // No keeps the sheet open; the next OK asks again and Yes inserts.
        WhenModal<CLinksQuestionDialog>(this, [&](CLinksQuestionDialog& question) {
            ++asked;
            QCOMPARE(question.objectName(), QStringLiteral("Dialog216"));
            QCOMPARE(LinkNames(question.Links()), QStringList{"Spade"});
            question.reject();
        });
        // Returns only after the question has been answered, which is why its callback is
        // registered beforehand, from inside the sheet's own callback.
        sheet.accept();
        QVERIFY(sheet.isVisible());
        WhenModal<CLinksQuestionDialog>(this, [&](CLinksQuestionDialog& question) {
            ++asked;
            question.accept();
        });
        sheet.accept();
    });
    fixture.Doc.OnNewLink();
    QCOMPARE(asked, 2);
    // After Yes, two links whose names differ only in case stand side by side in the same
    // category.
    QCOMPARE(fixture.Saved()->Hyperlinks.GetCount(), std::size_t{2});
}

// The two addresses differ in scheme, letter case and final slash and still count as similar. The
// names differ, so the question is 181 and not 216, and the existing link is found although it is
// filed in another category.
void HyperlinkSheetTest::similarAddressListsTheLink() {
    CSheetFixture fixture;
    CKeyword* garden = fixture.Keyword("Garden");
    CKeyword* kitchen = fixture.Keyword("Kitchen");
    fixture.Link("Spade", garden, "http://www.spade.example/");
    fixture.Select(kitchen);
    QString shownQuestion;
    WhenModal<CHyperlinkPropertySheet>(this, [&](CHyperlinkPropertySheet& sheet) {
        Fill(sheet, QStringLiteral("Shovel"), QStringLiteral("WWW.spade.example"));
        WhenModal<CLinksQuestionDialog>(this, [&](CLinksQuestionDialog& question) {
            shownQuestion = question.objectName();
            QCOMPARE(LinkNames(question.Links()), QStringList{"Spade"});
            // This No closes only the question. The sheet stays open and needs its own reject
            // below, or OnNewLink would not return.
            question.reject();
        });
        sheet.accept();
        sheet.reject();
    });
    fixture.Doc.OnNewLink();
    QCOMPARE(shownQuestion, QStringLiteral("Dialog181"));
    QCOMPARE(fixture.Doc.Hyperlinks().GetCount(), std::size_t{1});
}

void HyperlinkSheetTest::propertiesEditRatingAndShowStatistics() {
    CSheetFixture fixture;
    CKeyword* garden = fixture.Keyword("Garden");
    CHyperlink* spade = fixture.Link("Spade", garden, "http://spade.example", -3);
    // Changes the label of the date on the statistics page to "Import date:".
    spade->Imported = true;
    // Set so that the page has a date to show. The test checks only that the value is not the
    // dash, not how the date is written.
    spade->CreationDate = 1'000'000'000;
    fixture.Select(garden);
    fixture.Window().HyperlinkView().SelectRow(spade);
    WhenModal<CHyperlinkPropertySheet>(this, [&](CHyperlinkPropertySheet& sheet) {
        QCOMPARE(sheet.windowTitle(), QStringLiteral("Link"));
        // -3 is the third button of "Negative".
        QCOMPARE(sheet.Rating().CheckedIndex(), 8);
        QCOMPARE(sheet.Rating().MarkOf(8), CLinkListControl::RatingBitmap(-3));
        QCOMPARE(sheet.Statistics().CreationLabel(), QStringLiteral("Import date:"));
        QVERIFY(sheet.Statistics().CreationValue() != QStringLiteral("-"));
        QCOMPARE(sheet.Statistics().LastCallValue(), QStringLiteral("-"));
        QCOMPARE(sheet.Statistics().CallsValue(), QStringLiteral("0"));
        sheet.SetActivePage(1);
        // Moves the rating from -3 to 0 and leaves the other fields as the sheet filled them in.
        sheet.Rating().Button(0).setChecked(true);
        sheet.accept();
    });
    fixture.Window().HyperlinkView().OnCommand(CommandId::Properties);
    QCOMPARE(spade->Rating, 0);
    // Was not set by the test, so a value above 0 comes from accepting the changed sheet.
    QVERIFY(spade->ModificationDate > 0);
    QCOMPARE(fixture.Saved()->Hyperlinks.GetHead()->Rating, 0);
}

// The link being edited must not count as a match for itself, or changing "Spade" to "SPADE" would
// ask about its own name. A different link with the same name still has to be reported.
void HyperlinkSheetTest::renamingOnlyTheCaseAsksNothing() {
    CSheetFixture fixture;
    CKeyword* garden = fixture.Keyword("Garden");
    CHyperlink* spade = fixture.Link("Spade", garden, "http://spade.example");
    fixture.Link("Rake", garden, "http://rake.example");
    fixture.Select(garden);
    fixture.Window().HyperlinkView().SelectRow(spade);
    WhenModal<CHyperlinkPropertySheet>(this, [&](CHyperlinkPropertySheet& sheet) {
        // Name and address both match the link itself when case is ignored. No answer is prepared
        // for a question, since none may come up.
        Fill(sheet, QStringLiteral("SPADE"), QStringLiteral("HTTP://SPADE.EXAMPLE"));
        sheet.accept();
    });
    fixture.Window().HyperlinkView().OnCommand(CommandId::Properties);
    QCOMPARE(spade->Name, std::string("SPADE"));
    // Spade was added before Rake, and the test relies on it being the head of the saved list.
    QCOMPARE(fixture.Saved()->Hyperlinks.GetHead()->Name, std::string("SPADE"));
    // Renaming to the sibling asks 217.
    QString asked;
    WhenModal<CHyperlinkPropertySheet>(this, [&](CHyperlinkPropertySheet& sheet) {
        // "rake" meets the sibling "Rake", while the address matches only the edited link. The
        // question therefore concerns the name, and it is 217 here where a new link gets 216.
        Fill(sheet, QStringLiteral("rake"), QStringLiteral("http://spade.example"));
        WhenModal<CLinksQuestionDialog>(this, [&](CLinksQuestionDialog& question) {
            asked = question.objectName();
            question.reject();
        });
        sheet.accept();
        sheet.reject();
    });
    fixture.Window().HyperlinkView().OnCommand(CommandId::Properties);
    QCOMPARE(asked, QStringLiteral("Dialog217"));
    // Still the name from the first half: No followed by Cancel left the link alone.
    QCOMPARE(spade->Name, std::string("SPADE"));
}

void HyperlinkSheetTest::existingLinksReopenOnTheLastPage() {
    CSheetFixture fixture;
    CKeyword* garden = fixture.Keyword("Garden");
    CHyperlink* spade = fixture.Link("Spade", garden, "http://spade.example");
    fixture.Select(garden);
    fixture.Window().HyperlinkView().SelectRow(spade);
    WhenModal<CHyperlinkPropertySheet>(this, [&](CHyperlinkPropertySheet& sheet) {
        sheet.SetActivePage(2);
        // Even a cancelled sheet leaves its page behind for the next link that is opened.
        sheet.reject();
    });
    fixture.Window().HyperlinkView().OnCommand(CommandId::Properties);
    // Stays -1 if no sheet opens, which matches neither page number.
    int opened = -1;
    WhenModal<CHyperlinkPropertySheet>(this, [&](CHyperlinkPropertySheet& sheet) {
        opened = sheet.ActivePage() == &sheet.Statistics() ? 2 : 0;
        sheet.reject();
    });
    fixture.Window().HyperlinkView().OnCommand(CommandId::Properties);
    QCOMPARE(opened, 2);
    // A new link always opens on "General".
    WhenModal<CHyperlinkPropertySheet>(this, [&](CHyperlinkPropertySheet& sheet) {
        // The value is still 2 from the step before, so 0 shows both that the sheet opened and
        // that it ignored the remembered page.
        opened = sheet.ActivePage() == &sheet.General() ? 0 : 2;
        sheet.reject();
    });
    fixture.Doc.OnNewLink();
    QCOMPARE(opened, 0);
}

void HyperlinkSheetTest::doubleClickAndAltEnterOpenProperties() {
    CSheetFixture fixture;
    CKeyword* garden = fixture.Keyword("Garden");
    CHyperlink* spade = fixture.Link("Spade", garden, "http://spade.example");
    fixture.Select(garden);
    CHyperlinkView& pane = fixture.Window().HyperlinkView();
    pane.SelectRow(spade);
    int opened = 0;
    // Shared by both ways of opening. Checking the name shows that the sheet belongs to the
    // selected link and did not just open.
    const auto count = [&](CHyperlinkPropertySheet& sheet) {
        ++opened;
        QCOMPARE(sheet.General().NameField().currentText(), QStringLiteral("Spade"));
        sheet.reject();
    };
    WhenModal<CHyperlinkPropertySheet>(this, count);
    const CHyperListItem* row = pane.RowOf(spade);
    // WalkTop counts from the top of the list's content, not of the visible part; the offsets of
    // 30 and 5 put the point inside the row.
    const QPoint inRow(pane.LeftMargin() + 30, row->WalkTop + 5);
    // Mouse events use viewport coordinates, so the scroll position is taken off: with WalkTop 40
    // and the list scrolled down by 25, the click lands at 40 + 5 - 25 = 20.
    QTest::mouseDClick(pane.viewport(), Qt::LeftButton, Qt::NoModifier,
                       inRow - pane.ScrollPosition());
    QCOMPARE(opened, 1);
    // Alt+Enter, the menu and the toolbar share the command's action.
    QAction* properties = fixture.Window().Action(CommandId::Properties);
    // Looks only at the shortcut's registration and then triggers the action; real key presses are
    // left to the next test.
    QVERIFY(properties->shortcuts().contains(QKeySequence(Qt::ALT | Qt::Key_Return)));
    WhenModal<CHyperlinkPropertySheet>(this, count);
    pane.setFocus();
    properties->trigger();
    QCOMPARE(opened, 2);
}

void HyperlinkSheetTest::altWithEitherEnterKeyOpensProperties_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // The cast is needed because AltModifier alone is a single enumerator, not the flags type of
    // the column. In the other row the | already yields flags.
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Enter of the number pad")
        << int(Qt::Key_Enter) << (Qt::AltModifier | Qt::KeypadModifier);
}

void HyperlinkSheetTest::altWithEitherEnterKeyOpensProperties() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    CSheetFixture fixture;
    CKeyword* garden = fixture.Keyword("Garden");
    CHyperlink* spade = fixture.Link("Spade", garden, "http://spade.example");
    fixture.Select(garden);
    CMainFrame& frame = fixture.Window();
    frame.activateWindow();
    // Qt gives shortcuts of a window only while that window is active, so a key sent too early
    // would be lost.
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    CHyperlinkView& pane = frame.HyperlinkView();
    pane.SelectRow(spade);
    pane.setFocus();
    // Comes after the row and the focus are set and before the key is sent, because Qt does not
    // fire the shortcut of a disabled action.
    frame.UpdateCommandUI();
    int opened = 0;
    WhenModal<CHyperlinkPropertySheet>(this, [&](CHyperlinkPropertySheet& sheet) {
        ++opened;
        sheet.reject();
    });
    QTest::keyClick(&pane, static_cast<Qt::Key>(key), modifiers);
    // Exactly one sheet: the key must neither be ignored nor handled twice.
    QCOMPARE(opened, 1);
}

void HyperlinkSheetTest::addressFromOutsideIsFilledIn() {
    // A browser page is on offer, so the test also shows that an address handed in from outside
    // takes precedence over the proposal.
    ShowBrowserPages({{"Browser page", "http://127.0.0.1/b", true, 1, "Firefox"}});
    CSheetFixture fixture;
    CKeyword* garden = fixture.Keyword("Garden");
    fixture.Select(garden);
    WhenModal<CHyperlinkPropertySheet>(this, [&](CHyperlinkPropertySheet& sheet) {
        QCOMPARE(sheet.General().NameField().currentText(), QStringLiteral("Dropped \u00E9"));
        QCOMPARE(sheet.General().AddressField().text(), QStringLiteral("https://d.example/"));
        sheet.accept();
    });
    // Runs the sheet and returns after it has closed, with the new link after OK and with null
    // after Cancel, as the second call shows.
    CHyperlink* added =
        EnterNewLink(&fixture.Window(), fixture.Doc, *garden, QStringLiteral("https://d.example/"),
                     QStringLiteral("Dropped \u00E9"));
    QVERIFY(added != nullptr);
    QCOMPARE(fixture.Window().HyperlinkView().SelectedLinks().GetHead(), added);
    // Without a title the address names the link.
    WhenModal<CHyperlinkPropertySheet>(this, [&](CHyperlinkPropertySheet& sheet) {
        // Neither empty nor the browser's page title, even though that page is still on offer.
        QCOMPARE(sheet.General().NameField().currentText(), QStringLiteral("https://e.example/"));
        sheet.reject();
    });
    QVERIFY(EnterNewLink(&fixture.Window(), fixture.Doc, *garden,
                         QStringLiteral("https://e.example/")) == nullptr);
}

// A plain text field would take both keys as text. Here Tab has to move on and Enter has to press
// the default button, which the test tells from the focus, the text and the stored link.
void HyperlinkSheetTest::commentFieldLeavesEnterAndTabToTheDialog() {
    CSheetFixture fixture;
    CKeyword* garden = fixture.Keyword("Garden");
    fixture.Select(garden);
    WhenModal<CHyperlinkPropertySheet>(this, [&](CHyperlinkPropertySheet& sheet) {
        Fill(sheet, QStringLiteral("Named"), QStringLiteral("http://named.example"));
        CDescriptionEditField& comment = sheet.General().CommentField();
        comment.setFocus();
        QTest::keyClicks(&comment, QStringLiteral("abc"));
        QTest::keyClick(&comment, Qt::Key_Tab);
        QVERIFY(!comment.hasFocus());
        // Tab must leave no tab character behind in the comment.
        QCOMPARE(comment.toPlainText(), QStringLiteral("abc"));
        // Tab moved the focus away, so the field needs it back before Enter can be tried there.
        comment.setFocus();
        QTest::keyClick(&comment, Qt::Key_Return);
        // Enter pressed the default button: the sheet is gone.
        if (sheet.isVisible())
            sheet.reject();
    });
    fixture.Doc.OnNewLink();
    // Had Enter stayed in the field, the sheet would have been rejected above and the count would
    // be 0.
    QCOMPARE(fixture.Doc.Hyperlinks().GetCount(), std::size_t{1});
    // The stored comment has no line break either, so Enter did not act as text on its way to the
    // button.
    QCOMPARE(fixture.Doc.Hyperlinks().GetHead()->Description, std::string("abc"));
}

// Creates the QApplication that the widgets need before the test object runs, and then calls the
// slots in the order of their declaration, with init ahead of each test.
QTEST_MAIN(HyperlinkSheetTest)
#include "HyperlinkSheetTest.moc"
