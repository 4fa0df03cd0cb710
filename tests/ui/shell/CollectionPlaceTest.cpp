/*
 * Starts the real application on program folders with different contents and compares the path of
 * the document it opens. StartIn does one start and returns that path; the about test keeps its
 * own application open to look into the dialog. The starts share one in-memory profile and one
 * temporary home, which initTestCase sets up before them.
 */
#include "core/collection/ProfileKeys.h"
#include "core/collection/ProgramFolder.h"
#include "core/document/QuorvantileDoc.h"
#include "core/platform/MemoryProfile.h"
#include "support/TempFolder.h"
#include "ui/hyperview/HyperTextControl.h"
#include "ui/hyperview/HyperTextElement.h"
#include "ui/shell/AboutDialog.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/QtShell.h"
#include "ui/shell/QuorvantileApp.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

#include <clocale>
#include <memory>

using namespace qv;

// Where a start without a given folder keeps the collection: beside the executable when that
// folder holds a collection or a "portable" marker, otherwise in the user's data folder, made
// on the first start. The user's home is a temporary folder here.
class CollectionPlaceTest : public QObject {
    Q_OBJECT

private:
    CTempFolder Home{"qv-home-"};
    CMemoryProfile Profile;

    // A program started with the program folder at `folder`; the collection file it uses.
    QString StartIn(const std::string& folder) {
        // Declared before the application so that it outlives it: the folder stays replaced from
        // the start until the application is gone.
        const CScopedProgramFolder program(folder);
        CStartOptions options;
        options.SingleInstance = false;
        options.Profile = &Profile;
        CQuorvantileApp app(options);
        if (!app.InitInstance()) {
            // An empty path equals none of the expected ones, so a failed start shows up as a
            // failed comparison in the caller.
            return {};
        }
        const QString path = QString::fromStdString(app.Document()->GetPathName());
        app.MainFrame()->close();
        return path;
    }

private Q_SLOTS:
    void initTestCase() {
        // Must happen before the first question for a standard location, because the data folder
        // is derived from the home folder.
        qputenv("HOME", Home.QtPath().toUtf8());
        QStandardPaths::setTestModeEnabled(true);
        std::setlocale(LC_ALL, "C.UTF-8");
        Profile.SetInt(profile::SectionSettings, profile::ShowWelcomeDialog, 0);
    }

    void anInstalledProgramKeepsItInTheDataFolder() {
        const CTempFolder program("qv-usr-bin-");
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(data.startsWith(Home.QtPath()));
        // Holds only while no earlier start has made the folder. Qt runs the slots in the order
        // they are declared, so a test that starts from an unmarked folder, such as the about
        // test, has to stay below this one.
        QVERIFY(!QDir(data).exists());
        QCOMPARE(StartIn(program.Path), data + QStringLiteral("/QuorvantileLinks.qvd"));
        QVERIFY(QDir(data).exists());
        QVERIFY(!QFile::exists(program.QtPath() + QStringLiteral("/QuorvantileLinks.qvd")));
    }

    void aMarkedOrUsedProgramFolderKeepsItBesideTheProgram_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("portable marker") << QStringLiteral("portable");
        QTest::newRow("collection there") << QStringLiteral("QuorvantileLinks.qvd");
    }

    void aMarkedOrUsedProgramFolderKeepsItBesideTheProgram() {
        QFETCH(QString, file);
        const CTempFolder program("qv-portable-");
        // The file stays empty in both rows: its presence under that name is enough to decide the
        // place.
        QFile marker(program.QtPath() + QLatin1Char('/') + file);
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        QCOMPARE(StartIn(program.Path), program.QtPath() + QStringLiteral("/QuorvantileLinks.qvd"));
    }

    void aboutNamesTheCollectionFile() {
        const CTempFolder program("qv-about-");
        const CScopedProgramFolder scoped(program.Path);
        CStartOptions options;
        options.SingleInstance = false;
        options.Profile = &Profile;
        CQuorvantileApp app(options);
        QVERIFY(app.InitInstance());
        CAboutDialog about(*app.Document(), app.Shell(), app.MainFrame());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QStringList texts;
        for (const auto& element : about.Text().Elements()) {
            // The element list mixes kinds, and the type check is what makes the static_cast below
            // valid.
            if (element->Type() == kElementText) {
                texts << static_cast<const CHyperTextElement&>(*element).Text();
            }
        }
        const QString path = QString::fromStdString(app.Document()->GetPathName());
        // Looks for an element whose whole text is the path, so a path inside a longer sentence
        // would not count.
        QVERIFY2(texts.contains(path), qPrintable(texts.join(QLatin1Char('|'))));
        about.close();
        app.MainFrame()->close();
    }
};

QTEST_MAIN(CollectionPlaceTest)
#include "CollectionPlaceTest.moc"
