#pragma once

#include "core/collection/FlatKeyMap.h"
#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qv {

class CCaseFolder;

// The look-ups of the document, answered without scanning the whole collection: similar links
// by folded name and by trimmed, folded address; live children by parent and folded name;
// live categories by exact name and by synonym (name paths). Every answer is exactly the one
// the plain scan gives, in list order: candidates come from the buckets, are checked against
// the real rule and sorted by the order in which they entered the live list.
//
// The document tells the index about every live record that comes, goes or changes a field a
// bucket depends on (link name and address; category name, synonyms and parent).
class CDocumentIndex {
public:
    CDocumentIndex();
    CDocumentIndex(const CDocumentIndex&) = delete;
    CDocumentIndex& operator=(const CDocumentIndex&) = delete;

    void Clear();

    void AddHyperlink(CHyperlink* link);
    void RemoveHyperlink(const CHyperlink* link);
    void UpdateHyperlink(const CHyperlink* link);
    void AddKeyword(CKeyword* keyword);
    void RemoveKeyword(const CKeyword* keyword);
    void UpdateKeyword(const CKeyword* keyword);

    void FindSimilarLinks(const std::string& name, const std::string& address,
                          CHyperlinkList& out) const;
    // Whether FindSimilarLinks would find any; stops at the first.
    [[nodiscard]] bool HasSimilarLinks(const std::string& name, const std::string& address) const;
    [[nodiscard]] CKeyword* FindChildKeyword(const CKeyword* parent, const std::string& name) const;
    // Live categories, in list order, whose own name is one of names or that have names[0] as
    // a synonym.
    [[nodiscard]] std::vector<CKeyword*>
    KeywordsNamedBy(const std::vector<std::string>& names) const;

    // Whether a record is indexed, and under the keys its fields give now.
    [[nodiscard]] bool IsCurrent(const CHyperlink* link) const;
    [[nodiscard]] bool IsCurrent(const CKeyword* keyword) const;
    [[nodiscard]] std::size_t HyperlinkCount() const { return LinkCount; }
    [[nodiscard]] std::size_t KeywordCount() const { return Categories.size(); }

    // The key under which texts equal without regard to case meet.
    [[nodiscard]] static std::string Fold(const std::string& text);

private:
    template <class T> using Buckets = std::unordered_map<std::string, std::vector<T*>>;
    struct CKeywordEntry {
        std::uint64_t Order = 0;
        std::uint64_t ChildKey = 0; // hash of parent and folded name
        std::string Name;
        std::vector<std::string> Synonyms;
    };

    // Children are filed under a 64-bit hash of their parent and folded name; a shared hash
    // only adds a candidate that the real rule turns away.
    [[nodiscard]] static std::uint64_t ChildKey(const CKeyword* parent, const std::string& name);
    // Links are filed under 64-bit hashes of their keys, in chains through their index slots;
    // two keys that share a hash only add candidates, which the real rule then turns away.
    [[nodiscard]] static std::uint64_t NameKeyOf(std::string_view name, const CCaseFolder& folder);
    [[nodiscard]] static std::uint64_t AddressKeyOf(std::string_view address,
                                                    const CCaseFolder& folder);
    void Chain(CHyperlink* link);
    void Unchain(CHyperlink* link);
    // Calls visit(link) for every candidate of a similar-link search, name chain first, until
    // visit returns true; whether one did.
    template <class Visit>
    bool VisitSimilar(const std::string& name, const std::string& address, Visit&& visit) const;
    void Unbucket(const CKeyword* keyword, const CKeywordEntry& entry);
    void Bucket(CKeyword* keyword, const CKeywordEntry& entry);

    [[nodiscard]] static std::uint64_t NewFiling();

    std::uint64_t Filing;
    std::uint64_t NextOrder = 0;
    std::size_t LinkCount = 0;
    // The first link of each chain, by key.
    using CChainHeads = CFlatKeyMap<std::uint64_t, CHyperlink*>;
    CChainHeads LinksByName;
    CChainHeads LinksByAddress;
    std::unordered_map<const CKeyword*, CKeywordEntry> Categories;
    std::unordered_map<std::uint64_t, std::vector<CKeyword*>> ChildrenByName;
    Buckets<CKeyword> KeywordsByName;
    Buckets<CKeyword> KeywordsBySynonym;
};

} // namespace qv
