// The HTML tokenizer and bookmark importer on any bytes; then what the writer makes of the
// result must read back into the same tree.
#include "FuzzDocument.h"

#include "core/exchange/ExportTree.h"
#include "core/exchange/HtmlBookmarkImporter.h"
#include "core/exchange/HtmlBookmarkWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::CFuzzDocument first;
    CImportContext context(first.Doc, first.Answers);
    CHtmlBookmarkImporter importer(context);
    (void)importer.ImportBytes("Imported Links", bytes);

    int count = 0;
    const std::string written =
        WriteHtmlBookmarks(CExportTree(first.Doc.Keywords(), first.Doc.Hyperlinks()), "1", count);
    if (count != static_cast<int>(first.Doc.GetHyperlinkCount())) {
        std::abort();
    }
    fuzz::CFuzzDocument second(true);
    CImportContext again(second.Doc, second.Answers);
    CHtmlBookmarkImporter reader(again);
    (void)reader.ImportBytes("Imported Links", written);
    // Every link travels with its name and address, whatever they hold.
    if (fuzz::Links(second.Doc) != fuzz::Links(first.Doc)) {
        std::abort();
    }
    return 0;
}
