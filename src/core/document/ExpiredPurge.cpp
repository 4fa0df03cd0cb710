/*
 * Learns which top Recycle Bin entries a purge destroys by listing them beforehand and checking
 * afterwards which the document no longer holds.
 */
#include "core/document/ExpiredPurge.h"

#include "core/document/QuorvantileDoc.h"

namespace qv {

CExpiredPurge CExpiredPurge::Run(CQuorvantileDoc& document) {
    // Only top entries expire; what hangs under them goes with them.
    std::vector<const CKeyword*> tops;
    for (const CKeyword* keyword : document.DeletedKeywords()) {
        if (keyword->Parent == nullptr) {
            tops.push_back(keyword);
        }
    }
    // Must be collected before the purge, because reading link->Keyword needs a record that still
    // exists.
    std::vector<const CHyperlink*> lone;
    for (const CHyperlink* link : document.DeletedHyperlinks()) {
        if (link->Keyword == nullptr) {
            lone.push_back(link);
        }
    }
    document.PurgeExpired(false);
    CExpiredPurge purged;
    // From here on the pointers may be dangling: look them up by address, but do not dereference
    // them.
    for (const CKeyword* keyword : tops) {
        if (!document.DeletedKeywords().Contains(keyword)) {
            purged.Keywords.push_back(keyword);
        }
    }
    for (const CHyperlink* link : lone) {
        if (!document.DeletedHyperlinks().Contains(link)) {
            purged.Hyperlinks.push_back(link);
        }
    }
    return purged;
}

} // namespace qv
