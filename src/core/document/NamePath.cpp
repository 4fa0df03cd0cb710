/*
 * Matches categories against name paths, builds the shortest path for a category, and lists the
 * names and branches of the alphabetical list. MatchesNamePath is the test the rest relies on:
 * FindKeywordsByNamePath applies it to candidates from the document index, and MakeNamePath
 * lengthens a path until that search finds fewer than two categories. NamePathBranches runs the
 * same test over a whole list and picks a neighbour of the named category in each chain. Nothing
 * here changes a category.
 */
#include "core/document/NamePath.h"

#include "core/collection/LetterTable.h"
#include "core/document/DocumentIndex.h"

#include <algorithm>
#include <unordered_set>

namespace qv {

namespace {

bool IsSynonym(const CKeyword& keyword, const std::string& name) {
    return std::find(keyword.Synonyms.begin(), keyword.Synonyms.end(), name) !=
           keyword.Synonyms.end();
}

} // namespace

// After the first name the order does not count: each name may match anywhere from the category up
// to its top ancestor. An empty path matches every category, so callers with nothing to look for
// must stop earlier.
bool MatchesNamePath(const CKeyword& keyword, const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        bool found = false;
        for (const CKeyword* walk = &keyword; walk != nullptr && !found; walk = walk->Parent) {
            found = walk->Name == name || (i == 0 && IsSynonym(*walk, name));
            // Ends the walk when the parents lead back to the starting category, which would
            // otherwise go round forever on a name that is not found.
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

bool NamedByPath(const CKeyword& keyword, const std::vector<std::string>& names) {
    return std::find(names.begin(), names.end(), keyword.Name) != names.end() ||
           (!names.empty() && IsSynonym(keyword, names.front()));
}

std::vector<CKeyword*> NamePathBranches(const CEditableRecords<CKeyword>& keywords,
                                        const std::vector<std::string>& names, bool single) {
    std::vector<CKeyword*> branches;
    std::unordered_set<std::string> shown;
    const auto take = [&](CKeyword* keyword) {
        // Compares names, not records: of two branches with the same name the first in list order
        // is kept.
        if (shown.insert(keyword->Name).second) {
            branches.push_back(keyword);
        }
    };
    for (CKeyword* keyword : keywords) {
        if (!MatchesNamePath(*keyword, names)) {
            continue;
        }
        CKeywordList chain;
        keyword->GetPath(chain);
        const std::vector<CKeyword*> steps(chain.begin(), chain.end());
        if (steps.empty()) {
            continue;
        }
        // With the path "Linux" and single set, Computers > Linux > Tools yields Tools. Without
        // single, Computers > Linux and Work > Linux yield Computers and Work.
        if (single || NamedByPath(*steps.front(), names)) {
            // Up from the category to the first one the path names: its child on the way
            // down is what the name opens into.
            for (std::size_t i = steps.size(); i-- > 0;) {
                if (NamedByPath(*steps[i], names)) {
                    if (i + 1 < steps.size()) {
                        take(steps[i + 1]);
                    }
                    break;
                }
            }
        } else {
            // Down from the top to the first one the path names: its parent tells the
            // branches apart.
            for (std::size_t i = 0; i < steps.size(); ++i) {
                if (NamedByPath(*steps[i], names)) {
                    if (i > 0) {
                        take(steps[i - 1]);
                    }
                    break;
                }
            }
        }
    }
    return branches;
}

std::vector<CKeywordName> NamesUnderLetter(const CEditableRecords<CKeyword>& keywords,
                                           const CLetterTable& letters, char letter) {
    std::vector<CKeywordName> names;
    std::unordered_set<std::string> shown;
    const auto offer = [&](CKeyword* keyword, const std::string& text) {
        // The letter is tested first, so a text is remembered as shown only when it is listed.
        if (HasLetter(letters, text, letter) && shown.insert(text).second) {
            names.push_back({text, keyword});
        }
    };
    for (CKeyword* keyword : keywords) {
        if (keyword->Name.empty()) {
            continue;
        }
        offer(keyword, keyword->Name);
        for (const std::string& synonym : keyword->Synonyms) {
            offer(keyword, synonym);
        }
    }
    return names;
}

void FindKeywordsByNamePath(const CDocumentIndex& index, const std::vector<std::string>& names,
                            CKeywordList& out) {
    out.RemoveAll();
    // MatchesNamePath would accept every category for an empty path.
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
        // A name already in the path is met by the same ancestor again, so repeating it could not
        // narrow the matches.
        if (std::find(out.begin(), out.end(), walk->Name) != out.end() ||
            (!out.empty() && IsSynonym(*walk, out.front()))) {
            return;
        }
        out.push_back(walk->Name);
        if (walk->Parent == nullptr) {
            return;
        }
        FindKeywordsByNamePath(index, out, matches);
        // With Tools below both Linux and Windows, "Tools" finds two, so the parent is added;
        // "Tools", "Linux" finds one and the path is complete.
        if (matches.GetCount() < 2) {
            return;
        }
    }
}

} // namespace qv
