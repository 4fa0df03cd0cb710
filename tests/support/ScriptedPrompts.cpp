/*
 * Answers each message from the front of a queue after logging it in Asked, so a question that
 * finds the queue empty is on record too.
 */
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace qv {

CScriptedPrompts::CScriptedPrompts(std::vector<EAnswer> answers) {
    Script(std::move(answers));
}

void CScriptedPrompts::Script(std::vector<EAnswer> answers) {
    // Drops answers left from an earlier script; Asked and BusyChanges keep their entries.
    Answers.assign(answers.begin(), answers.end());
}

void CScriptedPrompts::SetBusy(bool busy) {
    BusyChanges.push_back(busy);
    Busy = busy;
}

EAnswer CScriptedPrompts::ShowMessage(const CMessage& message) {
    // This marks the test as failed but does not stop it: the message is still logged and
    // answered.
    if (Busy) {
        ADD_FAILURE() << "a message under the wait cursor: " << message.Text;
    }
    Asked.push_back(message);
    if (Answers.empty()) {
        // An OK message may come without a script, yet takes an answer if one is queued.
        if (message.Buttons != EButtons::Ok) {
            ADD_FAILURE() << "unexpected question: " << message.Text;
        }
        switch (message.Buttons) {
        case EButtons::Ok:
            return EAnswer::Ok;
        case EButtons::OkCancel:
        case EButtons::YesNoCancel:
            return EAnswer::Cancel;
        case EButtons::YesNo:
            return EAnswer::No;
        }
        return EAnswer::Cancel;
    }
    EAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
}

std::vector<std::string> CScriptedPrompts::AskedTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : Asked) {
        texts.push_back(m.Text);
    }
    return texts;
}

} // namespace qv
