// The text view family: flow and re-flow, clicks, hot links, the base view's keys and
// lookups, and the tab-strip drop target that looks only at x.

#include "ui/hyperview/HyperTextView.h"
#include "ui/hyperview/HyperEditElement.h"
#include "ui/hyperview/HyperLinkElement.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

using namespace qv;

namespace {

// Wraps to more lines as the layout narrows, which the re-flow test relies on, and forty copies of
// it make enough content to scroll by 200 pixels.
const QString kParagraph = QStringLiteral(
    "Links are kept in categories, and every category can hold links and further categories "
    "so that the collection grows into a tree that is easy to walk through.");

// A text view that records what it is told.
class CRecordingTextView : public CHyperTextView {
public:
    // Entries keep the order of the calls, so comparing the whole list also catches a click that
    // should not have been reported.
    QStringList Log;
    // Empty by default, so every drop is refused until a test names the ids.
    QList<int> Droppable; // link ids that accept drops

protected:
    void OnLinkClicked(int linkId, const QString& target, void*, CHyperElement*) override {
        Log << QStringLiteral("clicked %1 %2").arg(linkId).arg(target);
    }
    // The cast is unchecked, so only link elements may reach this method; the drop test puts
    // nothing but links into the view. On a refusal effects keeps the caller's value, since it is
    // written only on acceptance.
    bool CanDropOnItem(CHyperElement* element, unsigned, int& effects) override {
        const int id = static_cast<CHyperLinkElement*>(element)->GetLinkId();
        if (!Droppable.contains(id))
            return false;
        effects = kEffectMove | kEffectsActivate;
        return true;
    }
};

} // namespace

class HyperTextViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void newLineTwiceAddsNoEmptyLine();
    void elementsWrapToTheLayoutWidth();
    void reflowToNarrowerWidthGrowsTheScrollHeight();
    void emptyViewIsOneByTopMargin();
    void emptyViewHeightIsTheTopMarginWhateverTheBottomMargin_data();
    void emptyViewHeightIsTheTopMarginWhateverTheBottomMargin();
    void clickNeedsPressAndReleaseOnTheSameLink();
    void hotLinkFollowsTheMouseAndLeavesWithTimer10();
    void arrowKeysLeftAndRightDoNotScroll();
    void keysWithAltDoNotScroll();
    void wheelScrollsByWholeNotches_data();
    void wheelScrollsByWholeNotches();
    void toolkitViewLookup();
    void tabStripDropTargetLooksOnlyAtX();

private:
    // Has no parent widget, so the fixture owns it: init creates it and cleanup deletes it.
    CRecordingTextView* m_view = nullptr;
};

void HyperTextViewTest::init() {
    m_view = new CRecordingTextView;
    m_view->resize(400, 300);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    // The width is taken from the client area only after the window is exposed, when its size is
    // settled. Tests that need another width set it again themselves.
    m_view->SetLayoutWidth(m_view->ClientSize().width());
}

void HyperTextViewTest::cleanup() {
    delete m_view;
}

void HyperTextViewTest::newLineTwiceAddsNoEmptyLine() {
    CHyperTextView& view = *m_view;
    // The references returned by AddText are read after further elements were added, so the view
    // has to keep its elements at stable addresses.
    const CHyperTextElement& first = view.AddText(QStringLiteral("one"), 0);
    view.NewLine();
    // The line is already empty here, so this call must not move down again: the second text has
    // to start exactly at the bottom of the first.
    view.NewLine();
    const CHyperTextElement& second = view.AddText(QStringLiteral("two"), 0);
    QCOMPARE(first.GetRect().Top, view.TopMargin());
    QCOMPARE(second.GetRect().Top, first.GetRect().Bottom);
    QCOMPARE(second.GetRect().Left, view.LeftMargin());
    view.NewLine();
    // A deliberate gap on an empty line has to survive the next NewLine, and that call must add no
    // line height of its own, which leaves exactly 10 pixels above the third text.
    view.MoveBy(0, 10);
    view.NewLine();
    const CHyperTextElement& third = view.AddText(QStringLiteral("three"), 0);
    QCOMPARE(third.GetRect().Top, second.GetRect().Bottom + 10);
}

void HyperTextViewTest::elementsWrapToTheLayoutWidth() {
    CHyperTextView& view = *m_view;
    view.SetLayoutWidth(200);
    const CHyperTextElement& a = view.AddText(QStringLiteral("Garden tools"), 0);
    // Set after the first text was placed, so the indent shows up only at the start of the line
    // that the second text wraps to.
    view.SetIndent(30);
    // Without kFlagWrap the text is not broken inside the element; the element moves to the next
    // line as a whole and runs past the layout width of 200.
    const CHyperTextElement& b =
        view.AddText(QStringLiteral("and a rather long name that cannot fit"), 0);
    // b does not fit beside a, so it wraps to the new line start.
    QCOMPARE(b.GetRect().Left, view.LeftMargin() + 30);
    QCOMPARE(b.GetRect().Top, a.GetRect().Bottom);
    // A single element wider than the line is placed at the line start anyway.
    QVERIFY(b.GetRect().Right > 200);
}

void HyperTextViewTest::reflowToNarrowerWidthGrowsTheScrollHeight() {
    CHyperTextView& view = *m_view;
    view.AddBanner(QStringLiteral("Help"), 0, 4);
    view.NewLine();
    const CHyperTextElement& text = view.AddText(kParagraph, kFlagWrap);
    // The total size is read only after UpdateView, so that it covers the elements just added.
    view.UpdateView();
    const int wideHeight = view.TotalSize().height();
    const int wideBottom = text.GetRect().Bottom;
    view.resize(200, 300);
    view.SetLayoutWidth(view.ClientSize().width());
    // Re-flow works on the stored layout width, so the new width is set first. The same text then
    // needs more lines, which pushes its bottom and the scroll height down.
    view.Reflow();
    QVERIFY(text.GetRect().Bottom > wideBottom);
    QVERIFY(text.GetRect().Right <= view.LayoutWidth());
    QVERIFY(view.TotalSize().height() > wideHeight);
    // The banner follows the width too.
    QCOMPARE(view.Elements().front()->GetRect().Right, view.LayoutWidth());
}

void HyperTextViewTest::emptyViewIsOneByTopMargin() {
    CHyperTextView& view = *m_view;
    for (int i = 0; i < 40; ++i) {
        view.AddText(kParagraph, kFlagWrap);
        view.NewLine();
    }
    view.UpdateView();
    view.ScrollTo(0, 200);
    // Proves that the view really was scrolled; otherwise the check for position 0, 0 after the
    // deletion would pass without any reset.
    QCOMPARE(view.ScrollPosition().y(), 200);
    view.DeleteAllItems();
    view.UpdateView();
    QCOMPARE(view.ScrollPosition(), QPoint(0, 0));
    QCOMPARE(view.TotalSize(), QSize(1, view.TopMargin()));
    // Deleting everything also has to take the insertion point back to the line start, so the next
    // text begins at the left margin.
    QCOMPARE(view.AddText(QStringLiteral("x"), 0).GetRect().Left, view.LeftMargin());
}

void HyperTextViewTest::emptyViewHeightIsTheTopMarginWhateverTheBottomMargin_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("height");
    QTest::newRow("bottom larger") << 4 << 30 << 4;
    QTest::newRow("top larger") << 25 << 3 << 25;
    // The height never falls below 1: with a top margin of 0 the result is 1 and not 0, and the
    // bottom margin of 12 plays no part.
    QTest::newRow("no top margin") << 0 << 12 << 1;
}

void HyperTextViewTest::emptyViewHeightIsTheTopMarginWhateverTheBottomMargin() {
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, height);
    CHyperTextView& view = *m_view;
    view.SetTopMargin(top);
    view.SetBottomMargin(bottom);
    view.UpdateView();
    QCOMPARE(view.TotalSize(), QSize(1, height));
}

// Runs four gestures: a click on the first link, a press there released on the second, a press on
// the second released below both, and a click on the second. Only the first and the last may be
// logged, and the last also shows that the abandoned presses leave nothing behind.
void HyperTextViewTest::clickNeedsPressAndReleaseOnTheSameLink() {
    CRecordingTextView& view = *m_view;
    const CHyperRect a =
        view.AddLink(QStringLiteral("Spade"), 1, QStringLiteral("a"), nullptr, 0).GetRect();
    view.AddText(QStringLiteral("  "), 0);
    const CHyperRect b =
        view.AddLink(QStringLiteral("Rake"), 2, QStringLiteral("b"), nullptr, 0).GetRect();
    const QPoint inA(a.Left + 2, a.Top + 2);
    const QPoint inB(b.Left + 2, b.Top + 2);
    // 30 pixels below the line that holds both links, so the release hits neither.
    const QPoint beside(a.Left + 2, a.Bottom + 30);
    QWidget* port = view.viewport();
    QTest::mouseClick(port, Qt::LeftButton, {}, inA);
    QTest::mousePress(port, Qt::LeftButton, {}, inA);
    QTest::mouseRelease(port, Qt::LeftButton, {}, inB);
    QTest::mousePress(port, Qt::LeftButton, {}, inB);
    QTest::mouseRelease(port, Qt::LeftButton, {}, beside);
    QTest::mouseClick(port, Qt::LeftButton, {}, inB);
    QCOMPARE(view.Log, (QStringList{"clicked 1 a", "clicked 2 b"}));
}

void HyperTextViewTest::hotLinkFollowsTheMouseAndLeavesWithTimer10() {
    CHyperTextView& view = *m_view;
    CHyperLinkElement& link = view.AddLink(QStringLiteral("Spade"), 1, QString(), nullptr, 0);
    view.NewLine();
    view.AddText(QStringLiteral("plain"), 0);
    const CHyperRect r = link.GetRect();
    QTest::mouseMove(view.viewport(), QPoint(r.Left + 2, r.Top + 2));
    QCOMPARE(view.HotElement(), &link);
    QVERIFY(view.Links().IsTimerActive());
    QCOMPARE(view.StateOf(&link), kStateHot);
    // The mouse is still over the view: the timer keeps the link hot.
    QCursor::setPos(view.viewport()->mapToGlobal(QPoint(r.Left + 2, r.Top + 2)));
    // The tick is called directly, so the test need not wait for the real timer. It goes by the
    // actual cursor position, which is why the cursor is placed first.
    view.Links().OnTimer();
    QCOMPARE(view.HotElement(), &link);
    // The mouse went away without a move event: the next tick drops it.
    QCursor::setPos(view.viewport()->mapToGlobal(QPoint(-500, -500)));
    view.Links().OnTimer();
    QCOMPARE(view.HotElement(), nullptr);
    // Once nothing is hot the timer has to stop as well, and the link's state goes back to 0.
    QVERIFY(!view.Links().IsTimerActive());
    QCOMPARE(view.StateOf(&link), 0);
}

void HyperTextViewTest::arrowKeysLeftAndRightDoNotScroll() {
    CHyperTextView& view = *m_view;
    // One unbroken element of 300 letters makes the content wider than the window. Without a
    // horizontal range the Left and Right keys could not scroll anyway and the check would prove
    // nothing.
    view.AddText(QString(300, QLatin1Char('w')), 0);
    for (int i = 0; i < 60; ++i) {
        view.NewLine();
        view.AddText(QStringLiteral("line"), 0);
    }
    view.UpdateView();
    QVERIFY(view.horizontalScrollBar()->maximum() > 0);
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Left);
    QCOMPARE(view.ScrollPosition(), QPoint(0, 0));
    QTest::keyClick(&view, Qt::Key_Down);
    // One press of Down moves by 12 pixels and leaves x alone.
    QCOMPARE(view.ScrollPosition(), QPoint(0, 12));
    QTest::keyClick(&view, Qt::Key_End);
    QCOMPARE(view.ScrollPosition().y(), view.verticalScrollBar()->maximum());
    QTest::keyClick(&view, Qt::Key_Home);
    QCOMPARE(view.ScrollPosition().y(), 0);
}

void HyperTextViewTest::keysWithAltDoNotScroll() {
    // With Alt the keys belong to the menus and commands (Alt+Home is Locate), even when
    // their command is off.
    CHyperTextView& view = *m_view;
    for (int i = 0; i < 200; ++i) {
        view.NewLine();
        view.AddText(QStringLiteral("line"), 0);
    }
    view.UpdateView();
    view.ScrollTo(0, 600);
    for (const Qt::Key key :
         {Qt::Key_Home, Qt::Key_End, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp}) {
        QTest::keyClick(&view, key, Qt::AltModifier);
        QCOMPARE(view.ScrollPosition().y(), 600);
    }
    // Ctrl and Shift do not change what the keys do.
    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(view.ScrollPosition().y(), 0);
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(view.ScrollPosition().y(), 12);
}

void HyperTextViewTest::wheelScrollsByWholeNotches_data() {
    // Turns of the wheel, 120 a notch, positive away from the user; the lines a notch is worth
    // on the desktop; how far the view moves from the middle of its text (a page is the client
    // height less one line).
    QTest::addColumn<QList<int>>("turns");
    QTest::addColumn<int>("linesPerNotch");
    QTest::addColumn<int>("moved");
    const int page = 300 - 12;
    QTest::newRow("a notch down") << QList<int>{-120} << 3 << 36;
    QTest::newRow("a notch up") << QList<int>{120} << 3 << -36;
    QTest::newRow("many notches down go a page at most") << QList<int>{-1200} << 3 << page;
    QTest::newRow("a notch up at one line a notch goes a page") << QList<int>{120} << 1 << -page;
    // A touchpad or a free-spinning wheel turns by parts of a notch.
    QTest::newRow("parts of a notch down") << QList<int>{-40, -40, -40} << 3 << 36;
    QTest::newRow("parts of a notch up") << QList<int>{40, 40, 40} << 3 << -36;
    QTest::newRow("small parts up") << QList<int>{24, 24, 24, 24, 24} << 3 << -36;
    QTest::newRow("less than a notch waits") << QList<int>{-60} << 3 << 0;
    QTest::newRow("turning back drops what waited") << QList<int>{-60, 60} << 3 << 0;
}

void HyperTextViewTest::wheelScrollsByWholeNotches() {
    QFETCH(QList<int>, turns);
    QFETCH(int, linesPerNotch);
    QFETCH(int, moved);
    const int lines = QApplication::wheelScrollLines();
    QApplication::setWheelScrollLines(linesPerNotch);
    CHyperTextView& view = *m_view;
    for (int i = 0; i < 200; ++i) {
        view.NewLine();
        view.AddText(QStringLiteral("line"), 0);
    }
    view.UpdateView();
    view.ScrollTo(0, 1000);
    QCOMPARE(view.ScrollPosition().y(), 1000);
    const QPointF inside(50, 50);
    for (const int turn : turns) {
        QWheelEvent wheel(inside, view.viewport()->mapToGlobal(inside), QPoint(), QPoint(0, turn),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &wheel);
    }
    QApplication::setWheelScrollLines(lines);
    QCOMPARE(view.ScrollPosition().y(), 1000 + moved);
}

void HyperTextViewTest::toolkitViewLookup() {
    QCOMPARE(CHyperView::FromWidget(m_view), m_view);
    QCOMPARE(CHyperView::FromWidget(m_view->viewport()), m_view);
    QLabel label;
    QCOMPARE(CHyperView::FromWidget(&label), nullptr);
    QCOMPARE(CHyperView::FromWidget(nullptr), nullptr);
    // The tab strip's edit field and the scroll bars are parts of the view.
    const CHyperEditElement& edit = m_view->AddEditField(80, 20);
    QCOMPARE(CHyperView::FromWidget(edit.Edit()), m_view);
    QCOMPARE(CHyperView::FromWidget(m_view->verticalScrollBar()), m_view);
    QCOMPARE(CHyperView::FromWidget(m_view->horizontalScrollBar()), m_view);
    // Lives on the stack as a child of the edit field, so it is destroyed and detached at the end
    // of this test, before cleanup deletes the view.
    QLabel inLabel(edit.Edit());
    QCOMPARE(CHyperView::FromWidget(&inLabel), nullptr); // two levels down
    // The drop target lookup takes screen coordinates, so the view has to be on screen, as init
    // ensures.
    const QPoint inside = m_view->viewport()->mapToGlobal(QPoint(20, 20));
    QCOMPARE(m_view->FindDropTarget(inside), m_view);
}

void HyperTextViewTest::tabStripDropTargetLooksOnlyAtX() {
    CRecordingTextView& view = *m_view;
    // Link 1 is left out, so the first tab refuses while the other two accept.
    view.Droppable = {2, 3};
    CHyperLinkElement& t1 = view.AddLink(QStringLiteral("CATEGORIES"), 1, "t1", nullptr, 0);
    view.MoveBy(6, 0);
    CHyperLinkElement& t2 = view.AddLink(QStringLiteral("A"), 2, "t2", nullptr, 0);
    view.MoveBy(6, 0);
    CHyperLinkElement& t3 = view.AddLink(QStringLiteral("B"), 3, "t3", nullptr, 0);
    view.SetCurrentElement(&t3);
    view.OnDragTargetEnter();
    QVERIFY(view.InDropMode());
    int effects = 0;
    // Any y will do; the gap before t2 belongs to it.
    QVERIFY(view.OnDragTargetOver(t2.GetRect().Left - 3, 250, 2, effects));
    QCOMPARE(view.DropElement(), &t2);
    QCOMPARE(view.StateOf(&t2), kStateDropTarget);
    // A refused tab shows no highlight of its own; the last one stays.
    effects = 0;
    QVERIFY(!view.OnDragTargetOver(t1.GetRect().Left + 1, 0, 2, effects));
    QCOMPARE(view.DropElement(), &t2);
    // Resting on a tab other than the current one shows it; on the current one nothing.
    view.OnDragTargetHover(0, 0, 2);
    QVERIFY(view.OnDragTargetOver(t3.GetRect().Left + 1, 0, 2, effects));
    view.OnDragTargetHover(0, 0, 2);
    // Beyond the last tab nothing is hit.
    QVERIFY(!view.OnDragTargetOver(t3.GetRect().Right + 50, 0, 2, effects));
    QCOMPARE(view.DropElement(), nullptr);
    view.OnDragTargetLeave();
    QVERIFY(!view.InDropMode());
    // Two hovers but one entry: the hover over the third tab, which is current, adds nothing.
    QCOMPARE(view.Log, (QStringList{"clicked 2 t2"}));
    // The click on the second tab was only recorded, so the third is still the current one, and no
    // drop highlight remains on it.
    QCOMPARE(view.StateOf(&t3), kStateSelected);
}

QTEST_MAIN(HyperTextViewTest)
#include "HyperTextViewTest.moc"
