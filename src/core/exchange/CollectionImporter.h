#pragma once

#include "core/exchange/ImportContext.h"
#include "core/exchange/ImportReader.h"

#include <string>
#include <string_view>

namespace qv {

struct CCollection;

// Merges the live links of another collection file under the destination category, each
// with the chain of categories above it (found by name without regard to case, or created as
// copies of the source's categories). Categories without links and the source's Recycle Bin
// do not arrive.
class CCollectionImporter : public CImportReader {
public:
    explicit CCollectionImporter(CImportContext& context);

    // The whole run: destination category, reading, merging, report and save.
    void Import(const std::string& destination, const std::string& path);
    [[nodiscard]] bool Read(CKeyword* root, const std::string& path) override;
    // Reads and merges bytes already in memory under root; shows the reader's message and
    // returns false when the bytes are no collection or the user cancelled.
    [[nodiscard]] bool ImportBytes(CKeyword* root, std::string_view bytes);

private:
    [[nodiscard]] bool Merge(CKeyword* root, const CCollection& source);

    CImportContext& Context;
};

// Whether the start of a file is a collection file's (its magic).
[[nodiscard]] bool LooksLikeCollection(std::string_view head);

} // namespace qv
