/*
 * Routes Now() through one replaceable clock pointer, which starts at the system clock and which
 * CScopedClock swaps and restores.
 */
#include "core/platform/Clock.h"

#include <chrono>

namespace qv {

namespace {

class CSystemClock : public CClock {
public:
    [[nodiscard]] Time Now() const override {
        using namespace std::chrono;
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    }
};

CClock*& InstalledClock() {
    static CSystemClock systemClock;
    static CClock* installed = &systemClock;
    return installed;
}

} // namespace

Time Now() {
    return InstalledClock()->Now();
}

CClock& CurrentClock() {
    return *InstalledClock();
}

// Nested guards must end in reverse order of creation, since each restores the pointer it found.
// The clock is not owned and must outlive its guard.
CScopedClock::CScopedClock(CClock& clock) : Previous(InstalledClock()) {
    InstalledClock() = &clock;
}

CScopedClock::~CScopedClock() {
    InstalledClock() = Previous;
}

} // namespace qv
