#pragma once

#include "core/exchange/ExportTree.h"

#include <string>

namespace qv {

// Writes the collection as an Opera hotlist: the header with the UTF-8 option, then a block
// per folder (its contents and a "-" line after it) and per link, folders before links. Only
// names, addresses and comments travel; a line break inside a value becomes a blank so that
// no value can break the block structure. Lines end with CR LF.
[[nodiscard]] std::string WriteOperaHotlist(const CExportTree& tree, const std::string& stamp,
                                            int& count);

// CR LF pairs, then lone LF, then lone CR replaced by one blank each.
[[nodiscard]] std::string OneLine(const std::string& text);

} // namespace qv
