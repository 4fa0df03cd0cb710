#include "core/exchange/OperaHotlistImporter.h"

#include "core/exchange/ImportedText.h"

namespace qv {

COperaHotlistImporter::COperaHotlistImporter(CImportContext& context) : Context(context) {}

void COperaHotlistImporter::Begin(const std::string& destination) {
    Context.Reset();
    Root = Current = Level = Context.FindOrCreateRoot(destination);
}

void COperaHotlistImporter::Import(const std::string& destination, const std::string& path) {
    Begin(destination);
    Context.Questions().SetBusy(true);
    const bool completed = ReadFile(path, Context.Prompts());
    Context.FinishImport(Root, completed);
}

EHotlistRead COperaHotlistImporter::ImportBytes(const std::string& destination,
                                                std::string_view bytes) {
    Begin(destination);
    const CSourceText source = SourceTextFromBytes(std::string(bytes));
    return Read(source.Bytes, source.DeclaredUtf8);
}

void COperaHotlistImporter::OnBeginFolder(const std::string& name) {
    Level = Current = Context.FindOrCreateCategory(Level, name, GroupingNormal);
}

void COperaHotlistImporter::OnEndFolder() {
    if (Level != Root && Level->Parent != nullptr) {
        Level = Current = Level->Parent;
    }
}

void COperaHotlistImporter::OnLink(const std::string& name, const std::string& address,
                                   const std::string& description) {
    if (!Context.ImportLink(Current, name, address, description)) {
        Stop();
    }
}

} // namespace qv
