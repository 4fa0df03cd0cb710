/*
 * Questions and notices each become one line in Asked. A question then takes the next scripted
 * answer, while a notice takes none, so the script counts questions only.
 */
#include "support/ScriptedSheetPrompts.h"

#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"

#include <gtest/gtest.h>

namespace qv {

bool CScriptedSheetPrompts::Ask(int id, const CHyperlinkList& links) {
    std::string line = std::to_string(id);
    // The first name follows the id after a blank, later ones after a comma: id 7 with links A and
    // B gives "7 A, B".
    const char* separator = " ";
    for (const CHyperlink* link : links) {
        line += separator + link->Name;
        separator = ", ";
    }
    Asked.push_back(line);
    if (Answers.empty()) {
        // The line is already in Asked here, so the unscripted question shows up there as well.
        ADD_FAILURE() << "unscripted question: " << line;
        return false;
    }
    const bool answer = Answers.front();
    Answers.pop_front();
    return answer;
}

void CScriptedSheetPrompts::Show(int id, const CKeyword& keyword) {
    std::string path;
    // A slash is added only once path has text, so Garden and Tools give "Garden/Tools" without a
    // leading slash.
    for (const CKeyword* step : keyword.PathFromTop())
        path += (path.empty() ? "" : "/") + step->Name;
    Asked.push_back(std::to_string(id) + " " + path);
}

bool CScriptedSheetPrompts::AskInsertSameNameLink216(const CHyperlinkList& existing) {
    return Ask(dialogs::InsertSameNameLink, existing);
}
bool CScriptedSheetPrompts::AskUpdateSameNameLink217(const CHyperlinkList& existing) {
    return Ask(dialogs::UpdateSameNameLink, existing);
}
bool CScriptedSheetPrompts::AskInsertSimilarLinks181(const CHyperlinkList& similar) {
    return Ask(dialogs::InsertSimilarLinks, similar);
}
bool CScriptedSheetPrompts::AskUpdateSimilarLinks215(const CHyperlinkList& similar) {
    return Ask(dialogs::UpdateSimilarLinks, similar);
}
void CScriptedSheetPrompts::ShowExistingToplevelKeyword218(const CKeyword& existing) {
    Show(dialogs::ExistingToplevelKeyword, existing);
}
void CScriptedSheetPrompts::ShowExistingKeyword219(const CKeyword& existing) {
    Show(dialogs::ExistingKeyword, existing);
}

} // namespace qv
