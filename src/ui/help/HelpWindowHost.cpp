/*
 * Opens the help window on demand, keeps it to a single instance and ties its life to the main
 * window. ShowHelp either brings the existing window forward or builds prompts, document and frame
 * in that order, and hands the first two over to the frame. An event filter on the main window
 * catches its close event, so that the help window closes with it or, while one of its dialogs is
 * visible, holds the close back.
 */
#include "ui/help/HelpWindowHost.h"

#include "core/collection/ProgramFolder.h"
#include "core/help/HelpDoc.h"
#include "core/help/HelpFileReader.h"
#include "ui/help/HelpDialog.h"
#include "ui/help/HelpFrame.h"
#include "ui/help/HelpPrompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QStandardPaths>

#include <filesystem>

namespace qv {

CHelpWindowHost::CHelpWindowHost(CProfile& profile, CShell& shell, QWidget* mainWindow,
                                 std::string helpFile)
    : Profile(profile), Shell(shell), MainWindow(mainWindow), HelpFile(std::move(helpFile)) {
    if (MainWindow != nullptr) {
        MainWindow->installEventFilter(this);
    }
}

CHelpWindowHost::~CHelpWindowHost() {
    delete Window.data();
}

// The first file that exists wins, beginning with the one beside the program. If none does, the
// path beside the program is returned all the same, so the caller still has a name to open and
// must be ready for that to fail.
std::string CHelpWindowHost::FindHelpFile() {
    const std::string folder = GetProgramFolder();
    const std::string beside = folder + HelpFileName;
    std::error_code error;
    if (std::filesystem::exists(beside, error)) {
        return beside;
    }
    // An installed program: the data folders of the desktop (/usr/share/Pelmorax/Quorvantile,
    // /usr/local/share/..., ~/.local/share/...), then <prefix>/share beside <prefix>/bin for a
    // prefix the desktop does not search.
    const QString located =
        QStandardPaths::locate(QStandardPaths::AppDataLocation, QString::fromUtf8(HelpFileName));
    if (!located.isEmpty()) {
        return located.toStdString();
    }
    const std::string installed = folder + "../share/Pelmorax/Quorvantile/" + HelpFileName;
    if (std::filesystem::exists(installed, error)) {
        return std::filesystem::weakly_canonical(installed, error).string();
    }
    return beside;
}

void CHelpWindowHost::ShowHelp(unsigned context) {
    if (Window != nullptr) {
        if (Window->isMinimized()) {
            Window->showNormal();
        }
        Window->raise();
        Window->activateWindow();
        Window->ShowContext(static_cast<int>(context));
        return;
    }
    // The document keeps using the prompts, so they are created first. Until there is a help
    // window its messages belong to the main window.
    auto prompts = std::make_unique<CHelpPrompts>();
    prompts->SetParent(MainWindow);
    auto document = std::make_unique<CHelpDoc>(Profile, *prompts);
    // On failure both objects are released here and Window stays null, so the next request tries
    // again from the start.
    if (!document->Open(HelpFile.empty() ? FindHelpFile() : HelpFile)) {
        return;
    }
    // The topic is selected before the frame is built, so the window opens on it.
    document->SelectContext(static_cast<int>(context), false);
    auto* frame = new CHelpFrame(std::move(document), std::move(prompts), Profile, Shell,
                                 [this] { ShowMainWindow(); });
    frame->setAttribute(Qt::WA_DeleteOnClose);
    Window = frame;
    frame->InitialUpdate();
    frame->ShowAsStored();
}

void CHelpWindowHost::ShowMainWindow() {
    if (MainWindow == nullptr) {
        return;
    }
    if (MainWindow->isMinimized()) {
        MainWindow->showNormal();
    }
    MainWindow->raise();
    MainWindow->activateWindow();
    // A modal dialog over the main window is what can take input, so it is brought up last, above
    // its owner.
    if (QWidget* modal = TopModalOf(*MainWindow)) {
        modal->raise();
        modal->activateWindow();
    }
}

bool CHelpWindowHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MainWindow && event->type() == QEvent::Close && Window != nullptr) {
        // A dialog of the help window is still open: the program stays, and the dialog comes
        // to the front so the user sees what keeps it open.
        for (QDialog* dialog : Window->findChildren<QDialog*>()) {
            if (dialog->isVisible()) {
                if (Window->isMinimized()) {
                    Window->showNormal();
                }
                Window->raise();
                dialog->raise();
                dialog->activateWindow();
                event->ignore();
                // Returning true keeps the event from the main window, and the ignored event tells
                // Qt that the close was refused. Hidden dialogs do not count.
                return true;
            }
        }
        Window->close();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qv
