// The Import and Export dialogs, the existing-link questions and the progress of a long run,
// through their widgets; the runs go through the real core readers and writers.
#include "../views/RecordingPrompts.h"

#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"
#include "core/collection/ProfileKeys.h"
#include "core/collection/StringTable.h"
#include "core/document/CollectionStore.h"
#include "core/document/QuorvantileDoc.h"
#include "core/exchange/ExchangeFormat.h"
#include "core/exchange/ExchangeTexts.h"
#include "core/platform/MemoryProfile.h"
#include "ui/exchange/ExchangeCommands.h"
#include "ui/exchange/ExchangeFileChooser.h"
#include "ui/exchange/ExchangeFormatChoice.h"
#include "ui/exchange/ExchangeProgress.h"
#include "ui/exchange/ExportDialog.h"
#include "ui/exchange/ExportExistingLinkDialog.h"
#include "ui/exchange/ImportDialog.h"
#include "ui/exchange/ImportExistingLinkDialog.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/QuorvantileApp.h"
#include "ui/views/LinkListControl.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <deque>
#include <functional>
#include <memory>

namespace qv {

namespace {

// The Save dialog's names from a script, with the question about replacing a file recorded
// and answered from a script too.
class CScriptedSaveNames : public CExchangeFileChooser {
public:
    // One entry for each time the Save dialog opens; nullopt, or an empty queue, stands for
    // Cancel.
    std::deque<std::optional<QString>> Names;
    std::deque<bool> Replace;
    QStringList Asked;
    // The name each Save dialog opened with. A second entry exists only when the dialog had to
    // come again.
    QStringList Starts;

protected:
    std::optional<QString> ChooseSaveName(QWidget*, const CExchangeFormat&,
                                          const QString& start) override {
        Starts << start;
        if (Names.empty()) {
            return std::nullopt;
        }
        std::optional<QString> name = Names.front();
        Names.pop_front();
        return name;
    }
    bool ConfirmReplace(QWidget*, const QString& path) override {
        Asked << path;
        // Without a scripted answer the reply is No, so an unexpected question never replaces a
        // file; it still shows up in Asked.
        const bool yes = !Replace.empty() && Replace.front();
        if (!Replace.empty()) {
            Replace.pop_front();
        }
        return yes;
    }
};

// File dialogs that answer from a script and record what they were opened for.
class CScriptedFiles : public CExchangeFileChooser {
public:
    // Replaces the whole of OpenFile, so no real dialog opens. Only the format's key is kept,
    // which is enough to tell which kind of file was asked for and how often.
    std::optional<QString> OpenFile(QWidget*, const CExchangeFormat& format) override {
        Opened.push_back(format.Key);
        return Next();
    }
    std::optional<QString> SaveFile(QWidget*, const CExchangeFormat& format) override {
        Saved.push_back(format.Key);
        return Next();
    }
    // Shared by OpenFile and SaveFile, used up in the order of the calls whichever of the two is
    // called.
    std::deque<std::optional<QString>> Answers;
    QStringList Opened;
    QStringList Saved;

private:
    std::optional<QString> Next() {
        // With no answers left every file dialog counts as cancelled, so a test that expects no
        // file dialog can leave the script empty and check Opened.
        if (Answers.empty()) {
            return std::nullopt;
        }
        auto answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};

// Runs action on the modal dialog of type T once it is up (the run is inside exec()), again
// and again until it returns true.
template <class T> void WhenModal(std::function<bool(T&)> action, int tries = 2000) {
    // The timer fires in the event loop that exec() runs, so a wait must be set up before the call
    // that opens the dialog. With 2000 tries 5 ms apart it goes on for about ten seconds, then
    // gives up without failing; the test has to check for itself that the action ran.
    QTimer::singleShot(5, [action, tries] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        // Another modal dialog in front counts as not up yet. Waits for two dialogs that follow
        // one another can therefore be started together, and the second keeps trying until the
        // first has closed.
        if ((dialog == nullptr || !action(*dialog)) && tries > 0) {
            WhenModal<T>(action, tries - 1);
        }
    });
}

// A click on a button's own text, near its left end (a radio button stretched over a layout
// cell does not take clicks beside its text).
void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

void Show(QWidget& dialog) {
    dialog.show();
    // QVERIFY returns from this helper only: a failure is recorded, but the calling test runs on.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

// Builds a bookmark file with the given number of links, at least one, each with its own name and
// address and filed in folders of 1000. Five links give "Folder 0" with "Site 0" to "Site 4";
// 100,000 links give 100 folders.
std::string GeneratedHtml(int links) {
    std::string out = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n";
    for (int i = 0; i < links; ++i) {
        // At 0 a folder opens with nothing to close before it; at 1000 the list of "Folder 0" is
        // closed first, then "Folder 1" opens beside it.
        if (i % 1000 == 0) {
            out += (i == 0 ? "" : "</DL><p>\n") + std::string("<DT><H3>Folder ") +
                   std::to_string(i / 1000) + "</H3>\n<DL><p>\n";
        }
        out += "<DT><A HREF=\"https://site" + std::to_string(i) + ".example/page\">Site " +
               std::to_string(i) + "</A>\n";
    }
    // The first closing tag ends the last folder, the second the outer list opened at the top.
    return out + "</DL><p>\n</DL><p>\n";
}

void WriteBytes(const QString& path, const std::string& bytes) {
    // The file is closed, and its buffer written out, when this object goes out of scope, so the
    // bytes are on disk once the helper returns.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Gives all message texts in one string. With no message it is empty, so a comparison with "" also
// checks that nothing was shown.
QString Texts(const test::CRecordingPrompts& prompts) {
    QStringList texts;
    for (const CMessage& message : prompts.Asked) {
        texts << QString::fromStdString(message.Text);
    }
    return texts.join(QStringLiteral(" | "));
}

} // namespace

// Each test starts from the fresh profile, prompts, document, file script and folder that init()
// sets up, so the order of the tests does not matter. Most tests work on the dialogs directly; the
// later ones go through the commands or the whole application, where the dialogs run modally and
// WhenModal has to operate them.
class ExchangeDialogsTest : public QObject {
    Q_OBJECT

private:
    // Profile and Prompts stand before Doc because the document is built on them: members are
    // destroyed in reverse order, so it goes first.
    CMemoryProfile Profile;
    test::CRecordingPrompts Prompts;
    std::unique_ptr<CQuorvantileDoc> Doc;
    CScriptedFiles Files;
    std::unique_ptr<QTemporaryDir> Temp;

    CKeyword* TopCategory(const std::string& name) {
        auto keyword = std::make_unique<CKeyword>();
        keyword->Name = name;
        // The document takes ownership; the pointer returned serves to file links under the
        // category.
        return Doc->AddKeyword(std::move(keyword), false);
    }

private Q_SLOTS:
    // Sends the standard paths to Qt's test locations, so a run leaves the user's own settings and
    // data alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        Profile = CMemoryProfile();
        Prompts = test::CRecordingPrompts();
        // The document has no store here. The test that needs links on disk makes its own document
        // with one.
        Doc = std::make_unique<CQuorvantileDoc>(Profile, Prompts);
        Files = CScriptedFiles();
        Temp = std::make_unique<QTemporaryDir>();
    }

    void importDialogRemembersAndAsks() {
        // The number stored is the id of the format's radio button. In these tests 0 is the
        // Favorites folder, 1 is HTML and 2 is Opera.
        Profile.SetInt(profile::SectionSettings, profile::LastImportType, 2);
        TopCategory("Work");
        CImportDialog dialog(*Doc, Profile, Prompts, Files, Temp->path().toStdString());
        Show(dialog);
        QVERIFY(dialog.Formats->Button(2)->isChecked());
        QCOMPARE(dialog.Category->text(), QStringLiteral("Imported Links"));

        Click(dialog.Formats->Button(1));
        dialog.Category->clear();
        // The category was added as "Work"; typing it in lower case shows that the search for an
        // existing one ignores case.
        QTest::keyClicks(dialog.Category, QStringLiteral("work"));
        Prompts.Answers = {EAnswer::No};
        dialog.accept();
        // No to the existing category keeps the dialog, but the choices are remembered.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Reading with the default 0 tells a stored 1 from nothing stored, and from the 2 the test
        // began with.
        QCOMPARE(Profile.GetInt(profile::SectionSettings, profile::LastImportType, 0), 1);
        QCOMPARE(Profile.GetString(profile::SectionSettings, profile::LastImportFolder, ""),
                 std::string("work"));
        QCOMPARE(QString::fromStdString(Prompts.Asked.back().Text),
                 QString::fromUtf8(texts::CategoryExists));
        // F1 over the question opens the help at the message's own topic.
        QCOMPARE(Prompts.Asked.back().HelpId, ids::ImportKeywordExists);
        // The question about the category comes before the file dialog, so a No leaves no file
        // dialog opened.
        QVERIFY(Files.Opened.isEmpty());

        // Yes, then Cancel in the file dialog keeps it; a file chosen closes it.
        Prompts.Answers = {EAnswer::Yes, EAnswer::Yes};
        // Each accept() goes through the question and then the file dialog, so two rounds need two
        // answers of each kind.
        Files.Answers = {std::nullopt, QStringLiteral("/x/bookmarks.html")};
        dialog.accept();
        // result() is Rejected from the start, so here it means that accept() has not closed the
        // dialog.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Two entries, one for the cancelled file dialog and one for the chosen file; the earlier
        // No added none.
        QCOMPARE(Files.Opened, (QStringList{QStringLiteral("html"), QStringLiteral("html")}));
        QCOMPARE(dialog.Source(), QStringLiteral("/x/bookmarks.html"));
        QCOMPARE(dialog.CategoryName(), QStringLiteral("work"));
    }

    void importDialogRefusesAnEmptyName() {
        CImportDialog dialog(*Doc, Profile, Prompts, Files, Temp->path().toStdString());
        Show(dialog);
        dialog.Category->clear();
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(Texts(Prompts), QString::fromUtf8(texts::EntryRequired));
        // The name is checked first, so the user is not asked for a file that could not be
        // imported yet.
        QVERIFY(Files.Opened.isEmpty());
    }

    void importDialogShowsTheFavoritesFolder() {
        const QString favorites = Temp->path() + QStringLiteral("/Favorites");
        // The dialog is given the folder above and finds "Favorites" below it, so this folder must
        // exist before the dialog is made.
        QVERIFY(QDir().mkpath(favorites));
        CImportDialog dialog(*Doc, Profile, Prompts, Files, Temp->path().toStdString());
        Show(dialog);
        // Nothing is remembered in a fresh profile, so the first format is the one checked.
        QVERIFY(dialog.Formats->Button(0)->isChecked());
        QVERIFY(dialog.Place->text().contains(favorites));
        // The file script is empty, which would mean Cancel; that the dialog still closes shows
        // that this format takes its folder without a file dialog.
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Source(), favorites);

        CImportDialog missing(*Doc, Profile, Prompts, Files, "/nowhere");
        QCOMPARE(missing.Place->text(), QString::fromUtf8(texts::FavoritesNotFound));
    }

    void importDialogTakesAPresetFile() {
        CImportDialog dialog(*Doc, Profile, Prompts, Files, Temp->path().toStdString());
        Show(dialog);
        // Nothing creates this file: the dialog takes the path as given, and reading it would be
        // up to the import.
        dialog.PresetFile(*FindExchangeFormat("opera"), QStringLiteral("/x/a.adr"));
        QVERIFY(dialog.Formats->Button(2)->isChecked());
        QVERIFY(dialog.Place->text().contains(QStringLiteral("/x/a.adr")));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Source(), QStringLiteral("/x/a.adr"));
        // A preset file takes the place of the file dialog, which would otherwise have been
        // cancelled by the empty script.
        QVERIFY(Files.Opened.isEmpty());
    }

    void exportDialogFolderFieldFollowsTheFormat() {
        Profile.SetString(profile::SectionSettings, profile::LastExportFolder, "Saved");
        CExportDialog dialog(Profile, Prompts, Files, Temp->path().toStdString());
        Show(dialog);
        QVERIFY(dialog.Formats->Button(0)->isChecked());
        QCOMPARE(dialog.Folder->text(), QStringLiteral("Saved"));
        // Formats that are only read (browser profiles) are not offered.
        for (const CExchangeFormat& format : ExchangeFormats()) {
            // isVisible() is true only when the parent windows are shown too, so this check
            // depends on the Show() above.
            QCOMPARE(dialog.Formats->Button(format.Number)->isVisible(), format.Export != nullptr);
        }
        // The field is emptied while a format without a folder is chosen. The name must be kept
        // elsewhere, since going back to format 0 brings "Saved" back.
        Click(dialog.Formats->Button(2));
        QVERIFY(!dialog.Folder->isEnabled());
        QVERIFY(dialog.Folder->text().isEmpty());
        Click(dialog.Formats->Button(0));
        QVERIFY(dialog.Folder->isEnabled());
        QCOMPARE(dialog.Folder->text(), QStringLiteral("Saved"));
    }

    void exportDialogChecksTheFolderName_data() {
        // "favorites" and "existing" say which folders to create before the dialog is made;
        // "message" is all the text shown, and "accepted" whether the dialog closes. The string
        // literals in the rows are stored as QString, which the column types have to match.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("favorites");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << "" << true << false << texts::EntryRequired << false;
        QTest::newRow("colon") << "a:b" << true << false << texts::FolderNameNotAllowed << false;
        QTest::newRow("blank") << " Links" << true << false << texts::FolderNameNotAllowed << false;
        // The name is valid here, so the missing Favorites folder is the only reason left to
        // refuse.
        QTest::newRow("no favorites")
            << "Links" << false << false << texts::FavoritesNotFound << false;
        // The test scripts no answer, so the prompts' own default must count as No for this row.
        QTest::newRow("exists, No") << "Links" << true << true << texts::FolderExists << false;
        QTest::newRow("new") << "Links" << true << false << "" << true;
    }

    void exportDialogChecksTheFolderName() {
        QFETCH(QString, name);
        QFETCH(bool, favorites);
        QFETCH(bool, existing);
        QFETCH(QString, message);
        QFETCH(bool, accepted);
        if (favorites) {
            QVERIFY(QDir().mkpath(Temp->path() + QStringLiteral("/Favorites")));
        }
        // mkpath() makes missing parent folders too, and an existing folder is what brings up the
        // question.
        if (existing) {
            QVERIFY(QDir().mkpath(Temp->path() + QStringLiteral("/Favorites/") + name));
        }
        CExportDialog dialog(Profile, Prompts, Files, Temp->path().toStdString());
        Show(dialog);
        dialog.Folder->setText(name);
        dialog.accept();
        QCOMPARE(Texts(Prompts), message);
        // Comparing the two truth values lets one line serve the rows that close the dialog and
        // those that keep it open.
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        // The format is remembered for the refused rows too. The default of -1 cannot be mistaken
        // for the stored 0.
        QCOMPARE(Profile.GetInt(profile::SectionSettings, profile::LastExportType, -1), 0);
    }

    void exportDialogAsksForTheFile() {
        CExportDialog dialog(Profile, Prompts, Files, Temp->path().toStdString());
        Show(dialog);
        Click(dialog.Formats->Button(1));
        // The first accept() meets a cancelled file dialog and stays open, the second gets the
        // path.
        Files.Answers = {std::nullopt, QStringLiteral("/x/out.htm")};
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Destination(), QStringLiteral("/x/out.htm"));
        // The cancelled round asked for a file as well, hence two entries for one export.
        QCOMPARE(Files.Saved, (QStringList{QStringLiteral("html"), QStringLiteral("html")}));
        QCOMPARE(Profile.GetInt(profile::SectionSettings, profile::LastExportType, -1), 1);
        // The folder name was empty, so the remembered one stays.
        QCOMPARE(Profile.GetString(profile::SectionSettings, profile::LastExportFolder, "none"),
                 std::string("none"));
    }

    void fileFiltersInQtForm() {
        // Qt wants filters separated by two semicolons, with the patterns in brackets separated by
        // blanks.
        QCOMPARE(CExchangeFileChooser::QtFilter(FindExchangeFormat("html")->Filter),
                 QStringLiteral("HTML Files (*.htm *.html);;All Files (*)"));
        QCOMPARE(CExchangeFileChooser::WithExtension(QStringLiteral("/x/links"),
                                                     *FindExchangeFormat("opera")),
                 QStringLiteral("/x/links.adr"));
        // A name that already has an extension keeps it, even one that belongs to another format.
        QCOMPARE(CExchangeFileChooser::WithExtension(QStringLiteral("/x/links.txt"),
                                                     *FindExchangeFormat("opera")),
                 QStringLiteral("/x/links.txt"));
    }

    void anExtensionAddedToTheSavedNameAsksBeforeReplacingThatFile() {
        const QString dir = Temp->path();
        // The question is only asked about a file that is there, so an empty links.htm is put in
        // place first.
        QFile existing(dir + QStringLiteral("/links.htm"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        const CExchangeFormat& html = *FindExchangeFormat("html");
        // In the first case "links" becomes "links.htm", which exists; the answer is No and the
        // dialog opens again. It then gives "other", and as no "other.htm" exists that name is
        // taken without a question. Names and Replace are what goes in, Result and Asked what has
        // to come out.
        struct CCase {
            std::deque<std::optional<QString>> Names;
            std::deque<bool> Replace;
            std::optional<QString> Result;
            QStringList Asked;
        } cases[] = {
            // No: the Save dialog comes again.
            {{dir + "/links", dir + "/other"}, {false}, dir + "/other.htm", {dir + "/links.htm"}},
            {{dir + "/links"}, {true}, dir + "/links.htm", {dir + "/links.htm"}},
            {{dir + "/links", std::nullopt}, {false}, std::nullopt, {dir + "/links.htm"}},
            // The dialog itself asked about a name with its extension, or nothing is there.
            {{dir + "/links.htm"}, {}, dir + "/links.htm", {}},
            {{dir + "/new"}, {}, dir + "/new.htm", {}},
        };
        for (const CCase& test : cases) {
            // A new chooser for each case, so no answers or records carry over from the one
            // before.
            CScriptedSaveNames files;
            files.Names = test.Names;
            files.Replace = test.Replace;
            // SaveFile is not overridden in this class: the real code runs and reaches the script
            // through ChooseSaveName and ConfirmReplace.
            QCOMPARE(files.SaveFile(nullptr, html), test.Result);
            QCOMPARE(files.Asked, test.Asked);
            // After a No the dialog opens again at the name it gave.
            QCOMPARE(files.Starts.value(1, QStringLiteral("none")),
                     test.Names.size() > 1 ? dir + "/links.htm" : QStringLiteral("none"));
        }
    }

    void existingLinkQuestionsAnswer() {
        CHyperlink link;
        link.Name = "Spade";
        link.Address = "http://spade.example";
        // A copy with the same name and address, as a link already in the collection would have.
        // The list gets its address, so it must outlive the dialog.
        CHyperlink other = link;
        CHyperlinkList similar;
        similar.AddTail(&other);

        const CDisplaySettings display;
        CImportExistingLinkDialog import(link, similar, ImportChoiceSkip, display);
        Show(import);
        QVERIFY(import.Skip->isChecked());
        // The pointers are compared, which tells the existing link from the incoming one although
        // both have the same text.
        QCOMPARE(import.Similar->ShownLinks(), std::vector<const CHyperlink*>{&other});
        Click(import.Import);
        // The All button closes the dialog with the choice made before it, so the radio button has
        // to be clicked first.
        Click(import.All);
        QCOMPARE(import.result(), int(QDialog::Accepted));
        // The second value says whether the answer holds for the rest of the run: true after All,
        // false after the plain accept() further down.
        QCOMPARE(import.Answer(), (CExistingLinkAnswer{ImportChoiceImport, true}));

        CExportExistingLinkDialog exported(link, "http://other.example", "Q/Spade.url",
                                           ExportChoiceSkip, display);
        Show(exported);
        QVERIFY(exported.Skip->isChecked());
        Click(exported.Overwrite);
        exported.accept();
        QCOMPARE(exported.Answer(), (CExistingLinkAnswer{ExportChoiceOverwrite, false}));
    }

    // File > Import of a large file: the progress dialog comes up, Cancel stops the run, and
    // what came in stays, is saved and is reported.
    void cancelInTheMiddleOfALargeImport() {
        const QString folder = Temp->path() + QStringLiteral("/program");
        QVERIFY(QDir().mkpath(folder));
        // A document with a store in its own empty folder, so that what the import saves can be
        // loaded again at the end.
        CCollectionStore store(folder.toStdString());
        CQuorvantileDoc doc(Profile, Prompts, &store);
        QCOMPARE(int(doc.OnOpenDocument().Outcome), int(ELoadOutcome::Loaded));
        const QString source = Temp->path() + QStringLiteral("/big.htm");
        // Large enough that the run is still going when the click on Cancel arrives.
        WriteBytes(source, GeneratedHtml(100'000));

        QWidget window;
        CExchangeCommands commands(doc, Profile, window, Files, Temp->path().toStdString());
        bool sawProgress = false;
        // Takes the delay off the progress dialog, so that it comes up even when the run is fast.
        commands.SetProgressHook([](CExchangeProgress& progress) { progress.SetDelay(0); });
        Profile.SetInt(profile::SectionSettings, profile::LastImportType, 1);
        Files.Answers = {source};
        // Both waits are set up before OnImport(), which does not return until its dialogs are
        // done. The one for the progress dialog keeps trying while the Import dialog is in front.
        WhenModal<CImportDialog>([](CImportDialog& dialog) {
            dialog.accept();
            return true;
        });
        // Cancel once the bar has moved a little.
        WhenModal<QProgressDialog>([&sawProgress](QProgressDialog& progress) {
            // False means try again in 5 ms. Waiting for a tenth of the bar makes sure that some
            // links are in before the run is stopped.
            if (progress.value() < CExchangeProgress::BarSteps / 10) {
                return false;
            }
            sawProgress = true;
            // Cancel is the only push button of a QProgressDialog, so the first one found is the
            // right one.
            Click(progress.findChild<QPushButton*>());
            return true;
        });
        commands.OnImport();

        // WhenModal gives up silently, so this is what fails if the progress dialog never got far
        // enough.
        QVERIFY(sawProgress);
        const std::size_t imported = doc.GetHyperlinkCount();
        // Together the two checks prove a stop midway: some links came in, but not all.
        QVERIFY(imported > 0);
        QVERIFY(imported < 100'000);
        QCOMPARE(Texts(Prompts), QString::fromStdString(texts::Format(
                                     imported == 1 ? texts::ImportedOne : texts::ImportedMany,
                                     static_cast<long long>(imported))));
        // The links that came in are on disk.
        CMemoryProfile otherProfile;
        // Prompts of its own, so that messages from loading do not mix with those of the import.
        test::CRecordingPrompts otherPrompts;
        CQuorvantileDoc reloaded(otherProfile, otherPrompts, &store);
        QCOMPARE(int(reloaded.OnOpenDocument().Outcome), int(ELoadOutcome::Loaded));
        QCOMPARE(reloaded.GetHyperlinkCount(), imported);
    }

    // The second import of a file finds every link again; "Do not import link" with All
    // answers the rest of the run, which still files the folders.
    void similarLinksAreAskedAboutDuringTheRun() {
        const QString source = Temp->path() + QStringLiteral("/small.htm");
        WriteBytes(source, GeneratedHtml(5));
        QWidget window;
        CExchangeCommands commands(*Doc, Profile, window, Files, Temp->path().toStdString());
        Profile.SetInt(profile::SectionSettings, profile::LastImportType, 1);
        // Each of the two imports opens the file dialog once, both times for the same file.
        Files.Answers = {source, source};
        const auto accept = [](CImportDialog& dialog) {
            dialog.accept();
            return true;
        };
        WhenModal<CImportDialog>(accept);
        commands.OnImport();
        // The document was empty, so the first run has nothing to ask about. The count is the base
        // for the second run.
        QCOMPARE(Doc->GetHyperlinkCount(), std::size_t(5));

        int asked = 0;
        Prompts.Answers = {EAnswer::Yes}; // file into the existing "Imported Links"
        WhenModal<CImportDialog>(accept);
        // This wait ends with the first question. If All did not cover the other four links,
        // nobody would answer the next dialog and the run would not finish.
        WhenModal<CImportExistingLinkDialog>([&asked](CImportExistingLinkDialog& dialog) {
            ++asked;
            Click(dialog.Skip);
            Click(dialog.All);
            return true;
        });
        commands.OnImport();
        QCOMPARE(asked, 1);
        // Still five: all the links found again were skipped, none was added twice.
        QCOMPARE(Doc->GetHyperlinkCount(), std::size_t(5));
        QCOMPARE(QString::fromStdString(Prompts.Asked.back().Text),
                 QString::fromUtf8(texts::ImportedNone));
    }

    // quorvantile --import FILE, and a file dropped on the window: the Import dialog comes up
    // with the format the file's content says and the file filled in.
    void aGivenFileOpensTheImportDialog() {
        // Neither ".txt" here nor ".dat" below names a format, so the right one can only come from
        // the content.
        const QString hotlist = Temp->path() + QStringLiteral("/links.txt");
        WriteBytes(hotlist,
                   "Opera Hotlist version 2.0\n\n#URL\n\tNAME=One\n\tURL=http://one.example\n"
                   "\n#URL\n\tNAME=Two\n\tURL=http://two.example\n\n");
        const QString bookmarks = Temp->path() + QStringLiteral("/dropped.dat");
        WriteBytes(bookmarks, GeneratedHtml(3));
        // The welcome dialog is turned off so that the Import dialog is the first one to come up.
        Profile.SetInt(profile::SectionSettings, profile::ShowWelcomeDialog, 0);
        CStartOptions options;
        options.ProgramFolder = Temp->path() + QStringLiteral("/program/");
        QVERIFY(QDir().mkpath(options.ProgramFolder));
        options.SingleInstance = false;
        // The application uses the profile and the file script of this test through pointers, so
        // the settings above apply and Files.Opened can be checked at the end. The closing message
        // is a real QMessageBox here and has to be closed by a wait of its own.
        options.Profile = &Profile;
        options.Files = &Files;
        options.ImportFile = hotlist;
        CQuorvantileApp app(options);
        QVERIFY(app.InitInstance());

        QStringList seen;
        const auto accept = [&seen](CImportDialog& dialog) {
            // The entry is added before the category is named, so the two runs use "Run 1" and
            // "Run 2".
            seen << QString::fromUtf8(dialog.Format().Key) + QLatin1Char(' ') +
                        dialog.Place->text();
            // A new category each time, so no question comes between.
            dialog.Category->setText(QStringLiteral("Run %1").arg(seen.size()));
            dialog.accept();
            return true;
        };
        QString result;
        const auto close = [&result](QMessageBox& box) {
            result = box.text();
            box.accept();
            return true;
        };
        // The waits are set up only after InitInstance() has returned, so the Import dialog must
        // open later, from the event loop.
        WhenModal<CImportDialog>(accept);
        WhenModal<QMessageBox>(close);
        // Runs the event loop until the message box has been closed or the time is up; the timers,
        // the dialog and the import all run inside this line.
        QTRY_VERIFY(!result.isEmpty());
        QCOMPARE(result, QStringLiteral("2 links have been imported successfully."));

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(bookmarks)});
        CMainFrame& frame = *app.MainFrame();
        // A drop is preceded by a drag that the window accepts, so both events are sent by hand in
        // that order. They only point to the data, which must live until both are handled.
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&frame, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
        // sendEvent() returns when the drop has been handled. The waits are started after it, so
        // the drop must not run the modal dialog itself but leave it to the event loop.
        QApplication::sendEvent(&frame, &drop);
        QVERIFY(drop.isAccepted());
        // Without this the text of the first run would satisfy the next wait at once.
        result.clear();
        WhenModal<CImportDialog>(accept);
        WhenModal<QMessageBox>(close);
        QTRY_VERIFY(!result.isEmpty());
        QCOMPARE(result, QStringLiteral("3 links have been imported successfully."));

        // Shows for both ways in which format was chosen, by its key, and which file was filled
        // in.
        QCOMPARE(seen, (QStringList{QStringLiteral("opera File: ") + hotlist,
                                    QStringLiteral("html File: ") + bookmarks}));
        QVERIFY(Files.Opened.isEmpty());
        // Two links from the hotlist and three from the dropped file, both in the same document.
        QCOMPARE(app.Document()->GetHyperlinkCount(), std::size_t(5));
    }

    // A given file that no format reads, or that is not there, is said to be so; the dialog
    // does not open on the last source used instead (which OK would then import).
    void aGivenFileThatNoFormatReadsIsReported() {
        const QString notes = Temp->path() + QStringLiteral("/notes.txt");
        WriteBytes(notes, "Shopping: bread, milk\n");
        const QString missing = Temp->path() + QStringLiteral("/gone.htm");
        // HTML is remembered as the last format, so a dialog opened by mistake would have a source
        // to offer.
        Profile.SetInt(profile::SectionSettings, profile::LastImportType, 1);
        QWidget window;
        CExchangeCommands commands(*Doc, Profile, window, Files, Temp->path().toStdString());
        for (const QString& path : {notes, missing}) {
            // Cleared for each path, so that the count of one below holds for this path alone.
            Prompts.Asked.clear();
            bool opened = false;
            WhenModal<CImportDialog>(
                [&opened](CImportDialog& dialog) {
                    // The action should never run. If the dialog does open, it is dismissed so
                    // that the test fails instead of hanging.
                    opened = true;
                    dialog.reject();
                    return true;
                },
                20);
            commands.OnImportFile(path);
            // With 20 tries the wait lasts about 100 ms. Waiting longer than that gives a late
            // dialog the chance to show, and lets the timers end before `opened`, which they refer
            // to, goes out of scope.
            QTest::qWait(150);
            QVERIFY2(!opened, qPrintable(path));
            QCOMPARE(Prompts.Asked.size(), std::size_t(1));
            const QString text = QString::fromStdString(Prompts.Asked[0].Text);
            QVERIFY2(text.contains(path), qPrintable(text));
            QCOMPARE(Prompts.Asked[0].Icon, EIcon::Warning);
        }
        // The refused files left no category behind either.
        QVERIFY(Doc->Keywords().IsEmpty());
    }

    void exportThroughTheCommand() {
        auto* category = TopCategory("Garden");
        auto link = std::make_unique<CHyperlink>();
        link->Name = "Spade";
        link->Address = "http://spade.example";
        link->Description = "two\nlines";
        // The category belongs to the document already, so the link only points to it; the link
        // itself is handed over on the next line.
        link->Keyword = category;
        Doc->AddHyperlink(std::move(link), false);
        QWidget window;
        CExchangeCommands commands(*Doc, Profile, window, Files, Temp->path().toStdString());
        const QString path = Temp->path() + QStringLiteral("/out.adr");
        Files.Answers = {path};
        WhenModal<CExportDialog>([](CExportDialog& dialog) {
            // The format is chosen before accept(), since it decides whether a file is asked for
            // and how it is written.
            Click(dialog.Formats->Button(2));
            dialog.accept();
            return true;
        });
        commands.OnExport();
        // The expected text is made from the import message by exchanging one word, so the two
        // messages must otherwise be worded alike.
        QCOMPARE(Texts(Prompts),
                 QString::fromStdString(texts::Format(texts::ImportedOne, 1))
                     .replace(QStringLiteral("imported"), QStringLiteral("exported")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A line break inside a description is written as two bytes of value 2, which keeps the
        // entry on one line. The escape ends before "lines" because "l" is not a hexadecimal
        // digit.
        QVERIFY(file.readAll().contains("DESCRIPTION=two\x02\x02lines"));
    }
};

} // namespace qv

// Makes the QApplication the widgets need and runs the private slots as tests. The include after
// it brings in the moc code, needed because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(qv::ExchangeDialogsTest)
#include "ExchangeDialogsTest.moc"
