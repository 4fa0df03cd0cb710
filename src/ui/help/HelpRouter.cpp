/*
 * Passes help requests to the installed handler through one shared instance, created on first use.
 */
#include "ui/help/HelpRouter.h"

#include <utility>

namespace qv {

CHelpRouter& CHelpRouter::Instance() {
    static CHelpRouter router;
    return router;
}

void CHelpRouter::SetHandler(Handler handler) {
    Open = std::move(handler);
}

void CHelpRouter::ShowHelp(unsigned context) {
    if (Open) {
        Open(context);
    }
}

// Scopes must end in reverse order, since each puts back the context it found.
CHelpRouter::CMessageScope::CMessageScope(unsigned context) : Previous(Instance().CurrentMessage) {
    Instance().CurrentMessage = context;
}

CHelpRouter::CMessageScope::~CMessageScope() {
    Instance().CurrentMessage = Previous;
}

} // namespace qv
