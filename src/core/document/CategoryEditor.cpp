/*
 * Checks a request on a category, asks the user where needed, changes the document's records,
 * saves, and returns a report the caller uses to update its display. Paste reads the document's
 * clipboard and hands over to Move or CopyTo. Those two share one course: membership test, name
 * clash question, BeginRun, then a merge or copy driven by a map of the source side. Check holds
 * the link answers of one run, so BeginRun must reset it before the first link is handled.
 */
#include "core/document/CategoryEditor.h"

#include "core/collection/StringTable.h"
#include "core/document/BranchMap.h"
#include "core/document/CategoryMerge.h"
#include "core/document/ExpiredPurge.h"
#include "core/document/LiveCopy.h"
#include "core/document/QuorvantileDoc.h"
#include "core/platform/EditPrompts.h"
#include "core/platform/Prompts.h"

#include <string>

namespace qv {

CCategoryEditor::CCategoryEditor(CQuorvantileDoc& document, CEditPrompts& prompts)
    : Doc(document), Prompts(prompts), Check(document, prompts) {}

CKeywordEditReport CCategoryEditor::Delete(CKeyword* keyword) {
    CKeywordEditReport report;
    if (keyword == nullptr) {
        return report;
    }
    if (Doc.DeletedKeywords().Contains(keyword)) {
        if (!Prompts.AskDeleteDeletedKeyword245(*keyword)) {
            return report;
        }
        // Read first, because the record is destroyed before the report needs its parent.
        CKeyword* parent = keyword->Parent;
        Doc.PurgeDeletedKeywordContents(keyword, false);
        Doc.DeleteDeletedKeyword(keyword, false);
        Doc.SaveCollection();
        report.Changed = true;
        report.Removed.push_back(keyword);
        // Its parent in the Recycle Bin, or the Recycle Bin item for a top entry.
        report.Select = {true, parent, false, true, true};
        return report;
    }
    if (!Doc.Keywords().Contains(keyword) || !Prompts.AskDeleteKeyword214(*keyword)) {
        return report;
    }
    // Taken before the transfer, which hangs the category at the top of the Recycle Bin and so
    // loses its old place.
    CKeyword* parent = keyword->Parent;
    // Expired top entries may still show below the Recycle Bin item.
    report.Removed = CExpiredPurge::Run(Doc).Keywords;
    report.Added = Doc.TransferKeywordToRecycleBin(keyword, false);
    Doc.SaveCollection();
    report.Changed = true;
    report.Removed.push_back(keyword);
    // A top-level category has no parent, so the root flag is set instead; with neither,
    // SelectAfterDeletion would clear the selection.
    report.Select = {true, parent, parent == nullptr, false, true};
    return report;
}

void CCategoryEditor::Cut(CKeyword* keyword) {
    if (keyword != nullptr) {
        Doc.SetClipboardKeyword(keyword, true);
    }
}

void CCategoryEditor::Copy(CKeyword* keyword) {
    if (keyword != nullptr) {
        Doc.SetClipboardKeyword(keyword, false);
    }
}

CKeywordEditReport CCategoryEditor::Paste(CKeyword* parent) {
    CKeyword* keyword = Doc.ClipboardKeyword();
    if (keyword == nullptr || Doc.CurrentSelection().RecycleBin) {
        return {};
    }
    if (!Doc.IsClipboardKeywordCut()) {
        return CopyTo(keyword, parent);
    }
    CKeywordEditReport report = Move(keyword, parent);
    // Emptied even when Move refused or the user declined, so one cut serves one paste.
    Doc.ClearClipboard();
    return report;
}

CKeywordEditReport CCategoryEditor::Move(CKeyword* keyword, CKeyword* parent) {
    CKeywordEditReport report;
    // Noted before anything changes: it decides later whether to restore, which lists to map and
    // which list to delete from.
    const bool live = Doc.Keywords().Contains(keyword);
    if (!CanMove(keyword, parent)) {
        return report;
    }
    // Only a live category can already be in place. A top Recycle Bin entry may have a null Parent
    // too, and dropping it on the root (parent null) is a real restore, not a refusal.
    if (live && keyword->Parent == parent) {
        Refuse(ids::AlreadyParent);
        return report;
    }
    // Hanging a category below its own branch would close a loop of parents and cut the branch off
    // from the root.
    if (parent == keyword || (parent != nullptr && parent->IsDescendantOf(keyword))) {
        Refuse(ids::SubcategoryOfItself);
        return report;
    }
    CKeyword* existing = Doc.FindChildKeyword(parent, keyword->Name);
    if (existing != nullptr &&
        !(parent != nullptr ? Prompts.AskMoveIntoExistingKeyword190(*keyword, *existing)
                            : Prompts.AskMoveIntoExistingToplevel220(*keyword, *existing))) {
        return report;
    }
    BeginRun(report);
    if (existing == nullptr) {
        // A Recycle Bin category and its contents become live before the live parent is set, so no
        // link between the two sides arises.
        if (!live) {
            Doc.RestoreKeywordContents(keyword, false);
            Doc.RestoreKeyword(keyword, false);
        }
        Doc.SetKeywordParent(keyword, parent);
        Doc.SaveCollection();
        // The same record is reported as removed and as added: it leaves its old place and shows
        // up at the new one.
        report.Removed.push_back(keyword);
        report.Added = keyword;
        return report;
    }
    report.Select = {true, existing, false, false, false};
    const CBranchMap source = SideOf(live);
    CKeywordList merged;
    // On true the emptied category joins its merged subcategories for deletion, and reporting it
    // alone covers everything below it.
    if (CCategoryMerge(Doc, Check, source).Merge(keyword, existing, merged)) {
        merged.AddTail(keyword);
        report.Removed.push_back(keyword);
    } else {
        // The category stays with what was left behind; its subcategories that went over
        // completely are empty now and go all the same.
        for (const CKeyword* gone : merged) {
            if (gone->Parent == keyword) {
                report.Removed.push_back(gone);
            }
        }
    }
    // What was merged away still stands in the list it came from, so that side's delete is the one
    // to call.
    if (live) {
        Doc.DeleteKeywords(merged, false);
    } else {
        Doc.DeleteDeletedKeywords(merged, false);
    }
    // A cancelled run is saved as well: records that went over before Cancel stay where they are
    // now.
    report.Cancelled = Check.IsCancelled();
    Doc.SaveCollection();
    return report;
}

CKeywordEditReport CCategoryEditor::CopyTo(CKeyword* keyword, CKeyword* parent) {
    CKeywordEditReport report;
    const bool live = Doc.Keywords().Contains(keyword);
    if (!CanMove(keyword, parent)) {
        return report;
    }
    // Unlike Move, there is no test for the present parent or the category's own branch, since a
    // copy leaves the source where it hangs.
    CKeyword* existing = Doc.FindChildKeyword(parent, keyword->Name);
    if (existing != nullptr &&
        !(parent != nullptr ? Prompts.AskCopyIntoExistingKeyword221(*keyword, *existing)
                            : Prompts.AskCopyIntoExistingToplevel222(*keyword, *existing))) {
        return report;
    }
    BeginRun(report);
    // Taken before the first copy exists, so copying a category into its own branch copies
    // the branch as it was.
    const CBranchMap source = SideOf(live);
    // The copier keeps a reference to source, so the map has to outlive it.
    CCategoryMerge copier(Doc, Check, source);
    if (existing != nullptr) {
        copier.CopyContents(keyword, existing);
        report.Select = {true, existing, false, false, false};
    } else {
        // The new category must exist before its contents are copied, as they are hung below it.
        CKeyword* copy = Doc.AddKeyword(MakeLiveCopy(*keyword, parent), false);
        copier.CopyContents(keyword, copy);
        report.Added = copy;
    }
    report.Cancelled = Check.IsCancelled();
    Doc.SaveCollection();
    return report;
}

void CCategoryEditor::SelectAfterDeletion(CDocumentView* sender,
                                          const CNextKeywordSelection& next) {
    if (!next.Wanted) {
        return;
    }
    if (next.Keyword == nullptr && !next.Root && !next.RecycleBin) {
        Doc.ClearSelection(sender);
    } else {
        Doc.SelectKeyword(sender, next.Keyword, next.Root, next.RecycleBin, false);
    }
    if (next.AfterDeletion) {
        Doc.DropCurrentFromHistory();
    }
}

bool CCategoryEditor::CanMove(const CKeyword* keyword, const CKeyword* parent) const {
    // Only live categories take children: a live category below a Recycle Bin one would
    // belong to neither side.
    return (Doc.Keywords().Contains(keyword) || Doc.DeletedKeywords().Contains(keyword)) &&
           (parent == nullptr || Doc.Keywords().Contains(parent));
}

void CCategoryEditor::BeginRun(CKeywordEditReport& report) {
    report.ExpandTarget = true;
    report.Reselect = true;
    report.Changed = true;
    // Without this, an "All" or Cancel from the previous run would still answer for this one.
    Check.Reset();
}

// Both lists must come from the same side. The map is a snapshot: later changes of parent do not
// show in it.
CBranchMap CCategoryEditor::SideOf(bool live) const {
    return live ? CBranchMap(Doc.Keywords(), Doc.Hyperlinks())
                : CBranchMap(Doc.DeletedKeywords(), Doc.DeletedHyperlinks());
}

void CCategoryEditor::Refuse(int stringId) const {
    CMessage message;
    message.Text = std::string(LoadString(stringId));
    // A plain message box, as the pane's other refusals.
    message.Buttons = EButtons::Ok;
    message.Icon = EIcon::None;
    message.HelpId = stringId;
    Doc.Prompts().ShowMessage(message);
}

} // namespace qv
