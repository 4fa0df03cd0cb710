/*
 * These tests check that settings written through a CQtProfile come back unchanged from a new
 * object on the same file, and that missing or unusable numbers fall back to the caller's default.
 * The custom main redirects the home and configuration folders to a temporary one before the
 * application object exists, and passes that path to the test object. Most tests name a file of
 * their own below it, while the first uses the default location. Some write or read the file with
 * plain QSettings or raw bytes, so that both sides of the format are checked independently.
 */
#include "ui/shell/QtProfile.h"

#include "core/collection/DisplaySettings.h"
#include "core/collection/ProfileKeys.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace qv {

// Every profile of this test lives below a temporary folder: the user's own configuration is
// never read or written.
class CQtProfileTest : public QObject {
    Q_OBJECT

public:
    explicit CQtProfileTest(const QString& home) : Home(home) {}

private Q_SLOTS:
    void DefaultLocationIsTheOrganisationsFile();
    void ValuesRoundTrip_data();
    void ValuesRoundTrip();
    void MissingAndMalformedValuesGiveTheDefault();
    void HandWrittenFileIsRead();
    void SettingsRecordsSurviveARestart();

private:
    [[nodiscard]] QString TempFile(const char* name) const { return Home + "/" + name; }
    QString Home;
};

void CQtProfileTest::DefaultLocationIsTheOrganisationsFile() {
    CQtProfile profile;
    const QString file = profile.FileName();
    // This runs before the first write: if the redirection failed, the test ends here and the
    // user's own file is not touched.
    QVERIFY2(file.startsWith(Home), qPrintable(file));
    QVERIFY2(file.endsWith("/Pelmorax/Quorvantile.conf"), qPrintable(file));

    profile.SetInt("Settings", "Show Welcome Dialog", 0);
    profile.Sync();
    QVERIFY(QFile::exists(file));
    // The fallback 1 differs from the stored 0, so a value that never reached the file would be
    // noticed.
    QCOMPARE(CQtProfile().GetInt("Settings", "Show Welcome Dialog", 1), 0);
}

void CQtProfileTest::ValuesRoundTrip_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("blanks in key") << "Config"
                                   << "Display Number Of Calls" << 1 << "";
    QTest::newRow("blanks in section") << "Recent File List"
                                       << "File1" << 7 << "/opt/qv/x.qvd";
    QTest::newRow("odd spelling") << "Help"
                                  << "Search Case Sensitiv" << 0 << "x";
    QTest::newRow("negative") << "Settings"
                              << "Frame Left" << -1200 << "";
    QTest::newRow("utf-8 text") << "Settings"
                                << "Last Import Folder" << 3 << "Importierte Lïnks";
    // Commas, semicolons and quotes have a meaning in the INI format: an unquoted comma makes a
    // list and a semicolon starts a comment. They must come back as plain text.
    QTest::newRow("equals and semicolon") << "Settings"
                                          << "Last Export Folder" << 2 << "a=b; c, \"d\" #e";
    // Blanks around an unquoted INI value are dropped when it is read, so this text survives just
    // if it is quoted on writing.
    QTest::newRow("leading blanks") << "Settings"
                                    << "Last Export Type" << 1 << "  padded  ";
}

void CQtProfileTest::ValuesRoundTrip() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(int, number);
    QFETCH(QString, text);
    // The rows share one file, which keeps the keys of earlier rows. Each row therefore uses its
    // own combination of section and key.
    const QString file = TempFile("roundtrip.conf");
    const std::string s = section.toStdString();
    const std::string k = key.toStdString();
    // The text gets a key of its own, such as "Frame Left Text", as it would otherwise overwrite
    // the number just stored.
    const std::string textKey = k + " Text";
    {
        CQtProfile profile(file);
        profile.SetInt(s, k, number);
        profile.SetString(s, textKey, text.toStdString());
        profile.Sync();
    }
    CQtProfile reread(file);
    // The fallbacks 12345 and "missing" occur in no row, so a lost value cannot pass for a stored
    // one.
    QCOMPARE(reread.GetInt(s, k, 12345), number);
    QCOMPARE(QString::fromStdString(reread.GetString(s, textKey, "missing")), text);

    // The keys are stored as written, in a group named after the section.
    QSettings raw(file, QSettings::IniFormat);
    raw.beginGroup(section);
    QVERIFY2(raw.childKeys().contains(key), qPrintable(raw.childKeys().join('|')));
}

void CQtProfileTest::MissingAndMalformedValuesGiveTheDefault() {
    const QString file = TempFile("malformed.conf");
    {
        QSettings raw(file, QSettings::IniFormat);
        // In QSettings the slash separates group and key. "three" is no number and must give the
        // default 1, while " 7 " is read as 7 in spite of its blanks.
        raw.setValue("Config/Sort Order", "three");
        raw.setValue("Config/Display URL", " 7 ");
        raw.sync();
    }
    CQtProfile profile(file);
    QCOMPARE(profile.GetInt("Config", "Sort Order", 1), 1);
    QCOMPARE(profile.GetInt("Config", "Display URL", 0), 7);
    QCOMPARE(profile.GetInt("Config", "Nowhere", 42), 42);
    QCOMPARE(profile.GetString("Settings", "Last Export Folder", "Quorvantile"),
             std::string("Quorvantile"));
    QCOMPARE(profile.GetInt("No Such Section", "Display URL", -5), -5);
}

void CQtProfileTest::HandWrittenFileIsRead() {
    // What a user editing the file by hand would write: blanks in keys as %20 escapes.
    const QString file = TempFile("hand.conf");
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("[Config]\nDisplay%20Keywords=1\nSort%20Order=5\n"
                  "[Settings]\nLast%20Import%20Folder=Garden\n"
                  "Last%20Export%20Folder=Garden, Tools\n");
    }
    CQtProfile profile(file);
    // QSettings takes an unquoted comma for a list separator and would give two strings here;
    // GetString must still return the single text "Garden, Tools".
    QCOMPARE(profile.GetString("Settings", "Last Export Folder", ""), std::string("Garden, Tools"));
    QCOMPARE(profile.GetInt("Config", "Display Keywords", 0), 1);
    QCOMPARE(profile.GetInt("Config", "Sort Order", 1), 5);
    QCOMPARE(profile.GetString("Settings", "Last Import Folder", ""), std::string("Garden"));
}

void CQtProfileTest::SettingsRecordsSurviveARestart() {
    const QString file = TempFile("records.conf");
    CDisplaySettings display;
    display.DisplayKeywords = true;
    display.DisplayURL = false;
    display.SortOrder = 3;
    {
        // The profile lives in its own block so that its destruction writes the file before the
        // second one reads it; Sync is not called.
        CQtProfile profile(file);
        display.Save(profile);
    } // QSettings writes on destruction, as the program does when it ends
    CQtProfile profile(file);
    CDisplaySettings loaded;
    loaded.Load(profile);
    QVERIFY(loaded.Equals(display));
    // False is stored as an explicit 0. With a fallback of 1, a value left out of the file would
    // be read as true.
    QCOMPARE(profile.GetInt(profile::SectionConfig, profile::DisplayURL, 1), 0);
}

} // namespace qv

int main(int argc, char** argv) {
    // Before anything asks for a path: a temporary home and configuration folder.
    const qv::CTempFolder home("qv-profile-");
    // Qt looks up its configuration folder from these variables on Unix, so they have to be set
    // before any QSettings or path is used.
    qputenv("HOME", home.QtPath().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.QtPath() + "/config").toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    qv::CQtProfileTest test(home.QtPath());
    // The result is the number of failed tests, so the process exits with 0 just when all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "QtProfileTest.moc"
