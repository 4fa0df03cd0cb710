#pragma once

#include <vector>

namespace qv {

class CQuorvantileDoc;
class CKeyword;
class CHyperlink;

// Runs the purge of expired Recycle Bin entries that comes before anything is sent to the
// Recycle Bin, and names the top entries it destroyed, so the panes drop the items that still
// show them. The addresses are only for comparing: the records are gone.
struct CExpiredPurge {
    std::vector<const CKeyword*> Keywords;
    std::vector<const CHyperlink*> Hyperlinks;

    [[nodiscard]] static CExpiredPurge Run(CQuorvantileDoc& document);
};

} // namespace qv
