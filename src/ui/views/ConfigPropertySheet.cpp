/*
 * Gathers the three settings pages in one sheet and carries their values to the document. Run
 * drives it: it shows the sheet modally and calls Apply on OK, while the pages still exist to be
 * read. LastPage is static, so it outlives each sheet and links one opening to the next.
 */
#include "ui/views/ConfigPropertySheet.h"

#include "core/document/QuorvantileDoc.h"
#include "ui/views/ConfigDataPage.h"
#include "ui/views/ConfigDisplayPage.h"
#include "ui/views/ConfigStartupPage.h"

namespace qv {

int CConfigPropertySheet::LastPage = 0;

CConfigPropertySheet::CConfigPropertySheet(CQuorvantileDoc& document, QWidget* parent)
    : CHelpPropertySheet(QStringLiteral("Settings"), parent),
      Display(new CConfigDisplayPage(document.DisplaySettings())),
      Startup(new CConfigStartupPage(document)),
      Data(new CConfigDataPage(document.RecycleBinLifespan(), document.Prompts())),
      Document(document) {
    setObjectName(QStringLiteral("settings"));
    AddPage(Display);
    AddPage(Startup);
    AddPage(Data);
    // Follows the AddPage calls because the remembered value is an index into the pages added.
    SetActivePage(LastPage);
}

// Runs after Cancel as well as after OK, so the page is remembered either way. If no page matches,
// the old index stays.
CConfigPropertySheet::~CConfigPropertySheet() {
    for (int i = 0; i < PageCount(); ++i) {
        if (Page(i) == ActivePage()) {
            LastPage = i;
        }
    }
}

void CConfigPropertySheet::Apply() {
    // "Set current selection" counts only while "Start with:" is chosen; with the other mode
    // the stored selection stays as it was.
    const bool fixed = Startup->StartWithFixedSelection();
    Document.ApplySettings(Display->Settings(), Data->Lifespan(), fixed,
                           fixed && Startup->UseCurrentSelection());
}

void CConfigPropertySheet::Run(CQuorvantileDoc& document, QWidget* parent) {
    CConfigPropertySheet sheet(document, parent);
    if (sheet.exec() == QDialog::Accepted) {
        sheet.Apply();
    }
}

} // namespace qv
