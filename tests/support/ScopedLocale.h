#pragma once

#include <clocale>
#include <string>

namespace qv {

// Sets the C runtime locale for one test and puts back "C" afterwards, so that a failing
// expectation cannot leave a locale behind for the next test. Ok() is false when the locale
// is not installed; the test should then fail rather than pass in the wrong locale.
class CScopedLocale {
public:
    explicit CScopedLocale(const char* name) : Installed(std::setlocale(LC_ALL, name) != nullptr) {}
    ~CScopedLocale() { std::setlocale(LC_ALL, "C"); }
    CScopedLocale(const CScopedLocale&) = delete;
    CScopedLocale& operator=(const CScopedLocale&) = delete;

    [[nodiscard]] bool Ok() const { return Installed; }

private:
    bool Installed;
};

} // namespace qv
