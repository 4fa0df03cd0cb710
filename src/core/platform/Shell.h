#pragma once

#include <functional>
#include <string>

namespace qv {

// Hands an address to the desktop's default browser.
class CShell {
public:
    virtual ~CShell() = default;
    // True when the desktop accepted the address; its opener may still fail afterwards.
    [[nodiscard]] virtual bool OpenAddress(const std::string& address) = 0;
    // Opens the address and tells `done` whether the page was opened: at once when the
    // address cannot be taken, otherwise once the desktop's opener has finished, which may be
    // after this returns (the program goes on meanwhile). `done` is not called when the shell
    // goes away first. By default the answer is what OpenAddress says.
    virtual void OpenAddressThen(const std::string& address, std::function<void(bool)> done) {
        done(OpenAddress(address));
    }
    // Why the last opening failed, in the user's words, when the desktop told more than that it
    // failed (no program to open addresses with); empty otherwise.
    [[nodiscard]] virtual std::string FailureReason() const { return {}; }
};

} // namespace qv
