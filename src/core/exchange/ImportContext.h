#pragma once

#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"
#include "core/platform/ExchangePrompts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

class CQuorvantileDoc;
class CPrompts;
class CImportReader;
class CWorkProgress;
struct CExchangeFormat;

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

    // One whole run: the reader's check of its source, the destination category, the reading
    // with progress, the report and the save. source is the file, the favorites folder (empty:
    // not found) or the browser profile the format reads.
    void Import(CImportReader& reader, const std::string& destination, const std::string& source);
    void Import(const CExchangeFormat& format, const std::string& destination,
                const std::string& source);

    // Where runs report how far they are and learn of a Cancel; none by default.
    void SetProgress(CWorkProgress* progress) { Progress = progress; }
    // The reader tells the size of its source and how far it has read, in the same unit.
    void SetSourceSize(std::uint64_t size);
    void SetSourcePosition(std::uint64_t position) { Position = position; }
    // The user cancelled the run in the progress dialog.
    [[nodiscard]] bool GetCancelled() const { return Cancelled; }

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
    [[nodiscard]] bool ImportLink(CKeyword* category, std::string_view name,
                                  std::string_view address, std::string_view comment = {});
    // Adds a prepared link record (already marked imported and filed) after the check; the
    // collection import copies whole records this way. False when the user cancelled.
    [[nodiscard]] bool ImportRecord(std::unique_ptr<CHyperlink> link);
    // Shows the destination category, reports the result and saves the collection.
    void FinishImport(CKeyword* root, bool completed);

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
    [[nodiscard]] bool ReportProgress();

    CQuorvantileDoc& Doc;
    CExchangePrompts& Ask;
    int Answer = ImportChoiceImport;
    bool ApplyToAll = false;
    bool LinksFound = false;
    int Count = 0;
    CWorkProgress* Progress = nullptr;
    std::uint64_t Position = 0;
    bool Cancelled = false;
};

} // namespace qv
