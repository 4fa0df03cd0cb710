/*
 * Puts up the property sheets' questions and notices over the sheet. The four questions hand their
 * links, the display settings and the parent to one shared dialog call and return its answer. They
 * differ only in the dialog id. The two notices build a dialog on the stack and drop the result of
 * exec, as there is nothing to answer.
 */
#include "ui/views/QtSheetPrompts.h"

#include "ui/views/DuplicateCategoryDialog.h"
#include "ui/views/LinksQuestionDialog.h"

namespace qv {

bool CQtSheetPrompts::AskInsertSameNameLink216(const CHyperlinkList& existing) {
    return CLinksQuestionDialog::Ask(dialogs::InsertSameNameLink, existing, Display, Parent);
}

bool CQtSheetPrompts::AskUpdateSameNameLink217(const CHyperlinkList& existing) {
    return CLinksQuestionDialog::Ask(dialogs::UpdateSameNameLink, existing, Display, Parent);
}

bool CQtSheetPrompts::AskInsertSimilarLinks181(const CHyperlinkList& similar) {
    return CLinksQuestionDialog::Ask(dialogs::InsertSimilarLinks, similar, Display, Parent);
}

bool CQtSheetPrompts::AskUpdateSimilarLinks215(const CHyperlinkList& similar) {
    return CLinksQuestionDialog::Ask(dialogs::UpdateSimilarLinks, similar, Display, Parent);
}

void CQtSheetPrompts::ShowExistingToplevelKeyword218(const CKeyword& existing) {
    CDuplicateCategoryDialog dialog(dialogs::ExistingToplevelKeyword, existing, Parent);
    // Blocks in a nested event loop until the user closes the notice, so the keyword must stay
    // alive that long.
    dialog.exec();
}

void CQtSheetPrompts::ShowExistingKeyword219(const CKeyword& existing) {
    CDuplicateCategoryDialog dialog(dialogs::ExistingKeyword, existing, Parent);
    dialog.exec();
}

} // namespace qv
