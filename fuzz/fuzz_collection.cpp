// The collection reader on arbitrary bytes: whatever it reads must write back, read again and
// write the same bytes; every string it produces is UTF-8 and every parent chain ends.
#include "core/collection/CollectionSerializer.h"
#include "core/collection/Utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "collection round trip broken: %s\n", what);
        std::abort();
    }
}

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
        Check(link->InRecycleBin == deleted && (deleted || link->DeletedDate == 0), "link flag");
        Check(link->Keyword == nullptr || categories.Contains(link->Keyword), "link category");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    qv::CCollection first;
    if (qv::SerializeCollection(bytes, first).Result != qv::ECollectionRead::Read) {
        return 0;
    }
    CheckCategories(first.Keywords, false);
    CheckCategories(first.DeletedKeywords, true);
    CheckLinks(first.Hyperlinks, first.Keywords, false);
    CheckLinks(first.DeletedHyperlinks, first.DeletedKeywords, true);
    const qv::COwningKeywordList& space =
        first.StartupSelection.RecycleBin ? first.DeletedKeywords : first.Keywords;
    for (const qv::CKeyword* keyword : first.StartupSelection.Keywords) {
        Check(space.Contains(keyword), "selection category");
    }

    std::string written;
    Check(qv::SerializeCollection(first, written).Ok, "what was read writes");
    qv::CCollection second;
    Check(qv::SerializeCollection(written, second).Result == qv::ECollectionRead::Read,
          "what was written reads");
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
