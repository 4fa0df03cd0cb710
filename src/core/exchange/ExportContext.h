#pragma once

#include "core/platform/ExchangePrompts.h"

#include <optional>
#include <string>

namespace qv {

class CQuorvantileDoc;
class CPrompts;

// One export run: the document, the count of links written and the result message. Every
// format writes the live categories and links only (the collection file also carries the
// Recycle Bin); files are written whole through a temporary file, so a failed export leaves
// the file that was there.
class CExportContext {
public:
    CExportContext(CQuorvantileDoc& document, CExchangePrompts& questions);

    // Each returns whether the export completed; the messages have been shown.
    bool ExportHtml(const std::string& path);
    bool ExportOpera(const std::string& path);
    bool ExportFavorites(const std::string& folderName,
                         const std::optional<std::string>& favoritesFolder);
    bool ExportCollection(const std::string& path);

    // The result message with the count.
    void ReportExport();
    [[nodiscard]] static std::string ResultText(int count);
    [[nodiscard]] int GetCount() const { return Count; }
    // The stamp every exported date carries: the export time in decimal seconds.
    [[nodiscard]] const std::string& GetStamp() const { return Stamp; }

private:
    bool WriteAndReport(const std::string& path, const std::string& bytes);

    CQuorvantileDoc& Doc;
    CExchangePrompts& Ask;
    int Count = 0;
    std::string Stamp;
};

} // namespace qv
