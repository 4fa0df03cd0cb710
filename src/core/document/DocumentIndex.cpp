/*
 * Files links and categories under hashed or exact keys and answers look-ups from the resulting
 * chains and buckets. A link carries its own place in its index slot: both keys, both next
 * pointers, its order and a filing number, while the maps hold just the chain heads. A category
 * gets a separate entry with a copy of the keys it was filed under. Removal works from those
 * stored keys, so an update may come after the record's fields have changed. Chains and buckets do
 * not keep list order, so queries restore it from the order numbers.
 */
#include "core/document/DocumentIndex.h"

#include "core/collection/AddressPattern.h"
#include "core/collection/CaseFolder.h"
#include "core/collection/TextCompare.h"
#include "core/collection/Utf8.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <utility>

namespace qv {

namespace {

// Moves the last element into the gap instead of shifting the rest, which breaks the bucket's
// order: removing B from {A, B, C, D} leaves {A, D, C}. An unknown key or item changes nothing.
template <class K, class T>
void Erase(std::unordered_map<K, std::vector<T*>>& buckets, const K& key, const T* item) {
    auto found = buckets.find(key);
    if (found == buckets.end()) {
        return;
    }
    auto& bucket = found->second;
    auto it = std::find(bucket.begin(), bucket.end(), item);
    if (it != bucket.end()) {
        *it = bucket.back();
        bucket.pop_back();
    }
    // Without this, every name ever used would leave an empty bucket in the map.
    if (bucket.empty()) {
        buckets.erase(found);
    }
}

template <class K, class T>
const std::vector<T*>* Lookup(const std::unordered_map<K, std::vector<T*>>& buckets, const K& key) {
    auto found = buckets.find(key);
    return found == buckets.end() ? nullptr : &found->second;
}

} // namespace

std::uint64_t CDocumentIndex::NewFiling() {
    // One counter serves all indexes, so a number identifies one index between two clearings. It
    // starts at 1, which leaves 0 free to mark a link as not filed.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

CDocumentIndex::CDocumentIndex() : Filing(NewFiling()) {}

std::string CDocumentIndex::Fold(const std::string& text) {
    return CCaseFolder::Current().Folded(text);
}

namespace {

CHyperlink* HeadOf(const CFlatKeyMap<std::uint64_t, CHyperlink*>& heads, std::uint64_t key) {
    CHyperlink* const* head = heads.Find(key);
    return head == nullptr ? nullptr : *head;
}

void SetHead(CFlatKeyMap<std::uint64_t, CHyperlink*>& heads, std::uint64_t key, CHyperlink* head) {
    // A chain that has lost its last link gives up its key too.
    if (head == nullptr) {
        (void)heads.Erase(key);
    } else {
        heads.Set(key, head);
    }
}

std::uint64_t Hashed(std::string_view key) {
    const std::uint64_t hash = std::hash<std::string_view>{}(key);
    // No link is filed under key 0. A text that hashes to 0 shares the chain of hash 1, and the
    // comparison in VisitSimilar tells them apart.
    return hash == 0 ? 1 : hash;
}

} // namespace

std::uint64_t CDocumentIndex::NameKeyOf(std::string_view name, const CCaseFolder& folder) {
    // The buffer keeps its capacity between calls, so most keys need no allocation, and each
    // thread has its own. It must be cleared first because AppendFolded adds to what is there.
    thread_local std::string folded;
    folded.clear();
    folder.AppendFolded(name, folded);
    return Hashed(folded);
}

std::uint64_t CDocumentIndex::AddressKeyOf(std::string_view address, const CCaseFolder& folder) {
    thread_local std::string key;
    key.clear();
    CAddressPattern::AppendKeyOf(address, key, folder);
    return Hashed(key);
}

std::uint64_t CDocumentIndex::ChildKey(const CKeyword* parent, const std::string& name) {
    const auto place = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(parent));
    // A null parent contributes 0, so a top-level key is the plain name hash. The multiplier is
    // odd, so different parents give different products modulo 2^64 and equal names under them get
    // different keys.
    return NameKeyOf(name, CCaseFolder::Current()) ^ (place * 0x9E3779B97F4A7C15ULL);
}

// The new number disowns every filed link at once: old slots no longer match Filing, so removing
// or updating such a link does nothing. NextOrder runs on, as only relative order matters.
void CDocumentIndex::Clear() {
    // The records of the previous filing may be gone already: none is touched.
    Filing = NewFiling();
    LinkCount = 0;
    LinksByName.Clear();
    LinksByAddress.Clear();
    Categories.clear();
    ChildrenByName.clear();
    KeywordsByName.clear();
    KeywordsBySynonym.clear();
}

void CDocumentIndex::Bucket(CKeyword* keyword, const CKeywordEntry& entry) {
    ChildrenByName[entry.ChildKey].push_back(keyword);
    KeywordsByName[entry.Name].push_back(keyword);
    for (const std::string& synonym : entry.Synonyms) {
        auto& bucket = KeywordsBySynonym[synonym];
        // With synonyms {"a", "a"} the category is filed once. Unbucket then calls Erase twice,
        // and the second call finds nothing to remove.
        if (std::find(bucket.begin(), bucket.end(), keyword) == bucket.end()) {
            bucket.push_back(keyword);
        }
    }
}

// Takes its keys from the entry, not from the category, whose name, parent or synonyms may already
// be the new ones.
void CDocumentIndex::Unbucket(const CKeyword* keyword, const CKeywordEntry& entry) {
    Erase(ChildrenByName, entry.ChildKey, keyword);
    Erase(KeywordsByName, entry.Name, keyword);
    for (const std::string& synonym : entry.Synonyms) {
        Erase(KeywordsBySynonym, synonym, keyword);
    }
}

// Puts the link at the front of both chains, so filing A and then B under one key gives B, A. The
// slot must not be in a chain already, since its next pointers are overwritten.
void CDocumentIndex::Chain(CHyperlink* link) {
    CLinkIndexSlot& slot = link->IndexSlot;
    const CCaseFolder& folder = CCaseFolder::Current();
    slot.NameKey = NameKeyOf(link->Name, folder);
    slot.AddressKey = AddressKeyOf(link->Address, folder);
    CHyperlink*& byName = LinksByName.FindOrAdd(slot.NameKey);
    slot.NextByName = std::exchange(byName, link);
    CHyperlink*& byAddress = LinksByAddress.FindOrAdd(slot.AddressKey);
    slot.NextByAddress = std::exchange(byAddress, link);
}

void CDocumentIndex::Unchain(CHyperlink* link) {
    CLinkIndexSlot& slot = link->IndexSlot;
    // The member pointer selects which of the two chains is walked. The chains are singly linked,
    // so a link behind the head can be taken out only by finding its predecessor.
    const auto unlink = [link](CChainHeads& heads, std::uint64_t key,
                               CHyperlink* CLinkIndexSlot::*next) {
        CHyperlink* head = HeadOf(heads, key);
        if (head == link) {
            SetHead(heads, key, link->IndexSlot.*next);
            return;
        }
        for (CHyperlink* at = head; at != nullptr; at = at->IndexSlot.*next) {
            if (at->IndexSlot.*next == link) {
                at->IndexSlot.*next = link->IndexSlot.*next;
                return;
            }
        }
    };
    unlink(LinksByName, slot.NameKey, &CLinkIndexSlot::NextByName);
    unlink(LinksByAddress, slot.AddressKey, &CLinkIndexSlot::NextByAddress);
    // Cleared only after both walks, which read these pointers to close the gap.
    slot.NextByName = slot.NextByAddress = nullptr;
}

void CDocumentIndex::AddHyperlink(CHyperlink* link) {
    // Adding a link twice therefore counts it once and moves it to the end of the order.
    RemoveHyperlink(link);
    link->IndexSlot.Order = NextOrder++;
    link->IndexSlot.Filing = Filing;
    Chain(link);
    ++LinkCount;
}

void CDocumentIndex::RemoveHyperlink(const CHyperlink* link) {
    auto* filed = const_cast<CHyperlink*>(link);
    // Comparing the numbers is the whole membership test; no chain is walked. Setting Filing to 0
    // below makes a second removal harmless.
    if (filed->IndexSlot.Filing == Filing) {
        Unchain(filed);
        filed->IndexSlot.Filing = 0;
        --LinkCount;
    }
}

void CDocumentIndex::UpdateHyperlink(const CHyperlink* link) {
    auto* filed = const_cast<CHyperlink*>(link);
    if (filed->IndexSlot.Filing == Filing) {
        // Unchain still finds the old chains through the slot's keys; Chain then computes new
        // ones. Order stays, so a renamed link keeps its place in the results.
        Unchain(filed);
        Chain(filed);
    }
}

void CDocumentIndex::AddKeyword(CKeyword* keyword) {
    RemoveKeyword(keyword);
    CKeywordEntry entry{NextOrder++, ChildKey(keyword->Parent, keyword->Name), keyword->Name,
                        keyword->Synonyms};
    // Must come before the entry is moved into Categories, which would leave its strings empty or
    // unspecified.
    Bucket(keyword, entry);
    Categories.emplace(keyword, std::move(entry));
}

void CDocumentIndex::RemoveKeyword(const CKeyword* keyword) {
    auto found = Categories.find(keyword);
    if (found != Categories.end()) {
        // The entry holds the keys needed here, so it is erased last.
        Unbucket(keyword, found->second);
        Categories.erase(found);
    }
}

void CDocumentIndex::UpdateKeyword(const CKeyword* keyword) {
    auto found = Categories.find(keyword);
    if (found == Categories.end()) {
        return;
    }
    CKeywordEntry& entry = found->second;
    // Has to run before the entry's keys are overwritten below, or the old buckets would keep the
    // category.
    Unbucket(keyword, entry);
    entry.ChildKey = ChildKey(keyword->Parent, keyword->Name);
    entry.Name = keyword->Name;
    entry.Synonyms = keyword->Synonyms;
    Bucket(const_cast<CKeyword*>(keyword), entry);
}

// A link that matches by name and by address is visited once for each, so a visitor that collects
// must remove duplicates.
template <class Visit>
bool CDocumentIndex::VisitSimilar(const std::string& name, const std::string& address,
                                  Visit&& visit) const {
    for (CHyperlink* link = HeadOf(LinksByName, NameKeyOf(name, CCaseFolder::Current()));
         link != nullptr; link = link->IndexSlot.NextByName) {
        if (EqualsNoCase(link->Name, name) && visit(link)) {
            return true;
        }
    }
    const CAddressPattern pattern(address);
    for (const std::string& key : pattern.Keys()) {
        for (CHyperlink* link = HeadOf(LinksByAddress, Hashed(key)); link != nullptr;
             link = link->IndexSlot.NextByAddress) {
            if (pattern.IsSimilar(link->Address) && visit(link)) {
                return true;
            }
        }
    }
    return false;
}

void CDocumentIndex::FindSimilarLinks(const std::string& name, const std::string& address,
                                      CHyperlinkList& out) const {
    out.RemoveAll();
    std::vector<std::pair<std::uint64_t, CHyperlink*>> found;
    (void)VisitSimilar(name, address, [&](CHyperlink* link) {
        found.emplace_back(link->IndexSlot.Order, link);
        return false;
    });
    // Duplicates carry the same order and pointer, so sorting makes them neighbours for unique.
    // Visits (7, B), (3, A), (3, A) end as A, B.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (const auto& entry : found) {
        out.AddTail(entry.second);
    }
}

bool CDocumentIndex::HasSimilarLinks(const std::string& name, const std::string& address) const {
    return VisitSimilar(name, address, [](CHyperlink*) { return true; });
}

CKeyword* CDocumentIndex::FindChildKeyword(const CKeyword* parent, const std::string& name) const {
    const auto* bucket = Lookup(ChildrenByName, ChildKey(parent, name));
    if (bucket == nullptr) {
        return nullptr;
    }
    CKeyword* first = nullptr;
    std::uint64_t firstOrder = 0;
    for (CKeyword* keyword : *bucket) {
        // Each bucketed category has an entry, because adding and removing change both together;
        // at would throw otherwise.
        const std::uint64_t order = Categories.at(keyword).Order;
        // Parent and name are compared again to reject hash collisions. Among duplicates the
        // lowest order wins, which is the first in the list, wherever it stands in the bucket.
        if (keyword->Parent == parent && EqualsNoCase(keyword->Name, name) &&
            (first == nullptr || order < firstOrder)) {
            first = keyword;
            firstOrder = order;
        }
    }
    return first;
}

std::vector<CKeyword*>
CDocumentIndex::KeywordsNamedBy(const std::vector<std::string>& names) const {
    std::vector<std::pair<std::uint64_t, CKeyword*>> found;
    auto collect = [&](const std::vector<CKeyword*>* bucket) {
        if (bucket != nullptr) {
            for (CKeyword* keyword : *bucket) {
                found.emplace_back(Categories.at(keyword).Order, keyword);
            }
        }
    };
    for (const std::string& name : names) {
        collect(Lookup(KeywordsByName, name));
    }
    // Later names are matched against own names only. A category found by name and by synonym is
    // collected twice and reduced to one below. Both look-ups are case-sensitive.
    if (!names.empty()) {
        collect(Lookup(KeywordsBySynonym, names.front()));
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<CKeyword*> result;
    result.reserve(found.size());
    for (const auto& entry : found) {
        result.push_back(entry.second);
    }
    return result;
}

bool CDocumentIndex::IsCurrent(const CHyperlink* link) const {
    const CLinkIndexSlot& slot = link->IndexSlot;
    const CCaseFolder& folder = CCaseFolder::Current();
    // The filing number is tested first, so chains are searched only for a link filed here. The
    // keys are then recomputed to reveal a change that was never reported.
    if (slot.Filing != Filing || slot.NameKey != NameKeyOf(link->Name, folder) ||
        slot.AddressKey != AddressKeyOf(link->Address, folder)) {
        return false;
    }
    // Matching keys do not prove that the link can be reached, so both chains are searched for it.
    const auto chained = [link](const CHyperlink* at, CHyperlink* CLinkIndexSlot::*next) {
        for (; at != nullptr; at = at->IndexSlot.*next) {
            if (at == link) {
                return true;
            }
        }
        return false;
    };
    return chained(HeadOf(LinksByName, slot.NameKey), &CLinkIndexSlot::NextByName) &&
           chained(HeadOf(LinksByAddress, slot.AddressKey), &CLinkIndexSlot::NextByAddress);
}

// Compares the stored entry with the fields and does not search the buckets. Synonyms are compared
// as a sequence, so a mere reordering counts as a difference.
bool CDocumentIndex::IsCurrent(const CKeyword* keyword) const {
    auto found = Categories.find(keyword);
    return found != Categories.end() &&
           found->second.ChildKey == ChildKey(keyword->Parent, keyword->Name) &&
           found->second.Name == keyword->Name && found->second.Synonyms == keyword->Synonyms;
}

} // namespace qv
