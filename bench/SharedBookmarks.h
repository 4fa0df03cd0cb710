#pragma once

#include "core/document/QuorvantileDoc.h"
#include "core/platform/ExchangePrompts.h"
#include "core/platform/MemoryProfile.h"
#include "core/platform/Prompts.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace qv::bench {

// The bookmark file that import speed is measured on: what the shared generator
// (../shared/bench/gen_bookmarks.py beside the repository, or $QV_SHARED_BENCH) writes for
// `--links N --seed 1`, laid out as a browser exports it. Generated on first use into a cache
// folder ($QV_BENCH_CACHE, or qv-bench-cache in the temporary folder) and reused; never part
// of the repository.
struct CSharedFile {
    std::string Path;
    std::string Bytes;
    std::string Missing; // why there is no file; empty when there is one
};

// The file with that many links (maxDepth below zero: the generator's own folder depth; zero
// puts every link straight into the file's top list). Read once per process.
const CSharedFile& SharedBookmarkFile(std::size_t links, int maxDepth = -1);

// The file's bytes, or null after skipping the benchmark with the reason.
const std::string* SharedBytesOrSkip(benchmark::State& state, std::size_t links, int maxDepth = -1);

class CQuietPrompts : public CPrompts {
public:
    EAnswer ShowMessage(const CMessage&) override { return EAnswer::Ok; }
};

// Every similar link is imported, as if "All" was pressed at the first question.
class CImportEverything : public CExchangePrompts {
public:
    std::optional<CExistingLinkAnswer> AskImportExistingLink(const CHyperlink&,
                                                             const CHyperlinkList&, int) override {
        return CExistingLinkAnswer{ImportChoiceImport, true};
    }
    std::optional<CExistingLinkAnswer> AskExportExistingLink(const CHyperlink&, const std::string&,
                                                             const std::string&, int) override {
        return CExistingLinkAnswer{ExportChoiceSkip, true};
    }
};

// A document without a collection file, holding what an import of bytes gives.
struct CImportedDocument {
    CMemoryProfile Profile;
    CQuietPrompts Prompts;
    CQuorvantileDoc Doc{Profile, Prompts};
};

// Imports bytes of a bookmark file into the document under destination; whether every byte
// was read.
bool ImportBookmarks(CQuorvantileDoc& doc, const std::string& destination,
                     const std::string& bytes);

// The shared file with that many links, imported into a fresh document; null when the file is
// missing.
std::unique_ptr<CImportedDocument> ImportSharedFile(std::size_t links);

} // namespace qv::bench
