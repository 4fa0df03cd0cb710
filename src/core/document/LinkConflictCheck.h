#pragma once

#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"
#include "core/document/AnswerMemory.h"

namespace qv {

class CQuorvantileDoc;
class CEditPrompts;

// Whether a link is moved or a copy of it made.
enum class ELinkTransfer { Move, Copy };

// The two questions every link that moves or is copied into a category may raise: a link of
// the same name is already there, or the link already belongs to the category. The answers of
// one run are kept, so "All" and Cancel reach the following links.
class CLinkConflictCheck {
public:
    CLinkConflictCheck(const CQuorvantileDoc& document, CEditPrompts& prompts);

    // A new run begins: nothing answered yet.
    void Reset() { Memory.Reset(); }
    [[nodiscard]] bool IsCancelled() const { return Memory.Cancelled; }
    [[nodiscard]] const CAnswerMemory& Answers() const { return Memory; }

    // True when the link may go into target although live links of the same name (without
    // regard to case) are filed there. several picks the questions with "All" (185, 197)
    // over the single-link ones (209, 208).
    [[nodiscard]] bool AllowSameName(const CHyperlink& link, const CKeyword* target,
                                     ELinkTransfer transfer, bool several);
    // True unless the link is already filed under target, which a move cannot change; that
    // case is told (211) or asked (212, several) unless "All" skipped such links before.
    [[nodiscard]] bool AllowIntoKeyword(const CHyperlink& link, const CKeyword* target,
                                        bool several);

private:
    const CQuorvantileDoc& Doc;
    CEditPrompts& Prompts;
    CAnswerMemory Memory;
};

} // namespace qv
