/*
 * Compares, checks and resets a selection, and drops categories or links from it by pointer.
 */
#include "core/collection/Selection.h"

namespace qv {

bool CSelection::Equals(const CSelection& other) const {
    return Hierarchical == other.Hierarchical && Letter == other.Letter &&
           Keywords == other.Keywords && Names == other.Names &&
           RootSelected == other.RootSelected && RecycleBin == other.RecycleBin &&
           Search == other.Search && SearchText == other.SearchText;
}

bool CSelection::IsValid() const {
    if (Search && SearchText.empty()) {
        return false;
    }
    // A search does not suffice here: the hierarchical mode also needs a category, the root or the
    // Recycle Bin.
    if (Hierarchical) {
        return !Keywords.IsEmpty() || RootSelected || RecycleBin;
    }
    return Search || Letter != ' ';
}

void CSelection::Reset() {
    Hierarchical = true;
    Letter = ' ';
    RootSelected = true;
    RecycleBin = false;
    Search = false;
    SearchText.clear();
    Keywords.RemoveAll();
    Names.clear();
    Hyperlinks.RemoveAll();
    FocusHyperlink = nullptr;
    KeywordScrollPos = {};
    HyperlinkScrollPos = {};
}

void CSelection::ForgetKeyword(const CKeyword* keyword) {
    // Without this exit, a selection that never had categories, such as a letter, would be reset
    // to the root below.
    if (Keywords.IsEmpty()) {
        return;
    }
    Keywords.RemoveEvery(keyword);
    if (Keywords.IsEmpty()) {
        Reset();
    }
}

void CSelection::ForgetHyperlink(const CHyperlink* link) {
    Hyperlinks.RemoveEvery(link);
    // The focus is a separate pointer that removal from the list leaves set.
    if (FocusHyperlink == link) {
        FocusHyperlink = nullptr;
    }
}

} // namespace qv
