/*
 * Files what the hotlist parser reports through the import context. Begin sets the destination,
 * folder callbacks move Level down and up the category tree, and links go into Current; Begin has
 * to run before parsing, since the callbacks use these pointers.
 */
#include "core/exchange/OperaHotlistImporter.h"

#include "core/exchange/ImportedText.h"

namespace qv {

COperaHotlistImporter::COperaHotlistImporter(CImportContext& context) : Context(context) {}

void COperaHotlistImporter::Begin(CKeyword* root) {
    Root = Current = Level = root;
}

void COperaHotlistImporter::Import(const std::string& destination, const std::string& path) {
    Context.Import(*this, destination, path);
}

bool COperaHotlistImporter::Read(CKeyword* root, const std::string& path) {
    Begin(root);
    return ReadFile(path, Context.Prompts());
}

// Runs without FinishImport, so there is no report and no save here.
EHotlistRead COperaHotlistImporter::ImportBytes(const std::string& destination,
                                                std::string_view bytes) {
    Context.Reset();
    Begin(Context.FindOrCreateRoot(destination));
    const CSourceText source = SourceTextFromBytes(std::string(bytes));
    return COperaHotlistParser::Read(source.Bytes, source.DeclaredUtf8);
}

void COperaHotlistImporter::OnBegin(std::size_t size) {
    Context.SetSourceSize(size);
}

void COperaHotlistImporter::OnBeginFolder(const std::string& name) {
    Level = Current = Context.FindOrCreateCategory(Level, name, GroupingNormal);
}

void COperaHotlistImporter::OnEndFolder() {
    // A surplus folder end at Root is ignored, so later links cannot land above the destination.
    if (Level != Root && Level->Parent != nullptr) {
        Level = Current = Level->Parent;
    }
}

void COperaHotlistImporter::OnLink(const std::string& name, const std::string& address,
                                   const std::string& description) {
    // The position comes first because ImportLink passes it on to the progress object.
    Context.SetSourcePosition(BytesRead());
    if (!Context.ImportLink(Current, name, address, description)) {
        Stop();
    }
}

} // namespace qv
