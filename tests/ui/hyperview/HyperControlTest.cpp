// The dialog controls: automatic scroll bars with the re-flow they cause, the no-advance flag,
// sorted list items, scrolling limits and link clicks.

#include "ui/hyperview/HyperListControl.h"
#include "ui/hyperview/HyperTextControl.h"

#include <QApplication>
#include <QScrollBar>
#include <QtTest>

using namespace qv;

namespace {

// Long enough to wrap in the narrow controls below, so its height depends on the layout width.
const QString kParagraph = QStringLiteral(
    "This collection keeps the links you add in categories of your own, sorted as you like.");

// Writes the link number and target into a log, such as "clicked 7 home", so a test sees both
// whether a click arrived and how many did.
class CRecordingTextControl : public CHyperTextControl {
public:
    QStringList Log;

protected:
    void OnLinkClicked(int linkId, const QString& target, void*, CHyperElement*) override {
        Log << QStringLiteral("clicked %1 %2").arg(linkId).arg(target);
    }
};

// Answers whether the added item belongs before the existing one. Both pointers must be the
// QString addresses given to AddItem. Equal names give false.
class CNameListControl : public CHyperListControl {
protected:
    bool CompareItems(void* existing, void* added) override {
        return *static_cast<QString*>(added) < *static_cast<QString*>(existing);
    }
};

} // namespace

class HyperControlTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tallContentGainsAVerticalBarAndReflows();
    void noScrollBarsWhenAutomaticIsOff();
    void noAdvanceElementIsDrawnOver();
    void listItemsAreSorted();
    void scrollToTheRightEnd();
    void linkClickNeedsReleaseOnTheLink();
    void partsOfAWheelNotchAddUp();
};

void HyperControlTest::tallContentGainsAVerticalBarAndReflows() {
    CHyperTextControl control;
    control.resize(300, 120);
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    // Sets the layout width from the present size, before text is added and while there is no
    // scroll bar.
    control.FitLayoutToClient();
    const int wideLayout = control.LayoutWidth();
    QCOMPARE(wideLayout, 290);
    for (int i = 0; i < 6; ++i) {
        control.AddText(kParagraph, kFlagWrap);
        control.NewLine();
    }
    // The bottom in the wide layout, kept for comparison since UpdateView re-flows the text.
    const int wideBottom = control.Elements().back()->GetRect().Bottom;
    // The text is taller than the control, so a vertical bar appears. It takes width from the
    // client area, and the text is wrapped again for what remains.
    control.UpdateView();
    QVERIFY(control.HasVerticalBar());
    // The second wrapping makes the text fit the narrower width, so the vertical bar does not
    // bring a horizontal one with it.
    QVERIFY(!control.HasHorizontalBar());
    QVERIFY(control.LayoutWidth() < wideLayout);
    QCOMPARE(control.LayoutWidth(), control.ClientSize().width() - control.RightMargin());
    QCOMPARE(control.ClientSize(), control.viewport()->size());
    for (const auto& element : control.Elements())
        QVERIFY(element->GetRect().Right <= control.LayoutWidth() - control.RightMargin());
    // Narrower lines can only keep the height or add to it.
    QVERIFY(control.Elements().back()->GetRect().Bottom >= wideBottom);
    // At the maximum the last line of the content stands at the lower edge of the view.
    QCOMPARE(control.verticalScrollBar()->maximum(),
             control.TotalSize().height() - control.viewport()->height());
}

void HyperControlTest::noScrollBarsWhenAutomaticIsOff() {
    CHyperTextControl control;
    control.SetAutomaticScrollBars(false);
    control.resize(100, 40);
    control.show();
    control.FitLayoutToClient();
    // Without the wrap flag the line stays in one piece and is far wider than the control; the
    // paragraphs below make it too tall as well. Both bars would be needed if they were automatic.
    control.AddText(QString(200, QLatin1Char('w')), 0);
    for (int i = 0; i < 10; ++i) {
        control.NewLine();
        control.AddText(kParagraph, kFlagWrap);
    }
    control.UpdateView();
    QVERIFY(!control.HasVerticalBar());
    QVERIFY(!control.HasHorizontalBar());
    // Without bars there is nothing to scroll, so the position stays at the origin although the
    // content is larger.
    control.ScrollBy(0, 50);
    QCOMPARE(control.GetScrollPosition(), QPoint(0, 0));
}

void HyperControlTest::noAdvanceElementIsDrawnOver() {
    CHyperTextControl control;
    // The flag leaves the writing position where it was, so the next element starts at the same
    // corner.
    const CHyperTextElement& under = control.AddText(QStringLiteral("under"), kFlagNoAdvance);
    const CHyperTextElement& over = control.AddText(QStringLiteral("over"), 0);
    QCOMPARE(over.GetRect().Left, under.GetRect().Left);
    QCOMPARE(over.GetRect().Top, under.GetRect().Top);
    // Places the elements afresh, and the flag has to count in this pass too.
    control.Reflow();
    QCOMPARE(over.GetRect().Left, under.GetRect().Left);
}

void HyperControlTest::listItemsAreSorted() {
    CNameListControl list;
    list.resize(200, 200);
    list.show();
    list.FitLayoutToClient();
    // The items keep pointers to these strings, so the list of names must not change while the
    // control uses them.
    QList<QString> names{"Rake", "Hoe", "Spade", "Fork"};
    for (QString& name : names) {
        list.AddItem(&name);
        // Fills the item just added. The order grows as Rake; Hoe, Rake; Hoe, Rake, Spade; and
        // then Fork goes to the front.
        list.AddText(name, 0);
    }
    list.UpdateView();
    QStringList shown;
    for (const auto& item : list.Items())
        shown << *static_cast<QString*>(item->Data);
    QCOMPARE(shown, (QStringList{"Fork", "Hoe", "Rake", "Spade"}));
    // Stacked one below the other from the top margin.
    QCOMPARE(list.ItemTop(0), list.TopMargin());
    QCOMPARE(list.ItemTop(1), list.TopMargin() + list.Items()[0]->Height());
}

void HyperControlTest::scrollToTheRightEnd() {
    CHyperTextControl control;
    control.resize(150, 150);
    control.show();
    control.FitLayoutToClient();
    // One unbroken line: too wide for the control but not too tall, so only the horizontal bar
    // appears.
    control.AddText(QString(100, QLatin1Char('w')), 0);
    control.UpdateView();
    QVERIFY(control.HasHorizontalBar());
    control.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(control.GetScrollPosition().x(),
             control.TotalSize().width() - control.viewport()->width());
    // Positions before the start are cut back to 0.
    control.ScrollTo(-40, 0);
    QCOMPARE(control.GetScrollPosition().x(), 0);
    control.ScrollBy(30, 30); // no vertical bar: only x moves
    QCOMPARE(control.GetScrollPosition(), QPoint(30, 0));
}

void HyperControlTest::linkClickNeedsReleaseOnTheLink() {
    CRecordingTextControl control;
    control.resize(300, 100);
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    control.FitLayoutToClient();
    control.SetUnderlineHover(true);
    // The rectangle is in content coordinates. They serve as mouse positions below because the
    // view has not been scrolled.
    const CHyperRect r =
        control.AddLink(QStringLiteral("Visit"), 7, QStringLiteral("home"), nullptr, 0).GetRect();
    control.UpdateView();
    QWidget* port = control.viewport();
    const QPoint on(r.Left + 2, r.Top + 2);
    QTest::mousePress(port, Qt::LeftButton, {}, on);
    // Released 20 pixels to the right of the link: the press alone must not count as a click.
    QTest::mouseRelease(port, Qt::LeftButton, {}, QPoint(r.Right + 20, r.Top + 2));
    QVERIFY(control.Log.isEmpty());
    QTest::mouseClick(port, Qt::LeftButton, {}, on);
    // One entry from one full click, so the abandoned press left nothing behind.
    QCOMPARE(control.Log, QStringList{"clicked 7 home"});
    QTest::mouseMove(port, on);
    QCOMPARE(control.HotElement(), control.Elements().front().get());
}

void HyperControlTest::partsOfAWheelNotchAddUp() {
    // The setting belongs to the whole application, so it is kept and put back at the end. The
    // fixed 3 makes the distance independent of the desktop.
    const int lines = QApplication::wheelScrollLines();
    QApplication::setWheelScrollLines(3);
    CHyperTextControl control;
    control.resize(300, 120);
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    control.FitLayoutToClient();
    for (int i = 0; i < 20; ++i) {
        control.AddText(kParagraph, kFlagWrap);
        control.NewLine();
    }
    control.UpdateView();
    QVERIFY(control.HasVerticalBar());
    // Leaves room above, so that turning upwards can move the view.
    control.ScrollTo(0, 200);
    // Sends a wheel event with an angle but no pixel distance. sendEvent delivers it before
    // returning, so the position can be read right after.
    const auto turn = [&](int delta) {
        const QPointF inside(20, 20);
        QWheelEvent wheel(inside, control.viewport()->mapToGlobal(inside), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(control.viewport(), &wheel);
    };
    // A touchpad's small turns up: three lines once they make a notch, not a page each.
    turn(40);
    turn(40);
    // Two turns make 80 of the 120 units of a notch, so nothing moves yet, but the control has to
    // remember them.
    QCOMPARE(control.GetScrollPosition().y(), 200);
    turn(40);
    // The third turn completes 120 units: three lines of 12 pixels, from 200 to 164.
    QCOMPARE(control.GetScrollPosition().y(), 200 - 36);
    QApplication::setWheelScrollLines(lines);
}

QTEST_MAIN(HyperControlTest)
#include "HyperControlTest.moc"
