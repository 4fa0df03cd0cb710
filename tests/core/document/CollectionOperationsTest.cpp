/*
 * Drives the document's own operations on categories and links, one step at a time and without
 * questions: deleting, restoring, purging, the clipboard and the history. Tests build a collection
 * from its notation, call the document, let ExpectSound check its consistency and compare the
 * printed result. Some operations are halves of a larger one and depend on their order, the
 * contents of a category coming before the category itself. Clipboard, drop target, history and
 * current selection refer to the same records, so many tests check that a record which goes away,
 * or leaves the Recycle Bin, also leaves these.
 */
#include "DocumentFixture.h"

#include <ostream>
#include <type_traits>
#include <utility>

namespace qv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Time Day = 86400;

TEST_F(DocumentTest, NotationBuildsAndPrintsTheSameCollection) {
    // Covers a quoted name with a space, a link without a category, nesting, and both kinds of
    // record in the Recycle Bin.
    const std::string text =
        "Garden[Tools[Spade(http://spade.example)] Rake(http://rake.example)] 'Big kitchen' "
        "Loose(l) | Old[Sub[Pan(p)]] Gone(g)";
    Build(text);
    EXPECT_EQ(Print(), text);
    EXPECT_EQ(K("Garden/Tools")->Parent, K("Garden"));
    EXPECT_TRUE(K("|Old/Sub")->InRecycleBin);
    EXPECT_EQ(L("Pan")->Keyword, K("|Old/Sub"));
    // Garden, Tools and Big kitchen; then Spade, Rake and Loose. Deleted records are left out of
    // these two counts and have their own.
    EXPECT_EQ(Doc.GetKeywordCount(), 3U);
    EXPECT_EQ(Doc.GetHyperlinkCount(), 3U);
    EXPECT_EQ(Doc.GetRecycleBinCount(), 4U); // two categories and two links
}

// Whoever is handed the document only to read gets records it cannot change: the compiler
// holds the line between reading and editing.
template <class List> using RecordOf = decltype(*std::declval<List>().begin());
// Checked while compiling; no list is ever made. A const container of pointers does not by itself
// make the records behind them const, so the lists have to hand out const pointers on their own
// account.
static_assert(std::is_same_v<RecordOf<const COwningKeywordList&>, const CKeyword*>);
static_assert(std::is_same_v<RecordOf<const COwningHyperlinkList&>, const CHyperlink*>);
static_assert(std::is_same_v<decltype(std::declval<const CQuorvantileDoc&>().Keywords()),
                             const COwningKeywordList&>);
static_assert(std::is_same_v<decltype(std::declval<const CQuorvantileDoc&>().DeletedHyperlinks()),
                             const COwningHyperlinkList&>);
// A document that may change lends its records for editing, but not its lists.
static_assert(std::is_same_v<RecordOf<CEditableRecords<CKeyword>>, CKeyword*>);
// Were there such a conversion, a caller could add or remove records without the document updating
// what refers to them.
static_assert(!std::is_convertible_v<CEditableRecords<CKeyword>, COwningKeywordList&>);

TEST_F(DocumentTest, DeleteHyperlinkSendsALiveLinkToTheBinAndDestroysABinLink) {
    Build("Garden[Spade(s) Rake(r)]");
    CHyperlink* spade = L("Spade");
    // Sets the time of deletion apart from the time of building, so that the date checked below
    // can come from the deletion only.
    Clock.Advance(5);
    Doc.DeleteHyperlink(spade, false);
    ExpectSound();
    EXPECT_EQ(Print(), "Garden[Rake(r)] | Spade(s)");
    EXPECT_EQ(spade->Keyword, nullptr);
    EXPECT_EQ(spade->DeletedDate, Start + 5);

    // The same call again: what it does depends on where the link is. In the Recycle Bin it is
    // destroyed, and spade must not be followed from here on.
    Doc.DeleteHyperlink(spade, false);
    ExpectSound();
    EXPECT_EQ(Print(), "Garden[Rake(r)]");
}

TEST_F(DocumentTest, AWholeBranchGoesToTheBinAndComesBackInTheSameShape) {
    Build("Garden[Tools[Spade(s) Hoe(h)] Rake(r)] Kitchen[Pan(p)]");
    // Returns the copy that heads the branch in the Recycle Bin; the category passed in is
    // replaced by it.
    CKeyword* top = Doc.TransferKeywordToRecycleBin(K("Garden"), false);
    ExpectSound();
    EXPECT_EQ(Print(), "Kitchen[Pan(p)] | Garden[Tools[Spade(s) Hoe(h)] Rake(r)]");
    EXPECT_EQ(top, K("|Garden"));
    EXPECT_EQ(top->Parent, nullptr);
    EXPECT_EQ(top->DeletedDate, Start);
    // The links moved themselves; only the categories are copies.
    EXPECT_EQ(L("Spade")->Keyword, K("|Garden/Tools"));
    // Children enter the Recycle Bin before their parent.
    EXPECT_THAT(Names(Doc.DeletedKeywords()), ElementsAre("Tools", "Garden"));

    // Moving it back under Kitchen: content first, then the category itself.
    Doc.RestoreKeywordContents(top, false);
    Doc.RestoreKeyword(top, false);
    // The restored category is given its place in a separate step. Unlike the way into the Recycle
    // Bin, the way back keeps the object: top is what the lookup below Kitchen finds.
    Doc.SetKeywordParent(top, K("Kitchen"));
    ExpectSound();
    EXPECT_EQ(Print(), "Kitchen[Garden[Tools[Spade(s) Hoe(h)] Rake(r)] Pan(p)]");
    EXPECT_EQ(Doc.FindChildKeyword(K("Kitchen"), "garden"), top);
    // The lookup by name has to follow the new parent, and the top level must no longer know the
    // name.
    EXPECT_EQ(Doc.FindChildKeyword(nullptr, "garden"), nullptr);
}

TEST_F(DocumentTest, DeleteKeywordLeavesWhatStillHangsUnderItAtTheTop) {
    Build("Garden[Tools[Spade(s)] Rake(r)] | Old[Sub[Pan(p)]]");
    // Destroys this one category without sending it to the Recycle Bin. Tools and Rake lose their
    // parent and move up to the top level, while Spade stays in Tools.
    Doc.DeleteKeyword(K("Garden"), false);
    ExpectSound();
    EXPECT_EQ(Print(), "Tools[Spade(s)] Rake(r) | Old[Sub[Pan(p)]]");
    EXPECT_EQ(Doc.FindChildKeyword(nullptr, "TOOLS"), K("Tools"));

    // The same rule inside the Recycle Bin: Sub becomes a top entry there and keeps Pan.
    Doc.DeleteDeletedKeyword(K("|Old"), false);
    ExpectSound();
    EXPECT_EQ(Print(), "Tools[Spade(s)] Rake(r) | Sub[Pan(p)]");
}

TEST_F(DocumentTest, PermanentDeletionInTheBinPurgesTheContentsFirst) {
    Build("| Old[Sub[Deep[Pan(p)]] Pot(q)] Other[Cup(c)]");
    CKeyword* old = K("|Old");
    // Leaves Old itself in place but empty. With the two steps the other way round, Sub and Pot
    // would become top entries of the Recycle Bin, as the test before shows, and survive.
    Doc.PurgeDeletedKeywordContents(old, false);
    ExpectSound();
    EXPECT_EQ(Print(), "| Old Other[Cup(c)]");
    Doc.DeleteDeletedKeyword(old, false);
    ExpectSound();
    EXPECT_EQ(Print(), "| Other[Cup(c)]");
}

TEST_F(DocumentTest, RestoredLinksAreLiveWithoutCategory) {
    Build("Garden | Spade(s)");
    CHyperlink* spade = L("Spade");
    Doc.RestoreHyperlink(spade, false);
    // Restoring makes the link live but gives it no category, so it is put into one afterwards.
    Doc.SetHyperlinkKeyword(spade, K("Garden"));
    ExpectSound();
    EXPECT_EQ(Print(), "Garden[Spade(s)]");
    EXPECT_EQ(spade->DeletedDate, 0);
    CHyperlinkList similar;
    // A restored link must be found by its name again, whatever the case of the letters.
    Doc.FindSimilarLinks("spade", "", similar);
    EXPECT_THAT(Names(similar), ElementsAre("Spade"));
}

TEST_F(DocumentTest, PurgeExpiredRemovesTopEntriesOlderThanTheLifespan) {
    // Entries deleted 31 and 29 days ago, at a lifespan of 30 days.
    Build("| Old[Sub[Pan(p)] Pot(q)] Lone(l)");
    // Old and Lone date from day 0, Young and Fresh from day 2. The purge on day 31 thus meets
    // ages of 31 and 29 days.
    Clock.Advance(2 * Day);
    Build("| Young[Cup(c)] Fresh(f)");
    Clock.Advance(29 * Day);
    Doc.PurgeExpired(false);
    ExpectSound();
    EXPECT_EQ(Print(), "| Young[Cup(c)] Fresh(f)");

    // Still within its lifespan at the very threshold: only strictly older entries go.
    Clock.Advance(Day);
    Doc.PurgeExpired(false);
    EXPECT_EQ(Print(), "| Young[Cup(c)] Fresh(f)");
    // Now 30 days and one second old, which is just past the lifespan.
    Clock.Advance(1);
    Doc.PurgeExpired(false);
    ExpectSound();
    EXPECT_EQ(Print(), "");
}

TEST_F(DocumentTest, ALinkInABinCategoryStaysAsLongAsItsCategory) {
    Build("| Old");
    Clock.Advance(40 * Day);
    // Sent to the Recycle Bin long after its category: purged with the category, not on its own.
    auto link = std::make_unique<CHyperlink>();
    link->Name = "Pan";
    link->Keyword = K("|Old");
    // The document takes over the link, so it must not be reached through the emptied pointer
    // afterwards.
    Doc.AddDeletedHyperlink(std::move(link), false);
    Doc.PurgeExpired(false);
    ExpectSound();
    // Old is 40 days old and takes Pan along, although Pan has only just been added.
    EXPECT_EQ(Print(), "");
}

TEST_F(DocumentTest, EmptyRecycleBinForgetsEverythingAndTellsEveryView) {
    Build("Garden[Spade(s)] | Old[Pan(p)] Lone(l)");
    // One link from the Recycle Bin and one live link, to see that the clipboard loses just the
    // first.
    Doc.SetClipboardHyperlinks(CHyperlinkList{L("Lone"), L("Spade")}, false);
    ClearHints();
    Doc.EmptyRecycleBin();
    ExpectSound();
    EXPECT_EQ(Print(), "Garden[Spade(s)]");
    EXPECT_THAT(Names(Doc.ClipboardHyperlinks()), ElementsAre("Spade"));
    // Each of the three views is told once for the whole emptying and not once for each destroyed
    // record.
    EXPECT_THAT(HintLog, ElementsAre("tabs:13", "categories:13", "links:13"));
}

TEST_F(DocumentTest, EmptyingTheBinWhileShowingOneOfItsCategoriesShowsTheBinItself) {
    Build("A | Old[Sub[Pan(p)]]");
    Doc.SetMode(nullptr, true, ' ', false);
    Doc.SelectKeyword(nullptr, K("A"), false, false, true);
    Doc.SelectKeyword(nullptr, K("|Old/Sub"), false, true, true);
    Doc.SelectHyperlinks(nullptr, CHyperlinkList{L("Pan")}, L("Pan"));
    // What a view finds as the current selection when it hears of the emptying.
    struct CWatcher : CDocumentView {
        const CQuorvantileDoc* Doc = nullptr;
        std::vector<std::size_t> SelectedCounts;
        void OnUpdate(CDocumentView*, EHint, const CHintObject&) override {
            // Looks at the selection while the document is sending its hint. It must already be
            // free of destroyed categories at that moment, since a view may follow the pointers it
            // finds there.
            SelectedCounts.push_back(Doc->CurrentSelection().Keywords.GetCount());
        }
    } watcher;
    watcher.Doc = &Doc;
    Doc.AddView(watcher);
    Doc.EmptyRecycleBin();
    // One entry, so one hint, and no category selected by then.
    EXPECT_THAT(watcher.SelectedCounts, ElementsAre(0U));
    const CSelection& current = Doc.CurrentSelection();
    EXPECT_TRUE(current.Hierarchical);
    EXPECT_TRUE(current.RecycleBin);
    EXPECT_FALSE(current.RootSelected);
    // Pan was selected and had the focus; both references have to go with the link.
    EXPECT_TRUE(current.Hyperlinks.IsEmpty());
    EXPECT_EQ(current.FocusHyperlink, nullptr);
    ExpectSound();
    // The category pane answers by selecting the Recycle Bin item, which is no new step.
    EXPECT_FALSE(Doc.RecordHistory(current, current));
    Doc.SelectKeyword(&Categories, nullptr, false, true, true);
    ASSERT_EQ(Doc.History().BackEntries().size(), 1U);
    EXPECT_EQ(Doc.History().BackEntries().front().Keywords.GetHead(), K("A"));
    // The watcher is a local object and the document outlives it, so it has to be detached before
    // the test returns.
    Doc.RemoveView(watcher);
}

TEST_F(DocumentTest, PurgingForgetsTheClipboardAndHistoryEntriesAndMergesNeighbours) {
    Build("A B | Old[Pan(p)] Lone(l)");
    Clock.Advance(31 * Day);
    // Built after the 31 days have passed, so it is new when the purge runs.
    Build("| Young(y)");
    Doc.SetMode(nullptr, true, ' ', false);
    // The leading bar of a path also tells SelectKeyword that the category lies in the Recycle
    // Bin.
    for (const char* path : {"A", "|Old", "A", "B"}) {
        Doc.SelectKeyword(nullptr, K(path), false, path[0] == '|', true);
    }
    Doc.SelectKeyword(nullptr, K("A"), false, false, true);
    ASSERT_EQ(Doc.History().BackEntries().size(), 4U); // B, A, Old, A
    Doc.SetClipboardHyperlinks(CHyperlinkList{L("Lone"), L("Young"), L("Pan")}, true);
    Doc.PurgeExpired(false);
    ExpectSound();
    EXPECT_EQ(Print(), "A B | Young(y)");
    std::vector<std::string> back;
    for (const CSelection& entry : Doc.History().BackEntries()) {
        back.push_back(entry.Keywords.GetHead()->Name);
    }
    // Without Old, Back would read B, A, A. The two equal neighbours become one, or a step back
    // would seem to do nothing.
    EXPECT_THAT(back, ElementsAre("B", "A"));
    EXPECT_THAT(Names(Doc.ClipboardHyperlinks()), ElementsAre("Young"));
    // One link is left on the clipboard, so it is still a cut.
    EXPECT_TRUE(Doc.AreClipboardHyperlinksCut());
}

TEST_F(DocumentTest, RestoringABranchForgetsItsRecordsInTheClipboardAndHistory) {
    Build("A | Old[Sub[Pan(p)] Pot(q)]");
    Doc.SetMode(nullptr, true, ' ', false);
    // Three states: Sub in the Recycle Bin, then A, then the root as the current one. Back holds A
    // and Sub.
    Doc.SelectKeyword(nullptr, K("|Old/Sub"), false, true, true);
    Doc.SelectKeyword(nullptr, K("A"), false, false, true);
    Doc.SelectKeyword(nullptr, nullptr, true, false, true);
    Doc.SetClipboardHyperlinks(CHyperlinkList{L("Pot"), L("Pan")}, false);
    CKeyword* old = K("|Old");
    Doc.RestoreKeywordContents(old, false);
    Doc.RestoreKeyword(old, false);
    Doc.SetKeywordParent(old, K("A"));
    ExpectSound();
    EXPECT_EQ(Print(), "A[Old[Sub[Pan(p)] Pot(q)]]");
    // Only the entry that showed a category inside the Recycle Bin is gone.
    ASSERT_EQ(Doc.History().BackEntries().size(), 1U);
    EXPECT_EQ(Doc.History().BackEntries().front().Keywords.GetHead(), K("A"));
    // Pot and Pan still exist, live again below A, but the clipboard does not carry links over
    // from the Recycle Bin.
    EXPECT_TRUE(Doc.ClipboardHyperlinks().IsEmpty());
}

TEST_F(DocumentTest, DeleteKeywordsIsLinearInBranchAndKeepsOthers) {
    Build("A[B[C] D] E[F]");
    // The list holds a category together with its own parent, C before B. F is not on it and moves
    // to the top level when E goes; D keeps its parent A.
    Doc.DeleteKeywords(CKeywordList{K("A/B/C"), K("A/B"), K("E")}, false);
    ExpectSound();
    EXPECT_EQ(Print(), "A[D] F");
}

struct CClipboardCase {
    const char* Name;
    bool Cut;
    // Follows Cut in both rows: cancelling ends a cut that waits for its paste and leaves a copy
    // alone.
    bool CancelClears;
};

// Test names and failures show the row by its name, not by its bytes.
void PrintTo(const CClipboardCase& row, std::ostream* out) {
    *out << row.Name;
}

class ClipboardTest : public DocumentTest, public ::testing::WithParamInterface<CClipboardCase> {};

TEST_P(ClipboardTest, CancelClearsOnlyAPendingCut) {
    const CClipboardCase& c = GetParam();
    Build("Garden[Spade(s)]");
    Doc.SetClipboardKeyword(K("Garden"), c.Cut);
    Doc.CancelClipboard();
    EXPECT_EQ(Doc.ClipboardKeyword() == nullptr, c.CancelClears);
    Doc.SetClipboardHyperlinks(CHyperlinkList{L("Spade")}, c.Cut);
    // The clipboard holds a category or links, not both. The copy row shows this, as there Garden
    // was still on it.
    EXPECT_EQ(Doc.ClipboardKeyword(), nullptr);
    // Setting the clipboard may have sent hints; the checks below are about those of the
    // cancelling.
    ClearHints();
    Doc.CancelClipboard();
    EXPECT_EQ(Doc.ClipboardHyperlinks().IsEmpty(), c.CancelClears);
    if (c.CancelClears) {
        EXPECT_THAT(HintLog, ElementsAre("tabs:9", "categories:9", "links:9"));
    } else {
        EXPECT_THAT(HintLog, IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Both, ClipboardTest,
                         ::testing::Values(CClipboardCase{"cut", true, true},
                                           CClipboardCase{"copy", false, false}),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST_F(DocumentTest, CuttingLinksRemembersTheSelectionAndForgetsDestroyedLinks) {
    Build("Garden[Spade(s) Rake(r)]");
    Doc.SetMode(nullptr, true, ' ', false);
    Doc.SelectKeyword(nullptr, K("Garden"), false, false, false);
    Doc.SelectHyperlinks(nullptr, CHyperlinkList{L("Spade"), L("Rake")}, L("Rake"));
    Doc.SetClipboardHyperlinks(CHyperlinkList{L("Spade"), L("Rake")}, true);
    EXPECT_TRUE(Doc.AreClipboardHyperlinksCut());
    // A cut also keeps the selection it was made from, with the links selected in it.
    EXPECT_TRUE(Doc.ClipboardSelection().Equals(Doc.CurrentSelection()));

    CHyperlink* rake = L("Rake");
    Doc.DeleteHyperlink(rake, false);
    // The first call sends Rake to the Recycle Bin, the second destroys it. Clipboard, remembered
    // selection and focus must all let go of it.
    Doc.DeleteHyperlink(rake, false);
    ExpectSound();
    EXPECT_THAT(Names(Doc.ClipboardHyperlinks()), ElementsAre("Spade"));
    EXPECT_THAT(Names(Doc.ClipboardSelection().Hyperlinks), ElementsAre("Spade"));
    EXPECT_EQ(Doc.CurrentSelection().FocusHyperlink, nullptr);
}

TEST_F(DocumentTest, RemovingTheClipboardCategoryEmptiesTheClipboard) {
    Build("Garden Kitchen");
    Doc.SetClipboardKeyword(K("Garden"), true);
    // A second holder of the same category, here with another one beside it: the deletion must
    // take out Garden and leave Kitchen.
    Doc.SetDropTarget(CKeywordList{K("Garden"), K("Kitchen")}, false);
    Doc.DeleteKeyword(K("Garden"), false);
    ExpectSound();
    EXPECT_EQ(Doc.ClipboardKeyword(), nullptr);
    // With its category gone the clipboard is empty, and the mark of a cut must not outlast it.
    EXPECT_FALSE(Doc.IsClipboardKeywordCut());
    EXPECT_THAT(Names(Doc.DropTargetKeywords()), ElementsAre("Kitchen"));
}

} // namespace
} // namespace qv
