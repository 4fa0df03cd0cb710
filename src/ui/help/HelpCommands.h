#pragma once

// The commands of the help window, by the numbers the main window uses for the same actions.
namespace qv::helpcmd {

inline constexpr int SearchOptions = 9;
inline constexpr int RunSearch = 32780; // Enter in the search field
inline constexpr int Back = 32803;
inline constexpr int Forward = 32804;
inline constexpr int Locate = 32805;
inline constexpr int Close = 32816;
inline constexpr int MainWindow = 32817; // bring the main window to the front
inline constexpr int ContextHelp = 57670;

} // namespace qv::helpcmd
