#include "core/document/SearchRules.h"

#include "core/document/QuorvantileDoc.h"

#include <unordered_set>

namespace qv {

CSearchRules::CSearchRules(const std::string& term, const CSearchSettings& options)
    : Options(options), Matcher(term, options.SearchWholeWordsOnly, options.SearchCaseSensitive) {}

bool CSearchRules::HyperlinkMatches(const CHyperlink& link) const {
    return (Options.SearchInName && Matcher.Matches(link.Name)) ||
           (Options.SearchInDescription && Matcher.Matches(link.Description)) ||
           (Options.SearchInURL && Matcher.Matches(link.Address));
}

std::vector<CSearchRules::CFoundName> CSearchRules::FindNames(CQuorvantileDoc& document) const {
    std::vector<CFoundName> found;
    if (!Options.SearchInKeywords) {
        return found;
    }
    std::unordered_set<std::string> seen;
    const auto offer = [&](const std::string& text, CKeyword* keyword) {
        if (!text.empty() && Matcher.Matches(text) && seen.insert(text).second) {
            found.push_back({text, keyword});
        }
    };
    for (CKeyword* keyword : document.Keywords()) {
        offer(keyword->Name, keyword);
        for (const std::string& synonym : keyword->Synonyms) {
            offer(synonym, keyword);
        }
    }
    return found;
}

bool CSearchRules::AnyNameMatches(const CQuorvantileDoc& document) const {
    if (!Options.SearchInKeywords) {
        return false;
    }
    for (const CKeyword* keyword : document.Keywords()) {
        if (!keyword->Name.empty() && Matcher.Matches(keyword->Name)) {
            return true;
        }
        for (const std::string& synonym : keyword->Synonyms) {
            if (!synonym.empty() && Matcher.Matches(synonym)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace qv
