/*
 * Answers the editing code's questions from a list of replies set in advance and logs each
 * question as text. The Ask methods describe the records involved and pass through Next, which
 * logs the question and takes the next reply; YesNo and Choice turn that reply into the result the
 * caller expects. A question without a reply, or a reply of a kind the question does not offer,
 * fails the test but still returns an answer, so the code under test runs on.
 */
#include "support/ScriptedEditPrompts.h"

#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"

#include <gtest/gtest.h>

namespace qv {

namespace {

// Joins the link names as "Spade, Rake"; an empty list gives an empty text. The member Describe
// hides this function inside the class, so calls there need the qv:: prefix.
std::string Describe(const CHyperlinkList& links) {
    std::string text;
    for (const CHyperlink* link : links) {
        text += (text.empty() ? "" : ", ") + link->Name;
    }
    return text;
}

const char* KindName(CEditReply::EKind kind) {
    switch (kind) {
    case CEditReply::EKind::Yes:
        return "Yes";
    case CEditReply::EKind::No:
        return "No";
    case CEditReply::EKind::Ok:
        return "Ok";
    case CEditReply::EKind::All:
        return "All";
    case CEditReply::EKind::Cancel:
        return "Cancel";
    case CEditReply::EKind::Pick:
        return "Pick";
    }
    // Reached only by a value outside the enumeration, as every case above returns.
    return "?";
}

} // namespace

// Replaces any replies still unused; the log in Asked is kept.
void CScriptedEditPrompts::Script(std::vector<CEditReply> replies) {
    Replies.assign(replies.begin(), replies.end());
}

// Builds the path from the category upwards, putting each parent's name in front: Tools under
// Garden gives "Garden/Tools", or "|Garden/Tools" if the category is in the Recycle Bin. This is
// the form FindKeyword reads. The limit stops the walk after 999 parents, so a loop in the parent
// chain cannot hang the test.
std::string CScriptedEditPrompts::Describe(const CKeyword& keyword) {
    std::string path = keyword.Name;
    std::size_t steps = 0;
    for (const CKeyword* walk = keyword.Parent; walk != nullptr && ++steps < 1000;
         walk = walk->Parent) {
        path = walk->Name + "/" + path;
    }
    return (keyword.InRecycleBin ? "|" : "") + path;
}

// The question is logged before the replies are checked, so an unexpected one is in the log too
// and can be quoted in the failure. Next(7, "Spade") logs "7 Spade". Replies are used strictly in
// the order given.
CEditReply CScriptedEditPrompts::Next(int id, const std::string& shows) {
    Asked.push_back(std::to_string(id) + " " + shows);
    if (Replies.empty()) {
        ADD_FAILURE() << "unexpected question: " << Asked.back();
        return Cancel();
    }
    CEditReply reply = Replies.front();
    Replies.pop_front();
    return reply;
}

// A reply of the wrong kind is reported and then counts as No.
bool CScriptedEditPrompts::YesNo(int id, const std::string& shows) {
    const CEditReply reply = Next(id, shows);
    if (reply.Kind != CEditReply::EKind::Yes && reply.Kind != CEditReply::EKind::No) {
        ADD_FAILURE() << id << " offers Yes and No, not " << KindName(reply.Kind);
    }
    return reply.Kind == CEditReply::EKind::Yes;
}

// Ok and All both carry the scripted choice and differ only in the second field, which is true for
// All. Cancel gives no value, and so does a reply of the wrong kind after it has been reported.
std::optional<CExistingLinkAnswer> CScriptedEditPrompts::Choice(int id, const std::string& shows) {
    const CEditReply reply = Next(id, shows);
    switch (reply.Kind) {
    case CEditReply::EKind::Ok:
        return CExistingLinkAnswer{reply.Choice, false};
    case CEditReply::EKind::All:
        return CExistingLinkAnswer{reply.Choice, true};
    case CEditReply::EKind::Cancel:
        return std::nullopt;
    default:
        ADD_FAILURE() << id << " offers OK, All and Cancel, not " << KindName(reply.Kind);
        return std::nullopt;
    }
}

bool CScriptedEditPrompts::AskDeleteKeyword214(const CKeyword& keyword) {
    return YesNo(dialogs::DeleteKeyword, Describe(keyword));
}

bool CScriptedEditPrompts::AskDeleteDeletedKeyword245(const CKeyword& keyword) {
    return YesNo(dialogs::DeleteDeletedKeyword, Describe(keyword));
}

// Only the link's name is logged, without address or category, so a test that must tell links
// apart needs different names.
bool CScriptedEditPrompts::AskDeleteHyperlink205(const CHyperlink& link) {
    return YesNo(dialogs::DeleteHyperlink, link.Name);
}

bool CScriptedEditPrompts::AskDeleteHyperlinks199(const CHyperlinkList& links) {
    return YesNo(dialogs::DeleteHyperlinks, qv::Describe(links));
}

bool CScriptedEditPrompts::AskDeleteDeletedHyperlink246(const CHyperlink& link) {
    return YesNo(dialogs::DeleteDeletedHyperlink, link.Name);
}

bool CScriptedEditPrompts::AskDeleteDeletedHyperlinks247(const CHyperlinkList& links) {
    return YesNo(dialogs::DeleteDeletedHyperlinks, qv::Describe(links));
}

// Both paths are logged, the source first, as in "Tools / Garden/Tools". The other three questions
// about an existing category use the same order.
bool CScriptedEditPrompts::AskMoveIntoExistingKeyword190(const CKeyword& source,
                                                         const CKeyword& existing) {
    return YesNo(dialogs::MoveIntoExistingKeyword, Describe(source) + " / " + Describe(existing));
}

bool CScriptedEditPrompts::AskMoveIntoExistingToplevel220(const CKeyword& source,
                                                          const CKeyword& existing) {
    return YesNo(dialogs::MoveIntoExistingToplevel, Describe(source) + " / " + Describe(existing));
}

bool CScriptedEditPrompts::AskCopyIntoExistingKeyword221(const CKeyword& source,
                                                         const CKeyword& existing) {
    return YesNo(dialogs::CopyIntoExistingKeyword, Describe(source) + " / " + Describe(existing));
}

bool CScriptedEditPrompts::AskCopyIntoExistingToplevel222(const CKeyword& source,
                                                          const CKeyword& existing) {
    return YesNo(dialogs::CopyIntoExistingToplevel, Describe(source) + " / " + Describe(existing));
}

// The link comes first, then the names of all existing ones: "Spade / Spade, Spade" when two are
// there.
bool CScriptedEditPrompts::AskMoveExistingLink209(const CHyperlink& link,
                                                  const CHyperlinkList& existing) {
    return YesNo(dialogs::MoveExistingLink, link.Name + " / " + qv::Describe(existing));
}

bool CScriptedEditPrompts::AskCopyExistingLink208(const CHyperlink& link,
                                                  const CHyperlinkList& existing) {
    return YesNo(dialogs::CopyExistingLink, link.Name + " / " + qv::Describe(existing));
}

// The initial choice is logged as well, so a test can check what the dialog would preselect:
// "Spade / Spade preset 1". It does not affect the answer, which comes from the script alone.
std::optional<CExistingLinkAnswer>
CScriptedEditPrompts::AskMoveExistingLinks185(const CHyperlink& link,
                                              const CHyperlinkList& existing, int initialChoice) {
    return Choice(dialogs::MoveExistingLinks, link.Name + " / " + qv::Describe(existing) +
                                                  " preset " + std::to_string(initialChoice));
}

std::optional<CExistingLinkAnswer>
CScriptedEditPrompts::AskCopyExistingLinks197(const CHyperlink& link,
                                              const CHyperlinkList& existing, int initialChoice) {
    return Choice(dialogs::CopyExistingLinks, link.Name + " / " + qv::Describe(existing) +
                                                  " preset " + std::to_string(initialChoice));
}

// This is a message and not a question: it is logged but uses up no reply.
void CScriptedEditPrompts::ShowLinkInKeyword211(const CHyperlink& link) {
    Asked.push_back(std::to_string(dialogs::LinkInKeyword) + " " + link.Name);
}

// The result has three states: false for Ok, true for All, and no value for Cancel or a reply of
// the wrong kind.
std::optional<bool> CScriptedEditPrompts::AskLinksInKeyword212(const CHyperlink& link) {
    const CEditReply reply = Next(dialogs::LinksInKeyword, link.Name);
    switch (reply.Kind) {
    case CEditReply::EKind::Ok:
        return false;
    case CEditReply::EKind::All:
        return true;
    case CEditReply::EKind::Cancel:
        return std::nullopt;
    default:
        ADD_FAILURE() << "212 offers OK, All and Cancel, not " << KindName(reply.Kind);
        return std::nullopt;
    }
}

// The candidates are logged as paths in list order, joined by commas. The result is the pointer
// stored in the scripted reply, which is not compared with the candidates, so the test must supply
// one that is still alive. Anything but Pick returns null.
CKeyword* CScriptedEditPrompts::SelectKeyword134(const CKeywordList& candidates) {
    std::string shows;
    for (const CKeyword* keyword : candidates) {
        shows += (shows.empty() ? "" : ", ") + Describe(*keyword);
    }
    const CEditReply reply = Next(dialogs::SelectKeyword, shows);
    if (reply.Kind != CEditReply::EKind::Pick && reply.Kind != CEditReply::EKind::Cancel) {
        ADD_FAILURE() << "134 offers a choice and Cancel, not " << KindName(reply.Kind);
    }
    return reply.Kind == CEditReply::EKind::Pick ? reply.Keyword : nullptr;
}

} // namespace qv
