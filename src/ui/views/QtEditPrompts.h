/*
 * Declares the editing questions as members that block on a dialog and hand the user's answer back
 * as the return value. The public overrides differ in subject and wording. The private helpers
 * take the same arguments plus an id, so questions of the same shape can share one helper. The
 * object holds only two references, to the document and to the parent window, and both must
 * outlive it.
 */
#pragma once

#include "core/platform/EditPrompts.h"

class QWidget;

namespace qv {

class CQuorvantileDoc;

// The editing questions as the program's dialogs, modal over the main window. The link lists
// in them follow the display settings as they are when the question is asked.
class CQtEditPrompts : public CEditPrompts {
public:
    CQtEditPrompts(const CQuorvantileDoc& document, QWidget& parent);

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
    // The result is empty when the user gives no answer. Callers must test for that before reading
    // the choice. The dialog starts from initialChoice.
    std::optional<CExistingLinkAnswer> AskMoveExistingLinks185(const CHyperlink& link,
                                                               const CHyperlinkList& existing,
                                                               int initialChoice) override;
    std::optional<CExistingLinkAnswer> AskCopyExistingLinks197(const CHyperlink& link,
                                                               const CHyperlinkList& existing,
                                                               int initialChoice) override;
    void ShowLinkInKeyword211(const CHyperlink& link) override;
    // There are three outcomes: yes, no and no answer. Testing the optional itself only tells
    // whether there was an answer: a "no" is a filled optional holding false.
    std::optional<bool> AskLinksInKeyword212(const CHyperlink& link) override;
    CKeyword* SelectKeyword134(const CKeywordList& candidates) override;

private:
    [[nodiscard]] bool AskDeleteKeyword(int id, const CKeyword& keyword);
    [[nodiscard]] bool AskDeleteHyperlinks(int id, const CHyperlinkList& links);
    [[nodiscard]] bool AskExistingKeyword(int id, const CKeyword& source, const CKeyword& existing);
    [[nodiscard]] bool AskExistingLink(int id, const CHyperlink& link,
                                       const CHyperlinkList& existing);
    [[nodiscard]] std::optional<CExistingLinkAnswer>
    AskExistingLinks(int id, const CHyperlink& link, const CHyperlinkList& existing,
                     int initialChoice);

    // Held as the document rather than as a copy of its settings, so a change of settings between
    // two questions reaches the next one.
    const CQuorvantileDoc& Doc;
    // A plain reference: unlike the QPointer in CQtSheetPrompts, it does not turn null when the
    // window is destroyed.
    QWidget& Parent;
};

} // namespace qv
