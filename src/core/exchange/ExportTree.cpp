/*
 * Groups the flat lists of categories and links by their parent, then sorts each group by name, so
 * that a writer can walk down from the null parent by asking for folders and links. The tree
 * stores pointers to the records and not copies, so the lists must outlive it and stay unchanged
 * while it is in use.
 */
#include "core/exchange/ExportTree.h"

#include "core/collection/TextCompare.h"

#include <algorithm>
#include <string>

namespace qv {

namespace {

template <class T> void SortByName(std::vector<const T*>& records) {
    if (records.size() < 2) {
        return;
    }
    std::vector<std::pair<std::wstring, const T*>> keyed;
    keyed.reserve(records.size());
    for (const T* record : records) {
        keyed.emplace_back(CollationKey(record->Name), record);
    }
    // Only the keys are compared. Comparing whole pairs would order equal names by their
    // addresses, which can differ from run to run.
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
        ++Total;
    }
    for (auto& [parent, node] : Nodes) {
        SortByName(node.Folders);
        SortByName(node.Links);
    }
}

const std::vector<const CKeyword*>& CExportTree::Folders(const CKeyword* parent) const {
    // A category without children has no node, so the lookup falls back to Empty, whose vectors
    // live as long as the tree.
    const auto found = Nodes.find(parent);
    return found == Nodes.end() ? Empty.Folders : found->second.Folders;
}

const std::vector<const CHyperlink*>& CExportTree::Links(const CKeyword* parent) const {
    const auto found = Nodes.find(parent);
    return found == Nodes.end() ? Empty.Links : found->second.Links;
}

} // namespace qv
