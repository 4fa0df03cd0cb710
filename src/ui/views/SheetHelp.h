#pragma once

namespace qv {

// The help topics of the property sheets: every page of a sheet, and the questions it asks
// before OK, open the sheet's topic.
inline constexpr unsigned LinkSheetHelp = 103;
inline constexpr unsigned KeywordSheetHelp = 132;

} // namespace qv
