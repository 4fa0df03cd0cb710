// qvtool: the collection file and the exchange formats from the command line. Every verb
// lives in a table; this only finds the verb and hands it the rest of the arguments.
#include "DefaultCollection.h"
#include "Verbs.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>
#include <sys/mman.h>
#include <vector>

namespace {

// The address sanitizer's allocator keeps freed blocks in quarantine and maps large ones on
// their own: there, growing the heap would only cost.
#if defined(__SANITIZE_ADDRESS__)
#define QV_TOOL_GLIBC_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_TOOL_GLIBC_MALLOC 0
#endif
#endif
#ifndef QV_TOOL_GLIBC_MALLOC
#define QV_TOOL_GLIBC_MALLOC 1
#endif

// An import of a hundred thousand links fills some 40 MB of the heap (texts, list entries,
// look-up tables, the image of the collection file); in pages of 4 KB that is ten thousand
// page faults. So the heap is grown once, by blocks small enough to come from it rather than
// from a mapping of their own, and the room is marked for huge pages before it is handed back
// to malloc, which keeps it (the trim threshold is above it). Nothing is touched here: the
// room costs memory only as it is filled, and where the system has no huge pages to give the
// advice changes nothing.
void GrowHeapForHugePages(std::size_t bytes) {
    if (!QV_TOOL_GLIBC_MALLOC) {
        return;
    }
    constexpr std::size_t Block = 16 * 1024 * 1024;
    constexpr std::uintptr_t HugePage = 2 * 1024 * 1024;
    std::vector<void*> blocks;
    blocks.reserve(bytes / Block);
    for (std::size_t grown = 0; grown < bytes; grown += Block) {
        void* block = std::malloc(Block);
        if (block == nullptr) {
            break;
        }
        blocks.push_back(block);
    }
    if (!blocks.empty()) {
        const auto first = reinterpret_cast<std::uintptr_t>(blocks.front());
        const auto end = reinterpret_cast<std::uintptr_t>(blocks.back()) + Block;
        const std::uintptr_t from = (first + HugePage - 1) & ~(HugePage - 1);
        const std::uintptr_t to = end & ~(HugePage - 1);
        if (to > from) {
            (void)madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
        }
    }
    for (void* block : blocks) {
        std::free(block);
    }
}

void PrintUsage(std::FILE* out) {
    std::fprintf(out, "usage: qvtool COMMAND ARGUMENTS...\n\ncommands:\n");
    for (const auto verbs :
         {qv::tool::CollectionVerbs(), qv::tool::ExchangeVerbs(), qv::tool::ProfileVerbs()}) {
        for (const qv::tool::CVerb& verb : verbs) {
            std::fprintf(out, "  qvtool %s\n", verb.Usage);
        }
    }
    std::fprintf(out, "\n%s\n", qv::tool::DefaultCollectionNote().c_str());
}

const qv::tool::CVerb* FindVerb(const char* name) {
    for (const auto verbs :
         {qv::tool::CollectionVerbs(), qv::tool::ExchangeVerbs(), qv::tool::ProfileVerbs()}) {
        for (const qv::tool::CVerb& verb : verbs) {
            if (std::strcmp(verb.Name, name) == 0) {
                return &verb;
            }
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage(stderr);
        return 2;
    }
    const char* name = argv[1];
    if (std::strcmp(name, "help") == 0 || std::strcmp(name, "--help") == 0 ||
        std::strcmp(name, "-h") == 0) {
        PrintUsage(stdout);
        return 0;
    }
    // One verb, then the end: memory freed on the way (the bytes of a file read, a collection
    // written) is kept for the next large block instead of going back to the system and being
    // faulted in again page by page.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);
    GrowHeapForHugePages(256 * 1024 * 1024);
    const qv::tool::CVerb* verb = FindVerb(name);
    if (verb == nullptr) {
        std::fprintf(stderr, "qvtool: unknown command '%s'\n\n", name);
        PrintUsage(stderr);
        return 2;
    }
    const int code = verb->Run(std::vector<std::string>(argv + 2, argv + argc));
    // Everything the verb wrote is on disk and its locks are released; what is left in memory
    // needs no taking down.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}
