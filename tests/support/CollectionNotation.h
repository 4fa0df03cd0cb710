#pragma once

#include "core/collection/Collection.h"

#include <string>
#include <string_view>

namespace qv {

class CQuorvantileDoc;

// A collection in one line, for fixtures and comparisons:
//
//   Garden[Tools[Spade(http://spade.example)] Rake(http://rake.example)] Kitchen | Old[Pan(p)]
//
// A name followed by [...] is a category with what it holds; a name followed by (address) is
// a link. Items are separated by blanks. What comes after '|' is in the Recycle Bin. A link
// outside any category stands on its own (at the top, or directly in the Recycle Bin). Names
// with blanks or brackets are written in single quotes: 'Garden tools'.
//
// Printing lists, for each level, the categories in list order, then the links in list order.

// Appends the records to the collection; a syntax error fails the test and adds nothing.
void BuildCollection(CCollection& collection, std::string_view notation);
// The same through the document's operations, so its look-ups know the records.
void BuildCollection(CQuorvantileDoc& document, std::string_view notation);

[[nodiscard]] std::string PrintCollection(const CCollection& collection);
[[nodiscard]] std::string PrintCollection(const CQuorvantileDoc& document);

// A category by the path of its names, "Garden/Tools"; a leading '|' looks in the Recycle Bin.
// Null when there is none.
[[nodiscard]] CKeyword* FindKeyword(CCollection& collection, std::string_view path);
[[nodiscard]] CKeyword* FindKeyword(CQuorvantileDoc& document, std::string_view path);
// The first link of that name, live first, then in the Recycle Bin.
[[nodiscard]] CHyperlink* FindLink(CCollection& collection, std::string_view name);
[[nodiscard]] CHyperlink* FindLink(CQuorvantileDoc& document, std::string_view name);

} // namespace qv
