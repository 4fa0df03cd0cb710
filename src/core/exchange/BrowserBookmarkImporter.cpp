#include "core/exchange/BrowserBookmarkImporter.h"

#include "core/exchange/ChromiumBookmarksReader.h"
#include "core/exchange/PlacesReader.h"
#include "core/platform/Prompts.h"

#include <algorithm>

namespace qv {

CBrowserBookmarkImporter::CBrowserBookmarkImporter(CImportContext& context) : Context(context) {}

CBrowserBookmarksResult CBrowserBookmarkImporter::Read(const CBrowserProfile& profile) {
    return profile.Browser == EBrowser::Firefox ? ReadPlacesBookmarks(profile.BookmarksFile())
                                                : ReadChromiumBookmarks(profile.BookmarksFile());
}

void CBrowserBookmarkImporter::Import(const std::string& destination,
                                      const CBrowserProfile& profile) {
    Context.Questions().SetBusy(true);
    const CBrowserBookmarksResult read = Read(profile);
    if (!read.Ok()) {
        Context.Questions().SetBusy(false);
        (void)Context.Prompts().ShowMessage({read.Error, EButtons::Ok, EIcon::Warning, 0});
        return;
    }
    const bool completed = ImportBookmarks(destination, read.Bookmarks);
    Context.FinishImport(Destination, completed);
}

bool CBrowserBookmarkImporter::ImportBookmarks(const std::string& destination,
                                               const CBrowserBookmarks& bookmarks) {
    Context.Reset();
    Destination = Context.FindOrCreateRoot(destination);
    return File(bookmarks);
}

bool CBrowserBookmarkImporter::File(const CBrowserBookmarks& bookmarks) {
    // levels[d] is the category that takes the entries of depth d.
    std::vector<CKeyword*> levels{Destination};
    for (const CBrowserBookmark& entry : bookmarks.Entries) {
        const std::size_t depth =
            std::min(static_cast<std::size_t>(std::max(entry.Depth, 0)), levels.size() - 1);
        levels.resize(depth + 1);
        CKeyword* parent = levels.back();
        if (entry.Kind == CBrowserBookmark::EKind::Folder) {
            levels.push_back(entry.Title.empty() ? parent
                                                 : Context.FindOrCreateCategory(parent, entry.Title,
                                                                                GroupingNormal));
        } else if (!ImportEntry(parent, entry)) {
            return false;
        }
    }
    return true;
}

bool CBrowserBookmarkImporter::ImportEntry(CKeyword* category, const CBrowserBookmark& entry) {
    auto link = std::make_unique<CHyperlink>();
    link->SetName(entry.Title.empty() ? entry.Address : entry.Title, true);
    link->SetAddress(entry.Address, true);
    link->InitImported();
    if (entry.Added > 0) {
        link->CreationDate = entry.Added;
    }
    if (entry.Modified > link->CreationDate) {
        link->ModificationDate = entry.Modified;
    }
    link->Keyword = category;
    return Context.ImportRecord(std::move(link));
}

} // namespace qv
