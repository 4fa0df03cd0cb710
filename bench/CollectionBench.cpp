// Loading and saving the collection file at the sizes people reach: from a thousand to a
// hundred thousand links. Save includes the flush to disk.
#include "CollectionGenerator.h"

#include "core/collection/CollectionSerializer.h"
#include "core/document/CollectionStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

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

void SetCounters(benchmark::State& state, std::size_t bytes) {
    state.counters["links"] = static_cast<double>(state.range(0));
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_LoadCollection(benchmark::State& state) {
    CBenchFolder folder;
    qv::CCollectionStore store(folder.Path);
    qv::CCollection collection;
    qv::bench::GenerateCollection(collection, static_cast<std::size_t>(state.range(0)));
    if (!store.Save(collection)) {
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
    }
    SetCounters(state, std::filesystem::file_size(store.MainPath()));
}

void BM_SaveCollection(benchmark::State& state) {
    CBenchFolder folder;
    qv::CCollectionStore store(folder.Path);
    qv::CCollection collection;
    qv::bench::GenerateCollection(collection, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const qv::CSaveResult saved = store.Save(collection);
        if (!saved) {
            state.SkipWithError(saved.Error.c_str());
            break;
        }
    }
    SetCounters(state, std::filesystem::file_size(store.MainPath()));
}

// The parsing alone, without the file system.
void BM_ReadCollectionBytes(benchmark::State& state) {
    qv::CCollection collection;
    qv::bench::GenerateCollection(collection, static_cast<std::size_t>(state.range(0)));
    std::string bytes;
    if (!qv::SerializeCollection(collection, bytes)) {
        state.SkipWithError("could not write the collection");
        return;
    }
    for (auto _ : state) {
        qv::CCollection read;
        benchmark::DoNotOptimize(qv::SerializeCollection(bytes, read).Result);
    }
    SetCounters(state, bytes.size());
}

} // namespace

BENCHMARK(BM_LoadCollection)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCollection)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCollectionBytes)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
