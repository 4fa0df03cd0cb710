/*
 * Converts a wheel delta to pixels: -120 at 3 lines of 12 gives 36.
 */
#include "ui/hyperview/HyperWheel.h"

#include <algorithm>

namespace qv {

int WheelDisplacement(int delta, int lineHeight, int pageHeight, int linesPerNotch) {
    // Integer division drops part lines: delta 30 at 3 lines gives 0.
    const int lines = -delta * linesPerNotch / 120;
    if (lines == -1)
        return delta > 0 ? -pageHeight : pageHeight;
    return std::min(lines * lineHeight, pageHeight);
}

} // namespace qv
