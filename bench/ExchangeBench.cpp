// Import of the shared bookmark file at 10 000, 100 000 and a million links (a cost that grows
// faster than the file shows at once), and export at the size of a large real collection.
#include "SharedBookmarks.h"

#include "core/document/QuorvantileDoc.h"
#include "core/exchange/ExportTree.h"
#include "core/exchange/HtmlBookmarkImporter.h"
#include "core/exchange/HtmlBookmarkWriter.h"
#include "core/exchange/ImportContext.h"
#include "core/exchange/OperaHotlistImporter.h"
#include "core/exchange/OperaHotlistWriter.h"
#include "core/platform/ExchangePrompts.h"
#include "core/platform/MemoryProfile.h"
#include "core/platform/Prompts.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace qv;

// 10 top folders of 10 subfolders of 10 subfolders, 100 links in each of the 1 000 leaves.
void BuildCollection(CQuorvantileDoc& doc, int links) {
    // Integer division: 100,000 links give 100 per leaf, 1,500 give only 1, and fewer than 1,000
    // give none, so pass multiples of 1,000 to get the exact number.
    const int perLeaf = links / 1000;
    // Runs on across all the leaves, so no two links share a name or an address: with 100 per
    // leaf, the second leaf starts at 100.
    int number = 0;
    for (int a = 0; a < 10; ++a) {
        auto top = std::make_unique<CKeyword>();
        top->Name = "Topic " + std::to_string(a);
        CKeyword* topic = doc.AddKeyword(std::move(top), false);
        for (int b = 0; b < 10; ++b) {
            auto middle = std::make_unique<CKeyword>();
            middle->Name = "Subject " + std::to_string(b);
            middle->Parent = topic;
            CKeyword* subject = doc.AddKeyword(std::move(middle), false);
            for (int c = 0; c < 10; ++c) {
                auto leaf = std::make_unique<CKeyword>();
                leaf->Name = "Area \xC3\xA4 " + std::to_string(c);
                leaf->Parent = subject;
                CKeyword* area = doc.AddKeyword(std::move(leaf), false);
                for (int i = 0; i < perLeaf; ++i, ++number) {
                    auto link = std::make_unique<CHyperlink>();
                    // The ampersands here and in the address, which HTML writes as entities, and
                    // the UTF-8 letter in the folder name keep the exported text from being plain
                    // ASCII.
                    link->Name = "Page " + std::to_string(number) + " on things & stuff";
                    link->Address = "https://site" + std::to_string(number) +
                                    ".example/articles/page?id=" + std::to_string(number) +
                                    "&lang=en";
                    link->Keyword = area;
                    doc.AddHyperlink(std::move(link), false);
                }
            }
        }
    }
}

// Members are constructed in declaration order and destroyed in reverse, so Profile and Prompts
// exist before Doc is built from them and outlast it. Keep Doc last.
struct CCollectionFixture {
    CMemoryProfile Profile;
    bench::CQuietPrompts Prompts;
    CQuorvantileDoc Doc{Profile, Prompts};
    explicit CCollectionFixture(int links) {
        // The import benchmarks pass 0 for an empty document. Without this test BuildCollection
        // would still add its 10 + 100 + 1,000 = 1,110 folders, only without links.
        if (links > 0) {
            BuildCollection(Doc, links);
        }
    }
};

void BM_ImportHtml(benchmark::State& state) {
    const std::string* file =
        bench::SharedBytesOrSkip(state, static_cast<std::size_t>(state.range(0)));
    if (file == nullptr) {
        return;
    }
    for (auto _ : state) {
        // Each pass gets a new document, so the count checked below covers this import alone. It
        // lives on the heap so that reset can destroy it while the clock is stopped.
        auto target = std::make_unique<CCollectionFixture>(0);
        benchmark::DoNotOptimize(bench::ImportBookmarks(target->Doc, "Imported Links", *file));
        // An import that dropped links would look fast, so the document must hold exactly as many
        // links as the argument asked for.
        if (target->Doc.GetHyperlinkCount() != static_cast<std::size_t>(state.range(0))) {
            state.SkipWithError("links lost");
        }
        state.PauseTiming(); // taking the collection down is not part of the import
        target.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file->size()));
}
BENCHMARK(BM_ImportHtml)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_ExportHtml(benchmark::State& state) {
    CCollectionFixture source(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int count = 0;
        // The collection is built once before the loop and stays out of the time; the tree is
        // built anew in each pass and counts as part of the export.
        const CExportTree tree(source.Doc.Keywords(), source.Doc.Hyperlinks());
        benchmark::DoNotOptimize(WriteHtmlBookmarks(tree, "1700000000", count));
    }
}
BENCHMARK(BM_ExportHtml)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_ExportOpera(benchmark::State& state) {
    CCollectionFixture source(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int count = 0;
        const CExportTree tree(source.Doc.Keywords(), source.Doc.Hyperlinks());
        benchmark::DoNotOptimize(WriteOperaHotlist(tree, "1700000000", count));
    }
}
BENCHMARK(BM_ExportOpera)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_ImportOpera(benchmark::State& state) {
    CCollectionFixture source(static_cast<int>(state.range(0)));
    int count = 0;
    // The input is made by the Opera writer before the loop, so this benchmark needs no shared
    // file. The temporary tree lives until the full expression ends, which covers the whole write.
    const std::string file =
        WriteOperaHotlist(CExportTree(source.Doc.Keywords(), source.Doc.Hyperlinks()), "1", count);
    for (auto _ : state) {
        auto target = std::make_unique<CCollectionFixture>(0);
        bench::CImportEverything answers;
        CImportContext context(target->Doc, answers);
        COperaHotlistImporter importer(context);
        benchmark::DoNotOptimize(importer.ImportBytes("Imported Links", file));
        state.PauseTiming(); // taking the collection down is not part of the import
        target.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportOpera)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The tokenizer alone on the same file: what reading costs without the collection.
class CCountingParser : public qv::CHtmlParser {
public:
    // Adds up bytes, not calls: pieces of 2 and 3 bytes give 5.
    std::size_t Texts = 0;

protected:
    void OnText(std::string_view text) override { Texts += text.size(); }
};

// Reads the same cached bytes as BM_ImportHtml at 100,000 links, so the two times can be set
// against each other.
void BM_TokenizeHtml(benchmark::State& state) {
    const std::string* file =
        bench::SharedBytesOrSkip(state, static_cast<std::size_t>(state.range(0)));
    if (file == nullptr) {
        return;
    }
    for (auto _ : state) {
        CCountingParser parser;
        benchmark::DoNotOptimize(parser.Parse(*file));
        benchmark::DoNotOptimize(parser.Texts);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file->size()));
}
BENCHMARK(BM_TokenizeHtml)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
