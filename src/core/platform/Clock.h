#pragma once

#include <cstdint>

namespace qv {

// Seconds since 1970-01-01 00:00 UTC; 0 means "not set" wherever a record stores a time.
using Time = std::int64_t;

// Where the program takes "now" from. The records stamp their dates through Now(), so tests
// install a settable clock instead of the system's.
class CClock {
public:
    virtual ~CClock() = default;
    [[nodiscard]] virtual Time Now() const = 0;
};

[[nodiscard]] Time Now();

// The clock Now() reads; the system clock unless one was installed.
[[nodiscard]] CClock& CurrentClock();

// Installs a clock for as long as the guard lives; the previous one comes back afterwards.
class CScopedClock {
public:
    explicit CScopedClock(CClock& clock);
    ~CScopedClock();
    CScopedClock(const CScopedClock&) = delete;
    CScopedClock& operator=(const CScopedClock&) = delete;

private:
    CClock* Previous;
};

// A clock that stands still until told otherwise; for tests and for replaying operations.
class CFixedClock : public CClock {
public:
    explicit CFixedClock(Time now = 1'000'000'000) : Current(now) {}
    [[nodiscard]] Time Now() const override { return Current; }
    void Set(Time now) { Current = now; }
    void Advance(Time seconds) { Current += seconds; }

private:
    Time Current;
};

} // namespace qv
