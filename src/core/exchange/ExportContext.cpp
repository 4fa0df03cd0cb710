/*
 * Runs one export from the document to the disk and tells the user how it ended. Export goes
 * through the format's row, which calls back into ExportFile, ExportFavorites or ExportCollection.
 * The two that make a single file build all its bytes in memory and meet in WriteAndReport, while
 * ExportFavorites leaves the writing to CFavoritesExporter. Each of the three sets Count back to
 * zero first, so a failed run does not show the count of an earlier one.
 */
#include "core/exchange/ExportContext.h"

#include "core/collection/CollectionSerializer.h"
#include "core/document/QuorvantileDoc.h"
#include "core/exchange/ExchangeFormat.h"
#include "core/exchange/ExchangeTexts.h"
#include "core/exchange/ExportTree.h"
#include "core/exchange/FavoritesExporter.h"
#include "core/exchange/ImportedText.h"
#include "core/exchange/OutputFile.h"
#include "core/platform/Clock.h"
#include "core/platform/Prompts.h"
#include "core/platform/WorkProgress.h"

#include <cstring>
#include <sys/stat.h>

namespace qv {

namespace {

// Whether path names the file the collection is kept in (through a link too).
bool IsSameFile(const std::string& path, const std::string& collection) {
    // Device and inode are compared instead of the text, so another spelling of the path or a hard
    // link matches too. A path that does not exist yet fails stat and counts as a different file.
    struct stat a {};
    struct stat b {};
    return !collection.empty() && ::stat(path.c_str(), &a) == 0 &&
           ::stat(collection.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

CExportContext::CExportContext(CQuorvantileDoc& document, CExchangePrompts& questions)
    : Doc(document), Ask(questions) {}

std::string CExportContext::ResultText(int count) {
    if (count == 0) {
        return texts::ExportedNone;
    }
    return texts::Format(count == 1 ? texts::ExportedOne : texts::ExportedMany, count);
}

void CExportContext::ReportExport() {
    (void)Doc.Prompts().ShowMessage({ResultText(Count), EButtons::Ok, EIcon::Information, 0});
}

bool CExportContext::WriteAndReport(const std::string& path, const std::string& bytes) {
    // The busy state ends before either message is shown. ExportCollection never turned it on, so
    // for that caller this changes nothing.
    Ask.SetBusy(false);
    if (const int error = WriteFileAtomically(path, bytes); error != 0) {
        // The file is written whole under another name first: one that was there is as it was.
        const std::string text =
            "The file '" + path + "' could not be written: " + std::strerror(error) + ".";
        (void)Doc.Prompts().ShowMessage({text, EButtons::Ok, EIcon::Warning, 0});
        return false;
    }
    ReportExport();
    return true;
}

bool CExportContext::Export(const CExchangeFormat& format, const CExportTarget& target) {
    // The pointer is called without a test, so the caller must not pass a format whose Export is
    // null, such as the browser rows.
    return format.Export(*this, target);
}

bool CExportContext::ExportFile(const std::string& path, CFileWriter writer) {
    Count = 0;
    // Another format written over the collection file would leave only what that format
    // carries, and a file the program no longer reads.
    if (IsSameFile(path, Doc.GetPathName())) {
        (void)Doc.Prompts().ShowMessage(
            {"The links cannot be exported to '" + path +
                 "': it is the collection file itself. Choose another file.",
             EButtons::Ok, EIcon::Warning, 0});
        return false;
    }
    Stamp = std::to_string(Now());
    Ask.SetBusy(true);
    const CExportTree tree(Doc.Keywords(), Doc.Hyperlinks());
    if (Progress != nullptr) {
        Progress->Begin(tree.LinkCount());
    }
    // The writer sets Count through the reference, so it has to run before WriteAndReport, whose
    // message shows that number.
    std::string bytes = writer(tree, Stamp, Count);
    if (Progress != nullptr) {
        Progress->End();
    }
    return WriteAndReport(path, bytes);
}

bool CExportContext::ExportFavorites(const std::string& folderName,
                                     const std::optional<std::string>& favoritesFolder) {
    Count = 0;
    // In a favorites run the stamp is the folder's path, or empty without one, and not a time. It
    // is not handed to the exporter.
    Stamp = favoritesFolder.value_or("");
    const CExportTree tree(Doc.Keywords(), Doc.Hyperlinks());
    CFavoritesExporter exporter(tree, Doc.Prompts(), Ask);
    exporter.SetProgress(Progress);
    const std::optional<int> exported = exporter.Export(folderName, favoritesFolder);
    // The exporter has already shown why it stopped, so no second message follows here.
    if (!exported) {
        return false;
    }
    Count = *exported;
    ReportExport();
    return true;
}

bool CExportContext::ExportCollection(const std::string& path) {
    Count = 0;
    std::string bytes;
    if (const CCollectionWriteResult written = SerializeCollection(Doc.Collection(), bytes);
        !written) {
        (void)Doc.Prompts().ShowMessage({written.Error, EButtons::Ok, EIcon::Warning, 0});
        return false;
    }
    // Set only once serializing has succeeded; a collection that could not be serialized leaves
    // the count at 0.
    Count = static_cast<int>(Doc.GetHyperlinkCount());
    return WriteAndReport(path, bytes);
}

} // namespace qv
