/*
 * Supplies benchmarks with bookmark files made by a Python script, one for each link count and
 * depth, kept on disk between runs and in memory within a run. SharedBookmarkFile calls Generate
 * the first time a pair is asked for; a generator that is absent or fails, or a file that cannot
 * be read, leaves its reason in Missing, which callers test before using Bytes. SharedBytesOrSkip
 * turns that reason into a skipped benchmark and ImportSharedFile into a null pointer.
 */
#include "SharedBookmarks.h"

#include "core/exchange/HtmlBookmarkImporter.h"
#include "core/exchange/ImportContext.h"
#include "core/exchange/OutputFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>
#include <unistd.h>
#include <utility>

#ifndef QV_SHARED_BENCH_DIR
#define QV_SHARED_BENCH_DIR ""
#endif

namespace qv::bench {

namespace {

namespace fs = std::filesystem;

std::string FromEnvironment(const char* name, const std::string& fallback) {
    // A variable that is set but empty counts as not set.
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::string(value) : fallback;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        // Inside single quotes the shell takes everything literally but the quote itself, so each
        // one closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

CSharedFile Generate(std::size_t links, int maxDepth) {
    CSharedFile file;
    const fs::path generator =
        fs::path(FromEnvironment("QV_SHARED_BENCH", QV_SHARED_BENCH_DIR)) / "gen_bookmarks.py";
    std::error_code error;
    if (!fs::is_regular_file(generator, error)) {
        file.Missing =
            "the shared bookmark generator " + generator.string() + " is absent: benchmark skipped";
        return file;
    }
    const fs::path cache =
        FromEnvironment("QV_BENCH_CACHE", (fs::temp_directory_path() / "qv-bench-cache").string());
    fs::create_directories(cache, error);
    // The name carries the link count, seed and depth passed to the generator, as in
    // bm_100000_seed1_depth3. A non-empty file of that name is used as it is, so a changed
    // generator takes effect only after the cached file is deleted.
    std::string name = "bm_" + std::to_string(links) + "_seed1";
    if (maxDepth >= 0) {
        name += "_depth" + std::to_string(maxDepth);
    }
    const fs::path target = cache / (name + ".html");
    if (!fs::is_regular_file(target, error) || fs::file_size(target, error) == 0) {
        // Written under a name of its own, then renamed: a run that stops halfway, or two
        // runs at once, never leave half a file under the final name.
        const fs::path partial = cache / (name + "." + std::to_string(::getpid()) + ".part");
        std::string command = "python3 " + Quoted(generator.string()) + " --links " +
                              std::to_string(links) + " --seed 1 -o " + Quoted(partial.string());
        if (maxDepth >= 0) {
            command += " --max-depth " + std::to_string(maxDepth);
        }
        std::fprintf(stderr, "generating %s\n", target.c_str());
        if (std::system(command.c_str()) != 0) {
            fs::remove(partial, error);
            file.Missing = "the shared bookmark generator failed: " + command;
            return file;
        }
        // A successful rename clears error, so the test below sees this call alone and not a
        // failure left by an earlier one.
        fs::rename(partial, target, error);
        if (error) {
            file.Missing = "cannot keep the generated file " + target.string();
            return file;
        }
    }
    file.Path = target.string();
    if (ReadWholeFile(file.Path, file.Bytes) != 0) {
        file.Missing = "cannot read " + file.Path;
    }
    return file;
}

} // namespace

const CSharedFile& SharedBookmarkFile(std::size_t links, int maxDepth) {
    // Map entries stay where they are when others are added, so returned references hold until the
    // program ends. A failed attempt is kept too and not tried again.
    static std::map<std::pair<std::size_t, int>, CSharedFile> files;
    auto [entry, added] = files.try_emplace({links, maxDepth});
    if (added) {
        entry->second = Generate(links, maxDepth);
    }
    return entry->second;
}

const std::string* SharedBytesOrSkip(benchmark::State& state, std::size_t links, int maxDepth) {
    const CSharedFile& file = SharedBookmarkFile(links, maxDepth);
    if (!file.Missing.empty()) {
        state.SkipWithError(file.Missing.c_str());
        return nullptr;
    }
    state.counters["file_MB"] = static_cast<double>(file.Bytes.size()) / 1e6;
    return &file.Bytes;
}

bool ImportBookmarks(CQuorvantileDoc& doc, const std::string& destination,
                     const std::string& bytes) {
    CImportEverything answers;
    CImportContext context(doc, answers);
    CHtmlBookmarkImporter importer(context);
    return importer.ImportBytes(destination, bytes);
}

std::unique_ptr<CImportedDocument> ImportSharedFile(std::size_t links) {
    const CSharedFile& file = SharedBookmarkFile(links);
    if (!file.Missing.empty()) {
        return nullptr;
    }
    // Each call imports again into a document of its own, which the caller owns; only the file's
    // bytes are shared.
    auto imported = std::make_unique<CImportedDocument>();
    (void)ImportBookmarks(imported->Doc, "Imported Links", file.Bytes);
    return imported;
}

} // namespace qv::bench
