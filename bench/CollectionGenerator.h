#pragma once

#include "core/collection/Collection.h"

#include <cstddef>
#include <cstdint>

namespace qv::bench {

// A collection shaped like a long-used real one: a few hundred categories in up to four
// levels, some with synonyms, links with names, addresses and comments of everyday lengths,
// and a small Recycle Bin. The same seed gives the same collection.
void GenerateCollection(CCollection& into, std::size_t links, std::uint32_t seed = 1);

} // namespace qv::bench
