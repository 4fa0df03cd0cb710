/*
 * Answers editing questions with modal dialogs over one parent window. Most of the numbered
 * methods only fix a dialog id and pass on to a shared helper, which builds the dialog, runs it
 * and turns its result code into a bool or an optional answer. Dialogs that show links fetch the
 * display settings from the document as they are built, so each uses the current ones.
 */
#include "ui/views/QtEditPrompts.h"

#include "core/document/QuorvantileDoc.h"
#include "ui/views/DeleteCategoryDialog.h"
#include "ui/views/DeleteLinksDialog.h"
#include "ui/views/ExistingCategoryDialog.h"
#include "ui/views/ExistingLinkDialog.h"
#include "ui/views/LinkInCategoryDialog.h"
#include "ui/views/SelectCategoryDialog.h"

namespace qv {

namespace {

// Lets a question about one link share the helper that takes a list. The list holds just the
// pointer, and the cast only fits its element type.
CHyperlinkList One(const CHyperlink& link) {
    return CHyperlinkList{const_cast<CHyperlink*>(&link)};
}

} // namespace

CQtEditPrompts::CQtEditPrompts(const CQuorvantileDoc& document, QWidget& parent)
    : Doc(document), Parent(parent) {}

// Only ResultYes counts as consent; every other result leaves the category alone.
bool CQtEditPrompts::AskDeleteKeyword(int id, const CKeyword& keyword) {
    CDeleteCategoryDialog dialog(id, keyword, &Parent);
    return dialog.exec() == CEditQuestionDialog::ResultYes;
}

bool CQtEditPrompts::AskDeleteHyperlinks(int id, const CHyperlinkList& links) {
    CDeleteLinksDialog dialog(id, links, Doc.DisplaySettings(), &Parent);
    return dialog.exec() == CEditQuestionDialog::ResultYes;
}

// Source and existing have the same type, so swapping them would compile and show the two
// categories in the wrong roles.
bool CQtEditPrompts::AskExistingKeyword(int id, const CKeyword& source, const CKeyword& existing) {
    CExistingCategoryDialog dialog(id, source, existing, &Parent);
    return dialog.exec() == CEditQuestionDialog::ResultYes;
}

// The confirming result is ResultOk here, not ResultYes as in the delete questions. The preset is
// fixed and the dialog's choice is not read back, so the caller learns just whether to go on.
bool CQtEditPrompts::AskExistingLink(int id, const CHyperlink& link,
                                     const CHyperlinkList& existing) {
    CExistingLinkDialog dialog(id, link, existing, Doc.DisplaySettings(), ExistingLinkAllTheSame,
                               &Parent);
    return dialog.exec() == CEditQuestionDialog::ResultOk;
}

// For a run of several links, where the answer carries a choice. The caller passes in the choice
// to start from, which lets it offer an earlier one again.
std::optional<CExistingLinkAnswer> CQtEditPrompts::AskExistingLinks(int id, const CHyperlink& link,
                                                                    const CHyperlinkList& existing,
                                                                    int initialChoice) {
    CExistingLinkDialog dialog(id, link, existing, Doc.DisplaySettings(), initialChoice, &Parent);
    const int result = dialog.exec();
    // OK and All both confirm a choice. Any other result gives an empty optional, so it cannot be
    // mistaken for one.
    if (result != CEditQuestionDialog::ResultOk && result != CEditQuestionDialog::ResultAll) {
        return std::nullopt;
    }
    // OK gives the choice with false, All the same choice with true.
    return CExistingLinkAnswer{dialog.Choice(), result == CEditQuestionDialog::ResultAll};
}

bool CQtEditPrompts::AskDeleteKeyword214(const CKeyword& keyword) {
    return AskDeleteKeyword(dialogs::DeleteKeyword, keyword);
}

bool CQtEditPrompts::AskDeleteDeletedKeyword245(const CKeyword& keyword) {
    return AskDeleteKeyword(dialogs::DeleteDeletedKeyword, keyword);
}

// The one-link and many-link delete questions meet in AskDeleteHyperlinks and differ there only by
// id, so a change in that helper reaches all four.
bool CQtEditPrompts::AskDeleteHyperlink205(const CHyperlink& link) {
    return AskDeleteHyperlinks(dialogs::DeleteHyperlink, One(link));
}

bool CQtEditPrompts::AskDeleteHyperlinks199(const CHyperlinkList& links) {
    return AskDeleteHyperlinks(dialogs::DeleteHyperlinks, links);
}

bool CQtEditPrompts::AskDeleteDeletedHyperlink246(const CHyperlink& link) {
    return AskDeleteHyperlinks(dialogs::DeleteDeletedHyperlink, One(link));
}

bool CQtEditPrompts::AskDeleteDeletedHyperlinks247(const CHyperlinkList& links) {
    return AskDeleteHyperlinks(dialogs::DeleteDeletedHyperlinks, links);
}

// This and the next three differ only in the id, for moving or copying and for an existing
// category or a top-level one.
bool CQtEditPrompts::AskMoveIntoExistingKeyword190(const CKeyword& source,
                                                   const CKeyword& existing) {
    return AskExistingKeyword(dialogs::MoveIntoExistingKeyword, source, existing);
}

bool CQtEditPrompts::AskMoveIntoExistingToplevel220(const CKeyword& source,
                                                    const CKeyword& existing) {
    return AskExistingKeyword(dialogs::MoveIntoExistingToplevel, source, existing);
}

bool CQtEditPrompts::AskCopyIntoExistingKeyword221(const CKeyword& source,
                                                   const CKeyword& existing) {
    return AskExistingKeyword(dialogs::CopyIntoExistingKeyword, source, existing);
}

bool CQtEditPrompts::AskCopyIntoExistingToplevel222(const CKeyword& source,
                                                    const CKeyword& existing) {
    return AskExistingKeyword(dialogs::CopyIntoExistingToplevel, source, existing);
}

// The single-link questions, this and the next, return a plain bool; the two after them return the
// choice as well.
bool CQtEditPrompts::AskMoveExistingLink209(const CHyperlink& link,
                                            const CHyperlinkList& existing) {
    return AskExistingLink(dialogs::MoveExistingLink, link, existing);
}

bool CQtEditPrompts::AskCopyExistingLink208(const CHyperlink& link,
                                            const CHyperlinkList& existing) {
    return AskExistingLink(dialogs::CopyExistingLink, link, existing);
}

std::optional<CExistingLinkAnswer>
CQtEditPrompts::AskMoveExistingLinks185(const CHyperlink& link, const CHyperlinkList& existing,
                                        int initialChoice) {
    return AskExistingLinks(dialogs::MoveExistingLinks, link, existing, initialChoice);
}

std::optional<CExistingLinkAnswer>
CQtEditPrompts::AskCopyExistingLinks197(const CHyperlink& link, const CHyperlinkList& existing,
                                        int initialChoice) {
    return AskExistingLinks(dialogs::CopyExistingLinks, link, existing, initialChoice);
}

// The result is dropped because this id gives the dialog nothing but an OK button.
void CQtEditPrompts::ShowLinkInKeyword211(const CHyperlink& link) {
    CLinkInCategoryDialog dialog(dialogs::LinkInKeyword, link, Doc.DisplaySettings(), &Parent);
    dialog.exec();
}

// There are three outcomes: OK gives false, All gives true, and Cancel or any other result gives
// an empty optional. A caller has to test for a value before reading it, since an optional that
// holds false still counts as true in a condition.
std::optional<bool> CQtEditPrompts::AskLinksInKeyword212(const CHyperlink& link) {
    CLinkInCategoryDialog dialog(dialogs::LinksInKeyword, link, Doc.DisplaySettings(), &Parent);
    const int result = dialog.exec();
    if (result == CEditQuestionDialog::ResultOk) {
        return false;
    }
    if (result == CEditQuestionDialog::ResultAll) {
        return true;
    }
    return std::nullopt;
}

// The result can be null, so callers need to test it, as FileOutsideDrop does after the same call.
CKeyword* CQtEditPrompts::SelectKeyword134(const CKeywordList& candidates) {
    return CSelectCategoryDialog::Choose(Doc, candidates, &Parent);
}

} // namespace qv
