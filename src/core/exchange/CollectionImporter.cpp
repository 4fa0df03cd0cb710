#include "core/exchange/CollectionImporter.h"

#include "core/collection/Collection.h"
#include "core/collection/CollectionSerializer.h"
#include "core/document/QuorvantileDoc.h"
#include "core/exchange/ExchangeTexts.h"
#include "core/exchange/ImportedText.h"
#include "core/exchange/OutputFile.h"
#include "core/platform/Prompts.h"

#include <unordered_map>
#include <vector>

namespace qv {

CCollectionImporter::CCollectionImporter(CImportContext& context) : Context(context) {}

bool LooksLikeCollection(std::string_view head) {
    return head.starts_with("\x0bQuorvantile");
}

void CCollectionImporter::Import(const std::string& destination, const std::string& path) {
    Context.Import(*this, destination, path);
}

bool CCollectionImporter::Read(CKeyword* root, const std::string& path) {
    std::string bytes;
    if (const int error = ReadWholeFile(path, bytes); error != 0) {
        (void)Context.Prompts().ShowMessage(
            {FileErrorText(path, error), EButtons::Ok, EIcon::Warning, 0});
        return false;
    }
    return ImportBytes(root, bytes);
}

bool CCollectionImporter::ImportBytes(CKeyword* root, std::string_view bytes) {
    CCollection source;
    const CCollectionReadResult read = SerializeCollection(bytes, source);
    if (read.Result != ECollectionRead::Read) {
        const char* text = read.Result == ECollectionRead::WrongVersion
                               ? texts::OtherVersion
                               : texts::InvalidCollectionFile;
        (void)Context.Prompts().ShowMessage({text, EButtons::Ok, EIcon::Warning, 0});
        return false;
    }
    return Merge(root, source);
}

bool CCollectionImporter::Merge(CKeyword* root, const CCollection& source) {
    CQuorvantileDoc& doc = Context.Document();
    // Source category to the category of the collection it arrived as; every chain is
    // found or created once, whatever the number of links below it.
    std::unordered_map<const CKeyword*, CKeyword*> arrived;
    arrived[nullptr] = root;
    std::vector<const CKeyword*> chain;
    // The source's links stand for its bytes: the bar moves over them.
    Context.SetSourceSize(source.Hyperlinks.GetCount());
    std::size_t done = 0;
    for (const CHyperlink* link : source.Hyperlinks) {
        Context.SetSourcePosition(done++);
        // The chain of categories from the nearest one that already arrived down to the
        // link's own; a parent loop in a damaged file ends at the number of categories.
        chain.clear();
        const CKeyword* step = link->Keyword;
        while (!arrived.contains(step) && chain.size() <= source.Keywords.GetCount()) {
            chain.push_back(step);
            step = step->Parent;
        }
        CKeyword* current = arrived.contains(step) ? arrived[step] : root;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const CKeyword& from = **it;
            CKeyword* child = doc.FindChildKeyword(current, from.Name);
            if (child == nullptr) {
                auto copy = std::make_unique<CKeyword>();
                copy->Name = from.Name;
                copy->Synonyms = from.Synonyms;
                copy->Grouping = from.Grouping;
                copy->Parent = current;
                child = doc.AddKeyword(std::move(copy), false);
            }
            arrived[&from] = child;
            current = child;
        }
        auto record = std::make_unique<CHyperlink>();
        record->CopyFrom(*link);
        record->Keyword = current;
        record->InRecycleBin = false;
        record->InitImported();
        if (!Context.ImportRecord(std::move(record))) {
            return false;
        }
    }
    return true;
}

} // namespace qv
