#pragma once

#include "core/collection/Keyword.h"

#include <array>
#include <string>
#include <vector>

namespace qv {

class CSheetPrompts;

// The values the category sheet edits, taken over into the category only after OK: the name,
// five synonym fields and the grouping as the index of its radio button.
struct CKeywordEntry {
    static constexpr std::size_t kSynonymFields = 5;
    enum EGroupingIndex : int { IndexTop = 0, IndexNormal = 1, IndexBottom = 2 };

    std::string Name;
    std::array<std::string, kSynonymFields> Synonyms;
    int GroupingIndex = IndexNormal;
    // Synonyms past those the fields show, kept as they are: a category read from a
    // collection file may hold more than the sheet can edit, and OK must not lose them.
    std::vector<std::string> KeptSynonyms;

    // Synonyms fill the fields in list order, each into the first empty field.
    [[nodiscard]] static CKeywordEntry Of(const CKeyword& keyword);
    // The name, the non-empty fields in field order followed by the kept synonyms, and the
    // grouping of the index.
    void StoreInto(CKeyword& keyword) const;
};

// Names are unique among categories that share a parent, without regard to case.
class CKeywordEntryCheck {
public:
    CKeywordEntryCheck(const COwningKeywordList& allKeywords, CSheetPrompts& prompts);

    // The sibling of edited (another category with the same parent, null for the top level)
    // that already has the name; null when there is none.
    [[nodiscard]] const CKeyword* ExistingSibling(const CKeyword& edited,
                                                  const std::string& name) const;
    // Shows each such sibling (218 at the top level, else 219); false when there was one.
    [[nodiscard]] bool Confirm(const CKeyword& edited, const std::string& name);

private:
    const COwningKeywordList& All;
    CSheetPrompts& Prompts;
};

} // namespace qv
