#pragma once

// The wheel rule of the toolkit's scrolling (views and dialog controls alike): a notch scrolls
// by the desktop's lines-per-notch times the line height, at most a page when scrolling down;
// a line count of exactly -1 scrolls a page, up for a forward turn.

namespace qv {

// Vertical pixels to scroll for a wheel delta (120 per notch, positive away from the user).
[[nodiscard]] int WheelDisplacement(int delta, int lineHeight, int pageHeight, int linesPerNotch);

} // namespace qv
