/*
 * Times look-ups, an import and the emptying of the Recycle Bin on a document filled in memory.
 * The two look-up benchmarks build one CLargeDocument before their loop and only query it, while
 * the other two change their document and so need a new one for every run. Names and addresses
 * follow from the running number, which lets a query be computed to match a known link or
 * category.
 */
#include "core/document/QuorvantileDoc.h"
#include "core/platform/MemoryProfile.h"
#include "core/platform/Prompts.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace qv {
namespace {

class CSilentPrompts : public CPrompts {
public:
    EAnswer ShowMessage(const CMessage&) override { return EAnswer::Ok; }
};

// Link 5007 is page 5007 on site7, so with 100000 links each of the 5000 sites has 20 of them.
std::unique_ptr<CHyperlink> MakeLink(int i, CKeyword* keyword) {
    auto link = std::make_unique<CHyperlink>();
    link->Name = "Page number " + std::to_string(i);
    link->Address = "http://site" + std::to_string(i % 5000) + ".example/page/" + std::to_string(i);
    link->Keyword = keyword;
    return link;
}

// A collection the size of a large import: 1 000 categories in a two-level tree and the links
// spread over them.
struct CLargeDocument {
    CMemoryProfile Profile;
    CSilentPrompts Prompts;
    // Constructed from Profile and Prompts, so it must be declared after them; it is then also
    // destroyed first.
    CQuorvantileDoc Doc{Profile, Prompts};
    std::vector<CKeyword*> Categories;

    explicit CLargeDocument(int links) {
        for (int i = 0; i < 1000; ++i) {
            auto keyword = std::make_unique<CKeyword>();
            keyword->Name = "Folder " + std::to_string(i);
            // The first 50 categories are top-level and exist before any child needs them.
            // Category 73 goes under 73 % 50 = 23, which gives each parent 19 children.
            keyword->Parent = i < 50 ? nullptr : Categories[static_cast<std::size_t>(i % 50)];
            Categories.push_back(Doc.AddKeyword(std::move(keyword), false));
        }
        for (int i = 0; i < links; ++i) {
            Doc.AddHyperlink(MakeLink(i, Categories[static_cast<std::size_t>(i % 1000)]), false);
        }
    }
};

void BM_FindSimilarLinks(benchmark::State& state) {
    CLargeDocument large(static_cast<int>(state.range(0)));
    CHyperlinkList found;
    int i = 0;
    for (auto _ : state) {
        large.Doc.FindSimilarLinks("page NUMBER " + std::to_string(i % 100000),
                                   "site" + std::to_string(i % 5000) + ".example/page/" +
                                       std::to_string(i % 100000) + "/",
                                   found);
        benchmark::DoNotOptimize(found.GetCount());
        ++i;
    }
}
BENCHMARK(BM_FindSimilarLinks)->Arg(100000);

void BM_FindChildKeyword(benchmark::State& state) {
    CLargeDocument large(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        // Step 73 looks for "folder 73" below category 23, where it is. The first 50 of every 1000
        // steps ask for a top-level name below itself, so they find nothing.
        const CKeyword* parent = large.Categories[static_cast<std::size_t>(i % 50)];
        benchmark::DoNotOptimize(
            large.Doc.FindChildKeyword(parent, "folder " + std::to_string(i % 1000)));
        ++i;
    }
}
BENCHMARK(BM_FindChildKeyword)->Arg(100000);

// What an import does: look for similar links, then add the new one, for every link.
void BM_ImportLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // A new document for each run, so every import starts from an empty collection.
        CMemoryProfile profile;
        CSilentPrompts prompts;
        CQuorvantileDoc doc(profile, prompts);
        auto keyword = std::make_unique<CKeyword>();
        keyword->Name = "Imported";
        CKeyword* target = doc.AddKeyword(std::move(keyword), false);
        CHyperlinkList similar;
        for (int i = 0; i < count; ++i) {
            auto link = MakeLink(i, target);
            // Must come before the move below, which leaves link empty.
            doc.FindSimilarLinks(link->Name, link->Address, similar);
            doc.AddHyperlink(std::move(link), false);
        }
        benchmark::DoNotOptimize(doc.GetHyperlinkCount());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ImportLoop)->Arg(100000)->Unit(benchmark::kMillisecond);

// Sending a branch with a tenth of the links to the Recycle Bin and emptying it.
void BM_TransferAndEmpty(benchmark::State& state) {
    std::unique_ptr<CLargeDocument> large;
    for (auto _ : state) {
        state.PauseTiming();
        large = std::make_unique<CLargeDocument>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        // Five of the 50 top-level categories with their 19 children each are 100 of the 1000
        // categories, and so 10000 of 100000 links.
        for (int i = 0; i < 5; ++i) {
            large->Doc.TransferKeywordToRecycleBin(large->Categories[static_cast<std::size_t>(i)],
                                                   false);
        }
        large->Doc.EmptyRecycleBin();
        benchmark::DoNotOptimize(large->Doc.GetHyperlinkCount());
        // Destroying the rest of the document is kept out of the time.
        state.PauseTiming();
        large.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TransferAndEmpty)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qv
