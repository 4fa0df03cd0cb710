// Importing straight from a Firefox profile at the size of a large real collection: a
// places.sqlite of 100 000 bookmarks, made at start from the generated bookmark file of
// ../shared/bench (as Firefox would export it) read by the program's own HTML import, so the
// tree, names and addresses are those of that file: 7 000 folders up to six deep, non-ASCII
// and entity titles, repeated addresses.
#include "SharedBookmarks.h"
#include "core/document/QuorvantileDoc.h"
#include "core/exchange/BrowserBookmarkImporter.h"
#include "core/exchange/ImportContext.h"
#include "core/exchange/PlacesReader.h"
#include "support/PlacesWriter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

namespace qv {
namespace {

// Writes what the HTML import made into Firefox's tables: the destination's folders named as
// Firefox names its toolbar and other-bookmarks roots go there, everything else into the menu.
void WritePlaces(const CQuorvantileDoc& doc, const CKeyword* root, const std::string& path) {
    CPlacesWriter places(path);
    places.Begin();
    std::unordered_map<const CKeyword*, std::int64_t> folders{{root, CPlacesWriter::Menu}};
    for (const auto& keyword : doc.Keywords()) {
        const auto parent = folders.find(keyword->Parent);
        if (parent == folders.end()) {
            continue;
        }
        if (keyword->Parent == root && keyword->Name == "Bookmarks Toolbar") {
            folders[keyword] = CPlacesWriter::Toolbar;
        } else if (keyword->Parent == root && keyword->Name == "Other Bookmarks") {
            folders[keyword] = CPlacesWriter::Unfiled;
        } else {
            folders[keyword] = places.Folder(parent->second, keyword->Name, 1'700'000'000);
        }
    }
    for (const auto& link : doc.Hyperlinks()) {
        const auto folder = folders.find(link->Keyword);
        if (folder != folders.end()) {
            places.Bookmark(folder->second, link->Name, link->Address, 1'700'000'000);
        }
    }
    places.Commit();
}

struct CPlacesFile {
    std::string Folder;
    std::string Path;
    std::size_t Links = 0;
    ~CPlacesFile() {
        if (!Folder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(Folder, ignored);
        }
    }
};

const CPlacesFile& PlacesFile(int links) {
    static const std::unique_ptr<CPlacesFile> file = [links] {
        auto made = std::make_unique<CPlacesFile>();
        const std::unique_ptr<bench::CImportedDocument> source =
            bench::ImportSharedFile(static_cast<std::size_t>(links));
        if (source == nullptr) {
            return made;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "qv-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            return made;
        }
        made->Folder = pattern;
        made->Path = made->Folder + "/places.sqlite";
        WritePlaces(source->Doc, source->Doc.FindChildKeyword(nullptr, "Imported Links"),
                    made->Path);
        made->Links = source->Doc.GetHyperlinkCount();
        return made;
    }();
    return *file;
}

// The whole import of a profile: reading the database, the similar-link check of every
// bookmark against the collection, filing the folders and links.
void BM_ImportPlaces(benchmark::State& state) {
    const CPlacesFile& file = PlacesFile(static_cast<int>(state.range(0)));
    if (file.Path.empty()) {
        state.SkipWithError("the bookmark generator of ../shared/bench is not there");
        return;
    }
    // Every bookmark but the bookmarklets among them comes in.
    const int bookmarklets = ReadPlacesBookmarks(file.Path).Bookmarks.Bookmarklets;
    const std::size_t expected = file.Links - static_cast<std::size_t>(bookmarklets);
    for (auto _ : state) {
        auto target = std::make_unique<bench::CImportedDocument>();
        bench::CImportEverything answers;
        CImportContext context(target->Doc, answers);
        CBrowserBookmarkImporter importer(context, EBrowser::Firefox);
        CBrowserBookmarksResult read = ReadPlacesBookmarks(file.Path);
        benchmark::DoNotOptimize(
            importer.ImportBookmarks("Imported Links", std::move(read.Bookmarks)));
        state.PauseTiming(); // taking the collection down is not part of the import
        const bool complete = target->Doc.GetHyperlinkCount() == expected;
        target.reset();
        state.ResumeTiming();
        if (!complete) {
            state.SkipWithError("links lost");
            break;
        }
    }
    state.counters["bookmarks"] = static_cast<double>(file.Links);
    state.counters["bookmarklets"] = bookmarklets;
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file.Path)) / 1e6;
}
BENCHMARK(BM_ImportPlaces)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Reading alone: the query and the walk of the tree.
void BM_ReadPlaces(benchmark::State& state) {
    const CPlacesFile& file = PlacesFile(static_cast<int>(state.range(0)));
    if (file.Path.empty()) {
        state.SkipWithError("the bookmark generator of ../shared/bench is not there");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadPlacesBookmarks(file.Path));
    }
}
BENCHMARK(BM_ReadPlaces)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qv
