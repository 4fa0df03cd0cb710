/*
 * Opens addresses through a CQtShell with a CUrlOpener installed and checks what comes back: the
 * answer to the callback, the failure reason, the failure handler's call and the argument the
 * script received. A test sets up the script with the exit status it wants, then builds the shell
 * and the opener, installs the opener and opens an address. The script's folder and the PATH
 * variable outlast the single test, so a test has to put back or rewrite what it disturbs. Exit
 * statuses arrive through the event loop, while a refused address is answered inside the call.
 */
#include "ui/shell/UrlOpener.h"
#include "core/collection/StringTable.h"
#include "support/TempFolder.h"
#include "ui/shell/QtShell.h"

#include <QFile>
#include <QtTest>

#include <optional>

using namespace qv;

// The program's opener runs xdg-open and learns from its exit status whether the address was
// handed on; the shell then reports that to whoever opened the link. A script stands in for
// xdg-open, first on PATH, and writes down what it was given.
class UrlOpenerTest : public QObject {
    Q_OBJECT

private:
    // Holds the script and the "args" file it writes. Both stay behind from one test or data row
    // to the next.
    CTempFolder Bin{"qv-bin-"};
    QByteArray OldPath;

    void FakeXdgOpen(int status) {
        const QString script = Bin.QtPath() + QStringLiteral("/xdg-open");
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // printf repeats its format for each argument, so an address split in two would show up as
        // two lines in "args".
        file.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"%1/args\"\nexit %2\n")
                       .arg(Bin.QtPath())
                       .arg(status)
                       .toUtf8());
        // Closing writes out the buffered text, and Linux refuses to execute a file that is still
        // open for writing.
        file.close();
        // Without the execute permission the search along PATH would pass over the script and
        // might find a real xdg-open further on.
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

private Q_SLOTS:
    void initTestCase() {
        OldPath = qgetenv("PATH");
        qputenv("PATH", Bin.QtPath().toUtf8() + ':' + OldPath);
    }
    void cleanupTestCase() { qputenv("PATH", OldPath); }

    void theExitStatusDecides_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("opened");
        QTest::newRow("handed on") << 0 << true;
        QTest::newRow("no browser") << 3 << false;
        QTest::newRow("the browser failed") << 4 << false;
    }

    void theExitStatusDecides() {
        QFETCH(int, status);
        QFETCH(bool, opened);
        FakeXdgOpen(status);
        CQtShell shell;
        CUrlOpener opener(shell);
        opener.Install();
        // Empty until the callback runs, which keeps "no answer yet" apart from "failed".
        std::optional<bool> outcome;
        shell.OpenAddressThen("https://www.example.org/a b?x=1&y=2",
                              [&outcome](bool result) { outcome = result; });
        QVERIFY(!outcome.has_value()); // the window goes on while xdg-open runs
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 10000);
        QCOMPARE(*outcome, opened);
        // The script writes "args" before it exits, so the file is complete once the exit status
        // has become an outcome.
        QFile args(Bin.QtPath() + QStringLiteral("/args"));
        QVERIFY(args.open(QIODevice::ReadOnly));
        // One argument, encoded, never through a shell.
        QCOMPARE(args.readAll(), QByteArray("https://www.example.org/a%20b?x=1&y=2\n"));
    }

    // Besides failing, the shell says why when the desktop has no program to open addresses.
    void noProgramToOpenIsTheReason_data() {
        QTest::addColumn<int>("status"); // -1: no xdg-open at all
        QTest::addColumn<bool>("noProgram");
        QTest::newRow("no xdg-open") << -1 << true;
        QTest::newRow("xdg-open found no browser") << 3 << true;
        QTest::newRow("the browser failed") << 4 << false;
        QTest::newRow("handed on") << 0 << false;
    }

    void noProgramToOpenIsTheReason() {
        QFETCH(int, status);
        QFETCH(bool, noProgram);
        // This is the PATH with the script's folder in front, as initTestCase left it, not
        // OldPath.
        const QByteArray path = qgetenv("PATH");
        if (status < 0) {
            // Earlier tests leave their script in the folder, so the row without xdg-open has to
            // remove it.
            QFile::remove(Bin.QtPath() + QStringLiteral("/xdg-open"));
            qputenv("PATH", Bin.QtPath().toUtf8()); // nowhere else to find one
        } else {
            FakeXdgOpen(status);
        }
        CQtShell shell;
        CUrlOpener opener(shell);
        opener.Install();
        std::optional<bool> outcome;
        shell.OpenAddressThen("https://www.example.org/",
                              [&outcome](bool result) { outcome = result; });
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 10000);
        // Put back ahead of the comparisons: a failing QCOMPARE returns at once and would leave
        // the narrowed PATH to later tests.
        qputenv("PATH", path);
        QCOMPARE(*outcome, status == 0);
        // Status 3 fails with the reason, status 4 fails with an empty one, and status 0 succeeds
        // with an empty one.
        QCOMPARE(shell.FailureReason(),
                 noProgram ? std::string(LoadString(ids::NoProgramToOpen)) : std::string());
    }

    void addressesThatCannotBeOpenedFailAtOnce_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("firefox query") << QStringLiteral("place:folder=TOOLBAR&sort=12");
        QTest::newRow("script") << QStringLiteral("javascript:alert(1)");
        QTest::newRow("blank") << QStringLiteral(" ");
    }

    void addressesThatCannotBeOpenedFailAtOnce() {
        QFETCH(QString, address);
        // With status 0 the script would report success, so a false outcome has to come from the
        // refusal itself.
        FakeXdgOpen(0);
        // An "args" file left by an earlier test would look as if the script had run.
        QFile::remove(Bin.QtPath() + QStringLiteral("/args"));
        CQtShell shell;
        CUrlOpener opener(shell);
        opener.Install();
        std::optional<bool> outcome;
        shell.OpenAddressThen(address.toStdString(), [&outcome](bool opened) { outcome = opened; });
        QCOMPARE(outcome, std::optional<bool>(false)); // answered before the call returned
        QVERIFY(!QFile::exists(Bin.QtPath() + QStringLiteral("/args")));
    }

    void aLaterFailureOfAPlainOpeningIsReported() {
        FakeXdgOpen(4);
        CQtShell shell;
        QStringList failed;
        shell.SetFailureHandler([&failed](const QString& address) { failed << address; });
        CUrlOpener opener(shell);
        opener.Install();
        // True comes back before the exit status is known; the script's status 4 reaches the
        // failure handler later, with the address.
        QVERIFY(shell.OpenAddress("https://gone.example/"));
        QTRY_COMPARE_WITH_TIMEOUT(failed, QStringList{QStringLiteral("https://gone.example/")},
                                  10000);
    }
};

QTEST_MAIN(UrlOpenerTest)
#include "UrlOpenerTest.moc"
