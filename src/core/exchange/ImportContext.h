#pragma once

#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"
#include "core/platform/ExchangePrompts.h"

#include <optional>
#include <string>

namespace qv {

class CQuorvantileDoc;
class CPrompts;

// What ConfirmImport decided for one link.
enum class EConfirm { Import, Skip, Cancel };

// What every import run shares: the destination category, categories for the folders of the
// source, the question about similar links with its remembered answer, the counts and the
// final report. One context per run; records are added without saving and the collection is
// saved once by FinishImport, whether the run completed or not.
class CImportContext {
public:
    CImportContext(CQuorvantileDoc& document, CExchangePrompts& questions);

    // Every run starts with answer "import", no All, nothing found and nothing counted.
    void Reset();

    // The live child of parent (null: toplevel) named name without regard to case, or a new
    // category with that name and grouping. An existing category keeps its own grouping.
    CKeyword* FindOrCreateCategory(CKeyword* parent, const std::string& name, int grouping);
    // The destination category of a run: toplevel, "bottom" when it is new.
    CKeyword* FindOrCreateRoot(const std::string& name);
    void FindSimilarLinks(const std::string& name, const std::string& address,
                          CHyperlinkList& out) const;
    // Asks about a link that resembles others (unless All answered already).
    [[nodiscard]] EConfirm ConfirmImport(const CHyperlink& link, const CHyperlinkList& similar);
    // Adds a link marked as imported under category after the similar-link check. False when
    // the user cancelled; a skipped link gives true.
    [[nodiscard]] bool ImportLink(CKeyword* category, const std::string& name,
                                  const std::string& address, const std::string& comment = {});
    // Adds a prepared link record (already marked imported and filed) after the check; the
    // collection import copies whole records this way. False when the user cancelled.
    [[nodiscard]] bool ImportRecord(std::unique_ptr<CHyperlink> link);
    // Shows the destination category, reports the result and saves the collection.
    void FinishImport(CKeyword* root, bool completed);

    // The runs of the formats that are no file parser of their own: a favorites folder tree
    // (nullopt: the favorites folder was not found) and another collection file.
    void ImportFavorites(const std::string& destination,
                         const std::optional<std::string>& favoritesFolder);
    void ImportCollection(const std::string& destination, const std::string& path);

    // Counts the run's links; the favorites walk and the collection merge call it directly.
    void NoteLinkFound() { LinksFound = true; }
    [[nodiscard]] int GetCount() const { return Count; }
    [[nodiscard]] bool GetLinksFound() const { return LinksFound; }
    [[nodiscard]] CQuorvantileDoc& Document() const { return Doc; }
    [[nodiscard]] CPrompts& Prompts() const;
    [[nodiscard]] CExchangePrompts& Questions() const { return Ask; }

    // The result message FinishImport shows for these counts.
    [[nodiscard]] static std::string ResultText(bool completed, bool linksFound, int count);

private:
    CQuorvantileDoc& Doc;
    CExchangePrompts& Ask;
    int Answer = ImportChoiceImport;
    bool ApplyToAll = false;
    bool LinksFound = false;
    int Count = 0;
};

} // namespace qv
