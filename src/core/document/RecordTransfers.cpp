/*
 * Destroys categories and Recycle Bin branches, and carries records from the bin back to the live
 * lists. The two branch operations first build a CBranchMap of the bin and take their records from
 * it, while DestroyKeywords works on the lists directly. Changes to categories in DestroyKeywords
 * and every record brought back are reported to the index; purging a branch touches the bin lists
 * alone. The sets returned hold addresses to compare with: after a destruction they must not be
 * dereferenced.
 */
#include "core/document/RecordTransfers.h"

#include "core/collection/Collection.h"
#include "core/document/BranchMap.h"
#include "core/document/DocumentIndex.h"

#include <memory>
#include <utility>

namespace qv {

CRecordTransfers::CRecordTransfers(CCollection& data, CDocumentIndex& index)
    : Data(data), Index(index) {}

std::unordered_set<const CKeyword*> CRecordTransfers::DestroyKeywords(const CKeywordList& keywords,
                                                                      bool inRecycleBin) {
    COwningKeywordList& owner = inRecycleBin ? Data.DeletedKeywords : Data.Keywords;
    COwningHyperlinkList& links = inRecycleBin ? Data.DeletedHyperlinks : Data.Hyperlinks;
    std::unordered_set<const CKeyword*> doomed;
    for (CKeyword* keyword : keywords) {
        // Categories the chosen list does not own are passed over, and a category given twice
        // enters the set once, so Destroy runs once for each.
        if (owner.Contains(keyword)) {
            doomed.insert(keyword);
        }
    }
    if (doomed.empty()) {
        return doomed;
    }
    // What still hangs under a destroyed category moves up to the top.
    for (CKeyword* keyword : owner) {
        // Only a surviving direct child is lifted. With A > B > C and only A destroyed, B goes to
        // the top and C stays under B.
        if (!doomed.contains(keyword) && doomed.contains(keyword->Parent)) {
            keyword->Parent = nullptr;
            Index.UpdateKeyword(keyword);
        }
    }
    // Links outlive their category here, so their pointer is cleared before the category is freed.
    for (CHyperlink* link : links) {
        if (doomed.contains(link->Keyword)) {
            link->Keyword = nullptr;
        }
    }
    // The index hears of the category while its memory is still valid, so the removal must come
    // before Destroy.
    for (const CKeyword* keyword : doomed) {
        Index.RemoveKeyword(keyword);
        owner.Destroy(keyword);
    }
    return doomed;
}

CTransferredRecords
CRecordTransfers::PurgeDeletedBranches(const std::vector<CKeyword*>& tops,
                                       const std::vector<CHyperlink*>& loneLinks, bool withTops) {
    const CBranchMap bin(Data.DeletedKeywords, Data.DeletedHyperlinks);
    std::unordered_set<const CKeyword*> keywords;
    // Sets make overlapping requests harmless: a lone link that also lies in a branch, or a branch
    // inside another, is destroyed once.
    std::unordered_set<const CHyperlink*> links(loneLinks.begin(), loneLinks.end());
    for (CKeyword* top : tops) {
        for (CKeyword* keyword : bin.Branch(top)) {
            // A top that stays still loses its own links, which are gathered below whatever
            // withTops says.
            if (keyword != top || withTops) {
                keywords.insert(keyword);
            }
            for (CHyperlink* link : bin.LinksOf(keyword)) {
                links.insert(link);
            }
        }
    }
    for (const CHyperlink* link : links) {
        Data.DeletedHyperlinks.Destroy(link);
    }
    for (const CKeyword* keyword : keywords) {
        Data.DeletedKeywords.Destroy(keyword);
    }
    return CTransferredRecords{std::move(keywords), std::move(links)};
}

CTransferredRecords CRecordTransfers::BringBackContents(CKeyword* keyword) {
    // The walk runs over this map while BringBack is taking records out of the two bin lists.
    const CBranchMap bin(Data.DeletedKeywords, Data.DeletedHyperlinks);
    std::unordered_set<const CKeyword*> keywords;
    std::unordered_set<const CHyperlink*> links;
    // A category's links come back before its subcategories, and every subcategory after its
    // own content, the order in which the lists receive them.
    bin.Walk(
        keyword,
        [&](CKeyword* category) {
            for (CHyperlink* link : bin.LinksOf(category)) {
                BringBack(link);
                links.insert(link);
            }
        },
        [&](CKeyword* category) {
            // Nothing here changes Parent or a link's Keyword, so what hung directly under keyword
            // still points at it afterwards.
            if (category != keyword) {
                BringBack(category);
                keywords.insert(category);
            }
        });
    return CTransferredRecords{std::move(keywords), std::move(links)};
}

bool CRecordTransfers::BringBack(CHyperlink* link) {
    std::unique_ptr<CHyperlink> owned = Data.DeletedHyperlinks.Detach(link);
    if (owned == nullptr) {
        return false;
    }
    // The flag is cleared before the link enters the live list and the index, so neither receives
    // it marked as deleted.
    owned->SetInRecycleBin(false);
    Index.AddHyperlink(Data.Hyperlinks.AddTail(std::move(owned)));
    return true;
}

bool CRecordTransfers::BringBack(CKeyword* keyword) {
    std::unique_ptr<CKeyword> owned = Data.DeletedKeywords.Detach(keyword);
    if (owned == nullptr) {
        return false;
    }
    owned->SetInRecycleBin(false);
    Index.AddKeyword(Data.Keywords.AddTail(std::move(owned)));
    return true;
}

} // namespace qv
