/*
 * Holds the table of exchange formats and the lookups over it: by key, by stored number and by
 * content. A row's function pointers lead to the code that does the work: MakeReader builds an
 * importer for a context, Export calls back into the CExportContext it is given, FindPlaces lists
 * folders or profiles, and Recognise tests the start of a file. The lookups return pointers into
 * the static table, so a caller never frees one, and a null pointer when nothing matches.
 */
#include "core/exchange/ExchangeFormat.h"

#include "core/exchange/BrowserBookmarkImporter.h"
#include "core/exchange/CollectionImporter.h"
#include "core/exchange/ExchangeTexts.h"
#include "core/exchange/ExportContext.h"
#include "core/exchange/FavoritesImporter.h"
#include "core/exchange/HtmlBookmarkImporter.h"
#include "core/exchange/HtmlBookmarkWriter.h"
#include "core/exchange/ImportedText.h"
#include "core/exchange/OperaHotlistImporter.h"
#include "core/exchange/OperaHotlistWriter.h"

#include <cerrno>
#include <fstream>
#include <optional>
#include <sys/stat.h>

namespace qv {

namespace {

// A constructor has no address to store, so this wraps it in a plain function that fits the
// table's MakeReader pointer.
template <class Reader> std::unique_ptr<CImportReader> Make(CImportContext& context) {
    return std::make_unique<Reader>(context);
}

// The browser is a template argument because a plain function pointer cannot carry a value along;
// this way one importer class serves two rows.
template <EBrowser browser> std::unique_ptr<CImportReader> MakeBrowser(CImportContext& context) {
    return std::make_unique<CBrowserBookmarkImporter>(context, browser);
}

// A path that is empty or not an existing folder goes on as nullopt, which the exporter answers
// with its "not found" message before it creates anything.
bool ExportFavorites(CExportContext& context, const CExportTarget& target) {
    return context.ExportFavorites(target.FolderName, IsFolder(target.Path)
                                                          ? std::optional<std::string>(target.Path)
                                                          : std::nullopt);
}

bool ExportHtml(CExportContext& context, const CExportTarget& target) {
    return context.ExportFile(target.Path, WriteHtmlBookmarks);
}

bool ExportOpera(CExportContext& context, const CExportTarget& target) {
    return context.ExportFile(target.Path, WriteOperaHotlist);
}

// Passes no writer, unlike the two file formats above: the collection is serialized from the
// document itself, not from the export tree.
bool ExportCollection(CExportContext& context, const CExportTarget& target) {
    return context.ExportCollection(target.Path);
}

// Number is matched as a field, never used as an index, so a stored choice of 3 still means "qvd"
// if rows are reordered. Reordering does change which format wins when two recognise the same
// file. The browser rows have no Export and no Recognise: they can only be imported, and only by
// choosing them.
const CExchangeFormat Formats[] = {
    {0, "favorites", "Internet Explorer", EExchangeSource::FavoritesFolder, 216, "", "", "", false,
     Make<CFavoritesImporter>, ExportFavorites, FindFavoritesPlaces, texts::FavoritesNotFound,
     nullptr},
    {1, "html", "Netscape, Mozilla (HTML file)", EExchangeSource::File, 217,
     "HTML Files (*.htm; *.html)|*.htm; *.html|All Files (*.*)|*.*||", "Quorvantile.htm", "htm",
     false, Make<CHtmlBookmarkImporter>, ExportHtml, nullptr, "", LooksLikeHtmlBookmarks},
    {2, "opera", "Opera", EExchangeSource::File, 218,
     "Opera Files (*.adr)|*.adr|All Files (*.*)|*.*||", "Quorvantile.adr", "adr", false,
     Make<COperaHotlistImporter>, ExportOpera, nullptr, "", LooksLikeOperaHotlist},
    {3, "qvd", "Quorvantile", EExchangeSource::File, 128,
     "Quorvantile Files (*.qvd)|*.qvd|All Files (*.*)|*.*||", "Quorvantile.qvd", "qvd", true,
     Make<CCollectionImporter>, ExportCollection, nullptr, "", LooksLikeCollection},
    // Bookmarks read straight from the profiles of the browsers on this desktop.
    {4, "firefox", "Firefox", EExchangeSource::BrowserProfile, 217, "", "", "", false,
     MakeBrowser<EBrowser::Firefox>, nullptr, FindFirefoxPlaces, "No Firefox profile was found.",
     nullptr},
    {5, "chromium", "Chromium", EExchangeSource::BrowserProfile, 217, "", "", "", false,
     MakeBrowser<EBrowser::Chromium>, nullptr, FindChromiumPlaces,
     "No Chromium or Google Chrome profile was found.", nullptr},
};

} // namespace

std::span<const CExchangeFormat> ExchangeFormats() {
    return Formats;
}

const CExchangeFormat* FindExchangeFormat(std::string_view key) {
    for (const CExchangeFormat& format : ExchangeFormats()) {
        // Compares the text, not the pointers, and minds case: "Firefox" does not find "firefox".
        if (key == format.Key) {
            return &format;
        }
    }
    return nullptr;
}

const CExchangeFormat* ExchangeFormatByNumber(int number) {
    for (const CExchangeFormat& format : ExchangeFormats()) {
        if (format.Number == number) {
            return &format;
        }
    }
    return nullptr;
}

const CExchangeFormat* RecogniseExchangeFormat(const std::string& path) {
    if (IsFolder(path)) {
        for (const CExchangeFormat& format : ExchangeFormats()) {
            // Nothing inside the folder is looked at, so a browser's profile folder also comes
            // back as the favorites format.
            if (format.Source == EExchangeSource::FavoritesFolder) {
                return &format;
            }
        }
        return nullptr;
    }
    // The start of a file is enough for every format; a byte-order mark is looked through.
    std::ifstream file(path, std::ios::binary);
    std::string head(4096, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than 4096 bytes makes read fail but still sets gcount: 100 bytes read leave a
    // head of 100. Without the cut the recognisers would also see the zero padding. A file that
    // cannot be opened gives an empty head.
    head.resize(static_cast<std::size_t>(file.gcount()));
    const CSourceText text = SourceTextFromBytes(std::move(head));
    for (const CExchangeFormat& format : ExchangeFormats()) {
        if (format.Recognise != nullptr && format.Recognise(text.Bytes)) {
            return &format;
        }
    }
    return nullptr;
}

std::string UnrecognisedSourceText(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return FileErrorText(path, errno);
    }
    return "The file '" + path +
           "' cannot be imported: it is neither an HTML bookmark file nor an Opera hotlist nor a "
           "Quorvantile collection file.";
}

std::vector<CExchangePlace> FindExchangePlaces(const CExchangeFormat& format,
                                               const CProfile& profile, const std::string& home) {
    // The rows of file formats leave FindPlaces null, which is why it is tested here before the
    // call.
    return format.FindPlaces != nullptr ? format.FindPlaces(profile, home)
                                        : std::vector<CExchangePlace>{};
}

} // namespace qv
