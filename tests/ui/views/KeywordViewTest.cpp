/*
 * Drives the category pane through a complete window and checks three things against each other:
 * the items it lists, the selection the document holds and what the link pane shows for it. Each
 * test files its categories and links in a CWindowFixture, takes the window from it, then clicks
 * items or runs commands as a user would. The same pane shows a tree, the names under a letter or
 * search results, so several tests switch the mode through the document or the tab view and look
 * at the items again. Where a command opens a modal dialog, its answer has to be arranged before
 * the command runs.
 */
#include "SheetFixture.h"
#include "ViewFixture.h"

#include "core/collection/StringTable.h"
#include "ui/hyperview/HyperEditElement.h"
#include "ui/views/CommandIds.h"
#include "ui/views/HyperlinkView.h"
#include "ui/views/KeywordPropertySheet.h"
#include "ui/views/KeywordTabView.h"
#include "ui/views/KeywordView.h"
#include "ui/views/SelectCategoryDialog.h"

#include <QListWidget>
#include <QtTest>

#include <clocale>

using namespace qv;
using qv::test::CWindowFixture;

namespace {

// Lists one level in display order without going into children, so a comparison with it also
// checks the sorting.
QStringList Texts(const CHyperTreeItemList& items) {
    QStringList texts;
    for (const auto& item : items) {
        texts << item->Text;
    }
    return texts;
}

// Gives null when no sibling has the text; removedCategoryLeavesTheTree uses that to prove an item
// is gone.
CHyperTreeItem* Child(const CHyperTreeItemList& items, const char* text) {
    return CKeywordView::ChildWithText(items, QString::fromUtf8(text));
}

// The gap the view leaves between two consecutive siblings, beyond the item spacing.
int GapBetween(CKeywordView& view, const CHyperTreeItem* upper, const CHyperTreeItem* lower) {
    // With the upper item's Bottom at 20 and the lower one's Top at 27 this gives 27 - 20 - 1 = 6.
    // Directly adjoining siblings, 1 pixel of item spacing apart, give 0.
    return view.GetItemRect(lower).Top - view.GetItemRect(upper).Bottom - 1;
}

} // namespace

// Every test builds its own fixture, so no records, history or queued answers pass from one to the
// next. A slot ending in _data fills the table for the test of the same name, which then runs once
// for each row.
class KeywordViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test. It fixes the C library's locale, so that
    // functions depending on it do not vary with the settings of the machine.
    void initTestCase() { std::setlocale(LC_ALL, "C.UTF-8"); }

    void emptyCollectionShowsRootAndRecycleBin() {
        CWindowFixture fixture;
        CKeywordView& view = fixture.Window().KeywordView();
        QCOMPARE(Texts(view.Items()), QStringList{QStringLiteral("Root")});
        CHyperTreeItem* root = view.RootItem();
        QCOMPARE(Texts(root->Children), QStringList{QStringLiteral("Recycle Bin")});
        QCOMPARE(root->Children.front().get(), view.RecycleBinItem());
        // Alone under the root it keeps the plain distance of a first child (item spacing 1 and
        // 2 pixels before children); beside categories it stands 6 pixels apart (below).
        const CHyperRect rootRect = view.GetItemRect(root);
        const CHyperRect binRect = view.GetItemRect(view.RecycleBinItem());
        // Written out instead of using GapBetween, which would take off the item spacing and give
        // 2.
        QCOMPARE(binRect.Top - rootRect.Bottom, 1 + 2);
    }

    // The categories are filed out of order on purpose, so the expected list can only come from
    // the view's sorting.
    void siblingsByGroupingThenName() {
        CWindowFixture fixture;
        fixture.Keyword("c");
        fixture.Keyword("A");
        fixture.Keyword("b", nullptr, GroupingTop);
        fixture.Keyword("Zed", nullptr, GroupingBottom);
        fixture.Keyword("a2");
        CKeywordView& view = fixture.Window().KeywordView();
        const CHyperTreeItemList& top = view.RootItem()->Children;
        // The grouping outranks the name: by name alone "b" would stand between "a2" and "c", but
        // GroupingTop puts it first. "Zed" follows the ungrouped names, and the Recycle Bin comes
        // after even the bottom group.
        QCOMPARE(Texts(top), (QStringList{"b", "A", "a2", "c", "Zed", "Recycle Bin"}));
        // The 6 pixels mark a change of group: "b" to "A" here, "c" to "Zed" and "Zed" to the
        // Recycle Bin below. "A" and "a2" share a group and get no extra gap.
        QCOMPARE(GapBetween(view, top[0].get(), top[1].get()), 6);
        QCOMPARE(GapBetween(view, top[1].get(), top[2].get()), 0);
        QCOMPARE(GapBetween(view, top[3].get(), top[4].get()), 6);
        QCOMPARE(GapBetween(view, top[4].get(), top[5].get()), 6);
    }

    void clickingExpandsOneBranchAndSelects() {
        CWindowFixture fixture;
        CKeyword* garden = fixture.Keyword("Garden");
        fixture.Keyword("Tools", garden);
        CKeyword* kitchen = fixture.Keyword("Kitchen");
        fixture.Keyword("Pans", kitchen);
        fixture.Link("spade", garden);
        CMainFrame& window = fixture.Window();
        CKeywordView& view = window.KeywordView();
        // Items are looked up from the root again for each step instead of being kept in
        // variables, because a click on another branch empties the Children of the one that
        // closes.
        view.ClickItem(Child(view.RootItem()->Children, "Garden"));
        QCOMPARE(fixture.Doc.GetSingleSelectedKeyword(), garden);
        // The children are subcategories only; the link "spade", filed in the same category,
        // appears in the link pane and not in the tree.
        QCOMPARE(Texts(Child(view.RootItem()->Children, "Garden")->Children),
                 QStringList{QStringLiteral("Tools")});
        QCOMPARE(window.HyperlinkView().HeaderText(), QStringLiteral("Garden"));
        QCOMPARE(window.HyperlinkView().ShownLinks().GetCount(), std::size_t{1});
        view.ClickItem(Child(view.RootItem()->Children, "Kitchen"));
        // Opening Kitchen has closed Garden. A closed branch holds no child items at all, so
        // emptiness is the sign of it.
        QVERIFY(Child(view.RootItem()->Children, "Garden")->Children.empty());
        QCOMPARE(Texts(Child(view.RootItem()->Children, "Kitchen")->Children),
                 QStringList{QStringLiteral("Pans")});
        // The root empties the list.
        view.ClickItem(view.RootItem());
        QVERIFY(fixture.Doc.CurrentSelection().RootSelected);
        QCOMPARE(window.HyperlinkView().ShownLinks().GetCount(), std::size_t{0});
    }

    void letterListWithSynonymsAndNarrowing() {
        CWindowFixture fixture;
        CKeyword* kiwi = fixture.Keyword("Kiwi", nullptr, 0, {"Actinidia"});
        fixture.Keyword("Apple");
        fixture.Keyword("3D printing");
        fixture.Keyword("Apple"); // a second top-level "Apple" is listed once
        CKeyword* garden = fixture.Keyword("Garden");
        CKeyword* kitchen = fixture.Keyword("Kitchen");
        fixture.Keyword("Tools", garden);
        fixture.Keyword("Tools", kitchen);
        CKeyword* home = fixture.Keyword("Home");
        CKeyword* homeTools = fixture.Keyword("Tools", home);
        fixture.Keyword("Drills", homeTools);
        fixture.Keyword("Saws", homeTools, GroupingTop);
        (void)kiwi;
        CMainFrame& window = fixture.Window();
        CKeywordView& view = window.KeywordView();
        fixture.Doc.SetMode(nullptr, false, 'A', true);
        // Three rules meet under 'A': a name starting with a digit is listed here, a synonym is
        // listed under its own first letter although its category "Kiwi" begins with K, and equal
        // names share one entry.
        QCOMPARE(Texts(view.Items()), (QStringList{"3D printing", "Actinidia", "Apple"}));
        fixture.Doc.SetMode(nullptr, false, 'T', true);
        QCOMPARE(Texts(view.Items()), QStringList{QStringLiteral("Tools")});
        // "Tools" stands under three differently named parents: they tell the branches apart.
        CHyperTreeItem* tools = view.Items().front().get();
        view.ClickItem(tools);
        QCOMPARE(Texts(tools->Children), (QStringList{"Garden", "Home", "Kitchen"}));
        // A name without a parent in the path stands for each category that bears it, so all three
        // "Tools" are selected at once.
        QCOMPARE(fixture.Doc.CurrentSelection().Keywords.GetCount(), std::size_t{3});
        // Once the path names one category, it opens into its subcategories by grouping.
        CHyperTreeItem* underHome = Child(tools->Children, "Home");
        view.ClickItem(underHome);
        // The path runs from the name outwards: the listed name first, then the parent that
        // narrows it. Here that leaves one category, the "Tools" under "Home".
        QCOMPARE(fixture.Doc.CurrentSelection().Names, (std::vector<std::string>{"Tools", "Home"}));
        QCOMPARE(fixture.Doc.GetSingleSelectedKeyword(), homeTools);
        // By name "Drills" would come first; "Saws" leads because it was filed with GroupingTop.
        QCOMPARE(Texts(underHome->Children), (QStringList{"Saws", "Drills"}));
        // The header takes the text of the item clicked last, the parent's name, although the
        // selected category is called "Tools".
        QCOMPARE(window.HyperlinkView().HeaderText(), QStringLiteral("Home"));
    }

    // Four stops are made in three modes: Garden and Tools in the tree, the name "Garden" under G,
    // and a search. Back and Forward must restore the mode, the current tab and the focused item
    // together with the selection.
    void backAndForwardAcrossModes() {
        CWindowFixture fixture;
        CKeyword* garden = fixture.Keyword("Garden");
        CKeyword* tools = fixture.Keyword("Tools", garden);
        fixture.Link("spade", tools);
        fixture.Link("rake", garden, 0, "https://rake.example/", "Garden rake");
        CMainFrame& window = fixture.Window();
        CKeywordView& view = window.KeywordView();
        CKeywordTabView& tabs = window.TabView();
        view.ClickItem(Child(view.RootItem()->Children, "Garden"));
        view.ClickItem(Child(Child(view.RootItem()->Children, "Garden")->Children, "Tools"));
        // Choosing the letter only switches the list. The step back from the name "Garden" goes
        // straight to Tools, so the letter with no name chosen is not a stop of its own.
        tabs.OnLinkClicked(1, QStringLiteral("G"), nullptr, tabs.LetterLink('G'));
        view.ClickItem(view.Items().front().get());
        tabs.SearchField()->SetText(QStringLiteral("rake"));
        tabs.RunSearch();
        QCOMPARE(window.HyperlinkView().HeaderText(), QStringLiteral("Search Results"));

        window.RunCommand(CommandId::Back); // to the name "Garden" under G
        QCOMPARE(fixture.Doc.CurrentSelection().Names, std::vector<std::string>{"Garden"});
        QCOMPARE(view.FocusItem()->Text, QStringLiteral("Garden"));
        QCOMPARE(tabs.CurrentElement(), tabs.LetterLink('G'));
        window.RunCommand(CommandId::Back); // to Tools in the tree
        QVERIFY(fixture.Doc.CurrentSelection().Hierarchical);
        // In the tree an item's Data is the address of its category record, so this identifies the
        // very category and not merely one with the same text.
        QCOMPARE(view.FocusItem()->Data, static_cast<void*>(tools));
        QCOMPARE(window.HyperlinkView().HeaderText(), QStringLiteral("Tools"));
        QCOMPARE(tabs.CurrentElement(), tabs.CategoriesLink());
        window.RunCommand(CommandId::Forward);
        // Two steps are needed: the first returns to the name "Garden" under G, the second to the
        // search.
        window.RunCommand(CommandId::Forward); // the search again, with its term
        QVERIFY(fixture.Doc.CurrentSelection().Search);
        QCOMPARE(tabs.SearchField()->GetText(), QStringLiteral("rake"));
        QCOMPARE(tabs.CurrentElement(), tabs.SearchLink());
        // The search found the link by its name; the category "Garden" does not contain the term.
        QCOMPARE(window.HyperlinkView().ShownLinks().GetHead()->Name, std::string("rake"));
    }

    void removedCategoryLeavesTheTree_data() {
        // The column's name and type must be the same as in the QFETCH of the test, or the value
        // cannot be fetched.
        QTest::addColumn<bool>("toRecycleBin");
        QTest::newRow("destroyed") << false;
        QTest::newRow("sent to the Recycle Bin with its branch") << true;
    }

    // The document destroys records without telling the panes; the operation that asked for it
    // takes the items out, before anything walks the tree and reads the records again.
    void removedCategoryLeavesTheTree() {
        QFETCH(bool, toRecycleBin);
        CWindowFixture fixture;
        CKeyword* garden = fixture.Keyword("Garden", nullptr, GroupingTop);
        CKeyword* tools = fixture.Keyword("Tools", garden);
        fixture.Keyword("Spades", tools);
        CKeyword* old = fixture.Keyword("Old");
        fixture.Keyword("Zed", nullptr, GroupingBottom);
        CMainFrame& window = fixture.Window();
        CKeywordView& view = window.KeywordView();
        // These clicks leave Old, Garden and Tools in the history and the selection two levels
        // deep in the branch about to go. The removal therefore has to deal with the current item
        // and with its ancestors.
        view.ClickItem(Child(view.RootItem()->Children, "Old"));
        view.ClickItem(Child(view.RootItem()->Children, "Garden"));
        view.ClickItem(Child(Child(view.RootItem()->Children, "Garden")->Children, "Tools"));
        if (toRecycleBin) {
            (void)fixture.Doc.TransferKeywordToRecycleBin(garden, false);
        } else {
            fixture.Doc.DeleteKeyword(garden, false);
        }
        // In the "destroyed" row the record no longer exists at this point. The pointer only
        // serves to recognise the item and must not be read through.
        view.RemoveKeywordItems({garden});
        const CHyperTreeItemList& top = view.RootItem()->Children;
        QVERIFY(Child(top, "Garden") == nullptr);
        // Old is ungrouped and Zed belongs to the bottom group, so their gap of 6 must survive
        // when the top group disappears above them.
        QCOMPARE(GapBetween(view, Child(top, "Old"), Child(top, "Zed")), 6);
        // Garden is gone from the history; what is left shows.
        fixture.Doc.SelectKeyword(nullptr, old, false, false, false);
        QCOMPARE(view.FocusItem()->Data, static_cast<void*>(old));
        QCOMPARE(window.HyperlinkView().HeaderText(), QStringLiteral("Old"));
    }

    // Locate switches between the tree and the letter list while keeping the category. The first
    // half goes from tree to letter, where the result is unique; the second goes back from an
    // ambiguous name.
    void locateBothWays() {
        CWindowFixture fixture;
        CKeyword* garden = fixture.Keyword("Garden");
        CKeyword* kitchen = fixture.Keyword("Kitchen");
        CKeyword* gardenTools = fixture.Keyword("Tools", garden);
        fixture.Keyword("Tools", kitchen);
        CMainFrame& window = fixture.Window();
        CKeywordView& view = window.KeywordView();
        view.ClickItem(Child(view.RootItem()->Children, "Garden"));
        view.ClickItem(Child(Child(view.RootItem()->Children, "Garden")->Children, "Tools"));

        window.RunCommand(CommandId::Locate); // to the letter list, path Tools / Garden
        QVERIFY(!fixture.Doc.CurrentSelection().Hierarchical);
        // The letter is derived from the category's own name, "Tools", and the parent "Garden"
        // becomes the second part of the path.
        QCOMPARE(fixture.Doc.CurrentSelection().Letter, 'T');
        QCOMPARE(fixture.Doc.CurrentSelection().Names,
                 (std::vector<std::string>{"Tools", "Garden"}));
        QCOMPARE(view.FocusItem()->Text, QStringLiteral("Garden"));

        // Back to the tree from the bare name, which stands for two categories: the user picks.
        view.ClickItem(view.Items().front().get());
        QCOMPARE(fixture.Doc.CurrentSelection().Keywords.GetCount(), std::size_t{2});
        // The timer has to be set before the command, because the command does not return while
        // the dialog is open. It fires inside the dialog's own event loop, when the dialog is the
        // active modal widget.
        QTimer::singleShot(0, this, [] {
            auto* dialog = qobject_cast<CSelectCategoryDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->List().count(), 2);
            dialog->List().setCurrentRow(0); // "Garden › Tools" sorts first
            dialog->accept();
        });
        window.RunCommand(CommandId::Locate);
        QVERIFY(fixture.Doc.CurrentSelection().Hierarchical);
        // Row 0 was chosen, so the tree must land on the "Tools" under Garden and not on the one
        // under Kitchen.
        QCOMPARE(fixture.Doc.GetSingleSelectedKeyword(), gardenTools);
        QCOMPARE(view.FocusItem()->Data, static_cast<void*>(gardenTools));
    }

    void hierarchicalOnlyCommandsAsk_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("hierarchical");
        // The answer travels through the table as an int and is cast back to EAnswer in the test.
        QTest::newRow("cancel keeps the mode") << int(EAnswer::Cancel) << false;
        QTest::newRow("ok switches") << int(EAnswer::Ok) << true;
    }

    void hierarchicalOnlyCommandsAsk() {
        QFETCH(int, answer);
        QFETCH(bool, hierarchical);
        CWindowFixture fixture;
        CKeyword* garden = fixture.Keyword("Garden");
        CMainFrame& window = fixture.Window();
        CKeywordView& view = window.KeywordView();
        fixture.Doc.SetMode(nullptr, false, 'G', true);
        // The focused entry is now a bare name in the letter list, the state in which Properties
        // has to ask first.
        view.ClickItem(view.Items().front().get());
        window.SetActivePane(&view);
        // The reply is queued before the command, since the prompt is answered from this list
        // while the command runs.
        fixture.Prompts.Answers.push_back(static_cast<EAnswer>(answer));
        // After the switch the command goes on and opens the category's sheet.
        bool sheetShown = false;
        // The wait ends with this test: when no sheet comes up, it must not answer a later
        // test's sheet or write into this finished frame.
        QObject waitScope;
        // The callback writes to sheetShown by reference. waitScope is declared after that
        // variable and so is destroyed before it. Rejecting the sheet is what lets RunCommand
        // return.
        test::WhenModal<CKeywordPropertySheet>(&waitScope, [&](CKeywordPropertySheet& sheet) {
            sheetShown = true;
            sheet.reject();
        });
        window.RunCommand(CommandId::Properties);
        // Cancel must leave both the mode and the sheet alone, so one flag of the row gives the
        // expected value for both.
        QCOMPARE(sheetShown, hierarchical);
        QCOMPARE(fixture.Prompts.AskedIds(), std::vector<int>{ids::HierarchicalModeActivated});
        QCOMPARE(fixture.Doc.CurrentSelection().Hierarchical, hierarchical);
        if (hierarchical) {
            QCOMPARE(fixture.Doc.GetSingleSelectedKeyword(), garden);
        }
    }

    // Walks through the three kinds of tree item: the root, an ordinary category and the Recycle
    // Bin. Only the ordinary category can be edited or located.
    void commandRules() {
        CWindowFixture fixture;
        fixture.Keyword("Garden");
        CMainFrame& window = fixture.Window();
        CKeywordView& view = window.KeywordView();
        window.SetActivePane(&view);
        view.ClickItem(view.RootItem());
        QVERIFY(!view.IsCommandEnabled(CommandId::Properties));
        QVERIFY(!view.IsCommandEnabled(CommandId::Delete));
        QVERIFY(!view.IsCommandEnabled(CommandId::Locate));
        view.ClickItem(Child(view.RootItem()->Children, "Garden"));
        QVERIFY(view.IsCommandEnabled(CommandId::Properties));
        QVERIFY(view.IsCommandEnabled(CommandId::Cut));
        QVERIFY(view.IsCommandEnabled(CommandId::Locate));
        view.ClickItem(view.RecycleBinItem());
        QVERIFY(!view.IsCommandEnabled(CommandId::Properties));
        QVERIFY(!view.IsCommandEnabled(CommandId::Delete));
        QVERIFY(!view.IsCommandEnabled(CommandId::Copy));
        // The frame follows the same rules, and New Link is off in the Recycle Bin.
        window.UpdateCommandUI();
        // The frame's actions keep their state until UpdateCommandUI runs, so they are read only
        // after that call.
        QVERIFY(!window.Action(CommandId::NewLink)->isEnabled());
        QVERIFY(!window.Action(CommandId::NewCategory)->isEnabled());
        QVERIFY(window.Action(CommandId::Back)->isEnabled());
    }

    void searchListsMatchingNamesAndSynonyms() {
        CWindowFixture fixture;
        fixture.Keyword("Newspapers", nullptr, 0, {"Daily news"});
        fixture.Keyword("Garden");
        CMainFrame& window = fixture.Window();
        // The term is in capitals, yet it matches "Daily news" in the middle and "Newspapers" at
        // the start: case is ignored and a part of the name is enough.
        fixture.Doc.StartSearch(nullptr, "NEWS", true);
        // Sorted by name like every list of names.
        QCOMPARE(Texts(window.KeywordView().Items()), (QStringList{"Daily news", "Newspapers"}));
        // Only the synonym: listed, and the link pane says nothing of missing entries.
        fixture.Doc.StartSearch(nullptr, "daily", true);
        QCOMPARE(Texts(window.KeywordView().Items()), QStringList{QStringLiteral("Daily news")});
        QVERIFY(!window.HyperlinkView().ShowsNoEntriesFound());
        // A result chosen shows its links; Back returns to the plain results.
        window.KeywordView().ClickItem(window.KeywordView().Items().front().get());
        // The entry clicked was the synonym "Daily news", but the header shows the proper name of
        // the category behind it.
        QCOMPARE(window.HyperlinkView().HeaderText(), QStringLiteral("Newspapers"));
        window.RunCommand(CommandId::Back);
        QCOMPARE(window.HyperlinkView().HeaderText(), QStringLiteral("Search Results"));
    }
};

// Supplies a main with a QApplication, which widgets need. The .moc include has to follow the
// class because a Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(KeywordViewTest)
#include "KeywordViewTest.moc"
