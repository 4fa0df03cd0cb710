#pragma once

#include <string>
#include <vector>

namespace qv {

class CQuorvantileDoc;

// The rules the document keeps after every operation: each record in exactly the owning list
// that matches its Recycle Bin flag, parents and categories on the same side, no cycles,
// deletion dates set exactly in the Recycle Bin, no referring list holding a record the
// document does not own, and look-ups that agree with the lists. Returns what is broken, one
// line each; empty when all is well. Tests call it after every step.
[[nodiscard]] std::vector<std::string> CheckInvariants(const CQuorvantileDoc& document);

} // namespace qv
