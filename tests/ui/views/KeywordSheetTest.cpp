// The category sheet as the user meets it: New Category under the current item or at the top
// level, Properties with the tree updated in place, names unique among siblings, synonyms in
// five fields (and more kept), the grouping, and Cancel changing nothing.

#include "SheetFixture.h"

#include "core/collection/StringTable.h"
#include "ui/views/CategoryPathControl.h"
#include "ui/views/CommandIds.h"
#include "ui/views/DuplicateCategoryDialog.h"
#include "ui/views/HyperlinkView.h"
#include "ui/views/KeywordGeneralPage.h"
#include "ui/views/KeywordGroupingPage.h"
#include "ui/views/KeywordPropertySheet.h"
#include "ui/views/KeywordView.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <clocale>

using namespace qv;
using qv::test::CSheetFixture;
using qv::test::WhenModal;

namespace {

// The texts of the items below parent (the top level for null), in the order shown.
QStringList Shown(const CKeywordView& tree, const CHyperTreeItem* parent) {
    // Null reads the top-level list, so an item that FindItem could not find would pass for the
    // top level; check it for null before handing it in.
    QStringList texts;
    const CHyperTreeItemList& items = parent != nullptr ? parent->Children : tree.Items();
    for (const auto& item : items)
        texts << item->Text;
    return texts;
}

// Looks the category up by exact name in what fixture.Saved() gives back rather than in the live
// document. A category that is not there yields the single entry "(missing)", so a failed
// comparison tells a lost category from one saved without synonyms.
std::vector<std::string> SavedSynonyms(CSheetFixture& fixture, const std::string& name) {
    const auto saved = fixture.Saved();
    for (const CKeyword* keyword : saved->Keywords) {
        if (keyword->Name == name)
            return keyword->Synonyms;
    }
    return {"(missing)"};
}

} // namespace

// Qt Test runs each private slot as a test of its own. The pattern throughout is to register a
// WhenModal handler first and then run the command that opens the sheet; the handler drives the
// sheet and closes it, and what follows the command checks the result. A handler that left the
// sheet open would keep the command from finishing.
class KeywordSheetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { std::setlocale(LC_ALL, "C.UTF-8"); }
    // Runs before every test and every data row. The remembered page belongs to the class, not to
    // one sheet, so without this the page left by groupingTopMovesTheCategoryFirst could decide
    // where the sheet of a later test opens.
    void init() { CKeywordPropertySheet::ForgetRememberedPage(); }

    void newCategoryGoesBelowTheCurrentItem();
    void newCategoryAtTheTopLevel();
    void cancelChangesNothing();
    void emptyNameKeepsTheSheetOpen();
    void typingStartsInTheNameField();
    void siblingNamesAreRefused_data();
    void siblingNamesAreRefused();
    void renamingUpdatesTheTreeInPlace();
    void synonymsBeyondTheFifthAreKept();
    void groupingTopMovesTheCategoryFirst();
};

void KeywordSheetTest::newCategoryGoesBelowTheCurrentItem() {
    CSheetFixture fixture;
    CKeyword* garden = fixture.Keyword("Garden");
    fixture.Keyword("Other", garden);
    fixture.Select(garden);
    // Mixes an umlaut, a Hebrew letter and a character beyond U+FFFF, which takes four bytes in
    // UTF-8 and two units in a QString. A lossy step between the field, the document and the saved
    // file would show in the comparisons below.
    const std::string name = "Werkzeug \u00E4 \u05D0 \U0001F528";
    WhenModal<CKeywordPropertySheet>(this, [&](CKeywordPropertySheet& sheet) {
        QCOMPARE(sheet.windowTitle(), QStringLiteral("New Category"));
        QCOMPARE(sheet.Grouping().CheckedIndex(), 1);
        // The two leading blanks must be gone from the stored name, which is compared with the
        // bare name below.
        sheet.General().NameField().setText(QStringLiteral("  ") + QString::fromStdString(name));
        // Only fields 1 and 3 are filled, with blanks around the first text. The expected list is
        // {"tools", "Gerät"}: texts are trimmed and empty fields leave no gaps, which is why the
        // reopened sheet shows them in fields 0 and 1.
        sheet.General().SynonymField(1).setText(QStringLiteral(" tools "));
        sheet.General().SynonymField(3).setText(QStringLiteral("Ger\u00E4t"));
        sheet.accept();
    });
    fixture.Doc.OnNewKeyword();
    // A new category is appended to the document's list, so the tail is the one just made,
    // wherever the tree sorts it.
    CKeyword* added = fixture.Doc.Keywords().GetTail();
    QCOMPARE(added->Name, name);
    QCOMPARE(added->Parent, garden);
    QCOMPARE(added->Synonyms, (std::vector<std::string>{"tools", "Ger\u00E4t"}));
    QCOMPARE(SavedSynonyms(fixture, name), (std::vector<std::string>{"tools", "Ger\u00E4t"}));
    // The tree shows it among Garden's children, Garden still the selected item.
    CKeywordView& tree = fixture.Window().KeywordView();
    const CHyperTreeItem* gardenItem = tree.FindItem(garden);
    QVERIFY(gardenItem != nullptr);
    QCOMPARE(Shown(tree, gardenItem), (QStringList{"Other", QString::fromStdString(name)}));
    QCOMPARE(tree.FocusItem(), gardenItem);
    QCOMPARE(fixture.Doc.GetSingleSelectedKeyword(), garden);
    // Opening the sheet again shows the two synonyms in the first two fields.
    WhenModal<CKeywordPropertySheet>(this, [&](CKeywordPropertySheet& sheet) {
        QCOMPARE(sheet.General().SynonymField(0).text(), QStringLiteral("tools"));
        QCOMPARE(sheet.General().SynonymField(1).text(), QStringLiteral("Ger\u00E4t"));
        QVERIFY(sheet.General().SynonymField(2).text().isEmpty());
        sheet.reject();
    });
    // Garden is still selected after the creation, so without this step Properties would open
    // Garden's sheet.
    tree.SelectItem(tree.FindItem(added));
    tree.OnCommand(CommandId::Properties);
}

void KeywordSheetTest::newCategoryAtTheTopLevel() {
    CSheetFixture fixture;
    fixture.Keyword("Kitchen");
    // With nothing selected there is no category to go below, so the new one gets a null parent.
    fixture.Select(nullptr);
    WhenModal<CKeywordPropertySheet>(this, [&](CKeywordPropertySheet& sheet) {
        sheet.General().NameField().setText(QStringLiteral("Attic"));
        sheet.accept();
    });
    fixture.Doc.OnNewKeyword();
    const CKeyword* attic = fixture.Doc.Keywords().GetTail();
    QCOMPARE(attic->Name, std::string("Attic"));
    QVERIFY(attic->Parent == nullptr);
    CKeywordView& tree = fixture.Window().KeywordView();
    // Attic was created after Kitchen but sorts before it, and the recycle bin closes the list.
    // The bin's text is read from its item, so the test does not depend on the wording.
    QCOMPARE(Shown(tree, tree.RootItem()),
             (QStringList{"Attic", "Kitchen", tree.RecycleBinItem()->Text}));
}

void KeywordSheetTest::cancelChangesNothing() {
    CSheetFixture fixture;
    CKeyword* garden = fixture.Keyword("Garden", nullptr, {"yard"});
    fixture.Select(garden);
    // Taken before either sheet opens and compared after both are cancelled, so the file must
    // match byte for byte across the whole test.
    const QByteArray before = fixture.FileBytes();
    WhenModal<CKeywordPropertySheet>(this, [&](CKeywordPropertySheet& sheet) {
        sheet.General().NameField().setText(QStringLiteral("New one"));
        sheet.reject();
    });
    fixture.Doc.OnNewKeyword();
    QCOMPARE(fixture.Doc.Keywords().GetCount(), std::size_t{1});
    WhenModal<CKeywordPropertySheet>(this, [&](CKeywordPropertySheet& sheet) {
        // Changes the name, the synonyms and the grouping, one for each of the three checks after
        // the command, so a page that wrote its values early would be caught.
        sheet.General().NameField().setText(QStringLiteral("Renamed"));
        sheet.General().SynonymField(0).clear();
        sheet.Grouping().Button(0).setChecked(true);
        sheet.reject();
    });
    fixture.Window().KeywordView().OnCommand(CommandId::Properties);
    QCOMPARE(garden->Name, std::string("Garden"));
    QCOMPARE(garden->Synonyms, std::vector<std::string>{"yard"});
    QCOMPARE(garden->Grouping, GroupingNormal);
    QCOMPARE(fixture.FileBytes(), before);
}

void KeywordSheetTest::emptyNameKeepsTheSheetOpen() {
    CSheetFixture fixture;
    fixture.Select(fixture.Keyword("Garden"));
    bool stayedOpen = false;
    WhenModal<CKeywordPropertySheet>(this, [&](CKeywordPropertySheet& sheet) {
        // Blanks alone count as no name, since names are trimmed: accept() asks EntryRequired and
        // leaves the sheet up.
        sheet.General().NameField().setText(QStringLiteral("   "));
        sheet.accept();
        // Stored here and checked after the command, so the handler goes on to reject() whatever
        // the value is.
        stayedOpen = sheet.isVisible();
        sheet.reject();
    });
    fixture.Doc.OnNewKeyword();
    QVERIFY(stayedOpen);
    QCOMPARE(fixture.Prompts.AskedIds(), std::vector<int>{ids::EntryRequired});
    QCOMPARE(fixture.Doc.Keywords().GetCount(), std::size_t{1});
}

void KeywordSheetTest::typingStartsInTheNameField() {
    CSheetFixture fixture;
    fixture.Select(nullptr);
    WhenModal<CKeywordPropertySheet>(this, [&](CKeywordPropertySheet& sheet) {
        // focusWidget() is null until a window of the application has the focus, so the keys must
        // wait for the sheet to become active.
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        // The keys go to whichever widget has the focus, not to NameField(); that is how the test
        // proves where typing starts.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Attic"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // If Return did not close the sheet, this does, so that the command can return and the
        // checks below fail instead of the test hanging.
        if (sheet.isVisible())
            sheet.reject();
    });
    fixture.Doc.OnNewKeyword();
    QCOMPARE(fixture.Doc.Keywords().GetCount(), std::size_t{1});
    QCOMPARE(fixture.Doc.Keywords().GetTail()->Name, std::string("Attic"));
}

// Qt Test runs siblingNamesAreRefused once per row. The refusal comes in a dialog of its own for
// each level, told apart by object name.
void KeywordSheetTest::siblingNamesAreRefused_data() {
    QTest::addColumn<bool>("topLevel");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("below a category") << false << "Dialog219";
    QTest::newRow("top level") << true << "Dialog218";
}

void KeywordSheetTest::siblingNamesAreRefused() {
    QFETCH(bool, topLevel);
    QFETCH(QString, dialog);
    CSheetFixture fixture;
    CKeyword* garden = fixture.Keyword("Garden");
    CKeyword* parent = topLevel ? nullptr : garden;
    fixture.Keyword("News", parent);
    CKeyword* edited = fixture.Keyword("Weather", parent);
    fixture.Select(edited);
    const QByteArray before = fixture.FileBytes();
    QString shown;
    QStringList path;
    WhenModal<CKeywordPropertySheet>(this, [&](CKeywordPropertySheet& sheet) {
        // Differs from the sibling "News" only in case, so the names must be compared without
        // regard to it.
        sheet.General().NameField().setText(QStringLiteral("nEWS"));
        // The duplicate dialog opens from within sheet.accept(), so its handler has to be
        // registered before that call, inside the handler of the sheet.
        WhenModal<CDuplicateCategoryDialog>(this, [&](CDuplicateCategoryDialog& duplicate) {
            shown = duplicate.objectName();
            path = duplicate.Path().ShownTexts();
            duplicate.accept();
        });
        sheet.accept();
        // Closing the duplicate dialog leads back to the sheet, which stays open for another name.
        QVERIFY(sheet.isVisible());
        sheet.reject();
    });
    fixture.Window().KeywordView().OnCommand(CommandId::Properties);
    QCOMPARE(shown, dialog);
    // The path names the existing category in its own spelling, "News" and not the typed "nEWS",
    // with its parent before it when it has one.
    QCOMPARE(path, topLevel ? QStringList{"News"} : (QStringList{"Garden", "News"}));
    QCOMPARE(edited->Name, std::string("Weather"));
    QCOMPARE(fixture.FileBytes(), before);
}

void KeywordSheetTest::renamingUpdatesTheTreeInPlace() {
    CSheetFixture fixture;
    // Lower case on purpose: changing "news" to "News" alters only the case. As siblings are
    // compared without case, this also shows that a category does not clash with itself.
    CKeyword* news = fixture.Keyword("news");
    fixture.Keyword("Kitchen");
    fixture.Link("Weather", news, "http://weather.example");
    fixture.Select(news);
    WhenModal<CKeywordPropertySheet>(this, [&](CKeywordPropertySheet& sheet) {
        QCOMPARE(sheet.windowTitle(), QStringLiteral("Category"));
        sheet.General().NameField().setText(QStringLiteral("News"));
        sheet.accept();
    });
    CKeywordView& tree = fixture.Window().KeywordView();
    tree.OnCommand(CommandId::Properties);
    QCOMPARE(news->Name, std::string("News"));
    QCOMPARE(tree.FindItem(news)->Text, QStringLiteral("News"));
    QCOMPARE(tree.FocusItem(), tree.FindItem(news));
    QCOMPARE(fixture.Window().HyperlinkView().HeaderText(), QStringLiteral("News"));
    // A new name moves the item to where it sorts.
    WhenModal<CKeywordPropertySheet>(this, [&](CKeywordPropertySheet& sheet) {
        sheet.General().NameField().setText(QStringLiteral("Zebra"));
        sheet.accept();
    });
    tree.OnCommand(CommandId::Properties);
    // The first two entries are enough; the recycle bin follows them. Zebra now sorts after
    // Kitchen.
    QCOMPARE(Shown(tree, tree.RootItem()).mid(0, 2), (QStringList{"Kitchen", "Zebra"}));
    // Renaming moves the item in the tree only. In the saved list the category created first is
    // still at the head.
    QCOMPARE(fixture.Saved()->Keywords.GetHead()->Name, std::string("Zebra"));
}

void KeywordSheetTest::synonymsBeyondTheFifthAreKept() {
    CSheetFixture fixture;
    // Seven synonyms for five fields: "a" to "e" fill fields 0 to 4, while "f" and "g" have no
    // field to be read back from.
    CKeyword* garden = fixture.Keyword("Garden", nullptr, {"a", "b", "c", "d", "e", "f", "g"});
    fixture.Select(garden);
    WhenModal<CKeywordPropertySheet>(this, [&](CKeywordPropertySheet& sheet) {
        QCOMPARE(sheet.General().SynonymField(4).text(), QStringLiteral("e"));
        // An edit in the first field makes the sheet write the list anew, which is when the last
        // two could be lost.
        sheet.General().SynonymField(0).setText(QStringLiteral("A"));
        sheet.accept();
    });
    fixture.Window().KeywordView().OnCommand(CommandId::Properties);
    const std::vector<std::string> expected{"A", "b", "c", "d", "e", "f", "g"};
    QCOMPARE(garden->Synonyms, expected);
    QCOMPARE(SavedSynonyms(fixture, "Garden"), expected);
}

void KeywordSheetTest::groupingTopMovesTheCategoryFirst() {
    CSheetFixture fixture;
    fixture.Keyword("Apples");
    CKeyword* pears = fixture.Keyword("Pears");
    fixture.Select(pears);
    WhenModal<CKeywordPropertySheet>(this, [&](CKeywordPropertySheet& sheet) {
        // Page 1 is the grouping page. The sheet is accepted while it is showing, and the second
        // half of the test relies on that being remembered.
        sheet.SetActivePage(1);
        sheet.Grouping().Button(0).setChecked(true);
        sheet.accept();
    });
    CKeywordView& tree = fixture.Window().KeywordView();
    tree.OnCommand(CommandId::Properties);
    QCOMPARE(pears->Grouping, GroupingTop);
    // By name Apples would come first, so this order can only come from the grouping.
    QCOMPARE(Shown(tree, tree.RootItem()).mid(0, 2), (QStringList{"Pears", "Apples"}));
    // The sheet opens on the page it was closed on.
    int opened = -1;
    // The flag starts at -1, so the final check also fails if the sheet never opens.
    WhenModal<CKeywordPropertySheet>(this, [&](CKeywordPropertySheet& sheet) {
        opened = sheet.ActivePage() == &sheet.Grouping() ? 1 : 0;
        QCOMPARE(sheet.Grouping().CheckedIndex(), 0);
        sheet.reject();
    });
    tree.OnCommand(CommandId::Properties);
    QCOMPARE(opened, 1);
}

// Supplies main() with the application object that widgets need. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(KeywordSheetTest)
#include "KeywordSheetTest.moc"
