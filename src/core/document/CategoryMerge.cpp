/*
 * Walks a category branch recursively through the map taken beforehand, while the document's
 * records change underneath. Merge moves the records themselves and passes incompleteness up, so a
 * category is listed as merged only when its whole branch went over; CopyContents leaves the
 * source alone and adds live copies. Both put links to the conflict check and stop once it reports
 * a cancel, without undoing what went over before.
 */
#include "core/document/CategoryMerge.h"

#include "core/document/BranchMap.h"
#include "core/document/LinkConflictCheck.h"
#include "core/document/LiveCopy.h"
#include "core/document/QuorvantileDoc.h"

namespace qv {

CCategoryMerge::CCategoryMerge(CQuorvantileDoc& document, CLinkConflictCheck& check,
                               const CBranchMap& source)
    : Doc(document), Check(check), Source(source) {}

bool CCategoryMerge::Merge(CKeyword* from, CKeyword* into, CKeywordList& merged) {
    const bool fromRecycleBin = from->InRecycleBin;
    bool complete = true;
    for (CHyperlink* link : Source.LinksOf(from)) {
        if (Check.IsCancelled()) {
            return false;
        }
        // A merge names the links one by one with the questions that offer "All".
        if (!Check.AllowIntoKeyword(*link, into, true) ||
            !Check.AllowSameName(*link, into, ELinkTransfer::Move, true)) {
            // A refused link stays in from, so from and the categories it was reached through must
            // not be reported as merged.
            complete = false;
            continue;
        }
        if (fromRecycleBin) {
            Doc.RestoreHyperlink(link, false);
        }
        Doc.SetHyperlinkKeyword(link, into);
    }
    for (CKeyword* child : Source.ChildrenOf(from)) {
        if (Check.IsCancelled()) {
            return false;
        }
        if (CKeyword* existing = Doc.FindChildKeyword(into, child->Name)) {
            if (Merge(child, existing, merged)) {
                // Added after the recursion has listed its own merged subcategories, so deeper
                // categories stand before the ones that held them.
                merged.AddTail(child);
            } else {
                complete = false;
            }
            continue;
        }
        if (fromRecycleBin) {
            Doc.RestoreKeywordContents(child, false);
            Doc.RestoreKeyword(child, false);
        }
        // Without a namesake in into the child keeps its branch: only its parent changes, and
        // nothing below it needs a question.
        Doc.SetKeywordParent(child, into);
    }
    // A cancel at the last link or child comes after the loops' own checks, so it is looked for
    // once more.
    return complete && !Check.IsCancelled();
}

void CCategoryMerge::CopyContents(const CKeyword* from, CKeyword* into) {
    for (CKeyword* child : Source.ChildrenOf(from)) {
        if (Check.IsCancelled()) {
            return;
        }
        CKeyword* target = Doc.FindChildKeyword(into, child->Name);
        if (target == nullptr) {
            target = Doc.AddKeyword(MakeLiveCopy(*child, into), false);
        }
        CopyContents(child, target);
    }
    for (const CHyperlink* link : Source.LinksOf(from)) {
        if (Check.IsCancelled()) {
            return;
        }
        if (!Check.AllowSameName(*link, into, ELinkTransfer::Copy, true)) {
            continue;
        }
        Doc.AddHyperlink(MakeLiveCopy(*link, into), false);
    }
}

} // namespace qv
