#pragma once

#include "core/document/QuorvantileDoc.h"
#include "core/platform/Clock.h"
#include "core/platform/ExchangePrompts.h"
#include "core/platform/MemoryProfile.h"
#include "support/CollectionNotation.h"
#include "support/ScriptedPrompts.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// Answers the import and export questions from a script and records each question as one
// line: "import <name> ~ <similar names>" or "export <name> <relative path> had <address>".
class CScriptedExchangePrompts : public CExchangePrompts {
public:
    // nullopt in the script stands for Cancel.
    std::deque<std::optional<CExistingLinkAnswer>> Answers;
    std::vector<std::string> Asked;
    std::vector<int> InitialChoices;

    std::optional<CExistingLinkAnswer> AskImportExistingLink(const CHyperlink& link,
                                                             const CHyperlinkList& similar,
                                                             int initialChoice) override {
        std::string line = "import " + link.Name + " ~";
        for (const CHyperlink* other : similar) {
            line += " " + other->Name;
        }
        return Next(line, initialChoice);
    }
    std::optional<CExistingLinkAnswer> AskExportExistingLink(const CHyperlink& link,
                                                             const std::string& existingAddress,
                                                             const std::string& relativePath,
                                                             int initialChoice) override {
        return Next("export " + link.Name + " " + relativePath + " had " + existingAddress,
                    initialChoice);
    }

private:
    std::optional<CExistingLinkAnswer> Next(const std::string& line, int initialChoice) {
        Asked.push_back(line);
        InitialChoices.push_back(initialChoice);
        if (Answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << line;
            return std::nullopt;
        }
        auto answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};

// A document without a collection file, with scripted questions and a clock that stands.
class ExchangeTest : public ::testing::Test {
protected:
    CFixedClock Clock{1'600'000'000};
    CScopedClock ClockGuard{Clock};
    CMemoryProfile Profile;
    CScriptedPrompts Prompts;
    CQuorvantileDoc Doc{Profile, Prompts};
    CScriptedExchangePrompts Questions;

    [[nodiscard]] std::string Tree() const { return PrintCollection(Doc); }
};

[[nodiscard]] std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view bytes);

} // namespace qv
