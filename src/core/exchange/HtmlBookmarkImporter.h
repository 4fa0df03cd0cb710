#pragma once

#include "core/exchange/HtmlParser.h"
#include "core/exchange/ImportContext.h"
#include "core/exchange/ImportReader.h"
#include "core/exchange/ImportedText.h"

#include <string>
#include <vector>

namespace qv {

// Turns the DL/DT/H3/A structure of a Netscape-style bookmark file into categories and links
// under the destination category. Headings inside an item name folders, anchors inside an item
// are links; a DL descends into the folder named last and its end goes back up one level, so
// no nesting depth needs the call stack. Descriptions and dates in the file are not read.
class CHtmlBookmarkImporter : public CHtmlParser, public CImportReader {
public:
    explicit CHtmlBookmarkImporter(CImportContext& context);

    // The whole run: destination category, parsing, report and save.
    void Import(const std::string& destination, const std::string& path);
    // The same on bytes already read (for tests and the fuzz target); returns whether the
    // bytes were read to their end.
    bool ImportBytes(const std::string& destination, std::string_view bytes);

    [[nodiscard]] bool Read(CKeyword* root, const std::string& path) override;

protected:
    void OnText(std::string_view text) override;
    void OnStartTag(std::string_view name) override;
    void OnEndTag(std::string_view name) override;
    void OnAttribute(std::string_view tag, std::string_view attribute,
                     std::string_view value) override;
    void OnSourceSize(std::uint64_t size) override;

private:
    void Begin(CKeyword* root);
    void ImportAnchor(std::string_view name);

    CImportContext& Context;
    CKeyword* Root = nullptr;
    CKeyword* Current = nullptr;
    CKeyword* Level = nullptr;
    bool InItem = false;
    bool InHeading = false;
    bool InAnchor = false;
    bool AnchorNamed = false; // the open anchor's text has made a link
    // Per open DL: whether it went down into a folder. A list that did not (its heading named
    // nothing, or it stands inside another list of the same folder) must not take its end
    // one level up, or the links after it would land in the folder above.
    std::vector<bool> Descended;
    std::string Address;
};

// Whether the start of a file looks like a bookmark file: the bookmark DOCTYPE, or HTML with
// a definition list.
[[nodiscard]] bool LooksLikeHtmlBookmarks(std::string_view head);

} // namespace qv
