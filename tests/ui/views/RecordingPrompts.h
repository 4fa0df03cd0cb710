#pragma once

#include "core/platform/Prompts.h"

#include <deque>
#include <string>
#include <vector>

namespace qv::test {

// Answers the windows' questions from a script and records every message, in order, so a
// test can compare the exact sequence the user would have seen. Unscripted questions get OK
// (or No / Cancel where offered), which never destroys anything.
class CRecordingPrompts : public CPrompts {
public:
    EAnswer ShowMessage(const CMessage& message) override {
        Asked.push_back(message);
        if (!Answers.empty()) {
            const EAnswer answer = Answers.front();
            Answers.pop_front();
            return answer;
        }
        switch (message.Buttons) {
        case EButtons::Ok:
            return EAnswer::Ok;
        case EButtons::OkCancel:
            return EAnswer::Cancel;
        default:
            return EAnswer::No;
        }
    }

    [[nodiscard]] std::vector<int> AskedIds() const {
        std::vector<int> ids;
        for (const CMessage& message : Asked) {
            ids.push_back(message.HelpId);
        }
        return ids;
    }

    std::deque<EAnswer> Answers;
    std::vector<CMessage> Asked;
};

} // namespace qv::test
