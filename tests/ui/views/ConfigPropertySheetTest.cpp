// The Settings sheet through its widgets: the pages' rules, the remembered page, and what OK
// hands to the document (stored settings, saved collection, hint 12 only for display changes).
#include "RecordingPrompts.h"

#include "core/collection/DisplaySettings.h"
#include "core/collection/Keyword.h"
#include "core/collection/ProfileKeys.h"
#include "core/document/QuorvantileDoc.h"
#include "core/platform/DocumentView.h"
#include "core/platform/MemoryProfile.h"
#include "ui/views/CategoryPathControl.h"
#include "ui/views/ConfigDataPage.h"
#include "ui/views/ConfigDisplayPage.h"
#include "ui/views/ConfigPropertySheet.h"
#include "ui/views/ConfigStartupPage.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <vector>

namespace qv {

namespace {

// Registered as a view of the document so a test can compare the hints sent, in order of arrival,
// as plain ints. The sender and the hint object are ignored.
class CHintRecorder : public CDocumentView {
public:
    void OnUpdate(CDocumentView*, EHint hint, const CHintObject&) override {
        Hints.push_back(static_cast<int>(hint));
    }
    std::vector<int> Hints;
};

// Clicks 8 pixels in from the left edge at mid height. A check box or radio button reacts only
// over its indicator and label, so the centre of one stretched by the layout could miss.
void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

void Show(QWidget& widget) {
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
}

} // namespace

class ConfigPropertySheetTest : public QObject {
    Q_OBJECT

private:
    CMemoryProfile Profile;
    test::CRecordingPrompts Prompts;
    std::unique_ptr<CQuorvantileDoc> Doc;
    CHintRecorder Views;

private Q_SLOTS:
    // Points the standard paths at Qt's test locations, so whatever is saved during the run stays
    // away from the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Runs before every test. The profile and prompts are reset before the new document is built
    // on them, and the recorder is emptied before it is added, so no test starts with settings,
    // questions or hints from another.
    void init() {
        Profile = CMemoryProfile();
        Prompts = test::CRecordingPrompts();
        Doc = std::make_unique<CQuorvantileDoc>(Profile, Prompts);
        Views = CHintRecorder();
        Doc->AddView(Views);
    }

    void categoriesRuleSelectableCategories() {
        CDisplaySettings display = Doc->DisplaySettings();
        display.DisplayKeywords = true;
        display.SelectableKeywords = true;
        Doc->ApplySettings(display, 30, false, false);
        // The setup call above may send hints of its own; clearing them leaves only what the
        // sheet's Apply() sends for the comparison at the end.
        Views.Hints.clear();

        CConfigPropertySheet sheet(*Doc);
        Show(sheet);
        CConfigDisplayPage& page = *sheet.Display;
        QVERIFY(page.SelectableCategories->isEnabled());
        // Three clicks take Categories off, on and off again. Going off also unchecks and disables
        // SelectableCategories; coming back on enables it without restoring the check. The last
        // click leaves both off, which is what must be stored.
        Click(page.Categories);
        QVERIFY(!page.SelectableCategories->isChecked());
        QVERIFY(!page.SelectableCategories->isEnabled());
        Click(page.Categories);
        QVERIFY(page.SelectableCategories->isEnabled());
        QVERIFY(!page.SelectableCategories->isChecked());
        Click(page.Categories);
        Click(page.SortOrder[4]);
        // accept() lets the pages check their entries and closes the sheet; the document changes
        // only in Apply(). The result is checked in between, because a refused entry keeps the
        // sheet from being accepted.
        sheet.accept();
        QCOMPARE(sheet.result(), int(QDialog::Accepted));
        sheet.Apply();

        QVERIFY(!Doc->DisplaySettings().DisplayKeywords);
        QVERIFY(!Doc->DisplaySettings().SelectableKeywords);
        QCOMPARE(Doc->DisplaySettings().SortOrder, 4);
        // The default of -1 differs from both expected values, so a key that was never written
        // fails here instead of passing by chance.
        QCOMPARE(Profile.GetInt(profile::SectionConfig, profile::SortOrder, -1), 4);
        QCOMPARE(Profile.GetInt(profile::SectionConfig, profile::DisplayKeywords, -1), 0);
        // Several display settings changed at once, yet exactly one hint goes out.
        QCOMPARE(Views.Hints, std::vector<int>{int(EHint::DisplaySettingsChanged)});
    }

    void onlyTheLifespanSendsNoHint() {
        CConfigPropertySheet sheet(*Doc);
        Show(sheet);
        sheet.SetActivePage(2);
        // Page 2 is the data page. The lifespan is the only thing changed here, so Apply() has to
        // store 45 and leave the views alone.
        sheet.Data->Days->setText(QStringLiteral("45"));
        sheet.accept();
        QCOMPARE(sheet.result(), int(QDialog::Accepted));
        sheet.Apply();
        QCOMPARE(Doc->RecycleBinLifespan(), 45);
        QVERIFY(Views.Hints.empty());
    }

    // The accepted range is 1 to 999 inclusive: each limit has a row, as does its neighbour
    // outside, 0 and 1000. Text, an empty field and a negative number are refused too.
    void lifespanOutsideTheRangeIsRefused_data() {
        QTest::addColumn<QString>("days");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("one") << "1" << true;
        QTest::newRow("999") << "999" << true;
        QTest::newRow("1000") << "1000" << false;
        QTest::newRow("text") << "ten" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("negative") << "-5" << false;
    }

    void lifespanOutsideTheRangeIsRefused() {
        QFETCH(QString, days);
        QFETCH(bool, accepted);
        CConfigPropertySheet sheet(*Doc);
        Show(sheet);
        sheet.SetActivePage(2);
        // The field is emptied and then typed into key by key, so it treats the entry as it would
        // the user's. Row "1000" needs all four digits to get in: cut down to 100, the entry would
        // be accepted.
        sheet.Data->Days->clear();
        QTest::keyClicks(sheet.Data->Days, days);
        sheet.accept();
        QCOMPARE(sheet.result() == QDialog::Accepted, accepted);
        // A refusal asks exactly once and an accepted entry asks nothing. The text must name the
        // upper limit.
        QCOMPARE(Prompts.Asked.size(), accepted ? std::size_t(0) : std::size_t(1));
        if (!accepted) {
            QVERIFY(QString::fromStdString(Prompts.Asked[0].Text).contains(QStringLiteral("999")));
            // Nor can the user leave the page with the entry as it is.
            sheet.SetActivePage(0);
            // QCOMPARE needs both sides to be of one type, hence the cast to the page's base
            // class.
            QCOMPARE(sheet.ActivePage(), static_cast<CHelpPropertyPage*>(sheet.Data));
        }
        // Rows 1 and 999 end with 30 as well, because Apply() is never called here.
        QCOMPARE(Doc->RecycleBinLifespan(), 30);
    }

    void opensOnThePageLastShown() {
        {
            CConfigPropertySheet sheet(*Doc);
            // The inner scope destroys this sheet before the next is built, so the page has to be
            // remembered outside the sheet.
            sheet.SetActivePage(1);
        }
        CConfigPropertySheet again(*Doc);
        QCOMPARE(again.ActivePage(), static_cast<CHelpPropertyPage*>(again.Startup));
        // Puts the first page back as the remembered one for whatever opens a sheet next.
        again.SetActivePage(0);
    }

    void setCurrentSelectionStoresWhatIsShown() {
        auto keyword = std::make_unique<CKeyword>();
        keyword->Name = "Garden";
        CKeyword* garden = Doc->AddKeyword(std::move(keyword), false);
        // Makes Garden the current selection, which the SetCurrent button picks up further down.
        Doc->ShowKeyword(garden);

        CConfigPropertySheet sheet(*Doc);
        Show(sheet);
        sheet.SetActivePage(1);
        CConfigStartupPage& page = *sheet.Startup;
        // With no selection stored yet, BeforeExit is the preset, StartWith cannot be chosen and
        // no path is shown.
        QVERIFY(page.BeforeExit->isChecked());
        QVERIFY(!page.StartWith->isEnabled());
        QVERIFY(page.Selection->ShownTexts().isEmpty());
        // One press shows the current selection and both enables and checks StartWith.
        QTest::mouseClick(page.SetCurrent, Qt::LeftButton);
        QVERIFY(page.StartWith->isEnabled());
        QVERIFY(page.StartWith->isChecked());
        QCOMPARE(page.Selection->ShownTexts(), QStringList{QStringLiteral("Garden")});
        sheet.accept();
        sheet.Apply();
        QVERIFY(Doc->StartWithFixedSelection());
        // The stored selection refers to the very CKeyword the document returned, so pointers are
        // compared, not names.
        QCOMPARE(Doc->StartupSelection().Keywords.GetHead(), garden);
    }

    void aSearchIsDescribedByItsTerm() {
        Doc->StartSearch(nullptr, "spade", false);
        CConfigPropertySheet sheet(*Doc);
        Show(sheet);
        QTest::mouseClick(sheet.Startup->SetCurrent, Qt::LeftButton);
        // value(0) gives an empty string when nothing is shown, so that case fails as a plain
        // mismatch instead of reading past the end.
        QCOMPARE(sheet.Startup->Selection->ShownTexts().value(0), QStringLiteral("'spade'"));
    }

    void beforeExitKeepsTheStoredSelection() {
        auto keyword = std::make_unique<CKeyword>();
        keyword->Name = "Garden";
        CKeyword* garden = Doc->AddKeyword(std::move(keyword), false);
        Doc->ShowKeyword(garden);
        // Stores Garden as the fixed startup selection beforehand; the checks on the freshly
        // opened page confirm it.
        Doc->ApplySettings(Doc->DisplaySettings(), 30, true, true);

        CConfigPropertySheet sheet(*Doc);
        Show(sheet);
        CConfigStartupPage& page = *sheet.Startup;
        QVERIFY(page.StartWith->isChecked());
        QCOMPARE(page.Selection->ShownTexts(), QStringList{QStringLiteral("Garden")});
        Click(page.BeforeExit);
        sheet.accept();
        sheet.Apply();
        // Choosing BeforeExit turns off only the flag. Garden stays stored, so the user can go
        // back to it later.
        QVERIFY(!Doc->StartWithFixedSelection());
        QCOMPARE(Doc->StartupSelection().Keywords.GetHead(), garden);
    }
};

} // namespace qv

QTEST_MAIN(qv::ConfigPropertySheetTest)
#include "ConfigPropertySheetTest.moc"
