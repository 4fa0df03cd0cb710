#pragma once

#include <optional>
#include <string>

namespace qv {

// The records are the collection's, which stands above this room: the questions only show
// them, so their names are enough here.
class CHyperlink;
template <class T> class CRefList;
using CHyperlinkList = CRefList<CHyperlink>;

// The answer to an existing-link question: the radio choice, and whether "All" was pressed
// (answer every further conflict of the run the same way without asking).
struct CExistingLinkAnswer {
    int Choice = 0;
    bool All = false;
    bool operator==(const CExistingLinkAnswer&) const = default;
};

// Choices of the import question ("Existing Link").
enum EImportChoice : int { ImportChoiceImport = 0, ImportChoiceSkip = 1 };
// Choices of the favorites export question.
enum EExportChoice : int { ExportChoiceSkip = 0, ExportChoiceOverwrite = 1 };

// The questions imports and exports ask beyond message boxes. The windows answer with the
// program's dialogs; qvtool answers from its flags; tests answer from a script.
class CExchangePrompts {
public:
    virtual ~CExchangePrompts() = default;

    // A link to import resembles links already in the collection (same name or a similar
    // address). initialChoice is the answer remembered from the last question of the run.
    // nullopt: Cancel, which ends the import.
    [[nodiscard]] virtual std::optional<CExistingLinkAnswer>
    AskImportExistingLink(const CHyperlink& link, const CHyperlinkList& similar,
                          int initialChoice) = 0;

    // A favorite file of the link's name already holds another address. relativePath is the
    // file's path below the favorites folder. nullopt: Cancel, which ends the export.
    [[nodiscard]] virtual std::optional<CExistingLinkAnswer>
    AskExportExistingLink(const CHyperlink& link, const std::string& existingAddress,
                          const std::string& relativePath, int initialChoice) = 0;

    // Long work begins (true) or ends (false); the windows show the wait cursor.
    virtual void SetBusy(bool busy) {}
};

} // namespace qv
