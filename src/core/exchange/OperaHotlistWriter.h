#pragma once

#include "core/exchange/ExportTree.h"

#include <string>

namespace qv {

// Writes the collection as an Opera hotlist: the header with the UTF-8 option, then a block
// per folder (its contents and a "-" line after it) and per link, folders before links. Only
// names, addresses and comments travel. A line break inside a comment is written as Opera
// writes it, the two bytes 0x02 0x02, so comments keep their lines; one inside a name or an
// address becomes a blank. Either way no value can break the block structure. Lines end with
// CR LF.
[[nodiscard]] std::string WriteOperaHotlist(const CExportTree& tree, const std::string& stamp,
                                            int& count);

// CR LF pairs, then lone LF, then lone CR replaced by one blank each.
[[nodiscard]] std::string OneLine(const std::string& text);
// CR LF pairs, then lone LF, then lone CR replaced by 0x02 0x02 each.
[[nodiscard]] std::string OperaDescription(const std::string& text);

} // namespace qv
