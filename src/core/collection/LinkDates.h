#pragma once

#include "core/collection/DisplaySettings.h"
#include "core/collection/Hyperlink.h"

#include <optional>
#include <string>

namespace qv {

// A time as the user's locale writes it, by a strftime format ("%x" the date, "%x, %X" date
// and time); empty for a time the C library cannot place.
[[nodiscard]] std::string FormatLocalTime(Time time, const char* format);

// The dates line of a link's row: the dates and the number of calls the display settings ask
// for, joined by ",  ". Nothing when the settings ask for none of them, so that every row of a
// list has the same lines; the deletion date belongs to Recycle Bin links only.
[[nodiscard]] std::optional<std::string> LinkDatesLine(const CHyperlink& link,
                                                       const CDisplaySettings& display);

} // namespace qv
