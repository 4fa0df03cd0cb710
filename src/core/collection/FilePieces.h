#pragma once

#include <functional>
#include <string_view>

namespace qv {

// Takes the next piece of a file that is being written, pieces in order; returns 0, or the
// system's error number when the piece could not be written, which ends the writing.
using FFilePieces = std::function<int(std::string_view piece)>;

} // namespace qv
