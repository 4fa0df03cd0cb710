/*
 * Shows by example how the document finds similar links, child categories and categories by name
 * path, and how records are put in order. The document tests build a collection from notation, run
 * a look-up and compare names or record pointers in list order. A record changed through its own
 * members has to be announced with HyperlinkChanged or KeywordChanged before the next look-up. The
 * ordering tests need no document and work on bare records with the comparison and insertion
 * functions.
 */
#include "DocumentFixture.h"

#include "core/collection/TextCompare.h"
#include "core/document/RecordOrder.h"
#include "support/ScopedLocale.h"

#include <ostream>

namespace qv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(DocumentTest, FindSimilarLinksByNameOrAddressInListOrder) {
    Build("A[One(http://example.org/) Two(EXAMPLE.ORG) Three(https://example.org) "
          "Four(http://example.org/more) five(x)] B[Five(http://other.example// )]");
    struct CCase {
        const char* Name;
        const char* Address;
        std::vector<std::string> Expected;
    } cases[] = {
        {"nothing", "example.org", {"One", "Two"}},
        {"nothing", "http://EXAMPLE.org///", {"One", "Two"}},
        {"FIVE", "", {"five", "Five"}},
        {"Three", "other.example", {"Three", "Five"}},
        {"", "ftp://example.org", {}},
    };
    for (const CCase& c : cases) {
        CHyperlinkList found;
        Doc.FindSimilarLinks(c.Name, c.Address, found);
        EXPECT_EQ(Names(found), c.Expected) << c.Name << " / " << c.Address;
    }
}

TEST_F(DocumentTest, FindSimilarLinksFollowsRenamesAndReAddresses) {
    Build("A[One(one.example)]");
    CHyperlink* one = L("One");
    one->SetName("Uno", false);
    one->SetAddress("uno.example", false);
    Doc.HyperlinkChanged(one);
    ExpectSound();
    CHyperlinkList found;
    // Neither the old name nor the old address may find the link any more, so one HyperlinkChanged
    // has to cover both changes.
    Doc.FindSimilarLinks("one", "one.example", found);
    EXPECT_THAT(Records(found), IsEmpty());
    Doc.FindSimilarLinks("uno", "", found);
    EXPECT_THAT(Names(found), ElementsAre("Uno"));
}

TEST_F(DocumentTest, AForgottenNotificationIsReported) {
    Build("A[One(one.example)]");
    L("One")->Name = "Uno";
    K("A")->Name = "Z";
    // The names were written directly, without HyperlinkChanged or KeywordChanged. One finding is
    // due for the link and one for the category.
    EXPECT_EQ(CheckInvariants(Doc).size(), 2U);
}

TEST_F(DocumentTest, LookUpsFindNamesWhoseCaseFoldsOutOfAscii) {
    // In Turkish the capital I has the dotless i as its small letter: a plain ASCII name
    // equals, without regard to case, a name that is not ASCII at all.
    CScopedLocale locale("tr_TR.UTF-8");
    // Without the locale the comparisons below would follow other case rules, so the test stops
    // here.
    ASSERT_TRUE(locale.Ok()) << "the setup script generates tr_TR.UTF-8";
    Build("Ilk[Isim(http://isim.example)] Kitap");
    // Checks the comparison by itself first. If it failed, the look-ups below could not succeed
    // either.
    ASSERT_TRUE(EqualsNoCase("Ilk", "\u0131lk"));
    EXPECT_EQ(Doc.FindChildKeyword(nullptr, "\u0131lk"), K("Ilk"));
    EXPECT_EQ(Doc.FindChildKeyword(nullptr, "ILK"), K("Ilk"));
    // The digit one only looks like the letter and must not match.
    EXPECT_EQ(Doc.FindChildKeyword(nullptr, "1lk"), nullptr);
    // Isim is a link under Ilk, not a child category, so this look-up finds nothing.
    EXPECT_EQ(Doc.FindChildKeyword(K("Ilk"), "\u0131s\u0131m"), nullptr);
    CHyperlinkList found;
    Doc.FindSimilarLinks("\u0131sim", "", found);
    EXPECT_THAT(Names(found), ElementsAre("Isim"));
    Doc.FindSimilarLinks("1sim", "", found);
    EXPECT_THAT(Records(found), IsEmpty());
    ExpectSound();
}

TEST_F(DocumentTest, FindChildKeywordIgnoresCaseAndTakesTheFirstInListOrder) {
    Build("News Garden[Tools] Kitchen[tools]");
    EXPECT_EQ(Doc.FindChildKeyword(nullptr, "news"), K("News"));
    EXPECT_EQ(Doc.FindChildKeyword(K("Kitchen"), "TOOLS"), K("Kitchen/tools"));
    // Both categories of this name have a parent, so the top level has none.
    EXPECT_EQ(Doc.FindChildKeyword(nullptr, "tools"), nullptr);
    Doc.RenameKeyword(K("Garden"), "news");
    // After the rename two top-level categories have equal names apart from case. News comes first
    // in the list and wins.
    EXPECT_EQ(Doc.FindChildKeyword(nullptr, "NEWS"), K("News"));
    // The look-up below has to find the category under its new parent, next to no other child
    // there.
    Doc.SetKeywordParent(K("Kitchen/tools"), K("news/Tools"));
    EXPECT_EQ(Doc.FindChildKeyword(K("news/Tools"), "tools"), K("news/Tools/tools"));
    ExpectSound();
}

TEST_F(DocumentTest, NamePathsTellEqualNamesApart) {
    Build("Garden[Tools] Kitchen[Tools] Shed");
    K("Shed")->Synonyms = {"Hut"};
    Doc.KeywordChanged(K("Shed"));
    std::vector<std::string> path;
    Doc.MakeNamePath(*K("Garden/Tools"), path);
    // A path starts with the category's own name and goes upwards only as far as needed. Tools
    // occurs twice, so Garden is added, while Shed is unique and stands alone.
    EXPECT_THAT(path, ElementsAre("Tools", "Garden"));
    Doc.MakeNamePath(*K("Shed"), path);
    EXPECT_THAT(path, ElementsAre("Shed"));

    CKeywordList found;
    Doc.FindKeywordsByNamePath({"Tools"}, found);
    EXPECT_THAT(Records(found), ElementsAre(K("Garden/Tools"), K("Kitchen/Tools")));
    Doc.FindKeywordsByNamePath({"Tools", "Garden"}, found);
    EXPECT_THAT(Records(found), ElementsAre(K("Garden/Tools")));
    Doc.FindKeywordsByNamePath({"Hut"}, found);
    EXPECT_THAT(Records(found), ElementsAre(K("Shed")));
    Doc.FindKeywordsByNamePath({}, found);
    EXPECT_THAT(Records(found), IsEmpty());
    // An empty path matches here, yet the look-up just above finds nothing for one. Callers cannot
    // treat the two as equivalent.
    EXPECT_TRUE(CQuorvantileDoc::MatchesNamePath(*K("Garden/Tools"), {}));
    EXPECT_FALSE(CQuorvantileDoc::MatchesNamePath(*K("Garden/Tools"), {"tools"}));
}

// One row tests both directions: the path made for Category, and the categories found for Query.
// The two parts are independent, so Query need not be the path that was made.
struct CNamePathCase {
    const char* Name;
    const char* Collection;
    const char* SynonymOf; // a category path, or ""
    const char* Synonym;
    const char* Category; // MakeNamePath of this category
    std::vector<std::string> Path;
    std::vector<std::string> Query; // FindKeywordsByNamePath of these names
    std::vector<std::string> Found; // category paths, in list order
};

// Test names and failures show the row by its name, not by its bytes.
void PrintTo(const CNamePathCase& row, std::ostream* out) {
    *out << row.Name;
}

class NamePathTest : public DocumentTest, public ::testing::WithParamInterface<CNamePathCase> {};

TEST_P(NamePathTest, MakeAndFindFollowTheNamesUpwards) {
    const CNamePathCase& c = GetParam();
    Build(c.Collection);
    if (*c.SynonymOf != '\0') {
        K(c.SynonymOf)->Synonyms = {c.Synonym};
        Doc.KeywordChanged(K(c.SynonymOf));
    }
    // Both results start with contents of their own, because the calls have to replace what they
    // are given and not append to it.
    std::vector<std::string> path{"left over"};
    Doc.MakeNamePath(*K(c.Category), path);
    EXPECT_EQ(path, c.Path);
    CKeywordList found;
    found.AddTail(K(c.Category));
    Doc.FindKeywordsByNamePath(c.Query, found);
    std::vector<CKeyword*> expected;
    for (const std::string& name : c.Found) {
        expected.push_back(K(name));
    }
    EXPECT_EQ(Records(found), expected);
    ExpectSound();
}

// In the first row Spade occurs twice, and Spade with Tools still fits both, so Garden has to be
// added. The shorter query Spade, Tools therefore finds both categories. In repeated_name the path
// stops at Tools although three categories fit it, so a made path does not always identify a
// single category.
INSTANTIATE_TEST_SUITE_P(
    Cases, NamePathTest,
    ::testing::Values(
        // Each name upwards until the path tells the category apart.
        CNamePathCase{"deep",
                      "Garden[Tools[Spade]] Kitchen[Tools[Spade]]",
                      "",
                      "",
                      "Garden/Tools/Spade",
                      {"Spade", "Tools", "Garden"},
                      {"Spade", "Tools"},
                      {"Garden/Tools/Spade", "Kitchen/Tools/Spade"}},
        // The order of the names does not matter, and ancestors further up count.
        CNamePathCase{"any_order",
                      "Garden[Tools[Spade]] Kitchen[Tools[Spade]]",
                      "",
                      "",
                      "Kitchen/Tools",
                      {"Tools", "Kitchen"},
                      {"Kitchen", "Spade"},
                      {"Kitchen/Tools/Spade"}},
        // A name met again on the way up ends the path.
        CNamePathCase{"repeated_name",
                      "Tools[Tools] Kitchen[Tools]",
                      "",
                      "",
                      "Tools/Tools",
                      {"Tools"},
                      {"Tools"},
                      {"Tools", "Tools/Tools", "Kitchen/Tools"}},
        // So does an ancestor that has the first name as a synonym.
        CNamePathCase{"synonym_on_the_way",
                      "Garden[Tools] Kitchen[Tools]",
                      "Garden",
                      "Tools",
                      "Garden/Tools",
                      {"Tools"},
                      {"Tools"},
                      {"Garden", "Garden/Tools", "Kitchen/Tools"}},
        // A synonym stands for the first name only, on the category or an ancestor.
        CNamePathCase{"synonym_first",
                      "Shed[Tools] Garden[Tools]",
                      "Shed",
                      "Hut",
                      "Shed/Tools",
                      {"Tools", "Shed"},
                      {"Hut", "Tools"},
                      {"Shed/Tools"}},
        CNamePathCase{"synonym_not_second",
                      "Shed[Tools] Garden[Tools]",
                      "Shed",
                      "Hut",
                      "Garden/Tools",
                      {"Tools", "Garden"},
                      {"Tools", "Hut"},
                      {}},
        // Names match exactly: another case is another name.
        CNamePathCase{"exact",
                      "Garden[Tools] Kitchen[tools]",
                      "",
                      "",
                      "Kitchen/tools",
                      {"tools"},
                      {"Tools"},
                      {"Garden/Tools"}}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST_F(DocumentTest, SingleSelectedKeywordAndCounts) {
    Build("A B[x(x)] | C y(y)");
    EXPECT_EQ(Doc.GetSingleSelectedKeyword(), nullptr);
    Doc.SetMode(nullptr, false, 'A', false);
    Doc.SelectNames(nullptr, {"A"}, CKeywordList{K("A"), K("B")}, false);
    // Two selected categories give null, just as no selection does above.
    EXPECT_EQ(Doc.GetSingleSelectedKeyword(), nullptr);
    Doc.SelectNames(nullptr, {"A"}, CKeywordList{K("A")}, false);
    EXPECT_EQ(Doc.GetSingleSelectedKeyword(), K("A"));
    EXPECT_EQ(Doc.GetKeywordCount(), 2U);
    EXPECT_EQ(Doc.GetHyperlinkCount(), 1U);
    // The Recycle Bin count takes categories and links together, here C and y. The two counts
    // before it cover live records only.
    EXPECT_EQ(Doc.GetRecycleBinCount(), 2U);
}

// ---- ordering ----

TEST(RecordOrderTest, SiblingsByGroupingThenName) {
    // Grouping outranks the name: zeta comes first and Aardvark last. Between the two normal ones
    // case is ignored, or Beta would come before alpha.
    CKeyword top, normalB, normalA, bottom;
    top.Name = "zeta";
    top.Grouping = GroupingTop;
    normalB.Name = "Beta";
    normalA.Name = "alpha";
    bottom.Name = "Aardvark";
    bottom.Grouping = GroupingBottom;
    std::vector<CKeyword*> list{&bottom, &normalB, &top, &normalA};
    std::sort(list.begin(), list.end(), [](auto* a, auto* b) { return KeywordBefore(*a, *b); });
    EXPECT_THAT(Names(list), ElementsAre("zeta", "alpha", "Beta", "Aardvark"));
}

TEST(RecordOrderTest, LinksBySortOrderWithTiesByName) {
    // The names do not follow the variables: a is called b, and b is called A. The expected lists
    // below use the names.
    CHyperlink a, b, c;
    a.Name = "b";
    a.Rating = 1;
    a.CreationDate = 10;
    a.NumberOfCalls = 5;
    b.Name = "A";
    b.Rating = 1;
    b.CreationDate = 30;
    c.Name = "c";
    c.Rating = 3;
    c.CreationDate = 20;
    c.LastCalledDate = 7;
    // Ratings, dates and call counts sort from high to low, so creation dates 30, 20, 10 give A,
    // c, b. Ties fall back to the name: A and b both have rating 1 and follow c in that order. No
    // modification date is set, so that order is by name alone, and the unknown value 17 sorts by
    // name too.
    struct CCase {
        int SortOrder;
        std::vector<std::string> Expected;
    } cases[] = {
        {SortByName, {"A", "b", "c"}},
        {SortByRating, {"c", "A", "b"}},
        {SortByCreationDate, {"A", "c", "b"}},
        {SortByModificationDate, {"A", "b", "c"}},
        {SortByLastCalledDate, {"c", "A", "b"}},
        {SortByNumberOfCalls, {"b", "A", "c"}},
        {17, {"A", "b", "c"}},
    };
    for (const CCase& test : cases) {
        std::vector<CHyperlink*> list{&c, &a, &b};
        std::stable_sort(list.begin(), list.end(),
                         [&](auto* x, auto* y) { return HyperlinkBefore(*x, *y, test.SortOrder); });
        EXPECT_EQ(Names(list), test.Expected) << "sort order " << test.SortOrder;
    }
}

TEST(RecordOrderTest, SortedInsertionOfNamesAndPaths) {
    CKeyword b, a, c;
    b.Name = "b";
    a.Name = "A";
    c.Name = "c";
    CKeywordList list;
    // The names arrive as b, c, A, so one insertion goes to the end and one to the front. Each
    // insertion relies on the list being in order already.
    for (CKeyword* k : {&b, &c, &a}) {
        InsertKeywordSorted(list, k);
    }
    EXPECT_THAT(Names(list), ElementsAre("A", "b", "c"));

    std::vector<std::vector<std::string>> paths;
    InsertNamePathSorted(paths, {"tools", "kitchen"});
    InsertNamePathSorted(paths, {"Tools"});
    InsertNamePathSorted(paths, {"Tools", "Garden"});
    InsertNamePathSorted(paths, {"apple"});
    // Paths are compared name by name without regard to case, and a path comes before its own
    // extensions. Tools thus precedes Tools, Garden, which precedes tools, kitchen because Garden
    // sorts before kitchen.
    EXPECT_EQ(paths, (std::vector<std::vector<std::string>>{
                         {"apple"}, {"Tools"}, {"Tools", "Garden"}, {"tools", "kitchen"}}));
}

TEST(RecordOrderTest, SortedInsertionOfLinksByNameKeepsEqualNamesInArrivalOrder) {
    CHyperlink b, upper, c, lower;
    b.Name = "b";
    upper.Name = "A";
    c.Name = "c";
    lower.Name = "a";
    CHyperlinkList list;
    for (CHyperlink* link : {&b, &c, &upper, &lower}) {
        InsertHyperlinkSorted(list, link);
    }
    // A and a count as equal, so a new link goes behind those of the same name already in the
    // list.
    EXPECT_THAT(Records(list), ElementsAre(&upper, &lower, &b, &c));
}

} // namespace
} // namespace qv
