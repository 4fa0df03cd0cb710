#include "core/document/NamePath.h"

#include "core/document/DocumentIndex.h"

#include <algorithm>

namespace qv {

namespace {

bool IsSynonym(const CKeyword& keyword, const std::string& name) {
    return std::find(keyword.Synonyms.begin(), keyword.Synonyms.end(), name) !=
           keyword.Synonyms.end();
}

} // namespace

bool MatchesNamePath(const CKeyword& keyword, const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        bool found = false;
        for (const CKeyword* walk = &keyword; walk != nullptr && !found; walk = walk->Parent) {
            found = walk->Name == name || (i == 0 && IsSynonym(*walk, name));
            if (walk->Parent == &keyword) {
                break;
            }
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

void FindKeywordsByNamePath(const CDocumentIndex& index, const std::vector<std::string>& names,
                            CKeywordList& out) {
    out.RemoveAll();
    if (names.empty()) {
        return;
    }
    // The candidates are exactly the categories named by one of the strings (or having the
    // first as a synonym), in list order.
    for (CKeyword* keyword : index.KeywordsNamedBy(names)) {
        if (MatchesNamePath(*keyword, names)) {
            out.AddTail(keyword);
        }
    }
}

void MakeNamePath(const CDocumentIndex& index, const CKeyword& keyword,
                  std::vector<std::string>& out) {
    out.clear();
    CKeywordList matches;
    for (const CKeyword* walk = &keyword; walk != nullptr; walk = walk->Parent) {
        if (std::find(out.begin(), out.end(), walk->Name) != out.end() ||
            (!out.empty() && IsSynonym(*walk, out.front()))) {
            return;
        }
        out.push_back(walk->Name);
        if (walk->Parent == nullptr) {
            return;
        }
        FindKeywordsByNamePath(index, out, matches);
        if (matches.GetCount() < 2) {
            return;
        }
    }
}

} // namespace qv
