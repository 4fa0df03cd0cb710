// The collection reader on arbitrary bytes: whatever it reads must write back, read again and
// write the same bytes; every string it produces is UTF-8 and every parent chain ends.
#include "../tests/support/PiecewiseSource.h"
#include "core/collection/CollectionSerializer.h"
#include "core/collection/Utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Aborting makes the fuzzer keep the input as a crasher, and the printed text tells which rule
// broke.
void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "collection round trip broken: %s\n", what);
        std::abort();
    }
}

// The caller passes one list and the flag its members must carry, so live and deleted categories
// go through the same rules. A parent must be in the same list, which keeps live categories from
// hanging under deleted ones.
void CheckCategories(const qv::COwningKeywordList& list, bool deleted) {
    for (const qv::CKeyword* keyword : list) {
        Check(qv::IsValidUtf8(keyword->Name) && !keyword->Name.empty(), "category name");
        for (const std::string& synonym : keyword->Synonyms) {
            Check(qv::IsValidUtf8(synonym), "synonym");
        }
        Check(keyword->InRecycleBin == deleted, "category list flag");
        Check(keyword->Parent == nullptr || list.Contains(keyword->Parent), "parent list");
        Check(!keyword->IsDescendantOf(keyword), "parent chain");
        std::size_t depth = 0;
        for (const qv::CKeyword* walk = keyword; walk != nullptr; walk = walk->Parent) {
            // A chain without a loop visits each category at most once, so with 3 categories a
            // fourth step proves a loop and ends the walk.
            Check(++depth <= list.GetCount(), "parent chain ends");
        }
    }
}

void CheckLinks(const qv::COwningHyperlinkList& links, const qv::COwningKeywordList& categories,
                bool deleted) {
    for (const qv::CHyperlink* link : links) {
        Check(qv::IsValidUtf8(link->Name) && qv::IsValidUtf8(link->Address) &&
                  qv::IsValidUtf8(link->Description),
              "link strings");
        Check(link->Rating >= -5 && link->Rating <= 5, "rating");
        // A live link must have a zero deletion date; a deleted one may have any date, zero
        // included.
        Check(link->InRecycleBin == deleted && (deleted || link->DeletedDate == 0), "link flag");
        Check(link->Keyword == nullptr || categories.Contains(link->Keyword), "link category");
    }
}

// The same bytes read as a file is, a small window at a time from short reads, give the same
// outcome, the same error and the same collection.
void CheckReadInPieces(std::string_view bytes, const qv::CCollectionReadResult& whole,
                       const qv::CCollection& read) {
    // Both sizes come from the input's length, so a crasher replays identically: 16 bytes give
    // pieces of 3 (1 + 16 % 7) and a last argument of 16 (16 % 29).
    const std::size_t piece = 1 + bytes.size() % 7;
    qv::test::CPiecewiseSource source(bytes, piece);
    qv::CCollection pieces;
    const qv::CCollectionReadResult result =
        qv::SerializeCollection(source, bytes.size(), pieces, bytes.size() % 29);
    // Refused input is compared too: both ways of reading must fail with the same error.
    Check(result.Result == whole.Result && result.Error == whole.Error, "read in pieces");
    if (result.Result == qv::ECollectionRead::Read) {
        std::string fromWhole;
        std::string fromPieces;
        Check(qv::SerializeCollection(read, fromWhole).Ok &&
                  qv::SerializeCollection(pieces, fromPieces).Ok && fromWhole == fromPieces,
              "read in pieces gives the same collection");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    qv::CCollection first;
    const qv::CCollectionReadResult whole = qv::SerializeCollection(bytes, first);
    // Runs before the early return below, so input that cannot be read is covered as well.
    CheckReadInPieces(bytes, whole, first);
    if (whole.Result != qv::ECollectionRead::Read) {
        return 0;
    }
    CheckCategories(first.Keywords, false);
    CheckCategories(first.DeletedKeywords, true);
    CheckLinks(first.Hyperlinks, first.Keywords, false);
    CheckLinks(first.DeletedHyperlinks, first.DeletedKeywords, true);
    // The startup selection points into either the live or the deleted categories, and its flag
    // decides which list must hold them.
    const qv::COwningKeywordList& space =
        first.StartupSelection.RecycleBin ? first.DeletedKeywords : first.Keywords;
    for (const qv::CKeyword* keyword : first.StartupSelection.Keywords) {
        Check(space.Contains(keyword), "selection category");
    }

    // The input itself is not compared with the output; only the written form has to be stable
    // from here on.
    std::string written;
    Check(qv::SerializeCollection(first, written).Ok, "what was read writes");
    qv::CCollection second;
    Check(qv::SerializeCollection(written, second).Result == qv::ECollectionRead::Read,
          "what was written reads");
    // A record dropped by the first write would be absent from both outputs, which would still
    // match, so the counts are compared with the first collection.
    Check(second.Keywords.GetCount() == first.Keywords.GetCount() &&
              second.Hyperlinks.GetCount() == first.Hyperlinks.GetCount() &&
              second.DeletedKeywords.GetCount() == first.DeletedKeywords.GetCount() &&
              second.DeletedHyperlinks.GetCount() == first.DeletedHyperlinks.GetCount(),
          "record counts");
    std::string rewritten;
    Check(qv::SerializeCollection(second, rewritten).Ok && rewritten == written,
          "writing again gives the same bytes");
    return 0;
}
