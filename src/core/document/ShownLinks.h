#pragma once

#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"
#include "core/document/SearchRules.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace qv {

class CQuorvantileDoc;

// Which links the link pane lists for the document's current selection, and the header above
// them: the links of the selected category, of a category in the Recycle Bin (or the Recycle
// Bin's own), of the categories an alphabetical name path names, or those a search finds.
// Taken when the selection is shown; a link changed later can be asked about again.
class CShownLinks {
public:
    enum class EHeader { None, Name, RecycleBin, SearchResults };

    explicit CShownLinks(CQuorvantileDoc& document);

    [[nodiscard]] EHeader Header() const { return HeaderKind; }
    // The category name or the name of the path with EHeader::Name.
    [[nodiscard]] const std::string& HeaderName() const { return Name; }
    // Every link shown, in the sort order of the display settings.
    [[nodiscard]] const std::vector<CHyperlink*>& Links() const { return Rows; }
    // A search that found neither links nor category names.
    [[nodiscard]] bool NoEntriesFound() const { return NothingFound; }
    // Whether the link belongs to what the selection shows, as it is now (after a move).
    [[nodiscard]] bool Shows(const CHyperlink& link) const;

private:
    enum class EKind { Nothing, Keyword, RecycleBin, Search, NamePath };

    EKind Kind = EKind::Nothing;
    EHeader HeaderKind = EHeader::None;
    std::string Name;
    const CKeyword* Keyword = nullptr;
    std::vector<std::string> Names;
    std::optional<CSearchRules> Rules;
    // Links of one category share the answer to a name path; asked once per category.
    mutable std::unordered_map<const CKeyword*, bool> PathMatches;
    std::vector<CHyperlink*> Rows;
    bool NothingFound = false;
};

} // namespace qv
