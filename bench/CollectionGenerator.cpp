/*
 * Fills a collection with made-up categories and links drawn from a single seeded random
 * generator. GenerateCollection builds the category tree from the top down, spreads the links over
 * it, and then fills the Recycle Bin lists. The collection's lists own every record, while parents
 * and keywords are plain pointers into them. Since all values come from one sequence, adding,
 * dropping or reordering a draw changes everything generated after it, even with the same seed.
 */
#include "CollectionGenerator.h"

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace qv::bench {

namespace {

// Every word starts with a lower-case ASCII letter, which Title needs to capitalise it.
constexpr std::array<const char*, 48> Words = {
    "garden",    "kitchen",  "travel",  "music",    "science", "history", "software",    "cooking",
    "photo",     "news",     "weather", "finance",  "health",  "fitness", "books",       "movies",
    "design",    "linux",    "network", "security", "maps",    "trains",  "cycling",     "hiking",
    "recipes",   "coffee",   "tea",     "wine",     "cheese",  "bread",   "physics",     "biology",
    "chemistry", "art",      "museum",  "theatre",  "poetry",  "chess",   "football",    "tennis",
    "sailing",   "climbing", "birds",   "plants",   "tools",   "repair",  "electronics", "radio"};

class CGenerator {
public:
    explicit CGenerator(std::uint32_t seed) : Random(seed) {}

    // The bounds are inclusive, hence count - 1. The count must not be 0, as the subtraction would
    // wrap to a huge number.
    std::size_t Pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(Random);
    }
    bool Chance(double p) { return std::bernoulli_distribution(p)(Random); }
    const char* Word() { return Words[Pick(Words.size())]; }

    // Gives minWords to maxWords words, both included, with only the first capitalised. The loop
    // starts at 1 because the first word is already there.
    std::string Title(std::size_t minWords, std::size_t maxWords) {
        std::string title = Word();
        title[0] = static_cast<char>(title[0] - 'a' + 'A');
        const std::size_t words = minWords + Pick(maxWords - minWords + 1);
        for (std::size_t i = 1; i < words; ++i) {
            title += ' ';
            title += Word();
        }
        return title;
    }

    // Words repeat often, so the number n is what makes each address different.
    std::string Address(std::size_t n) {
        std::string address = "https://www.";
        address += Word();
        address += '-';
        address += Word();
        address += ".example.com/";
        address += Word();
        address += '/';
        address += Word();
        address += "?id=" + std::to_string(n);
        return address;
    }

    Time Date() { return 946'684'800 + static_cast<Time>(Pick(700'000'000)); }

private:
    // The standard fixes the numbers of mt19937 but not how the distributions use them, so another
    // standard library may give another collection for the same seed.
    std::mt19937 Random;
};

CKeyword* AddCategory(COwningKeywordList& list, CGenerator& g, CKeyword* parent) {
    auto keyword = std::make_unique<CKeyword>();
    keyword->Name = g.Title(1, 3);
    keyword->Parent = parent;
    // The second chance is drawn only if the first fails, so about 4.75% go to the bottom.
    keyword->Grouping = g.Chance(0.05) ? GroupingTop : g.Chance(0.05) ? GroupingBottom : 0;
    if (g.Chance(0.1)) {
        keyword->Synonyms.push_back(g.Title(1, 2));
        if (g.Chance(0.3)) {
            keyword->Synonyms.push_back(g.Title(1, 2));
        }
    }
    return list.AddTail(std::move(keyword));
}

void AddLink(COwningHyperlinkList& list, CGenerator& g, CKeyword* keyword, std::size_t n) {
    auto link = std::make_unique<CHyperlink>();
    link->Name = g.Title(2, 7);
    link->Address = g.Address(n);
    if (g.Chance(0.3)) {
        link->Description = g.Title(5, 20);
    }
    // Pick gives 0 to 10, so ratings run from -5 to 5.
    link->Rating = static_cast<std::int32_t>(g.Pick(11)) - 5;
    link->CreationDate = g.Date();
    link->ModificationDate = g.Chance(0.4) ? link->CreationDate + 86'400 : 0;
    link->LastCalledDate = g.Chance(0.7) ? link->CreationDate + 3'600 : 0;
    // A link without a last call has no calls; one with a last call may still draw 0.
    link->NumberOfCalls = link->LastCalledDate != 0 ? static_cast<std::int32_t>(g.Pick(200)) : 0;
    link->Imported = g.Chance(0.25);
    link->Keyword = keyword;
    list.AddTail(std::move(link));
}

} // namespace

void GenerateCollection(CCollection& into, std::size_t links, std::uint32_t seed) {
    into.Clear();
    CGenerator g(seed);
    // 8 toplevel categories, 6 below each, 5 below those, and a fourth level here and there:
    // about 340 categories.
    std::vector<CKeyword*> categories;
    // Fixed levels give 8 + 48 + 240 = 296 categories; each of the 240 has a 15% chance of one
    // child.
    for (int top = 0; top < 8; ++top) {
        CKeyword* first = AddCategory(into.Keywords, g, nullptr);
        categories.push_back(first);
        for (int middle = 0; middle < 6; ++middle) {
            CKeyword* second = AddCategory(into.Keywords, g, first);
            categories.push_back(second);
            for (int low = 0; low < 5; ++low) {
                CKeyword* third = AddCategory(into.Keywords, g, second);
                categories.push_back(third);
                if (g.Chance(0.15)) {
                    categories.push_back(AddCategory(into.Keywords, g, third));
                }
            }
        }
    }
    for (std::size_t n = 0; n < links; ++n) {
        AddLink(into.Hyperlinks, g, categories[g.Pick(categories.size())], n);
    }
    // A Recycle Bin of a few categories and about 2% of the links.
    std::vector<CKeyword*> deleted;
    for (int i = 0; i < 5; ++i) {
        CKeyword* keyword = AddCategory(into.DeletedKeywords, g, nullptr);
        keyword->InRecycleBin = true;
        keyword->DeletedDate = g.Date();
        deleted.push_back(keyword);
    }
    // 100000 links give 2000 deleted ones, fewer than 50 give none. Their numbers continue after
    // those of the live links, so addresses stay distinct.
    for (std::size_t n = 0; n < links / 50; ++n) {
        AddLink(into.DeletedHyperlinks, g,
                g.Chance(0.5) ? deleted[g.Pick(deleted.size())] : nullptr, links + n);
        // AddLink appends, so the tail is the link just made.
        CHyperlink* link = into.DeletedHyperlinks.GetTail();
        link->InRecycleBin = true;
        link->DeletedDate = g.Date();
    }
    into.StartupSelection.Reset();
}

} // namespace qv::bench
