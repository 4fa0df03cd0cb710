/*
 * Runs the category editing rules through moves, merges, deletions, copies and pastes, and
 * compares the whole collection afterwards as one line of text. In that text a category has its
 * content in square brackets, a link has its address in parentheses, and what follows | lies in
 * the Recycle Bin; a path that begins with | names a category there. The usual course is to build
 * a collection, script the answers, edit, and then check the text, the questions logged in
 * Edits.Asked and the returned report. Answers have to be scripted before the edit that asks for
 * them.
 */
#include "EditingFixture.h"

#include "core/collection/StringTable.h"
#include "core/document/CollectionStore.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <ostream>

namespace qv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Time Day = 86400;

// ---- moving a category ----

struct CRefusedMoveCase {
    const char* Name;
    const char* Moved;
    const char* Parent; // empty: the top level
    // Serves as the number of the message text and also as the help id that the prompt must carry.
    int Message;
};

// Test names and failures show the row by its name, not by its bytes.
void PrintTo(const CRefusedMoveCase& row, std::ostream* out) {
    *out << row.Name;
}

class RefusedMoveTest : public EditingTest,
                        public ::testing::WithParamInterface<CRefusedMoveCase> {};

TEST_P(RefusedMoveTest, TellsWhyAndChangesNothing) {
    const CRefusedMoveCase& c = GetParam();
    // Used as input and as expected output, so it has to be written the way Print writes it, with
    // subcategories ahead of links. Hoe lies two levels below Garden, which gives the rows a
    // grandchild to aim at.
    const std::string before = "Garden[Tools[Hoe[Blade(b)] Spade(s)]] Kitchen";
    Build(before);
    const CKeywordEditReport report =
        CategoryRules.Move(K(c.Moved), *c.Parent == '\0' ? nullptr : K(c.Parent));
    ExpectDone();
    EXPECT_FALSE(report.Changed);
    EXPECT_EQ(Print(), before);
    // The refusal comes through Prompts; Edits, which takes the questions with scripted replies,
    // must not have been used.
    EXPECT_THAT(Edits.Asked, IsEmpty());
    ASSERT_EQ(Prompts.Asked.size(), 1U);
    EXPECT_EQ(Prompts.Asked[0].Text, LoadString(c.Message));
    EXPECT_EQ(Prompts.Asked[0].HelpId, c.Message);
    EXPECT_EQ(Prompts.Asked[0].Buttons, EButtons::Ok);
    EXPECT_EQ(Prompts.Asked[0].Icon, EIcon::None);
}

// Message 1650 belongs to a target that is already the parent, with the top level counting as the
// parent of Garden. Message 1651 belongs to a target that is the moved category itself or lies
// inside its branch; accepting Garden onto Garden/Tools/Hoe would hang the branch below itself and
// cut it off from the top level.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedMoveTest,
    ::testing::Values(CRefusedMoveCase{"OntoItsParent", "Garden/Tools", "Garden", 1650},
                      CRefusedMoveCase{"ToplevelOntoTheRoot", "Garden", "", 1650},
                      CRefusedMoveCase{"OntoItself", "Garden/Tools", "Garden/Tools", 1651},
                      CRefusedMoveCase{"OntoAChild", "Garden", "Garden/Tools", 1651},
                      CRefusedMoveCase{"OntoAGrandchild", "Garden", "Garden/Tools/Hoe", 1651}),
    [](const auto& param) { return std::string(param.param.Name); });

// Kitchen has no Tools of its own, so there is nothing to merge and no question to ask: the
// category object itself changes its parent and takes Hoe, Blade and Spade along.
TEST_F(EditingTest, AMoveWithoutNameClashReattachesTheCategoryWithItsBranch) {
    Build("Garden[Tools[Hoe[Blade(b)] Spade(s)]] Kitchen");
    CKeyword* tools = K("Garden/Tools");
    const CKeywordEditReport report = CategoryRules.Move(tools, K("Kitchen"));
    ExpectDone();
    EXPECT_EQ(Print(), "Garden Kitchen[Tools[Hoe[Blade(b)] Spade(s)]]");
    EXPECT_THAT(Edits.Asked, IsEmpty());
    EXPECT_TRUE(report.Changed);
    // The same object is reported as removed and as added: its item leaves the old place and
    // appears in the new one.
    EXPECT_THAT(report.Removed, ElementsAre(tools));
    EXPECT_EQ(report.Added, tools);
    EXPECT_TRUE(report.ExpandTarget);
    EXPECT_TRUE(report.Reselect);
    EXPECT_FALSE(report.Select.Wanted);

    // And up to the top level.
    (void)CategoryRules.Move(tools, nullptr);
    ExpectDone();
    EXPECT_EQ(Print(), "Garden Tools[Hoe[Blade(b)] Spade(s)] Kitchen");
}

struct CMergeCase {
    const char* Name;
    // Taken in order. The first answers the question whether to merge at all, a second one the
    // question about the two links named alike.
    std::vector<CEditReply> Replies;
    std::vector<std::string> Asked;
    const char* After;
    bool MovedCategoryGone;
};

// Test names and failures show the row by its name, not by its bytes.
void PrintTo(const CMergeCase& row, std::ostream* out) {
    *out << row.Name;
}

class MergeTest : public EditingTest, public ::testing::WithParamInterface<CMergeCase> {};

// News goes below Work, which has a news of its own: the two merge level by level.
TEST_P(MergeTest, MovesIntoTheExistingCategoryAndRemovesOnlyWhatWentOverCompletely) {
    const CMergeCase& c = GetParam();
    // Names are matched without regard to case. News meets news, Sport meets sport and Match meets
    // match, while Goal, Weather and Fresh have no counterpart and can go over without a question.
    Build("Inbox[News[Sport[Goal(g) Match(m)] Weather[Rain(r)] Fresh(f)]] "
          "Work[news[sport[match(m2)] Old(o)]]");
    Edits.Script(c.Replies);
    // Taken before the move, because the path no longer leads anywhere once the merge has emptied
    // the category. Afterwards only its address is compared.
    CKeyword* news = K("Inbox/News");
    const CKeywordEditReport report = CategoryRules.Move(news, K("Work"));
    ExpectDone();
    EXPECT_EQ(Edits.Asked, c.Asked);
    EXPECT_EQ(Print(), c.After);
    if (c.MovedCategoryGone) {
        EXPECT_THAT(report.Removed, ElementsAre(news));
    } else {
        EXPECT_THAT(report.Removed, IsEmpty());
    }
    if (report.Changed) {
        EXPECT_TRUE(report.Select.Wanted);
        EXPECT_EQ(report.Select.Keyword, K("Work/news"));
        EXPECT_TRUE(report.Reselect);
    }
}

// With the clash moved too, sport ends with Goal(g), Match(m) and match(m2), and News is empty and
// goes. With the clash left, Goal still moves and Weather is taken over whole, so just the chain
// Inbox, News, Sport, Match remains. With the cancel, Fresh and Goal have moved by the time Match
// is asked about, and Weather stays. Moved links print in the order Build read them, not behind
// those already there.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeTest,
    ::testing::Values(
        CMergeCase{"No",
                   {R::No()},
                   {"190 Inbox/News / Work/news"},
                   "Inbox[News[Sport[Goal(g) Match(m)] Weather[Rain(r)] Fresh(f)]] "
                   "Work[news[sport[match(m2)] Old(o)]]",
                   false},
        CMergeCase{"YesAndMoveAllTheSame",
                   {R::Yes(), R::Ok(1)},
                   {"190 Inbox/News / Work/news", "185 Match / match preset 0"},
                   "Inbox Work[news[Weather[Rain(r)] sport[Goal(g) Match(m) match(m2)] Fresh(f) "
                   "Old(o)]]",
                   true},
        // The link left behind keeps its category, and with it the categories above it.
        CMergeCase{"YesButLeaveTheClash",
                   {R::Yes(), R::Ok(0)},
                   {"190 Inbox/News / Work/news", "185 Match / match preset 0"},
                   "Inbox[News[Sport[Match(m)]]] Work[news[Weather[Rain(r)] "
                   "sport[Goal(g) match(m2)] Fresh(f) Old(o)]]",
                   false},
        // Cancel stops after the current link: what was moved before stays moved (the
        // category's own links go first), what comes after is not looked at.
        CMergeCase{"YesThenCancel",
                   {R::Yes(), R::Cancel()},
                   {"190 Inbox/News / Work/news", "185 Match / match preset 0"},
                   "Inbox[News[Sport[Match(m)] Weather[Rain(r)]]] "
                   "Work[news[sport[Goal(g) match(m2)] Fresh(f) Old(o)]]",
                   false}),
    [](const auto& param) { return std::string(param.param.Name); });

// Fresh meets a Fresh and is left behind, which keeps News. Sport holds only Goal, which has no
// counterpart, so Sport empties and goes. Sport must then be reported on its own, as there is no
// removed parent to stand for it.
TEST_F(EditingTest, ASubcategoryThatWentOverCompletelyGoesEvenWhenItsParentStays) {
    Build("Inbox[News[Sport[Goal(g)] Fresh(f)]] Work[news[sport Fresh(f2)]]");
    Edits.Script({R::Yes(), R::Ok(0)});
    CKeyword* sport = K("Inbox/News/Sport");
    const CKeywordEditReport report = CategoryRules.Move(K("Inbox/News"), K("Work"));
    ExpectDone();
    EXPECT_THAT(Edits.Asked,
                ElementsAre("190 Inbox/News / Work/news", "185 Fresh / Fresh preset 0"));
    EXPECT_EQ(Print(), "Inbox[News[Fresh(f)]] Work[news[sport[Goal(g)] Fresh(f2)]]");
    EXPECT_THAT(report.Removed, ElementsAre(sport));
}

// The target is null here, so the clash is looked for among the top-level categories. Message 220
// asks about it where a merge below a parent asks with 190.
TEST_F(EditingTest, AMoveOntoTheTopLevelAsksAboutTheToplevelCategory) {
    Build("Inbox[News[Fresh(f)]] news[Old(o)]");
    Edits.Script({R::Yes()});
    (void)CategoryRules.Move(K("Inbox/News"), nullptr);
    ExpectDone();
    EXPECT_THAT(Edits.Asked, ElementsAre("220 Inbox/News / news"));
    EXPECT_EQ(Print(), "Inbox news[Fresh(f) Old(o)]");
}

// ---- the Recycle Bin ----

TEST_F(EditingTest, AWholeBranchGoesIntoTheRecycleBinAndComesBack) {
    Build("Garden[Tools[Spade(s) Hoe[Blade(b)]] Rake(r)] Kitchen[Pan(p)]");
    Select("Kitchen");
    Select("Garden");
    Select("Garden/Tools");
    ASSERT_THAT(BackNames(), ElementsAre("Garden", "Kitchen", "root"));

    Edits.Script({R::Yes()});
    CKeyword* tools = K("Garden/Tools");
    const CKeywordEditReport sent = CategoryRules.Delete(tools);
    ExpectDone();
    EXPECT_THAT(Edits.Asked, ElementsAre("214 Garden/Tools"));
    EXPECT_EQ(Print(), "Garden[Rake(r)] Kitchen[Pan(p)] | Tools[Hoe[Blade(b)] Spade(s)]");
    EXPECT_THAT(sent.Removed, ElementsAre(tools));
    EXPECT_EQ(sent.Added, K("|Tools"));
    // The date reaches subcategories as well. It equals Start because this test leaves the clock
    // alone.
    EXPECT_EQ(K("|Tools/Hoe")->DeletedDate, Start);
    // The deleted state left the history; its parent is selected without being recorded and
    // is no longer waiting on top of Back.
    CategoryRules.SelectAfterDeletion(nullptr, sent.Select);
    ExpectSound();
    EXPECT_EQ(Doc.GetSingleSelectedKeyword(), K("Garden"));
    // Garden is now the current state, so keeping it on Back too would make the first step back go
    // nowhere.
    EXPECT_THAT(BackNames(), ElementsAre("Kitchen", "root"));

    // Back under Garden: the same shape, live again.
    const CKeywordEditReport back = CategoryRules.Move(K("|Tools"), K("Garden"));
    ExpectDone();
    EXPECT_EQ(Print(), "Garden[Tools[Hoe[Blade(b)] Spade(s)] Rake(r)] Kitchen[Pan(p)]");
    EXPECT_EQ(back.Added, K("Garden/Tools"));
    EXPECT_EQ(K("Garden/Tools/Hoe")->DeletedDate, 0);
    EXPECT_EQ(L("Blade")->Keyword, K("Garden/Tools/Hoe"));
}

TEST_F(EditingTest, TheStatesOfADeletedCategoryLeaveTheHistory) {
    Build("Garden[Tools[Spade(s)]] Kitchen");
    Select("Garden/Tools");
    Select("Kitchen");
    Select("Garden");
    ASSERT_THAT(BackNames(), ElementsAre("Kitchen", "Garden/Tools", "root"));
    Edits.Script({R::Yes()});
    (void)CategoryRules.Delete(K("Garden/Tools"));
    ExpectDone();
    EXPECT_THAT(BackNames(), ElementsAre("Kitchen", "root"));

    // Gone for good from the Recycle Bin: its copy's states go as well.
    Select("|Tools");
    // Selecting another category puts |Tools on Back, ahead of Garden, Kitchen and the root. Its
    // final deletion then has a state to take out.
    Select("Kitchen");
    Edits.Script({R::Yes()});
    (void)CategoryRules.Delete(K("|Tools"));
    ExpectDone();
    EXPECT_THAT(BackNames(), ElementsAre("Garden", "Kitchen", "root"));
}

TEST_F(EditingTest, DeletingInTheRecycleBinDestroysTheEntryAfterAskingFirst) {
    Build("Kitchen | Old[Sub[Deep[Pan(p)]] Pot(q)] Other[Cup(c)]");
    Doc.SelectKeyword(nullptr, K("|Old/Sub"), false, true, true);
    Edits.Script({R::No(), R::Yes()});
    EXPECT_FALSE(CategoryRules.Delete(K("|Old/Sub")).Changed);
    EXPECT_EQ(Print(), "Kitchen | Old[Sub[Deep[Pan(p)]] Pot(q)] Other[Cup(c)]");

    const CKeywordEditReport report = CategoryRules.Delete(K("|Old/Sub"));
    ExpectDone();
    // Each attempt asks afresh. The number is 245 for the final deletion, against 214 for sending
    // a category to the Recycle Bin.
    EXPECT_THAT(Edits.Asked, ElementsAre("245 |Old/Sub", "245 |Old/Sub"));
    EXPECT_EQ(Print(), "Kitchen | Old[Pot(q)] Other[Cup(c)]");
    EXPECT_EQ(report.Select.Keyword, K("|Old"));
    EXPECT_TRUE(report.Select.RecycleBin);
    CategoryRules.SelectAfterDeletion(nullptr, report.Select);
    EXPECT_TRUE(Doc.CurrentSelection().RecycleBin);

    // A top entry: the Recycle Bin item is selected next.
    Edits.Script({R::Yes()});
    const CKeywordEditReport top = CategoryRules.Delete(K("|Old"));
    ExpectDone();
    EXPECT_EQ(Print(), "Kitchen | Other[Cup(c)]");
    // A null category together with the Recycle Bin flag stands for the Recycle Bin item itself,
    // as a top entry has no parent category.
    EXPECT_EQ(top.Select.Keyword, nullptr);
    EXPECT_TRUE(top.Select.RecycleBin);
}

TEST_F(EditingTest, SendingToTheRecycleBinFirstPurgesExpiredEntries) {
    Build("Garden[Spade(s)] | Ancient[Pot(q)] Lone(l)");
    // Lets 31 days pass after Build, which is past the age the Recycle Bin keeps; Garden, sent
    // there now, is new and stays.
    Clock.Advance(31 * Day);
    Edits.Script({R::Yes()});
    CKeyword* ancient = K("|Ancient");
    const CKeywordEditReport report = CategoryRules.Delete(K("Garden"));
    ExpectDone();
    EXPECT_EQ(Print(), "| Garden[Spade(s)]");
    EXPECT_EQ(report.Removed.front(), ancient) << "the purged entry's item goes too";
}

TEST_F(EditingTest, ACategoryFromTheRecycleBinMergesIntoTheLiveOne) {
    Build("Work[news[Old(o)]] | News[Sport[Goal(g)] Weather[Rain(r)] Fresh(f)] Lone(l)");
    Edits.Script({R::Yes()});
    const CKeywordEditReport report = CategoryRules.Move(K("|News"), K("Work"));
    ExpectDone();
    EXPECT_THAT(Edits.Asked, ElementsAre("190 |News / Work/news"));
    EXPECT_EQ(Print(), "Work[news[Sport[Goal(g)] Weather[Rain(r)] Old(o) Fresh(f)]] | Lone(l)");
    EXPECT_EQ(report.Removed.size(), 1U);
    EXPECT_EQ(L("Goal")->DeletedDate, 0);
}

// ---- copying a category ----

TEST_F(EditingTest, ACopyIsAFullCopyOfTheBranchAndLeavesTheOriginal) {
    Build("Garden[Tools[Spade(s)] Rake(r)] Kitchen");
    CHyperlink* spade = L("Spade");
    spade->Rating = 3;
    spade->NumberOfCalls = 7;
    spade->LastCalledDate = Start - 10;
    spade->Imported = true;
    const CKeywordEditReport report = CategoryRules.CopyTo(K("Garden"), K("Kitchen"));
    ExpectDone();
    EXPECT_EQ(Print(), "Garden[Tools[Spade(s)] Rake(r)] Kitchen[Garden[Tools[Spade(s)] Rake(r)]]");
    EXPECT_EQ(report.Added, K("Kitchen/Garden"));
    const CHyperlink* copy = nullptr;
    // Two links are called Spade now, so a lookup by name could return either. The copy is the one
    // that is not the original.
    for (const CHyperlink* link : Doc.Hyperlinks()) {
        if (link->Name == "Spade" && link != spade) {
            copy = link;
        }
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Keyword, K("Kitchen/Garden/Tools"));
    EXPECT_EQ(copy->Rating, 3);
    EXPECT_EQ(copy->NumberOfCalls, 7);
    EXPECT_EQ(copy->LastCalledDate, Start - 10);
    EXPECT_TRUE(copy->Imported);
}

// The target lies inside the branch being copied. The copy must hold the branch as it stood
// before: the new Garden has a Tools with Spade, and that Tools has no further Garden inside.
// Reading the branch while adding to it could find the copy again and never end.
TEST_F(EditingTest, CopyingACategoryIntoItsOwnBranchCopiesTheBranchAsItWas) {
    Build("Garden[Tools[Spade(s)] Rake(r)]");
    (void)CategoryRules.CopyTo(K("Garden"), K("Garden/Tools"));
    ExpectDone();
    EXPECT_EQ(Print(), "Garden[Tools[Garden[Tools[Spade(s)] Rake(r)] Spade(s)] Rake(r)]");
}

// Garden is already at the top level, so the copy meets Garden itself and merges into it. Its
// links are doubled in place, each of them once: the new Hoe and Spade are not taken for originals
// and copied again.
TEST_F(EditingTest, CopyingACategoryOntoItsOwnParentDuplicatesItsLinksAfterAsking) {
    Build("Garden[Tools[Hoe(h)] Spade(s)]");
    // The second reply covers the later clashes too, which is why Spade is doubled without a
    // question of its own.
    Edits.Script({R::Yes(), R::All(1)});
    (void)CategoryRules.CopyTo(K("Garden"), nullptr);
    ExpectDone();
    EXPECT_THAT(Edits.Asked, ElementsAre("222 Garden / Garden", "197 Hoe / Hoe preset 0"));
    EXPECT_EQ(Print(), "Garden[Tools[Hoe(h) Hoe(h)] Spade(s) Spade(s)]");
}

struct CCopyOntoRootCase {
    const char* Name;
    std::vector<CEditReply> Replies;
    std::vector<std::string> Asked;
    const char* After;
};

// Test names and failures show the row by its name, not by its bytes.
void PrintTo(const CCopyOntoRootCase& row, std::ostream* out) {
    *out << row.Name;
}

class CopyOntoRootTest : public EditingTest,
                         public ::testing::WithParamInterface<CCopyOntoRootCase> {};

TEST_P(CopyOntoRootTest, AsksAboutTheToplevelCategoryOfThatName) {
    const CCopyOntoRootCase& c = GetParam();
    // Kitchen/garden and Garden differ in case only, and so do tools and Tools. The subcategories
    // are matched without a further question; of the links only Spade has a namesake, and Rake
    // simply joins Hoe.
    Build("Garden[Tools[Hoe(h)] Spade(s)] Kitchen[garden[tools[Rake(r)] Spade(s2)]]");
    Edits.Script(c.Replies);
    const CKeywordEditReport report = CategoryRules.CopyTo(K("Kitchen/garden"), nullptr);
    ExpectDone();
    EXPECT_EQ(Edits.Asked, c.Asked);
    EXPECT_EQ(Print(), c.After);
    // Null even when links were copied: the content went into a category that was there before, so
    // there is no new one to report.
    EXPECT_EQ(report.Added, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CopyOntoRootTest,
    ::testing::Values(
        CCopyOntoRootCase{
            "No",
            {R::No()},
            {"222 Kitchen/garden / Garden"},
            "Garden[Tools[Hoe(h)] Spade(s)] Kitchen[garden[tools[Rake(r)] Spade(s2)]]"},
        CCopyOntoRootCase{"YesAndCopyAllTheSame",
                          {R::Yes(), R::Ok(1)},
                          {"222 Kitchen/garden / Garden", "197 Spade / Spade preset 0"},
                          "Garden[Tools[Hoe(h) Rake(r)] Spade(s) Spade(s2)] "
                          "Kitchen[garden[tools[Rake(r)] Spade(s2)]]"},
        CCopyOntoRootCase{"YesButDoNotCopyTheClash",
                          {R::Yes(), R::Ok(0)},
                          {"222 Kitchen/garden / Garden", "197 Spade / Spade preset 0"},
                          "Garden[Tools[Hoe(h) Rake(r)] Spade(s)] "
                          "Kitchen[garden[tools[Rake(r)] Spade(s2)]]"}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST_F(EditingTest, ACopiedRecycleBinCategoryComesOutLiveWithItsContent) {
    Build("Kitchen | Old[Sub[Pan(p)] Pot(q)]");
    (void)CategoryRules.CopyTo(K("|Old"), K("Kitchen"));
    ExpectDone();
    EXPECT_EQ(Print(), "Kitchen[Old[Sub[Pan(p)] Pot(q)]] | Old[Sub[Pan(p)] Pot(q)]");
    EXPECT_EQ(K("Kitchen/Old/Sub")->DeletedDate, 0);
}

// ---- the clipboard ----

TEST_F(EditingTest, PastingACutCategoryMovesItAndEmptiesTheClipboard) {
    Build("Garden[Tools[Spade(s)]] Kitchen");
    CategoryRules.Cut(K("Garden/Tools"));
    EXPECT_TRUE(Doc.IsClipboardKeywordCut());
    ClearHints();
    (void)CategoryRules.Paste(K("Kitchen"));
    ExpectDone();
    EXPECT_EQ(Print(), "Garden Kitchen[Tools[Spade(s)]]");
    EXPECT_EQ(Doc.ClipboardKeyword(), nullptr);
    EXPECT_THAT(HintLog, ElementsAre("tabs:9", "categories:9", "links:9"));
}

TEST_F(EditingTest, ACopiedCategoryStaysOnTheClipboardForFurtherPastes) {
    Build("Garden[Spade(s)] Kitchen Cellar");
    CategoryRules.Copy(K("Garden"));
    (void)CategoryRules.Paste(K("Kitchen"));
    (void)CategoryRules.Paste(K("Cellar"));
    ExpectDone();
    EXPECT_EQ(Print(), "Garden[Spade(s)] Kitchen[Garden[Spade(s)]] Cellar[Garden[Spade(s)]]");
    EXPECT_EQ(Doc.ClipboardKeyword(), K("Garden"));

    // Nothing is pasted while the Recycle Bin is shown.
    Doc.SelectKeyword(nullptr, nullptr, false, true, false);
    EXPECT_FALSE(CategoryRules.Paste(nullptr).Changed);
    EXPECT_EQ(Print(), "Garden[Spade(s)] Kitchen[Garden[Spade(s)]] Cellar[Garden[Spade(s)]]");
}

// A merge uses up the moved category, so nothing may go on pointing at it. Here Inbox/News was put
// on Back by selecting Work, and after the paste only the root is left there.
TEST_F(EditingTest, AMergedCategoryLeavesTheClipboardAndTheHistory) {
    Build("Inbox[News[Fresh(f)]] Work[news]");
    Select("Inbox/News");
    Select("Work");
    CategoryRules.Cut(K("Inbox/News"));
    Edits.Script({R::Yes()});
    (void)CategoryRules.Paste(K("Work"));
    ExpectDone();
    EXPECT_EQ(Print(), "Inbox Work[news[Fresh(f)]]");
    EXPECT_THAT(BackNames(), ElementsAre("root"));
}

TEST_F(EditingTest, NothingMovesBelowARecycleBinCategory) {
    Build("Garden | Old");
    EXPECT_FALSE(CategoryRules.Move(K("Garden"), K("|Old")).Changed);
    EXPECT_FALSE(CategoryRules.CopyTo(K("Garden"), K("|Old")).Changed);
    ExpectDone();
    EXPECT_EQ(Print(), "Garden | Old");
}

// ---- saving ----

class EditingFileTest : public EditingTest {
protected:
    CTempFolder Temp{"qv-edit-"};
    // Takes its value from Temp, so it has to be declared after it.
    std::filesystem::path Folder{Temp.Path};
};

// Nothing here calls a save, so the edits themselves have to write the file. The second document
// opened on the same store sees only what was written.
TEST_F(EditingFileTest, WhatAnEditDidIsInTheFileAfterwards) {
    CCollectionStore store(Folder.string());
    CQuorvantileDoc doc(Profile, Prompts, &store);
    ASSERT_EQ(doc.OnOpenDocument().Outcome, ELoadOutcome::Loaded);
    BuildCollection(doc, "Inbox[News[Fresh(f)]] Work[news[Old(o)]] Garden[Spade(s)]");
    CCategoryEditor rules(doc, Edits);
    Edits.Script({R::Yes(), R::Yes()});
    (void)rules.Move(FindKeyword(doc, "Inbox/News"), FindKeyword(doc, "Work"));
    (void)rules.Delete(FindKeyword(doc, "Garden"));
    EXPECT_THAT(CheckInvariants(doc), IsEmpty());

    CQuorvantileDoc again(Profile, Prompts, &store);
    ASSERT_EQ(again.OnOpenDocument().Outcome, ELoadOutcome::Loaded);
    // The file need not keep the order of the links; what matters is where each one is.
    EXPECT_EQ(FindKeyword(again, "Inbox/News"), nullptr);
    EXPECT_EQ(FindLink(again, "Fresh")->Keyword, FindKeyword(again, "Work/news"));
    EXPECT_EQ(FindLink(again, "Old")->Keyword, FindKeyword(again, "Work/news"));
    EXPECT_EQ(FindLink(again, "Spade")->Keyword, FindKeyword(again, "|Garden"));
    EXPECT_EQ(FindKeyword(again, "Garden"), nullptr);
    EXPECT_THAT(Prompts.Asked, IsEmpty()) << "no save failed";
}

} // namespace
} // namespace qv
