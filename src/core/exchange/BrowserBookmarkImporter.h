#pragma once

#include "core/exchange/BrowserBookmarks.h"
#include "core/exchange/BrowserProfile.h"
#include "core/exchange/ImportContext.h"
#include "core/exchange/ImportReader.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

struct CExchangePlace;
class CProfile;

// Reads a browser profile's bookmarks (the whole tree first, so a file that cannot be read
// changes nothing) and files them under the destination category: every folder a category (a
// folder without a title gives its contents to the folder above, as the HTML import does with
// a nameless heading), every bookmark a link marked as imported that keeps the browser's
// dates: the date it was added as its creation date, a later change as its modification
// date. A bookmark without a title is named by its address, as browsers show it.
//
// The source is a profile folder, "default" (the profile the browser starts with) or the name
// of a profile, looked up in the home of the person running the program.
class CBrowserBookmarkImporter : public CImportReader {
public:
    CBrowserBookmarkImporter(CImportContext& context, EBrowser browser);

    // The whole run on a profile folder: read, file, report and save.
    void Import(const std::string& destination, const std::string& profileFolder);
    // Files bookmarks already read under the destination (found or created); false when the
    // user cancelled. Does not report or save.
    [[nodiscard]] bool ImportBookmarks(const std::string& destination, CBrowserBookmarks bookmarks);

    [[nodiscard]] std::string Unavailable(const std::string& source) const override;
    [[nodiscard]] bool Read(CKeyword* root, const std::string& source) override;

    // Reads the bookmarks of a profile, whatever its browser.
    [[nodiscard]] static CBrowserBookmarksResult Read(const CBrowserProfile& profile);

private:
    // Reads the source once; Unavailable and Read share what was read.
    const CBrowserBookmarksResult& ReadSource(const std::string& source) const;
    [[nodiscard]] bool File(CKeyword* root, CBrowserBookmarks& bookmarks);
    [[nodiscard]] bool ImportEntry(CKeyword* category, CBrowserBookmark& entry);

    CImportContext& Context;
    EBrowser Browser;
    mutable std::optional<std::pair<std::string, CBrowserBookmarksResult>> Cached;
};

// The places of the table's two browser formats: every profile found in home, named as the
// Import dialog lists it.
[[nodiscard]] std::vector<CExchangePlace> FindFirefoxPlaces(const CProfile& profile,
                                                            const std::string& home);
[[nodiscard]] std::vector<CExchangePlace> FindChromiumPlaces(const CProfile& profile,
                                                             const std::string& home);

} // namespace qv
