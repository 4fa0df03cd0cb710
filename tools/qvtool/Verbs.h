#pragma once

#include <span>
#include <string>
#include <vector>

namespace qv::tool {

// One command of qvtool: its name, a one-line usage, and what runs it. Run gets the arguments
// after the verb and returns the exit status; errors go to standard error.
struct CVerb {
    const char* Name;
    const char* Usage;
    int (*Run)(const std::vector<std::string>& args);
};

// new, info, dump: the collection file itself.
std::span<const CVerb> CollectionVerbs();
// import and export in every exchange format.
std::span<const CVerb> ExchangeVerbs();
// profiles: the browser profiles the imports can read from.
std::span<const CVerb> ProfileVerbs();

} // namespace qv::tool
