#pragma once

#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"
#include "core/collection/Selection.h"

#include <unordered_set>

namespace qv {

// The program's own clipboard: either one category or a set of links, each copied or cut. A
// cut of links remembers the selection they were cut from, so pasting can tell a move within
// the same view apart. Holds no record: whatever leaves the collection is forgotten here.
class CEditClipboard {
public:
    void SetKeyword(CKeyword* keyword, bool cut);
    // current is the selection at the moment of a cut.
    void SetHyperlinks(const CHyperlinkList& links, bool cut, const CSelection& current);
    void Clear();
    // Whether a cut (of either kind) is pending, which Escape cancels.
    [[nodiscard]] bool HoldsCut() const { return KeywordCut || HyperlinksCut; }

    [[nodiscard]] CKeyword* Keyword() const { return ClipKeyword; }
    [[nodiscard]] bool IsKeywordCut() const { return KeywordCut; }
    [[nodiscard]] const CHyperlinkList& Hyperlinks() const { return ClipHyperlinks; }
    [[nodiscard]] bool AreHyperlinksCut() const { return HyperlinksCut; }
    [[nodiscard]] const CSelection& CutSelection() const { return ClipSelection; }

    void ForgetKeywords(const std::unordered_set<const CKeyword*>& keywords);
    void ForgetHyperlinks(const std::unordered_set<const CHyperlink*>& links);

private:
    CKeyword* ClipKeyword = nullptr;
    bool KeywordCut = false;
    CHyperlinkList ClipHyperlinks;
    bool HyperlinksCut = false;
    CSelection ClipSelection;
};

} // namespace qv
