#include "ui/shell/QuorvantileApp.h"

#include "core/collection/CollectionFolder.h"
#include "core/collection/ProfileKeys.h"
#include "core/collection/ProgramFolder.h"
#include "core/collection/StringTable.h"
#include "core/document/CollectionStore.h"
#include "core/document/LinkEntryCheck.h"
#include "core/document/QuorvantileDoc.h"
#include "core/exchange/CollectionLock.h"
#include "ui/exchange/ExchangeCommands.h"
#include "ui/exchange/ExchangeFileChooser.h"
#include "ui/help/HelpDialog.h"
#include "ui/help/HelpRouter.h"
#include "ui/help/HelpWindowHost.h"
#include "ui/shell/AboutDialog.h"
#include "ui/shell/DesktopPageSources.h"
#include "ui/shell/DocumentCommands.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/QtProfile.h"
#include "ui/shell/QtPrompts.h"
#include "ui/shell/QtShell.h"
#include "ui/shell/RestoreBackupDialog.h"
#include "ui/shell/SingleInstance.h"
#include "ui/shell/UrlOpener.h"
#include "ui/shell/WelcomeDialog.h"
#include "ui/views/CommandIds.h"
#include "ui/views/ConfigPropertySheet.h"
#include "ui/views/LinkSheetFlow.h"
#include "ui/views/StringMessage.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>

#include <optional>

#include <clocale>

namespace qv {

CQuorvantileApp::CQuorvantileApp(CStartOptions options) : Options(std::move(options)) {}

CQuorvantileApp::~CQuorvantileApp() {
    // The router is a global instance and its handler captures this object, so the handler is
    // cleared before anything it would use is destroyed.
    CHelpRouter::Instance().SetHandler({});
    // The frame's panes refer to the document; the frame goes first. The lock goes last.
    Frame.reset();
    Doc.reset();
    Lock.reset();
}

bool CQuorvantileApp::InitInstance() {
    if (Options.SingleInstance) {
        Instance = std::make_unique<CSingleInstance>(Options.InstanceFolder);
        Instance->ForwardImport(Options.ImportFile);
        if (!Options.NewLinkAddress.isEmpty()) {
            Instance->ForwardNewLink(Options.NewLinkAddress, Options.NewLinkTitle);
        }
        switch (Instance->Start()) {
        case CSingleInstance::EOutcome::AnotherIsRunning:
            return false;
        case CSingleInstance::EOutcome::Failed:
        case CSingleInstance::EOutcome::First:
            // Without the lock the program still runs: one window too many is better than none.
            break;
        }
    }

    if (Options.Profile != nullptr) {
        UsedProfile = Options.Profile;
    } else {
        OwnProfile = std::make_unique<CQtProfile>();
        UsedProfile = OwnProfile.get();
    }
    // Collation and case rules follow the user's locale from here on.
    std::setlocale(LC_ALL, "");

    Prompts = std::make_unique<CQtPrompts>();
    DesktopShell = std::make_unique<CQtShell>();
    DesktopShell->SetFailureHandler([this](const QString&) { ShowLaterOpenFailure(); });
    if (Options.SingleInstance) {
        // The real desktop opener; tests install their own and start without it.
        Opener = std::make_unique<CUrlOpener>(*DesktopShell);
        Opener->Install();
        // The pages open in the browsers, for New Link; tests bring their own.
        InstallDesktopPageSources();
    }
    CHelpRouter::Instance().SetHandler([this](unsigned context) { ShowHelp(context); });

    std::optional<std::string> chosen = CollectionFolder();
    if (!chosen) {
        Status = 1;
        return false;
    }
    std::string folder = std::move(*chosen);
    // The store puts the separator between folder and file name itself.
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    Store = std::make_unique<CCollectionStore>(folder);
    if (!LockCollection()) {
        Status = 1;
        return false;
    }
    Doc = std::make_unique<CQuorvantileDoc>(*UsedProfile, *Prompts, Store.get());
    CLoadResult loaded = Doc->OnOpenDocument();
    if (loaded.Outcome == ELoadOutcome::Failed && OfferBackup(loaded.Error)) {
        loaded = Doc->OnOpenDocument();
    }
    if (loaded.Outcome == ELoadOutcome::Abandoned) {
        return false;
    }
    if (loaded.Outcome == ELoadOutcome::Failed) {
        CMessage message;
        message.Text = "The collection file '" + Store->MainPath() +
                       "' could not be opened. It has been left as it is.\n\n" + loaded.Error;
        message.Icon = EIcon::Error;
        Prompts->ShowMessage(message);
        Status = 1;
        return false;
    }
    UsedProfile->SetString(profile::SectionRecentFileList, "File1", Store->MainPath());

    Frame = std::make_unique<CMainFrame>(*Doc, *UsedProfile, *DesktopShell);
    Frame->SetApplicationTarget(this);
    Frame->SetCloseHandlers([this] { return CloseDocument(); }, {});
    Prompts->SetParent(Frame.get());
    CExchangeFileChooser* files = Options.Files;
    if (files == nullptr) {
        OwnFiles = std::make_unique<CExchangeFileChooser>();
        files = OwnFiles.get();
    }
    ExchangeCommands = std::make_unique<CExchangeCommands>(*Doc, *UsedProfile, *Frame, *files,
                                                           QDir::homePath().toStdString());
    Frame->DocumentCommands().SetHandler(CommandId::Import,
                                         [this] { ExchangeCommands->OnImport(); });
    Frame->DocumentCommands().SetHandler(CommandId::Export,
                                         [this] { ExchangeCommands->OnExport(); });
    Frame->DocumentCommands().SetHandler(CommandId::Settings,
                                         [this] { CConfigPropertySheet::Run(*Doc, Frame.get()); });
    Frame->SetFileDropHandler(
        [this](const QString& path) { ExchangeCommands->OnImportFile(path); });
    if (Instance != nullptr) {
        connect(Instance.get(), &CSingleInstance::ActivationRequested, Frame.get(),
                &CMainFrame::ComeForward);
        // After the socket's answer, so the second start can end while the dialog is up.
        connect(Instance.get(), &CSingleInstance::ImportRequested, Frame.get(),
                [this](const QString& path) {
                    QTimer::singleShot(0, Frame.get(),
                                       [this, path] { ExchangeCommands->OnImportFile(path); });
                });
        connect(Instance.get(), &CSingleInstance::NewLinkRequested, Frame.get(),
                [this](const QString& address, const QString& title) {
                    QTimer::singleShot(0, Frame.get(), [this, address, title] {
                        OnNewLinkRequested(address, title);
                    });
                });
    }
    Frame->ShowAsStored();

    if (UsedProfile->GetInt(profile::SectionSettings, profile::ShowWelcomeDialog,
                            profile::DefaultShowWelcomeDialog) != 0) {
        ShowWelcome();
    }
    if (!Options.ImportFile.isEmpty()) {
        // Once the event loop runs, so the window is drawn behind the dialog.
        QTimer::singleShot(0, Frame.get(),
                           [this] { ExchangeCommands->OnImportFile(Options.ImportFile); });
    }
    if (!Options.NewLinkAddress.isEmpty()) {
        QTimer::singleShot(0, Frame.get(), [this] {
            OnNewLinkRequested(Options.NewLinkAddress, Options.NewLinkTitle);
        });
    }
    return true;
}

void CQuorvantileApp::OnNewLinkRequested(const QString& address, const QString& title) {
    if (Frame == nullptr || Doc == nullptr) {
        return;
    }
    Frame->ComeForward();
    // A dialog of the main window is open: the window comes forward, and the sheet is not
    // stacked on it. One of the help window's own does not stand in the way.
    if (TopModalOf(*Frame) != nullptr) {
        return;
    }
    const std::string text = address.trimmed().toStdString();
    if (CheckAddressText(text) != EAddressProblem::None) {
        ShowStringMessage(*Prompts, ids::AddressOnOneLine, EIcon::Warning);
        return;
    }
    // What could not be opened as a link is not taken as one either.
    if (!CQtShell::UrlOf(text).isValid()) {
        Prompts->ShowMessage(CQtShell::OpenFailureMessage());
        return;
    }
    if (CKeyword* keyword = ChooseKeywordForNewLink(*Doc, Frame.get())) {
        EnterNewLink(Frame.get(), *Doc, *keyword, address.trimmed(), title);
    }
}

// Needs Store. Only a lock held elsewhere stops the start; the lock object stays in the member, so
// it lasts until the destructor lets it go after the document.
bool CQuorvantileApp::LockCollection() {
    Lock = std::make_unique<CCollectionLock>(Store->MainPath(), "Quorvantile");
    if (Lock->State() != CCollectionLock::EState::HeldElsewhere) {
        // A folder where no lock file can be made (read-only) is no reason not to show the
        // links; the saves there fail and say so.
        return true;
    }
    const std::string holder = Lock->Holder().empty() ? "another program" : Lock->Holder();
    CMessage message;
    message.Text = "The collection file '" + Store->MainPath() + "' is in use by " + holder +
                   ".\n\nClose it there first; two programs writing one collection would " +
                   "lose each other's changes.";
    message.Icon = EIcon::Error;
    Prompts->ShowMessage(message);
    return false;
}

bool CQuorvantileApp::CloseDocument() {
    const bool unsaved = Doc->HasUnsavedChanges();
    if (Doc->OnCloseDocument()) {
        return true;
    }
    // The save has said why it failed. When it only had the selection to keep (a collection
    // on a read-only medium, opened to look things up), that is all closing loses.
    if (!unsaved) {
        Status = 1;
        return true;
    }
    // The changes an earlier save could not write exist only in this window.
    CMessage question;
    question.Text = "The collection could not be saved, so the changes since its last save are "
                    "only in this window.\n\nClose Quorvantile anyway and lose them? Choose No "
                    "to keep the window open, make room or fix the folder, and close again.";
    question.Buttons = EButtons::YesNo;
    question.Icon = EIcon::Warning;
    if (Prompts->ShowMessage(question) != EAnswer::Yes) {
        return false;
    }
    Status = 1;
    return true;
}

void CQuorvantileApp::ShowWelcome() {
    CWelcomeDialog welcome(Frame.get());
    const int result = welcome.exec();
    // The choice is stored however the dialog was left, and before help opens. Writing 0 is what
    // makes the test in InitInstance skip the dialog next time.
    if (welcome.DoNotShowAgain()) {
        UsedProfile->SetInt(profile::SectionSettings, profile::ShowWelcomeDialog, 0);
    }
    if (result == CWelcomeDialog::ReadHelp) {
        ShowHelp(0);
    }
}

// A folder from the options is taken as it stands, neither created nor checked here. Otherwise one
// is chosen from the program's folder and the user's data folder, and created if needed; an empty
// error text means success.
std::optional<std::string> CQuorvantileApp::CollectionFolder() {
    if (!Options.ProgramFolder.isEmpty()) {
        return Options.ProgramFolder.toStdString();
    }
    const std::string folder = ChooseCollectionFolder(
        GetProgramFolder(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    // The user's data folder is made on the first start.
    if (const std::string error = MakeCollectionFolder(folder); !error.empty()) {
        CMessage message;
        message.Text = error;
        message.Icon = EIcon::Error;
        Prompts->ShowMessage(message);
        return std::nullopt;
    }
    return folder;
}

// The host is made on the first request and kept, so later topics go to the same one.
void CQuorvantileApp::ShowHelp(unsigned context) {
    if (HelpHost == nullptr) {
        HelpHost = std::make_unique<CHelpWindowHost>(*UsedProfile, *DesktopShell, Frame.get());
    }
    HelpHost->ShowHelp(context);
}

void CQuorvantileApp::OnAppAbout() {
    CAboutDialog about(*Doc, *DesktopShell, Frame.get());
    about.exec();
}

void CQuorvantileApp::OnRestoreBackup() {
    CRestoreBackupDialog dialog(Store->Backups().List(), Store->Backups().Folder(), Frame.get());
    // Accepting with nothing selected changes nothing. The restore goes through the document,
    // which has a collection loaded, unlike OfferBackup, which works on the store because loading
    // has just failed.
    if (dialog.exec() == QDialog::Accepted && !dialog.SelectedPath().empty()) {
        (void)Doc->RestoreBackup(dialog.SelectedPath());
    }
}

// True means that a backup is now in place and the caller should load again. It is false when no
// backup loads, when the answer is not Yes, or when the replacement fails; the caller then reports
// the load error itself.
bool CQuorvantileApp::OfferBackup(const std::string& loadError) {
    const std::optional<CBackupInfo> backup = Store->Backups().NewestThatLoads();
    if (!backup) {
        return false;
    }
    CMessage question;
    question.Text = "The collection file '" + Store->MainPath() + "' could not be opened.\n\n" +
                    loadError + "\n\nRestore the backup of " + backup->Date + " (" +
                    std::to_string(backup->Links) + " links, " +
                    std::to_string(backup->Categories) +
                    " categories)? The file that does not load is kept beside it.";
    question.Buttons = EButtons::YesNo;
    question.Icon = EIcon::Question;
    if (Prompts->ShowMessage(question) != EAnswer::Yes) {
        return false;
    }
    if (const std::string error = Store->ReplaceWithBackup(*backup); !error.empty()) {
        CMessage message;
        message.Text = error;
        message.Icon = EIcon::Error;
        Prompts->ShowMessage(message);
        return false;
    }
    return true;
}

void CQuorvantileApp::ShowLaterOpenFailure() {
    Prompts->ShowMessage(CQtShell::OpenFailureMessage());
}

// These ids must match the branches in OnCommand: an id claimed here without a branch there would
// be accepted and do nothing.
bool CQuorvantileApp::HandlesCommand(int id) const {
    return id == CommandId::About || id == CommandId::RestoreBackup;
}

// Both commands are available at any time, so the id does not matter.
bool CQuorvantileApp::IsCommandEnabled(int) const {
    return true;
}

void CQuorvantileApp::OnCommand(int id) {
    if (id == CommandId::About) {
        OnAppAbout();
    } else if (id == CommandId::RestoreBackup) {
        OnRestoreBackup();
    }
}

} // namespace qv
