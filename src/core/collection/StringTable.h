#pragma once

#include <span>
#include <string_view>

namespace qv {

// The program's user-visible texts by id. Ids are also the help contexts of message boxes, so
// they are stable. Texts keep their printf placeholders (%s, %d) for the caller to fill.
struct CStringEntry {
    int Id;
    std::string_view Text;
};

// The text of an id; empty for an unknown id.
[[nodiscard]] std::string_view LoadString(int id);

// Every entry, sorted by id without duplicates.
[[nodiscard]] std::span<const CStringEntry> StringTable();

} // namespace qv
