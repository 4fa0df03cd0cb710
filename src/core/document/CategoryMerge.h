#pragma once

#include "core/collection/Keyword.h"

namespace qv {

class CQuorvantileDoc;
class CBranchMap;
class CLinkConflictCheck;

// Moves or copies what one category holds into another, level by level, asking about links
// of the same name on the way. What the source holds is read from a map taken before the run
// began, so a copy into the source's own branch never meets its own copies.
class CCategoryMerge {
public:
    // source: who hangs under whom on the side (live or Recycle Bin) of the categories that are
    // merged or copied, as it was when the operation started.
    CCategoryMerge(CQuorvantileDoc& document, CLinkConflictCheck& check, const CBranchMap& source);

    // Moves the links and subcategories of from into into; a subcategory whose name is taken
    // there is merged into the one that has it. A Recycle Bin category's content comes back
    // to life on the way. True when nothing was left behind; subcategories that were merged
    // completely are appended to merged for the caller to destroy together with from.
    [[nodiscard]] bool Merge(CKeyword* from, CKeyword* into, CKeywordList& merged);

    // Copies the subcategories and links of from into into: a subcategory into the child of
    // the same name when there is one, else into a new copy. The copies are live records.
    void CopyContents(const CKeyword* from, CKeyword* into);

private:
    CQuorvantileDoc& Doc;
    CLinkConflictCheck& Check;
    const CBranchMap& Source;
};

} // namespace qv
