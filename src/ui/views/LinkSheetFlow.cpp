/*
 * Runs the property sheet for new and existing links and carries an accepted sheet into the
 * document. ChooseKeywordForNewLink settles the category, EnterNewLink fills a link the document
 * does not have yet, and EditLinkProperties works on one it already holds. Both write the sheet's
 * values with StoreInto only after OK.
 */
#include "ui/views/LinkSheetFlow.h"

#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"
#include "core/collection/StringTable.h"
#include "core/document/QuorvantileDoc.h"
#include "core/platform/Prompts.h"
#include "ui/views/HyperlinkPropertySheet.h"
#include "ui/views/QtSheetPrompts.h"
#include "ui/views/SelectCategoryDialog.h"
#include "ui/views/StringMessage.h"

#include <memory>

namespace qv {

CKeyword* ChooseKeywordForNewLink(CQuorvantileDoc& document, QWidget* parent) {
    const CSelection& selection = document.CurrentSelection();
    if (selection.Keywords.IsEmpty()) {
        ShowStringMessage(document.Prompts(), selection.RootSelected
                                                  ? ids::NoLinksAtRoot
                                                  : ids::SelectKeywordForNewLink);
        return nullptr;
    }
    if (selection.Keywords.GetCount() == 1)
        return selection.Keywords.GetHead();
    return CSelectCategoryDialog::Choose(document, selection.Keywords, parent);
}

CHyperlink* EnterNewLink(QWidget* parent, CQuorvantileDoc& document, CKeyword& keyword,
                         const QString& address, const QString& title) {
    // Owned here until AddHyperlink takes it over, so a cancelled sheet simply discards it.
    auto link = std::make_unique<CHyperlink>();
    link->Keyword = &keyword;
    CQtSheetPrompts questions(document.DisplaySettings(), parent);
    CHyperlinkPropertySheet sheet(true, *link, document.Hyperlinks(), document.Prompts(), questions,
                                  parent);
    // A title of blanks counts as missing, and the address then serves as the name too. Without an
    // address a title is ignored.
    if (!address.isEmpty())
        sheet.Propose(title.trimmed().isEmpty() ? address : title, address);
    if (sheet.exec() != QDialog::Accepted)
        return nullptr;
    sheet.StoreInto(*link);
    // The move leaves the local pointer empty, so the hint and the return value must use the
    // pointer that comes back.
    CHyperlink* added = document.AddHyperlink(std::move(link), true);
    document.UpdateAllViews(nullptr, EHint::HyperlinkAdded, CHintObject{nullptr, added});
    return added;
}

bool EditLinkProperties(QWidget* parent, CQuorvantileDoc& document, CHyperlink& link) {
    CQtSheetPrompts questions(document.DisplaySettings(), parent);
    CHyperlinkPropertySheet sheet(false, link, document.Hyperlinks(), document.Prompts(), questions,
                                  parent);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    // The values must be in the link before the document is told and saved, or the old ones would
    // be written.
    sheet.StoreInto(link);
    document.HyperlinkChanged(&link);
    document.SaveCollection();
    return true;
}

} // namespace qv
