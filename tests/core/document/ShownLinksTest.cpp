/*
 * These tests put one small document into a selection or search state, then build a CShownLinks
 * from it and check the header and the links it reports. The category tree is built anew for each
 * test, so one test's edits cannot reach the next. The last three tests leave CShownLinks aside
 * and call the sorting and name-path functions on the same tree.
 */
#include "DocumentFixture.h"

#include "core/collection/DisplaySettings.h"
#include "core/document/NamePath.h"
#include "core/document/RecordOrder.h"
#include "core/document/ShownLinks.h"

#include <algorithm>

namespace qv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> NamesOf(const std::vector<CHyperlink*>& links) {
    std::vector<std::string> names;
    for (const CHyperlink* link : links) {
        names.push_back(link->Name);
    }
    return names;
}

class ShownLinksTest : public DocumentTest {
protected:
    ShownLinksTest() {
        // Spade and Hoe lie in Garden/Tools, Pan in Kitchen/Tools; the two categories named Tools
        // are what the name-path tests rely on. What follows the bar lies in the Recycle Bin: the
        // category Old and the loose link Broom.
        Build("Garden[Tools[Spade(https://spade.example) Hoe(h)] Rake(r)] Kitchen[Tools[Pan(p)] "
              "'Sharp knife'(k)] | Old[Mop(m)] Broom(b)");
    }
    // Builds a new CShownLinks on each call, so the result follows the latest selection or search.
    [[nodiscard]] std::vector<std::string> Shown() { return NamesOf(CShownLinks(Doc).Links()); }
};

TEST_F(ShownLinksTest, ACategoryShowsItsOwnLinksUnderItsName) {
    Doc.SetMode(nullptr, true, ' ', false);
    Doc.SelectKeyword(nullptr, K("Garden/Tools"), false, false, false);
    const CShownLinks shown(Doc);
    EXPECT_EQ(shown.Header(), CShownLinks::EHeader::Name);
    EXPECT_EQ(shown.HeaderName(), "Tools");
    // Sorted by name: every rating is 0.
    EXPECT_THAT(NamesOf(shown.Links()), ElementsAre("Hoe", "Spade"));
    // Rake lies in Garden itself, so selecting the subcategory Tools must not bring in links of
    // its parent.
    EXPECT_FALSE(shown.Shows(*L("Rake")));
}

TEST_F(ShownLinksTest, TheRecycleBinShowsItsLooseLinksAndACategoryInItItsOwn) {
    Doc.SetMode(nullptr, true, ' ', false);
    Doc.SelectKeyword(nullptr, nullptr, false, true, false);
    CShownLinks bin(Doc);
    EXPECT_EQ(bin.Header(), CShownLinks::EHeader::RecycleBin);
    // Mop is in the bin as well, but inside Old, so it must not appear among the loose links.
    EXPECT_THAT(NamesOf(bin.Links()), ElementsAre("Broom"));
    Doc.SelectKeyword(nullptr, K("|Old"), false, true, false);
    EXPECT_EQ(CShownLinks(Doc).HeaderName(), "Old");
    EXPECT_THAT(Shown(), ElementsAre("Mop"));
}

TEST_F(ShownLinksTest, ANamePathShowsTheLinksOfEveryCategoryItNames) {
    Doc.SetMode(nullptr, false, 'T', false);
    CKeywordList tools;
    // The lookup has to come first, because SelectNames takes both the path and the categories it
    // leads to.
    Doc.FindKeywordsByNamePath({"Tools"}, tools);
    Doc.SelectNames(nullptr, {"Tools"}, tools, false);
    EXPECT_EQ(CShownLinks(Doc).HeaderName(), "Tools");
    // Hoe and Spade come from Garden, Pan from Kitchen; Pan between them shows one common sort,
    // not one list after another.
    EXPECT_THAT(Shown(), ElementsAre("Hoe", "Pan", "Spade"));

    // A link moved out of what is shown no longer belongs to it.
    const CShownLinks shown(Doc);
    // The object above was built while Pan was still in Kitchen/Tools, so an answer fixed at
    // construction would fail the next check.
    Doc.SetHyperlinkKeyword(L("Pan"), K("Kitchen"));
    EXPECT_FALSE(shown.Shows(*L("Pan")));
}

TEST_F(ShownLinksTest, ASearchShowsMatchingLiveLinksOrSaysNothingWasFound) {
    // The lower-case text has to find "Sharp knife", so case must not matter.
    Doc.StartSearch(nullptr, "sharp", false);
    CShownLinks found(Doc);
    EXPECT_EQ(found.Header(), CShownLinks::EHeader::SearchResults);
    EXPECT_THAT(NamesOf(found.Links()), ElementsAre("Sharp knife"));
    EXPECT_FALSE(found.NoEntriesFound());

    Doc.StartSearch(nullptr, "mop", false); // only in the Recycle Bin
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_TRUE(CShownLinks(Doc).NoEntriesFound());

    Doc.StartSearch(nullptr, "kitchen", false); // a category name, no link
    EXPECT_THAT(Shown(), IsEmpty());
    // Kitchen itself matches, so an empty link list alone does not mean that nothing was found.
    EXPECT_FALSE(CShownLinks(Doc).NoEntriesFound());
}

TEST_F(ShownLinksTest, NothingSelectedShowsNothing) {
    Doc.SetMode(nullptr, true, ' ', false);
    const CShownLinks shown(Doc);
    EXPECT_EQ(shown.Header(), CShownLinks::EHeader::None);
    EXPECT_THAT(shown.Links(), IsEmpty());
}

TEST_F(ShownLinksTest, SortingAgreesWithTheOrderOfTwoLinksForEverySortOrder) {
    // Rake and Hoe share a rating to give a tie, and the other fields are set on single links so
    // that the sort keys differ.
    L("Rake")->Rating = 3;
    L("Hoe")->Rating = 3;
    L("Spade")->NumberOfCalls = 7;
    L("Pan")->CreationDate = Start;
    L("Sharp knife")->LastCalledDate = Start - 5;
    std::vector<CHyperlink*> links;
    for (CHyperlink* link : Doc.Hyperlinks()) {
        links.push_back(link);
    }
    // The loop runs one value past SortByNumberOfCalls, so a number beyond that order must sort
    // consistently too.
    for (int order = SortByName; order <= SortByNumberOfCalls + 1; ++order) {
        SortHyperlinks(links, order);
        // is_sorted fails only where a later link belongs before its predecessor, so ties may
        // stand either way round.
        EXPECT_TRUE(std::is_sorted(links.begin(), links.end(),
                                   [order](const CHyperlink* a, const CHyperlink* b) {
                                       return HyperlinkBefore(*a, *b, order);
                                   }))
            << "sort order " << order;
    }
}

TEST_F(ShownLinksTest, ANameOpensIntoWhatTellsItsCategoriesApart) {
    // Two categories named Tools: their parents tell them apart.
    std::vector<std::string> parents;
    for (const CKeyword* keyword : NamePathBranches(Doc.Keywords(), {"Tools"}, false)) {
        parents.push_back(keyword->Name);
    }
    EXPECT_THAT(parents, ElementsAre("Garden", "Kitchen"));
    // A name of one category opens into its subcategories.
    std::vector<std::string> children;
    for (const CKeyword* keyword : NamePathBranches(Doc.Keywords(), {"Garden"}, true)) {
        children.push_back(keyword->Name);
    }
    EXPECT_THAT(children, ElementsAre("Tools"));
    // Garden, one of the parents found above, now narrows Tools to Garden/Tools, which has links
    // but no subcategories to open into.
    EXPECT_THAT(NamePathBranches(Doc.Keywords(), {"Tools", "Garden"}, true), IsEmpty());
}

TEST_F(ShownLinksTest, ALetterListsEveryNameAndSynonymOnce) {
    K("Kitchen")->Synonyms = {"Galley", "Garden"};
    // The synonyms were written straight into the category, so the document is told before the
    // names are listed.
    Doc.KeywordChanged(K("Kitchen"));
    std::vector<std::string> names;
    for (const CKeywordName& name : NamesUnderLetter(Doc.Keywords(), Doc.LetterTable(), 'G')) {
        names.push_back(name.Text + ":" + name.Keyword->Name);
    }
    // Kitchen's synonym Garden repeats a category name and is dropped, while Galley follows Garden
    // although it would sort before it.
    EXPECT_THAT(names, ElementsAre("Garden:Garden", "Galley:Kitchen"));
}

} // namespace
} // namespace qv
