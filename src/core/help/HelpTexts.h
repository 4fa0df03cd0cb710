#pragma once

#include <string>
#include <string_view>

namespace qv::help {

// The help window's own texts.
inline constexpr std::string_view MessageTitle = "Quorvantile Help";
inline constexpr std::string_view NotHelpFileText = "The file '%s' is not a valid help file.";
inline constexpr std::string_view OtherVersionText =
    "The help file cannot be openend because it has been created with a different program "
    "version.";
// A help file that cannot be read at all (missing, unreadable); the system's text follows.
inline constexpr std::string_view CannotOpenText = "The help file '%s' cannot be opened.";
inline constexpr std::string_view TopicNotUniqueText =
    "The topic is not unique. Please select the desired topic:";

} // namespace qv::help

namespace qv {

// The text with its one %s replaced by value.
[[nodiscard]] std::string FormatHelpText(std::string_view text, std::string_view value);

} // namespace qv
