/*
 * Keeps the messages of imports and exports as constants and declares the functions that put a
 * count, a name or an error number into them. Messages without a placeholder can be shown as they
 * are; the others go through Format first. Format replaces text and does not interpret printf
 * formats, so a message that lacks a placeholder comes back unchanged.
 */
#pragma once

#include <string>

namespace qv::texts {

// The messages of imports and exports, exactly as the program shows them.
inline constexpr const char* ImportAborted =
    "Import was aborted. The links were not imported completely.";
inline constexpr const char* ImportedOne = "%d link has been imported successfully.";
inline constexpr const char* ImportedNone =
    "Import has successfully completed. No links have been imported.";
inline constexpr const char* ImportedMany = "%d links have been imported successfully.";
inline constexpr const char* NoLinksFound = "No links were found for importing. Possibly the "
                                            "import file is empty or has an invalid format.";
// CExportContext::ResultText picks one of these three: 0 takes ExportedNone, which has no number
// to fill, 1 takes ExportedOne, and another count, such as 5, takes ExportedMany.
inline constexpr const char* ExportedOne = "%d link has been exported successfully.";
inline constexpr const char* ExportedNone =
    "Export has successfully completed. No links have been exported.";
inline constexpr const char* ExportedMany = "%d links have been exported successfully.";
inline constexpr const char* ExportAborted =
    "Export was aborted. The links were not exported completely.";
// Serves both as the warning of an export without a favorites folder and as the NoPlaceReason of
// the favorites format.
inline constexpr const char* FavoritesNotFound = "The Internet Explorer favorites were not found.";
inline constexpr const char* FolderIsLink =
    "The folder '%s' cannot be exported because there is already a link with the same name.";
// Needs the overload with a name, which fills both places: "/fav/A" and 13 give "The folder
// '/fav/A' could not be created (Error 13)."
inline constexpr const char* FolderNotCreated = "The folder '%s' could not be created (Error %d).";
inline constexpr const char* LinkIsFolder =
    "The link '%s' could not be exported because there is already a folder with the same name.";
inline constexpr const char* LinkNotWritten = "The link '%s' could not be written (Error %d).";
inline constexpr const char* InvalidOperaFile = "Invalid Opera file.";
inline constexpr const char* OtherVersion =
    "The Quorvantile file was created with a different program version.";
inline constexpr const char* InvalidCollectionFile = "Invalid Quorvantile file.";
inline constexpr const char* EntryRequired = "An entry is required.";
inline constexpr const char* FolderNameNotAllowed =
    "The characters \\ / : * ? ' <> | are not allowed in a folder name.";
inline constexpr const char* CategoryExists =
    "The entered category already exists. Do you want to insert the imported links into the "
    "existing category?";
inline constexpr const char* FolderExists =
    "The entered folder already exists. Do you want to export the links into the existing folder?";
inline constexpr const char* DefaultImportFolder = "Imported Links";
inline constexpr const char* ProgramTitle = "Quorvantile";

// Fills the first %d and the first %s of a message.
[[nodiscard]] std::string Format(const char* text, long long number);
// The default number suits messages with only a %s; in one that also has a %d, leaving the number
// out would show 0.
[[nodiscard]] std::string Format(const char* text, const std::string& name, long long number = 0);

} // namespace qv::texts
