#pragma once

#include "core/collection/Keyword.h"
#include "core/document/KeywordEntryCheck.h"
#include "ui/help/HelpPropertySheet.h"

namespace qv {

class CKeywordGeneralPage;
class CKeywordGroupingPage;
class CPrompts;
class CSheetPrompts;

// Edits a category's name, synonyms and grouping on a copy of its values: the category itself
// is changed only by the caller, after OK, with StoreInto. A new category opens on "General";
// an existing one on the page that was shown when a category sheet was last closed.
class CKeywordPropertySheet : public CHelpPropertySheet {
    Q_OBJECT
public:
    CKeywordPropertySheet(bool isNew, const CKeyword& keyword,
                          const COwningKeywordList& allKeywords, CPrompts& prompts,
                          CSheetPrompts& sheetPrompts, QWidget* parent = nullptr);
    ~CKeywordPropertySheet() override;

    [[nodiscard]] const CKeywordEntry& Entry() const { return Values; }
    void StoreInto(CKeyword& keyword) const { Values.StoreInto(keyword); }

    [[nodiscard]] CKeywordGeneralPage& General() const { return *GeneralPage; }
    [[nodiscard]] CKeywordGroupingPage& Grouping() const { return *GroupingPage; }

    [[nodiscard]] static int RememberedPage();
    static void ForgetRememberedPage();

protected:
    void done(int result) override;

private:
    CKeywordEntry Values;
    CKeywordEntryCheck Check;
    CKeywordGeneralPage* GeneralPage;
    CKeywordGroupingPage* GroupingPage;
};

} // namespace qv
