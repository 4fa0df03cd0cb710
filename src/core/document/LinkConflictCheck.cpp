/*
 * Decides link by link whether a transfer may go ahead, asking the user where a conflict shows up.
 * Both checks write to one answer memory: an answer given for all settles later conflicts without
 * a prompt, and a cancel is recorded there for the caller to poll. The caller must therefore reset
 * the memory before each run and stop once it is cancelled.
 */
#include "core/document/LinkConflictCheck.h"

#include "core/collection/TextCompare.h"
#include "core/document/QuorvantileDoc.h"
#include "core/platform/EditPrompts.h"

namespace qv {

CLinkConflictCheck::CLinkConflictCheck(const CQuorvantileDoc& document, CEditPrompts& prompts)
    : Doc(document), Prompts(prompts) {}

bool CLinkConflictCheck::AllowSameName(const CHyperlink& link, const CKeyword* target,
                                       ELinkTransfer transfer, bool several) {
    // The similar links are a superset of the links of the same name, in list order; the
    // index finds them without walking the whole collection for every pasted link.
    CHyperlinkList similar;
    Doc.FindSimilarLinks(link.Name, link.Address, similar);
    CHyperlinkList existing;
    // Similar links may match by address alone or lie in another category; both kinds are dropped
    // here.
    for (CHyperlink* other : similar) {
        if (other->Keyword == target && EqualsNoCase(other->Name, link.Name)) {
            existing.AddTail(other);
        }
    }
    // Tested before the remembered answer, so a link without a conflict passes even after "leave"
    // was chosen for all.
    if (existing.IsEmpty()) {
        return true;
    }
    if (Memory.LinkAnswerForAll) {
        return Memory.LinkAnswer == ExistingLinkAllTheSame;
    }
    if (!several) {
        const bool yes = transfer == ELinkTransfer::Move
                             ? Prompts.AskMoveExistingLink209(link, existing)
                             : Prompts.AskCopyExistingLink208(link, existing);
        // In the single-link questions No stops the run like Cancel.
        if (!yes) {
            Memory.Cancelled = true;
            return false;
        }
        Memory.LinkAnswer = ExistingLinkAllTheSame;
        return true;
    }
    const std::optional<CExistingLinkAnswer> answer =
        transfer == ELinkTransfer::Move
            ? Prompts.AskMoveExistingLinks185(link, existing, Memory.LinkAnswer)
            : Prompts.AskCopyExistingLinks197(link, existing, Memory.LinkAnswer);
    if (!answer) {
        Memory.Cancelled = true;
        return false;
    }
    // Any choice other than "all the same" counts as leaving the link out.
    Memory.LinkAnswer =
        answer->Choice == ExistingLinkAllTheSame ? ExistingLinkAllTheSame : ExistingLinkLeave;
    Memory.LinkAnswerForAll = answer->All;
    return Memory.LinkAnswer == ExistingLinkAllTheSame;
}

bool CLinkConflictCheck::AllowIntoKeyword(const CHyperlink& link, const CKeyword* target,
                                          bool several) {
    if (link.Keyword != target) {
        return true;
    }
    // From here each path refuses the link; the answer only settles whether later ones are asked
    // about. If three links are already in target and the first answer is for all, the other two
    // are skipped silently.
    if (Memory.BelongsAnswerForAll) {
        return false;
    }
    if (!several) {
        Prompts.ShowLinkInKeyword211(link);
        return false;
    }
    const std::optional<bool> all = Prompts.AskLinksInKeyword212(link);
    if (!all) {
        Memory.Cancelled = true;
    } else {
        Memory.BelongsAnswerForAll = *all;
    }
    return false;
}

} // namespace qv
