#pragma once

#include "core/exchange/ImportContext.h"
#include "core/exchange/ImportReader.h"
#include "core/exchange/OperaHotlistParser.h"

#include <string>

namespace qv {

// Files the folders and links of an Opera hotlist under the destination category. Folder
// ends go back up through the parent pointers, so no nesting depth needs the call stack.
class COperaHotlistImporter : public COperaHotlistParser, public CImportReader {
public:
    explicit COperaHotlistImporter(CImportContext& context);

    // The whole run: destination category, reading, report and save.
    void Import(const std::string& destination, const std::string& path);
    // The same on bytes already read, without report and save (tests, fuzzing).
    EHotlistRead ImportBytes(const std::string& destination, std::string_view bytes);

    [[nodiscard]] bool Read(CKeyword* root, const std::string& path) override;

protected:
    void OnBegin(std::size_t size) override;
    void OnBeginFolder(const std::string& name) override;
    void OnEndFolder() override;
    void OnLink(const std::string& name, const std::string& address,
                const std::string& description) override;

private:
    void Begin(CKeyword* root);

    CImportContext& Context;
    CKeyword* Root = nullptr;
    CKeyword* Current = nullptr;
    CKeyword* Level = nullptr;
};

} // namespace qv
