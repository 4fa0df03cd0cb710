#pragma once

#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"
#include "core/document/LinkConflictCheck.h"
#include "core/document/LinkEditReport.h"

namespace qv {

class CQuorvantileDoc;
class CEditPrompts;

// The editing rules behind the link pane's Delete, Cut, Copy and Paste and the links it drags
// away: what changes in the collection, what is asked on the way, and which rows the pane must
// update. Each operation that changed records saves the collection once at its end.
class CLinkEditor {
public:
    CLinkEditor(CQuorvantileDoc& document, CEditPrompts& prompts);

    // Delete command: after one question for all of them (205, 199), live links go into the
    // Recycle Bin on their own; Recycle Bin links are destroyed (246, 247).
    CLinkEditReport Delete(const CHyperlinkList& links);

    // Cut / Copy commands: put the links on the document's clipboard. Copy is refused (false)
    // for Recycle Bin links: a deleted link comes back by a cut, not by a copy.
    bool Cut(const CHyperlinkList& links);
    bool Copy(const CHyperlinkList& links);

    // Paste (hint 8) into one of the selected categories (asked among several, 134): cut links
    // move there, out of the Recycle Bin too, and the clipboard is emptied; copied links are
    // copied and stay on it.
    CLinkEditReport Paste();

    // The links dragged from the pane were dropped with move or copy effect, on the pane itself
    // (droppedOnList: into the selected categories) or on the category pane (into the drop
    // target it reported). Moving onto the Recycle Bin item deletes them.
    CLinkEditReport MoveDropped(const CHyperlinkList& links, bool droppedOnList);
    CLinkEditReport CopyDropped(const CHyperlinkList& links, bool droppedOnList);

    // The answers of the last paste or drop.
    [[nodiscard]] const CAnswerMemory& Answers() const { return Check.Answers(); }

private:
    // The links the document holds, in the given order, once each.
    [[nodiscard]] std::vector<CHyperlink*> Held(const CHyperlinkList& links) const;
    // The live category among candidates to move or copy into, asked among several.
    [[nodiscard]] CKeyword* ChooseTarget(const CKeywordList& candidates);
    [[nodiscard]] CKeyword* ChooseDropTarget(bool droppedOnList);
    // Moves or copies the links into target, each after its questions, until cancelled.
    void Transfer(const std::vector<CHyperlink*>& links, CKeyword* target, ELinkTransfer transfer,
                  CLinkEditReport& report);

    CQuorvantileDoc& Doc;
    CEditPrompts& Prompts;
    CLinkConflictCheck Check;
};

} // namespace qv
