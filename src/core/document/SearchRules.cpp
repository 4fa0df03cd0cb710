/*
 * Applies one search term, with its options, to links and to category names. The matcher is built
 * once in the constructor and shared by all the queries. FindHyperlinks and FindNames collect
 * results through SelectInListOrder, which takes a prefetch step and a test, whereas
 * AnyNameMatches walks the list itself because it can stop early. The "Categories" option is
 * checked in the two public name queries, not in KeywordMatches.
 */
#include "core/document/SearchRules.h"

#include "core/document/QuorvantileDoc.h"
#include "core/document/RecordScan.h"

#include <unordered_set>

namespace qv {

CSearchRules::CSearchRules(const std::string& term, const CSearchSettings& options)
    : Options(options), Matcher(term, options.SearchWholeWordsOnly, options.SearchCaseSensitive) {}

bool CSearchRules::HyperlinkMatches(const CHyperlink& link) const {
    return (Options.SearchInName && Matcher.Matches(link.Name)) ||
           (Options.SearchInDescription && Matcher.Matches(link.Description)) ||
           (Options.SearchInURL && Matcher.Matches(link.Address));
}

std::vector<CHyperlink*> CSearchRules::FindHyperlinks(CQuorvantileDoc& document) const {
    // Only the texts the options will have the test read are fetched. This is a hint to the
    // processor and cannot change the result.
    const auto prefetchTexts = [this](const CHyperlink& link) {
        if (Options.SearchInName) {
            __builtin_prefetch(link.Name.data());
        }
        if (Options.SearchInDescription) {
            __builtin_prefetch(link.Description.data());
        }
        if (Options.SearchInURL) {
            __builtin_prefetch(link.Address.data());
        }
    };
    return SelectInListOrder(document.Hyperlinks(), prefetchTexts, [this](const CHyperlink& link) {
        return !link.InRecycleBin && HyperlinkMatches(link);
    });
}

// Empty texts are skipped before the matcher is asked, so a category is never found through an
// empty name or synonym, whatever the term is.
bool CSearchRules::KeywordMatches(const CKeyword& keyword) const {
    if (!keyword.Name.empty() && Matcher.Matches(keyword.Name)) {
        return true;
    }
    for (const std::string& synonym : keyword.Synonyms) {
        if (!synonym.empty() && Matcher.Matches(synonym)) {
            return true;
        }
    }
    return false;
}

std::vector<CSearchRules::CFoundName> CSearchRules::FindNames(CQuorvantileDoc& document) const {
    std::vector<CFoundName> found;
    if (!Options.SearchInKeywords) {
        return found;
    }
    const auto prefetchTexts = [](const CKeyword& keyword) {
        __builtin_prefetch(keyword.Name.data());
        // This fetches the array of synonym strings; longer texts stored outside it are not asked
        // for.
        __builtin_prefetch(keyword.Synonyms.data());
    };
    const std::vector<CKeyword*> matching =
        SelectInListOrder(document.Keywords(), prefetchTexts,
                          [this](const CKeyword& keyword) { return KeywordMatches(keyword); });
    // Texts are compared exactly, so "Mail" and "mail" are two entries even in a search that
    // ignores case.
    std::unordered_set<std::string> seen;
    const auto offer = [&](const std::string& text, CKeyword* keyword) {
        // A category may have been selected for just one of its texts, so each is matched again.
        // The match comes before the insert, which keeps texts that fail out of seen.
        if (!text.empty() && Matcher.Matches(text) && seen.insert(text).second) {
            found.push_back({text, keyword});
        }
    };
    for (CKeyword* keyword : matching) {
        offer(keyword->Name, keyword);
        for (const std::string& synonym : keyword->Synonyms) {
            offer(synonym, keyword);
        }
    }
    return found;
}

// True exactly when FindNames would return something, without building the list.
bool CSearchRules::AnyNameMatches(const CQuorvantileDoc& document) const {
    if (!Options.SearchInKeywords) {
        return false;
    }
    for (const CKeyword* keyword : document.Keywords()) {
        if (KeywordMatches(*keyword)) {
            return true;
        }
    }
    return false;
}

} // namespace qv
