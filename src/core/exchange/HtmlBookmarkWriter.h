#pragma once

#include "core/exchange/ExportTree.h"

#include <string>

namespace qv {

// Writes the collection as a Netscape-style bookmark file that current browsers read: the
// bookmark DOCTYPE and a UTF-8 META line, then nested definition lists with folders before
// links, every ADD_DATE the export time. Names and addresses are escaped so that every name
// reads back as it was. Lines end with CR LF. count receives the number of links written.
[[nodiscard]] std::string WriteHtmlBookmarks(const CExportTree& tree, const std::string& stamp,
                                             int& count);

// "&", "<" and ">" as references (text); "&" and the double quotation mark (attributes).
[[nodiscard]] std::string EscapeHtmlText(const std::string& text);
[[nodiscard]] std::string EscapeHtmlAttribute(const std::string& text);

} // namespace qv
