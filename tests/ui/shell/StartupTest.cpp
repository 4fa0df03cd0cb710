#include "core/collection/Collection.h"
#include "core/collection/SafeSave.h"
#include "core/document/CollectionStore.h"
#include "core/document/QuorvantileDoc.h"
#include "core/platform/MemoryProfile.h"
#include "support/TempFolder.h"
#include "ui/help/HelpPropertySheet.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/QuorvantileApp.h"
#include "ui/shell/WelcomeDialog.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <clocale>
#include <fstream>

using namespace qv;

namespace {

// Ends whatever modal window comes up next: the Welcome dialog (checking its box first when
// asked) or a message box, whose text is kept.
void CloseNextModal(QObject* context, bool checkBox, QString* messageText = nullptr) {
    QTimer::singleShot(0, context, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* welcome = qobject_cast<CWelcomeDialog*>(modal)) {
            welcome->CheckBox().setChecked(checkBox);
            welcome->findChild<QPushButton*>(QStringLiteral("close"))->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (messageText != nullptr) {
                *messageText = box->text();
            }
            box->button(QMessageBox::Ok)->click();
        }
    });
}

// Answers the message boxes that come up from now on with the buttons given, in order, and
// keeps their texts; boxes beyond the list are left alone.
class CBoxAnswerer : public QObject {
public:
    explicit CBoxAnswerer(QList<QMessageBox::StandardButton> buttons)
        : Buttons(std::move(buttons)) {
        Timer.setInterval(0);
        QObject::connect(&Timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || box == Last || Buttons.isEmpty()) {
                return;
            }
            Last = box;
            Texts << box->text();
            if (QAbstractButton* button = box->button(Buttons.takeFirst())) {
                button->click();
            }
        });
        Timer.start();
    }
    QStringList Texts;

private:
    QList<QMessageBox::StandardButton> Buttons;
    QPointer<QMessageBox> Last;
    QTimer Timer;
};

// A program folder of its own with an empty collection saved in it, and a profile that skips
// the Welcome dialog: what the tests of the collection's file start the program on.
struct CEmptyCollectionFolder {
    CEmptyCollectionFolder() {
        CCollection empty;
        empty.StartupSelection.Reset();
        Saved = Store.Save(empty).Ok;
        Profile.SetInt("Settings", "Show Welcome Dialog", 0);
    }
    // The options that start the program on this folder.
    [[nodiscard]] CStartOptions Options(CStartOptions options) {
        options.ProgramFolder = Folder.path();
        options.Profile = &Profile;
        return options;
    }

    QTemporaryDir Folder;
    CCollectionStore Store{Folder.path().toStdString()};
    CMemoryProfile Profile;
    bool Saved = false;
};

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private:
    CTempFolder Folder;
    CMemoryProfile Profile;

    [[nodiscard]] CStartOptions Options() {
        CStartOptions options;
        options.ProgramFolder = Folder.QtPath() + QLatin1Char('/');
        options.SingleInstance = false;
        options.Profile = &Profile;
        return options;
    }

private Q_SLOTS:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        std::setlocale(LC_ALL, "C.UTF-8");
        // A collection with one category, kept as the start-up selection.
        CCollection collection;
        auto garden = std::make_unique<CKeyword>();
        garden->Name = "Garden";
        CKeyword* kept = collection.Keywords.AddTail(std::move(garden));
        collection.StartupSelection.Reset();
        collection.StartupSelection.RootSelected = false;
        collection.StartupSelection.Keywords.AddTail(kept);
        CCollectionStore store(Folder.Path + "/");
        QVERIFY(store.Save(collection).Ok);
    }

    void firstStartShowsWelcomeAndTheStoredSelection() {
        {
            CQuorvantileApp app(Options());
            CloseNextModal(this, true);
            QVERIFY(app.InitInstance());
            QCOMPARE(Profile.GetInt("Settings", "Show Welcome Dialog", 1), 0);
            QVERIFY(app.Document()->CurrentSelection().Hierarchical);
            QCOMPARE(app.Document()->GetSingleSelectedKeyword()->Name, std::string("Garden"));
            QCOMPARE(QString::fromStdString(Profile.GetString("Recent File List", "File1", "")),
                     Folder.QtPath() + QStringLiteral("/QuorvantileLinks.qvd"));
            // Closing keeps what is shown now for the next start.
            app.Document()->SelectKeyword(nullptr, nullptr, true, false, true);
            app.MainFrame()->close();
        }
        CQuorvantileApp again(Options());
        QVERIFY(again.InitInstance()); // no Welcome this time: nothing to close
        QVERIFY(again.Document()->CurrentSelection().RootSelected);
        again.MainFrame()->close();
    }

    void damagedFileIsReportedAndLeftAlone() {
        CTempFolder broken;
        const QString path = broken.QtPath() + QStringLiteral("/QuorvantileLinks.qvd");
        {
            std::ofstream out(path.toStdString(), std::ios::binary);
            out << "QVD\x01 this is not a collection";
        }
        const QByteArray before = Contents(path);
        CStartOptions options = Options();
        options.ProgramFolder = broken.QtPath() + QLatin1Char('/');
        CQuorvantileApp app(options);
        // The loader may ask whether to go on with an unreadable file; OK answers once, and the
        // message after it is taken too.
        QString shown;
        CloseNextModal(this, false, &shown);
        QTimer::singleShot(50, this, [this, &shown] { CloseNextModal(this, false, &shown); });
        const bool started = app.InitInstance();
        // The second closer may not have been needed; it must not outlive shown and close a
        // later test's box.
        QTest::qWait(100);
        if (!started) {
            QVERIFY(!shown.isEmpty());
            QCOMPARE(Contents(path), before);
            QCOMPARE(app.ExitStatus(), 1);
        } else {
            // Going on with an empty collection was the user's choice.
            QVERIFY(app.Document()->Keywords().IsEmpty());
            app.MainFrame()->close();
        }
    }

    // While the window has the collection open no other program writes it: qvtool refuses
    // with the holder's process, and a second program (on another display, where the single
    // instance does not reach) says the collection is in use and ends with an error status.
    void theOpenCollectionIsLockedAgainstEveryOtherWriter() {
        CEmptyCollectionFolder folder;
        QVERIFY(folder.Saved);
        const QString collection = QString::fromStdString(folder.Store.MainPath());
        const QByteArray before = Contents(collection);
        const CStartOptions options = folder.Options(Options());
        const QString html = QStringLiteral(QV_TEST_DATA "/exchange/chromium.html");
        const auto runQvtool = [&](QByteArray* errors) {
            QProcess qvtool;
            qvtool.start(QStringLiteral(QV_QVTOOL),
                         {QStringLiteral("import"), QStringLiteral("html"), html, collection});
            qvtool.waitForFinished(60000);
            *errors = qvtool.readAllStandardError();
            return qvtool.exitCode();
        };
        const QString holder =
            QStringLiteral("Quorvantile, process %1").arg(QCoreApplication::applicationPid());
        {
            CQuorvantileApp first(options);
            QVERIFY(first.InitInstance());

            QByteArray errors;
            QCOMPARE(runQvtool(&errors), 1);
            QVERIFY2(QString::fromUtf8(errors).contains(QStringLiteral("is open in ") + holder),
                     errors.constData());
            QCOMPARE(Contents(collection), before);

            CQuorvantileApp second(options);
            QString shown;
            CloseNextModal(this, false, &shown);
            QVERIFY(!second.InitInstance());
            QCOMPARE(second.ExitStatus(), 1);
            QVERIFY2(shown.contains(QStringLiteral("is in use by ") + holder), qPrintable(shown));
            first.MainFrame()->close();
            QCOMPARE(first.ExitStatus(), 0);
        }
        QByteArray errors;
        QCOMPARE(runQvtool(&errors), 0);
        QVERIFY(Contents(collection) != before);
    }

    // An address handed over by a later start opens New Link while the main window has no
    // dialog, even when the help window has one of its own open (each blocks only itself).
    void aNewLinkFromOutsideIsTakenWhileOnlyTheHelpWindowHasADialog() {
        CMemoryProfile profile;
        profile.SetInt("Settings", "Show Welcome Dialog", 0);
        CStartOptions options = Options();
        options.Profile = &profile;
        CQuorvantileApp app(options);
        QVERIFY(app.InitInstance());
        CKeyword* garden = app.Document()->FindChildKeyword(nullptr, "Garden");
        QVERIFY(garden != nullptr);
        app.Document()->SelectKeyword(nullptr, garden, false, false, true);
        QWidget helpWindow;
        helpWindow.show();
        QDialog searchOptions(&helpWindow);
        searchOptions.open();
        QString sheetTitle;
        QTimer::singleShot(0, &searchOptions, [&sheetTitle, &searchOptions] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* sheet = qobject_cast<CHelpPropertySheet*>(modal)) {
                sheetTitle = sheet->windowTitle();
                sheet->reject();
            }
            searchOptions.reject();
        });
        app.OnNewLinkRequested(QStringLiteral("https://example.org/"), QStringLiteral("Example"));
        QCOMPARE(sheetTitle, QStringLiteral("New Link"));
        app.MainFrame()->close();
    }

    // A save that fails at closing is reported and ends the program with an error status;
    // with nothing but the selection to keep, the program does not ask.
    void aSaveThatFailsAtClosingEndsWithAnErrorStatus() {
        CEmptyCollectionFolder folder;
        QVERIFY(folder.Saved);
        CQuorvantileApp app(folder.Options(Options()));
        QVERIFY(app.InitInstance());
        QCOMPARE(app.ExitStatus(), 0);
        // A folder stands where the save's new file goes, so the save at closing fails.
        QVERIFY(QDir().mkpath(QString::fromStdString(SaveTemporaryPath(folder.Store.MainPath()))));
        CBoxAnswerer answers({QMessageBox::Ok, QMessageBox::No});
        QVERIFY(app.MainFrame()->close());
        QCOMPARE(app.ExitStatus(), 1);
        QCOMPARE(answers.Texts.size(), 1);
        QVERIFY2(answers.Texts[0].contains(QStringLiteral("could not be saved")),
                 qPrintable(answers.Texts[0]));
    }

    // Links that a failed save left only in memory: closing asks. No keeps the window and the
    // links, and once the obstacle is gone the next close saves them; Yes ends the program
    // without them, with an error status.
    void aCloseThatCannotSaveAsksBeforeTheLinksAreLost_data() {
        QTest::addColumn<bool>("closeAnyway");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void aCloseThatCannotSaveAsksBeforeTheLinksAreLost() {
        QFETCH(bool, closeAnyway);
        CEmptyCollectionFolder folder;
        QVERIFY(folder.Saved);
        CQuorvantileApp app(folder.Options(Options()));
        QVERIFY(app.InitInstance());
        const QString obstacle = QString::fromStdString(SaveTemporaryPath(folder.Store.MainPath()));
        QVERIFY(QDir().mkpath(obstacle));
        {
            CBoxAnswerer answers({QMessageBox::Ok});
            auto garden = std::make_unique<CKeyword>();
            garden->Name = "Garden";
            (void)app.Document()->AddKeyword(std::move(garden), true);
            QCOMPARE(answers.Texts.size(), 1);
        }
        CBoxAnswerer answers({QMessageBox::Ok, closeAnyway ? QMessageBox::Yes : QMessageBox::No});
        QCOMPARE(app.MainFrame()->close(), closeAnyway);
        QCOMPARE(answers.Texts.size(), 2);
        QVERIFY2(answers.Texts[1].contains(QStringLiteral("lose them")),
                 qPrintable(answers.Texts[1]));
        CCollection saved;
        std::string error;
        if (closeAnyway) {
            QCOMPARE(app.ExitStatus(), 1);
            QVERIFY2(CCollectionBackups::Read(folder.Store.MainPath(), saved, error),
                     error.c_str());
            QVERIFY(saved.Keywords.IsEmpty());
            return;
        }
        QVERIFY(app.MainFrame()->isVisible());
        QCOMPARE(app.Document()->Keywords().GetCount(), std::size_t{1});
        QVERIFY(QDir().rmdir(obstacle));
        QVERIFY(app.MainFrame()->close());
        QCOMPARE(app.ExitStatus(), 0);
        QVERIFY2(CCollectionBackups::Read(folder.Store.MainPath(), saved, error), error.c_str());
        QCOMPARE(saved.Keywords.GetCount(), std::size_t{1});
    }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
