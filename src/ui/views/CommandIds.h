/*
 * Names the command numbers as compile-time ints, the type in which CCommandTarget receives a
 * command id, so they can serve as switch labels. The values are distinct, and a new one has to be
 * as well: a target is handed nothing but the number and could not tell two commands with the same
 * value apart.
 */
#pragma once

namespace qv::CommandId {

// The main window's command numbers; each is also the id of its status-bar prompt.
inline constexpr int SearchOptions = 9;
inline constexpr int Import = 32771;
inline constexpr int Properties = 32773;
inline constexpr int NewLink = 32774;
inline constexpr int Delete = 32775;
inline constexpr int NewCategory = 32776;
inline constexpr int OpenItem = 32780;
inline constexpr int Back = 32803;
inline constexpr int Forward = 32804;
inline constexpr int Locate = 32805;
inline constexpr int Settings = 32806;
inline constexpr int Help = 32808;
inline constexpr int OpenAddress = 32813;
inline constexpr int Export = 32814;
inline constexpr int EmptyRecycleBin = 32815;
inline constexpr int RestoreBackup = 32900;
inline constexpr int Save = 57603;
inline constexpr int SaveAs = 57604;
inline constexpr int Copy = 57634;
inline constexpr int Cut = 57635;
inline constexpr int Paste = 57637;
inline constexpr int About = 57664;
inline constexpr int Exit = 57665;
inline constexpr int ContextHelp = 57670;
inline constexpr int ToggleToolbar = 59392;
inline constexpr int ToggleStatusBar = 59393;

} // namespace qv::CommandId
