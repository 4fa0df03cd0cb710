/*
 * Checks how a clicked link is counted when the desktop's answer comes late. ShowSpade makes a
 * window with one link and sets Shell.Defer, so Click only leaves the address in Asked until the
 * test calls Answer with the outcome. The tests differ in that outcome and in what happens in
 * between: nothing, the deletion of the link or the closing of the window.
 */
#include "ViewFixture.h"

#include "core/collection/StringTable.h"
#include "ui/views/HyperlinkView.h"

#include <QtTest>

#include <clocale>

using namespace qv;
using namespace qv::test;

// A click on a link counts as a call only when the desktop reports the page opened, which it
// does after the click has returned: the window goes on meanwhile.
class LinkOpeningTest : public QObject {
    Q_OBJECT

private:
    struct CClicked {
        CWindowFixture Fixture;
        CHyperlink* Spade = nullptr;
        CHyperlinkView* View = nullptr;
    };

    static void Click(CClicked& clicked) {
        clicked.View->OnLinkClicked(0, QString(), nullptr, clicked.View->RowOf(clicked.Spade));
    }

    // Returned on the heap because Spade and View point to objects belonging to Fixture, which
    // therefore stays where it was built.
    static std::unique_ptr<CClicked> ShowSpade() {
        auto clicked = std::make_unique<CClicked>();
        CKeyword* garden = clicked->Fixture.Keyword("Garden");
        clicked->Spade = clicked->Fixture.Link("spade", garden);
        clicked->Fixture.Shell.Defer = true;
        clicked->Fixture.Window();
        // Shows the category's links, so that RowOf can find the row that Click needs.
        clicked->Fixture.Doc.SelectKeyword(nullptr, garden, false, false, true);
        clicked->View = &clicked->Fixture.Window().HyperlinkView();
        return clicked;
    }

private Q_SLOTS:
    void initTestCase() { std::setlocale(LC_ALL, "C.UTF-8"); }

    void countsOnlyWhenTheDesktopReportsSuccess() {
        const auto clicked = ShowSpade();
        Click(*clicked);
        QCOMPARE(clicked->Fixture.Shell.Asked, std::vector<std::string>{"https://spade.example/"});
        QCOMPARE(clicked->Spade->NumberOfCalls, 0); // not yet: the opener is still running
        clicked->Fixture.Shell.Answer(true);
        QCOMPARE(clicked->Spade->NumberOfCalls, 1);
        QVERIFY(clicked->Spade->LastCalledDate > 0);
        QVERIFY(clicked->Fixture.Prompts.Asked.empty());
    }

    void aLaterFailureShowsTheMessageAndCountsNothing() {
        const auto clicked = ShowSpade();
        Click(*clicked);
        clicked->Fixture.Shell.Answer(false);
        QCOMPARE(clicked->Fixture.Prompts.AskedIds(), std::vector<int>{ids::SiteCannotBeOpened});
        QCOMPARE(clicked->Spade->NumberOfCalls, 0);
        QCOMPARE(clicked->Spade->LastCalledDate, Time{0});
    }

    void aLinkDeletedMeanwhileIsNotCounted() {
        const auto clicked = ShowSpade();
        Click(*clicked);
        auto& doc = clicked->Fixture.Doc;
        // Spade no longer points to a record after this, so the checks below use only the
        // document's count and the prompts.
        doc.DeleteHyperlink(clicked->Spade, false);
        QVERIFY(doc.GetHyperlinkCount() == 0);
        clicked->Fixture.Shell.Answer(true); // must touch nothing that is gone
        QVERIFY(clicked->Fixture.Prompts.Asked.empty());
    }

    void aClosedWindowIgnoresTheOutcome() {
        const auto clicked = ShowSpade();
        Click(*clicked);
        // Only the window goes; the document lives on in the fixture, so the link's counter can
        // still be read. View must not be used any more.
        clicked->Fixture.Frame.reset();
        clicked->Fixture.Shell.Answer(true);
        QCOMPARE(clicked->Spade->NumberOfCalls, 0);
    }
};

QTEST_MAIN(LinkOpeningTest)
#include "LinkOpeningTest.moc"
