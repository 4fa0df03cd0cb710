#include "DocumentFixture.h"

#include "core/collection/DisplaySettings.h"
#include "core/collection/ProfileKeys.h"
#include "core/collection/SearchSettings.h"
#include "core/document/CollectionStore.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <ostream>

namespace qv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// ---- enabling rules and the commands' hints ----

struct CEnableCase {
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique among the rows.
    const char* Name;
    // False means the view by letter, which the test opens at 'A'.
    bool Hierarchical;
    const char* Selected;  // category path, "root", "bin", or "" for nothing
    const char* Clipboard; // "category", "links" or ""
    // Expected results of CanNewLink, CanNewKeyword and CanPaste for this row.
    bool NewLink, NewKeyword, Paste;
    int PasteHint; // 0 when Paste sends nothing
};

// Test names and failures show the row by its name, not by its bytes.
void PrintTo(const CEnableCase& row, std::ostream* out) {
    *out << row.Name;
}

class EnableTest : public DocumentTest, public ::testing::WithParamInterface<CEnableCase> {};

TEST_P(EnableTest, CommandsAreEnabledByTheSelectionAndTheClipboard) {
    const CEnableCase& c = GetParam();
    // What follows the bar lies in the Recycle Bin: category A with link Spade is in use, while
    // Old with link Pan is deleted. A leading bar in a path, as in "|Old", looks there.
    Build("A[Spade(s)] | Old[Pan(p)]");
    Doc.SetMode(nullptr, c.Hierarchical, c.Hierarchical ? ' ' : 'A', false);
    const std::string selected = c.Selected;
    if (selected == "root") {
        Doc.SelectKeyword(nullptr, nullptr, true, false, false);
    } else if (selected == "bin") {
        Doc.SelectKeyword(nullptr, nullptr, false, true, false);
    } else if (selected == "|Old") {
        // A category in the Recycle Bin is selected with the bin flag set as well. The row expects
        // the same as for the bin itself: nothing can be created or pasted.
        Doc.SelectKeyword(nullptr, K("|Old"), false, true, false);
    } else if (!selected.empty()) {
        if (c.Hierarchical) {
            Doc.SelectKeyword(nullptr, K(selected), false, false, false);
        } else {
            // In the view by letter the selection is made of names, passed together with the
            // categories that bear them.
            Doc.SelectNames(nullptr, {selected}, CKeywordList{K(selected)}, false);
        }
    }
    const std::string clipboard = c.Clipboard;
    if (clipboard == "category") {
        Doc.SetClipboardKeyword(K("A"), false);
    } else if (clipboard == "links") {
        Doc.SetClipboardHyperlinks(CHyperlinkList{L("Spade")}, true);
    }
    EXPECT_EQ(Doc.CanNewLink(), c.NewLink);
    EXPECT_EQ(Doc.CanNewKeyword(), c.NewKeyword);
    EXPECT_EQ(Doc.CanPaste(), c.Paste);
    // Building, changing mode and selecting may send hints of their own, which must not mix with
    // those of the paste.
    ClearHints();
    // Called even when CanPaste is false, to show that the command itself does nothing then and
    // does not rely on a disabled button.
    Doc.OnPaste();
    if (c.PasteHint == 0) {
        EXPECT_THAT(Links.Hints, IsEmpty());
    } else {
        EXPECT_THAT(Links.Hints, ElementsAre(c.PasteHint));
    }
}

// Pasting a category sends hint 7 and pasting links sends 8. The root accepts a category but not
// links, so "root_with_links" expects no paste and no hint although both kinds of new entry are
// allowed. With nothing selected a new link is still possible, but a new category is not.
INSTANTIATE_TEST_SUITE_P(
    Rules, EnableTest,
    ::testing::Values(
        CEnableCase{"category_with_category", true, "A", "category", true, true, true, 7},
        CEnableCase{"root_with_category", true, "root", "category", true, true, true, 7},
        CEnableCase{"root_with_links", true, "root", "links", true, true, false, 0},
        CEnableCase{"category_with_links", true, "A", "links", true, true, true, 8},
        CEnableCase{"bin_with_links", true, "bin", "links", false, false, false, 0},
        CEnableCase{"bin_category", true, "|Old", "category", false, false, false, 0},
        CEnableCase{"nothing", true, "", "", true, false, false, 0},
        CEnableCase{"letter_without_name", false, "", "category", true, false, false, 0},
        CEnableCase{"letter_with_name", false, "A", "links", true, true, true, 8}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST_F(DocumentTest, NewLinkAndNewCategorySendTheirHints) {
    Doc.SetMode(nullptr, true, ' ', false);
    Doc.SelectKeyword(nullptr, nullptr, true, false, false);
    ClearHints();
    Doc.OnNewLink();
    Doc.OnNewKeyword();
    // Each command reaches the views in the same order: tabs, categories, links. The new link
    // sends 6 and the new category 5, and the log keeps the order of the two calls.
    EXPECT_THAT(HintLog, ElementsAre("tabs:6", "categories:6", "links:6", "tabs:5", "categories:5",
                                     "links:5"));
}

TEST_F(DocumentTest, EmptyRecycleBinReportsAnEmptyBinAndAsksOtherwise) {
    Doc.OnEmptyRecycleBin();
    ASSERT_THAT(Prompts.AskedTexts(), ElementsAre("The Recycle Bin is already empty."));
    EXPECT_EQ(Prompts.Asked[0].Icon, EIcon::Information);

    Build("A | Old[Pan(p)]");
    const std::string question =
        "Are you sure you want to delete all the entries in the Recycle Bin permanently?";
    Prompts.Asked.clear();
    Prompts.Script({EAnswer::No});
    Doc.OnEmptyRecycleBin();
    EXPECT_EQ(Print(), "A | Old[Pan(p)]");
    EXPECT_THAT(Prompts.BusyChanges, IsEmpty()) << "the questions come without the wait cursor";
    Prompts.Script({EAnswer::Yes});
    ClearHints();
    Doc.OnEmptyRecycleBin();
    EXPECT_THAT(Prompts.AskedTexts(), ElementsAre(question, question));
    EXPECT_EQ(Prompts.Asked[0].Buttons, EButtons::YesNo);
    EXPECT_EQ(Print(), "A");
    EXPECT_THAT(Prompts.BusyChanges, ElementsAre(true, false))
        << "the records go under the wait cursor";
    EXPECT_THAT(Links.Hints, ElementsAre(13));
    ExpectSound();
}

// ---- settings ----

TEST_F(DocumentTest, SettingsAreStoredAndOnlyChangedDisplaySettingsRefreshTheViews) {
    // A position other than zero, so that keeping it and resetting it can be told apart below.
    Doc.SetKeywordScrollPos({1, 2});
    CDisplaySettings display = Doc.DisplaySettings();
    // Only the lifespan changes. It is stored in the profile, but as the display settings are
    // equal no view is refreshed and the scroll position stays.
    Doc.ApplySettings(display, 45, false, false);
    EXPECT_EQ(Doc.RecycleBinLifespan(), 45);
    // The fallback of 0 differs from 45, so a value that was never written would be noticed.
    EXPECT_EQ(Profile.GetInt(profile::SectionConfig, profile::RecycleBinLifespan, 0), 45);
    EXPECT_THAT(HintLog, IsEmpty());
    EXPECT_EQ(Doc.CurrentSelection().KeywordScrollPos, (CScrollPos{1, 2}));

    display.SortOrder = 0;
    Doc.ApplySettings(display, 45, false, false);
    EXPECT_THAT(HintLog, ElementsAre("tabs:12", "categories:12", "links:12"));
    // A new sort order moves the entries, so the old scroll position no longer points at the same
    // ones and goes back to the start.
    EXPECT_EQ(Doc.CurrentSelection().KeywordScrollPos, (CScrollPos{0, 0}));
    EXPECT_EQ(Doc.DisplaySettings().SortOrder, 0);
    EXPECT_TRUE(Profile.Has(profile::SectionConfig, "Sort Order"));
}

TEST_F(DocumentTest, AFixedStartupSelectionTakesTheCurrentOneOnlyWhenAsked) {
    Build("A B");
    Doc.SetMode(nullptr, true, ' ', false);
    Doc.SelectKeyword(nullptr, K("A"), false, false, false);
    // The third argument turns the fixed startup selection on and the fourth asks to take over the
    // current selection. Here the first happens without the second, so A must not show up in the
    // startup selection.
    Doc.ApplySettings(Doc.DisplaySettings(), 30, true, false);
    EXPECT_TRUE(Doc.StartWithFixedSelection());
    EXPECT_FALSE(Doc.StartupSelection().Keywords.Contains(K("A")));
    Doc.ApplySettings(Doc.DisplaySettings(), 30, true, true);
    EXPECT_TRUE(Doc.StartupSelection().Keywords.Contains(K("A")));
    // A lifespan outside what the page allows never purges the whole Recycle Bin at once.
    Doc.ApplySettings(Doc.DisplaySettings(), 0, true, false);
    // The 0 passed above does not get through; the lifespan still reads 30.
    EXPECT_EQ(Doc.RecycleBinLifespan(), 30);
}

TEST_F(DocumentTest, ChangedSearchOptionsRepeatARunningSearch) {
    CSearchSettings options = Doc.SearchSettings();
    Doc.StartSearch(nullptr, "spade", false);
    ClearHints();
    // The options are unchanged, so the running search is not repeated.
    Doc.ApplySearchOptions(options);
    EXPECT_THAT(HintLog, IsEmpty());
    options.SearchInURL = true;
    Doc.ApplySearchOptions(options);
    EXPECT_THAT(Links.Hints, ElementsAre(4));
    EXPECT_EQ(Doc.GetSearchText(), "spade");
    EXPECT_TRUE(Doc.SearchSettings().SearchInURL);
    // Repeating the search is not a step of the user's, so it adds nothing to go back to.
    EXPECT_TRUE(Doc.History().BackEntries().empty());

    // Changing to the hierarchical view ends the search. The option is then really changed, so the
    // missing hint comes from there being no search and not from equal settings.
    Doc.SetMode(nullptr, true, ' ', false);
    ClearHints();
    options.SearchInURL = false;
    Doc.ApplySearchOptions(options);
    EXPECT_THAT(Links.Hints, IsEmpty());
}

// ---- the collection file ----

class DocumentFileTest : public DocumentTest {
protected:
    CTempFolder Temp{"qv-doc-"};
    // Declared after Temp because it is initialised from Temp's path.
    std::filesystem::path Folder{Temp.Path};
};

TEST_F(DocumentFileTest, ChangesAreSavedAndLoadedBackWithTheStartupSelection) {
    CCollectionStore store(Folder.string());
    CQuorvantileDoc doc(Profile, Prompts, &store);
    ASSERT_EQ(doc.OnOpenDocument().Outcome, ELoadOutcome::Loaded);
    EXPECT_EQ(doc.GetPathName(), store.MainPath());
    BuildCollection(doc, "Garden[Spade(s)]");
    doc.SaveCollection();
    doc.SetMode(nullptr, true, ' ', false);
    // Selected only after the explicit save, so the file does not know this selection yet. Finding
    // it again below shows that closing the document stored it.
    doc.SelectKeyword(nullptr, FindKeyword(doc, "Garden"), false, false, true);
    doc.OnCloseDocument();

    // A second document on the same store has nothing in memory from the first, so what it shows
    // must come from the file.
    CQuorvantileDoc again(Profile, Prompts, &store);
    ASSERT_EQ(again.OnOpenDocument().Outcome, ELoadOutcome::Loaded);
    EXPECT_EQ(PrintCollection(again), "Garden[Spade(s)]");
    EXPECT_EQ(again.GetSingleSelectedKeyword(), FindKeyword(again, "Garden"));
    // Categories are found whatever the case of the letters: "GARDEN" gives the one named
    // "Garden".
    EXPECT_EQ(again.FindChildKeyword(nullptr, "GARDEN"), FindKeyword(again, "Garden"));
    // Restoring the startup selection must not count as a step in the history.
    EXPECT_FALSE(again.CanGoBack());
    EXPECT_THAT(CheckInvariants(again), IsEmpty());
    EXPECT_THAT(Prompts.Asked, IsEmpty());
}

TEST_F(DocumentFileTest, AFailedSaveWarnsWithTheFileAndKeepsTheCollection) {
    CCollectionStore store(Folder.string());
    CQuorvantileDoc doc(Profile, Prompts, &store);
    ASSERT_EQ(doc.OnOpenDocument().Outcome, ELoadOutcome::Loaded);
    // Removed only after the load has succeeded, so that the save is the step that fails.
    std::filesystem::remove_all(Folder);
    auto link = std::make_unique<CHyperlink>();
    link->Name = "Spade";
    // Adding the link saves at once, and this is where the warning comes from: no save is called
    // here explicitly, yet one prompt is recorded.
    doc.AddHyperlink(std::move(link), true);
    ASSERT_EQ(Prompts.Asked.size(), 1U);
    EXPECT_EQ(Prompts.Asked[0].Icon, EIcon::Warning);
    EXPECT_NE(Prompts.Asked[0].Text.find(store.MainPath()), std::string::npos);
    // The link stays in memory although it did not reach the disk, so a later save can still write
    // it.
    EXPECT_EQ(PrintCollection(doc), "Spade()");

    // The next change tries again and succeeds once the folder is back.
    std::filesystem::create_directories(Folder);
    EXPECT_TRUE(doc.SaveCollection());
    EXPECT_TRUE(std::filesystem::exists(store.MainPath()));
}

// Closing with a fixed start-up selection stores nothing of its own, but a change that an
// earlier save could not write must not go with the program: closing tries once more.
TEST_F(DocumentFileTest, ClosingSavesAgainWhatAFailedSaveLeftOnlyInMemory) {
    CCollectionStore store(Folder.string());
    CQuorvantileDoc doc(Profile, Prompts, &store);
    ASSERT_EQ(doc.OnOpenDocument().Outcome, ELoadOutcome::Loaded);
    doc.ApplySettings(doc.DisplaySettings(), 30, true, false);
    EXPECT_FALSE(doc.HasUnsavedChanges());
    std::filesystem::remove_all(Folder);
    BuildCollection(doc, "Garden[Spade(s)]");
    EXPECT_FALSE(doc.SaveCollection());
    EXPECT_TRUE(doc.HasUnsavedChanges());

    std::filesystem::create_directories(Folder);
    EXPECT_TRUE(doc.OnCloseDocument());
    EXPECT_FALSE(doc.HasUnsavedChanges());
    CQuorvantileDoc again(Profile, Prompts, &store);
    ASSERT_EQ(again.OnOpenDocument().Outcome, ELoadOutcome::Loaded);
    EXPECT_EQ(PrintCollection(again), "Garden[Spade(s)]");
}

TEST_F(DocumentFileTest, NothingIsSavedBeforeALoadOrWithAFixedStartupSelectionAtClose) {
    CCollectionStore store(Folder.string());
    CQuorvantileDoc doc(Profile, Prompts, &store);
    // Before a load the document is empty, and saving it would replace the user's collection with
    // nothing. The call is refused and no file is created.
    EXPECT_FALSE(doc.SaveCollection());
    EXPECT_FALSE(std::filesystem::exists(store.MainPath()));
    EXPECT_FALSE(Doc.SaveCollection()); // no store at all

    ASSERT_EQ(doc.OnOpenDocument().Outcome, ELoadOutcome::Loaded);
    doc.ApplySettings(doc.DisplaySettings(), 30, true, false);
    // Deleted after the settings are applied, so a file found after closing could only have been
    // written by the close.
    std::filesystem::remove(store.MainPath());
    doc.OnCloseDocument();
    EXPECT_FALSE(std::filesystem::exists(store.MainPath())) << "closing must not save";
}

} // namespace
} // namespace qv
