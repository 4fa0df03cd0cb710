#pragma once

#include "core/collection/Collection.h"
#include "core/collection/Selection.h"
#include "core/document/SelectionHistory.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace qv {

// What the main window shows, with its Back/Forward history and the state held while a drag
// hovers. The changes here only set the selection; the document decides what enters the
// history and which hint the views receive.
class CDocumentSelection {
public:
    [[nodiscard]] const CSelection& Current() const { return CurrentSel; }
    [[nodiscard]] const CSelectionHistory& History() const { return SelectionHistory; }

    void SetMode(bool hierarchical, char letter);
    // Only in the hierarchical mode.
    void SelectKeyword(CKeyword* keyword, bool root, bool recycleBin);
    // Only in the alphabetical mode.
    void SelectNames(const std::vector<std::string>& names, const CKeywordList& keywords);
    void ClearKeywords();
    void StartSearch(const std::string& text);
    void SelectHyperlinks(const CHyperlinkList& links, CHyperlink* focus);
    void SetKeywordScrollPos(CScrollPos position) { CurrentSel.KeywordScrollPos = position; }
    void SetHyperlinkScrollPos(CScrollPos position) { CurrentSel.HyperlinkScrollPos = position; }
    void ResetScrollPositions();
    // For loading and for Back/Forward, which replace the whole selection.
    [[nodiscard]] CSelection& Replaceable() { return CurrentSel; }

    // Whether previous enters the history now that current is shown; pushes it if so.
    // collection tells which records still exist.
    bool Record(const CSelection& previous, const CSelection& current,
                const CCollection& collection);
    bool Back() { return SelectionHistory.Back(CurrentSel); }
    bool Forward() { return SelectionHistory.Forward(CurrentSel); }
    void DropCurrentFromHistory() { SelectionHistory.DropTopsEqualTo(CurrentSel); }

    void BeginPending();
    // Records the state from before the drag once (or, when the drag removed one of its
    // categories, only drops the current state from the stack tops). False when no drag was
    // pending.
    bool EndPending(const CCollection& collection);
    [[nodiscard]] bool IsPending() const { return Pending; }
    [[nodiscard]] bool IsPendingStale() const { return PendingStale; }
    [[nodiscard]] const CSelection& PendingSelection() const { return PendingSel; }

    // Empties the history and the pending state: a new collection was loaded.
    void ResetHistory();

    // From the history and the pending state; links also from the current selection, whose
    // categories the panes bring up to date themselves.
    void ForgetKeywords(const std::unordered_set<const CKeyword*>& keywords);
    void ForgetHyperlinks(const std::unordered_set<const CHyperlink*>& links);
    void ForgetKeywordInCurrent(const CKeyword* keyword) { CurrentSel.ForgetKeyword(keyword); }
    void ForgetHyperlinkInCurrent(const CHyperlink* link) { CurrentSel.ForgetHyperlink(link); }
    void RemoveKeywordsFromCurrent(const std::unordered_set<const CKeyword*>& keywords);

private:
    CSelection CurrentSel;
    CSelectionHistory SelectionHistory;
    CSelection PendingSel;
    bool Pending = false;
    bool PendingStale = false;
};

} // namespace qv
