// Rows written when they come near the screen: a long list of deferred rows must show, scroll,
// hit-test and re-flow exactly as the same list written at once, while only the rows around
// the screen are ever written.

#include "ui/hyperview/HyperListView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

#include <deque>

using namespace qv;

namespace {

constexpr int kIcon = 901;
constexpr SHyperStripCells kCells{0, 0, 0, 0, 0, 0};
constexpr int kRows = 2000;

// Rows of very different heights: row i has i % 7 wrapping lines below its name, so the
// estimates (the average of the rows written so far) are wrong for most rows.
class CRowList : public CHyperListView {
public:
    explicit CRowList(bool deferred) {
        QPixmap icon(20, 16);
        icon.fill(Qt::darkCyan);
        Bitmaps().Insert(kIcon, icon);
        EnableSelection(true);
        SetItemSpacing(3);
        resize(320, 240);
        SetLayoutWidth(ClientSize().width());
        for (int i = 0; i < kRows; ++i) {
            m_rows.push_back(i);
            if (deferred) {
                AddDeferredItem(&m_rows.back());
            } else {
                AddItem(&m_rows.back());
                Write(i);
            }
        }
        UpdateView();
    }

    using CHyperListBaseView::HitTestItem;

    static int Number(const CHyperListItem* item) {
        return item != nullptr ? *static_cast<const int*>(item->Data) : -1;
    }
    CHyperListItem* Row(int i) const { return Items().at(static_cast<std::size_t>(i)).get(); }
    int WrittenRows() const {
        int written = 0;
        for (const auto& item : Items())
            written += item->Deferred ? 0 : 1;
        return written;
    }
    // The first row reaching into the screen.
    int FirstShownRow() const {
        for (int i = 0; i < kRows; ++i) {
            if (GetItemRect(Row(i)).Bottom > 0)
                return i;
        }
        return -1;
    }
    void Resize(int width) {
        resize(width, height());
        SetLayoutWidth(ClientSize().width());
        Reflow();
    }

protected:
    void FillItem(CHyperListItem& item) override { Write(Number(&item)); }

private:
    void Write(int i) {
        AddImageStrip(kIcon, 1, kCells, 0);
        MoveBy(4, 0);
        AddLink(QStringLiteral("row %1").arg(i), i, QString(), nullptr, kFlagFocus);
        for (int line = 0; line < i % 7; ++line) {
            NewLine();
            AddText(QStringLiteral("line %1 of row %2, long enough to wrap at the narrow width")
                        .arg(line)
                        .arg(i),
                    kFlagWrap);
        }
    }

    std::deque<int> m_rows;
};

void Key(CRowList& list, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&list, &press);
}

void Wheel(CRowList& list, int notches) {
    const QPoint at(50, 50);
    QWheelEvent wheel(at, list.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list.viewport(), &wheel);
}

// Runs one step of a case on a list: a key, wheel notches, EnsureVisible of a row, the thumb
// dragged to a share of the range, a click on a point, or a new width.
void Apply(CRowList& list, const QString& step) {
    const QStringList parts = step.split(QLatin1Char(' '));
    const QString& verb = parts[0];
    const int value = parts.size() > 1 ? parts[1].toInt() : 0;
    if (verb == QLatin1String("End"))
        Key(list, Qt::Key_End);
    else if (verb == QLatin1String("Home"))
        Key(list, Qt::Key_Home);
    else if (verb == QLatin1String("PageDown"))
        Key(list, Qt::Key_PageDown);
    else if (verb == QLatin1String("PageUp"))
        Key(list, Qt::Key_PageUp);
    else if (verb == QLatin1String("Up"))
        Key(list, Qt::Key_Up);
    else if (verb == QLatin1String("Wheel"))
        Wheel(list, value);
    else if (verb == QLatin1String("Ensure"))
        list.EnsureVisible(list.Row(value));
    else if (verb == QLatin1String("Thumb"))
        list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum() * value / 100);
    else if (verb == QLatin1String("Width"))
        list.Resize(value);
    else
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}

} // namespace

class HyperListDeferredTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void showsWhatTheWrittenListShows_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("lastRowAtBottom"); // the row whose bottom ends the screen, or -1
        QTest::newRow("first screen") << QStringList{} << -1;
        QTest::newRow("end") << QStringList{"End"} << kRows - 1;
        QTest::newRow("pages down") << QStringList{"PageDown", "PageDown", "PageDown"} << -1;
        QTest::newRow("end, then back up")
            << QStringList{"End", "PageUp", "PageUp", "Up", "Wheel -2"} << -1;
        QTest::newRow("wheel") << QStringList{"Wheel 3", "Wheel 3", "Wheel -1"} << -1;
        QTest::newRow("row far below") << QStringList{"Ensure 1500"} << 1500;
        QTest::newRow("far below, then above it")
            << QStringList{"Ensure 1500", "Ensure 1480"} << -1;
        QTest::newRow("thumb to the middle, then up")
            << QStringList{"Thumb 50", "Up", "Up", "PageUp"} << -1;
        QTest::newRow("end, then home") << QStringList{"End", "Home"} << -1;
        QTest::newRow("narrower in the middle")
            << QStringList{"Thumb 40", "Width 200", "PageDown"} << -1;
        QTest::newRow("narrower, then end") << QStringList{"Width 180", "End"} << kRows - 1;
    }
    void showsWhatTheWrittenListShows() {
        QFETCH(QStringList, steps);
        QFETCH(int, lastRowAtBottom);
        CRowList written(false);
        CRowList deferred(true);
        written.show();
        deferred.show();
        QVERIFY(QTest::qWaitForWindowExposed(&deferred));
        QVERIFY(deferred.WrittenRows() < 60);
        for (const QString& step : steps) {
            Apply(deferred, step);
            if (step.startsWith(QLatin1String("Width")))
                Apply(written, step);
        }
        QApplication::processEvents();

        // The scroll range is that of the rows as they stand now, and the position is in it.
        const QScrollBar* bar = deferred.verticalScrollBar();
        const CHyperRect last = deferred.GetItemRect(deferred.Row(kRows - 1));
        QCOMPARE(deferred.TotalSize().height(),
                 last.Bottom + bar->value() + deferred.BottomMargin());
        QCOMPARE(bar->maximum(), deferred.TotalSize().height() - deferred.ClientSize().height());
        if (lastRowAtBottom >= 0) {
            QCOMPARE(deferred.GetItemRect(deferred.Row(lastRowAtBottom)).Bottom +
                         deferred.BottomMargin(),
                     deferred.ClientSize().height());
        }

        // The written list scrolled so that the same row stands at the same place shows the
        // very same pixels, and a click picks the same row in both.
        const int first = deferred.FirstShownRow();
        QVERIFY(first >= 0);
        // (The written list re-flows lazily too: where its rows settle can move it again.)
        for (int round = 0; round < 3; ++round) {
            const int offset = written.GetItemRect(written.Row(first)).Top -
                               deferred.GetItemRect(deferred.Row(first)).Top;
            written.ScrollTo(0, written.ScrollPosition().y() + offset);
        }
        QCOMPARE(written.GetItemRect(written.Row(first)).Top,
                 deferred.GetItemRect(deferred.Row(first)).Top);
        QApplication::processEvents();
        QCOMPARE(deferred.viewport()->grab().toImage(), written.viewport()->grab().toImage());
        for (const int y : {5, 60, 120, 200}) {
            QCOMPARE(CRowList::Number(deferred.HitTestItem(deferred.ClientToDoc({40, y}).y())),
                     CRowList::Number(written.HitTestItem(written.ClientToDoc({40, y}).y())));
        }
        // Only the rows around the places shown were ever written.
        QVERIFY2(deferred.WrittenRows() < 60 * (steps.size() + 1),
                 qPrintable(QString::number(deferred.WrittenRows())));
    }

    // Rows that come onto the screen and above it are written as the view scrolls; what was
    // shown before moves by exactly the scroll step.
    void scrollingMovesWhatWasShownByTheStep_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::newRow("page up from the end") << "End" << int(Qt::Key_PageUp);
        QTest::newRow("page up from the middle") << "Thumb 50" << int(Qt::Key_PageUp);
        QTest::newRow("page down from the middle") << "Thumb 50" << int(Qt::Key_PageDown);
        QTest::newRow("line up from a far row") << "Ensure 1500" << int(Qt::Key_Up);
        QTest::newRow("line down from a far row") << "Ensure 1500" << int(Qt::Key_Down);
        QTest::newRow("page up after a narrowing") << "Width 200" << int(Qt::Key_PageUp);
    }
    void scrollingMovesWhatWasShownByTheStep() {
        QFETCH(QString, start);
        QFETCH(int, key);
        CRowList list(true);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        if (start.startsWith(QLatin1String("Width"))) {
            Apply(list, QStringLiteral("Thumb 50"));
            Apply(list, QStringLiteral("PageDown"));
        }
        Apply(list, start);
        const QScrollBar* bar = list.verticalScrollBar();
        const int client = list.ClientSize().height();
        const bool up = key == Qt::Key_PageUp || key == Qt::Key_Up;
        const bool page = key == Qt::Key_PageUp || key == Qt::Key_PageDown;
        const int step = page ? bar->pageStep() : bar->singleStep();
        // A row that stays on the screen: the top one going up by a page, the bottom one going
        // down by a page, the middle one for a line.
        const int y = page ? (up ? 1 : client - 2) : client / 2;
        CHyperListItem* row = list.HitTestItem(list.ClientToDoc({40, y}).y());
        QVERIFY(row != nullptr);
        const int before = list.GetItemRect(row).Top;
        const int writtenBefore = list.WrittenRows();
        Key(list, static_cast<Qt::Key>(key));
        QCOMPARE(list.GetItemRect(row).Top, before + (up ? step : -step));
        if (page && !start.startsWith(QLatin1String("Width")))
            QVERIFY(list.WrittenRows() > writtenBefore);
    }

    // Rows written out of turn leave the look of the view as it was for the row being built.
    void writingADeferredRowKeepsTheLookOfTheRowBeingBuilt() {
        CRowList list(true);
        list.SetTextColor(0x123456);
        list.SetBold(true);
        const CHyperFont* font = &list.CurrentFont();
        Key(list, Qt::Key_End);
        QVERIFY(list.Row(kRows - 1)->Deferred == false);
        QCOMPARE(list.TextColor(), ColorRef{0x123456});
        QCOMPARE(&list.CurrentFont(), font);
    }
};

QTEST_MAIN(HyperListDeferredTest)
#include "HyperListDeferredTest.moc"
