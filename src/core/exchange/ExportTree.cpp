#include "core/exchange/ExportTree.h"

#include "core/collection/Utf8.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <string>

namespace qv {

namespace {

// The collation key of a name, computed once: the same order as comparing the names with
// the locale's case-insensitive collation, ties broken by the folded text.
struct CSortKey {
    std::wstring Collated;
    std::wstring Folded;
    bool operator<(const CSortKey& other) const {
        if (const int c = Collated.compare(other.Collated); c != 0) {
            return c < 0;
        }
        return Folded < other.Folded;
    }
};

CSortKey MakeKey(const std::string& name) {
    CSortKey key;
    key.Folded = WidenUtf8(name);
    for (wchar_t& c : key.Folded) {
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    }
    // A name holding U+0000 collates as far as its first one, as the C comparison does.
    const std::wstring collatable(key.Folded.c_str());
    const std::size_t length = std::wcsxfrm(nullptr, collatable.c_str(), 0);
    key.Collated.resize(length + 1);
    std::wcsxfrm(key.Collated.data(), collatable.c_str(), length + 1);
    key.Collated.resize(length);
    return key;
}

template <class T> void SortByName(std::vector<const T*>& records) {
    if (records.size() < 2) {
        return;
    }
    std::vector<std::pair<CSortKey, const T*>> keyed;
    keyed.reserve(records.size());
    for (const T* record : records) {
        keyed.emplace_back(MakeKey(record->Name), record);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        records[i] = keyed[i].second;
    }
}

} // namespace

CExportTree::CExportTree(const COwningKeywordList& keywords, const COwningHyperlinkList& links) {
    for (const CKeyword* keyword : keywords) {
        Nodes[keyword->Parent].Folders.push_back(keyword);
    }
    for (const CHyperlink* link : links) {
        Nodes[link->Keyword].Links.push_back(link);
    }
    for (auto& [parent, node] : Nodes) {
        SortByName(node.Folders);
        SortByName(node.Links);
    }
}

const std::vector<const CKeyword*>& CExportTree::Folders(const CKeyword* parent) const {
    const auto found = Nodes.find(parent);
    return found == Nodes.end() ? Empty.Folders : found->second.Folders;
}

const std::vector<const CHyperlink*>& CExportTree::Links(const CKeyword* parent) const {
    const auto found = Nodes.find(parent);
    return found == Nodes.end() ? Empty.Links : found->second.Links;
}

} // namespace qv
