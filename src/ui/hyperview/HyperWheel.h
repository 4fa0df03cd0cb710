#pragma once

// The wheel rule of the toolkit's scrolling (views and dialog controls alike): a notch scrolls
// by the desktop's lines-per-notch times the line height, at most a page when scrolling down;
// a line count of exactly -1 scrolls a page, up for a forward turn.

namespace qv {

// Vertical pixels to scroll for a wheel delta (120 per notch, positive away from the user).
[[nodiscard]] int WheelDisplacement(int delta, int lineHeight, int pageHeight, int linesPerNotch);

// A touchpad or a free-spinning wheel turns by parts of a notch: the parts wait in pending
// until they make whole notches, which this returns (a multiple of 120, 0 while they wait). A
// turn the other way drops what was waiting.
[[nodiscard]] int TakeWholeNotches(int& pending, int delta);

} // namespace qv
