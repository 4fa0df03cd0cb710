// A search with the default options, from the term to the list of what it finds (the live
// links by name and comment, and the category names and synonyms), over the shared bookmark
// file imported at 10 000, 100 000 and a million links. The window adds showing the rows
// (MainWindowBench.cpp).
#ifdef QV_BENCH_WINDOW

#include "SharedBookmarks.h"

#include "core/collection/SearchSettings.h"
#include "ui/views/SearchRules.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using namespace qv;

const bench::CImportedDocument* Imported(benchmark::State& state) {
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
    const bench::CImportedDocument* imported = Imported(state);
    if (imported == nullptr) {
        return;
    }
    const CQuorvantileDoc& document = imported->Doc;
    const CSearchSettings defaults;
    std::size_t found = 0;
    for (auto _ : state) {
        const CSearchRules rules(term, defaults);
        std::vector<CHyperlink*> links;
        for (CHyperlink* link : document.Hyperlinks()) {
            if (rules.HyperlinkMatches(*link)) {
                links.push_back(link);
            }
        }
        const std::vector<CSearchRules::CFoundName> names = rules.FindNames(document);
        found = links.size() + names.size();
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

#endif // QV_BENCH_WINDOW
