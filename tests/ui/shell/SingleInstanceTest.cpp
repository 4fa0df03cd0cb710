/*
 * Tests the single-instance hand-over between two real processes by having the executable start
 * itself again. The test process holds the first CSingleInstance, and RunSecond launches a child
 * whose main goes to RunChild instead of the tests. The child reports the outcome of Start through
 * its exit code, while what it handed over arrives in the parent as signals counted by QSignalSpy.
 */
#include "ui/shell/SingleInstance.h"
#include "support/TempFolder.h"

#include <QtTest>

#include <cstdlib>
#include <cstring>

using qv::CSingleInstance;

namespace {

// The child side: this executable started again with "--instance FOLDER MODE".
int RunChild(const char* folder, const char* mode) {
    CSingleInstance instance(QString::fromLocal8Bit(folder));
    // What to hand over is set before Start, as nothing more is called on the instance after it.
    if (std::strcmp(mode, "import") == 0) {
        instance.ForwardImport(QStringLiteral("/x/bookmarks.html"));
    }
    // The address and title hold spaces, non-ASCII letters and a character that takes two UTF-16
    // units, so the parent's exact comparison fails if the transfer splits or re-encodes the text.
    if (std::strcmp(mode, "new-link") == 0)
        instance.ForwardNewLink(QStringLiteral("https://\u00FCber.example/a b?q=\u05D0"),
                                QStringLiteral("Title \U0001F600 with spaces"));
    const CSingleInstance::EOutcome outcome = instance.Start();
    if (std::strcmp(mode, "crash") == 0 && outcome == CSingleInstance::EOutcome::First) {
        // abort runs no destructors, so the instance cannot tidy up; the parent sees a crash exit,
        // which RunSecond turns into -2.
        std::abort(); // leaves the lock file behind, as a crash does
    }
    // The codes differ from RunSecond's own -1 (timed out) and -2 (crashed), so a test can tell an
    // outcome from a child that failed to report one.
    switch (outcome) {
    case CSingleInstance::EOutcome::First:
        return 10;
    case CSingleInstance::EOutcome::AnotherIsRunning:
        return 11;
    case CSingleInstance::EOutcome::Failed:
        return 12;
    }
    return 13;
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private:
    // Shared by all the tests, so an instance must have ended before the next test can be First in
    // this folder.
    qv::CTempFolder Folder;

    // Runs a second process and serves the first one's socket while it runs.
    int RunSecond(const QString& mode) {
        QProcess child;
        // Waiting on the spy runs the event loop, which lets the first instance in this process
        // answer the child. A blocking waitForFinished would leave the child without a reply.
        QSignalSpy finished(&child, &QProcess::finished);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--instance"), Folder.QtPath(), mode});
        if (!finished.wait(30000)) {
            child.kill();
            return -1;
        }
        return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -2;
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void secondStartBringsTheFirstForward() {
        CSingleInstance first(Folder.QtPath());
        QCOMPARE(first.Start(), CSingleInstance::EOutcome::First);
        QSignalSpy forward(&first, &CSingleInstance::ActivationRequested);
        QCOMPARE(RunSecond(QStringLiteral("second")), 11);
        QCOMPARE(forward.count(), 1);
    }

    void aSecondStartHandsOverTheFileToImport() {
        CSingleInstance first(Folder.QtPath());
        QCOMPARE(first.Start(), CSingleInstance::EOutcome::First);
        QSignalSpy forward(&first, &CSingleInstance::ActivationRequested);
        QSignalSpy import(&first, &CSingleInstance::ImportRequested);
        QCOMPARE(RunSecond(QStringLiteral("import")), 11);
        QCOMPARE(forward.count(), 1);
        QCOMPARE(import.count(), 1);
        QCOMPARE(import.at(0).at(0).toString(), QStringLiteral("/x/bookmarks.html"));
    }

    void aSecondStartHandsOverANewLink() {
        CSingleInstance first(Folder.QtPath());
        QCOMPARE(first.Start(), CSingleInstance::EOutcome::First);
        QSignalSpy forward(&first, &CSingleInstance::ActivationRequested);
        QSignalSpy newLink(&first, &CSingleInstance::NewLinkRequested);
        QCOMPARE(RunSecond(QStringLiteral("new-link")), 11);
        QCOMPARE(forward.count(), 1);
        QCOMPARE(newLink.count(), 1);
        QCOMPARE(newLink.at(0).at(0).toString(),
                 QStringLiteral("https://\u00FCber.example/a b?q=\u05D0"));
        QCOMPARE(newLink.at(0).at(1).toString(), QStringLiteral("Title \U0001F600 with spaces"));
    }

    void aStartAfterTheFirstEndedRunsAgain() {
        { // the previous test's instance has ended; so has this one's after the block
            CSingleInstance first(Folder.QtPath());
            QCOMPARE(first.Start(), CSingleInstance::EOutcome::First);
        }
        // Exit code 10 means the child became First itself, so ending the earlier instance freed
        // the folder.
        QCOMPARE(RunSecond(QStringLiteral("second")), 10);
    }

    void aCrashedInstanceIsTakenOver() {
        QCOMPARE(RunSecond(QStringLiteral("crash")), -2);
        // This temporary instance is never started; it only works out the path of the lock the
        // crashed child left.
        QVERIFY(QFile::exists(CSingleInstance(Folder.QtPath()).LockPath()));
        CSingleInstance next(Folder.QtPath());
        QCOMPARE(next.Start(), CSingleInstance::EOutcome::First);
        // And it is reachable again for the start after it.
        QSignalSpy forward(&next, &CSingleInstance::ActivationRequested);
        QCOMPARE(RunSecond(QStringLiteral("second")), 11);
        QCOMPARE(forward.count(), 1);
    }

    void namesCarryTheDisplay() {
        const CSingleInstance instance(Folder.QtPath());
        QVERIFY(instance.LockPath().startsWith(Folder.QtPath() + QLatin1Char('/')));
        QVERIFY(instance.ServerName().contains(CSingleInstance::DisplayName()));
        QVERIFY(!CSingleInstance::DisplayName().contains(QLatin1Char('/')));
    }
};

int main(int argc, char** argv) {
    // Must come before qExec, which would read "--instance" as a test option. The count of 4 is
    // the program name, the flag, the folder and the mode.
    if (argc == 4 && std::strcmp(argv[1], "--instance") == 0) {
        QCoreApplication application(argc, argv);
        return RunChild(argv[2], argv[3]);
    }
    QCoreApplication application(argc, argv);
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SingleInstanceTest.moc"
