#pragma once

#include "core/platform/SheetPrompts.h"

#include <deque>
#include <string>
#include <vector>

namespace qv {

// Answers the property sheets' questions from a script of Yes (true) and No (false) and records
// each one as a line: the dialog id, then the names of the links shown joined by ", ", or the
// path of the category shown ("Garden/Tools"). A question beyond the script fails the test and
// is answered No.
class CScriptedSheetPrompts : public CSheetPrompts {
public:
    void Script(std::vector<bool> answers) { Answers.assign(answers.begin(), answers.end()); }
    [[nodiscard]] bool ScriptUsedUp() const { return Answers.empty(); }

    std::vector<std::string> Asked;

    bool AskInsertSameNameLink216(const CHyperlinkList& existing) override;
    bool AskUpdateSameNameLink217(const CHyperlinkList& existing) override;
    bool AskInsertSimilarLinks181(const CHyperlinkList& similar) override;
    bool AskUpdateSimilarLinks215(const CHyperlinkList& similar) override;
    void ShowExistingToplevelKeyword218(const CKeyword& existing) override;
    void ShowExistingKeyword219(const CKeyword& existing) override;

private:
    bool Ask(int id, const CHyperlinkList& links);
    void Show(int id, const CKeyword& keyword);

    std::deque<bool> Answers;
};

} // namespace qv
