#include "core/document/RecordOrder.h"
#include "support/ScopedLocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace qv {
namespace {

// Names built from a few syllables so that many repeat, share long beginnings or differ
// only in case, accents, blanks and punctuation; some carry characters far beyond ASCII.
std::string RandomName(std::mt19937& random) {
    static const std::vector<std::string> parts{"a",
                                                "A",
                                                "ab",
                                                "Ab",
                                                "b",
                                                "é",
                                                "É",
                                                " ",
                                                "-",
                                                "'",
                                                "z",
                                                "Ångström",
                                                "\xE2\x82\xAC",     // euro sign
                                                "\xF0\x9F\x98\x80", // a character beyond 16 bits
                                                "\xE4\xB8\xAD",     // a CJK ideograph
                                                "10",
                                                "9",
                                                "",
                                                "aaaaaaa",
                                                "\xEF\xBF\xBF"}; // U+FFFF
    std::uniform_int_distribution<std::size_t> length(0, 6);
    std::uniform_int_distribution<std::size_t> part(0, parts.size() - 1);
    std::string name;
    for (std::size_t i = length(random); i > 0; --i) {
        name += parts[part(random)];
    }
    return name;
}

// The sort of a long list of links gives exactly what a stable sort by HyperlinkBefore gives,
// in every sort order and locale: equal links keep their order.
TEST(LinkSortTest, SortingManyLinksAgreesWithAStableSortByTheOrderOfTwoLinks) {
    std::mt19937 random(14);
    std::vector<std::unique_ptr<CHyperlink>> records;
    std::uniform_int_distribution<int> small(0, 3);
    for (int i = 0; i < 3000; ++i) {
        auto link = std::make_unique<CHyperlink>();
        link->Name = RandomName(random);
        link->Rating = small(random) - 1;
        link->CreationDate = 1000 + small(random);
        link->ModificationDate = 2000 + small(random);
        link->LastCalledDate = small(random) == 0 ? 0 : 3000 + small(random);
        link->NumberOfCalls = small(random);
        records.push_back(std::move(link));
    }
    // Very long names that tie up to their last character.
    for (const char* last : {"b", "a", "b"}) {
        auto link = std::make_unique<CHyperlink>();
        link->Name = std::string(3000, 'x') + last;
        records.push_back(std::move(link));
    }
    std::shuffle(records.begin(), records.end(), random);
    std::vector<CHyperlink*> original;
    for (const auto& link : records) {
        original.push_back(link.get());
    }
    // The locales the collection tests use; one that is not installed is left out.
    for (const char* locale : {"C", "C.UTF-8", "de_DE.UTF-8", "tr_TR.UTF-8"}) {
        const CScopedLocale scoped(locale);
        if (!scoped.Ok()) {
            continue;
        }
        for (int order = SortByName; order <= SortByNumberOfCalls + 1; ++order) {
            std::vector<CHyperlink*> expected = original;
            std::stable_sort(expected.begin(), expected.end(),
                             [order](const CHyperlink* a, const CHyperlink* b) {
                                 return HyperlinkBefore(*a, *b, order);
                             });
            std::vector<CHyperlink*> sorted = original;
            SortHyperlinks(sorted, order);
            EXPECT_TRUE(sorted == expected) << "locale " << locale << ", sort order " << order;
        }
    }
}

} // namespace
} // namespace qv
