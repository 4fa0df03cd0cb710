/*
 * Checks how the main window's placement and the width of the keyword view are read from, written
 * to and limited by the desktop. The functions under test are static and take the profile and the
 * desktop's size as arguments, so an in-memory profile is enough and no window is opened. Loading
 * rejects a rectangle that does not fit, while FitInto moves or shrinks it.
 */
#include "ui/shell/FramePlacement.h"
#include "core/platform/MemoryProfile.h"

#include <QtTest>

using qv::CFramePlacement;
using qv::CMemoryProfile;

class FramePlacementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The stored values are plain numbers, not a QRect: garbage in the profile need not make a
    // rectangle whose edges fit an int.
    void load_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("maximized");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("inside the desktop")
            << 100 << 50 << 800 << 600 << 0 << QRect(100, 50, 800, 600);
        QTest::newRow("exactly the desktop")
            << 0 << 0 << 1280 << 900 << 0 << QRect(0, 0, 1280, 900);
        QTest::newRow("a monitor was removed") << 1500 << 50 << 800 << 600 << 0 << QRect();
        // The right edge would be 1 + 1280 = 1281 on a desktop of 1280. The rectangle is dropped
        // as a whole, not clipped.
        QTest::newRow("one pixel too wide") << 1 << 0 << 1280 << 900 << 0 << QRect();
        QTest::newRow("above the desktop") << 10 << -5 << 800 << 600 << 1 << QRect();
        QTest::newRow("never stored") << 0 << 0 << 0 << 0 << 1 << QRect();
        // 2147483000 + 2000 passes the largest int, 2147483647. A sum taken in int could wrap to a
        // negative edge and seem to fit.
        QTest::newRow("overflowing garbage") << 2147483000 << 0 << 2000 << 10 << 0 << QRect();
        QTest::newRow("overflowing height") << 0 << 2147483000 << 10 << 2000 << 0 << QRect();
        QTest::newRow("negative size") << 10 << 10 << -5 << 600 << 0 << QRect();
    }

    void load() {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, maximized);
        QFETCH(QRect, expected);
        CMemoryProfile profile;
        profile.SetInt("Settings", "Frame Maximized", maximized);
        profile.SetInt("Settings", "Frame Left", left);
        profile.SetInt("Settings", "Frame Top", top);
        profile.SetInt("Settings", "Frame Width", width);
        profile.SetInt("Settings", "Frame Height", height);
        const CFramePlacement placement = CFramePlacement::Load(profile, QRect(0, 0, 1280, 900));
        QCOMPARE(placement.Normal, expected);
        // The flag is kept whatever becomes of the rectangle: the row above the desktop loses its
        // position but still opens maximized.
        QCOMPARE(placement.Maximized, maximized != 0);
    }

    // With no stored flag the answer is maximized, unlike a stored 0, which gives a normal window.
    void firstStartOpensMaximized() {
        const CMemoryProfile empty;
        const CFramePlacement placement = CFramePlacement::Load(empty, QRect(0, 0, 1280, 900));
        QVERIFY(placement.Maximized);
        QVERIFY(placement.Normal.isEmpty());
    }

    void store_data() {
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("minimized");
        QTest::addColumn<int>("storedMaximized");
        QTest::newRow("normal") << false << false << 0;
        QTest::newRow("maximized") << true << false << 1;
        QTest::newRow("minimized") << false << true << 0;
        // Minimized wins over maximized, so such a window is stored as 0 and comes back at its
        // normal size.
        QTest::newRow("minimized from maximized") << true << true << 0;
    }

    void store() {
        QFETCH(bool, maximized);
        QFETCH(bool, minimized);
        CMemoryProfile profile;
        CFramePlacement::Store(profile, maximized, minimized, QRect(30, 40, 700, 500));
        QFETCH(int, storedMaximized);
        // The fallback of -1 tells a key that was not written from a stored 0.
        QCOMPARE(profile.GetInt("Settings", "Frame Maximized", -1), storedMaximized);
        QCOMPARE(profile.GetInt("Settings", "Frame Width", -1), 700);
    }

    void keywordViewWidth_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("width");
        QTest::newRow("default on a wide screen") << 0 << 1280 << 250;
        QTest::newRow("default on a narrow screen") << 0 << 800 << 230;
        QTest::newRow("stored") << 320 << 1280 << 320;
        // At least 100 pixels of the desktop stay free: 1280 - 100 = 1180. On the tiny desktop 50
        // - 100 is negative, and the width becomes 0.
        QTest::newRow("wider than the desktop allows") << 5000 << 1280 << 1180;
        QTest::newRow("negative") << -20 << 1280 << 0;
        QTest::newRow("tiny desktop") << 300 << 50 << 0;
    }

    void keywordViewWidth() {
        QFETCH(int, stored);
        QFETCH(int, desktop);
        CMemoryProfile profile;
        // A 0 in the table means that the key is left out, so those rows test the default and not
        // a stored zero.
        if (stored != 0) {
            profile.SetInt("Settings", "Keyword View Width", stored);
        }
        QFETCH(int, width);
        QCOMPARE(CFramePlacement::KeywordViewWidth(profile, desktop), width);
    }

    // The screen of 1280 by 1024 pixels at scale factor 2, with a panel of 24 at the top.
    void fitInto_data() {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("fitted");
        const QRect available(0, 12, 640, 500);
        QTest::newRow("inside stays") << QRect(10, 20, 600, 400) << QRect(10, 20, 600, 400);
        QTest::newRow("above the top comes down")
            << QRect(0, -16, 640, 480) << QRect(0, 12, 640, 480);
        // The size is kept and only the position changes: 300 + 600 passes the right edge at 640,
        // so left becomes 640 - 600 = 40.
        QTest::newRow("off the right comes left")
            << QRect(300, 20, 600, 400) << QRect(40, 20, 600, 400);
        // Both sides exceed the available area, so the size is cut to 640 by 500 and the result
        // fills that area.
        QTest::newRow("larger than the screen shrinks")
            << QRect(-50, -50, 1100, 900) << QRect(0, 12, 640, 500);
        // The area ends at 12 + 500 = 512, so a height of 300 puts the top at 212.
        QTest::newRow("below the bottom comes up")
            << QRect(0, 400, 300, 300) << QRect(0, 212, 300, 300);
    }

    void fitInto() {
        QFETCH(QRect, wanted);
        QFETCH(QRect, fitted);
        // The area starts at y = 12, below the panel, so a fitted window has its top at 12 or
        // lower.
        QCOMPARE(CFramePlacement::FitInto(wanted, QRect(0, 12, 640, 500)), fitted);
    }
};

QTEST_MAIN(FramePlacementTest)
#include "FramePlacementTest.moc"
