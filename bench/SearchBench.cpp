// A search with the default options, from the term to the lists of what it finds: the links
// the link pane shows, in their sort order, and the category names and synonyms, over the
// shared bookmark file imported at 10 000, 100 000 and a million links. The window adds
// showing the rows (MainWindowBench.cpp).
#include "SharedBookmarks.h"

#include "core/collection/SearchSettings.h"
#include "core/document/SearchRules.h"
#include "core/document/ShownLinks.h"

#include <benchmark/benchmark.h>

#include <clocale>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace qv;

bench::CImportedDocument* Imported(benchmark::State& state) {
    // Cases fold beyond ASCII, as in the program, which takes the user's UTF-8 locale.
    std::setlocale(LC_ALL, "C.UTF-8");
    static std::map<std::size_t, std::unique_ptr<bench::CImportedDocument>> documents;
    const auto links = static_cast<std::size_t>(state.range(0));
    auto& slot = documents[links];
    if (!slot) {
        slot = bench::ImportSharedFile(links);
    }
    if (!slot) {
        state.SkipWithError(bench::SharedBookmarkFile(links).Missing.c_str());
    }
    return slot.get();
}

void Search(benchmark::State& state, const char* term) {
    bench::CImportedDocument* imported = Imported(state);
    if (imported == nullptr) {
        return;
    }
    CQuorvantileDoc& document = imported->Doc;
    std::size_t found = 0;
    for (auto _ : state) {
        document.StartSearch(nullptr, term, false);
        const CShownLinks shown(document);
        const CSearchRules rules(term, document.SearchSettings());
        const std::vector<CSearchRules::CFoundName> names = rules.FindNames(document);
        found = shown.Links().size() + names.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
    state.counters["links"] = static_cast<double>(document.GetHyperlinkCount());
}

// A word of the collection's own titles, and a term in another script.
void BM_SearchDefaultOptions(benchmark::State& state) {
    Search(state, "python");
}
BENCHMARK(BM_SearchDefaultOptions)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

void BM_SearchNonAscii(benchmark::State& state) {
    Search(state, "\xC3\x85ngstr\xC3\xB6m"); // Ångström
}
BENCHMARK(BM_SearchNonAscii)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
