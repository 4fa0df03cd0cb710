/*
 * Gathers partial wheel turns into whole notches and converts deltas to pixels, negative meaning
 * up.
 */
#include "ui/hyperview/HyperWheel.h"

#include <algorithm>

namespace qv {

int WheelDisplacement(int delta, int lineHeight, int pageHeight, int linesPerNotch) {
    const int lines = -delta * linesPerNotch / 120;
    if (lines == -1)
        return delta > 0 ? -pageHeight : pageHeight;
    return std::min(lines * lineHeight, pageHeight);
}

int TakeWholeNotches(int& pending, int delta) {
    constexpr int notch = 120;
    if ((pending < 0 && delta > 0) || (pending > 0 && delta < 0))
        pending = 0;
    pending += delta;
    // Division truncates toward zero: 150 returns 120 and keeps 30, -150 returns -120 and keeps
    // -30.
    const int whole = pending / notch * notch;
    pending -= whole;
    return whole;
}

} // namespace qv
