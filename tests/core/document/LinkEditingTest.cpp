/*
 * Checks how links are deleted, cut, copied, pasted and dropped, and how the answers to the
 * editor's questions steer each run. A typical test builds a collection from notation, scripts the
 * replies, runs the operation and compares the questions recorded in Edits.Asked, the printed
 * collection and the returned report. Replies have to be scripted before the call that asks for
 * them, and ExpectDone fails when one is left over. Clipboard, selection and drop target are state
 * of the document, so Cut or Copy comes before Paste, and SetDropTarget before a drop that relies
 * on it.
 */
#include "EditingFixture.h"

#include "core/document/KeywordChoice.h"

#include <ostream>

namespace qv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Time Day = 86400;

// ---- deleting links ----

struct CDeleteCase {
    const char* Name;
    std::vector<const char*> Links;
    CEditReply Reply;
    // Each entry is one question as recorded: its number, then the names of the links it is about.
    // The number differs between one and several links, and between live links and those in the
    // Recycle Bin.
    std::vector<std::string> Asked;
    const char* After;
    // The deleted links and the expired ones purged on the way.
    std::size_t RowsToRemove;
};

// Test names and failures show the row by its name, not by its bytes.
void PrintTo(const CDeleteCase& row, std::ostream* out) {
    *out << row.Name;
}

class DeleteLinksTest : public EditingTest, public ::testing::WithParamInterface<CDeleteCase> {};

// The Recycle Bin entries are older than the lifespan by the time of the deletion: sending
// live links to the Recycle Bin purges them first, deleting in the Recycle Bin does not.
TEST_P(DeleteLinksTest, AsksOnceForAllAndSendsToTheRecycleBinOrDestroys) {
    const CDeleteCase& c = GetParam();
    Build("Garden[Spade(s) Rake(r)] | Old(o) Gone(g)");
    Clock.Advance(31 * Day);
    CHyperlinkList links;
    for (const char* name : c.Links) {
        links.AddTail(L(name));
    }
    // A single reply is scripted for the whole list, so a second question would show up as a
    // difference in Edits.Asked.
    Edits.Script({c.Reply});
    const CLinkEditReport report = LinkRules.Delete(links);
    ExpectDone();
    EXPECT_EQ(Edits.Asked, c.Asked);
    EXPECT_EQ(Print(), c.After);
    EXPECT_EQ(report.Changed, c.Reply.Kind == CEditReply::EKind::Yes);
    // Deleted also counts the expired links that were purged. Sending Spade to the Recycle Bin
    // gives 1 + 2 = 3 because Old and Gone go as well, and Spade with Rake gives 2 + 2 = 4.
    EXPECT_EQ(report.Deleted.size(), c.RowsToRemove);
}

// In OneInTheRecycleBin Gone stays although it has expired, since deleting there purges nothing.
// After No the expired entries stay too, so the purge must not run before the answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteLinksTest,
    ::testing::Values(
        CDeleteCase{"OneLive", {"Spade"}, R::Yes(), {"205 Spade"}, "Garden[Rake(r)] | Spade(s)", 3},
        CDeleteCase{"SeveralLive",
                    {"Spade", "Rake"},
                    R::Yes(),
                    {"199 Spade, Rake"},
                    "Garden | Spade(s) Rake(r)",
                    4},
        CDeleteCase{"AnsweredNo",
                    {"Spade", "Rake"},
                    R::No(),
                    {"199 Spade, Rake"},
                    "Garden[Spade(s) Rake(r)] | Old(o) Gone(g)",
                    0},
        CDeleteCase{"OneInTheRecycleBin",
                    {"Old"},
                    R::Yes(),
                    {"246 Old"},
                    "Garden[Spade(s) Rake(r)] | Gone(g)",
                    1},
        CDeleteCase{"SeveralInTheRecycleBin",
                    {"Old", "Gone"},
                    R::Yes(),
                    {"247 Old, Gone"},
                    "Garden[Spade(s) Rake(r)]",
                    2}),
    [](const auto& param) { return std::string(param.param.Name); });

// ---- pasting cut links ----

struct CAlreadyThereCase {
    const char* Name;
    CEditReply Reply;
    std::vector<std::string> Asked;
    const char* After;
};

// Test names and failures show the row by its name, not by its bytes.
void PrintTo(const CAlreadyThereCase& row, std::ostream* out) {
    *out << row.Name;
}

class AlreadyInCategoryTest : public EditingTest,
                              public ::testing::WithParamInterface<CAlreadyThereCase> {};

// Four cut links pasted into Garden, which already holds two of them.
TEST_P(AlreadyInCategoryTest, SkipsTheLinksAlreadyThereAndMovesTheOthers) {
    const CAlreadyThereCase& c = GetParam();
    Build("Garden[Spade(s) Rake(r)] Kitchen[Pan(p) Pot(q)]");
    // The links already in Garden alternate with those from Kitchen. A Cancel at Spade therefore
    // comes before Pan has moved, and the other answers have to carry the run past Spade to Pan,
    // Rake and Pot.
    EXPECT_TRUE(LinkRules.Cut(CHyperlinkList{L("Spade"), L("Pan"), L("Rake"), L("Pot")}));
    Select("Garden");
    // Two replies are scripted for every row, but only OkAsksForEachOne uses both. That is why
    // ExpectSound follows below and not ExpectDone, which would fail on the reply left over.
    Edits.Script({c.Reply, c.Reply});
    const CLinkEditReport report = LinkRules.Paste();
    ExpectSound();
    EXPECT_EQ(Edits.Asked, c.Asked);
    EXPECT_EQ(Print(), c.After);
    EXPECT_EQ(report.Target, K("Garden"));
    EXPECT_TRUE(report.ActivateList);
    // Expected for the cancelled row as well: the cut links leave the clipboard even when none of
    // them was moved.
    EXPECT_TRUE(Doc.ClipboardHyperlinks().IsEmpty());
}

// With All the question about Spade also settles Rake, while Ok settles one link at a time. Pan
// and Pot move in both rows, because All only skips links that are already there.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlreadyInCategoryTest,
    ::testing::Values(CAlreadyThereCase{"AllSkipsFurtherOnesSilently",
                                        R::All(),
                                        {"212 Spade"},
                                        "Garden[Spade(s) Rake(r) Pan(p) Pot(q)] Kitchen"},
                      CAlreadyThereCase{"OkAsksForEachOne",
                                        R::Ok(),
                                        {"212 Spade", "212 Rake"},
                                        "Garden[Spade(s) Rake(r) Pan(p) Pot(q)] Kitchen"},
                      CAlreadyThereCase{"CancelStops",
                                        R::Cancel(),
                                        {"212 Spade"},
                                        "Garden[Spade(s) Rake(r)] Kitchen[Pan(p) Pot(q)]"}),
    [](const auto& param) { return std::string(param.param.Name); });

// No reply is scripted, so the message has to do without an answer. A single link gives 211, where
// the run with several links above gives 212.
TEST_F(EditingTest, OneCutLinkPastedIntoItsOwnCategoryIsOnlyTold) {
    Build("Garden[Spade(s)]");
    (void)LinkRules.Cut(CHyperlinkList{L("Spade")});
    Select("Garden");
    const CLinkEditReport report = LinkRules.Paste();
    ExpectDone();
    EXPECT_THAT(Edits.Asked, ElementsAre("211 Spade"));
    EXPECT_FALSE(report.Changed);
    EXPECT_THAT(report.Filed, IsEmpty());
}

TEST_F(EditingTest, LinksCutFromTheRecycleBinArePastedBackToLife) {
    Build("Garden[spade(x)] | Old[Rake(r)] Spade(s)");
    // Selects the Recycle Bin itself, with neither a category nor the root.
    Doc.SelectKeyword(nullptr, nullptr, false, true, true);
    CHyperlink* spade = L("Spade");
    CHyperlink* rake = L("Rake");
    EXPECT_FALSE(LinkRules.Copy(CHyperlinkList{spade, rake})) << "no copies out of the bin";
    EXPECT_TRUE(LinkRules.Cut(CHyperlinkList{spade, rake}));
    Select("Garden");
    Edits.Script({R::Ok(1)});
    const CLinkEditReport report = LinkRules.Paste();
    ExpectDone();
    // Rake meets no link of its name in Garden, so only Spade is asked about. The clash with the
    // live spade is found although the case differs, and choice 1 files the link all the same.
    EXPECT_THAT(Edits.Asked, ElementsAre("185 Spade / spade preset 0"));
    EXPECT_EQ(Print(), "Garden[spade(x) Spade(s) Rake(r)] | Old");
    // Pasting cut links moves the records themselves. The report has to hold the pointers taken
    // before the cut, not copies.
    EXPECT_THAT(report.Filed, ElementsAre(spade, rake));
    EXPECT_EQ(spade->DeletedDate, 0);
    EXPECT_EQ(rake->Keyword, K("Garden"));
    EXPECT_TRUE(Doc.ClipboardHyperlinks().IsEmpty());
}

// ---- pasting copied links ----

struct CCopyClashCase {
    const char* Name;
    // One reply for each expected question, in order. A surplus reply makes ExpectDone fail.
    std::vector<CEditReply> Replies;
    std::vector<std::string> Asked;
    const char* After;
};

// Test names and failures show the row by its name, not by its bytes.
void PrintTo(const CCopyClashCase& row, std::ostream* out) {
    *out << row.Name;
}

class CopyClashTest : public EditingTest, public ::testing::WithParamInterface<CCopyClashCase> {};

// Spade and Rake copied into Kitchen, which has links of both names.
TEST_P(CopyClashTest, AsksForEachClashUnlessAllWasPressed) {
    const CCopyClashCase& c = GetParam();
    Build("Garden[Spade(s) Rake(r)] Kitchen[spade(s2) rake(r2)]");
    EXPECT_TRUE(LinkRules.Copy(CHyperlinkList{L("Spade"), L("Rake")}));
    Select("Kitchen");
    Edits.Script(c.Replies);
    (void)LinkRules.Paste();
    ExpectDone();
    EXPECT_EQ(Edits.Asked, c.Asked);
    EXPECT_EQ(Print(), c.After);
    // Holds for every row, the cancelled one included, in contrast to cut links, which leave the
    // clipboard when pasted.
    EXPECT_EQ(Doc.ClipboardHyperlinks().GetCount(), 2U) << "a copy stays on the clipboard";
}

// An entry names the link to be copied, the link in its way and the choice offered first. That
// preset starts at 0 and follows the last answer: after Ok(1) the question about Rake shows preset
// 1, after Ok(0) it shows preset 0. Choice 1 copies and choice 0 leaves the link out. All applies
// its choice to Rake without a second question.
INSTANTIATE_TEST_SUITE_P(
    Cases, CopyClashTest,
    ::testing::Values(
        CCopyClashCase{"CopyEachAllTheSame",
                       {R::Ok(1), R::Ok(1)},
                       {"197 Spade / spade preset 0", "197 Rake / rake preset 1"},
                       "Garden[Spade(s) Rake(r)] Kitchen[spade(s2) rake(r2) Spade(s) Rake(r)]"},
        CCopyClashCase{"DoNotCopyForAll",
                       {R::All(0)},
                       {"197 Spade / spade preset 0"},
                       "Garden[Spade(s) Rake(r)] Kitchen[spade(s2) rake(r2)]"},
        CCopyClashCase{"CopyForAll",
                       {R::All(1)},
                       {"197 Spade / spade preset 0"},
                       "Garden[Spade(s) Rake(r)] Kitchen[spade(s2) rake(r2) Spade(s) Rake(r)]"},
        CCopyClashCase{"LeaveOneThenCancel",
                       {R::Ok(0), R::Cancel()},
                       {"197 Spade / spade preset 0", "197 Rake / rake preset 0"},
                       "Garden[Spade(s) Rake(r)] Kitchen[spade(s2) rake(r2)]"}),
    [](const auto& param) { return std::string(param.param.Name); });

struct CSingleClashCase {
    const char* Name;
    // True moves the link by Cut and Paste, false copies it.
    bool Cut;
    CEditReply Reply;
    const char* Asked;
    const char* After;
};

// Test names and failures show the row by its name, not by its bytes.
void PrintTo(const CSingleClashCase& row, std::ostream* out) {
    *out << row.Name;
}

// With one link on the clipboard the question is a plain Yes or No without a preset, 209 for a
// move and 208 for a copy.
class SingleClashTest : public EditingTest,
                        public ::testing::WithParamInterface<CSingleClashCase> {};

TEST_P(SingleClashTest, OneLinkIsAskedYesOrNo) {
    const CSingleClashCase& c = GetParam();
    Build("Garden[Spade(s)] Kitchen[spade(s2)]");
    if (c.Cut) {
        (void)LinkRules.Cut(CHyperlinkList{L("Spade")});
    } else {
        (void)LinkRules.Copy(CHyperlinkList{L("Spade")});
    }
    Select("Kitchen");
    Edits.Script({c.Reply});
    const CLinkEditReport report = LinkRules.Paste();
    ExpectDone();
    EXPECT_THAT(Edits.Asked, ElementsAre(c.Asked));
    EXPECT_EQ(Print(), c.After);
    // No in a single-link question ends the run like Cancel.
    EXPECT_EQ(report.Cancelled, c.Reply.Kind == CEditReply::EKind::No);
}

// The expected order differs between the two operations: a moved Spade is printed before Kitchen's
// own spade, a copied one after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleClashTest,
    ::testing::Values(CSingleClashCase{"MoveYes", true, R::Yes(), "209 Spade / spade",
                                       "Garden Kitchen[Spade(s) spade(s2)]"},
                      CSingleClashCase{"MoveNo", true, R::No(), "209 Spade / spade",
                                       "Garden[Spade(s)] Kitchen[spade(s2)]"},
                      CSingleClashCase{"CopyYes", false, R::Yes(), "208 Spade / spade",
                                       "Garden[Spade(s)] Kitchen[spade(s2) Spade(s)]"},
                      CSingleClashCase{"CopyNo", false, R::No(), "208 Spade / spade",
                                       "Garden[Spade(s)] Kitchen[spade(s2)]"}),
    [](const auto& param) { return std::string(param.param.Name); });

// ---- choosing the category ----

TEST_F(EditingTest, AmongSeveralSelectedCategoriesTheUserChooses) {
    Build("Garden[Tools Spade(s)] Kitchen[Tools]");
    (void)LinkRules.Copy(CHyperlinkList{L("Spade")});
    // Leaves the hierarchical mode set by the fixture, so that SelectNames can select the name
    // Tools together with both categories that bear it.
    Doc.SetMode(nullptr, false, 'T', false);
    Doc.SelectNames(nullptr, {"Tools"}, CKeywordList{K("Garden/Tools"), K("Kitchen/Tools")}, false);
    // Cancel answers the first Paste and Pick the second. The cancelled run has to keep the
    // clipboard as it was, because nothing is copied again in between.
    Edits.Script({R::Cancel(), R::Pick(K("Kitchen/Tools"))});
    EXPECT_FALSE(LinkRules.Paste().Changed);
    EXPECT_EQ(Print(), "Garden[Tools Spade(s)] Kitchen[Tools]");

    const CLinkEditReport report = LinkRules.Paste();
    ExpectDone();
    EXPECT_THAT(Edits.Asked,
                ElementsAre("134 Garden/Tools, Kitchen/Tools", "134 Garden/Tools, Kitchen/Tools"));
    EXPECT_EQ(Print(), "Garden[Tools Spade(s)] Kitchen[Tools[Spade(s)]]");
    EXPECT_EQ(report.Target, K("Kitchen/Tools"));
}

TEST_F(EditingTest, ChoosingAmongNoneOrOneAsksNothing) {
    Build("Garden Kitchen");
    // No reply is scripted yet, so these two calls have to decide without a question: null for an
    // empty list, the category itself for a list of one.
    EXPECT_EQ(ChooseKeyword(CKeywordList{}, Edits), nullptr);
    EXPECT_EQ(ChooseKeyword(CKeywordList{K("Garden")}, Edits), K("Garden"));
    // An answer that is not among the candidates counts as Cancel.
    Edits.Script({R::Pick(K("Kitchen"))});
    // Garden is listed twice because two entries are enough to bring up the question, even if they
    // are the same category. Kitchen is not among them, so the result is null.
    EXPECT_EQ(ChooseKeyword(CKeywordList{K("Garden"), K("Garden")}, Edits), nullptr);
    ExpectDone();
    EXPECT_THAT(Edits.Asked, ElementsAre("134 Garden, Garden"));
}

// ---- dropped links ----

TEST_F(EditingTest, LinksDroppedOnACategoryMoveThereAndCopiesAreFullLiveRecords) {
    Build("Garden[Spade(s) Rake(r)] Kitchen | Old(o)");
    Select("Garden");
    Doc.BeginPendingSelection();
    // With false as its second argument MoveDropped files into this drop target, although Garden
    // is selected.
    Doc.SetDropTarget(CKeywordList{K("Kitchen")}, false);
    const CLinkEditReport moved = LinkRules.MoveDropped(CHyperlinkList{L("Spade")}, false);
    EXPECT_TRUE(Doc.EndPendingSelection());
    ExpectDone();
    EXPECT_EQ(Print(), "Garden[Rake(r)] Kitchen[Spade(s)] | Old(o)");
    EXPECT_THAT(moved.Filed, ElementsAre(L("Spade")));

    // A copy of a Recycle Bin link is a live link.
    L("Old")->NumberOfCalls = 4;
    // Kitchen is still the drop target from above. Both links are copied, so the originals stay in
    // Garden and in the Recycle Bin.
    const CLinkEditReport copied =
        LinkRules.CopyDropped(CHyperlinkList{L("Rake"), L("Old")}, false);
    ExpectDone();
    EXPECT_EQ(Print(), "Garden[Rake(r)] Kitchen[Spade(s) Rake(r) Old(o)] | Old(o)");
    ASSERT_EQ(copied.Filed.size(), 2U);
    // Filed follows the order of the dropped links, so index 1 is the copy of Old. It starts
    // without a deletion date but keeps the 4 calls of its original.
    EXPECT_FALSE(copied.Filed[1]->InRecycleBin);
    EXPECT_EQ(copied.Filed[1]->DeletedDate, 0);
    EXPECT_EQ(copied.Filed[1]->NumberOfCalls, 4);

    // Links dropped on the pane itself go into the selected category, which has a Rake.
    Edits.Script({R::Yes()});
    (void)LinkRules.MoveDropped(CHyperlinkList{copied.Filed[0]}, true);
    ExpectDone();
    // Filed[0] is the copy of Rake in Kitchen. Its pointer is used because the name alone no
    // longer tells it from the Rake in Garden. After Yes, Garden holds two links of the same name
    // and address.
    EXPECT_EQ(Print(), "Garden[Rake(r) Rake(r)] Kitchen[Spade(s) Old(o)] | Old(o)");
    EXPECT_THAT(Edits.Asked, ElementsAre("209 Rake / Rake"));
}

TEST_F(EditingTest, LinksDroppedOnTheRecycleBinAreDeletedAfterTheQuestion) {
    Build("Garden[Spade(s) Rake(r)] | Old(o)");
    Select("Garden");
    Doc.SetDropTarget(CKeywordList{}, true);
    // Copying to the Recycle Bin does nothing and asks nothing: the questions checked below come
    // from the two moves.
    EXPECT_FALSE(LinkRules.CopyDropped(CHyperlinkList{L("Spade")}, false).Changed);
    // No belongs to the move of two links and Yes to the move of one. After No both links are
    // still in Garden, so Spade can be dropped again.
    Edits.Script({R::No(), R::Yes()});
    EXPECT_FALSE(LinkRules.MoveDropped(CHyperlinkList{L("Spade"), L("Rake")}, false).Changed);
    const CLinkEditReport report = LinkRules.MoveDropped(CHyperlinkList{L("Spade")}, false);
    ExpectDone();
    EXPECT_THAT(Edits.Asked, ElementsAre("199 Spade, Rake", "205 Spade"));
    EXPECT_EQ(Print(), "Garden[Rake(r)] | Old(o) Spade(s)");
    EXPECT_THAT(report.Deleted, ElementsAre(L("Spade")));

    // Dragged out of the Recycle Bin and dropped back on it: nothing happens, nothing is asked.
    Doc.SelectKeyword(nullptr, nullptr, false, true, true);
    Doc.BeginPendingSelection();
    EXPECT_FALSE(LinkRules.MoveDropped(CHyperlinkList{L("Old")}, false).Changed);
    (void)Doc.EndPendingSelection();
    ExpectDone();
    // Still the two questions from before, so the drop back onto the Recycle Bin added none.
    EXPECT_EQ(Edits.Asked.size(), 2U);
    EXPECT_EQ(Print(), "Garden[Rake(r)] | Old(o) Spade(s)");
}

TEST_F(EditingTest, NoLinkIsFiledUnderARecycleBinCategory) {
    Build("Garden[Spade(s)] | Old");
    // The leading bar of the path makes K look among the categories in the Recycle Bin. The second
    // argument stays false because the target is a category there and not the Recycle Bin itself,
    // where a move would delete the link.
    Doc.SetDropTarget(CKeywordList{K("|Old")}, false);
    EXPECT_FALSE(LinkRules.MoveDropped(CHyperlinkList{L("Spade")}, false).Changed);
    EXPECT_FALSE(LinkRules.CopyDropped(CHyperlinkList{L("Spade")}, false).Changed);
    ExpectDone();
    EXPECT_EQ(Print(), "Garden[Spade(s)] | Old");
    EXPECT_THAT(Edits.Asked, IsEmpty());
}

} // namespace
} // namespace qv
