#pragma once

#include "core/platform/Prompts.h"

#include <deque>
#include <string>
#include <vector>

namespace qv {

// Answers the core's questions from a script and records every question asked, in order, so
// tests assert the exact sequence of prompts. A question beyond the script fails the test and
// is answered with the default answer of its buttons (OK, or Cancel / No where offered).
class CScriptedPrompts : public CPrompts {
public:
    CScriptedPrompts() = default;
    explicit CScriptedPrompts(std::vector<EAnswer> answers);

    void Script(std::vector<EAnswer> answers);
    EAnswer ShowMessage(const CMessage& message) override;
    // Records the change; a message shown while busy fails the test.
    void SetBusy(bool busy) override;

    // What was asked: the messages shown, in order.
    std::vector<CMessage> Asked;
    // The texts of the messages shown, in order; handy for EXPECT_EQ against a list.
    [[nodiscard]] std::vector<std::string> AskedTexts() const;
    [[nodiscard]] bool ScriptUsedUp() const { return Answers.empty(); }
    // Every SetBusy, in order.
    std::vector<bool> BusyChanges;

private:
    std::deque<EAnswer> Answers;
    bool Busy = false;
};

} // namespace qv
