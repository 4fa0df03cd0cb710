/*
 * Takes an import or an export from its dialog to the end of the run. Each command shows a modal
 * dialog, stops if it is not accepted, and otherwise builds the questions, the progress and a
 * context as locals before starting the run with what the dialog holds. The progress takes the
 * questions and the context takes both, so they are created in that order and destroyed in the
 * reverse one.
 */
#include "ui/exchange/ExchangeCommands.h"

#include "core/document/QuorvantileDoc.h"
#include "core/exchange/ExchangeFormat.h"
#include "core/exchange/ExportContext.h"
#include "core/exchange/ImportContext.h"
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
    // An empty path means no preset.
    Import({});
}

void CExchangeCommands::OnImportFile(const QString& path) {
    Import(path);
}

void CExchangeCommands::Import(const QString& presetPath) {
    CImportDialog dialog(Document, Settings, Document.Prompts(), Files, Home, &Window);
    if (!presetPath.isEmpty()) {
        // A null format leaves the dialog without a preset; it still opens, and the user chooses
        // by hand.
        if (const CExchangeFormat* format = RecogniseExchangeFormat(presetPath.toStdString())) {
            dialog.PresetFile(*format, presetPath);
        }
    }
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The closed dialog leaves no trace on the window while the work runs.
    Window.repaint();
    CQtExchangePrompts questions(&Window, Document.DisplaySettings());
    CExchangeProgress progress(&Window, questions, QStringLiteral("Import"),
                               QStringLiteral("imported"));
    // The hook runs before the context exists, so what it changes on the progress is in place when
    // the work starts.
    if (ProgressHook) {
        ProgressHook(progress);
    }
    CImportContext context(Document, questions);
    context.SetProgress(&progress);
    // exec only closed the dialog; the object lives until this method returns, so its choices can
    // still be read.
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
    CExportContext context(Document, questions);
    context.SetProgress(&progress);
    (void)context.Export(dialog.Format(),
                         {dialog.Destination().toStdString(), dialog.FolderName().toStdString()});
}

} // namespace qv
