/*
 * Runs the category sheet modally and stores its values only after OK, for a category still to be
 * added or one already in the collection. The sheet works on its own copy, so cancelling leaves
 * the category as it was.
 */
#include "ui/views/KeywordSheetFlow.h"

#include "core/collection/Keyword.h"
#include "core/document/QuorvantileDoc.h"
#include "ui/views/KeywordPropertySheet.h"
#include "ui/views/QtSheetPrompts.h"

#include <memory>

namespace qv {

CKeyword* EnterNewKeyword(QWidget* parent, CQuorvantileDoc& document, CKeyword* parentKeyword) {
    auto keyword = std::make_unique<CKeyword>();
    // Set before the sheet opens, because its name check is given this category and compares the
    // name with the siblings.
    keyword->Parent = parentKeyword;
    CQtSheetPrompts questions(document.DisplaySettings(), parent);
    CKeywordPropertySheet sheet(true, *keyword, document.Keywords(), document.Prompts(), questions,
                                parent);
    if (sheet.exec() != QDialog::Accepted)
        return nullptr;
    sheet.StoreInto(*keyword);
    return document.AddKeyword(std::move(keyword), true);
}

bool EditKeywordProperties(QWidget* parent, CQuorvantileDoc& document, CKeyword& keyword) {
    CQtSheetPrompts questions(document.DisplaySettings(), parent);
    CKeywordPropertySheet sheet(false, keyword, document.Keywords(), document.Prompts(), questions,
                                parent);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    sheet.StoreInto(keyword);
    document.KeywordChanged(&keyword);
    document.SaveCollection();
    return true;
}

} // namespace qv
