// The drag source shared by trees and lists: threshold, tracking with Ctrl, the cursor rule,
// hover and auto-scroll timers, Escape, the drop sequence and the right-button drop menu.
// Timers are fired by calling their handlers; nothing here waits on the clock.

#include "ui/hyperview/HyperDragSource.h"
#include "ui/hyperview/HyperDropMenu.h"
#include "ui/hyperview/HyperView.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include <functional>
#include <memory>

using namespace qv;

namespace {

// A target that records the protocol calls and answers with a fixed effects word.
class CTargetView : public CHyperView {
public:
    explicit CTargetView(QStringList& log) : m_log(log) {}
    // Read at each over call, so a test can change what the target offers in the middle of a drag.
    // The hover test removes the activate bit this way.
    int Effects = kEffectsMoveCopy | kEffectsActivate;
    bool Accept = true;

    void OnDragTargetEnter() override { m_log << QStringLiteral("enter"); }
    // The format goes into the log entry, so "over 2" also shows that the number set by
    // BeginDragFromSource reached the target unchanged.
    bool OnDragTargetOver(int, int, unsigned format, int& effects) override {
        m_log << QStringLiteral("over %1").arg(format);
        effects = Effects;
        return Accept;
    }
    void OnDragTargetHover(int, int, unsigned) override { m_log << QStringLiteral("hover"); }
    // Really scrolls as well as logging, so the auto-scroll test can check both the number of
    // calls and the position they lead to.
    void OnDragTargetScroll(bool up) override {
        m_log << (up ? QStringLiteral("scroll up") : QStringLiteral("scroll down"));
        ScrollTo(0, DragScrollY(up));
    }
    void OnDragTargetDrop() override { m_log << QStringLiteral("drop"); }
    void OnDragTargetLeave() override { m_log << QStringLiteral("leave"); }

private:
    // The fixture's list, shared with the source view. Because both sides append to one list, the
    // tests can compare the order of calls between source and target. The list must outlive the
    // view.
    QStringList& m_log;
};

// A source view with one pretend selection; it records the source-side calls.
class CSourceView : public CHyperView, public CHyperDragSource::IClient {
public:
    // One object serves as both the view and the drag client. Source is declared before m_log and
    // so is built first; its constructor must not call back into the client methods, which write
    // to a log reference that is not yet bound.
    CSourceView(QStringList& log, EDropOrder order) : Source(*this, *this, order), m_log(log) {}
    CHyperDragSource Source;
    int Allowed = kEffectsMoveCopy;
    bool Several = false;

    // Always agrees to the drag, so no test sees a refusal. The three outputs are copied here when
    // the drag begins, so changing Allowed or Several affects the next drag, not the running one.
    EDragStart BeginDragFromSource(unsigned& format, int& allowed, bool& several) override {
        m_log << QStringLiteral("begin");
        format = 2;
        allowed = Allowed;
        several = Several;
        return EDragStart::Start;
    }
    // Which of this and the copy call appears in the log tells the tests what effect the drop
    // finally had.
    void DropMoveFromSource(CHyperView&) override { m_log << QStringLiteral("move"); }
    void DropCopyFromSource(CHyperView&) override { m_log << QStringLiteral("copy"); }
    void EndDragFromSource() override { m_log << QStringLiteral("end"); }
    // Null means there is nothing to give to other programs, and the drag then stays inside the
    // window. Otherwise the caller takes ownership of fresh data holding one text.
    std::unique_ptr<QMimeData> OutsideDragData() override {
        if (!OffersData)
            return nullptr;
        auto offered = std::make_unique<QMimeData>();
        offered->setText(QStringLiteral("https://example.org/"));
        return offered;
    }
    bool OffersData = false;

private:
    QStringList& m_log;
};

// The default of no modifiers is what a release of Ctrl needs: by the time the event arrives, the
// key no longer counts as held.
QKeyEvent Key(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = {}) {
    return QKeyEvent(type, key, modifiers);
}

} // namespace

// Qt Test runs init and cleanup around each test function and each of its data rows, so every row
// gets a new window with idle drag sources. A slot ending in _data fills the rows of the slot with
// the same name.
class HyperDragTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void dragStartsBeyondEightPixels_data();
    void dragStartsBeyondEightPixels();
    void cursorRule_data();
    void cursorRule();
    void ctrlSwitchesBetweenMoveAndCopy();
    void dropSequenceByFamily_data();
    void dropSequenceByFamily();
    void rightButtonDropAsksTheMenu_data();
    void rightButtonDropAsksTheMenu();
    void dropMenuGreysWhatIsNotAllowed();
    void hoverActivatesOncePerRest();
    void autoScrollsAboveAViewUntilTheTop();
    void escapeCancels();
    void dropOnOtherWidgetsDropsNothing();
    void leavingTheWindowGoesOnAsADesktopDrag_data();
    void leavingTheWindowGoesOnAsADesktopDrag();

private:
    // Press in the source, then move into the target (the first move starts the drag).
    void StartDragIntoTarget(bool right = false, Qt::KeyboardModifiers modifiers = {});
    QPoint InTarget() const;

    // Lives in the fixture, not in the window, because both views hold references to it until
    // cleanup deletes them.
    QStringList m_log;
    // Owns the views and the label through Qt's parent link. The pointers below are valid only
    // between init and cleanup.
    QWidget* m_window = nullptr;
    CSourceView* m_source = nullptr;
    CTargetView* m_target = nullptr;
    QLabel* m_label = nullptr;
};

void HyperDragTest::init() {
    // The fixture object survives from row to row, so entries of the previous row have to go.
    m_log.clear();
    m_window = new QWidget;
    auto* layout = new QHBoxLayout(m_window);
    // The auto-scroll test points 20 pixels above the target, which falls inside these 60 pixels.
    layout->setContentsMargins(0, 60, 0, 0); // an empty band above the views
    // The order of the leave and drop calls is fixed in the constructor, which is why
    // dropSequenceByFamily has to swap in another source view.
    m_source = new CSourceView(m_log, EDropOrder::LeaveBeforeDrop);
    m_target = new CTargetView(m_log);
    m_label = new QLabel(QStringLiteral("not a view"));
    layout->addWidget(m_source);
    layout->addWidget(m_target);
    layout->addWidget(m_label);
    m_window->resize(600, 300);
    m_window->show();
    // Positions are mapped through global coordinates and widgets are looked up under the mouse,
    // so the window must be on screen before a test moves anything.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Answers the right-button menu without showing one. Tests that need another choice install
    // their own function over it.
    m_source->Source.SetDropMenu([](const QPoint&, int) { return kEffectNone; });
}

void HyperDragTest::cleanup() {
    delete m_window;
}

// The source is fed mouse positions relative to its own viewport, even when the mouse is over
// another widget, as happens under mouse capture. A point 30 pixels into the target therefore goes
// to global coordinates and back, and lands beyond the source's edge.
QPoint HyperDragTest::InTarget() const {
    // The target's position in the source's client coordinates.
    return m_source->viewport()->mapFromGlobal(m_target->viewport()->mapToGlobal(QPoint(30, 30)));
}

// One move is enough: it crosses the threshold and already lies over the target, so the log
// afterwards reads begin, enter, over 2.
void HyperDragTest::StartDragIntoTarget(bool right, Qt::KeyboardModifiers modifiers) {
    m_source->Source.Press(QPoint(20, 20), right);
    QVERIFY(m_source->Source.Move(InTarget(), modifiers));
    QVERIFY(m_source->Source.IsDragging());
}

// The limit applies to each axis by itself and 8 is still a click. The move (-8, -8) covers about
// 11 pixels in a straight line and does not drag, while (9, 0) does.
void HyperDragTest::dragStartsBeyondEightPixels_data() {
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<bool>("drags");
    QTest::newRow("8 right") << QPoint(8, 0) << false;
    QTest::newRow("8 up and left") << QPoint(-8, -8) << false;
    QTest::newRow("9 right") << QPoint(9, 0) << true;
    QTest::newRow("9 down") << QPoint(0, 9) << true;
    QTest::newRow("9 left") << QPoint(-9, 3) << true;
}

void HyperDragTest::dragStartsBeyondEightPixels() {
    QFETCH(QPoint, move);
    QFETCH(bool, drags);
    CHyperDragSource& source = m_source->Source;
    source.Press(QPoint(40, 40), false);
    QVERIFY(source.IsCaptured());
    // Move reports the event as handled from the press on, even while the distance is still too
    // small for a drag.
    QVERIFY(source.Move(QPoint(40, 40) + move, {}));
    QCOMPARE(source.IsDragging(), drags);
    // The client is asked to begin only once the threshold is crossed, so a plain click never
    // reaches it.
    QCOMPARE(m_log.contains(QStringLiteral("begin")), drags);
    // Without a drag, Release must return false so that the click is treated as one. With a drag
    // either result passes here; the other tests check that case.
    QVERIFY(!source.Release(QPoint(40, 40) + move) || drags);
    QVERIFY(!source.IsCaptured());
}

// Effects are bit masks: in these rows 1 is move, 2 is copy and 3 permits both. The wanted effect
// has to be in both the source's and the target's mask.
void HyperDragTest::cursorRule_data() {
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("allowed");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("several");
    QTest::addColumn<int>("cursor");
    using C = EDragCursor;
    QTest::newRow("move") << 1 << 3 << 3 << false << false << int(C::Move);
    QTest::newRow("copy") << 2 << 3 << 3 << false << false << int(C::Copy);
    // Wanted 2 and allowed 1 share no bit, so entry is refused although the target would take a
    // copy. The next row has the same clash on the target's side.
    QTest::newRow("copy not allowed") << 2 << 1 << 3 << false << false << int(C::NoEntry);
    QTest::newRow("copy not permitted") << 2 << 3 << 1 << false << false << int(C::NoEntry);
    // With the right button the menu settles the effect at the drop, so the cursor does not
    // promise a copy beforehand.
    QTest::newRow("right button copy") << 2 << 3 << 3 << true << false << int(C::Move);
    QTest::newRow("several move") << 1 << 3 << 3 << false << true << int(C::MoveSeveral);
    QTest::newRow("several copy") << 2 << 3 << 3 << false << true << int(C::CopySeveral);
    // The target takes neither move nor copy but can be activated by resting on it, so it gets an
    // arrow and not the no-entry cursor.
    QTest::newRow("activate only") << 1 << 3 << 0x80 << false << false << int(C::Arrow);
    // A target that answers with no bits at all leaves the cursor as it was, unlike one that
    // offers only the wrong effect.
    QTest::newRow("nothing") << 1 << 3 << 0 << false << false << int(C::Unchanged);
    QTest::newRow("none wanted") << 0 << 3 << 3 << false << false << int(C::NoEntry);
}

void HyperDragTest::cursorRule() {
    QFETCH(int, effect);
    QFETCH(int, allowed);
    QFETCH(int, target);
    QFETCH(bool, right);
    QFETCH(bool, several);
    QFETCH(int, cursor);
    // CursorFor is static and depends only on its arguments, so the rule is checked without
    // starting a drag. Both sides are compared as int, the type of the data column.
    QCOMPARE(int(CHyperDragSource::CursorFor(effect, allowed, target, right, several)), cursor);
}

void HyperDragTest::ctrlSwitchesBetweenMoveAndCopy() {
    StartDragIntoTarget();
    CHyperDragSource& source = m_source->Source;
    QCOMPARE(source.Cursor(), EDragCursor::Move);
    QCOMPARE(source.CurrentTarget(), m_target);
    QCOMPARE(source.Format(), 2u);
    // Without moving the mouse.
    QVERIFY(!source.KeyPress(Key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier)));
    // The key event alone has to update effect and cursor, since no Move comes while the mouse
    // rests.
    QCOMPARE(source.Effect(), kEffectCopy);
    QCOMPARE(source.Cursor(), EDragCursor::Copy);
    source.KeyRelease(Key(QEvent::KeyRelease, Qt::Key_Control));
    QCOMPARE(source.Effect(), kEffectMove);
    QCOMPARE(source.Cursor(), EDragCursor::Move);
    // Limited to move, Ctrl shows the no-entry cursor.
    QVERIFY(source.Release(InTarget()));
    // Set between the drags, because the source asks for the allowed effects only when a drag
    // begins.
    m_source->Allowed = kEffectMove;
    StartDragIntoTarget({}, Qt::ControlModifier);
    QCOMPARE(source.Cursor(), EDragCursor::NoEntry);
    // Release returns true although nothing could be dropped: it ended a drag, so it must not
    // count as a click.
    QVERIFY(source.Release(InTarget()));
}

// The first three entries come from starting the drag, the rest from the release. Both families
// ask the target once more before dropping, and both call the target's drop before the source's
// move. They differ only in whether leave comes ahead of that last question or after the move.
void HyperDragTest::dropSequenceByFamily_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("list") << int(EDropOrder::LeaveBeforeDrop)
                          << QStringList{"begin",  "enter", "over 2", "leave",
                                         "over 2", "drop",  "move",   "end"};
    QTest::newRow("tree") << int(EDropOrder::LeaveAfterDrop)
                          << QStringList{"begin", "enter", "over 2", "over 2",
                                         "drop",  "move",  "leave",  "end"};
}

void HyperDragTest::dropSequenceByFamily() {
    QFETCH(int, order);
    QFETCH(QStringList, expected);
    auto* source = new CSourceView(m_log, EDropOrder(order));
    // The layout hands back the item that held the old view; it is ours to delete.
    const std::unique_ptr<QLayoutItem> replaced(
        m_window->layout()->replaceWidget(m_source, source));
    // replaceWidget takes the old view out of the layout but does not delete it, and it would
    // otherwise stay a child of the window.
    delete m_source;
    m_source = source;
    // A child added to a window that is already visible stays hidden until it is shown.
    m_source->show();
    // Lets the event loop run so that the layout places the new view before InTarget maps
    // positions through it.
    QTest::qWait(20);
    StartDragIntoTarget();
    QVERIFY(m_source->Source.Release(InTarget()));
    QCOMPARE(m_log, expected);
    QVERIFY(!m_source->Source.IsHoverTimerActive());
    QVERIFY(!m_source->Source.IsScrollTimerActive());
}

// The choice is what the menu returns, and the text is the source call that must follow. Empty
// means that nothing may be dropped.
void HyperDragTest::rightButtonDropAsksTheMenu_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("done");
    QTest::newRow("move") << kEffectMove << "move";
    QTest::newRow("copy") << kEffectCopy << "copy";
    QTest::newRow("cancel") << kEffectNone << "";
}

void HyperDragTest::rightButtonDropAsksTheMenu() {
    QFETCH(int, choice);
    QFETCH(QString, done);
    CHyperDragSource& source = m_source->Source;
    // Collects the mask of every call, so the comparison below also proves that the menu was asked
    // exactly once.
    QList<int> asked;
    // Captures locals by reference and stays installed until cleanup deletes the view, so nothing
    // may trigger a right-button drop after this function returns.
    source.SetDropMenu([&](const QPoint&, int allowed) {
        asked << allowed;
        return choice;
    });
    StartDragIntoTarget(true, Qt::ControlModifier);
    // The menu decides: Ctrl does not turn a right-button drag into a copy.
    QCOMPARE(source.Cursor(), EDragCursor::Move);
    QVERIFY(source.Release(InTarget()));
    QCOMPARE(asked, QList<int>{kEffectsMoveCopy});
    // A cancelled menu keeps the target's drop call from happening at all. The end call still
    // closes the sequence in all three rows.
    QCOMPARE(m_log.contains(QStringLiteral("drop")), !done.isEmpty());
    if (!done.isEmpty())
        QVERIFY(m_log.contains(done));
    QCOMPARE(m_log.last(), QStringLiteral("end"));
    // The next right-button drag starts from move again.
    StartDragIntoTarget(true);
    // A copy chosen in the previous menu must not leak into this drag.
    QCOMPARE(source.Effect(), kEffectMove);
    QCOMPARE(source.Cursor(), EDragCursor::Move);
    source.Cancel();
}

// The menu keeps all its entries and only disables what the mask lacks, so positions in the list
// stay the same for every mask.
void HyperDragTest::dropMenuGreysWhatIsNotAllowed() {
    const auto menu = CHyperDropMenu::Build(kEffectMove);
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), 4);
    QCOMPARE(actions[0]->text(), QStringLiteral("&Move Here"));
    QCOMPARE(actions[1]->text(), QStringLiteral("&Copy Here"));
    QVERIFY(actions[2]->isSeparator());
    QCOMPARE(actions[3]->text(), QStringLiteral("Cancel"));
    QVERIFY(actions[0]->isEnabled());
    QVERIFY(!actions[1]->isEnabled());
    QCOMPARE(CHyperDropMenu::EffectOfCommand(actions[0]->data().toInt()), kEffectMove);
    // The command stored in the action maps to its effect whether or not the action is enabled;
    // disabling happens only in the menu itself.
    QCOMPARE(CHyperDropMenu::EffectOfCommand(actions[1]->data().toInt()), kEffectCopy);
    QCOMPARE(CHyperDropMenu::EffectOfCommand(actions[3]->data().toInt()), kEffectNone);
}

void HyperDragTest::hoverActivatesOncePerRest() {
    StartDragIntoTarget();
    CHyperDragSource& source = m_source->Source;
    QVERIFY(source.IsHoverTimerActive());
    m_log.clear();
    source.OnHoverTimer();
    source.OnHoverTimer(); // a second tick without a move does nothing
    // A tick first asks the target again and activates only if the answer has the activate bit. It
    // also stops the timer, which is why the second tick added nothing.
    QCOMPARE(m_log, (QStringList{"over 2", "hover"}));
    QVERIFY(!source.IsHoverTimerActive());
    // Moving again restarts the timer; resting again activates again.
    QVERIFY(source.Move(InTarget() + QPoint(5, 5), {}));
    QVERIFY(source.IsHoverTimerActive());
    m_log.clear();
    source.OnHoverTimer();
    QCOMPARE(m_log, (QStringList{"over 2", "hover"}));
    // A target without the activate bit is asked but not activated.
    m_target->Effects = kEffectsMoveCopy;
    // The move restarts the timer and logs an over call of its own, so the log is cleared after it
    // and before the tick.
    QVERIFY(source.Move(InTarget(), {}));
    m_log.clear();
    source.OnHoverTimer();
    QCOMPARE(m_log, (QStringList{"over 2"}));
    source.Cancel();
}

void HyperDragTest::autoScrollsAboveAViewUntilTheTop() {
    // Give the target content to scroll and scroll it down by 60 pixels.
    m_target->SetScrollSizes(QSize(100, 2000), QSize(100, 100), QSize(12, 12));
    // Two full steps of 24 and a remainder of 12 make the last effective step a short one, which
    // tests the stop at zero.
    m_target->ScrollTo(0, 60);
    StartDragIntoTarget();
    CHyperDragSource& source = m_source->Source;
    // Above the target, in the empty band of the window: no view under the mouse.
    const QPoint aboveTarget =
        m_source->viewport()->mapFromGlobal(m_target->mapToGlobal(QPoint(30, -20)));
    QVERIFY(source.Move(aboveTarget, {}));
    // There is no current target here, yet the scroll timer runs: scrolling goes to the view below
    // the mouse, not to a view under it.
    QCOMPARE(source.CurrentTarget(), nullptr);
    QCOMPARE(source.Cursor(), EDragCursor::NoEntry);
    QVERIFY(source.IsScrollTimerActive());
    m_log.clear();
    for (int tick = 0; tick < 4; ++tick)
        source.OnScrollTimer();
    QCOMPARE(m_log, QStringList(4, QStringLiteral("scroll up")));
    // The third tick would go from 12 to -12 and is held at 0. The fourth still sends the call but
    // moves nothing, and the timer is not stopped by reaching the top.
    QCOMPARE(m_target->ScrollPosition().y(), 0); // 60, 36, 12, 0, 0
    QVERIFY(source.IsScrollTimerActive());
    // Over a view, nothing auto-scrolls.
    QVERIFY(source.Move(InTarget(), {}));
    m_log.clear();
    source.OnScrollTimer();
    QVERIFY(!m_log.contains(QStringLiteral("scroll up")));
    source.Cancel();
}

void HyperDragTest::escapeCancels() {
    StartDragIntoTarget();
    CHyperDragSource& source = m_source->Source;
    m_log.clear();
    QVERIFY(!source.KeyPress(Key(QEvent::KeyPress, Qt::Key_Escape)));
    // The target is told to leave before the source hears the end, and neither drop nor move
    // appears.
    QCOMPARE(m_log, (QStringList{"leave", "end"}));
    QVERIFY(!source.IsDragging());
    QVERIFY(!source.IsCaptured());
    QVERIFY(!source.IsHoverTimerActive());
    QVERIFY(!source.IsScrollTimerActive());
    // The release that follows is an ordinary click, not a drop.
    QVERIFY(!source.Release(InTarget()));
    // Comparing the same list again shows that the late release added no call.
    QCOMPARE(m_log, (QStringList{"leave", "end"}));
}

void HyperDragTest::dropOnOtherWidgetsDropsNothing() {
    StartDragIntoTarget();
    CHyperDragSource& source = m_source->Source;
    const QPoint onLabel = m_source->viewport()->mapFromGlobal(m_label->mapToGlobal(QPoint(5, 5)));
    QVERIFY(source.Move(onLabel, {}));
    QCOMPARE(source.Cursor(), EDragCursor::NoEntry);
    // Removes what moving off the target logged, so that only the calls made by the release are
    // compared.
    m_log.clear();
    QVERIFY(source.Release(onLabel));
    // No leave appears, because the target was already left during the move, and the source still
    // gets its end.
    QCOMPARE(m_log, (QStringList{"end"}));
}

// The rows differ in where the drag ends after it has left the window: still held by the source,
// dropped elsewhere, or brought back over the target or the label.
void HyperDragTest::leavingTheWindowGoesOnAsADesktopDrag_data() {
    QTest::addColumn<bool>("offers");     // the source has data for other programs
    QTest::addColumn<QString>("back");    // where the desktop drag comes back and drops
    QTest::addColumn<int>("modifiers");   // held while it comes back
    QTest::addColumn<bool>("right");      // a right-button drag (the menu answers "copy")
    QTest::addColumn<QStringList>("log"); // after the move out of the window
    const QStringList out{"leave", "desktop"};
    // The entries up to the second "over 2" belong to the enter and move events, the next "over 2"
    // and "hover" to the timer tick. The rest comes from the drop event and finishes in the leave,
    // over, drop order of the list family chosen in init.
    const QStringList backOnTarget{"enter",  "over 2", "over 2", "over 2", "hover",
                                   "over 2", "leave",  "over 2", "drop"};
    // With no data to offer, the drag is not handed over. It only leaves the target and keeps
    // running, so there is no end entry.
    QTest::newRow("kept inside") << false << "" << 0 << false << QStringList{"leave"};
    QTest::newRow("taken elsewhere") << true << "" << 0 << false << (out + QStringList{"end"});
    QTest::newRow("back onto a view")
        << true << "target" << 0 << false << (out + backOnTarget + QStringList{"move", "end"});
    QTest::newRow("back with Ctrl") << true << "target" << int(Qt::ControlModifier) << false
                                    << (out + backOnTarget + QStringList{"copy", "end"});
    // No modifier is held here; the copy comes from the menu's answer.
    QTest::newRow("back with the right button")
        << true << "target" << 0 << true << (out + backOnTarget + QStringList{"copy", "end"});
    QTest::newRow("back onto no view")
        << true << "label" << 0 << false << (out + QStringList{"end"});
}

void HyperDragTest::leavingTheWindowGoesOnAsADesktopDrag() {
    QFETCH(bool, offers);
    QFETCH(QString, back);
    QFETCH(int, modifiers);
    QFETCH(bool, right);
    QFETCH(QStringList, log);
    CHyperDragSource& source = m_source->Source;
    source.SetDropMenu([](const QPoint&, int) { return kEffectCopy; });
    m_source->OffersData = offers;
    QString carried;
    // Takes the place of the system's drag loop and runs entirely inside the Move call below. When
    // Move returns, the whole desktop drag is over and the log is complete.
    source.SetSystemDrag([&](QWidget&, std::unique_ptr<QMimeData> data) {
        m_log << QStringLiteral("desktop");
        carried = data->text();
        QVERIFY(source.IsOutside());
        // The capture must be given up before the desktop drag runs, since that drag handles the
        // mouse itself.
        QVERIFY(!source.IsCaptured());
        if (back.isEmpty())
            return;
        // The desktop drag comes back over our window, as Qt delivers it there: to the
        // widget under the mouse that takes drops.
        QWidget* widget = back == "target" ? m_target->viewport() : static_cast<QWidget*>(m_label);
        // Needed for the label, which does not take drops by default.
        widget->setAcceptDrops(true);
        const QPoint point(30, 30);
        const auto keys = Qt::KeyboardModifiers(modifiers);
        // The events always propose a copy and name the left button. The rows still expect move,
        // copy or the menu, so the source has to go by the held keys and by the button of its
        // original press.
        QDragEnterEvent enter(point, Qt::CopyAction, data.get(), Qt::LeftButton, keys);
        QApplication::sendEvent(widget, &enter);
        // Accepted over the label too, because Qt delivers drag moves only after an accepted
        // enter. The refusal shows in the move and drop events instead.
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(point, Qt::CopyAction, data.get(), Qt::LeftButton, keys);
        QApplication::sendEvent(widget, &move);
        QCOMPARE(move.isAccepted(), back == "target");
        source.OnHoverTimer(); // resting over a view still activates it
        QDropEvent drop(point, Qt::CopyAction, data.get(), Qt::LeftButton, keys);
        QApplication::sendEvent(widget, &drop);
        QCOMPARE(drop.isAccepted(), back == "target");
    });
    StartDragIntoTarget(right);
    // Drops the entries of the start, so the expected lists begin with the leave caused by the
    // move out.
    m_log.clear();
    // To the right of the window's frame and a little below its top edge, so no part of the window
    // is under the mouse.
    const QPoint outside =
        m_source->viewport()->mapFromGlobal(m_window->frameGeometry().topRight() + QPoint(40, 20));
    QVERIFY(source.Move(outside, {}));
    QCOMPARE(m_log, log);
    QCOMPARE(carried, offers ? QStringLiteral("https://example.org/") : QString());
    // A desktop drag finishes the whole operation, wherever it was dropped. A drag kept inside is
    // still running and could return to the window.
    QCOMPARE(source.IsDragging(), !offers);
    QVERIFY(!source.IsOutside());
    if (offers) {
        QVERIFY(!source.IsCaptured());
        QVERIFY(!source.IsHoverTimerActive());
        QVERIFY(!source.IsScrollTimerActive());
    } else {
        QCOMPARE(source.Cursor(), EDragCursor::NoEntry);
        // Ends the drag that is still running, so cleanup does not delete a view in the middle of
        // one.
        source.Cancel();
    }
}

// The Q_OBJECT class is defined in a source file and not in a header, so its moc output has to be
// included after the class.
QTEST_MAIN(HyperDragTest)
#include "HyperDragTest.moc"
