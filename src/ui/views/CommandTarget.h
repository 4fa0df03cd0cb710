#pragma once

namespace qv {

// Something a command can be routed to: the active pane first, then the document, then the
// frame and the application. The first target that handles a command decides whether it is
// enabled and runs it.
class CCommandTarget {
public:
    virtual ~CCommandTarget() = default;
    [[nodiscard]] virtual bool HandlesCommand(int id) const = 0;
    [[nodiscard]] virtual bool IsCommandEnabled(int id) const = 0;
    virtual void OnCommand(int id) = 0;
};

} // namespace qv
