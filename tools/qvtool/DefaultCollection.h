#pragma once

#include <string>

namespace qv::tool {

// The collection the program itself uses, for a command that names none: beside this
// executable when its folder keeps the collection (a build folder, a portable copy), otherwise
// in the user's data folder. Empty when there is no home folder to look in.
[[nodiscard]] std::string DefaultCollection();

// One line for the usage text: where DefaultCollection() is on this machine.
[[nodiscard]] std::string DefaultCollectionNote();

} // namespace qv::tool
