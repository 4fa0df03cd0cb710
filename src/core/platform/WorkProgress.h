#pragma once

#include <cstdint>

namespace qv {

// Long work (an import, an export) tells how far it is, and learns whether the user wants it
// to stop. The windows show a progress dialog after a moment; qvtool and tests show nothing.
class CWorkProgress {
public:
    virtual ~CWorkProgress() = default;

    // The work begins; total is the size of what it goes through (bytes of the source file,
    // or links to write), 0 while not known. Called again when the size becomes known.
    virtual void Begin(std::uint64_t total) {}
    // links were handled so far and done of total are behind. False: the user cancelled, and
    // the work stops keeping what it has done.
    [[nodiscard]] virtual bool Advance(int links, std::uint64_t done) { return true; }
    // The work ended (finished, cancelled or failed), before its result is reported.
    virtual void End() {}
};

} // namespace qv
