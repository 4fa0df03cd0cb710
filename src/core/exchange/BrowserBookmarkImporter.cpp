/*
 * Offers browser profiles as places to import from and files their bookmarks as categories and
 * links. A source is resolved to a profile and read by the reader for its browser; the result is a
 * flat list whose depths File turns back into a tree under a root category. ReadSource keeps the
 * last result, so asking Unavailable and then calling Read for the same source reads the bookmarks
 * once. ImportBookmarks skips the reading and files bookmarks it is given.
 */
#include "core/exchange/BrowserBookmarkImporter.h"

#include "core/exchange/ChromiumBookmarksReader.h"
#include "core/exchange/ExchangeFormat.h"
#include "core/exchange/PlacesReader.h"

#include <algorithm>

namespace qv {

namespace {

// A profile is named by itself under its own browser's format, and with its product where
// the format reads another one too (Google Chrome under Chromium).
std::vector<CExchangePlace> PlacesOf(EBrowser browser, const std::string& format,
                                     const std::string& home) {
    std::vector<CExchangePlace> places;
    for (const CBrowserProfile& profile :
         FindBrowserProfiles(browser, CUserFolders::ForHome(home))) {
        places.push_back({(profile.Product == format ? profile.Name : profile.Label()) +
                              (profile.IsDefault ? " (default)" : ""),
                          profile.Folder});
    }
    return places;
}

} // namespace

std::vector<CExchangePlace> FindFirefoxPlaces(const CProfile&, const std::string& home) {
    return PlacesOf(EBrowser::Firefox, "Firefox", home);
}

std::vector<CExchangePlace> FindChromiumPlaces(const CProfile&, const std::string& home) {
    return PlacesOf(EBrowser::Chromium, "Chromium", home);
}

CBrowserBookmarkImporter::CBrowserBookmarkImporter(CImportContext& context, EBrowser browser)
    : Context(context), Browser(browser) {}

CBrowserBookmarksResult CBrowserBookmarkImporter::Read(const CBrowserProfile& profile) {
    // Every browser other than Firefox is read in the Chromium format.
    return profile.Browser == EBrowser::Firefox ? ReadPlacesBookmarks(profile.BookmarksFile())
                                                : ReadChromiumBookmarks(profile.BookmarksFile());
}

void CBrowserBookmarkImporter::Import(const std::string& destination,
                                      const std::string& profileFolder) {
    Context.Import(*this, destination, profileFolder);
}

const CBrowserBookmarksResult&
CBrowserBookmarkImporter::ReadSource(const std::string& source) const {
    // The cache holds one source, and a different one replaces it. Failures are kept too, so a
    // repeated question gets the same error without another attempt.
    if (!Cached || Cached->first != source) {
        std::string error;
        const CBrowserProfile profile =
            ChooseBrowserProfile(Browser, source, CUserFolders::FromEnvironment(), error);
        CBrowserBookmarksResult read;
        // An empty folder means no profile could be chosen; the message then travels in the result
        // like a reading error.
        if (profile.Folder.empty()) {
            read.Error = error;
        } else {
            read = Read(profile);
        }
        Cached.emplace(source, std::move(read));
    }
    return Cached->second;
}

std::string CBrowserBookmarkImporter::Unavailable(const std::string& source) const {
    return ReadSource(source).Error;
}

// ReadSource leaves Cached filled even on failure, so it can be dereferenced here. A failed read
// returns false before anything is filed.
bool CBrowserBookmarkImporter::Read(CKeyword* root, const std::string& source) {
    (void)ReadSource(source);
    // A run files the tree once: its texts move into the records.
    CBrowserBookmarksResult read = std::move(Cached->second);
    // What remains after the move is hollow, so it is dropped and the next run reads the source
    // afresh.
    Cached.reset();
    return read.Ok() && File(root, read.Bookmarks);
}

bool CBrowserBookmarkImporter::ImportBookmarks(const std::string& destination,
                                               CBrowserBookmarks bookmarks) {
    Context.Reset();
    return File(Context.FindOrCreateRoot(destination), bookmarks);
}

bool CBrowserBookmarkImporter::File(CKeyword* root, CBrowserBookmarks& bookmarks) {
    Context.SetSourceSize(bookmarks.Entries.size());
    // levels[d] is the category that takes the entries of depth d.
    std::vector<CKeyword*> levels{root};
    for (std::size_t i = 0; i < bookmarks.Entries.size(); ++i) {
        CBrowserBookmark& entry = bookmarks.Entries[i];
        Context.SetSourcePosition(i);
        // A negative depth counts as 0, and one deeper than the open folders falls back to the
        // innermost. With root and News open, depth 5 files into News and depth 0 into root.
        const std::size_t depth =
            std::min(static_cast<std::size_t>(std::max(entry.Depth, 0)), levels.size() - 1);
        // This only ever shortens the list, closing folders that have ended. At least the root
        // remains, so back() is valid.
        levels.resize(depth + 1);
        CKeyword* parent = levels.back();
        if (entry.Kind == CBrowserBookmark::EKind::Folder) {
            // An untitled folder creates no category, but still takes up a level: its entries go
            // to the parent and the depths below it keep matching.
            levels.push_back(entry.Title.empty() ? parent
                                                 : Context.FindOrCreateCategory(parent, entry.Title,
                                                                                GroupingNormal));
        } else if (!ImportEntry(parent, entry)) {
            // A refused record ends the run; what has been filed up to then is not undone here.
            return false;
        }
    }
    return true;
}

bool CBrowserBookmarkImporter::ImportEntry(CKeyword* category, CBrowserBookmark& entry) {
    auto link = std::make_unique<CHyperlink>();
    // The dates are all set below, so the texts are moved in rather than set as new.
    link->Name = entry.Title.empty() ? entry.Address : std::move(entry.Title);
    // The name had to be settled first, because an untitled bookmark takes a copy of the address
    // that is moved away here.
    link->Address = std::move(entry.Address);
    link->InitImported();
    if (entry.Added > 0) {
        link->CreationDate = entry.Added;
    }
    // The comparison uses the creation date just settled, so a modification counts only when
    // later: added 1000 and modified 1000 sets nothing, modified 1500 sets 1500.
    if (entry.Modified > link->CreationDate) {
        link->ModificationDate = entry.Modified;
    }
    // The category is set before the record is handed over, since ownership passes to the context
    // with the call.
    link->Keyword = category;
    return Context.ImportRecord(std::move(link));
}

} // namespace qv
