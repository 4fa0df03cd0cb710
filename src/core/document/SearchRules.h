#pragma once

#include "core/collection/SearchSettings.h"
#include "core/collection/TextMatcher.h"
#include "core/document/NamePath.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

class CHyperlink;
class CKeyword;
class CQuorvantileDoc;

// What a search finds, by the search options: category names and synonyms (when "Categories"
// is on) and live links by name, comment or address. One matcher serves a whole display.
class CSearchRules {
public:
    CSearchRules(const std::string& term, const CSearchSettings& options);

    [[nodiscard]] bool Matches(std::string_view text) const { return Matcher.Matches(text); }
    [[nodiscard]] bool HyperlinkMatches(const CHyperlink& link) const;
    // The live links that match, in list order.
    [[nodiscard]] std::vector<CHyperlink*> FindHyperlinks(CQuorvantileDoc& document) const;

    // The names and synonyms of the live categories that match, each text once, with the
    // category that supplied it first, in list order.
    using CFoundName = CKeywordName;
    [[nodiscard]] std::vector<CFoundName> FindNames(CQuorvantileDoc& document) const;
    // Whether any category name or synonym matches; stops at the first.
    [[nodiscard]] bool AnyNameMatches(const CQuorvantileDoc& document) const;

private:
    [[nodiscard]] bool KeywordMatches(const CKeyword& keyword) const;

    CSearchSettings Options;
    CTextMatcher Matcher;
};

} // namespace qv
