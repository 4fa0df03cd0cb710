#pragma once

#include <string>

namespace qv {

// Hands an address to the desktop's default browser.
class CShell {
public:
    virtual ~CShell() = default;
    // True when the desktop accepted the address.
    [[nodiscard]] virtual bool OpenAddress(const std::string& address) = 0;
};

} // namespace qv
