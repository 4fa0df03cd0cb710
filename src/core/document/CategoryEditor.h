#pragma once

#include "core/collection/Keyword.h"
#include "core/document/KeywordEditReport.h"
#include "core/document/LinkConflictCheck.h"

namespace qv {

class CQuorvantileDoc;
class CEditPrompts;
class CDocumentView;
class CBranchMap;

// The editing rules behind the category pane's Delete, Cut, Copy and Paste and its drops:
// what changes in the collection, what is asked on the way, and what the pane must update.
// Each operation that changed records saves the collection once at its end.
class CCategoryEditor {
public:
    CCategoryEditor(CQuorvantileDoc& document, CEditPrompts& prompts);

    // Delete command: a live category goes with its whole branch and its links to the top of
    // the Recycle Bin (214); a Recycle Bin category is destroyed with everything below it
    // (245).
    CKeywordEditReport Delete(CKeyword* keyword);

    // Cut / Copy commands: put the category on the document's clipboard.
    void Cut(CKeyword* keyword);
    void Copy(CKeyword* keyword);
    // Paste (hint 7) onto the current item's category, null for the root: a cut category is
    // moved there and the clipboard emptied; a copied one is copied and stays on it.
    CKeywordEditReport Paste(CKeyword* parent);

    // Moves the category (live or from the Recycle Bin) below parent, null for the top level.
    // When parent already has a child of that name, asks (190, 220) and merges into it; the
    // moved category disappears only when all it held went over.
    CKeywordEditReport Move(CKeyword* keyword, CKeyword* parent);
    // Copies the category with its branch and links below parent; into the child of that name
    // when there is one, after asking (221, 222).
    CKeywordEditReport CopyTo(CKeyword* keyword, CKeyword* parent);

    // After Delete: selects what the report names without recording it, or clears the
    // selection when nothing is left to select, and drops the deleted state from the history.
    void SelectAfterDeletion(CDocumentView* sender, const CNextKeywordSelection& next);

    // The answers of the last move or copy.
    [[nodiscard]] const CAnswerMemory& Answers() const { return Check.Answers(); }

private:
    // The document holds the category, and parent (null: the top level) may take it.
    [[nodiscard]] bool CanMove(const CKeyword* keyword, const CKeyword* parent) const;
    // The questions are over and the collection is about to change.
    void BeginRun(CKeywordEditReport& report);
    // Who hangs under whom among the live or the Recycle Bin records, as it is now.
    [[nodiscard]] CBranchMap SideOf(bool live) const;
    void Refuse(int stringId) const;

    CQuorvantileDoc& Doc;
    CEditPrompts& Prompts;
    CLinkConflictCheck Check;
};

} // namespace qv
