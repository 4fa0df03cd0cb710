#pragma once

#include "core/exchange/BrowserBookmarks.h"
#include "core/exchange/BrowserProfile.h"
#include "core/exchange/ImportContext.h"

#include <string>

namespace qv {

// Reads a browser profile's bookmarks (the whole tree first) and files them under the
// destination category: every folder a category (a folder without a title gives its contents
// to the folder above, as the HTML import does with a nameless heading), every bookmark a link
// marked as imported that keeps the browser's dates: the date it was added as its creation
// date, a later change as its modification date. A bookmark without a title is named by its
// address, as browsers show it.
class CBrowserBookmarkImporter {
public:
    explicit CBrowserBookmarkImporter(CImportContext& context);

    // The whole run: read, file, report and save. A profile whose bookmarks cannot be read
    // gives a message naming the file and changes nothing.
    void Import(const std::string& destination, const CBrowserProfile& profile);
    // Files bookmarks already read under the destination (found or created); false when the
    // user cancelled a question. Does not report or save.
    [[nodiscard]] bool ImportBookmarks(const std::string& destination,
                                       const CBrowserBookmarks& bookmarks);
    // The destination category of the last run.
    [[nodiscard]] CKeyword* Root() const { return Destination; }

    // Reads the bookmarks of a profile, whatever its browser.
    [[nodiscard]] static CBrowserBookmarksResult Read(const CBrowserProfile& profile);

private:
    [[nodiscard]] bool File(const CBrowserBookmarks& bookmarks);
    [[nodiscard]] bool ImportEntry(CKeyword* category, const CBrowserBookmark& entry);

    CImportContext& Context;
    CKeyword* Destination = nullptr;
};

} // namespace qv
