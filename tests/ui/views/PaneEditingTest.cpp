/*
 * Tests editing in a window's category tree and link list: deleting, cutting, copying, pasting and
 * dragging, inside the window and to or from other programs. Each test builds a window over a
 * collection file in its own temporary folder, fills the document before it first calls Window(),
 * selects in a pane, and then runs a command or plays a drag. The outcome is mostly read back from
 * disk through Saved, so a test covers both the edit and its saving. Questions arrive in two ways:
 * dialogs are answered in order and logged by CDialogAnswerer, while message prompts are recorded
 * in Fixture.Prompts. The system clipboard is shared by all tests in the process.
 */
#include "DialogAnswerer.h"
#include "ViewFixture.h"

#include "core/collection/StringTable.h"
#include "core/document/CollectionStore.h"
#include "core/platform/EditPrompts.h"
#include "ui/hyperview/HyperDragSource.h"
#include "ui/views/CommandIds.h"
#include "ui/views/HyperlinkView.h"
#include "ui/views/KeywordView.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>

using namespace qv;
using qv::test::CDialogAnswerer;
using qv::test::CWindowFixture;

namespace {

using R = CEditQuestionDialog::EResult;

// Passes a null parent through as null, so lookups can be nested for deeper levels. A null result
// from a nested call therefore does not tell at which level the name was not found.
CHyperTreeItem* Child(const CHyperTreeItem* parent, const char* text) {
    return parent == nullptr
               ? nullptr
               : CKeywordView::ChildWithText(parent->Children, QString::fromUtf8(text));
}

// Keeps the order of the given list. The expected values in the tests thus also check the order in
// which the view hands out its links.
QStringList Names(const CHyperlinkList& links) {
    QStringList names;
    for (const CHyperlink* link : links) {
        names << QString::fromStdString(link->Name);
    }
    return names;
}

// The collection file as another start of the program would read it: each category as its
// path ('|' first in the Recycle Bin), then each link after its category's path.
QString Saved(const std::string& folder) {
    // A fresh store and an empty collection are used, so the result depends on the file alone and
    // not on what the window holds in memory.
    CCollectionStore store(folder);
    CCollection collection;
    test::CRecordingPrompts prompts;
    if (store.Load(collection, prompts).Outcome != ELoadOutcome::Loaded) {
        // A text of its own for a failed load, so that it cannot pass for an empty collection,
        // which gives an empty string.
        return QStringLiteral("(not loaded)");
    }
    // Walks from the category up to the top and puts each name in front. For Tools below Garden,
    // text is first "Tools", then "Garden/Tools"; the slash is left out in the first round because
    // text is still empty. A null category gives an empty path.
    const auto path = [](const CKeyword* keyword) {
        QString text;
        for (const CKeyword* walk = keyword; walk != nullptr; walk = walk->Parent) {
            text = QString::fromStdString(walk->Name) + (text.isEmpty() ? "" : "/") + text;
        }
        return (keyword != nullptr && keyword->InRecycleBin ? "|" : "") + text;
    };
    // Live and deleted entries go into one list. They stay distinguishable by the '|' before a
    // deleted category's path and the "(deleted)" after a deleted link's name.
    QStringList parts;
    for (const auto* list : {&collection.Keywords, &collection.DeletedKeywords}) {
        for (const CKeyword* keyword : *list) {
            parts << path(keyword);
        }
    }
    for (const auto* list : {&collection.Hyperlinks, &collection.DeletedHyperlinks}) {
        for (const CHyperlink* link : *list) {
            // A link without a category begins with the bare colon, as in ":Spade(deleted)". Equal
            // entries are not merged, so two links of one name in one category show up twice.
            parts << path(link->Keyword) + ":" + QString::fromStdString(link->Name) +
                         (link->InRecycleBin ? "(deleted)" : "");
        }
    }
    // Sorting makes the text independent of the order in the file. The comparison is by character
    // code, which explains the expected strings: ':' comes before letters, so links without a
    // category stand first, '/' comes before ':', so subcategories precede links, and '|' comes
    // after letters, so deleted categories stand last.
    parts.sort();
    return parts.join(QStringLiteral(" "));
}

QPoint CenterOf(const CHyperRect& rect) {
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}

// The item's rectangle is in document coordinates and is converted to client coordinates, which
// the drag and mouse events expect. Compute the point after the last change to the tree, as an
// edit can shift the items.
QPoint PointOf(CKeywordView& tree, const CHyperTreeItem* item) {
    return CenterOf(tree.DocToClient(tree.GetItemRect(item)));
}

// The link must be in the list now shown, since RowOf gives null for one that is not.
QPoint PointOf(CHyperlinkView& list, const CHyperlink* link) {
    return CenterOf(list.DocToClient(list.GetItemRect(list.RowOf(link))));
}

// A drag with the toolkit's own protocol, as the mouse makes it: the press on what is
// selected, a move beyond the threshold, then a move and the release over the target point
// (client coordinates of the target). Ctrl held asks for a copy.
template <class Source>
void Drag(Source& source, const QPoint& from, CHyperView& target, const QPoint& to,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The source view must already have the dragged item selected. Both views offer DragSource(),
    // which lets one template serve links and categories.
    CHyperDragSource& drag = source.DragSource();
    drag.Press(from, false);
    // The drag source takes all positions in its own viewport's coordinates, even over another
    // view. The target point therefore goes through global coordinates; without this a drag from
    // list to tree would end at the wrong place.
    const QPoint over = source.viewport()->mapFromGlobal(target.viewport()->mapToGlobal(to));
    (void)drag.Move(from + QPoint(0, 12), modifiers);
    (void)drag.Move(over, modifiers);
    (void)drag.Release(over);
}

// A drop from another program, as the desktop delivers it.
void DropOn(QWidget* viewport, const QPoint& point, const QMimeData& data) {
    // The events are sent in the order enter, move, drop, and sendEvent returns only after the
    // widget has handled each one. The events merely point to the data, so the caller's object has
    // to live until this function returns, which a local variable does.
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
}

} // namespace

// Qt Test runs each private slot as a test, apart from initTestCase. Every test creates its own
// CFiled, so no collection, window or recorded prompt carries over from one to the next.
class PaneEditingTest : public QObject {
    Q_OBJECT

    // A window over a collection file in a folder of its own, saved by every edit.
    struct CFiled {
        // The order of these three members matters. Path is built from Folder and Fixture from
        // Path, and members are initialised as declared. Destruction runs the other way, so the
        // window is gone before the temporary folder is removed.
        QTemporaryDir Folder;
        std::string Path = Folder.path().toStdString() + "/";
        CWindowFixture Fixture{Path};
        CMainFrame& Window() { return Fixture.Window(); }
        CKeywordView& Tree() { return Fixture.Window().KeywordView(); }
        CHyperlinkView& List() { return Fixture.Window().HyperlinkView(); }
        // The leading :: is needed, because inside the struct the member of the same name hides
        // the free function.
        QString Saved() const { return ::Saved(Path); }
        // Clicks each category of a path from the top, as the user opens a branch.
        void SelectPath(const char* path, CHyperTreeItem* top = nullptr) {
            // Without a top item the path starts below the root. Paths in the Recycle Bin need
            // RecycleBinItem() as top, because deleted categories hang below that item.
            CHyperTreeItem* item = top != nullptr ? top : Tree().RootItem();
            for (const QString& name : QString::fromUtf8(path).split('/')) {
                item = CKeywordView::ChildWithText(item->Children, name);
                Select(item);
                // A failed QVERIFY returns only from the function it stands in. Select has
                // recorded the failure, but the loop would go on and read Children through the
                // null item without this test.
                if (item == nullptr) {
                    return;
                }
            }
        }
        void Select(CHyperTreeItem* item) {
            QVERIFY(item != nullptr);
            Tree().ClickItem(item);
            // Commands act on the active pane, so it is set along with the selection. With Garden
            // selected, Delete removes the category if the tree is active, but the selected links
            // if the list is.
            Window().SetActivePane(&Tree());
        }
        void SelectLinks(const CHyperlinkList& links) {
            // The links have to be in the list already, so the tests first select the category, or
            // the Recycle Bin item, that shows them.
            List().SelectRows(links);
            Window().SetActivePane(&List());
        }
    };

private Q_SLOTS:
    // Qt Test calls this once before the first test, when QTEST_MAIN has already created the
    // application object. If the system does not have this locale, setlocale changes nothing and
    // the earlier one stays in force.
    void initTestCase() { std::setlocale(LC_ALL, "C.UTF-8"); }

    void aCategoryGoesToTheRecycleBinAndComesBackByCutAndPaste() {
        CFiled f;
        CKeyword* garden = f.Fixture.Keyword("Garden");
        CKeyword* tools = f.Fixture.Keyword("Tools", garden);
        f.Fixture.Link("Spade", tools);
        f.Fixture.Keyword("Kitchen");
        f.Window();
        f.SelectPath("Garden/Tools");
        // The answerer has to exist before the command runs, since the question comes up during
        // RunCommand.
        CDialogAnswerer answers({R::ResultYes});
        f.Window().RunCommand(CommandId::Delete);
        QCOMPARE(answers.Seen, QStringList{QStringLiteral("dialog214")});
        // The parent is selected now, and the branch waits in the Recycle Bin.
        QCOMPARE(f.Fixture.Doc.GetSingleSelectedKeyword()->Name, std::string("Garden"));
        QVERIFY(Child(Child(f.Tree().RootItem(), "Garden"), "Tools") == nullptr);
        // A deleted branch is cut off from its parent: the entry is "|Tools", not "|Garden/Tools".
        // The link inside stays with its category and is marked as deleted too.
        QCOMPARE(f.Saved(), QStringLiteral("Garden Kitchen |Tools |Tools:Spade(deleted)"));

        f.Select(f.Tree().RecycleBinItem());
        f.SelectPath("Tools", f.Tree().RecycleBinItem());
        QVERIFY(f.Window().Action(CommandId::Cut)->isEnabled());
        f.Window().RunCommand(CommandId::Cut);
        f.Select(Child(f.Tree().RootItem(), "Kitchen"));
        // Refreshes the enabled states for the newly selected target and the filled clipboard
        // before Paste is checked.
        f.Window().UpdateCommandUI();
        QVERIFY(f.Window().Action(CommandId::Paste)->isEnabled());
        f.Window().RunCommand(CommandId::Paste);
        QCOMPARE(answers.Seen.size(), 1); // nothing asked
        // Restoring clears the deleted marks of the category and of the link in it, and files the
        // branch below the paste target instead of its former parent.
        QCOMPARE(f.Saved(), QStringLiteral("Garden Kitchen Kitchen/Tools Kitchen/Tools:Spade"));
        QVERIFY(Child(Child(f.Tree().RootItem(), "Kitchen"), "Tools") != nullptr);
        // The clipboard is empty after pasting a cut, so Paste is off again.
        f.Window().UpdateCommandUI();
        QVERIFY(!f.Window().Action(CommandId::Paste)->isEnabled());
    }

    void aRecycleBinCategoryIsDeletedForGood() {
        CFiled f;
        CKeyword* old = f.Fixture.Keyword("Old");
        f.Fixture.Link("Pan", old);
        f.Window();
        f.Select(Child(f.Tree().RootItem(), "Old"));
        // One answer per Delete: Yes moves Old to the Recycle Bin (dialog214), No leaves it there,
        // and the last Yes removes it for good. The second and third question are dialog245, as
        // the category is in the Recycle Bin by then.
        CDialogAnswerer answers({R::ResultYes, R::ResultNo, R::ResultYes});
        f.Window().RunCommand(CommandId::Delete);
        f.Select(f.Tree().RecycleBinItem());
        f.SelectPath("Old", f.Tree().RecycleBinItem());
        f.Window().RunCommand(CommandId::Delete); // No: stays
        QCOMPARE(f.Saved(), QStringLiteral("|Old |Old:Pan(deleted)"));
        f.Window().RunCommand(CommandId::Delete);
        QCOMPARE(answers.Seen, (QStringList{"dialog214", "dialog245", "dialog245"}));
        QCOMPARE(f.Saved(), QString());
        // The Recycle Bin item is the current one now.
        QCOMPARE(f.Tree().FocusItem(), f.Tree().RecycleBinItem());
        // The document's selection is checked besides the tree's focus, because the two are
        // separate states that must agree after the selected category has vanished.
        QVERIFY(f.Fixture.Doc.CurrentSelection().RecycleBin);
    }

    void movingOntoTheOwnParentOrBelowItselfIsRefused() {
        CFiled f;
        CKeyword* garden = f.Fixture.Keyword("Garden");
        f.Fixture.Keyword("Tools", garden);
        f.Window();
        f.Select(Child(f.Tree().RootItem(), "Garden"));
        f.Window().RunCommand(CommandId::Cut);
        // Tools lies inside the cut Garden, so this paste would make Garden its own descendant.
        f.SelectPath("Garden/Tools");
        f.Window().RunCommand(CommandId::Paste);
        // A refused paste of a cut ends the cut all the same.
        QVERIFY(f.Fixture.Doc.ClipboardKeyword() == nullptr);
        f.SelectPath("Garden");
        f.Window().RunCommand(CommandId::Cut);
        // Garden is already at the top level, so pasting it onto the root would change nothing.
        // This gives the second refusal, AlreadyParent.
        f.Select(f.Tree().RootItem());
        f.Window().RunCommand(CommandId::Paste);
        QCOMPARE(f.Fixture.Prompts.AskedIds(),
                 (std::vector<int>{ids::SubcategoryOfItself, ids::AlreadyParent}));
        // Both refusals leave the file as it was: a cut by itself moves nothing until a paste
        // succeeds.
        QCOMPARE(f.Saved(), QStringLiteral("Garden Garden/Tools"));
    }

    void copyingIntoACategoryOfTheSameNameAsksAndMerges() {
        CFiled f;
        CKeyword* garden = f.Fixture.Keyword("Garden");
        f.Fixture.Keyword("News", garden);
        CKeyword* work = f.Fixture.Keyword("Work");
        // Differs from Garden's "News" only in case and still counts as the same name. After the
        // merge the existing spelling stays, which is why "News" is expected below.
        CKeyword* news = f.Fixture.Keyword("news", work);
        f.Fixture.Link("Daily", news);
        f.Window();
        f.SelectPath("Work/news");
        f.Window().RunCommand(CommandId::Copy);
        f.Select(Child(f.Tree().RootItem(), "Garden"));
        CDialogAnswerer answers({R::ResultYes});
        f.Window().RunCommand(CommandId::Paste);
        QCOMPARE(answers.Seen, QStringList{QStringLiteral("dialog221")});
        // Only the link arrives in the existing category; no second News appears. Work keeps its
        // branch, because this was a copy.
        QCOMPARE(f.Saved(), QStringLiteral("Garden Garden/News Garden/News:Daily Work Work/news "
                                           "Work/news:Daily"));
        // The existing category is shown with what arrived in it.
        QCOMPARE(f.Fixture.Doc.GetSingleSelectedKeyword()->Name, std::string("News"));
        QCOMPARE(Names(f.List().ShownLinks()), QStringList{QStringLiteral("Daily")});
    }

    void linksGoToTheRecycleBinAndComeBackByCutAndPaste() {
        CFiled f;
        CKeyword* garden = f.Fixture.Keyword("Garden");
        CHyperlink* spade = f.Fixture.Link("Spade", garden);
        CHyperlink* rake = f.Fixture.Link("Rake", garden);
        CKeyword* shed = f.Fixture.Keyword("Shed");
        f.Window();
        f.Select(Child(f.Tree().RootItem(), "Garden"));
        f.SelectLinks({spade, rake});
        CDialogAnswerer answers({R::ResultYes});
        f.Window().RunCommand(CommandId::Delete);
        QCOMPARE(answers.Seen, QStringList{QStringLiteral("dialog199")});
        QVERIFY(f.List().ShownLinks().IsEmpty());
        // Links deleted by themselves lose their category, so nothing stands before the colon.
        // This differs from deleting a whole category, where the links stay in it.
        QCOMPARE(f.Saved(), QStringLiteral(":Rake(deleted) :Spade(deleted) Garden Shed"));

        f.Select(f.Tree().RecycleBinItem());
        // The list shows the links by name, whatever the order in which they were created or
        // selected.
        QCOMPARE(Names(f.List().ShownLinks()), (QStringList{"Rake", "Spade"}));
        f.SelectLinks({spade, rake});
        f.Window().UpdateCommandUI();
        // Deleted links can be cut but not copied, so leaving the Recycle Bin is always a move and
        // no copy stays behind.
        QVERIFY(!f.Window().Action(CommandId::Copy)->isEnabled());
        f.Window().RunCommand(CommandId::Cut);
        QVERIFY(f.Fixture.Doc.AreClipboardHyperlinksCut());
        f.Select(Child(f.Tree().RootItem(), "Shed"));
        f.Window().RunCommand(CommandId::Paste);
        QCOMPARE(f.Saved(), QStringLiteral("Garden Shed Shed:Rake Shed:Spade"));
        QCOMPARE(Names(f.List().SelectedLinks()), (QStringList{"Rake", "Spade"}));
        // A paste uses up a cut, so the same links cannot be moved a second time from the
        // clipboard.
        QVERIFY(f.Fixture.Doc.ClipboardHyperlinks().IsEmpty());
        QCOMPARE(f.Fixture.Doc.GetSingleSelectedKeyword(), shed);
    }

    void pastingCopiesBesideLinksOfTheSameNameAsksForEachUnlessAll() {
        CFiled f;
        CKeyword* garden = f.Fixture.Keyword("Garden");
        CHyperlink* spade = f.Fixture.Link("Spade", garden);
        CHyperlink* rake = f.Fixture.Link("Rake", garden);
        CHyperlink* hoe = f.Fixture.Link("Hoe", garden);
        CKeyword* shed = f.Fixture.Keyword("Shed");
        // These three match the names in Garden apart from case, so each of the three copies meets
        // an existing link.
        f.Fixture.Link("spade", shed);
        f.Fixture.Link("rake", shed);
        f.Fixture.Link("hoe", shed);
        f.Window();
        f.Select(Child(f.Tree().RootItem(), "Garden"));
        f.SelectLinks({spade, rake, hoe});
        f.Window().RunCommand(CommandId::Copy);
        f.Select(Child(f.Tree().RootItem(), "Shed"));
        // "Copy the link all the same" for the first, "Do not copy" with All for the rest.
        CDialogAnswerer answers(
            {{R::ResultOk, ExistingLinkAllTheSame}, {R::ResultAll, ExistingLinkLeave}});
        f.Window().RunCommand(CommandId::Paste);
        QCOMPARE(answers.Seen, (QStringList{"dialog197", "dialog197"}));
        // Six links exist before the paste and one copy is accepted: 6 + 1 = 7. Three conflicts
        // raise only two dialogs, because All applies the second answer to the third link as well.
        QCOMPARE(f.Fixture.Doc.GetHyperlinkCount(), 7U);         // spade copied, rake and hoe left
        QVERIFY(!f.Fixture.Doc.ClipboardHyperlinks().IsEmpty()); // a copy stays for more
    }

    void escapeCancelsACutAndItsMarks() {
        CFiled f;
        CKeyword* garden = f.Fixture.Keyword("Garden");
        CHyperlink* spade = f.Fixture.Link("Spade", garden);
        f.Window();
        f.Select(Child(f.Tree().RootItem(), "Garden"));
        f.SelectLinks({spade});
        f.Window().RunCommand(CommandId::Cut);
        QVERIFY(f.Fixture.Doc.AreClipboardHyperlinksCut());
        // Both panes have to handle Escape themselves, so the test goes through it twice: here for
        // cut links in the list, below for a cut category in the tree.
        QTest::keyClick(&f.List(), Qt::Key_Escape);
        QVERIFY(f.Fixture.Doc.ClipboardHyperlinks().IsEmpty());
        f.Select(Child(f.Tree().RootItem(), "Garden"));
        f.Window().RunCommand(CommandId::Cut);
        QVERIFY(f.Fixture.Doc.IsClipboardKeywordCut());
        QTest::keyClick(&f.Tree(), Qt::Key_Escape);
        QVERIFY(f.Fixture.Doc.ClipboardKeyword() == nullptr);
    }

    void commandsAreOffWhereTheyCannotAct() {
        CFiled f;
        CKeyword* garden = f.Fixture.Keyword("Garden");
        f.Fixture.Link("Spade", garden);
        CMainFrame& window = f.Window();
        // A letter list with no name chosen: nothing for Delete, Cut or Copy to act on.
        window.RunCommand(CommandId::Locate);
        f.Fixture.Doc.SetMode(nullptr, false, 'G', true);
        // The pane is activated directly and not through Select, which would click an item and so
        // give the commands something to act on.
        window.SetActivePane(&f.Tree());
        window.UpdateCommandUI();
        QVERIFY(!window.Action(CommandId::Delete)->isEnabled());
        QVERIFY(!window.Action(CommandId::Cut)->isEnabled());
        QVERIFY(!window.Action(CommandId::Paste)->isEnabled());
    }

    void aLinkDraggedOntoACategoryIsFiledThere() {
        CFiled f;
        CKeyword* garden = f.Fixture.Keyword("Garden");
        CHyperlink* spade = f.Fixture.Link("Spade", garden);
        f.Fixture.Link("Rake", garden);
        CKeyword* shed = f.Fixture.Keyword("Shed");
        f.Window();
        f.SelectPath("Garden");
        f.SelectLinks({spade});
        Drag(f.List(), PointOf(f.List(), spade), f.Tree(),
             PointOf(f.Tree(), Child(f.Tree().RootItem(), "Shed")));
        // Without Ctrl a drag moves: Spade has left Garden, while Rake, which was not selected,
        // stays.
        QCOMPARE(f.Saved(), QStringLiteral("Garden Garden:Rake Shed Shed:Spade"));
        // The target is shown now, with the link that arrived selected.
        QCOMPARE(f.Fixture.Doc.GetSingleSelectedKeyword(), shed);
        QCOMPARE(Names(f.List().SelectedLinks()), QStringList{QStringLiteral("Spade")});
        QVERIFY(!f.List().DragSource().IsDragging());
    }

    void aCategoryDraggedOntoAnotherMovesOrWithCtrlCopies() {
        CFiled f;
        CKeyword* garden = f.Fixture.Keyword("Garden");
        CKeyword* tools = f.Fixture.Keyword("Tools", garden);
        f.Fixture.Link("Spade", tools);
        f.Fixture.Keyword("Shed");
        f.Fixture.Keyword("Barn");
        f.Window();
        f.SelectPath("Garden/Tools");
        // SelectPath leaves the clicked category as the focus item, so its centre is where the
        // drag has to be pressed.
        Drag(f.Tree(), PointOf(f.Tree(), f.Tree().FocusItem()), f.Tree(),
             PointOf(f.Tree(), Child(f.Tree().RootItem(), "Shed")));
        QCOMPARE(f.Saved(), QStringLiteral("Barn Garden Shed Shed/Tools Shed/Tools:Spade"));
        QVERIFY(Child(Child(f.Tree().RootItem(), "Shed"), "Tools") != nullptr);

        // The drop made the target the current item, so the category has to be selected anew
        // before it can be dragged on.
        f.SelectPath("Shed/Tools");
        Drag(f.Tree(), PointOf(f.Tree(), f.Tree().FocusItem()), f.Tree(),
             PointOf(f.Tree(), Child(f.Tree().RootItem(), "Barn")), Qt::ControlModifier);
        QCOMPARE(f.Saved(), QStringLiteral("Barn Barn/Tools Barn/Tools:Spade Garden Shed "
                                           "Shed/Tools Shed/Tools:Spade"));
    }

    void aCategoryDraggedOntoTheRootShowsAtTheTopLevel() {
        CFiled f;
        CKeyword* garden = f.Fixture.Keyword("Garden");
        CKeyword* tools = f.Fixture.Keyword("Tools", garden);
        f.Fixture.Link("Spade", tools);
        CKeyword* shed = f.Fixture.Keyword("Shed");
        f.Fixture.Keyword("Pots", shed);
        f.Window();
        f.SelectPath("Garden/Tools");
        Drag(f.Tree(), PointOf(f.Tree(), f.Tree().FocusItem()), f.Tree(),
             PointOf(f.Tree(), f.Tree().RootItem()));
        // At the top level the path is just the name: "Garden/Tools" has become "Tools", and its
        // link has come along.
        QCOMPARE(f.Saved(), QStringLiteral("Garden Shed Shed/Pots Tools Tools:Spade"));
        QVERIFY(Child(f.Tree().RootItem(), "Tools") != nullptr);
        QVERIFY(Child(Child(f.Tree().RootItem(), "Garden"), "Tools") == nullptr);

        // A copy dropped there shows as well; the original stays where it is.
        f.SelectPath("Shed/Pots");
        Drag(f.Tree(), PointOf(f.Tree(), f.Tree().FocusItem()), f.Tree(),
             PointOf(f.Tree(), f.Tree().RootItem()), Qt::ControlModifier);
        QCOMPARE(f.Saved(), QStringLiteral("Garden Pots Shed Shed/Pots Tools Tools:Spade"));
        QVERIFY(Child(f.Tree().RootItem(), "Pots") != nullptr);
        // The target is the current item, as after a drop on a category.
        QCOMPARE(f.Tree().FocusItem(), f.Tree().RootItem());
        QVERIFY(f.Fixture.Doc.CurrentSelection().RootSelected);
    }

    void aDropOnTheRootAfterADropOnTheRecycleBinFilesAtTheTopLevel() {
        CFiled f;
        CKeyword* garden = f.Fixture.Keyword("Garden");
        CKeyword* tools = f.Fixture.Keyword("Tools", garden);
        f.Fixture.Link("Spade", tools);
        f.Fixture.Keyword("Old");
        f.Window();
        f.SelectPath("Old");
        // The single Yes is for the drop on the Recycle Bin. The two drops on the root that follow
        // must not ask for another.
        CDialogAnswerer answers({R::ResultYes});
        Drag(f.Tree(), PointOf(f.Tree(), f.Tree().FocusItem()), f.Tree(),
             PointOf(f.Tree(), f.Tree().RecycleBinItem()));
        QCOMPARE(f.Saved(), QStringLiteral("Garden Garden/Tools Garden/Tools:Spade |Old"));
        // The root is no Recycle Bin: the category moves, or is copied, without a question.
        f.SelectPath("Garden/Tools");
        Drag(f.Tree(), PointOf(f.Tree(), f.Tree().FocusItem()), f.Tree(),
             PointOf(f.Tree(), f.Tree().RootItem()), Qt::ControlModifier);
        // This picks the copy just made at the top level. Moving it onto the root is refused with
        // AlreadyParent, so the original and the copy both remain in the file.
        f.SelectPath("Tools");
        Drag(f.Tree(), PointOf(f.Tree(), f.Tree().FocusItem()), f.Tree(),
             PointOf(f.Tree(), f.Tree().RootItem()));
        QCOMPARE(answers.Seen, QStringList{QStringLiteral("dialog214")});
        QCOMPARE(f.Fixture.Prompts.AskedIds(), std::vector<int>{ids::AlreadyParent});
        QCOMPARE(f.Saved(), QStringLiteral("Garden Garden/Tools Garden/Tools:Spade Tools "
                                           "Tools:Spade |Old"));
    }

    void whatIsDraggedOntoTheRecycleBinIsDeletedAfterTheQuestion() {
        CFiled f;
        CKeyword* garden = f.Fixture.Keyword("Garden");
        CHyperlink* spade = f.Fixture.Link("Spade", garden);
        f.Fixture.Keyword("Shed");
        f.Window();
        f.SelectPath("Garden");
        f.SelectLinks({spade});
        // Two drops, two questions: first for the link, then for the category. Their dialogs
        // differ, dialog205 and dialog214.
        CDialogAnswerer answers({R::ResultYes, R::ResultYes});
        Drag(f.List(), PointOf(f.List(), spade), f.Tree(),
             PointOf(f.Tree(), f.Tree().RecycleBinItem()));
        QCOMPARE(f.Saved(), QStringLiteral(":Spade(deleted) Garden Shed"));
        // The list still shows Garden and has to drop the row at once, without the category being
        // selected again.
        QVERIFY(f.List().RowOf(spade) == nullptr);
        f.SelectPath("Shed");
        Drag(f.Tree(), PointOf(f.Tree(), f.Tree().FocusItem()), f.Tree(),
             PointOf(f.Tree(), f.Tree().RecycleBinItem()));
        QCOMPARE(answers.Seen, (QStringList{"dialog205", "dialog214"}));
        QCOMPARE(f.Saved(), QStringLiteral(":Spade(deleted) Garden |Shed"));
    }

    void aLinkDraggedOutOfTheRecycleBinIsRestored() {
        CFiled f;
        CKeyword* garden = f.Fixture.Keyword("Garden");
        CHyperlink* spade = f.Fixture.Link("Spade", garden);
        f.Window();
        // Deleting through the document instead of the command raises no dialog, so this test
        // needs no answerer.
        f.Fixture.Doc.DeleteHyperlink(spade, true);
        f.Select(f.Tree().RecycleBinItem());
        f.SelectLinks({spade});
        Drag(f.List(), PointOf(f.List(), spade), f.Tree(),
             PointOf(f.Tree(), Child(f.Tree().RootItem(), "Garden")));
        QCOMPARE(f.Saved(), QStringLiteral("Garden Garden:Spade"));
    }

    void aCategoryDraggedOutOfTheRecycleBinCanOnlyBeMoved() {
        CFiled f;
        CKeyword* old = f.Fixture.Keyword("Old");
        f.Fixture.Link("Pan", old);
        f.Fixture.Keyword("Kitchen");
        f.Window();
        f.Select(Child(f.Tree().RootItem(), "Old"));
        CDialogAnswerer answers({R::ResultYes});
        f.Window().RunCommand(CommandId::Delete);
        f.Select(f.Tree().RecycleBinItem());
        f.SelectPath("Old", f.Tree().RecycleBinItem());
        // Computed once for both drags. This holds because the first one drops nothing and leaves
        // the tree as it is.
        const QPoint kitchen = PointOf(f.Tree(), Child(f.Tree().RootItem(), "Kitchen"));
        // Only a move is offered: Ctrl drops nothing.
        Drag(f.Tree(), PointOf(f.Tree(), f.Tree().FocusItem()), f.Tree(), kitchen,
             Qt::ControlModifier);
        QCOMPARE(f.Saved(), QStringLiteral("Kitchen |Old |Old:Pan(deleted)"));
        Drag(f.Tree(), PointOf(f.Tree(), f.Tree().FocusItem()), f.Tree(), kitchen);
        // Nothing of it is left behind in the Recycle Bin.
        QCOMPARE(f.Saved(), QStringLiteral("Kitchen Kitchen/Old Kitchen/Old:Pan"));
        QCOMPARE(answers.Seen, QStringList{QStringLiteral("dialog214")});
    }

    void linksDroppedBackOnTheirOwnListAreOnlyCopied() {
        CFiled f;
        CKeyword* garden = f.Fixture.Keyword("Garden");
        CHyperlink* spade = f.Fixture.Link("Spade", garden);
        CHyperlink* rake = f.Fixture.Link("Rake", garden);
        f.Window();
        f.SelectPath("Garden");
        f.SelectLinks({spade});
        // One answer is enough for two drags, since only the copy gets as far as a question.
        CDialogAnswerer answers({R::ResultOk});
        // A move onto the category the links are in is not offered: nothing is dropped.
        Drag(f.List(), PointOf(f.List(), spade), f.List(), PointOf(f.List(), rake));
        QCOMPARE(f.Saved(), QStringLiteral("Garden Garden:Rake Garden:Spade"));
        f.SelectLinks({spade});
        Drag(f.List(), PointOf(f.List(), spade), f.List(), PointOf(f.List(), rake),
             Qt::ControlModifier);
        QCOMPARE(answers.Seen, QStringList{QStringLiteral("dialog208")});
        // The same entry appears twice: the confirmed copy stands beside the original under the
        // same name.
        QCOMPARE(f.Saved(), QStringLiteral("Garden Garden:Rake Garden:Spade Garden:Spade"));
    }

    void escapeDuringADragKeepsTheCut() {
        CFiled f;
        CKeyword* garden = f.Fixture.Keyword("Garden");
        CHyperlink* spade = f.Fixture.Link("Spade", garden);
        f.Fixture.Keyword("Shed");
        f.Window();
        f.SelectPath("Garden");
        f.SelectLinks({spade});
        f.Window().RunCommand(CommandId::Cut);
        // The drag is played step by step here, not with Drag, because Escape has to arrive
        // between the move that starts it and the release.
        CHyperDragSource& drag = f.List().DragSource();
        const QPoint from = PointOf(f.List(), spade);
        drag.Press(from, false);
        (void)drag.Move(from + QPoint(0, 12), Qt::NoModifier);
        QVERIFY(drag.IsDragging());
        // While a drag is running, Escape ends only the drag. The release is sent all the same, as
        // the button still comes up afterwards, and it must not drop anything.
        QTest::keyClick(&f.List(), Qt::Key_Escape);
        (void)drag.Release(from + QPoint(0, 12));
        QVERIFY(f.Fixture.Doc.AreClipboardHyperlinksCut());
        QCOMPARE(Names(f.Fixture.Doc.ClipboardHyperlinks()), QStringList{QStringLiteral("Spade")});
        // Once the drag is over, Escape cancels the cut again.
        QTest::keyClick(&f.List(), Qt::Key_Escape);
        QVERIFY(f.Fixture.Doc.ClipboardHyperlinks().IsEmpty());
    }

    void aRightClickSelectsWhatItPointsAt() {
        CFiled f;
        CKeyword* garden = f.Fixture.Keyword("Garden");
        CHyperlink* spade = f.Fixture.Link("Spade", garden);
        CHyperlink* rake = f.Fixture.Link("Rake", garden);
        CKeyword* shed = f.Fixture.Keyword("Shed");
        f.Window();
        f.SelectPath("Garden");
        f.SelectLinks({spade});
        // Mouse events go to the viewport, whose coordinates PointOf delivers. The press alone
        // must move the selection from Spade to Rake.
        QTest::mousePress(f.List().viewport(), Qt::RightButton, {}, PointOf(f.List(), rake));
        QCOMPARE(Names(f.List().SelectedLinks()), QStringList{QStringLiteral("Rake")});
        QTest::mousePress(f.Tree().viewport(), Qt::RightButton, {},
                          PointOf(f.Tree(), Child(f.Tree().RootItem(), "Shed")));
        QCOMPARE(f.Fixture.Doc.GetSingleSelectedKeyword(), shed);
        QCOMPARE(f.Tree().FocusItem(), Child(f.Tree().RootItem(), "Shed"));
    }

    void copiedLinksReachOtherProgramsAsAddresses() {
        CFiled f;
        CKeyword* garden = f.Fixture.Keyword("Garden");
        CHyperlink* spade = f.Fixture.Link("Spade", garden, 0, "https://spade.example/");
        CHyperlink* rake = f.Fixture.Link("Rake", garden, 0, "https://rake.example/a?b=1");
        f.Window();
        f.SelectPath("Garden");
        f.SelectLinks({spade, rake});
        f.Window().RunCommand(CommandId::Copy);
        // The clipboard owns this object, so it may be read only until the clipboard changes
        // again.
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr);
        // The addresses come in the list's order, Rake before Spade, although Spade was selected
        // first. The plain text has the same order, one address a line, with no line break at the
        // end.
        QCOMPARE(data->urls(),
                 (QList<QUrl>{QUrl("https://rake.example/a?b=1"), QUrl("https://spade.example/")}));
        QCOMPARE(data->text(),
                 QStringLiteral("https://rake.example/a?b=1\nhttps://spade.example/"));
        // Our own clipboard comes first: Paste copies the links, it opens no New Link.
        QVERIFY(!f.Fixture.Doc.ClipboardHyperlinks().IsEmpty());
    }

    void linksDraggedOutOfTheWindowReachOtherProgramsAsCopies() {
        CFiled f;
        CKeyword* garden = f.Fixture.Keyword("Garden");
        CHyperlink* spade = f.Fixture.Link("Spade", garden, 0, "https://spade.example/");
        CHyperlink* street = f.Fixture.Link("Street", garden, 0, "https://exämple.org/straße?q=ü");
        f.Fixture.Keyword("Shed");
        f.Window();
        f.SelectPath("Garden");
        f.SelectLinks({spade, street});
        const QString before = f.Saved();
        CHyperDragSource& drag = f.List().DragSource();
        QList<QUrl> urls;
        QString text;
        QPoint backOnto; // where the drag comes back and drops, in the tree; none: elsewhere
        // Stands in for the platform's drag, which would wait for a real mouse. It runs within the
        // Move that leaves the window, and the data is destroyed when it returns, so the addresses
        // and the text are copied out. The variables are captured by reference, which lets the
        // test set backOnto later.
        drag.SetSystemDrag([&](QWidget&, std::unique_ptr<QMimeData> data) {
            urls = data->urls();
            text = data->text();
            // A QPoint is null when both coordinates are 0, so the first drag, with backOnto
            // untouched, drops nowhere.
            if (!backOnto.isNull()) {
                DropOn(f.Tree().viewport(), backOnto, *data);
            }
        });
        const QPoint from = PointOf(f.List(), spade);
        // A point 30 pixels beyond the window's lower right corner, frame included, expressed in
        // the list's viewport coordinates as Move expects.
        const QPoint outside = f.List().viewport()->mapFromGlobal(
            f.Window().frameGeometry().bottomRight() + QPoint(30, 30));
        drag.Press(from, false);
        QVERIFY(drag.Move(from + QPoint(0, 12), {}));
        QVERIFY(drag.Move(outside, {}));
        // What Copy puts on the clipboard: the addresses encoded as a URI list, and as
        // they are written, one a line.
        QCOMPARE(urls, (QList<QUrl>{QUrl("https://spade.example/"),
                                    QUrl(QString::fromUtf8("https://exämple.org/straße?q=ü"))}));
        // The host and the rest are encoded differently: the host becomes its ASCII form beginning
        // with "xn--", while in path and query each UTF-8 byte is written in percent form, so ß
        // gives %C3%9F and ü gives %C3%BC.
        QCOMPARE(urls.at(1).toEncoded(),
                 QByteArray("https://xn--exmple-cua.org/stra%C3%9Fe?q=%C3%BC"));
        QCOMPARE(text, QString::fromUtf8("https://spade.example/\nhttps://exämple.org/straße?q=ü"));
        // The other program gets a copy: nothing left the collection or the list.
        QVERIFY(!drag.IsDragging());
        QCOMPARE(f.Saved(), before);
        QCOMPARE(Names(f.List().SelectedLinks()), (QStringList{"Spade", "Street"}));

        // Brought back over the window, the drag still files the links where it drops.
        backOnto = PointOf(f.Tree(), Child(f.Tree().RootItem(), "Shed"));
        drag.Press(from, false);
        QVERIFY(drag.Move(from + QPoint(0, 12), {}));
        QVERIFY(drag.Move(outside, {}));
        // The links are moved, not copied, even though the simulated events propose a copy. The
        // window recognises its own drag coming back and treats it like one that never left.
        QCOMPARE(f.Saved(), QStringLiteral("Garden Shed Shed:Spade Shed:Street"));
        QVERIFY(!drag.IsDragging());
    }

    void anAddressPastedFromAnotherProgramOpensNewLinkWithIt() {
        CFiled f;
        f.Fixture.Keyword("Garden");
        f.Window();
        f.SelectPath("Garden");
        // Clears what an earlier test may have left on the shared clipboard, as an address there
        // would turn Paste on from the start.
        QGuiApplication::clipboard()->clear();
        f.Window().UpdateCommandUI();
        QVERIFY(!f.Window().Action(CommandId::Paste)->isEnabled());
        QGuiApplication::clipboard()->setText(QStringLiteral("https://www.example.org/page"));
        f.Window().UpdateCommandUI();
        QVERIFY(f.Window().Action(CommandId::Paste)->isEnabled());
        // The sheet opens filled in; OK files the link.
        CDialogAnswerer answers({R::ResultOk});
        f.Window().RunCommand(CommandId::Paste);
        QCOMPARE(answers.Seen.size(), 1);
        // The address serves as the link's name too, since plain text brings no title with it.
        QCOMPARE(f.Saved(), QStringLiteral("Garden Garden:https://www.example.org/page"));
        QGuiApplication::clipboard()->setText(QStringLiteral("not an address at all"));
        f.Window().UpdateCommandUI();
        QVERIFY(!f.Window().Action(CommandId::Paste)->isEnabled());
    }

    void aDropOfManyAddressesAsksOnceAndScriptsAreRefused() {
        CFiled f;
        f.Fixture.Keyword("Garden");
        f.Window();
        f.SelectPath("Garden");
        QString list;
        for (int i = 0; i < 1000; ++i) {
            list += QStringLiteral("https://example.org/%1\r\n").arg(i);
        }
        // One script line among 1000 ordinary ones, 1001 in total. The prompt speaks of 1000 links
        // and 1000 are filed, so this line is left out without stopping the rest.
        list += QStringLiteral("javascript:alert(1)\r\n");
        QMimeData data;
        data.setData(QStringLiteral("text/uri-list"), list.toUtf8());
        f.Fixture.Prompts.Answers = {EAnswer::Yes};
        // The list is still empty, so the point hits no row and the links are filed in the
        // category shown, Garden.
        DropOn(f.List().viewport(), QPoint(40, 40), data);
        QCOMPARE(f.Fixture.Prompts.Asked.size(), 1U);
        QVERIFY(f.Fixture.Prompts.Asked.front().Text.find("1000 links") != std::string::npos);
        QCOMPARE(f.Fixture.Doc.GetHyperlinkCount(), 1000U);
        QCOMPARE(f.List().ShownLinks().GetCount(), 1000U);

        QMimeData script;
        script.setText(QStringLiteral("javascript:alert(document.cookie)"));
        // A script alone, as plain text and on the tree this time, leaves nothing to file. A
        // warning appears as the second prompt and the count stays at 1000.
        DropOn(f.Tree().viewport(), PointOf(f.Tree(), f.Tree().FocusItem()), script);
        QCOMPARE(f.Fixture.Prompts.Asked.size(), 2U);
        QCOMPARE(f.Fixture.Prompts.Asked.back().Icon, EIcon::Warning);
        QCOMPARE(f.Fixture.Doc.GetHyperlinkCount(), 1000U);
    }
};

// Supplies main, which creates the application and runs the test slots. The .moc include after it
// is needed because the Q_OBJECT class is defined in a .cpp file, so its generated code has to be
// compiled along with it.
QTEST_MAIN(PaneEditingTest)
#include "PaneEditingTest.moc"
