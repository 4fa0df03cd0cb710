#pragma once

#include <string>

namespace qv {

enum class EButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class EIcon { None, Information, Warning, Question, Error };
enum class EAnswer { Ok, Cancel, Yes, No };

// A message box: its text, buttons, icon, and the help context that F1 over it opens (the id
// of its text in the string table, or 0).
struct CMessage {
    std::string Text;
    EButtons Buttons = EButtons::Ok;
    EIcon Icon = EIcon::None;
    int HelpId = 0;
};

// Everything the core asks the user. The windows answer with message boxes and the program's
// dialogs; tests answer from a script and record what was asked.
class CPrompts {
public:
    virtual ~CPrompts() = default;
    virtual EAnswer ShowMessage(const CMessage& message) = 0;
    // Work that makes the user wait begins (true) or ends (false); the windows show the wait
    // cursor in between. No message is shown while the work is busy.
    virtual void SetBusy(bool busy) {}
};

} // namespace qv
