// Loading and saving the collection file that an import of the shared bookmark file gives, at
// 10 000, 100 000 and a million links: a cost that grows faster than the collection shows at
// once. Save includes the flush to disk.
#include "SharedBookmarks.h"

#include "core/collection/CollectionSerializer.h"
#include "core/document/CollectionStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using qv::bench::CImportedDocument;

class CNoPrompts : public qv::CPrompts {
public:
    qv::EAnswer ShowMessage(const qv::CMessage&) override { return qv::EAnswer::Cancel; }
};

// A folder of its own on the temporary file system's disk, removed at the end.
class CBenchFolder {
public:
    CBenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qv-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        Path = pattern;
    }
    ~CBenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    CBenchFolder(const CBenchFolder&) = delete;
    CBenchFolder& operator=(const CBenchFolder&) = delete;
    std::string Path;
};

// One imported collection per size for the whole run; the import is not what is measured.
const CImportedDocument* Imported(benchmark::State& state) {
    static std::map<std::size_t, std::unique_ptr<CImportedDocument>> documents;
    const auto links = static_cast<std::size_t>(state.range(0));
    auto& slot = documents[links];
    if (!slot) {
        slot = qv::bench::ImportSharedFile(links);
    }
    if (!slot) {
        state.SkipWithError(qv::bench::SharedBookmarkFile(links).Missing.c_str());
    }
    return slot.get();
}

void SetCounters(benchmark::State& state, const qv::CCollection& collection, std::size_t bytes) {
    state.counters["links"] = static_cast<double>(collection.Hyperlinks.GetCount());
    state.counters["categories"] = static_cast<double>(collection.Keywords.GetCount());
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// Destroys a collection read by a run, with what malloc would do later for its freed records:
// it keeps them in lists of its own and goes through all of them at the next large request,
// which would make the next run's first table pay for taking this collection down. The next
// run starts from a heap like a fresh start's.
void TakeDown(qv::CCollection& collection) {
    collection.Clear();
    (void)::malloc_trim(0);
}

void BM_LoadCollection(benchmark::State& state) {
    const CImportedDocument* imported = Imported(state);
    if (imported == nullptr) {
        return;
    }
    CBenchFolder folder;
    qv::CCollectionStore store(folder.Path);
    if (!store.Save(imported->Doc.Collection())) {
        state.SkipWithError("could not write the collection");
        return;
    }
    CNoPrompts prompts;
    for (auto _ : state) {
        qv::CCollection loaded;
        const qv::CLoadResult result = store.Load(loaded, prompts);
        if (result.Outcome != qv::ELoadOutcome::Loaded) {
            state.SkipWithError(result.Error.c_str());
            break;
        }
        benchmark::DoNotOptimize(loaded.Hyperlinks.GetCount());
        state.PauseTiming(); // taking the collection down is not part of loading it
        TakeDown(loaded);
        state.ResumeTiming();
    }
    SetCounters(state, imported->Doc.Collection(), std::filesystem::file_size(store.MainPath()));
}

// What the program does at start with the collection file: the document's load, which also
// files every record for its look-ups and takes the start-up selection.
void BM_OpenDocument(benchmark::State& state) {
    const CImportedDocument* imported = Imported(state);
    if (imported == nullptr) {
        return;
    }
    CBenchFolder folder;
    qv::CCollectionStore store(folder.Path);
    if (!store.Save(imported->Doc.Collection())) {
        state.SkipWithError("could not write the collection");
        return;
    }
    qv::CMemoryProfile profile;
    qv::bench::CQuietPrompts prompts;
    for (auto _ : state) {
        auto document = std::make_unique<qv::CQuorvantileDoc>(profile, prompts, &store);
        const qv::CLoadResult result = document->OnOpenDocument();
        if (result.Outcome != qv::ELoadOutcome::Loaded) {
            state.SkipWithError(result.Error.c_str());
            break;
        }
        benchmark::DoNotOptimize(document->Collection().Hyperlinks.GetCount());
        state.PauseTiming();
        document.reset();
        (void)::malloc_trim(0);
        state.ResumeTiming();
    }
    SetCounters(state, imported->Doc.Collection(), std::filesystem::file_size(store.MainPath()));
}

void BM_SaveCollection(benchmark::State& state) {
    const CImportedDocument* imported = Imported(state);
    if (imported == nullptr) {
        return;
    }
    CBenchFolder folder;
    qv::CCollectionStore store(folder.Path);
    for (auto _ : state) {
        const qv::CSaveResult saved = store.Save(imported->Doc.Collection());
        if (!saved) {
            state.SkipWithError(saved.Error.c_str());
            break;
        }
    }
    SetCounters(state, imported->Doc.Collection(), std::filesystem::file_size(store.MainPath()));
}

// The decoding alone, without the file system.
void BM_ReadCollectionBytes(benchmark::State& state) {
    const CImportedDocument* imported = Imported(state);
    if (imported == nullptr) {
        return;
    }
    std::string bytes;
    if (!qv::SerializeCollection(imported->Doc.Collection(), bytes)) {
        state.SkipWithError("could not write the collection");
        return;
    }
    for (auto _ : state) {
        qv::CCollection read;
        benchmark::DoNotOptimize(qv::SerializeCollection(bytes, read).Result);
        state.PauseTiming();
        TakeDown(read);
        state.ResumeTiming();
    }
    SetCounters(state, imported->Doc.Collection(), bytes.size());
}

} // namespace

BENCHMARK(BM_LoadCollection)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDocument)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCollection)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCollectionBytes)->Arg(100'000)->Unit(benchmark::kMillisecond);
