/*
 * Carries out the link commands in a common pattern: narrow the given links to those the document
 * holds, ask, change records through the document, and describe the result in a report. Paste and
 * both kinds of drop pick a live target category and then share Transfer, while a move dropped on
 * the Recycle Bin becomes a Delete. Cut and Copy touch nothing but the clipboard. The conflict
 * check is a member reset by each Transfer, which is why Answers can still be read afterwards.
 */
#include "core/document/LinkEditor.h"

#include "core/document/ExpiredPurge.h"
#include "core/document/KeywordChoice.h"
#include "core/document/LiveCopy.h"
#include "core/document/QuorvantileDoc.h"
#include "core/platform/EditPrompts.h"

#include <algorithm>
#include <unordered_set>

namespace qv {

namespace {

CHyperlinkList ToList(const std::vector<CHyperlink*>& links) {
    CHyperlinkList list;
    for (CHyperlink* link : links) {
        list.AddTail(link);
    }
    return list;
}

} // namespace

CLinkEditor::CLinkEditor(CQuorvantileDoc& document, CEditPrompts& prompts)
    : Doc(document), Prompts(prompts), Check(document, prompts) {}

// The result is a separate vector, so callers can go on while the list they were given shrinks.
// Given A, B, A it returns A, B.
std::vector<CHyperlink*> CLinkEditor::Held(const CHyperlinkList& links) const {
    std::vector<CHyperlink*> held;
    std::unordered_set<const CHyperlink*> seen;
    for (CHyperlink* link : links) {
        if ((Doc.Hyperlinks().Contains(link) || Doc.DeletedHyperlinks().Contains(link)) &&
            seen.insert(link).second) {
            held.push_back(link);
        }
    }
    return held;
}

CLinkEditReport CLinkEditor::Delete(const CHyperlinkList& links) {
    CLinkEditReport report;
    const std::vector<CHyperlink*> held = Held(links);
    if (held.empty()) {
        return report;
    }
    const CHyperlinkList shown = ToList(held);
    // The question says what happens: as soon as one of the links lies in the Recycle Bin,
    // deleting destroys it.
    const bool permanent = std::any_of(held.begin(), held.end(),
                                       [](const CHyperlink* link) { return link->InRecycleBin; });
    const bool several = held.size() > 1;
    const bool yes = permanent ? (several ? Prompts.AskDeleteDeletedHyperlinks247(shown)
                                          : Prompts.AskDeleteDeletedHyperlink246(*held.front()))
                               : (several ? Prompts.AskDeleteHyperlinks199(shown)
                                          : Prompts.AskDeleteHyperlink205(*held.front()));
    if (!yes) {
        return report;
    }
    // No held link lies in the Recycle Bin in this branch, so the purge cannot destroy one that
    // the loop below still needs. It also has to run first because it assigns report.Deleted,
    // which the loop then extends.
    if (!permanent) {
        const CExpiredPurge purged = CExpiredPurge::Run(Doc);
        report.PurgedKeywords = purged.Keywords;
        report.Deleted = purged.Hyperlinks;
    }
    for (CHyperlink* link : held) {
        Doc.DeleteHyperlink(link, false);
        // The link may be destroyed by now; just its address is recorded.
        report.Deleted.push_back(link);
    }
    report.Changed = true;
    Doc.SaveCollection();
    return report;
}

// Recycle Bin links are accepted here, since Transfer restores them when they are pasted.
bool CLinkEditor::Cut(const CHyperlinkList& links) {
    const std::vector<CHyperlink*> held = Held(links);
    if (held.empty()) {
        return false;
    }
    Doc.SetClipboardHyperlinks(ToList(held), true);
    return true;
}

bool CLinkEditor::Copy(const CHyperlinkList& links) {
    const std::vector<CHyperlink*> held = Held(links);
    // A single Recycle Bin link refuses the whole set, and so does having the Recycle Bin
    // selected.
    if (held.empty() || Doc.CurrentSelection().RecycleBin ||
        std::any_of(held.begin(), held.end(),
                    [](const CHyperlink* link) { return link->InRecycleBin; })) {
        return false;
    }
    Doc.SetClipboardHyperlinks(ToList(held), false);
    return true;
}

CKeyword* CLinkEditor::ChooseTarget(const CKeywordList& candidates) {
    // Links are filed only under live categories.
    CKeywordList live;
    for (CKeyword* keyword : candidates) {
        // Dropping repeats keeps a category listed twice from raising a question that has one
        // possible answer.
        if (Doc.Keywords().Contains(keyword) && !live.Contains(keyword)) {
            live.AddTail(keyword);
        }
    }
    return ChooseKeyword(live, Prompts);
}

CKeyword* CLinkEditor::ChooseDropTarget(bool droppedOnList) {
    return ChooseTarget(droppedOnList ? Doc.CurrentSelection().Keywords : Doc.DropTargetKeywords());
}

// Expects a target that is not null and links without repeats, as Held returns them.
void CLinkEditor::Transfer(const std::vector<CHyperlink*>& links, CKeyword* target,
                           ELinkTransfer transfer, CLinkEditReport& report) {
    report.Target = target;
    Check.Reset();
    const bool several = links.size() > 1;
    for (CHyperlink* link : links) {
        // A cancel keeps what is done: if the third of five links is cancelled, two stay filed and
        // are saved, and the report says both Changed and Cancelled.
        if (Check.IsCancelled()) {
            break;
        }
        // A copy skips AllowIntoKeyword, so a link may be copied into the category it already
        // belongs to.
        if (transfer == ELinkTransfer::Copy) {
            if (Check.AllowSameName(*link, target, transfer, several)) {
                report.Filed.push_back(Doc.AddHyperlink(MakeLiveCopy(*link, target), false));
            }
            continue;
        }
        // The order matters: a link already under target is turned away before the same-name
        // question could find the link itself there.
        if (!Check.AllowIntoKeyword(*link, target, several) ||
            !Check.AllowSameName(*link, target, transfer, several)) {
            continue;
        }
        // Restoring comes before filing, so the link ends up under target whatever category the
        // restore gives it.
        if (link->InRecycleBin) {
            Doc.RestoreHyperlink(link, false);
        }
        Doc.SetHyperlinkKeyword(link, target);
        report.Filed.push_back(link);
    }
    report.Cancelled = Check.IsCancelled();
    report.Changed = !report.Filed.empty();
    if (report.Changed) {
        Doc.SaveCollection();
    }
}

CLinkEditReport CLinkEditor::Paste() {
    CLinkEditReport report;
    // Restoring a link takes it off the clipboard, so the paste works from its own list.
    const std::vector<CHyperlink*> links = Held(Doc.ClipboardHyperlinks());
    if (links.empty() || Doc.CurrentSelection().RecycleBin) {
        return report;
    }
    CKeyword* target = ChooseTarget(Doc.CurrentSelection().Keywords);
    if (target == nullptr) {
        return report;
    }
    // Read before Transfer, because restoring the last cut link empties the clipboard and its cut
    // mark goes too.
    const bool cut = Doc.AreClipboardHyperlinksCut();
    Transfer(links, target, cut ? ELinkTransfer::Move : ELinkTransfer::Copy, report);
    // The clipboard is emptied even if some links were refused or the run was cancelled. Leaving
    // without a target, above, keeps it.
    if (cut) {
        Doc.ClearClipboard();
    }
    report.ActivateList = true;
    return report;
}

CLinkEditReport CLinkEditor::MoveDropped(const CHyperlinkList& links, bool droppedOnList) {
    if (!droppedOnList && Doc.DropOnRecycleBin()) {
        // Links dragged out of the Recycle Bin and dropped back on it stay where they are.
        const bool fromRecycleBin = Doc.IsSelectionPending() ? Doc.PendingSelection().RecycleBin
                                                             : Doc.CurrentSelection().RecycleBin;
        return fromRecycleBin ? CLinkEditReport() : Delete(links);
    }
    CLinkEditReport report;
    const std::vector<CHyperlink*> held = Held(links);
    if (held.empty()) {
        return report;
    }
    // Without a target the report stays empty and nothing is saved.
    if (CKeyword* target = ChooseDropTarget(droppedOnList)) {
        Transfer(held, target, ELinkTransfer::Move, report);
    }
    return report;
}

CLinkEditReport CLinkEditor::CopyDropped(const CHyperlinkList& links, bool droppedOnList) {
    CLinkEditReport report;
    const std::vector<CHyperlink*> held = Held(links);
    // Copying onto the Recycle Bin does nothing, whereas moving there deletes.
    if (held.empty() || (!droppedOnList && Doc.DropOnRecycleBin())) {
        return report;
    }
    if (CKeyword* target = ChooseDropTarget(droppedOnList)) {
        Transfer(held, target, ELinkTransfer::Copy, report);
    }
    return report;
}

} // namespace qv
