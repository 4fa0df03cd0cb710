// The Opera hotlist reader and importer on any bytes; then the writer's output of the result
// must read back with the same number of links.
#include "FuzzDocument.h"

#include "core/exchange/ExportTree.h"
#include "core/exchange/OperaHotlistImporter.h"
#include "core/exchange/OperaHotlistWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::CFuzzDocument first;
    CImportContext context(first.Doc, first.Answers);
    COperaHotlistImporter importer(context);
    (void)importer.ImportBytes("Imported Links", bytes);

    int count = 0;
    const std::string written =
        WriteOperaHotlist(CExportTree(first.Doc.Keywords(), first.Doc.Hyperlinks()), "1", count);
    fuzz::CFuzzDocument second(true);
    CImportContext again(second.Doc, second.Answers);
    COperaHotlistImporter reader(again);
    (void)reader.ImportBytes("Imported Links", written);
    // Every link travels with its name and address, whatever they hold.
    if (fuzz::Links(second.Doc) != fuzz::Links(first.Doc)) {
        std::abort();
    }
    return 0;
}
