#pragma once

#include "core/collection/Keyword.h"

#include <unordered_set>
#include <vector>

namespace qv {

class CDocumentIndex;
class CHyperlink;
struct CCollection;

// The records a transfer took out of the collection, which the document then forgets in
// its selections, clipboard and drop target. Only their addresses are left.
struct CTransferredRecords {
    std::unordered_set<const CKeyword*> Keywords;
    std::unordered_set<const CHyperlink*> Links;
};

// Destroys categories and Recycle Bin branches and brings Recycle Bin records back to the
// live lists, keeping the index in step with the lists. It knows nothing of selections,
// views or saving: the document does that with what it returns.
class CRecordTransfers {
public:
    CRecordTransfers(CCollection& data, CDocumentIndex& index);

    // Destroys those of keywords that are in the live list (or, with inRecycleBin, in the
    // Recycle Bin); what hung under them moves to the top.
    [[nodiscard]] std::unordered_set<const CKeyword*> DestroyKeywords(const CKeywordList& keywords,
                                                                      bool inRecycleBin);
    // Destroys the Recycle Bin branches below tops (and tops themselves when withTops) and
    // the given Recycle Bin links.
    [[nodiscard]] CTransferredRecords
    PurgeDeletedBranches(const std::vector<CKeyword*>& tops,
                         const std::vector<CHyperlink*>& loneLinks, bool withTops);
    // Brings back everything below a Recycle Bin category, the category itself staying.
    [[nodiscard]] CTransferredRecords BringBackContents(CKeyword* keyword);
    // Moves a Recycle Bin record to the tail of its live list; false when it is not in the bin.
    bool BringBack(CHyperlink* link);
    bool BringBack(CKeyword* keyword);

private:
    CCollection& Data;
    CDocumentIndex& Index;
};

} // namespace qv
