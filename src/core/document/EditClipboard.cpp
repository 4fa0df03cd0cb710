/*
 * Holds either one category or a set of links for pasting; filling one side empties the other and
 * resets its cut mark. The two forget methods take records out again, both from the contents and
 * from the selection remembered at a cut.
 */
#include "core/document/EditClipboard.h"

#include "core/document/Forgetting.h"

namespace qv {

void CEditClipboard::SetKeyword(CKeyword* keyword, bool cut) {
    ClipKeyword = keyword;
    KeywordCut = keyword != nullptr && cut;
    ClipHyperlinks.RemoveAll();
    HyperlinksCut = false;
}

void CEditClipboard::SetHyperlinks(const CHyperlinkList& links, bool cut,
                                   const CSelection& current) {
    ClipHyperlinks = links;
    HyperlinksCut = cut && !links.IsEmpty();
    // Copying leaves the older selection in place, so it means something only while HyperlinksCut
    // is set.
    if (HyperlinksCut) {
        ClipSelection = current;
    }
    ClipKeyword = nullptr;
    KeywordCut = false;
}

void CEditClipboard::Clear() {
    ClipKeyword = nullptr;
    KeywordCut = false;
    ClipHyperlinks.RemoveAll();
    HyperlinksCut = false;
}

void CEditClipboard::ForgetKeywords(const std::unordered_set<const CKeyword*>& keywords) {
    if (keywords.contains(ClipKeyword)) {
        ClipKeyword = nullptr;
        KeywordCut = false;
    }
    for (const CKeyword* keyword : keywords) {
        ClipSelection.ForgetKeyword(keyword);
    }
}

void CEditClipboard::ForgetHyperlinks(const std::unordered_set<const CHyperlink*>& links) {
    RemoveRecords(ClipHyperlinks, links);
    // With two cut links and one forgotten, the other is still a pending cut.
    if (ClipHyperlinks.IsEmpty()) {
        HyperlinksCut = false;
    }
    qv::ForgetHyperlinks(ClipSelection, links);
}

} // namespace qv
