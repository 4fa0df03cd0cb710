/*
 * Drives the document through selections and checks what its Back and Forward stacks hold, then
 * which hints its views receive. The stacks are turned into short strings by one helper, so that a
 * test can compare a whole stack at a glance. Most steps go through the document, which records
 * the state being left rather than the one being entered; the tests of deletions and drags also
 * check that entries are removed or merged when categories or links go away.
 */
#include "DocumentFixture.h"

namespace qv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The selected category names of each Back entry, top first ("root", "bin", "<letter>", or
// the names joined by '+').
std::vector<std::string> Describe(const std::deque<CSelection>& stack) {
    // The branches are tried in order, so a search is named before its mode is looked at. A letter
    // entry with the name Kale reads "K Kale", and a search for "a" reads "search a".
    std::vector<std::string> out;
    for (const CSelection& entry : stack) {
        std::string text;
        if (entry.Search) {
            text = "search ";
            text += entry.SearchText;
        } else if (!entry.Hierarchical) {
            text.assign(1, entry.Letter);
            for (const std::string& name : entry.Names) {
                text += ' ';
                text += name;
            }
        } else if (entry.RootSelected) {
            text = "root";
        } else if (entry.RecycleBin && entry.Keywords.IsEmpty()) {
            text = "bin";
        } else if (entry.Keywords.IsEmpty()) {
            text = "nothing";
        }
        // Categories are added for hierarchical entries only, because a letter entry has already
        // listed its Names. An entry with categories in the Recycle Bin shows just their names,
        // without "bin".
        for (const CKeyword* keyword : entry.Keywords) {
            if (entry.Hierarchical) {
                if (!text.empty()) {
                    text += '+';
                }
                text += keyword->Name;
            }
        }
        out.push_back(text);
    }
    return out;
}

class HistoryTest : public DocumentTest {
protected:
    // The hints sent while the tree is built and the mode is set are cleared, so HintLog starts
    // with those of the test itself.
    HistoryTest() {
        Build("A B C D | Old");
        Doc.SetMode(nullptr, true, ' ', false);
        ClearHints();
    }
    // The last argument asks for the step to be recorded; tests that pass false there select
    // without touching the history.
    void Select(const char* path) { Doc.SelectKeyword(nullptr, K(path), false, false, true); }
    [[nodiscard]] std::vector<std::string> Back() const {
        return Describe(Doc.History().BackEntries());
    }
    [[nodiscard]] std::vector<std::string> Forward() const {
        return Describe(Doc.History().ForwardEntries());
    }
};

TEST_F(HistoryTest, SelectingRecordsThePreviousStateOnce) {
    Select("A");
    Select("A");
    Select("B");
    Select("C");
    // The second selection of A changes nothing and adds no entry. C is the current state and so
    // is not on the stack.
    EXPECT_THAT(Back(), ElementsAre("B", "A"));
    // From nothing selected, the first selection is not worth a step back.
    EXPECT_FALSE(Doc.CanGoBack() && Back().back() == "nothing");
    ExpectSound();
}

TEST_F(HistoryTest, BackAndForwardStepThroughAndANewSelectionCutsForward) {
    Select("A");
    Select("B");
    Select("C");
    ClearHints();
    EXPECT_TRUE(Doc.OnBack());
    EXPECT_EQ(Doc.GetSingleSelectedKeyword(), K("B"));
    EXPECT_THAT(Forward(), ElementsAre("C"));
    EXPECT_TRUE(Doc.OnBack());
    EXPECT_THAT(Forward(), ElementsAre("B", "C"));
    // A is now shown and Back is empty, so this call fails. It sends no hints either: the log
    // below has two rounds of three for three calls.
    EXPECT_FALSE(Doc.OnBack());
    EXPECT_THAT(HintLog, ElementsAre("tabs:10", "categories:10", "links:10", "tabs:10",
                                     "categories:10", "links:10"));
    EXPECT_TRUE(Doc.OnForward());
    EXPECT_EQ(Doc.GetSingleSelectedKeyword(), K("B"));
    // Forward holds C at this point. Selecting D puts B on Back above A and empties Forward.
    Select("D");
    EXPECT_FALSE(Doc.CanGoForward());
    EXPECT_THAT(Back(), ElementsAre("B", "A"));
}

// This test works on a history of its own, because the document would not easily show C again
// without recording it.
TEST_F(HistoryTest, BackDoesNotDuplicateTheTopOfForward) {
    auto showing = [this](const char* path) {
        CSelection selection;
        selection.Reset();
        selection.RootSelected = false;
        selection.Keywords.AddTail(K(path));
        return selection;
    };
    CSelectionHistory history;
    history.Push(showing("A"));
    history.Push(showing("B"));
    CSelection current = showing("C");
    // Back swaps through its argument: the state passed in goes to Forward and the entry taken
    // from Back replaces it, here B.
    ASSERT_TRUE(history.Back(current)); // Forward: C
    current = showing("C");             // shown again without recording
    // C is passed in again while it is already on top of Forward, so it must not be pushed a
    // second time; A is then taken from Back.
    ASSERT_TRUE(history.Back(current));
    EXPECT_THAT(Describe(history.ForwardEntries()), ElementsAre("C"));
    EXPECT_THAT(Describe({current}), ElementsAre("A"));
}

TEST_F(HistoryTest, TheBackStackKeepsTheLatestHundred) {
    std::vector<CKeyword*> keywords;
    for (int i = 0; i < 102; ++i) {
        auto keyword = std::make_unique<CKeyword>();
        keyword->Name = std::to_string(i);
        keyword->Name.insert(keyword->Name.begin(), 'K');
        // The document takes over the category; the pointer it returns is kept for the selections
        // below.
        keywords.push_back(Doc.AddKeyword(std::move(keyword), false));
    }
    for (CKeyword* keyword : keywords) {
        Doc.SelectKeyword(nullptr, keyword, false, false, true);
    }
    // 101 recorded changes (the first from nothing records nothing): K0 is gone.
    ASSERT_EQ(Doc.History().BackEntries().size(), CSelectionHistory::Limit);
    // K101 is the current state, so the newest entry is K100; K1 to K100 make up the hundred.
    EXPECT_EQ(Back().front(), "K100");
    EXPECT_EQ(Back().back(), "K1");
}

TEST_F(HistoryTest, ALetterIsReplacedByANameUnderIt) {
    Doc.SetMode(nullptr, false, 'K', true);
    const auto before = Back();
    Doc.SelectNames(nullptr, {"Kale"}, CKeywordList{}, true);
    EXPECT_EQ(Back(), before) << "the bare letter is not recorded";
    Doc.SetMode(nullptr, false, 'M', true);
    Doc.SelectNames(nullptr, {"Mint"}, CKeywordList{}, true);
    // Neither choosing Mint nor passing through the bare letter M hides the last full state, which
    // stays on top.
    EXPECT_EQ(Back().front(), "K Kale");
}

TEST_F(HistoryTest, DeletingACategoryDropsItsEntriesAndMergesTheNeighbours) {
    Select("A");
    Select("B");
    Select("A");
    Select("C");
    ASSERT_THAT(Back(), ElementsAre("A", "B", "A"));
    // Without B the stack would hold A twice in a row, and a step back would seem to do nothing,
    // so the two become one.
    Doc.DeleteKeyword(K("B"), false);
    ExpectSound();
    EXPECT_THAT(Back(), ElementsAre("A"));
}

TEST_F(HistoryTest, HoveringDuringADragIsNotRecordedAndTheStartIsRecordedOnce) {
    Select("A");
    Doc.BeginPendingSelection();
    Select("B");
    Select("C");
    // Both selections ask to be recorded, but a pending selection holds that back until it ends.
    EXPECT_THAT(Back(), IsEmpty());
    EXPECT_TRUE(Doc.EndPendingSelection());
    EXPECT_THAT(Back(), ElementsAre("A"));
    // The first call has used up the remembered start, so a second one has nothing to record.
    EXPECT_FALSE(Doc.EndPendingSelection());
}

TEST_F(HistoryTest, ADragThatRemovedItsCategoryOnlyDropsTheCurrentState) {
    // After these two steps B is on Back and A is current, so A is the start that the drag
    // remembers.
    Select("B");
    Select("A");
    Doc.BeginPendingSelection();
    // The drag deletes A; the pane then selects B without recording.
    CKeyword* a = K("A");
    Doc.TransferKeywordToRecycleBin(a, false);
    EXPECT_TRUE(Doc.IsPendingSelectionStale());
    Doc.SelectKeyword(nullptr, K("B"), false, false, false);
    ExpectSound();
    // The result is true although A is not recorded: its category is gone, and only the entry for
    // B, which is now shown, is taken off Back.
    EXPECT_TRUE(Doc.EndPendingSelection());
    EXPECT_THAT(Back(), IsEmpty()) << "B on top equalled the current state";
    ExpectSound();
}

TEST_F(HistoryTest, LinksDestroyedDuringADragDoNotReachTheHistory) {
    Build("E[Pan(p)]");
    Select("E");
    Doc.SelectHyperlinks(nullptr, CHyperlinkList{L("Pan")}, L("Pan"));
    Doc.BeginPendingSelection();
    Select("A");
    CHyperlink* pan = L("Pan");
    // The same pointer is passed twice, so the link must still exist after the first call. The
    // start remembered by the drag lists this link too and has to let go of it.
    Doc.DeleteHyperlink(pan, false);
    Doc.DeleteHyperlink(pan, false);
    EXPECT_TRUE(Doc.EndPendingSelection());
    ExpectSound();
    ASSERT_THAT(Back(), ElementsAre("E"));
    // The state of E is still worth a step back; it only loses the destroyed link.
    EXPECT_TRUE(Doc.History().BackEntries().front().Hyperlinks.IsEmpty());
}

TEST_F(HistoryTest, AStateWithADestroyedCategoryIsNeverRecorded) {
    Select("A");
    // This copy lies outside the document, so deleting A does not clear A out of it. RecordHistory
    // has to turn it down by itself.
    CSelection stale = Doc.CurrentSelection();
    Doc.DeleteKeyword(K("A"), false);
    EXPECT_FALSE(Doc.RecordHistory(stale, Doc.CurrentSelection()));
    ExpectSound();
}

TEST_F(HistoryTest, ForgettingACategoryMergesNeighboursInTheForwardStackToo) {
    for (const char* path : {"A", "B", "C", "B", "D"}) {
        Select(path);
    }
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Doc.OnBack());
    }
    // Back was B, C, B, A from the top, and four steps lead to A with the other states on Forward.
    // Deleting C then brings the two B entries together, and they merge.
    ASSERT_THAT(Forward(), ElementsAre("B", "C", "B", "D"));
    Doc.DeleteKeyword(K("C"), false);
    ExpectSound();
    EXPECT_THAT(Forward(), ElementsAre("B", "D"));
    EXPECT_THAT(Back(), IsEmpty());
}

TEST_F(HistoryTest, DropCurrentFromHistoryDropsEqualTopsOfBothStacks) {
    Select("A");
    Select("B");
    Select("C");
    ASSERT_TRUE(Doc.OnBack()); // at B: Back A, Forward C
    // After a deletion the pane selects without recording what already stands on both tops.
    Doc.SelectKeyword(nullptr, K("C"), false, false, false);
    // C equals the top of Forward and is dropped there, while A on Back differs and stays. The
    // second call, with A shown, does the same for Back.
    Doc.DropCurrentFromHistory();
    EXPECT_THAT(Back(), ElementsAre("A"));
    EXPECT_THAT(Forward(), IsEmpty());
    Doc.SelectKeyword(nullptr, K("A"), false, false, false);
    Doc.DropCurrentFromHistory();
    EXPECT_THAT(Back(), IsEmpty());
}

TEST_F(HistoryTest, ShowKeywordFromALetterRecordsTheLetterOnce) {
    Doc.SetMode(nullptr, false, 'B', true);
    Doc.SelectNames(nullptr, {"B"}, CKeywordList{K("B")}, true);
    const auto before = Back();
    ClearHints();
    Doc.ShowKeyword(nullptr);
    EXPECT_TRUE(Doc.CurrentSelection().Hierarchical);
    EXPECT_TRUE(Doc.CurrentSelection().RootSelected);
    // Three rounds of hints go out, for the mode, the selection and the history, yet only one
    // entry is added below.
    EXPECT_THAT(HintLog, ElementsAre("tabs:1", "categories:1", "links:1", "tabs:2", "categories:2",
                                     "links:2", "tabs:10", "categories:10", "links:10"));
    ASSERT_EQ(Back().size(), before.size() + 1);
    EXPECT_EQ(Back().front(), "B B");
    // Already hierarchical: the selection itself is the step.
    Doc.ShowKeyword(K("C"));
    EXPECT_EQ(Back().front(), "root");
    // The first step returns to the root, the second to the letter state with its name.
    ASSERT_TRUE(Doc.OnBack());
    ASSERT_TRUE(Doc.OnBack());
    EXPECT_THAT(Doc.CurrentSelection().Names, ElementsAre("B"));
}

TEST_F(HistoryTest, ShowingARecycleBinCategoryShowsItInTheRecycleBin) {
    // A Recycle Bin category shown as if it were live would let New Link file a live link
    // under it.
    Doc.ShowKeyword(K("|Old"));
    // The category alone would not be enough: the Recycle Bin flag must come with it, since that
    // is what switches off the New commands, and showing A must clear it again.
    EXPECT_EQ(Doc.GetSingleSelectedKeyword(), K("|Old"));
    EXPECT_TRUE(Doc.CurrentSelection().RecycleBin);
    EXPECT_FALSE(Doc.CanNewLink());
    EXPECT_FALSE(Doc.CanNewKeyword());
    Doc.ShowKeyword(K("A"));
    EXPECT_FALSE(Doc.CurrentSelection().RecycleBin);
    EXPECT_TRUE(Doc.CanNewLink());
}

// ---- selection operations and their hints ----

TEST_F(DocumentTest, EachSelectionOperationSendsItsHintToTheOtherViews) {
    Build("A[Spade(s)]");
    Doc.SetMode(&Categories, true, ' ', false);
    Doc.SelectKeyword(&Categories, K("A"), false, false, false);
    Doc.SelectHyperlinks(&Links, CHyperlinkList{L("Spade")}, nullptr);
    Doc.StartSearch(&Tabs, "spa", false);
    Doc.ClearSelection(nullptr);
    Doc.UpdateAllViews(&Categories, EHint::KeywordRenamed, {K("A"), nullptr});
    // A view that causes a change is left out of its own hint, so each of the first four calls
    // reaches two views; a null sender reaches all three. Clearing the selection sends the same
    // hint, 2, as selecting a category.
    EXPECT_THAT(HintLog, ElementsAre("tabs:1", "links:1", "tabs:2", "links:2", "tabs:3",
                                     "categories:3", "categories:4", "links:4", "tabs:2",
                                     "categories:2", "links:2", "tabs:11", "links:11"));
    // The object given with the hint must arrive along with its number.
    EXPECT_EQ(Links.Objects.back().Keyword, K("A"));
}

TEST_F(DocumentTest, StartSearchLeavesTheModesAndShowKeywordComesBack) {
    Build("A");
    Doc.SetMode(nullptr, true, ' ', false);
    Doc.SelectKeyword(nullptr, K("A"), false, false, true);
    Doc.StartSearch(nullptr, "a", true);
    EXPECT_FALSE(Doc.CurrentSelection().Hierarchical);
    EXPECT_EQ(Doc.GetSearchText(), "a");
    ClearHints();
    Doc.ShowKeyword(K("A"));
    EXPECT_EQ(Doc.GetSingleSelectedKeyword(), K("A"));
    EXPECT_TRUE(Doc.CurrentSelection().Hierarchical);
    EXPECT_EQ(Tabs.Hints, (std::vector<int>{1, 2, 10}));
    // The search and the empty hierarchical state after the switch: the latter is skipped.
    EXPECT_EQ(Describe(Doc.History().BackEntries()), (std::vector<std::string>{"search a", "A"}));
}

TEST_F(DocumentTest, SelectKeywordIsIgnoredInTheAlphabeticalMode) {
    Build("A");
    Doc.SetMode(nullptr, false, 'A', false);
    Doc.SelectKeyword(nullptr, K("A"), false, false, true);
    EXPECT_TRUE(Doc.CurrentSelection().Keywords.IsEmpty());
    // In this mode categories come in together with the chosen names, so this call does select A.
    Doc.SelectNames(nullptr, {"A"}, CKeywordList{K("A")}, false);
    EXPECT_EQ(Doc.GetSingleSelectedKeyword(), K("A"));
}

TEST_F(DocumentTest, ScrollPositionsAreStoredWithoutHints) {
    Doc.SetKeywordScrollPos({3, 4});
    Doc.SetHyperlinkScrollPos({5, 6});
    EXPECT_EQ(Doc.CurrentSelection().KeywordScrollPos, (CScrollPos{3, 4}));
    EXPECT_EQ(Doc.CurrentSelection().HyperlinkScrollPos, (CScrollPos{5, 6}));
    EXPECT_THAT(HintLog, IsEmpty());
}

TEST_F(DocumentTest, AViewRemovedWhileAHintIsDeliveredGetsNoMore) {
    // Removes another view from inside its own OnUpdate, while the document is still going through
    // its views.
    struct CRemover : CDocumentView {
        CQuorvantileDoc* Doc = nullptr;
        CDocumentView* Victim = nullptr;
        void OnUpdate(CDocumentView*, EHint, const CHintObject&) override {
            Doc->RemoveView(*Victim);
        }
    } remover;
    remover.Doc = &Doc;
    remover.Victim = &Links;
    CQuorvantileDoc& doc = Doc;
    // Links is taken out and added again so that it comes after the remover; it is then still
    // waiting for the first hint when it is removed.
    doc.RemoveView(Links);
    doc.AddView(remover);
    doc.AddView(Links);
    doc.ClearSelection(nullptr);
    // The second round calls RemoveView for a view that is already gone, which must do no harm.
    doc.ClearSelection(nullptr);
    EXPECT_THAT(HintLog, ElementsAre("tabs:2", "categories:2", "tabs:2", "categories:2"));
}

} // namespace
} // namespace qv
