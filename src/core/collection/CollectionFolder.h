#pragma once

#include <string>

namespace qv {

// A file of this name beside the executable keeps the collection there.
inline constexpr const char* PortableMarkerName = "portable";

// Whether the collection stays beside the executable: the program folder holds a collection
// file or a "portable" marker, and the user may write there. This is how a build folder, a
// copied folder or a USB stick keep their own collection; an installed program's folder
// (/usr/bin) is not the user's to write.
[[nodiscard]] bool KeepsCollectionBesideProgram(const std::string& programFolder);

// The folder of the collection file, without a trailing '/': the program folder when it keeps
// the collection, otherwise the user's data folder.
[[nodiscard]] std::string ChooseCollectionFolder(const std::string& programFolder,
                                                 const std::string& userDataFolder);

// The user's data folder of the program as the desktop defines it:
// $XDG_DATA_HOME/Pelmorax/Quorvantile, or ~/.local/share/Pelmorax/Quorvantile when that is
// unset or not an absolute path; empty when there is no home folder either. For the tools without
// Qt; the windows ask QStandardPaths, which gives the same folder.
[[nodiscard]] std::string UserDataFolder();

// Creates the folder and its parents. Empty when the folder is there afterwards, otherwise why not.
[[nodiscard]] std::string MakeCollectionFolder(const std::string& folder);

} // namespace qv
