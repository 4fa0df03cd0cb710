/*
 * Carries a category's values into the sheet's fields and back, and looks for siblings whose name
 * would clash. Of and StoreInto are a pair: what Of cannot show goes into KeptSynonyms, and
 * StoreInto appends it again. The check walks the whole category list and changes no record;
 * Confirm reports through the prompts.
 */
#include "core/document/KeywordEntryCheck.h"

#include "core/collection/TextCompare.h"
#include "core/platform/SheetPrompts.h"

namespace qv {

CKeywordEntry CKeywordEntry::Of(const CKeyword& keyword) {
    CKeywordEntry entry;
    entry.Name = keyword.Name;
    std::size_t field = 0;
    std::size_t next = 0;
    // Empty synonyms use up no field. With a, empty, b, c, d, e, f the fields take a to e, next
    // stops at 6, and f alone is kept.
    for (; next < keyword.Synonyms.size() && field < kSynonymFields; ++next) {
        if (!keyword.Synonyms[next].empty())
            entry.Synonyms[field++] = keyword.Synonyms[next];
    }
    entry.KeptSynonyms.assign(keyword.Synonyms.begin() + static_cast<std::ptrdiff_t>(next),
                              keyword.Synonyms.end());
    // A grouping that is neither top nor bottom is shown as normal.
    entry.GroupingIndex = keyword.Grouping == GroupingTop      ? IndexTop
                          : keyword.Grouping == GroupingBottom ? IndexBottom
                                                               : IndexNormal;
    return entry;
}

void CKeywordEntry::StoreInto(CKeyword& keyword) const {
    keyword.Name = Name;
    std::vector<std::string> synonyms;
    // Cleared fields close up: a, empty, c with f kept is stored as a, c, f.
    for (const std::string& synonym : Synonyms) {
        if (!synonym.empty())
            synonyms.push_back(synonym);
    }
    synonyms.insert(synonyms.end(), KeptSynonyms.begin(), KeptSynonyms.end());
    keyword.Synonyms = std::move(synonyms);
    keyword.Grouping = GroupingIndex == IndexTop      ? GroupingTop
                       : GroupingIndex == IndexBottom ? GroupingBottom
                                                      : GroupingNormal;
}

CKeywordEntryCheck::CKeywordEntryCheck(const COwningKeywordList& allKeywords,
                                       CSheetPrompts& prompts)
    : All(allKeywords), Prompts(prompts) {}

const CKeyword* CKeywordEntryCheck::ExistingSibling(const CKeyword& edited,
                                                    const std::string& name) const {
    for (const CKeyword* other : All) {
        // The edited category is skipped by address, so changing just the case of its own name is
        // no clash.
        if (other != &edited && other->Parent == edited.Parent && EqualsNoCase(other->Name, name))
            return other;
    }
    return nullptr;
}

// Unlike ExistingSibling this goes on after the first match, so the user sees each clash.
bool CKeywordEntryCheck::Confirm(const CKeyword& edited, const std::string& name) {
    bool unique = true;
    for (const CKeyword* other : All) {
        if (other == &edited || other->Parent != edited.Parent || !EqualsNoCase(other->Name, name))
            continue;
        if (edited.Parent == nullptr)
            Prompts.ShowExistingToplevelKeyword218(*other);
        else
            Prompts.ShowExistingKeyword219(*other);
        unique = false;
    }
    return unique;
}

} // namespace qv
