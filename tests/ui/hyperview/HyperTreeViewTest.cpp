// The tree view family: sorted siblings, the walk's indents and spaces, hit tests, selection
// by link clicks, the focus frame, the cut mark, rebuilding branches and items with their
// deletion notifications, scrolling into view and the drop-target side.

#include "ui/hyperview/HyperTreeView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

using namespace qv;

namespace {

constexpr int kIcon = 901; // a 16 x 16 picture the tests put into the view's bitmap cache
constexpr SHyperStripCells kCells{0, 0, 0, 0, 0, 0};

// A tree whose items are named by their text; it records what it is told, in order.
class CTestTree : public CHyperTreeView {
public:
    // The icon goes into the bitmap cache before any item refers to it. The fixed size lets tests
    // use absolute points such as 290, 290.
    CTestTree() {
        QPixmap icon(16, 16);
        icon.fill(Qt::darkYellow);
        Bitmaps().Insert(kIcon, icon);
        resize(300, 300);
    }

    using CHyperTreeBaseView::HitTestItem;

    // An item: the icon, then its name as a link that takes the focus frame.
    CHyperTreeItem* Add(CHyperTreeItem* parent, const QString& name, int value = 0) {
        // The new item becomes the current one, and the two calls below append to it. The link is
        // added last, so tests reach it as Elements.back(); keep that order. Nothing is laid out
        // here, so callers run UpdateView after their last Add.
        CHyperTreeItem* item = AddChildItem(parent, nullptr, name, value);
        AddImageStrip(kIcon, 1, kCells, 0);
        AddLink(name, 1, QString(), nullptr, kFlagFocus);
        return item;
    }
    CHyperTreeItem* Find(const QString& name) const {
        CHyperTreeItem* found = nullptr;
        // Returning true ends the walk, so the first item with the name wins and names should be
        // unique within a tree. An unknown name gives null.
        Walk([&](const CHyperTreeItem& item, QPoint) {
            if (item.Text != name)
                return false;
            found = const_cast<CHyperTreeItem*>(&item);
            return true;
        });
        return found;
    }
    // "a[b c] d" style picture of the tree.
    static QString Shape(const CHyperTreeItemList& list) {
        // Each list of children is rendered by a recursive call and put in brackets; a leaf gets
        // none. An empty list gives an empty string, which is how a test recognises an empty tree.
        QStringList parts;
        for (const auto& item : list)
            parts << item->Text +
                         (item->Children.empty() ? QString() : "[" + Shape(item->Children) + "]");
        return parts.join(' ');
    }
    QString Shape() const { return Shape(Items()); }
    // Stands in for a null item, so comparisons and log entries need no null check of their own.
    static QString Name(const CHyperTreeItem* item) { return item ? item->Text : QString("-"); }

    using CHyperTreeSelectView::OnHotTimer;
    using CHyperTreeSelectView::TrackHotElement;

    // Has to be set before items are added, because siblings are placed as they are inserted.
    bool SortByText = false;
    bool RefuseDrag = false;
    // Pixels between two neighbouring siblings whose values differ.
    int SpacingBetweenKinds = 0;
    QStringList Log;

protected:
    // True puts the new item in front of the old one. With Spade present, adding Rake compares
    // "Rake" < "Spade" and goes first. The comparison is strict, so equal names keep their
    // insertion order, and with sorting off the answer is always false and new items go to the
    // end.
    bool CompareItems(void*, const QString& oldText, int, void*, const QString& newText,
                      int) override {
        return SortByText && newText < oldText;
    }
    // Values 1 and 1 give 0, values 1 and 2 give SpacingBetweenKinds.
    int GetItemSpacing(void*, int previousValue, void*, int value) const override {
        return previousValue != value ? SpacingBetweenKinds : 0;
    }
    void OnLinkClicked(int id, const QString&, void*, CHyperTreeItem* item) override {
        Log << QStringLiteral("link %1 %2").arg(id).arg(Name(item));
    }
    // The text is logged before the base class is called, while the item is still intact.
    // Forwarding keeps the base class's own handling of the deletion in place.
    void OnDeleteItem(CHyperTreeItem& item) override {
        Log << "item " + item.Text;
        CHyperTreeView::OnDeleteItem(item);
    }
    void OnDeleteElement(CHyperElement& element) override {
        Log << QStringLiteral("element %1").arg(element.Type());
        CHyperTreeView::OnDeleteElement(element);
    }
    // Both outputs are filled in even when the drag is refused; the return value alone decides.
    // Only a move is allowed, which is what the drag test reads back from the drag source.
    bool OnBeginDrag(unsigned& format, int& allowedEffects) override {
        Log << QStringLiteral("begin %1").arg(RefuseDrag ? "refused" : "accepted");
        format = 1;
        allowedEffects = kEffectMove;
        return !RefuseDrag;
    }
    // The tree can be source and target of the same drag, so the entry tells the two cases apart.
    bool OnDropMove(CHyperView& target) override {
        Log << (&target == this ? "move here" : "move elsewhere");
        return true;
    }
    void OnEndDrag() override { Log << "end"; }
    // Accepts every item and logs each question, so tests can count how often the view asks. It
    // offers move and copy, but with a source that allows only a move the drop arrives at
    // OnDropMove.
    bool CanDropOnItem(CHyperTreeItem* item, unsigned, int& effects) override {
        Log << "can " + Name(item);
        effects = kEffectsMoveCopy | kEffectsActivate;
        return true;
    }
};

// Garden[Tools[Spade Rake] Seeds] Kitchen
void BuildGarden(CTestTree& tree) {
    // Tools is added before Seeds and Spade before Rake, so insertion order and alphabetical order
    // differ in both nested lists and the sorting test can tell them apart. Kitchen is added last
    // and therefore ends up as the current item.
    CHyperTreeItem* garden = tree.Add(nullptr, QStringLiteral("Garden"));
    CHyperTreeItem* tools = tree.Add(garden, QStringLiteral("Tools"));
    tree.Add(tools, QStringLiteral("Spade"));
    tree.Add(tools, QStringLiteral("Rake"));
    tree.Add(garden, QStringLiteral("Seeds"));
    tree.Add(nullptr, QStringLiteral("Kitchen"));
    // Laid out once at the end, so item rectangles can be used for mouse positions right away.
    tree.UpdateView();
}

QPoint CenterOf(const CHyperRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// Relies on Add putting the link last. The name has to exist, since the result of Find is used
// without a check.
QPoint OnLink(const CTestTree& tree, const QString& name) {
    return CenterOf(tree.GetItemRect(tree.Find(name)->Elements.back().get()));
}

// Sends one step of a gesture, so a test can look at the view between press, move and release.
// sendEvent delivers directly, and the effects are there when it returns.
void Send(CTestTree& tree, QEvent::Type type, QPoint pos) {
    QWidget* viewport = tree.viewport();
    // A move carries no button of its own but reports the left one as held, which makes it part of
    // a drag. A release names the left button and reports none as held any more.
    QMouseEvent event(type, QPointF(pos), viewport->mapToGlobal(QPointF(pos)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// Sends a whole click, the press and the release at the same point, so no capture is left over and
// no drag distance builds up.
void Press(CTestTree& tree, QPoint pos) {
    QWidget* viewport = tree.viewport();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), viewport->mapToGlobal(QPointF(pos)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos),
                        viewport->mapToGlobal(QPointF(pos)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
}

} // namespace

// Every test builds its own tree on the stack, so there is no shared fixture to reset and each log
// starts empty.
class HyperTreeViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Sends the standard paths to test locations, so a run does not touch the user's own settings
    // or data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void insertsSiblingsInSortOrder_data() {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QString>("shape");
        QTest::newRow("insertion order") << false << "Garden[Tools[Spade Rake] Seeds] Kitchen";
        // Only the nested lists change: Seeds moves before Tools and Rake before Spade, while
        // Garden and Kitchen are in order already.
        QTest::newRow("sorted by text") << true << "Garden[Seeds Tools[Rake Spade]] Kitchen";
    }
    void insertsSiblingsInSortOrder() {
        QFETCH(bool, sorted);
        QFETCH(QString, shape);
        CTestTree tree;
        tree.SortByText = sorted;
        BuildGarden(tree);
        QCOMPARE(tree.Shape(), shape);
    }

    void walkIndentsChildrenAndSpacesLists() {
        CTestTree tree;
        // With a spacing of 1 the expected gaps are 1 between plain siblings, 1 + 2 = 3 above a
        // first child and 1 + 4 = 5 after a closed list. If Garden ended at y 20, Tools would
        // start at 23.
        tree.SetItemSpacing(1);
        BuildGarden(tree);
        const CHyperRect garden = tree.GetItemRect(tree.Find("Garden"));
        const CHyperRect tools = tree.GetItemRect(tree.Find("Tools"));
        const CHyperRect spade = tree.GetItemRect(tree.Find("Spade"));
        const CHyperRect rake = tree.GetItemRect(tree.Find("Rake"));
        const CHyperRect seeds = tree.GetItemRect(tree.Find("Seeds"));
        const CHyperRect kitchen = tree.GetItemRect(tree.Find("Kitchen"));
        QCOMPARE(QPoint(garden.Left, garden.Top), QPoint(tree.LeftMargin(), tree.TopMargin()));
        // The first child: item spacing + 2 below its parent, 20 to the right.
        QCOMPARE(QPoint(tools.Left, tools.Top), QPoint(garden.Left + 20, garden.Bottom + 1 + 2));
        QCOMPARE(QPoint(spade.Left, spade.Top), QPoint(tools.Left + 20, tools.Bottom + 1 + 2));
        QCOMPARE(rake.Top, spade.Bottom + 1);
        // After the last child of a list 4 more pixels.
        QCOMPARE(QPoint(seeds.Left, seeds.Top), QPoint(tools.Left, rake.Bottom + 1 + 4));
        QCOMPARE(QPoint(kitchen.Left, kitchen.Top), QPoint(garden.Left, seeds.Bottom + 1 + 4));
        // No gap follows the last top-level item; only the bottom margin is added.
        QCOMPARE(tree.TotalSize().height(), kitchen.Bottom + tree.BottomMargin());
    }

    void spacingBetweenSiblingsComesFromTheDerivedView() {
        CTestTree tree;
        tree.SpacingBetweenKinds = 7;
        tree.Add(nullptr, "a", 1);
        tree.Add(nullptr, "b", 1);
        tree.Add(nullptr, "c", 2);
        tree.UpdateView();
        // The values are both 1, so the two items touch; the next pair changes from 1 to 2 and
        // gets the 7 pixels.
        QCOMPARE(tree.GetItemRect(tree.Find("b")).Top, tree.GetItemRect(tree.Find("a")).Bottom);
        QCOMPARE(tree.GetItemRect(tree.Find("c")).Top, tree.GetItemRect(tree.Find("b")).Bottom + 7);
    }

    void hitTestGivesTheGapToTheItemBelow() {
        CTestTree tree;
        BuildGarden(tree);
        const CHyperRect rake = tree.GetItemRect(tree.Find("Rake"));
        const CHyperRect seeds = tree.GetItemRect(tree.Find("Seeds"));
        // The bottom edge itself still counts as the item, so the gap begins one pixel further
        // down.
        QCOMPARE(CTestTree::Name(tree.HitTestItem(rake.Bottom)), QStringLiteral("Rake"));
        // Covers the gap and the item in one loop. No item spacing is set, so the gap is the 4
        // pixels after a list: Bottom + 1 to Bottom + 3 are empty rows and Seeds starts at Bottom
        // + 4.
        for (int y = rake.Bottom + 1; y < seeds.Bottom; ++y)
            QCOMPARE(CTestTree::Name(tree.HitTestItem(y)), QStringLiteral("Seeds"));
        const CHyperRect kitchen = tree.GetItemRect(tree.Find("Kitchen"));
        QCOMPARE(tree.HitTestItem(kitchen.Bottom + 1), nullptr);
        // The drop target takes the same item.
        int effects = 0;
        tree.OnDragTargetEnter();
        QVERIFY(tree.OnDragTargetOver(200, rake.Bottom + 2, 1, effects));
        QCOMPARE(tree.DropItem(), tree.Find("Seeds"));
        // Below the last item the drag is refused, and the drop item remembered from the call
        // before is cleared.
        QVERIFY(!tree.OnDragTargetOver(0, kitchen.Bottom + 3, 1, effects));
        QCOMPARE(tree.DropItem(), nullptr);
    }

    void clickingALinkSelectsItsItemOnce() {
        CTestTree tree;
        BuildGarden(tree);
        Press(tree, OnLink(tree, "Seeds"));
        QCOMPARE(CTestTree::Name(tree.FocusItem()), QStringLiteral("Seeds"));
        Press(tree, OnLink(tree, "Seeds"));
        // The second click hits an item that is already selected, so it is not reported again.
        QCOMPARE(tree.Log, QStringList{"link 1 Seeds"});
        // A press beside the links changes nothing.
        Press(tree, QPoint(290, 290));
        QCOMPARE(CTestTree::Name(tree.FocusItem()), QStringLiteral("Seeds"));
    }

    void hoverLookEndsOnceTheMouseHasLeft() {
        CTestTree tree;
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        BuildGarden(tree);
        const QPoint link = OnLink(tree, "Seeds");
        // The cursor itself is moved as well, because the timer tick checks where it really is,
        // while TrackHotElement only uses the point it is given.
        QCursor::setPos(tree.viewport()->mapToGlobal(link));
        tree.TrackHotElement(link);
        const CHyperElement* hot = tree.Find("Seeds")->Elements.back().get();
        QCOMPARE(tree.HotElement(), hot);
        QCOMPARE(tree.DrawState(*tree.Find("Seeds"), *hot), kStateHot);
        tree.OnHotTimer();
        QCOMPARE(tree.HotElement(), hot);
        QCursor::setPos(tree.viewport()->mapToGlobal(QPoint(-50, -50)));
        tree.OnHotTimer();
        QCOMPARE(tree.HotElement(), nullptr);
        // Rebuilding the branch of a hot link forgets it too.
        tree.TrackHotElement(OnLink(tree, "Rake"));
        QVERIFY(tree.HotElement() != nullptr);
        // Starting to rebuild Tools deletes Rake and its link, so a hot element kept beyond this
        // point would be a dangling pointer.
        tree.BeginChildren(tree.Find("Tools"));
        QCOMPARE(tree.HotElement(), nullptr);
    }

    // Each row gives the distance moved, whether the tree refuses the drag, and the whole log
    // expected from press to release.
    void dragStartsFromTheSelectedItemBeyondEightPixels_data() {
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<QStringList>("log");
        // The distance has to be more than 8, so at exactly 8 the tree is not even asked to begin
        // a drag and only the selection is logged.
        QTest::newRow("8 pixels") << 8 << false << QStringList{"link 1 Seeds"};
        // The view is its own drop target: asked while tracking and once more at the release.
        QTest::newRow("9 pixels") << 9 << false
                                  << QStringList{"link 1 Seeds", "begin accepted", "can Seeds",
                                                 "can Seeds",    "move here",      "end"};
        QTest::newRow("refused") << 9 << true << QStringList{"link 1 Seeds", "begin refused"};
    }
    void dragStartsFromTheSelectedItemBeyondEightPixels() {
        QFETCH(int, distance);
        QFETCH(bool, refuse);
        QFETCH(QStringList, log);
        CTestTree tree;
        tree.RefuseDrag = refuse;
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        BuildGarden(tree);
        // A press beside the selected item does not capture; one on a link selects the item
        // first, and then the same press may drag it.
        tree.SelectItem(tree.Find("Kitchen"));
        const QPoint seeds = OnLink(tree, "Seeds");
        // 150 pixels to the right of the link's centre is beside the link but still at the height
        // of the Garden row.
        Send(tree, QEvent::MouseButtonPress, OnLink(tree, "Garden") + QPoint(150, 0));
        QVERIFY(!tree.DragSource().IsCaptured());
        Send(tree, QEvent::MouseButtonRelease, OnLink(tree, "Garden") + QPoint(150, 0));
        // The rows list only what the gesture on Seeds causes.
        tree.Log.clear();
        Send(tree, QEvent::MouseButtonPress, seeds);
        QVERIFY(tree.DragSource().IsCaptured());
        Send(tree, QEvent::MouseMove, seeds + QPoint(0, distance));
        QCOMPARE(tree.DragSource().IsDragging(), distance > 8 && !refuse);
        if (tree.DragSource().IsDragging()) {
            QCOMPARE(tree.DraggedData(), tree.Find("Seeds")->Data);
            QCOMPARE(tree.DragSource().AllowedEffects(), kEffectMove);
        }
        // After 8 pixels the press is still captured and could yet become a drag. A refusal gives
        // up the capture at once, before the button is released.
        QCOMPARE(tree.DragSource().IsCaptured(), !refuse);
        Send(tree, QEvent::MouseButtonRelease, seeds + QPoint(0, distance));
        QVERIFY(!tree.DragSource().IsCaptured());
        QCOMPARE(tree.Log, log);
    }

    void focusFrameOnlyWhileFocused() {
        QWidget window;
        // Created on the heap because the window becomes its parent and deletes it.
        auto* tree = new CTestTree;
        tree->setParent(&window);
        // Gives the focus somewhere else to go. It sits at y 310, below the tree's 300 pixels, so
        // it covers none of the sampled pixels.
        auto* other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        other->setGeometry(0, 310, 10, 10);
        window.resize(300, 330);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        other->setFocus();
        BuildGarden(*tree);
        tree->SelectItem(tree->Find("Garden"));
        const CHyperRect link = tree->GetItemRect(tree->Find("Garden")->Elements.back().get());
        // Samples two neighbouring pixels on the row just above the link, where the top edge of
        // the frame runs. Two are needed because the frame is dotted and one of them is background
        // even when it is drawn.
        auto frameEdge = [&] {
            const QImage image = tree->viewport()->grab().toImage();
            return QStringLiteral("%1 %2").arg(
                image.pixelColor(link.Left + 2, link.Top - 1).name(),
                image.pixelColor(link.Left + 3, link.Top - 1).name());
        };
        QVERIFY(!tree->FocusFrameShown());
        QCOMPARE(frameEdge(), QStringLiteral("#ffffff #ffffff"));
        tree->setFocus();
        // Focus changes may arrive through the event loop, so the check is retried instead of made
        // once.
        QTRY_VERIFY(tree->FocusFrameShown());
        const QString focused = frameEdge();
        // A checkerboard whose first row starts with a set bit at the frame's corner: the
        // pixels 3 and 4 to the right of the corner are the background and the text colour.
        QCOMPARE(focused, QStringLiteral("#ffffff #000000"));
        // The corner is at Left - 1, Top - 1. It is black and the pixel below it white, so the
        // pattern alternates downwards as well as along the top edge.
        const QImage image = tree->viewport()->grab().toImage();
        QCOMPARE(image.pixelColor(link.Left - 1, link.Top - 1).name(), QStringLiteral("#000000"));
        QCOMPARE(image.pixelColor(link.Left - 1, link.Top).name(), QStringLiteral("#ffffff"));
        // A drop target hides the frame until the drag leaves.
        tree->OnDragTargetEnter();
        QVERIFY(!tree->FocusFrameShown());
        tree->OnDragTargetLeave();
        QVERIFY(tree->FocusFrameShown());
        other->setFocus();
        QTRY_VERIFY(!tree->FocusFrameShown());
        QCOMPARE(frameEdge(), QStringLiteral("#ffffff #ffffff"));
    }

    void cutMarkAndDrawStates() {
        CTestTree tree;
        BuildGarden(tree);
        CHyperTreeItem* rake = tree.Find("Rake");
        tree.SelectItem(rake);
        tree.SetCutItem(rake);
        const CHyperElement& link = *rake->Elements.back();
        // The two marks are independent flags and are combined, so neither hides the other.
        QCOMPARE(tree.DrawState(*rake, link), kStateCut | kStateSelected);
        // There is one cut item at a time: marking Seeds takes the mark off Rake, which keeps only
        // its selection.
        tree.SetCutItem(tree.Find("Seeds"));
        QCOMPARE(tree.DrawState(*rake, link), kStateSelected);
        QCOMPARE(tree.CutItem(), tree.Find("Seeds"));
        tree.SetCutItem(nullptr);
        QCOMPARE(tree.CutItem(), nullptr);
    }

    void rebuildingABranchNotifiesEveryDeletion() {
        CTestTree tree;
        BuildGarden(tree);
        tree.SelectItem(tree.Find("Spade"));
        tree.SetCutItem(tree.Find("Rake"));
        // Deletes the children of Garden before new ones are added. Spade holds the focus and Rake
        // the cut mark, so both have to be forgotten along with the branch.
        tree.BeginChildren(tree.Find("Garden"));
        // An item is announced first, then its children, then its own elements. Tools therefore
        // comes before Spade and Rake, and its own pair of elements follows theirs; Seeds comes
        // last. Each pair is the icon and the link from Add.
        QCOMPARE(tree.Log, (QStringList{"item Tools", "item Spade", "element 5", "element 2",
                                        "item Rake", "element 5", "element 2", "element 5",
                                        "element 2", "item Seeds", "element 5", "element 2"}));
        QCOMPARE(tree.FocusItem(), nullptr);
        QCOMPARE(tree.CutItem(), nullptr);
        // Between BeginChildren and EndChildren the current parent is the item being rebuilt, so
        // Pots lands under Garden.
        tree.Add(tree.CurrentParent(), "Pots");
        tree.EndChildren();
        QCOMPARE(tree.Shape(), QStringLiteral("Garden[Pots] Kitchen"));
        tree.Log.clear();
        // Null does not stand for the top level here, unlike in CollapseChildren: nothing is
        // deleted and nothing is logged.
        tree.BeginChildren(nullptr); // nothing
        QVERIFY(tree.Log.isEmpty());
    }

    void collapseRemovesGrandchildrenAndClearsTheSelection() {
        CTestTree tree;
        BuildGarden(tree);
        tree.SelectItem(tree.Find("Kitchen"));
        tree.CollapseChildren(tree.Find("Tools")); // its children have no children
        QCOMPARE(tree.Shape(), QStringLiteral("Garden[Tools[Spade Rake] Seeds] Kitchen"));
        // The selection is dropped even though this call removed nothing and Kitchen lies outside
        // the branch.
        QCOMPARE(tree.FocusItem(), nullptr);
        // The children themselves stay and lose only their own children: Spade and Rake go, Tools
        // and Seeds remain.
        tree.CollapseChildren(tree.Find("Garden"));
        QCOMPARE(tree.Shape(), QStringLiteral("Garden[Tools Seeds] Kitchen"));
        // Null means the top level, so the top-level items stay and everything below them goes.
        tree.CollapseChildren(nullptr);
        QCOMPARE(tree.Shape(), QStringLiteral("Garden Kitchen"));
    }

    void deletingAParentForgetsTheBranch() {
        CTestTree tree;
        BuildGarden(tree);
        tree.SelectItem(tree.Find("Rake"));
        tree.SetCutItem(tree.Find("Spade"));
        tree.Log.clear();
        tree.DeleteItem(tree.Find("Tools"));
        QCOMPARE(tree.Shape(), QStringLiteral("Garden[Seeds] Kitchen"));
        QCOMPARE(tree.FocusItem(), nullptr);
        QCOMPARE(tree.CutItem(), nullptr);
        // Kitchen was added last and is not part of the deleted branch, so it is still the current
        // item. Deleting it below leaves none.
        QCOMPARE(tree.CurrentItem(), tree.Find("Kitchen"));
        tree.DeleteItem(tree.Find("Kitchen"));
        QCOMPARE(tree.CurrentItem(), nullptr);
        tree.AddText("nowhere", 0); // no current item: ignored
        // The log has been empty since before the two DeleteItem calls, so those deletions do not
        // go through OnDeleteItem and OnDeleteElement as a rebuild with BeginChildren does.
        QVERIFY(tree.Log.isEmpty());
        tree.DeleteAllItems();
        QCOMPARE(tree.Shape(), QString());
        QCOMPARE(tree.FindItem(nullptr), nullptr);
    }

    void rebuildingAnItemSelectsItAndSortsAgain() {
        CTestTree tree;
        tree.SortByText = true;
        BuildGarden(tree);
        CHyperTreeItem* seeds = tree.Find("Seeds");
        // Removes only the elements. The item stays alive at the same address and becomes the
        // target of the next AddLink, so the pointer can still be used at the end.
        tree.ClearItem(seeds);
        QCOMPARE(tree.Log, (QStringList{"element 5", "element 2"}));
        QVERIFY(seeds->Elements.empty());
        tree.AddLink("Bulbs", 1, QString(), nullptr, kFlagFocus);
        // Gives the item its new text and puts it at its sorted place among its siblings.
        // EndItemUpdate then closes the update and selects the item.
        tree.UpdateItem(nullptr, "Bulbs", 0);
        QCOMPARE(tree.Shape(), QStringLiteral("Garden[Bulbs Tools[Rake Spade]] Kitchen"));
        tree.EndItemUpdate();
        QCOMPARE(tree.FocusItem(), seeds);
        QCOMPARE(tree.GetItemText(seeds), QStringLiteral("Bulbs"));
    }

    void ensureVisibleScrollsWithTheMargins() {
        CTestTree tree;
        // Only 60 pixels high, while twelve items with 16-pixel icons need far more, so the last
        // one starts out of view.
        tree.resize(200, 60);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        for (int i = 0; i < 12; ++i)
            tree.Add(nullptr, QStringLiteral("n%1").arg(i, 2, 10, QLatin1Char('0')));
        tree.UpdateView();
        CHyperTreeItem* last = tree.Find("n11");
        tree.EnsureVisible(last);
        // Item rectangles are relative to the visible area and shift with scrolling. The item is
        // not just brought into view: the bottom margin has to fit below it, and the top margin
        // above the first one.
        QCOMPARE(tree.GetItemRect(last).Bottom + tree.BottomMargin(), tree.ClientSize().height());
        CHyperTreeItem* first = tree.Find("n00");
        tree.EnsureVisible(first);
        QCOMPARE(tree.GetItemRect(first).Top, tree.TopMargin());
    }

    void restingOnAnItemSelectsIt() {
        CTestTree tree;
        BuildGarden(tree);
        // Selects a different item first, so that resting on Seeds has a selection to change.
        tree.SelectItem(tree.Find("Garden"));
        tree.OnDragTargetEnter();
        int effects = 0;
        const QPoint over = CenterOf(tree.GetItemRect(tree.Find("Seeds")));
        QVERIFY(tree.OnDragTargetOver(over.x(), over.y(), 1, effects));
        QCOMPARE(effects, kEffectsMoveCopy | kEffectsActivate);
        tree.OnDragTargetHover(over.x(), over.y(), 1);
        QCOMPARE(tree.FocusItem(), tree.Find("Seeds"));
        // The first question comes from OnDragTargetOver. The hover then selects Seeds, reported
        // with link id 0 instead of the 1 of a real click, and asks again whether the item still
        // takes the drop.
        QCOMPARE(tree.Log, (QStringList{"can Seeds", "link 0 Seeds", "can Seeds"}));
        tree.OnDragTargetHover(over.x(), over.y(), 1); // already selected: nothing
        QCOMPARE(tree.Log.size(), 3);
        QCOMPARE(tree.DrawState(*tree.Find("Seeds"), *tree.Find("Seeds")->Elements.back()),
                 kStateSelected | kStateDropTarget);
        // Leaving ends the drop mode and clears the drop item.
        tree.OnDragTargetLeave();
        QVERIFY(!tree.InDropMode());
        QCOMPARE(tree.DropItem(), nullptr);
    }
};

QTEST_MAIN(HyperTreeViewTest)
#include "HyperTreeViewTest.moc"
