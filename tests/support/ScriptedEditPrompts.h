#pragma once

#include "core/platform/EditPrompts.h"

#include <deque>
#include <string>
#include <vector>

namespace qv {

// One scripted answer to an editing question.
struct CEditReply {
    enum class EKind { Yes, No, Ok, All, Cancel, Pick };
    EKind Kind = EKind::Cancel;
    // The radio choice of 185 and 197 with Ok or All.
    int Choice = ExistingLinkAllTheSame;
    // The category picked in 134.
    CKeyword* Keyword = nullptr;
};

// Answers the editing questions from a script and records each one as a line: the dialog id,
// then what it shows. A category shows as its path of names, "Garden/Tools", with a leading
// '|' in the Recycle Bin; a link as its name; lists joined by ", "; the two records of a
// conflict separated by " / ". The existing-link questions with "All" end with the preset
// radio choice: "185 Spade / Spade preset 0". 211 has only OK and takes no answer from the
// script. A question beyond the script, or an answer the dialog does not offer, fails the
// test and is answered the cautious way (No, Cancel).
class CScriptedEditPrompts : public CEditPrompts {
public:
    static CEditReply Yes() { return {CEditReply::EKind::Yes}; }
    static CEditReply No() { return {CEditReply::EKind::No}; }
    static CEditReply Ok(int choice = ExistingLinkAllTheSame) {
        return {CEditReply::EKind::Ok, choice};
    }
    static CEditReply All(int choice = ExistingLinkAllTheSame) {
        return {CEditReply::EKind::All, choice};
    }
    static CEditReply Cancel() { return {CEditReply::EKind::Cancel}; }
    static CEditReply Pick(CKeyword* keyword) {
        return {CEditReply::EKind::Pick, ExistingLinkAllTheSame, keyword};
    }

    void Script(std::vector<CEditReply> replies);
    [[nodiscard]] bool ScriptUsedUp() const { return Replies.empty(); }

    // The questions asked, in order.
    std::vector<std::string> Asked;

    [[nodiscard]] static std::string Describe(const CKeyword& keyword);

    bool AskDeleteKeyword214(const CKeyword& keyword) override;
    bool AskDeleteDeletedKeyword245(const CKeyword& keyword) override;
    bool AskDeleteHyperlink205(const CHyperlink& link) override;
    bool AskDeleteHyperlinks199(const CHyperlinkList& links) override;
    bool AskDeleteDeletedHyperlink246(const CHyperlink& link) override;
    bool AskDeleteDeletedHyperlinks247(const CHyperlinkList& links) override;
    bool AskMoveIntoExistingKeyword190(const CKeyword& source, const CKeyword& existing) override;
    bool AskMoveIntoExistingToplevel220(const CKeyword& source, const CKeyword& existing) override;
    bool AskCopyIntoExistingKeyword221(const CKeyword& source, const CKeyword& existing) override;
    bool AskCopyIntoExistingToplevel222(const CKeyword& source, const CKeyword& existing) override;
    bool AskMoveExistingLink209(const CHyperlink& link, const CHyperlinkList& existing) override;
    bool AskCopyExistingLink208(const CHyperlink& link, const CHyperlinkList& existing) override;
    std::optional<CExistingLinkAnswer> AskMoveExistingLinks185(const CHyperlink& link,
                                                               const CHyperlinkList& existing,
                                                               int initialChoice) override;
    std::optional<CExistingLinkAnswer> AskCopyExistingLinks197(const CHyperlink& link,
                                                               const CHyperlinkList& existing,
                                                               int initialChoice) override;
    void ShowLinkInKeyword211(const CHyperlink& link) override;
    std::optional<bool> AskLinksInKeyword212(const CHyperlink& link) override;
    CKeyword* SelectKeyword134(const CKeywordList& candidates) override;

private:
    // Records the question and takes the next reply; Cancel when the script is used up.
    CEditReply Next(int id, const std::string& shows);
    bool YesNo(int id, const std::string& shows);
    std::optional<CExistingLinkAnswer> Choice(int id, const std::string& shows);

    std::deque<CEditReply> Replies;
};

} // namespace qv
