#pragma once

#include <functional>

namespace qv {

// The one way into the help window. Dialogs, sheets, the main window and message boxes ask
// here for a help context; whoever owns the help window installs the handler that opens it.
// The router also remembers the help context of the message box on screen, so that F1 over a
// message box opens the topic of that message.
class CHelpRouter {
public:
    using Handler = std::function<void(unsigned context)>;

    [[nodiscard]] static CHelpRouter& Instance();

    // Replaces the handler; an empty handler makes ShowHelp do nothing.
    void SetHandler(Handler handler);
    void ShowHelp(unsigned context);

    // The help context of the message box being shown; 0 when none is up.
    [[nodiscard]] unsigned MessageContext() const { return CurrentMessage; }

    // Holds a message box's context for as long as the box is shown; nested boxes restore the
    // outer one's context when they close.
    class CMessageScope {
    public:
        explicit CMessageScope(unsigned context);
        ~CMessageScope();
        CMessageScope(const CMessageScope&) = delete;
        CMessageScope& operator=(const CMessageScope&) = delete;

    private:
        unsigned Previous;
    };

private:
    CHelpRouter() = default;
    Handler Open;
    unsigned CurrentMessage = 0;
};

} // namespace qv
