// The browser formats in the Import dialog: the profiles found in the home are listed and
// imported from; a browser without a profile is disabled with the reason beside it.
#include "../views/RecordingPrompts.h"

#include "core/collection/ProfileKeys.h"
#include "core/document/QuorvantileDoc.h"
#include "core/exchange/ExchangeFormat.h"
#include "core/exchange/ImportContext.h"
#include "core/platform/ExchangePrompts.h"
#include "core/platform/MemoryProfile.h"
#include "ui/exchange/ExchangeFileChooser.h"
#include "ui/exchange/ExchangeFormatChoice.h"
#include "ui/exchange/ImportDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace qv {

namespace {

// The dialog gets this folder as the home, so the profiles it lists come from the test data and
// not from the account running the test.
const std::string Home = QV_TEST_DATA "/exchange/browser-home";

// A profile is a folder the dialog finds by itself, so accepting has to work although this chooser
// never returns a file.
class CNoFiles : public CExchangeFileChooser {
public:
    std::optional<QString> OpenFile(QWidget*, const CExchangeFormat&) override {
        return std::nullopt;
    }
};

// Importing in spite of similar links keeps the number in the closing message independent of them.
// The true applies the answer to the rest of the run.
class CImportAll : public CExchangePrompts {
public:
    std::optional<CExistingLinkAnswer> AskImportExistingLink(const CHyperlink&,
                                                             const CHyperlinkList&, int) override {
        return CExistingLinkAnswer{ImportChoiceImport, true};
    }
    std::optional<CExistingLinkAnswer> AskExportExistingLink(const CHyperlink&, const std::string&,
                                                             const std::string&, int) override {
        return CExistingLinkAnswer{ExportChoiceSkip, true};
    }
};

// The key has to be a known one, since the pointer found is used unchecked.
int Number(const char* key) {
    return FindExchangeFormat(key)->Number;
}

} // namespace

class BrowserImportDialogTest : public QObject {
    Q_OBJECT

private:
    // Doc is built with Profile and Prompts and declared after them, so it is destroyed before
    // them.
    CMemoryProfile Profile;
    test::CRecordingPrompts Prompts;
    std::unique_ptr<CQuorvantileDoc> Doc;
    CNoFiles Files;

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test calls this before each test function and before each data row, so links and messages
    // of one row do not reach the next.
    void init() {
        Profile = CMemoryProfile();
        Prompts = test::CRecordingPrompts();
        Doc = std::make_unique<CQuorvantileDoc>(Profile, Prompts);
    }

    // A row holds the format key, the profile name expected in the list, its folder below Home and
    // the closing message. The link counts belong to the test data and change with it.
    void profilesFoundAreListedAndImported_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("result");
        QTest::newRow("firefox") << "firefox"
                                 << "Alltag (default)"
                                 << "/.config/mozilla/firefox/p1djjxwq.Alltag"
                                 << "11 links have been imported successfully.";
        QTest::newRow("chromium") << "chromium"
                                  << "Your Chromium (default)"
                                  << "/.config/chromium/Default"
                                  << "7 links have been imported successfully.";
    }
    void profilesFoundAreListedAndImported() {
        QFETCH(QString, key);
        QFETCH(QString, shown);
        QFETCH(QString, folder);
        QFETCH(QString, result);
        CImportDialog dialog(*Doc, Profile, Prompts, Files, Home);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QRadioButton* button = dialog.Formats->Button(Number(key.toUtf8().constData()));
        QVERIFY(button->isEnabled());
        // The click goes near the left end because a radio button does not take clicks beside its
        // own text, where the middle of a stretched one may lie.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        QVERIFY(dialog.PlaceChoice->isVisible());
        QCOMPARE(dialog.PlaceChoice->count(), 1);
        QCOMPARE(dialog.PlaceChoice->currentText(), shown);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Source(), QString::fromStdString(Home) + folder);

        // The run the command starts with the dialog's choices.
        CImportAll answers;
        CImportContext context(*Doc, answers);
        context.Import(dialog.Format(), dialog.CategoryName().toStdString(),
                       dialog.Source().toStdString());
        // Only the last message is the result of the run.
        QCOMPARE(QString::fromStdString(Prompts.Asked.back().Text), result);
        // The test leaves the category field alone, so the links go into the preset "Imported
        // Links".
        QVERIFY(Doc->FindChildKeyword(nullptr, "Imported Links") != nullptr);
    }

    void browserWithoutProfileIsDisabledWithTheReason() {
        QTemporaryDir empty;
        // The dialog starts with a remembered format that the empty home cannot serve.
        Profile.SetInt(profile::SectionSettings, profile::LastImportType, Number("firefox"));
        CImportDialog dialog(*Doc, Profile, Prompts, Files, empty.path().toStdString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const char* key : {"firefox", "chromium"}) {
            const CExchangeFormat& format = *FindExchangeFormat(key);
            QRadioButton* button = dialog.Formats->Button(format.Number);
            QVERIFY(!button->isEnabled());
            // The label is found by its object name, which is the button's name followed by
            // "_reason"; renaming either one breaks this lookup.
            auto* reason = dialog.findChild<QLabel*>(button->objectName() + "_reason");
            QVERIFY(reason != nullptr);
            QVERIFY(reason->isVisible());
            QCOMPARE(reason->text(), "(" + QString::fromUtf8(format.NoPlaceReason) + ")");
        }
        // The remembered choice cannot be taken: the first format that can is.
        QVERIFY(!dialog.Formats->Button(Number("firefox"))->isChecked());
        // Checking the source covers chromium as well: the choice must not move from one browser
        // to another.
        QVERIFY(dialog.Formats->Selected().Source != EExchangeSource::BrowserProfile);
    }
};

} // namespace qv

// Supplies main() with an application object. The moc output is included below because the class
// with Q_OBJECT is declared in this source file.
QTEST_MAIN(qv::BrowserImportDialogTest)
#include "BrowserImportDialogTest.moc"
