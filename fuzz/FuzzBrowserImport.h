#pragma once

// What the browser-profile fuzz targets share: the import of a tree a reader accepted, which
// must bring in every link it holds.
#include "FuzzDocument.h"

#include "core/exchange/BrowserBookmarkImporter.h"

#include <cstdlib>

namespace qv::fuzz {

inline void ImportEveryLink(const CBrowserBookmarks& bookmarks) {
    CFuzzDocument document(true);
    CImportContext context(document.Doc, document.Answers);
    CBrowserBookmarkImporter importer(context, EBrowser::Firefox);
    (void)importer.ImportBookmarks("Imported Links", bookmarks);
    std::size_t links = 0;
    for (const CBrowserBookmark& entry : bookmarks.Entries) {
        links += entry.Kind == CBrowserBookmark::EKind::Link ? 1 : 0;
    }
    if (document.Doc.GetHyperlinkCount() != links) {
        std::abort();
    }
}

} // namespace qv::fuzz
