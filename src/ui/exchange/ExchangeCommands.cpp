/*
 * Runs an import or an export from start to finish: a modal dialog collects the choices, and once
 * it is accepted a context does the work, with questions and progress parented to the main window.
 * A menu import and the import of a given file share one path, which differs only in whether the
 * dialog is filled in beforehand. The objects of a run live on the stack of its call, so nothing
 * but the members carries over to the next run.
 */
#include "ui/exchange/ExchangeCommands.h"

#include "core/document/QuorvantileDoc.h"
#include "core/exchange/ExchangeFormat.h"
#include "core/exchange/ExportContext.h"
#include "core/exchange/ImportContext.h"
#include "core/platform/Prompts.h"
#include "ui/exchange/ExchangeProgress.h"
#include "ui/exchange/ExportDialog.h"
#include "ui/exchange/ImportDialog.h"
#include "ui/exchange/QtExchangePrompts.h"

#include <QWidget>

namespace qv {

CExchangeCommands::CExchangeCommands(CQuorvantileDoc& document, CProfile& profile, QWidget& window,
                                     CExchangeFileChooser& files, std::string home)
    : Document(document), Settings(profile), Window(window), Files(files), Home(std::move(home)) {}

void CExchangeCommands::OnImport() {
    Import({});
}

void CExchangeCommands::OnImportFile(const QString& path) {
    Import(path);
}

void CExchangeCommands::Import(const QString& presetPath) {
    // Stays null when no path was given. Past the check below it is set exactly when presetPath is
    // not empty, so it alone decides whether the dialog is filled in.
    const CExchangeFormat* presetFormat = nullptr;
    if (!presetPath.isEmpty()) {
        // A file given to import (on the command line, dropped on the window) that no format
        // reads is said to be so, rather than opening the dialog on another source.
        const std::string path = presetPath.toStdString();
        presetFormat = RecogniseExchangeFormat(path);
        if (presetFormat == nullptr) {
            (void)Document.Prompts().ShowMessage(
                {UnrecognisedSourceText(path), EButtons::Ok, EIcon::Warning, 0});
            return;
        }
    }
    CImportDialog dialog(Document, Settings, Document.Prompts(), Files, Home, &Window);
    if (presetFormat != nullptr) {
        dialog.PresetFile(*presetFormat, presetPath);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The closed dialog leaves no trace on the window while the work runs.
    Window.repaint();
    // The progress is built from the questions and the context uses both, so they are declared in
    // this order; destruction runs in reverse, and the context goes first.
    CQtExchangePrompts questions(&Window, Document.DisplaySettings());
    CExchangeProgress progress(&Window, questions, QStringLiteral("Import"),
                               QStringLiteral("imported"));
    // Runs before the context gets the progress, so changes made by the hook apply from the start.
    // Calling an empty std::function would throw, hence the test.
    if (ProgressHook) {
        ProgressHook(progress);
    }
    CImportContext context(Document, questions);
    context.SetProgress(&progress);
    context.Import(dialog.Format(), dialog.CategoryName().toStdString(),
                   dialog.Source().toStdString());
}

void CExchangeCommands::OnExport() {
    CExportDialog dialog(Settings, Document.Prompts(), Files, Home, &Window);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    Window.repaint();
    CQtExchangePrompts questions(&Window, Document.DisplaySettings());
    CExchangeProgress progress(&Window, questions, QStringLiteral("Export"),
                               QStringLiteral("exported"));
    if (ProgressHook) {
        ProgressHook(progress);
    }
    // The dialog is closed but still in scope, so its choices can be read for the run.
    CExportContext context(Document, questions);
    context.SetProgress(&progress);
    (void)context.Export(dialog.Format(),
                         {dialog.Destination().toStdString(), dialog.FolderName().toStdString()});
}

} // namespace qv
