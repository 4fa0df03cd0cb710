/*
 * Changes the shown selection, decides whether the state left behind goes on the Back stack, and
 * keeps a copy of that state during a drag. The setters touch only CurrentSel; history entries are
 * pushed through Record alone. Between BeginPending and EndPending Record refuses everything, so a
 * drag yields at most one entry. Selections hold plain pointers, so the Forget methods have to be
 * told of records that go away.
 */
#include "core/document/DocumentSelection.h"

#include "core/document/Forgetting.h"

namespace qv {

// Drops categories, names and search but leaves the selected links, the focus and the scroll
// positions as they are.
void CDocumentSelection::SetMode(bool hierarchical, char letter) {
    CurrentSel.Hierarchical = hierarchical;
    CurrentSel.Letter = letter;
    CurrentSel.RootSelected = CurrentSel.RecycleBin = CurrentSel.Search = false;
    CurrentSel.SearchText.clear();
    CurrentSel.Keywords.RemoveAll();
    CurrentSel.Names.clear();
}

void CDocumentSelection::SelectKeyword(CKeyword* keyword, bool root, bool recycleBin) {
    if (!CurrentSel.Hierarchical) {
        return;
    }
    CurrentSel.Keywords.RemoveAll();
    // With a null keyword no category is selected, and root and recycleBin alone say what is
    // shown.
    if (keyword != nullptr) {
        CurrentSel.Keywords.AddTail(keyword);
    }
    CurrentSel.Names.clear();
    CurrentSel.Search = false;
    CurrentSel.SearchText.clear();
    CurrentSel.RootSelected = root;
    CurrentSel.RecycleBin = recycleBin;
}

void CDocumentSelection::SelectNames(const std::vector<std::string>& names,
                                     const CKeywordList& keywords) {
    // A search also clears Hierarchical, so names can be chosen while one is shown; Search and
    // SearchText are then left as they are.
    if (CurrentSel.Hierarchical) {
        return;
    }
    CurrentSel.Names = names;
    CurrentSel.Keywords = keywords;
    CurrentSel.RootSelected = CurrentSel.RecycleBin = false;
}

// Unlike SetMode, this keeps the current mode and letter.
void CDocumentSelection::ClearKeywords() {
    CurrentSel.Keywords.RemoveAll();
    CurrentSel.Names.clear();
    CurrentSel.RootSelected = CurrentSel.RecycleBin = CurrentSel.Search = false;
    CurrentSel.SearchText.clear();
}

void CDocumentSelection::StartSearch(const std::string& text) {
    CurrentSel.Search = true;
    CurrentSel.SearchText = text;
    CurrentSel.Hierarchical = false;
    CurrentSel.Letter = ' ';
    CurrentSel.RootSelected = CurrentSel.RecycleBin = false;
    CurrentSel.Keywords.RemoveAll();
    CurrentSel.Names.clear();
}

void CDocumentSelection::SelectHyperlinks(const CHyperlinkList& links, CHyperlink* focus) {
    CurrentSel.Hyperlinks = links;
    CurrentSel.FocusHyperlink = focus;
}

void CDocumentSelection::ResetScrollPositions() {
    CurrentSel.KeywordScrollPos = {};
    CurrentSel.HyperlinkScrollPos = {};
}

bool CDocumentSelection::Record(const CSelection& previous, const CSelection& current,
                                const CCollection& collection) {
    if (Pending || previous.Equals(current)) {
        return false;
    }
    // A search is neither browsing nor a letter state, so the two exceptions below never apply
    // when one side is a search.
    const bool previousBrowses = previous.Hierarchical && !previous.Search;
    const bool currentBrowses = current.Hierarchical && !current.Search;
    auto selectsSomething = [](const CSelection& s) {
        return !s.Keywords.IsEmpty() || s.RootSelected || s.RecycleBin;
    };
    // An empty hierarchical state is not worth going back to.
    if (previousBrowses && currentBrowses && !selectsSomething(previous) &&
        selectsSomething(current)) {
        return false;
    }
    // Choosing a name under a letter replaces the bare letter.
    const bool previousLetter = !previous.Hierarchical && !previous.Search;
    const bool currentLetter = !current.Hierarchical && !current.Search;
    // Going from letter B without names to B with "Books" records nothing, so Back skips the bare
    // letter. Going on from "Books" to "Bread" is recorded.
    if (previousLetter && currentLetter && previous.Letter == current.Letter &&
        previous.Names.empty() && !current.Names.empty()) {
        return false;
    }
    // A state that shows a category the collection no longer holds cannot be gone back to,
    // and links that are gone are not kept in an entry.
    auto holdsLink = [&](const CHyperlink* link) {
        return collection.Hyperlinks.Contains(link) || collection.DeletedHyperlinks.Contains(link);
    };
    // One missing category rejects the whole state, even if its others still exist. Missing links
    // are only trimmed from the entry below.
    for (const CKeyword* keyword : previous.Keywords) {
        if (!collection.Keywords.Contains(keyword) &&
            !collection.DeletedKeywords.Contains(keyword)) {
            return false;
        }
    }
    // Links are removed from the copy while the loop runs over previous, so the list being walked
    // does not change.
    CSelection entry = previous;
    for (const CHyperlink* link : previous.Hyperlinks) {
        if (!holdsLink(link)) {
            entry.ForgetHyperlink(link);
        }
    }
    // The focus is a pointer of its own and is tested even if it is not among the listed links.
    if (entry.FocusHyperlink != nullptr && !holdsLink(entry.FocusHyperlink)) {
        entry.FocusHyperlink = nullptr;
    }
    SelectionHistory.Push(entry);
    return true;
}

void CDocumentSelection::BeginPending() {
    // Calling this again during a drag replaces the saved state with the current one.
    PendingSel = CurrentSel;
    PendingStale = false;
    Pending = true;
}

bool CDocumentSelection::EndPending(const CCollection& collection) {
    if (!Pending) {
        return false;
    }
    // Must be reset before Record is called, which returns at once while Pending is set.
    Pending = false;
    if (PendingStale) {
        // The saved state lost a category and cannot be returned to, so nothing is pushed.
        DropCurrentFromHistory();
    } else {
        Record(PendingSel, CurrentSel, collection);
    }
    return true;
}

void CDocumentSelection::ResetHistory() {
    SelectionHistory.Clear();
    PendingSel = CSelection();
    Pending = PendingStale = false;
}

void CDocumentSelection::ForgetKeywords(const std::unordered_set<const CKeyword*>& keywords) {
    for (const CKeyword* keyword : keywords) {
        SelectionHistory.ForgetKeyword(keyword);
        // Also runs when no drag is pending, as PendingSel keeps its last content. The stale mark
        // does no harm then, because BeginPending resets it.
        if (PendingSel.Keywords.Contains(keyword)) {
            // The drag's starting point no longer exists; it must not enter the history, and
            // it keeps no pointer to the destroyed record.
            PendingStale = true;
            PendingSel.Keywords.RemoveEvery(keyword);
        }
    }
}

void CDocumentSelection::ForgetHyperlinks(const std::unordered_set<const CHyperlink*>& links) {
    SelectionHistory.ForgetHyperlinks(links);
    // A link left in the pending selection would enter the history at the end of the drag.
    qv::ForgetHyperlinks(PendingSel, links);
    // The qv:: is needed: inside this method the plain name would find the member, which hides the
    // free function.
    qv::ForgetHyperlinks(CurrentSel, links);
}

void CDocumentSelection::RemoveKeywordsFromCurrent(
    const std::unordered_set<const CKeyword*>& keywords) {
    // Only the category list shrinks; Names keeps its strings.
    RemoveRecords(CurrentSel.Keywords, keywords);
}

} // namespace qv
