#pragma once

#include "core/document/DocumentInvariants.h"
#include "core/document/QuorvantileDoc.h"
#include "core/platform/Clock.h"
#include "core/platform/MemoryProfile.h"
#include "support/CollectionNotation.h"
#include "support/RecordingView.h"
#include "support/ScriptedPrompts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {

// A document without files, a clock that stands still, and three recording views registered
// in the order of the main window's panes.
class DocumentTest : public ::testing::Test {
protected:
    static constexpr Time Start = 1'700'000'000;

    DocumentTest() : Guard(Clock) {
        Doc.AddView(Tabs);
        Doc.AddView(Categories);
        Doc.AddView(Links);
    }

    void Build(std::string_view notation) {
        BuildCollection(Doc, notation);
        ExpectSound();
    }
    [[nodiscard]] std::string Print() const { return PrintCollection(Doc); }
    [[nodiscard]] CKeyword* K(std::string_view path) {
        CKeyword* keyword = FindKeyword(Doc, path);
        EXPECT_NE(keyword, nullptr) << path;
        return keyword;
    }
    [[nodiscard]] CHyperlink* L(std::string_view name) {
        CHyperlink* link = FindLink(Doc, name);
        EXPECT_NE(link, nullptr) << name;
        return link;
    }
    void ExpectSound() const { EXPECT_THAT(CheckInvariants(Doc), ::testing::IsEmpty()); }
    void ClearHints() {
        HintLog.clear();
        Tabs.Hints.clear();
        Categories.Hints.clear();
        Links.Hints.clear();
    }

    CFixedClock Clock{Start};
    CScopedClock Guard;
    CMemoryProfile Profile;
    CScriptedPrompts Prompts;
    CQuorvantileDoc Doc{Profile, Prompts};
    std::vector<std::string> HintLog;
    CRecordingView Tabs{"tabs", &HintLog};
    CRecordingView Categories{"categories", &HintLog};
    CRecordingView Links{"links", &HintLog};
};

// The names of the records of a list, in order.
template <class List> std::vector<std::string> Names(const List& list) {
    std::vector<std::string> names;
    for (const auto* record : list) {
        names.push_back(record->Name);
    }
    return names;
}

// The records of a list as a vector, for matchers.
template <class List> auto Records(const List& list) {
    std::vector<std::remove_cvref_t<decltype(*list.begin())>> records(list.begin(), list.end());
    return records;
}

} // namespace qv
