/*
 * These Qt Test cases drive a splitter of two rows through its public calls and real mouse and key
 * events, then compare pane rectangles and stored cell sizes. Most tests start with Fill, which
 * builds the three-pane arrangement, and continue with a direct RecalcLayout or with showing the
 * widget. The drag tests go through Drag, which stops with the button still down, so that each
 * caller can end the drag by a release, by Escape or by CancelDrag. The expected numbers follow
 * from a 32-pixel band, a 4-pixel bar and a minimum pane width of 100.
 */
#include "ui/shell/GridSplitter.h"

#include <QLineEdit>
#include <QtTest>

using qv::CGridSplitter;

namespace {

// A plain pane that remembers nothing; the splitter only places it.
class CPane : public QWidget {
public:
    explicit CPane(QWidget* parent) : QWidget(parent) {}
};

} // namespace

class GridSplitterTest : public QObject {
    Q_OBJECT

private:
    // The main window's arrangement: a 32-pixel band, then a fixed pane with a bar and a
    // sharing pane.
    static void Fill(CGridSplitter& splitter, int paneWidth) {
        // A failed QVERIFY leaves just this helper: the failure is recorded, but the calling test
        // goes on with the panes it has.
        QVERIFY(splitter.CreatePane<CPane>(0, 0, 0, 32, false) != nullptr);
        QVERIFY(splitter.CreatePane<CPane>(1, 0, paneWidth, 0, true) != nullptr);
        QVERIFY(splitter.CreatePane<CPane>(1, 1, 0, 0, false) != nullptr);
    }

    // Presses on the middle of the bar and moves to toX, without releasing. The press must land on
    // the bar, so the splitter has to be laid out before this is called.
    static void Drag(CGridSplitter& splitter, int toX) {
        const QRect bar = splitter.BarRect(1, 0);
        const QPoint start = bar.center();
        QTest::mousePress(&splitter, Qt::LeftButton, Qt::NoModifier, start);
        QVERIFY(splitter.IsDragging());
        // The event is built by hand so that it carries the left button as held while no button
        // changed, as a real move during a drag does. It also allows positions outside the widget,
        // such as -500.
        QMouseEvent move(QEvent::MouseMove, QPointF(toX, start.y()),
                         splitter.mapToGlobal(QPointF(toX, start.y())), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&splitter, &move);
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void layout_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("paneWidth");
        QTest::addColumn<QRect>("band");
        QTest::addColumn<QRect>("left");
        QTest::addColumn<QRect>("right");
        // The right pane starts after the left one and the bar, 250 + 4 = 254, and gets the rest,
        // 1000 - 254 = 746. Both are 600 - 32 = 568 high.
        QTest::newRow("wide") << 1000 << 250 << QRect(0, 0, 1000, 32) << QRect(0, 32, 250, 568)
                              << QRect(254, 32, 746, 568);
        QTest::newRow("link pane keeps its minimum")
            << 400 << 250 << QRect(0, 0, 400, 32) << QRect(0, 32, 250, 568)
            << QRect(254, 32, 146, 568);
        // Narrower than the category pane: it is cut at the edge, the link pane has no room.
        QTest::newRow("narrower than the pane") << 200 << 250 << QRect(0, 0, 200, 32)
                                                << QRect(0, 32, 200, 568) << QRect(254, 32, 0, 568);
    }

    void layout() {
        QFETCH(int, width);
        QFETCH(int, paneWidth);
        CGridSplitter splitter;
        Fill(splitter, paneWidth);
        splitter.resize(width, 600);
        // Resizing a hidden widget sends no resize event until it is shown, so the layout is asked
        // for explicitly.
        splitter.RecalcLayout(width, 600);
        QFETCH(QRect, band);
        QFETCH(QRect, left);
        QFETCH(QRect, right);
        QCOMPARE(splitter.Pane(0, 0)->geometry(), band);
        QCOMPARE(splitter.Pane(1, 0)->geometry(), left);
        QCOMPARE(splitter.Pane(1, 1)->geometry().x(), right.x());
        QCOMPARE(splitter.Pane(1, 1)->geometry().width(), right.width());
        // QRect::right() is the last pixel inside, hence the + 1. With a window 200 wide the pane
        // is cut to 0..199 and the bar is reported at 200, although the right pane still begins at
        // 254.
        QCOMPARE(splitter.BarRect(1, 0),
                 QRect(left.right() + 1, 32, 4, 568)); // beside the visible part
    }

    void narrowWindowKeepsTheCutWidth() {
        CGridSplitter splitter;
        Fill(splitter, 250);
        splitter.RecalcLayout(180, 600);
        // The cut replaces the stored width of 250: it is 180 afterwards, and the next, narrower
        // layout lowers it to the minimum of 100 and not to 60.
        QCOMPARE(splitter.GetCellSize(1, 0), QSize(180, 0));
        // Never below the minimum, even when the window is narrower still.
        splitter.RecalcLayout(60, 600);
        QCOMPARE(splitter.GetCellSize(1, 0).width(), 100);
    }

    void cellsOutsideTheGrid() {
        CGridSplitter splitter;
        // A row or column outside the grid, negative ones included, gives a null pane, and asking
        // for the size of such a cell gives an empty size.
        QVERIFY(splitter.CreatePane<CPane>(4, 0, 0, 0, false) == nullptr);
        QVERIFY(splitter.CreatePane<CPane>(0, -1, 0, 0, false) == nullptr);
        QCOMPARE(splitter.GetCellSize(7, 7), QSize(0, 0));
        QCOMPARE(CGridSplitter::PaneId(1, 1), 0xE905);
    }

    void dragLimits_data() {
        QTest::addColumn<int>("toX");
        QTest::addColumn<int>("paneWidth");
        // The raw width is 250 + (toX - 251). Here that is -501, which is raised to 100; in the
        // next row it is 4999, which is lowered to 1000 - 100 - 4 = 896; the last row gives 400
        // unchanged.
        QTest::newRow("far left stops at the minimum") << -500 << 100;
        QTest::newRow("far right stops 100 pixels before the edge") << 5000 << 896;
        QTest::newRow("in between") << 401 << 400; // the press was at x 251
    }

    void dragLimits() {
        QFETCH(int, toX);
        QFETCH(int, paneWidth);
        CGridSplitter splitter;
        Fill(splitter, 250);
        splitter.resize(1000, 600);
        splitter.show();
        // No RecalcLayout is called here, so the layout has to come with the showing; the bar can
        // be found for the press once that has happened.
        QVERIFY(QTest::qWaitForWindowExposed(&splitter));
        Drag(splitter, toX);
        QTest::mouseRelease(&splitter, Qt::LeftButton, Qt::NoModifier,
                            QPoint(toX, splitter.BarRect(1, 0).center().y()));
        QVERIFY(!splitter.IsDragging());
        QCOMPARE(splitter.GetCellSize(1, 0).width(), paneWidth);
        QCOMPARE(splitter.Pane(1, 0)->width(), paneWidth);
        QCOMPARE(splitter.Pane(1, 1)->x(), paneWidth + 4);
    }

    void escapeCancels() {
        CGridSplitter splitter;
        Fill(splitter, 250);
        splitter.resize(1000, 600);
        splitter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splitter));
        Drag(splitter, 600);
        // The frame follows the mouse while the layout stays.
        QCOMPARE(splitter.DragRect().x(), 250 + (600 - 251));
        QCOMPARE(splitter.Pane(1, 0)->width(), 250);
        QTest::keyClick(&splitter, Qt::Key_Escape);
        QVERIFY(!splitter.IsDragging());
        // The drag is already over, so this late release must not apply the new position: the
        // width stays 250.
        QTest::mouseRelease(&splitter, Qt::LeftButton, Qt::NoModifier, QPoint(600, 300));
        QCOMPARE(splitter.GetCellSize(1, 0).width(), 250);
        QCOMPARE(splitter.Pane(1, 0)->width(), 250);
    }

    void focusComesBack() {
        QWidget window;
        auto* edit = new QLineEdit(&window);
        auto* splitter = new CGridSplitter(&window);
        Fill(*splitter, 250);
        splitter->setGeometry(0, 30, 1000, 600);
        window.resize(1000, 640);
        window.show();
        // A widget reports focus just when its window is active, so the focus checks below depend
        // on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QVERIFY(edit->hasFocus());
        Drag(*splitter, 300);
        // The drag moves the focus to the splitter, which lets it receive Escape; cancelling must
        // hand the focus back to the field that had it.
        QVERIFY(splitter->hasFocus());
        splitter->CancelDrag();
        QVERIFY(edit->hasFocus());
    }
};

QTEST_MAIN(GridSplitterTest)
#include "GridSplitterTest.moc"
