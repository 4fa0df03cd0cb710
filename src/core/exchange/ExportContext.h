#pragma once

#include "core/platform/ExchangePrompts.h"

#include <optional>
#include <string>

namespace qv {

class CExportTree;
class CQuorvantileDoc;
class CPrompts;
class CWorkProgress;
struct CExchangeFormat;
struct CExportTarget;

// A writer of a whole file from the tree of the collection: the bytes, with count set to the
// number of links written; stamp is what every exported date carries.
using CFileWriter = std::string (*)(const CExportTree& tree, const std::string& stamp, int& count);

// One export run: the document, the count of links written and the result message. Every
// format writes the live categories and links only (the collection file also carries the
// Recycle Bin); files are written whole through a temporary file, so a failed export leaves
// the file that was there.
class CExportContext {
public:
    CExportContext(CQuorvantileDoc& document, CExchangePrompts& questions);

    // The whole run of a format; whether the export completed (the messages have been shown).
    bool Export(const CExchangeFormat& format, const CExportTarget& target);

    // What the formats' rows run. Each returns whether the export completed.
    bool ExportFile(const std::string& path, CFileWriter writer);
    bool ExportFavorites(const std::string& folderName,
                         const std::optional<std::string>& favoritesFolder);
    bool ExportCollection(const std::string& path);

    // Where a long export reports how far it is and learns of a Cancel; none by default.
    void SetProgress(CWorkProgress* progress) { Progress = progress; }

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
    CWorkProgress* Progress = nullptr;
};

} // namespace qv
