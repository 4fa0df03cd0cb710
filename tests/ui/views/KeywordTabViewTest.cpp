/*
 * Drives the bar of letter tabs, the Categories link and the search field inside a whole main
 * window, and checks what reaches the document and the other panes. The document is the meeting
 * point: the bar and the direct calls change its current selection or its options, and the
 * highlight, the category tree and the link list are read back afterwards. Every test builds its
 * own fixture, so nothing carries over between tests or data rows. Within a test the order counts,
 * since options, sort order and active pane are set before the step that depends on them.
 */
#include "ViewFixture.h"

#include "core/collection/DisplaySettings.h"
#include "core/collection/SearchSettings.h"
#include "core/collection/StringTable.h"
#include "ui/hyperview/HyperEditElement.h"
#include "ui/hyperview/HyperLinkElement.h"
#include "ui/views/CommandIds.h"
#include "ui/views/HyperlinkView.h"
#include "ui/views/KeywordTabView.h"
#include "ui/views/KeywordView.h"
#include "ui/views/SearchOptionsDialog.h"
#include "ui/views/ViewFormats.h"

#include <QCheckBox>
#include <QtTest>

#include <clocale>

using namespace qv;
using qv::test::CWindowFixture;

class KeywordTabViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test, and makes UTF-8 the multibyte encoding of the C library
    // for the whole run.
    void initTestCase() { std::setlocale(LC_ALL, "C.UTF-8"); }

    void tooShortTermsAreRefused_data() {
        QTest::addColumn<QString>("term");
        QTest::addColumn<int>("message");
        // The casts make the values match the column's declared int; Qt Test compares the types of
        // column and value and does no conversion.
        QTest::newRow("empty") << QString() << int(ids::EnterSearchTerm);
        QTest::newRow("one character") << QStringLiteral("x") << int(ids::SearchTermTooShort);
        // One character to the user but two bytes in UTF-8, so a length counted in bytes would
        // take it for a longer term.
        QTest::newRow("one wide character")
            << QStringLiteral("\u00E9") << int(ids::SearchTermTooShort);
    }

    void tooShortTermsAreRefused() {
        QFETCH(QString, term);
        QFETCH(int, message);
        CWindowFixture fixture;
        CKeywordTabView& tabs = fixture.Window().TabView();
        tabs.SearchField()->SetText(term);
        tabs.RunSearch();
        // Exactly one message, and the refused search leaves no trace: the selection is not a
        // search and there is no step to go back to.
        QCOMPARE(fixture.Prompts.AskedIds(), std::vector<int>{message});
        QVERIFY(!fixture.Doc.CurrentSelection().Search);
        QVERIFY(!fixture.Doc.CanGoBack());
    }

    // One continuous walk through the modes, Categories, a letter, a search, a result and
    // Categories again, where each step starts from the state the last one left.
    void highlightFollowsTheMode() {
        CWindowFixture fixture;
        fixture.Keyword("Garden");
        CMainFrame& window = fixture.Window();
        CKeywordTabView& tabs = window.TabView();
        QCOMPARE(tabs.CurrentElement(), tabs.CategoriesLink());
        tabs.OnLinkClicked(1, QStringLiteral("M"), nullptr, tabs.LetterLink('M'));
        QCOMPARE(tabs.CurrentElement(), tabs.LetterLink('M'));
        QCOMPARE(fixture.Doc.CurrentSelection().Letter, 'M');
        // "gar" is part of "Garden", so the search has a result to click below; front() on an
        // empty list would be undefined.
        tabs.SearchField()->SetText(QStringLiteral("gar"));
        // The bar must be the active pane for OpenItem to count as Enter in the bar.
        window.SetActivePane(&tabs);
        window.RunCommand(CommandId::OpenItem); // Enter in the bar searches
        QCOMPARE(tabs.CurrentElement(), tabs.SearchLink());
        QCOMPARE(fixture.Doc.CurrentSelection().SearchText, std::string("gar"));
        // Choosing a result takes the highlight off "Search".
        window.KeywordView().ClickItem(window.KeywordView().Items().front().get());
        // A chosen result belongs to no tab, so the current element is null rather than the
        // previous one.
        QCOMPARE(tabs.CurrentElement(), nullptr);
        tabs.OnLinkClicked(0, QString(), nullptr, tabs.CategoriesLink());
        QVERIFY(fixture.Doc.CurrentSelection().Hierarchical);
        QCOMPARE(tabs.CurrentElement(), tabs.CategoriesLink());
    }

    void deleteEditsTheTerm() {
        CWindowFixture fixture;
        CMainFrame& window = fixture.Window();
        CKeywordTabView& tabs = window.TabView();
        tabs.SearchField()->SetText(QStringLiteral("abc"));
        // Delete removes the character after the cursor, which turns "abc" into "bc" from position
        // 0. At the end of the text there would be nothing to remove.
        tabs.SearchField()->Edit()->setCursorPosition(0);
        window.SetActivePane(&tabs);
        window.RunCommand(CommandId::Delete);
        QCOMPARE(tabs.SearchField()->GetText(), QStringLiteral("bc"));
    }

    void draggedLinksMayOnlyRestOnTabs() {
        CWindowFixture fixture;
        CKeywordTabView& tabs = fixture.Window().TabView();
        struct CCase {
            CHyperElement* Element;
            unsigned Format;
            bool Accepted;
        };
        // Links may rest on a letter or on Categories but not on Search, and a dragged category is
        // refused even on a letter. Both the target and the format therefore decide.
        for (const CCase& each : {CCase{tabs.LetterLink('M'), ViewFormats::Hyperlinks, true},
                                  CCase{tabs.CategoriesLink(), ViewFormats::Hyperlinks, true},
                                  CCase{tabs.SearchLink(), ViewFormats::Hyperlinks, false},
                                  CCase{tabs.LetterLink('M'), ViewFormats::Keyword, false}}) {
            const QRect rect = tabs.GetItemRect(each.Element).ToQRect();
            // Each case runs a full enter, over and leave, so the next one does not begin in the
            // middle of a drag.
            tabs.OnDragTargetEnter();
            int effects = 0;
            QCOMPARE(
                tabs.OnDragTargetOver(rect.center().x(), rect.center().y(), each.Format, effects),
                each.Accepted);
            // The effect counts only when the drag is accepted; for a refusal the return value
            // alone is checked.
            if (each.Accepted) {
                QCOMPARE(effects, kEffectsActivate);
            }
            tabs.OnDragTargetLeave();
        }
        // Resting on M shows the names under M.
        const QRect m = tabs.GetItemRect(tabs.LetterLink('M')).ToQRect();
        tabs.OnDragTargetEnter();
        int effects = 0;
        QVERIFY(tabs.OnDragTargetOver(m.center().x(), m.center().y(), ViewFormats::Hyperlinks,
                                      effects));
        // It is the hover, not a drop, that switches the selection to M, and the letter stays
        // chosen after the drag has left.
        tabs.OnDragTargetHover(m.center().x(), m.center().y(), ViewFormats::Hyperlinks);
        tabs.OnDragTargetLeave();
        QCOMPARE(fixture.Doc.CurrentSelection().Letter, 'M');
    }

    void matchingRules_data() {
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("inAddress");
        QTest::addColumn<QStringList>("found");
        // A hyphen ends a word, so "x-ab" matches, while "abc" and "cab" hold the term only as
        // part of a longer word.
        QTest::newRow("whole word")
            << "ab" << true << false << false << QStringList{"ab cd", "x-ab"};
        // The results are listed by name, with the blank in "ab cd" sorting ahead of the "c" in
        // "abc".
        QTest::newRow("anywhere") << "ab" << false << false << false
                                  << QStringList{"ab cd", "abc", "cab", "x-ab"};
        QTest::newRow("case off") << "NEWS" << false << false << false << QStringList{"news"};
        QTest::newRow("case on") << "NEWS" << false << true << false << QStringList{};
        // "secret" occurs in no name, only in the address of the "news" link, so this row and the
        // next differ by the address option alone.
        QTest::newRow("address off") << "secret" << false << false << false << QStringList{};
        QTest::newRow("address on") << "secret" << false << false << true << QStringList{"news"};
    }

    void matchingRules() {
        QFETCH(QString, term);
        QFETCH(bool, wholeWord);
        QFETCH(bool, matchCase);
        QFETCH(bool, inAddress);
        QFETCH(QStringList, found);
        CWindowFixture fixture;
        // Neither this name nor the address of the plain links contains one of the search terms,
        // so the hits come only from the fields that the rows are about.
        CKeyword* all = fixture.Keyword("Everything");
        for (const char* name : {"ab cd", "abc", "cab", "x-ab"}) {
            fixture.Link(name, all, 0, "https://plain.example/");
        }
        fixture.Link("news", all, 0, "https://secret.example/");
        CSearchSettings options;
        options.SearchWholeWordsOnly = wholeWord;
        options.SearchCaseSensitive = matchCase;
        options.SearchInURL = inAddress;
        fixture.Doc.ApplySearchOptions(options);
        CHyperlinkView& list = fixture.Window().HyperlinkView();
        CDisplaySettings byName;
        // Sets the order by name, because the comparison below is of ordered lists and not of
        // sets.
        byName.SortOrder = 0;
        fixture.Doc.ApplySettings(byName, 30, false, false);
        // Starts the search at the document, past the bar and its check for short terms, so only
        // the matching is tested. The options were applied before this call and are in force for
        // it.
        fixture.Doc.StartSearch(nullptr, term.toStdString(), true);
        QStringList names;
        for (const CHyperlink* link : list.ShownLinks()) {
            names << QString::fromStdString(link->Name);
        }
        QCOMPARE(names, found);
        // The notice must appear exactly when the row expects nothing, so it is checked in both
        // directions.
        QCOMPARE(list.ShowsNoEntriesFound(), found.isEmpty());
    }

    void optionsDialogNeedsSomewhereToSearch() {
        CWindowFixture fixture;
        CSearchSettings options;
        CSearchOptionsDialog dialog(options, fixture.Prompts);
        // open() returns at once, unlike exec(), so the test can go on working the dialog from
        // here.
        dialog.open();
        // With all four boxes off there is nowhere left to search, so accept() must refuse with a
        // message and keep the dialog up.
        for (QCheckBox* box : {dialog.Categories, dialog.Name, dialog.Comment, dialog.Address}) {
            box->setChecked(false);
        }
        dialog.accept();
        QVERIFY(dialog.isVisible());
        QCOMPARE(fixture.Prompts.AskedIds(), std::vector<int>{ids::SelectSearchField});
        // A single field is enough to be accepted. Name stays off, which the options read back
        // below must show.
        dialog.Address->setChecked(true);
        dialog.MatchCase->setChecked(true);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.Options().SearchInURL);
        QVERIFY(!dialog.Options().SearchInName);
        QVERIFY(dialog.Options().SearchCaseSensitive);
    }

    void changedOptionsRunTheSearchAgain() {
        CWindowFixture fixture;
        CKeyword* all = fixture.Keyword("Everything");
        // "news" is in the address and not in the name, so whether the link is found depends on
        // SearchInURL alone.
        fixture.Link("plain", all, 0, "https://news.example/");
        CMainFrame& window = fixture.Window();
        CSearchSettings options;
        options.SearchInURL = true;
        fixture.Doc.ApplySearchOptions(options);
        window.TabView().SearchField()->SetText(QStringLiteral("news"));
        window.TabView().RunSearch();
        QCOMPARE(window.HyperlinkView().ShownLinks().GetCount(), std::size_t{1});
        options.SearchInURL = false;
        // Applying options while a search is showing repeats it with the same term; RunSearch is
        // not called a second time.
        fixture.Doc.ApplySearchOptions(options);
        QVERIFY(window.HyperlinkView().ShowsNoEntriesFound());
        QCOMPARE(window.TabView().SearchField()->GetText(), QStringLiteral("news"));
    }

    // However narrow the window, the search field and its two links are inside the bar, with
    // room between the field's frame and its text; what was typed survives a new width.
    void theSearchEndStaysReachable_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1000;
        QTest::newRow("800 pixels") << 800;
        // Half of 1280 is 640 logical pixels, and 620 lies just below that.
        QTest::newRow("scale factor 2 on 1280") << 620;
        QTest::newRow("narrow") << 420;
    }

    void theSearchEndStaysReachable() {
        QFETCH(int, width);
        CWindowFixture fixture;
        CMainFrame& window = fixture.Window();
        CKeywordTabView& tabs = window.TabView();
        tabs.SearchField()->SetText(QStringLiteral("typed"));
        window.resize(width, 500);
        // A resize may reach the viewport later, so this polls for it; the events processed next
        // let pending layout work finish before positions are read.
        QTRY_VERIFY(tabs.viewport()->width() <= width);
        QCoreApplication::processEvents();
        const int right = tabs.viewport()->width();
        // The casts give both entries one pointer type, without which the loop could not deduce
        // the type of the braced list.
        for (const CHyperElement* element :
             {static_cast<const CHyperElement*>(tabs.SearchField()),
              static_cast<const CHyperElement*>(tabs.SearchOptionsLink())}) {
            const CHyperRect shown = tabs.GetItemRect(element);
            // An empty rectangle fails as well, so an element that was squeezed away does not pass
            // as being inside. The message gives the left and right edges and the width available.
            QVERIFY2(
                !shown.IsEmpty() && shown.Left >= 0 && shown.Right <= right,
                qPrintable(
                    QStringLiteral("%1..%2 of %3").arg(shown.Left).arg(shown.Right).arg(right)));
        }
        QCOMPARE(tabs.SearchField()->GetText(), QStringLiteral("typed"));
        QVERIFY(tabs.SearchField()->Edit()->textMargins().left() > 0);
    }
};

// Defines a main() of its own, so this test builds as a separate program from the other tests.
QTEST_MAIN(KeywordTabViewTest)
#include "KeywordTabViewTest.moc"
