#include "Verbs.h"

namespace qv::tool {

std::span<const CVerb> ExchangeVerbs() { return {}; }

} // namespace qv::tool
