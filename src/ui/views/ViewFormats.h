#pragma once

namespace qv::ViewFormats {

// What a drag between the panes carries.
inline constexpr unsigned Keyword = 1;    // one category, from the category pane
inline constexpr unsigned Hyperlinks = 2; // links, from the link pane

} // namespace qv::ViewFormats
