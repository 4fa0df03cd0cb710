#pragma once

#include "ui/views/CommandTarget.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace qv {

class CCollectionLock;
class CCollectionStore;
class CExchangeCommands;
class CExchangeFileChooser;
class CHelpWindowHost;
class CMainFrame;
class CProfile;
class CQtPrompts;
class CQtShell;
class CQuorvantileDoc;
class CSingleInstance;
class CUrlOpener;

// Where the program takes its files from; the defaults are the real ones, tests point them at
// temporary folders.
struct CStartOptions {
    // Folder of the collection file; empty: beside the executable when that folder keeps the
    // collection (it holds one or a "portable" marker, and is writable), otherwise the user's
    // data folder.
    QString ProgramFolder;
    // Folder of the single-instance lock and socket; empty: $XDG_RUNTIME_DIR.
    QString InstanceFolder;
    bool SingleInstance = true;
    // The profile to use instead of the desktop's; not owned.
    CProfile* Profile = nullptr;
    // The file dialogs of import and export instead of the desktop's; not owned.
    CExchangeFileChooser* Files = nullptr;
    // A bookmark file to import once the window is up (--import FILE).
    QString ImportFile;
    // `--new-link ADDRESS [--title TITLE]`: open New Link with them, in the running program
    // when there is one.
    QString NewLinkAddress;
    QString NewLinkTitle;
};

// The application: starts the program once per user and display, loads the collection file, shows
// the main window and the Welcome dialog, answers About, and owns everything the windows use.
class CQuorvantileApp : public QObject, public CCommandTarget {
    Q_OBJECT
public:
    explicit CQuorvantileApp(CStartOptions options = {});
    ~CQuorvantileApp() override;

    // The start-up sequence; false means the program ends now (another instance came forward,
    // the collection is in use by another program, or it could not be loaded).
    [[nodiscard]] bool InitInstance();
    // The exit status of the program: non-zero once an error ended start-up or a save at
    // closing failed.
    [[nodiscard]] int ExitStatus() const { return Status; }
    // Opens the help window at the topic of a context number, or brings it forward there.
    void ShowHelp(unsigned context);
    [[nodiscard]] CHelpWindowHost* HelpWindow() const { return HelpHost.get(); }
    void OnAppAbout();
    // Runs the Welcome dialog and acts on its answer.
    void ShowWelcome();
    // An address from outside (the command line, a later start): brings the window forward
    // and opens New Link with it in the selected category, unless it cannot be a link.
    void OnNewLinkRequested(const QString& address, const QString& title);

    [[nodiscard]] CMainFrame* MainFrame() const { return Frame.get(); }
    [[nodiscard]] CQuorvantileDoc* Document() const { return Doc.get(); }
    [[nodiscard]] CQtShell& Shell() const { return *DesktopShell; }
    [[nodiscard]] CProfile& Profile() const { return *UsedProfile; }
    [[nodiscard]] CExchangeCommands& Exchange() const { return *ExchangeCommands; }

    // ---- CCommandTarget: About ----
    [[nodiscard]] bool HandlesCommand(int id) const override;
    [[nodiscard]] bool IsCommandEnabled(int id) const override;
    void OnCommand(int id) override;

private:
    void ShowLaterOpenFailure();
    // Where the collection file lives: beside the executable when that folder keeps it,
    // otherwise the user's data folder. Nothing when that folder cannot be made (the user
    // has been told).
    [[nodiscard]] std::optional<std::string> CollectionFolder();
    [[nodiscard]] bool LockCollection();
    // The File menu's "Restore from Backup".
    void OnRestoreBackup();
    // A collection that does not load: offers the newest backup that does and puts it in
    // place; true when the load is to be tried again.
    [[nodiscard]] bool OfferBackup(const std::string& loadError);
    // At closing: the document stores its start-up selection and saves. When changes that an
    // earlier save could not write cannot be saved now either, the user chooses between
    // closing without them and staying; false keeps the window open.
    [[nodiscard]] bool CloseDocument();

    CStartOptions Options;
    std::unique_ptr<CProfile> OwnProfile;
    CProfile* UsedProfile = nullptr;
    std::unique_ptr<CSingleInstance> Instance;
    std::unique_ptr<CQtPrompts> Prompts;
    std::unique_ptr<CQtShell> DesktopShell;
    std::unique_ptr<CUrlOpener> Opener;
    std::unique_ptr<CCollectionStore> Store;
    // Held from before the load until after the last save, so no other writer (a second
    // program, qvtool) changes the file under the collection in memory.
    std::unique_ptr<CCollectionLock> Lock;
    int Status = 0;
    std::unique_ptr<CQuorvantileDoc> Doc;
    std::unique_ptr<CExchangeFileChooser> OwnFiles;
    std::unique_ptr<CExchangeCommands> ExchangeCommands;
    std::unique_ptr<CMainFrame> Frame;
    std::unique_ptr<CHelpWindowHost> HelpHost;
};

} // namespace qv
