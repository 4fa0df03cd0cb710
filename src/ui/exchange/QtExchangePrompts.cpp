/*
 * Puts each question into a modal dialog and hands its answer back, or nothing when the user
 * cancels. The wait cursor follows from two flags, Busy and ProgressShown; their setters store the
 * value and leave the rest to ApplyCursor.
 */
#include "ui/exchange/QtExchangePrompts.h"

#include "ui/exchange/ExportExistingLinkDialog.h"
#include "ui/exchange/ImportExistingLinkDialog.h"

#include <QApplication>

namespace qv {

CQtExchangePrompts::~CQtExchangePrompts() {
    // Clearing Busy makes ApplyCursor take back a wait cursor that is still set, which would
    // otherwise outlive this object.
    Busy = false;
    ApplyCursor();
}

std::optional<CExistingLinkAnswer>
CQtExchangePrompts::AskImportExistingLink(const CHyperlink& link, const CHyperlinkList& similar,
                                          int initialChoice) {
    CImportExistingLinkDialog dialog(link, similar, initialChoice, Display, Parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Answer();
}

std::optional<CExistingLinkAnswer>
CQtExchangePrompts::AskExportExistingLink(const CHyperlink& link,
                                          const std::string& existingAddress,
                                          const std::string& relativePath, int initialChoice) {
    CExportExistingLinkDialog dialog(link, existingAddress, relativePath, initialChoice, Display,
                                     Parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Answer();
}

void CQtExchangePrompts::SetBusy(bool busy) {
    Busy = busy;
    ApplyCursor();
}

void CQtExchangePrompts::SetProgressShown(bool shown) {
    ProgressShown = shown;
    ApplyCursor();
}

void CQtExchangePrompts::ApplyCursor() {
    const bool wanted = Busy && !ProgressShown;
    // Qt stacks override cursors, so each one set needs one restore. Two SetBusy(true) calls in a
    // row set one cursor, and a single SetBusy(false) removes it.
    if (wanted == CursorSet) {
        return;
    }
    CursorSet = wanted;
    if (wanted) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

} // namespace qv
