#include "core/document/KeywordChoice.h"

#include "core/platform/EditPrompts.h"

namespace qv {

CKeyword* ChooseKeyword(const CKeywordList& candidates, CEditPrompts& prompts) {
    if (candidates.GetCount() <= 1) {
        return candidates.GetHead();
    }
    CKeyword* chosen = prompts.SelectKeyword134(candidates);
    // Only a candidate is an answer; anything else counts as Cancel.
    return candidates.Contains(chosen) ? chosen : nullptr;
}

} // namespace qv
