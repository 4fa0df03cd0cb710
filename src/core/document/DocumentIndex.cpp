#include "core/document/DocumentIndex.h"

#include "core/collection/AddressPattern.h"
#include "core/collection/TextCompare.h"
#include "core/collection/Utf8.h"

#include <algorithm>
#include <cwctype>

namespace qv {

namespace {

template <class T>
void Erase(std::unordered_map<std::string, std::vector<T*>>& buckets, const std::string& key,
           const T* item) {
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
    if (bucket.empty()) {
        buckets.erase(found);
    }
}

template <class T>
const std::vector<T*>* Lookup(const std::unordered_map<std::string, std::vector<T*>>& buckets,
                              const std::string& key) {
    auto found = buckets.find(key);
    return found == buckets.end() ? nullptr : &found->second;
}

} // namespace

std::string CDocumentIndex::Fold(const std::string& text) {
    // Folds the way CompareNoCase compares: per character, by the C locale's towlower.
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        std::string folded = text;
        bool staysAscii = true;
        for (char& c : folded) {
            const wint_t lower = std::towlower(static_cast<unsigned char>(c));
            // A locale may fold an ASCII letter out of ASCII (the Turkish capital I); such a
            // name must meet its non-ASCII spellings under the wide key below.
            staysAscii = staysAscii && lower < 0x80;
            c = static_cast<char>(lower);
        }
        if (staysAscii) {
            return folded;
        }
    }
    std::wstring wide = WidenUtf8(text);
    for (wchar_t& c : wide) {
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    }
    return NarrowToUtf8(wide);
}

std::string CDocumentIndex::ChildKey(const CKeyword* parent, const std::string& name) {
    std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(parent));
    key += '/';
    key += Fold(name);
    return key;
}

void CDocumentIndex::Clear() {
    Links.clear();
    LinksByName.clear();
    LinksByAddress.clear();
    Categories.clear();
    ChildrenByName.clear();
    KeywordsByName.clear();
    KeywordsBySynonym.clear();
}

void CDocumentIndex::Bucket(CHyperlink* link, const CLinkEntry& entry) {
    LinksByName[entry.NameKey].push_back(link);
    LinksByAddress[entry.AddressKey].push_back(link);
}

void CDocumentIndex::Unbucket(const CHyperlink* link, const CLinkEntry& entry) {
    Erase(LinksByName, entry.NameKey, link);
    Erase(LinksByAddress, entry.AddressKey, link);
}

void CDocumentIndex::Bucket(CKeyword* keyword, const CKeywordEntry& entry) {
    ChildrenByName[entry.ChildKey].push_back(keyword);
    KeywordsByName[entry.Name].push_back(keyword);
    for (const std::string& synonym : entry.Synonyms) {
        auto& bucket = KeywordsBySynonym[synonym];
        if (std::find(bucket.begin(), bucket.end(), keyword) == bucket.end()) {
            bucket.push_back(keyword);
        }
    }
}

void CDocumentIndex::Unbucket(const CKeyword* keyword, const CKeywordEntry& entry) {
    Erase(ChildrenByName, entry.ChildKey, keyword);
    Erase(KeywordsByName, entry.Name, keyword);
    for (const std::string& synonym : entry.Synonyms) {
        Erase(KeywordsBySynonym, synonym, keyword);
    }
}

void CDocumentIndex::AddHyperlink(CHyperlink* link) {
    RemoveHyperlink(link);
    CLinkEntry entry{NextOrder++, Fold(link->Name), CAddressPattern::KeyOf(link->Address)};
    Bucket(link, entry);
    Links.emplace(link, std::move(entry));
}

void CDocumentIndex::RemoveHyperlink(const CHyperlink* link) {
    auto found = Links.find(link);
    if (found != Links.end()) {
        Unbucket(link, found->second);
        Links.erase(found);
    }
}

void CDocumentIndex::UpdateHyperlink(const CHyperlink* link) {
    auto found = Links.find(link);
    if (found == Links.end()) {
        return;
    }
    CLinkEntry& entry = found->second;
    Unbucket(link, entry);
    entry.NameKey = Fold(link->Name);
    entry.AddressKey = CAddressPattern::KeyOf(link->Address);
    Bucket(const_cast<CHyperlink*>(link), entry);
}

void CDocumentIndex::AddKeyword(CKeyword* keyword) {
    RemoveKeyword(keyword);
    CKeywordEntry entry{NextOrder++, ChildKey(keyword->Parent, keyword->Name), keyword->Name,
                        keyword->Synonyms};
    Bucket(keyword, entry);
    Categories.emplace(keyword, std::move(entry));
}

void CDocumentIndex::RemoveKeyword(const CKeyword* keyword) {
    auto found = Categories.find(keyword);
    if (found != Categories.end()) {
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
    Unbucket(keyword, entry);
    entry.ChildKey = ChildKey(keyword->Parent, keyword->Name);
    entry.Name = keyword->Name;
    entry.Synonyms = keyword->Synonyms;
    Bucket(const_cast<CKeyword*>(keyword), entry);
}

void CDocumentIndex::FindSimilarLinks(const std::string& name, const std::string& address,
                                      CHyperlinkList& out) const {
    out.RemoveAll();
    const CAddressPattern pattern(address);
    std::vector<std::pair<std::uint64_t, CHyperlink*>> found;
    auto collect = [&](const std::vector<CHyperlink*>* bucket, auto&& accept) {
        if (bucket == nullptr) {
            return;
        }
        for (CHyperlink* link : *bucket) {
            if (accept(*link)) {
                found.emplace_back(Links.at(link).Order, link);
            }
        }
    };
    collect(Lookup(LinksByName, Fold(name)),
            [&](const CHyperlink& link) { return EqualsNoCase(link.Name, name); });
    auto similar = [&](const CHyperlink& link) { return pattern.IsSimilar(link.Address); };
    for (const std::string& key : pattern.Keys()) {
        collect(Lookup(LinksByAddress, key), similar);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (const auto& entry : found) {
        out.AddTail(entry.second);
    }
}

CKeyword* CDocumentIndex::FindChildKeyword(const CKeyword* parent, const std::string& name) const {
    const auto* bucket = Lookup(ChildrenByName, ChildKey(parent, name));
    if (bucket == nullptr) {
        return nullptr;
    }
    CKeyword* first = nullptr;
    std::uint64_t firstOrder = 0;
    for (CKeyword* keyword : *bucket) {
        const std::uint64_t order = Categories.at(keyword).Order;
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
    auto found = Links.find(link);
    return found != Links.end() && found->second.NameKey == Fold(link->Name) &&
           found->second.AddressKey == CAddressPattern::KeyOf(link->Address);
}

bool CDocumentIndex::IsCurrent(const CKeyword* keyword) const {
    auto found = Categories.find(keyword);
    return found != Categories.end() &&
           found->second.ChildKey == ChildKey(keyword->Parent, keyword->Name) &&
           found->second.Name == keyword->Name && found->second.Synonyms == keyword->Synonyms;
}

} // namespace qv
