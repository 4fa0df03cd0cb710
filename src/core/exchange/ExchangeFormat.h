#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class CExportContext;
class CImportContext;
class CImportReader;
class CProfile;

// What a format reads from and writes to, which decides what the dialogs ask for.
enum class EExchangeSource {
    File,            // a file chosen in the file dialog
    FavoritesFolder, // the favorites folder; an export writes one new named subfolder of it
    BrowserProfile,  // a browser profile found on this computer, chosen from a list
};

// A place a format can read from that was found on this computer: the favorites folder, or
// one browser profile.
struct CExchangePlace {
    std::string Name; // as shown to the user
    std::string Path;
};

// Where an export writes: the file, or the favorites folder (empty: not found) and the name
// of the subfolder to make in it.
struct CExportTarget {
    std::string Path;
    std::string FolderName;
};

// One exchange format: everything qvtool, the Import and Export dialogs and the contexts need
// to know of it. A new format is one reader or writer and one row of the table.
struct CExchangeFormat {
    int Number;             // stored as "Last Import Type" / "Last Export Type"
    const char* Key;        // qvtool's name of the format
    const char* Name;       // the dialogs' name of the format
    EExchangeSource Source; // what a run reads from or writes to
    int Picture;            // the program picture beside the name
    // The file dialog's filter, "Name (patterns)|patterns|...||", and the Save dialog's file
    // name and extension (file formats only).
    const char* Filter;
    const char* DefaultFileName;
    const char* DefaultExtension;
    // The program's own collection file: one that a running program holds is never written.
    bool IsCollection;
    // Makes the reader of an import run (null: the format cannot be imported).
    std::unique_ptr<CImportReader> (*MakeReader)(CImportContext& context);
    // Writes the whole export and reports it; false when it did not complete (null: the
    // format cannot be exported).
    bool (*Export)(CExportContext& context, const CExportTarget& target);
    // The places on this computer the format reads from (not for files): the favorites folder
    // when there is one, every profile of a browser.
    std::vector<CExchangePlace> (*FindPlaces)(const CProfile& profile, const std::string& home);
    // Why the format cannot be used when FindPlaces finds nothing (the dialogs disable it).
    const char* NoPlaceReason;
    // Whether the first bytes of a file are of this format (null: never recognised so).
    bool (*Recognise)(std::string_view head);
};

// The table, in the order of the dialogs' choices.
[[nodiscard]] std::span<const CExchangeFormat> ExchangeFormats();
[[nodiscard]] const CExchangeFormat* FindExchangeFormat(std::string_view key);
[[nodiscard]] const CExchangeFormat* ExchangeFormatByNumber(int number);
// The format of a file or folder from what it holds: a folder is the favorites format, a
// file the first format that recognises its start. Null: no format knows it.
[[nodiscard]] const CExchangeFormat* RecogniseExchangeFormat(const std::string& path);
// Why a file given to import has no format: it cannot be read, or no format knows it.
[[nodiscard]] std::string UnrecognisedSourceText(const std::string& path);
// The places of a format, empty for file formats.
[[nodiscard]] std::vector<CExchangePlace>
FindExchangePlaces(const CExchangeFormat& format, const CProfile& profile, const std::string& home);

} // namespace qv
