#pragma once

#include "core/platform/ExchangePrompts.h"

#include <optional>

namespace qv {

class CKeyword;
using CKeywordList = CRefList<CKeyword>;

// The ids of the editing dialogs; each is also the help context of its dialog.
namespace dialogs {
inline constexpr int SelectKeyword = 134;
inline constexpr int MoveExistingLinks = 185;
inline constexpr int MoveIntoExistingKeyword = 190;
inline constexpr int CopyExistingLinks = 197;
inline constexpr int DeleteHyperlinks = 199;
inline constexpr int DeleteHyperlink = 205;
inline constexpr int CopyExistingLink = 208;
inline constexpr int MoveExistingLink = 209;
inline constexpr int LinkInKeyword = 211;
inline constexpr int LinksInKeyword = 212;
inline constexpr int DeleteKeyword = 214;
inline constexpr int MoveIntoExistingToplevel = 220;
inline constexpr int CopyIntoExistingKeyword = 221;
inline constexpr int CopyIntoExistingToplevel = 222;
inline constexpr int DeleteDeletedKeyword = 245;
inline constexpr int DeleteDeletedHyperlink = 246;
inline constexpr int DeleteDeletedHyperlinks = 247;
} // namespace dialogs

// Choices of the radio group of the existing-link questions 185 and 197.
enum EExistingLinkChoice : int { ExistingLinkLeave = 0, ExistingLinkAllTheSame = 1 };

// The questions cut, copy, paste, delete and drag and drop ask. One method per dialog, named
// after what it asks and carrying the dialog's id; the windows answer with the program's
// dialogs, tests from a script. The records passed are shown, never changed.
class CEditPrompts {
public:
    virtual ~CEditPrompts() = default;

    // ---- deleting categories (Yes / No; true for Yes) ----

    // 214: send the category and all its links to the Recycle Bin?
    [[nodiscard]] virtual bool AskDeleteKeyword214(const CKeyword& keyword) = 0;
    // 245: delete the Recycle Bin category and all its links permanently?
    [[nodiscard]] virtual bool AskDeleteDeletedKeyword245(const CKeyword& keyword) = 0;

    // ---- deleting links (Yes / No; true for Yes) ----

    // 205: send the link to the Recycle Bin?
    [[nodiscard]] virtual bool AskDeleteHyperlink205(const CHyperlink& link) = 0;
    // 199: send the links to the Recycle Bin?
    [[nodiscard]] virtual bool AskDeleteHyperlinks199(const CHyperlinkList& links) = 0;
    // 246: delete the Recycle Bin link permanently?
    [[nodiscard]] virtual bool AskDeleteDeletedHyperlink246(const CHyperlink& link) = 0;
    // 247: delete the Recycle Bin links permanently?
    [[nodiscard]] virtual bool AskDeleteDeletedHyperlinks247(const CHyperlinkList& links) = 0;

    // ---- a category of the same name exists (Yes / No; true for Yes) ----
    // source is the category being moved or copied, existing the one already there.

    // 190: move the links into the existing subcategory?
    [[nodiscard]] virtual bool AskMoveIntoExistingKeyword190(const CKeyword& source,
                                                             const CKeyword& existing) = 0;
    // 220: move the links into the existing toplevel category?
    [[nodiscard]] virtual bool AskMoveIntoExistingToplevel220(const CKeyword& source,
                                                              const CKeyword& existing) = 0;
    // 221: copy the links into the existing subcategory?
    [[nodiscard]] virtual bool AskCopyIntoExistingKeyword221(const CKeyword& source,
                                                             const CKeyword& existing) = 0;
    // 222: copy the links into the existing toplevel category?
    [[nodiscard]] virtual bool AskCopyIntoExistingToplevel222(const CKeyword& source,
                                                              const CKeyword& existing) = 0;

    // ---- a link of the same name exists in the target category ----
    // link is the one being moved or copied, existing the links of that name already there.

    // 209 (one link moved): move it all the same? Yes true, No false.
    [[nodiscard]] virtual bool AskMoveExistingLink209(const CHyperlink& link,
                                                      const CHyperlinkList& existing) = 0;
    // 208 (one link copied): copy it all the same? Yes true, No false.
    [[nodiscard]] virtual bool AskCopyExistingLink208(const CHyperlink& link,
                                                      const CHyperlinkList& existing) = 0;
    // 185 (several links moved): "Do not move the link" (0) or "Move the link all the same"
    // (1), preset to initialChoice; All answers the rest of the run alike. nullopt: Cancel.
    [[nodiscard]] virtual std::optional<CExistingLinkAnswer>
    AskMoveExistingLinks185(const CHyperlink& link, const CHyperlinkList& existing,
                            int initialChoice) = 0;
    // 197 (several links copied): "Do not copy the link" (0) or "Copy the link all the same"
    // (1), as 185.
    [[nodiscard]] virtual std::optional<CExistingLinkAnswer>
    AskCopyExistingLinks197(const CHyperlink& link, const CHyperlinkList& existing,
                            int initialChoice) = 0;

    // ---- the moved link already belongs to the target category ----

    // 211 (one link): tells that it cannot be moved; OK only.
    virtual void ShowLinkInKeyword211(const CHyperlink& link) = 0;
    // 212 (several links): OK (false), All (true: skip further such links silently), nullopt
    // for Cancel.
    [[nodiscard]] virtual std::optional<bool> AskLinksInKeyword212(const CHyperlink& link) = 0;

    // ---- choosing a category ----

    // 134: "The category is not unique. Please select the desired category:" among
    // candidates (more than one); the chosen one, or null on Cancel.
    [[nodiscard]] virtual CKeyword* SelectKeyword134(const CKeywordList& candidates) = 0;
};

} // namespace qv
