#pragma once

#include "DocumentFixture.h"
#include "core/document/CategoryEditor.h"
#include "core/document/LinkEditor.h"
#include "core/platform/EditPrompts.h"
#include "support/ScriptedEditPrompts.h"

#include <string>
#include <vector>

namespace qv {

// Scripted replies read R::Yes(), R::All(0), R::Pick(keyword).
using R = CScriptedEditPrompts;

// A document with the two editors and scripted editing questions. Hierarchical mode with the
// root selected, the way the main window starts.
class EditingTest : public DocumentTest {
protected:
    EditingTest() {
        Doc.SetMode(nullptr, true, ' ', false);
        Doc.SelectKeyword(nullptr, nullptr, true, false, false);
    }

    // Selects a category (a '|' path for the Recycle Bin) as the tree does, recorded.
    void Select(std::string_view path) {
        CKeyword* keyword = K(path);
        Doc.SelectKeyword(nullptr, keyword, false, keyword->InRecycleBin, true);
    }
    // The selected categories of each Back entry, top first: a category's name path, "root",
    // "bin", or "nothing".
    [[nodiscard]] std::vector<std::string> BackNames() const {
        std::vector<std::string> names;
        for (const CSelection& entry : Doc.History().BackEntries()) {
            if (!entry.Keywords.IsEmpty()) {
                names.push_back(CScriptedEditPrompts::Describe(*entry.Keywords.GetHead()));
            } else {
                names.push_back(entry.RootSelected ? "root" : entry.RecycleBin ? "bin" : "nothing");
            }
        }
        return names;
    }
    // After a run: the collection keeps its rules and nothing scripted is left over.
    void ExpectDone() {
        ExpectSound();
        EXPECT_TRUE(Edits.ScriptUsedUp()) << "answers left in the script";
    }

    CScriptedEditPrompts Edits;
    CCategoryEditor CategoryRules{Doc, Edits};
    CLinkEditor LinkRules{Doc, Edits};
};

} // namespace qv
