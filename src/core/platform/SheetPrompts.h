#pragma once

namespace qv {

// The records are the collection's, which stands above this room: the questions only show
// them, so their names are enough here.
class CHyperlink;
class CKeyword;
template <class T> class CRefList;
using CHyperlinkList = CRefList<CHyperlink>;

// The ids of the property sheets' questions; each is also the help context of its dialog.
namespace dialogs {
inline constexpr int InsertSimilarLinks = 181;
inline constexpr int UpdateSimilarLinks = 215;
inline constexpr int InsertSameNameLink = 216;
inline constexpr int UpdateSameNameLink = 217;
inline constexpr int ExistingToplevelKeyword = 218;
inline constexpr int ExistingKeyword = 219;
} // namespace dialogs

// What the link and category sheets ask before they accept OK. The windows answer with the
// program's dialogs, tests from a script. The records passed are shown, never changed.
class CSheetPrompts {
public:
    virtual ~CSheetPrompts() = default;

    // A link of the entered name is already filed in the link's category (listed); insert or
    // update all the same? Yes true.
    [[nodiscard]] virtual bool AskInsertSameNameLink216(const CHyperlinkList& existing) = 0;
    [[nodiscard]] virtual bool AskUpdateSameNameLink217(const CHyperlinkList& existing) = 0;
    // Links of the entered name or an equivalent address exist elsewhere (listed); insert or
    // update all the same? Yes true.
    [[nodiscard]] virtual bool AskInsertSimilarLinks181(const CHyperlinkList& similar) = 0;
    [[nodiscard]] virtual bool AskUpdateSimilarLinks215(const CHyperlinkList& similar) = 0;

    // A sibling of the entered name exists (shown); OK only.
    virtual void ShowExistingToplevelKeyword218(const CKeyword& existing) = 0;
    virtual void ShowExistingKeyword219(const CKeyword& existing) = 0;
};

} // namespace qv
