/*
 * Builds the category sheet around one private copy of the category's values that both pages edit.
 * The pages hold references to Values, and the general page also to Check, so those two members
 * must be built first. The index of the page last shown lives in a static shared by the category
 * sheets: done writes it and the constructor reads it.
 */
#include "ui/views/KeywordPropertySheet.h"

#include "core/collection/StringTable.h"
#include "ui/hyperview/UiText.h"
#include "ui/views/KeywordGeneralPage.h"
#include "ui/views/KeywordGroupingPage.h"

#include <algorithm>

namespace qv {

namespace {

int& LastPage() {
    static int page = 0;
    return page;
}

} // namespace

CKeywordPropertySheet::CKeywordPropertySheet(bool isNew, const CKeyword& keyword,
                                             const COwningKeywordList& allKeywords,
                                             CPrompts& prompts, CSheetPrompts& sheetPrompts,
                                             QWidget* parent)
    : CHelpPropertySheet(UiText(isNew ? ids::NewKeywordTitle : ids::KeywordSheetCaption), parent),
      Values(CKeywordEntry::Of(keyword)), Check(allKeywords, sheetPrompts),
      GeneralPage(new CKeywordGeneralPage(Values, keyword, prompts, Check)),
      GroupingPage(new CKeywordGroupingPage(Values)) {
    setObjectName(QStringLiteral("KeywordPropertySheet"));
    AddPage(GeneralPage);
    AddPage(GroupingPage);
    SetActivePage(isNew ? 0 : std::clamp(LastPage(), 0, PageCount() - 1));
    resize(400, 320);
}

CKeywordPropertySheet::~CKeywordPropertySheet() = default;

int CKeywordPropertySheet::RememberedPage() {
    return LastPage();
}

void CKeywordPropertySheet::ForgetRememberedPage() {
    LastPage() = 0;
}

// Runs for OK and Cancel alike, so the page is remembered either way.
void CKeywordPropertySheet::done(int result) {
    for (int i = 0; i < PageCount(); ++i) {
        if (Page(i) == ActivePage())
            LastPage() = i;
    }
    CHelpPropertySheet::done(result);
}

} // namespace qv
