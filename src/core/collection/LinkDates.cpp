/*
 * Turns a link's stored times and call count into one line of display text. LinkDatesLine first
 * checks whether the settings want anything at all, then appends the parts in a fixed order, each
 * date passing through FormatLocalTime.
 */
#include "core/collection/LinkDates.h"

#include "core/collection/StringTable.h"

#include <ctime>

namespace qv {

std::string FormatLocalTime(Time time, const char* format) {
    const std::time_t stamp = static_cast<std::time_t>(time);
    std::tm local{};
    if (localtime_r(&stamp, &local) == nullptr)
        return {};
    char buffer[256];
    // strftime returns 0 when the result does not fit the buffer, so an overlong text comes back
    // empty rather than cut.
    const std::size_t length = std::strftime(buffer, sizeof buffer, format, &local);
    return std::string(buffer, length);
}

std::optional<std::string> LinkDatesLine(const CHyperlink& link, const CDisplaySettings& display) {
    if (!display.DisplayCreationDate && !display.DisplayModificationDate &&
        !display.DisplayLastCalledDate && !display.DisplayNumberOfCalls &&
        !display.DisplayDeletedDate) {
        return std::nullopt;
    }
    std::string line;
    const auto part = [&line](std::string_view label, const std::string& value) {
        if (!line.empty())
            line += ",  ";
        line += label;
        line += value;
    };
    const auto date = [](Time time) { return FormatLocalTime(time, ": %x"); };
    if (display.DisplayCreationDate && link.CreationDate > 0)
        part(LoadString(link.Imported ? ids::Imported : ids::Created), date(link.CreationDate));
    if (display.DisplayModificationDate && link.ModificationDate > 0)
        part(LoadString(ids::Modified), date(link.ModificationDate));
    if (display.DisplayLastCalledDate && link.LastCalledDate > 0)
        part(LoadString(ids::LastCall), date(link.LastCalledDate));
    // Unlike the dates, a count of 0 is shown: with only this setting on, an uncalled link gives
    // the label and ": 0".
    if (display.DisplayNumberOfCalls)
        part(LoadString(ids::NumberOfCalls), ": " + std::to_string(link.NumberOfCalls));
    if (link.InRecycleBin && display.DisplayDeletedDate && link.DeletedDate > 0)
        part(LoadString(ids::Deleted), date(link.DeletedDate));
    // Still empty, but not nullopt, when the dates asked for are unset.
    return line;
}

} // namespace qv
