// The list view family: sorted rows, the walk and its hit tests, every selection rule of the
// mouse, the focus frame, cut marks, rebuilding one row, re-flow, scrolling into view, the
// deletion rules and the drop-target side.

#include "ui/hyperview/HyperListView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

#include <QRandomGenerator>

#include <deque>

using namespace qv;

namespace {

constexpr int kIcon = 900; // a 20 x 16 picture the tests put into the view's bitmap cache
constexpr SHyperStripCells kCells{0, 0, 0, 0, 0, 0};

// A list whose rows carry names; it records what it is told, in order.
class CTestList : public CHyperListView {
public:
    // Puts the picture into the view's bitmap cache under the id that AddRow later hands to
    // AddImageStrip, so the strip has a picture of known size. Selection is switched on here
    // because most tests click rows; the one test without selection turns it off again.
    CTestList() {
        QPixmap icon(20, 16);
        icon.fill(Qt::darkCyan);
        Bitmaps().Insert(kIcon, icon);
        EnableSelection(true);
        resize(300, 200);
    }

    using CHyperListBaseView::HitTestItem;
    using CHyperListSelectView::OnHotTimer;
    using CHyperListSelectView::TrackHotElement;

    // A row: the icon, then its name as a link (id = row number) that takes the focus frame.
    CHyperListItem* AddRow(const QString& name, int id) {
        // The name is stored before AddItem runs, because the item keeps this address as its data
        // and CompareItems reads the text through it while the row is being placed.
        m_names.push_back(name);
        CHyperListItem* item = AddItem(&m_names.back());
        // The strip and the link name no row: they go into the current item, which AddItem has
        // just set. Their order matters, since OnIcon takes the first element and OnLink the last.
        // The link target is "t" plus the name, so row r3 reports "tr3".
        AddImageStrip(kIcon, 1, kCells, 0);
        AddLink(name, id, QStringLiteral("t") + name, nullptr, kFlagFocus);
        return item;
    }
    // Gives "-" for a null item, so that "no row" can be compared as text. A non-null item must
    // have been added with a name, because its data is read as a QString without a check; rows
    // added with AddItem(nullptr) must not come here.
    static QString Name(const CHyperListItem* item) {
        return item != nullptr ? *static_cast<const QString*>(item->Data) : QStringLiteral("-");
    }
    QString Order() const {
        QStringList names;
        for (const auto& item : Items())
            names << Name(item.get());
        return names.join(' ');
    }
    // Names come in row order, not in the order of selecting: after rows 3 and 0 are added to a
    // selected row 1, this gives "r0 r1 r3".
    QString Selected() const {
        QStringList names;
        for (CHyperListItem* item : GetSelectedItems())
            names << Name(item);
        return names.join(' ');
    }
    CHyperListItem* Row(int i) const { return Items().at(static_cast<std::size_t>(i)).get(); }

    // Set the sorting switches before the first AddRow. A row gets its place when it is inserted
    // or replaced, and changing a switch does not by itself move rows that are already there.
    bool SortByName = false;
    bool SortBeforeEqual = false; // a comparison that is true for equal names as well
    bool WholeView = false;
    bool ReflowOnResize = false;
    QStringList Log;

protected:
    // Returns true when the new row belongs in front of the old one. The old row's data is the
    // first argument, so the two are crossed over below: "before" is the new name. With the strict
    // comparison equal names give false, and a new row lands behind its equals.
    bool CompareItems(void* oldData, void* newData) override {
        // Rows without a name (no data) are never sorted.
        if (!SortByName || oldData == nullptr || newData == nullptr)
            return false;
        const QString& before = *static_cast<QString*>(newData);
        const QString& after = *static_cast<QString*>(oldData);
        return SortBeforeEqual ? before <= after : before < after;
    }
    // The entry holds the selection as it stands at the moment of the call, so the log shows both
    // how often the view notified and what it had selected by then.
    void OnSelChanged() override { Log << QStringLiteral("sel[%1]").arg(Selected()); }
    // Both texts are filled in by one arg call, so a percent sign in a target cannot be taken for
    // a place marker. An empty target leaves two spaces in a row, as in "link 0  r1".
    void OnLinkClicked(int id, const QString& target, void*, CHyperListItem* item) override {
        Log << QStringLiteral("link %1 %2 %3").arg(id).arg(target, Name(item));
    }
    // The format set here is what the drag source must report afterwards; the drag test reads the
    // same 2 back through DragSource().Format().
    void OnBeginDrag(unsigned& format, int&) override {
        format = 2;
        Log << QStringLiteral("begin");
    }
    void OnEndDrag() override { Log << QStringLiteral("end"); }
    // Agrees to every drop it is asked about, so when OnDragTargetOver returns false in a test,
    // the refusal comes from the view itself. A null item is logged as "can -".
    bool CanDropOnItem(CHyperListItem* item, unsigned, int& effects) override {
        Log << QStringLiteral("can %1").arg(Name(item));
        effects = kEffectsMoveCopy | kEffectsActivate;
        return true;
    }
    // The base class handles the new size first. The layout width is then taken from the client
    // area and must be set before Reflow, which would otherwise lay the rows out for the old
    // width. With ReflowOnResize off, a resize leaves the wrapping alone.
    void resizeEvent(QResizeEvent* event) override {
        CHyperListView::resizeEvent(event);
        if (ReflowOnResize) {
            SetLayoutWidth(ClientSize().width());
            Reflow();
        }
    }

private:
    // Owns the names the rows point to. It is a deque because adding at the end never moves the
    // existing strings; in a vector, growth would leave earlier rows with dangling data pointers.
    std::deque<QString> m_names;
};

QPoint CenterOf(const CHyperRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// A point on the row's icon (not on its link).
QPoint OnIcon(const CTestList& list, int row) {
    // GetItemRect gives view coordinates, which shift with scrolling, so a point must be taken
    // after UpdateView and taken again once the list has scrolled. The icon is the place for
    // selection clicks, because a left click on the link goes to OnLinkClicked instead.
    const CHyperRect r = list.GetItemRect(list.Row(row)->Elements.front().get());
    return CenterOf(r);
}

QPoint OnLink(const CTestList& list, int row) {
    return CenterOf(list.GetItemRect(list.Row(row)->Elements.back().get()));
}

// Sends the event to the viewport, where a scroll area receives its mouse input. sendEvent returns
// only after the handlers have run, so the tests can check the result on the next line without
// turning the event loop.
void SendMouse(CTestList& list, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = {}) {
    QWidget* viewport = list.viewport();
    // Follows Qt's rules for the two button fields: a press names the button in both, a move has
    // no causing button but still lists the held one, and a release names the button while none is
    // held any more. Drag detection depends on the move showing a held button.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(pos), viewport->mapToGlobal(QPointF(pos)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, buttons, modifiers);
    QApplication::sendEvent(viewport, &event);
}

// Press and release at one point with the same modifiers. Both are needed, since some rules act on
// the press and others, such as a plain click on an already selected row, wait for the release.
void Click(CTestList& list, QPoint pos, Qt::KeyboardModifiers modifiers = {},
           Qt::MouseButton button = Qt::LeftButton) {
    SendMouse(list, QEvent::MouseButtonPress, pos, button, modifiers);
    SendMouse(list, QEvent::MouseButtonRelease, pos, button, modifiers);
}

// Rows r0 to r4, where name, link id and index agree, also under sorting. UpdateView comes last so
// that the rows have been measured before a test asks for their rectangles.
void FillFive(CTestList& list) {
    for (int i = 0; i < 5; ++i)
        list.AddRow(QStringLiteral("r%1").arg(i), i);
    list.UpdateView();
}

} // namespace

// By Qt Test convention a slot named with _data supplies the table for the slot of the same name,
// which runs once per table row. Each run builds its own list, so no selection, log or scroll
// position carries over between cases.
class HyperListViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Points the standard paths at test locations, so that anything stored through them during the
    // run stays apart from the user's own data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void insertsInSortOrder_data() {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("shown");
        QTest::newRow("unsorted keeps insertion order") << false << "c a b"
                                                        << "c a b";
        QTest::newRow("sorted, added backwards") << true << "e d c b a"
                                                 << "a b c d e";
        QTest::newRow("sorted, added shuffled") << true << "c e a d b"
                                                << "a b c d e";
        // The last b is compared with a and then with the first b; neither "b" < "a" nor "b" < "b"
        // holds, so it goes to the end.
        QTest::newRow("sorted, equal names keep arrival order") << true << "b a b"
                                                                << "a b b";
    }
    void insertsInSortOrder() {
        QFETCH(bool, sorted);
        QFETCH(QString, added);
        QFETCH(QString, shown);
        CTestList list;
        list.SortByName = sorted;
        int id = 0;
        for (const QString& name : added.split(' '))
            list.AddRow(name, id++);
        QCOMPARE(list.Order(), shown);
    }

    // The plain definition: walk from the head and insert before the first row the derived
    // view wants after the new one. The list must agree with it on any arrival order.
    void sortedInsertionMatchesTheWalkFromTheHead_data() {
        QTest::addColumn<bool>("beforeEqual");
        QTest::newRow("strict") << false;
        QTest::newRow("before equals") << true;
    }
    void sortedInsertionMatchesTheWalkFromTheHead() {
        QFETCH(bool, beforeEqual);
        CTestList list;
        list.SortByName = true;
        list.SortBeforeEqual = beforeEqual;
        QStringList model;
        // The fixed seed makes each run insert the same names in the same order, so a failure can
        // be repeated.
        QRandomGenerator random(4711);
        // 300 rows share at most 40 names, about seven rows to a name, so long runs of equals are
        // sure to occur. Names are padded to three characters, n00 to n39, which lets left(3)
        // below cut the name from a model entry.
        for (int i = 0; i < 300; ++i) {
            // Few distinct names, so that many are equal.
            const QString name = QStringLiteral("n%1").arg(random.bounded(40), 2, 10, QChar('0'));
            list.AddRow(name, i); // the link id tells equal names apart
            qsizetype at = 0;
            // Stops at the first entry the new name must precede. With n05 and n07 present,
            // another n07 goes to index 2 under the strict rule, behind its equal, and to index 1
            // under the other, in front of it.
            while (at < model.size() &&
                   !(beforeEqual ? name <= model[at].left(3) : name < model[at].left(3)))
                ++at;
            model.insert(at, QStringLiteral("%1/%2").arg(name).arg(i));
        }
        QStringList shown;
        // Builds the same "name/id" text from the real list. The id is read from the last element,
        // which is the link AddRow put there, and it exposes two equal names in the wrong order,
        // which names alone would not.
        for (const auto& item : list.Items())
            shown << QStringLiteral("%1/%2")
                         .arg(CTestList::Name(item.get()))
                         .arg(static_cast<const CHyperLinkElement&>(*item->Elements.back())
                                  .GetLinkId());
        QCOMPARE(shown, model);
    }

    // Spacing lies between rows only: the first row starts directly at the top margin and no extra
    // 4 pixels follow the last one. The comparison of a row's bottom with the total height holds
    // because the list is not scrolled.
    void walkStacksRowsWithSpacing() {
        CTestList list;
        list.SetItemSpacing(4);
        FillFive(list);
        const CHyperRect first = list.GetItemRect(list.Row(0));
        QCOMPARE(first.Left, list.LeftMargin());
        QCOMPARE(first.Top, list.TopMargin());
        for (int i = 1; i < 5; ++i)
            QCOMPARE(list.GetItemRect(list.Row(i)).Top,
                     list.GetItemRect(list.Row(i - 1)).Bottom + 4);
        // The scroll size ends with the last row and the bottom margin.
        QCOMPARE(list.TotalSize().height(),
                 list.GetItemRect(list.Row(4)).Bottom + list.BottomMargin());
    }

    // Gap pixels belong to the row under them. If r1 starts at 30, y 24 is still r0 and 25 to 29
    // already give r1. Above the top margin and past the last bottom there is no row. The list is
    // unscrolled, so view and document heights are equal here.
    void hitTestGivesTheGapToTheRowBelow() {
        CTestList list;
        list.SetItemSpacing(6);
        FillFive(list);
        const CHyperRect second = list.GetItemRect(list.Row(1));
        QCOMPARE(CTestList::Name(list.HitTestItem(list.TopMargin())), QStringLiteral("r0"));
        // The first row ends at second.Top - 6 (bottoms count as the row's own).
        QCOMPARE(CTestList::Name(list.HitTestItem(second.Top - 6)), QStringLiteral("r0"));
        QCOMPARE(CTestList::Name(list.HitTestItem(second.Top - 5)), QStringLiteral("r1"));
        QCOMPARE(CTestList::Name(list.HitTestItem(second.Top - 1)), QStringLiteral("r1"));
        QCOMPARE(CTestList::Name(list.HitTestItem(second.Bottom - 1)), QStringLiteral("r1"));
        QCOMPARE(list.HitTestItem(list.GetItemRect(list.Row(4)).Bottom + 1), nullptr);
        QCOMPARE(list.HitTestItem(list.TopMargin() - 1), nullptr);
    }

    // Each step: "<row><modifier>" with modifier c (Ctrl), s (Shift) or none; row 9 is below
    // the last row.
    void clickSelectionRules_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("anchor");
        QTest::newRow("plain click") << "1"
                                     << "r1"
                                     << "r1";
        QTest::newRow("plain click replaces") << "1 3"
                                              << "r3"
                                              << "r3";
        QTest::newRow("ctrl adds") << "1 3c"
                                   << "r1 r3"
                                   << "r3";
        // Ctrl toggles: r0, then r0 r2, then r0 r2 r4, then r2 goes again. The anchor still moves
        // to r2, so a row can be the anchor without being selected.
        QTest::newRow("ctrl on a selected row removes it only") << "0 2c 4c 2c"
                                                                << "r0 r4"
                                                                << "r2";
        // The first row is not just the start of the range; it also becomes the anchor for later
        // Shift clicks.
        QTest::newRow("shift without anchor starts at the first row") << "2s"
                                                                      << "r0 r1 r2"
                                                                      << "r0";
        QTest::newRow("shift below the anchor") << "1 3s"
                                                << "r1 r2 r3"
                                                << "r1";
        // Ctrl moves the anchor to r3, and Shift then selects r1 to r3 as the whole selection, so
        // r0 drops out although it was picked before.
        QTest::newRow("shift above the anchor, others unselected") << "0 3c 1s"
                                                                   << "r1 r2 r3"
                                                                   << "r3";
        // The second Shift click replaces the range r2 to r4 by r0 to r2 instead of extending it,
        // because both are measured from the same anchor r2.
        QTest::newRow("shift twice keeps the anchor") << "2 4s 0s"
                                                      << "r0 r1 r2"
                                                      << "r2";
        QTest::newRow("click below the last row clears") << "1 3c 9"
                                                         << ""
                                                         << "-";
    }
    // Each step is read as a row digit and an optional modifier letter. Digit 9 stands for a point
    // 5 pixels under the last row.
    void clickSelectionRules() {
        QFETCH(QString, clicks);
        QFETCH(QString, selected);
        QFETCH(QString, anchor);
        CTestList list;
        FillFive(list);
        const int belowLast = list.GetItemRect(list.Row(4)).Bottom + 5;
        for (const QString& step : clicks.split(' ')) {
            const int row = step.left(1).toInt();
            Qt::KeyboardModifiers modifiers;
            if (step.endsWith('c'))
                modifiers = Qt::ControlModifier;
            if (step.endsWith('s'))
                modifiers = Qt::ShiftModifier;
            const QPoint pos = row == 9 ? QPoint(20, belowLast) : OnIcon(list, row);
            Click(list, pos, modifiers);
        }
        QCOMPARE(list.Selected(), selected);
        QCOMPARE(CTestList::Name(list.AnchorItem()), anchor);
        // Every click reported the selection it left.
        QCOMPARE(list.Log.size(), clicks.split(' ').size() + 0);
        QCOMPARE(list.Log.last(), QStringLiteral("sel[%1]").arg(selected));
    }

    // A press on a row that is already selected may be the start of dragging the whole selection,
    // so it moves only the focus and notifies nobody. The release without a drag then reduces the
    // selection to that row, with a single notification.
    void pressOnSelectedRowDecidesOnRelease() {
        CTestList list;
        FillFive(list);
        Click(list, OnIcon(list, 1));
        Click(list, OnIcon(list, 3), Qt::ShiftModifier);
        list.Log.clear();
        SendMouse(list, QEvent::MouseButtonPress, OnIcon(list, 2), Qt::LeftButton);
        QCOMPARE(list.Selected(), QStringLiteral("r1 r2 r3"));
        QCOMPARE(CTestList::Name(list.FocusItem()), QStringLiteral("r2"));
        QVERIFY(list.Log.isEmpty());
        SendMouse(list, QEvent::MouseButtonRelease, OnIcon(list, 2), Qt::LeftButton);
        QCOMPARE(list.Selected(), QStringLiteral("r2"));
        QCOMPARE(list.Log, QStringList{QStringLiteral("sel[r2]")});
    }

    void dragPastTheThresholdTakesTheWholeSelection_data() {
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("drags");
        QTest::newRow("8 pixels is still a click") << 8 << false;
        QTest::newRow("9 pixels drag") << 9 << true;
    }
    // Rows r0 to r2 are selected and the press lands on r1, so both outcomes start alike. Past the
    // threshold all three rows are dragged and stay selected; short of it the release is an
    // ordinary click that leaves r1 alone.
    void dragPastTheThresholdTakesTheWholeSelection() {
        QFETCH(int, distance);
        QFETCH(bool, drags);
        CTestList list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        FillFive(list);
        Click(list, OnIcon(list, 0));
        Click(list, OnIcon(list, 2), Qt::ShiftModifier);
        list.Log.clear();
        const QPoint press = OnIcon(list, 1);
        SendMouse(list, QEvent::MouseButtonPress, press, Qt::LeftButton);
        QVERIFY(list.DragSource().IsCaptured());
        SendMouse(list, QEvent::MouseMove, press + QPoint(distance, 0), Qt::LeftButton);
        QCOMPARE(list.DragSource().IsDragging(), drags);
        SendMouse(list, QEvent::MouseButtonRelease, press + QPoint(distance, 0), Qt::LeftButton);
        // Only the first and last entries are compared, since CanDropOnItem writes to the same log
        // and may be asked while the drag is under way.
        if (drags) {
            QVERIFY(list.DragSource().SeveralItems());
            QCOMPARE(list.DragSource().Format(), 2u);
            QCOMPARE(list.Log.first(), QStringLiteral("begin"));
            QCOMPARE(list.Log.last(), QStringLiteral("end"));
            QCOMPARE(list.Selected(), QStringLiteral("r0 r1 r2"));
        } else {
            QCOMPARE(list.Log, QStringList{QStringLiteral("sel[r1]")});
        }
        // The capture taken on the press must end with the release on both paths, or later moves
        // would still count towards a drag.
        QVERIFY(!list.DragSource().IsCaptured());
    }

    // A link click needs press and release on the same link. It reports id, target and row, here
    // "link 3 tr3 r3", and leaves r0 selected. The right button at the same spot is treated as a
    // click on the row.
    void linkClicksLeaveTheSelection() {
        CTestList list;
        FillFive(list);
        Click(list, OnIcon(list, 0));
        list.Log.clear();
        Click(list, OnLink(list, 3));
        QCOMPARE(list.Log, QStringList{QStringLiteral("link 3 tr3 r3")});
        QCOMPARE(list.Selected(), QStringLiteral("r0"));
        // A press on the link and a release elsewhere is no click.
        SendMouse(list, QEvent::MouseButtonPress, OnLink(list, 3), Qt::LeftButton);
        SendMouse(list, QEvent::MouseButtonRelease, OnIcon(list, 3), Qt::LeftButton);
        QCOMPARE(list.Log.size(), 1);
        // The right button never presses links: it selects the row.
        Click(list, OnLink(list, 3), {}, Qt::RightButton);
        QCOMPARE(list.Selected(), QStringLiteral("r3"));
    }

    void passiveLinksAndDisabledSelection() {
        CTestList list;
        list.EnableSelection(false);
        list.AddRow(QStringLiteral("r0"), 0);
        // This row has no data, which is enough because nothing here asks for its name. The
        // passive link is its only element, so the centre of the whole row falls on it.
        list.AddItem(nullptr);
        list.AddLink(QStringLiteral("passive"), 7, QString(), nullptr, kFlagPassiveLink);
        list.UpdateView();
        Click(list, OnIcon(list, 0));
        QCOMPARE(list.Selected(), QString());
        QVERIFY(list.Log.isEmpty());
        const QPoint passive = CenterOf(list.GetItemRect(list.Row(1)));
        list.TrackHotElement(passive);
        QCOMPARE(list.HotElement(), nullptr);
        Click(list, passive);
        QVERIFY(list.Log.isEmpty());
        // An ordinary link still turns hot while selection is off, which shows that it was the
        // passive flag that kept the other one cold.
        list.TrackHotElement(OnLink(list, 0));
        QCOMPARE(list.HotElement(), list.Row(0)->Elements.back().get());
    }

    void hoverLookEndsOnceTheMouseHasLeft() {
        CTestList list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        FillFive(list);
        const QPoint link = OnLink(list, 2);
        // The real cursor has to be moved as well, because OnHotTimer is given no position and
        // goes by where the mouse is. The timer handler is called directly, so the test need not
        // wait for it.
        QCursor::setPos(list.viewport()->mapToGlobal(link));
        list.TrackHotElement(link);
        QCOMPARE(list.HotElement(), list.Row(2)->Elements.back().get());
        QCOMPARE(list.DrawState(*list.Row(2), *list.HotElement()), kStateHot);
        list.OnHotTimer(); // still inside: stays hot
        QVERIFY(list.HotElement() != nullptr);
        QCursor::setPos(list.viewport()->mapToGlobal(QPoint(-50, -50)));
        list.OnHotTimer();
        QCOMPARE(list.HotElement(), nullptr);
    }

    void focusFrameOnlyWhileFocused() {
        QWidget window;
        // Created with new because the window, as parent, deletes both children. The second widget
        // sits below the list, at 210 against a list height of 200, and exists only to hold the
        // keyboard focus while the list does not.
        auto* list = new CTestList;
        list->setParent(&window);
        auto* other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        other->setGeometry(0, 210, 10, 10);
        window.resize(300, 230);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        other->setFocus();
        FillFive(*list);
        // Makes r0 the focus row while the other widget keeps the keyboard focus. The frame needs
        // both a focus row and a focused view, so nothing is drawn yet.
        Click(*list, OnIcon(*list, 0));
        const CHyperRect link = list->GetItemRect(list->Row(0)->Elements.back().get());
        // Two neighbouring pixels of the frame's top edge, in the white margin above the row:
        // the dotted frame inverts one of them.
        auto frameEdge = [&] {
            // Grabs the viewport anew on each call, so every comparison sees the current drawing.
            const QImage image = list->viewport()->grab().toImage();
            return QStringLiteral("%1 %2").arg(
                image.pixelColor(link.Left + 2, link.Top - 1).name(),
                image.pixelColor(link.Left + 3, link.Top - 1).name());
        };
        QVERIFY(!list->FocusFrameShown());
        QCOMPARE(frameEdge(), QStringLiteral("#ffffff #ffffff"));
        list->setFocus();
        // Focus changes may arrive through the event loop, so this waits for them instead of
        // checking once.
        QTRY_VERIFY(list->hasFocus());
        QVERIFY(list->FocusFrameShown());
        const QString focused = frameEdge();
        // Both orders are accepted, since which of two neighbouring pixels carries the dot depends
        // on where the link happens to start.
        QVERIFY2(focused == "#000000 #ffffff" || focused == "#ffffff #000000", qPrintable(focused));
        other->setFocus();
        QTRY_VERIFY(!list->FocusFrameShown());
        QCOMPARE(frameEdge(), QStringLiteral("#ffffff #ffffff"));
    }

    // Marking replaces earlier marks: after r1 and r3 were cut, marking with only r2 selected
    // leaves r2 as the sole cut row. The marks are stored on the rows, and a row that is cut and
    // selected draws with both state bits.
    void cutMarksFollowTheSelection() {
        CTestList list;
        FillFive(list);
        Click(list, OnIcon(list, 1));
        Click(list, OnIcon(list, 3), Qt::ControlModifier);
        list.MarkSelectedAsCut();
        QStringList cut;
        for (const auto& item : list.Items())
            cut << (item->Cut ? "x" : ".");
        QCOMPARE(cut.join(QString()), QStringLiteral(".x.x."));
        const CHyperElement& icon = *list.Row(1)->Elements.front();
        QCOMPARE(list.DrawState(*list.Row(1), icon), kStateCut | kStateSelected);
        Click(list, OnIcon(list, 2));
        list.MarkSelectedAsCut();
        QVERIFY(!list.Row(1)->Cut && list.Row(2)->Cut && !list.Row(3)->Cut);
        list.ClearCutMarks();
        QVERIFY(std::none_of(list.Items().begin(), list.Items().end(),
                             [](const auto& item) { return item->Cut; }));
    }

    void replaceItemRebuildsAndSortsAgain() {
        CTestList list;
        list.SortByName = true;
        FillFive(list);
        // Held as a pointer, because the item survives the move within the list while its index
        // changes from 1 to 4.
        CHyperListItem* row = list.Row(1);
        list.TrackHotElement(OnLink(list, 1));
        QVERIFY(list.HotElement() != nullptr);
        // The row keeps the address of this string, so it must outlive the list. A plain local
        // declared here would be destroyed before the list is.
        static QString renamed = QStringLiteral("z");
        list.ReplaceItem(row, &renamed);
        // The old content went, and with it the hot link that pointed into it.
        QVERIFY(row->Elements.empty());
        QCOMPARE(list.HotElement(), nullptr);
        QCOMPARE(list.CurrentItem(), row);
        QCOMPARE(list.Order(), QStringLiteral("r0 r2 r3 r4 z"));
        // Goes into the emptied row because ReplaceItem made it the current item. The row was
        // already sorted by its new name, so the content can follow afterwards.
        list.AddLink(QStringLiteral("z"), 9, QString(), nullptr, kFlagFocus);
        list.EndItemUpdateAndSelect(false);
        QCOMPARE(list.Selected(), QStringLiteral("z"));
        QCOMPARE(list.FocusItem(), row);
        list.EndItemUpdateAndSelect(true);
        QCOMPARE(list.Selected(), QString());
        QCOMPARE(list.Log.last(), QStringLiteral("sel[]"));
    }

    // UpdateView measures without scrolling; EndItemUpdate brings the current row into view. The
    // view moves no further than needed: a row below ends at the bottom margin, a row above starts
    // at the top margin, and a visible row causes no movement.
    void endItemUpdateScrollsTheRowIntoView() {
        CTestList list;
        list.resize(300, 60);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        for (int i = 0; i < 20; ++i)
            list.AddRow(QStringLiteral("r%1").arg(i, 2, 10, QLatin1Char('0')), i);
        list.UpdateView();
        QCOMPARE(list.ScrollPosition().y(), 0);
        list.EndItemUpdate(); // the current item is the last row added
        const CHyperRect last = list.GetItemRect(list.Row(19));
        QCOMPARE(last.Bottom + list.BottomMargin(), list.ClientSize().height());
        QCOMPARE(list.ScrollPosition().x(), 0);
        // A row above the visible part comes back with the top margin above it.
        list.EnsureVisible(list.Row(2));
        QCOMPARE(list.GetItemRect(list.Row(2)).Top, list.TopMargin());
        list.EnsureVisible(list.Row(3)); // visible: nothing moves
        QCOMPARE(list.GetItemRect(list.Row(2)).Top, list.TopMargin());
    }

    void reflowsOnResize() {
        CTestList list;
        // Has to be on before the list is shown and resized, so that the text added later wraps to
        // the real client width. The narrow layout is then produced by the resize alone.
        list.ReflowOnResize = true;
        list.resize(400, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QString words = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota "
                                             "kappa lambda mu nu xi omicron pi rho sigma tau");
        for (int i = 0; i < 3; ++i) {
            list.AddItem(nullptr);
            list.AddText(QStringLiteral("head"), 0);
            list.NewLine();
            list.AddText(words, kFlagWrap);
        }
        list.UpdateView();
        const int wideHeight = list.GetItemRect(list.Row(0)).Height();
        const int wideTotal = list.TotalSize().height();
        list.resize(160, 200);
        const int narrowHeight = list.GetItemRect(list.Row(0)).Height();
        QVERIFY(narrowHeight > wideHeight);
        QVERIFY(list.TotalSize().height() > wideTotal);
        // No spacing was set, so after the re-flow each row must begin exactly where the taller
        // row above it now ends.
        QCOMPARE(list.GetItemRect(list.Row(1)).Top, list.GetItemRect(list.Row(0)).Bottom);
        // Re-flowing back gives the first layout again.
        list.resize(400, 200);
        QCOMPARE(list.GetItemRect(list.Row(0)).Height(), wideHeight);
    }

    void deletionForgetsEveryReference() {
        CTestList list;
        FillFive(list);
        Click(list, OnIcon(list, 2));
        Click(list, OnIcon(list, 3), Qt::ControlModifier);
        list.TrackHotElement(OnLink(list, 3));
        list.Log.clear();
        // The references become null and do not move to a neighbour. r2 stays selected, so the one
        // notification lists it.
        list.DeleteItem(list.Row(3)); // selected, focus, anchor and hot
        QCOMPARE(list.Log, QStringList{QStringLiteral("sel[r2]")});
        QCOMPARE(list.FocusItem(), nullptr);
        QCOMPARE(list.AnchorItem(), nullptr);
        QCOMPARE(list.HotElement(), nullptr);
        list.DeleteItem(list.Row(0)); // not selected: no notification
        QCOMPARE(list.Log.size(), 1);
        QCOMPARE(list.Order(), QStringLiteral("r1 r2 r4"));
        list.DeleteItem(nullptr);
        list.DeleteAllItems();
        list.DeleteAllItems(); // even on an empty list
        // The first entry, from deleting r3, is skipped. DeleteAllItems notifies on every call,
        // the one on an empty list included, unlike DeleteItem, which is silent for an unselected
        // row.
        QCOMPARE(list.Log.mid(1), (QStringList{QStringLiteral("sel[]"), QStringLiteral("sel[]")}));
        QCOMPARE(list.CurrentItem(), nullptr);
        list.AddText(QStringLiteral("no current item"), 0); // ignored
        QVERIFY(list.Items().empty());
    }

    void deletingSeveralRowsForgetsThemAndTellsOfTheSelectionOnce() {
        CTestList list;
        FillFive(list);
        Click(list, OnIcon(list, 1));
        Click(list, OnIcon(list, 3), Qt::ControlModifier);
        list.TrackHotElement(OnLink(list, 3));
        list.Log.clear();
        // A row named twice and a null row are passed over.
        list.DeleteItems({list.Row(3), list.Row(0), list.Row(3), nullptr});
        QCOMPARE(list.Log, QStringList{QStringLiteral("sel[r1]")});
        QCOMPARE(list.Order(), QStringLiteral("r1 r2 r4"));
        QCOMPARE(list.FocusItem(), nullptr);
        QCOMPARE(list.AnchorItem(), nullptr);
        QCOMPARE(list.HotElement(), nullptr);
        // The rows left are measured again: they follow each other from the top.
        QCOMPARE(list.GetItemRect(list.Row(1)).Top, list.GetItemRect(list.Row(0)).Bottom);
        list.DeleteItems({list.Row(2)}); // not selected: no notification
        QCOMPARE(list.Log.size(), 1);
        list.DeleteItems({});
        QCOMPARE(list.Order(), QStringLiteral("r1 r2"));
    }

    void selectingSeveralRowsMovesTheFocusToTheLastAndTellsOnce() {
        CTestList list;
        FillFive(list);
        Click(list, OnIcon(list, 1));
        list.Log.clear();
        // Focus and anchor follow the argument order, so they end on r0, while the selection reads
        // in row order. r1 was selected before and simply stays.
        list.SelectAlso({list.Row(3), list.Row(1), nullptr, list.Row(0)});
        QCOMPARE(list.Selected(), QStringLiteral("r0 r1 r3"));
        QCOMPARE(list.Log, QStringList{QStringLiteral("sel[r0 r1 r3]")});
        QCOMPARE(list.FocusItem(), list.Row(0));
        QCOMPARE(list.AnchorItem(), list.Row(0));
        // Rows selected already change nothing and are not told of.
        list.SelectAlso({list.Row(1), list.Row(3)});
        list.SelectAlso({});
        QCOMPARE(list.Log.size(), 1);
        QCOMPARE(list.FocusItem(), list.Row(0));
    }

    // Dragging uses the same gap rule as the hit test: 3 pixels above r1, inside the 6 pixel gap,
    // means r1. Below the last row the view refuses without asking CanDropOnItem, which is why the
    // log holds only two "can" entries for three moves.
    void dropTargetPicksTheRowByHeight() {
        CTestList list;
        list.SetItemSpacing(6);
        FillFive(list);
        list.OnDragTargetEnter();
        QVERIFY(list.InDropMode());
        int effects = 0;
        const int gapAboveSecond = list.GetItemRect(list.Row(1)).Top - 3;
        QVERIFY(list.OnDragTargetOver(30, gapAboveSecond, 1, effects));
        QCOMPARE(list.DropItem(), list.Row(1));
        QCOMPARE(list.DrawState(*list.Row(1), *list.Row(1)->Elements.front()), kStateDropTarget);
        QVERIFY(!list.OnDragTargetOver(30, list.GetItemRect(list.Row(4)).Bottom + 4, 1, effects));
        QCOMPARE(list.DropItem(), nullptr);
        QVERIFY(list.OnDragTargetOver(30, gapAboveSecond, 1, effects));
        // Hovering first reports a link click with id 0 and an empty target, then selects the row.
        // The second hover finds r1 selected and logs nothing, so a resting drag does not repeat
        // the action.
        list.OnDragTargetHover(30, gapAboveSecond, 1);
        QCOMPARE(list.Selected(), QStringLiteral("r1"));
        list.OnDragTargetHover(30, gapAboveSecond, 1); // selected already: nothing
        QCOMPARE(list.Log, (QStringList{"can r1", "can r1", "link 0  r1", "sel[r1]"}));
        list.OnDragTargetLeave();
        QVERIFY(!list.InDropMode());
        QCOMPARE(list.DropItem(), nullptr);
    }

    // At y 1000 there is no row, yet the drop is accepted: the view asks CanDropOnItem with a null
    // item and leaves DropItem null.
    void wholeViewDropAsksWithoutRow() {
        CTestList list;
        list.SetWholeViewDrop(true);
        FillFive(list);
        int effects = 0;
        QVERIFY(list.OnDragTargetOver(30, 1000, 1, effects));
        QCOMPARE(list.Log, QStringList{QStringLiteral("can -")});
        QCOMPARE(list.DropItem(), nullptr);
    }
};

// Supplies main with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(HyperListViewTest)
#include "HyperListViewTest.moc"
