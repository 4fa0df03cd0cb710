/*
 * Drives CHelpDoc over a small help file and checks the state it reports. The fixture turns rows
 * into topics, writes them with WriteHelpFile to a temporary folder, opens the result and then
 * attaches a recorder for the hints. The tests select topics, change modes, search and step back
 * and forward, comparing State(), Content() and SearchResults() after each move. Topics are
 * compared by pointer, looked up by reference number in the open document. The last tests cover
 * files that are missing, foreign or removed after opening.
 */
#include "core/help/HelpDoc.h"
#include "core/collection/ProfileKeys.h"
#include "core/help/HelpFileReader.h"
#include "core/help/HelpTextElement.h"
#include "core/platform/MemoryProfile.h"
#include "support/ScriptedPrompts.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qv {
namespace {

// Records the hints a view receives, in order.
class CHintRecorder : public CHelpView {
public:
    // The sender is ignored; tests compare only which hints came and in what order.
    void OnHelpUpdate(CHelpView*, EHelpHint hint) override { Hints.push_back(hint); }
    std::vector<EHelpHint> Hints;
};

// Flat form of one topic, which Write turns into a CHelpTopicSource.
struct CTopicRow {
    int Reference;
    // Several rows have 0 here. An unknown context is expected to lead to topic 1, the first of
    // them.
    int Context;
    std::string Title;
    // The Reference of another row, or 0 for a top-level topic.
    int Parent;
    std::uint8_t Flags;
    std::vector<std::string> Synonyms;
    std::vector<std::string> Keywords;
    std::string Text; // one paragraph; empty: no text
};

// A small help file: a start topic, two chapters, two topics named "Import" under different
// chapters, a secondary topic, and texts to search in.
std::vector<CTopicRow> Fixture() {
    // The order of the rows matters, since searches and name lookups are expected to give topics
    // in this order. The wording matters too: "abc" against "ab cd" tells whole words from parts,
    // and the capital in "Browsers" tests case.
    return {
        {1, 0, "Welcome", 0, 0, {}, {}, "Quorvantile keeps your links."},
        {2, 0, "Dialogs", 0, 0, {}, {}, ""},
        {3, 15, "Import", 2, 0, {"Bringing links in"}, {"bookmarks"}, "Read a bookmark file."},
        {4, 0, "Commands", 0, 0, {}, {}, ""},
        {5, 32771, "Import", 4, 0, {}, {}, "The Import command opens the dialog."},
        {6, 16, "Export", 2, 0, {}, {"bookmarks"}, "Write an abc file for Browsers."},
        {7, 0, "Reference", 0, CHelpTopic::SecondaryFlag, {}, {}, ""},
        {8, 40, "Keys", 7, CHelpTopic::SecondaryFlag, {}, {}, "ab cd"},
    };
}

class HelpDocTest : public ::testing::Test {
protected:
    void SetUp() override {
        Path = (Folder / HelpFileName).string();
        Write(Fixture());
        ASSERT_TRUE(Doc.Open(Path));
        // The recorder is attached after Open, so its list starts empty and holds only the hints
        // caused by the test itself.
        Doc.AddView(&Recorder);
    }

    // Replaces the file on disk only. The document keeps the topics it has read, so a test that
    // writes other rows must call Open again.
    void Write(const std::vector<CTopicRow>& rows) {
        std::vector<CHelpTopicSource> sources;
        for (const CTopicRow& row : rows) {
            CHelpTopicSource source;
            source.Topic.Reference = row.Reference;
            source.Topic.Context = row.Context;
            source.Topic.Title = row.Title;
            source.Topic.ParentReference = row.Parent;
            source.Topic.Flags = row.Flags;
            source.Topic.Synonyms = row.Synonyms;
            source.Topic.Keywords = row.Keywords;
            // A row without text gets no element at all, which makes its content empty instead of
            // one blank paragraph.
            if (!row.Text.empty()) {
                auto text = std::make_unique<CHelpTextElement>();
                text->Text = row.Text;
                source.Content.push_back(std::move(text));
            }
            sources.push_back(std::move(source));
        }
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before anyone opens it. Binary mode keeps the bytes as they are; translated line ends
        // would shift the offsets stored in the file.
        std::ofstream(Path, std::ios::binary) << WriteHelpFile(sources);
    }

    // Gives null for an unknown reference. The topic belongs to Doc, so the pointer must not be
    // kept beyond Doc's topic list.
    const CHelpTopic* Topic(int reference) const {
        for (const auto& topic : Doc.Topics()) {
            if (topic->Reference == reference) {
                return topic.get();
            }
        }
        return nullptr;
    }
    // Joins title and matched text, as in "Import:bookmarks", so that one comparison covers both
    // and their order.
    std::vector<std::string> ResultTexts() const {
        std::vector<std::string> texts;
        for (const CHelpSearchResult& result : Doc.SearchResults()) {
            texts.push_back(result.Topic->Title + ":" + result.Text);
        }
        return texts;
    }
    // The options go first so that the new term is searched under them from the start.
    void Search(const std::string& term, CHelpSearchOptions options) {
        Doc.SetSearchOptions(options);
        Doc.StartSearch(nullptr, term, true);
    }

    // The order of these members matters: Folder is built from Temp.Path, and Doc is given Profile
    // and Prompts, so each must be declared after what it uses.
    CTempFolder Temp{"qv-helpdoc-"};
    std::filesystem::path Folder{Temp.Path};
    std::string Path;
    CMemoryProfile Profile;
    CScriptedPrompts Prompts;
    CHelpDoc Doc{Profile, Prompts};
    CHintRecorder Recorder;
};

TEST_F(HelpDocTest, OpensAtTheResetState) {
    EXPECT_EQ(Doc.Topics().size(), 8u);
    EXPECT_TRUE(Doc.State().ContentsMode);
    EXPECT_TRUE(Doc.State().RootSelected);
    EXPECT_FALSE(Doc.CanGoBack());
}

TEST_F(HelpDocTest, SelectContextFallsBackToTheDefaultTopic) {
    Doc.SelectContext(15, false);
    EXPECT_EQ(Doc.State().Topics, CHelpTopicRefs{Topic(3)});
    ASSERT_EQ(Doc.Content().size(), 1u);
    EXPECT_EQ(dynamic_cast<const CHelpTextElement&>(*Doc.Content()[0]).Text,
              "Read a bookmark file.");
    // No row has context 1681, so the selection falls back to topic 1.
    Doc.SelectContext(1681, false);
    EXPECT_EQ(Doc.State().Topics, CHelpTopicRefs{Topic(1)});
    // One hint for each of the two calls: the fallback is announced like an ordinary selection.
    EXPECT_EQ(Recorder.Hints,
              (std::vector{EHelpHint::SelectionChanged, EHelpHint::SelectionChanged}));
}

TEST_F(HelpDocTest, SelectContextWithoutAnyDefaultSelectsNothing) {
    // The only topic has context 3, so neither the wanted 99 nor a default with context 0 can be
    // found.
    Write({{1, 3, "Only", 0, 0, {}, {}, "x"}});
    ASSERT_TRUE(Doc.Open(Path));
    Doc.SelectContext(99, false);
    EXPECT_TRUE(Doc.State().Topics.empty());
    EXPECT_TRUE(Doc.Content().empty());
}

TEST_F(HelpDocTest, TwoShowHelpCallsLeaveOneBackStep) {
    // The first selection leaves no step behind; the second records the one that leads back to
    // topic 3.
    Doc.SelectContext(15, false);
    Doc.SelectContext(16, true);
    EXPECT_EQ(Doc.State().Topics, CHelpTopicRefs{Topic(6)});
    Doc.Back();
    EXPECT_EQ(Doc.State().Topics, CHelpTopicRefs{Topic(3)});
    EXPECT_FALSE(Doc.CanGoBack());
    EXPECT_TRUE(Doc.CanGoForward());
    EXPECT_EQ(Recorder.Hints.back(), EHelpHint::StateRestored);
}

TEST_F(HelpDocTest, SelectContextFromTheIndexSwitchesToContentsInOneStep) {
    Doc.SetMode(nullptr, false, 'I', true);
    // Leaves the index and selects topic 6 in one call. A single Back must undo both, returning
    // straight to the letter I.
    Doc.SelectContext(16, true);
    EXPECT_TRUE(Doc.State().ContentsMode);
    Doc.Back();
    EXPECT_FALSE(Doc.State().ContentsMode);
    EXPECT_EQ(Doc.State().Letter, 'I');
}

TEST_F(HelpDocTest, BackKeepsAHundredSteps) {
    // Alternating between two contexts makes each call change the state.
    const int contexts[] = {15, 16};
    Doc.SelectContext(0, false);
    // The 101 selections leave 101 earlier states, from the start topic up to the last but one.
    // With room for 100 the start topic drops out, so going back all the way ends at topic 3, the
    // first selection of the loop.
    for (int i = 0; i < 101; ++i) {
        Doc.SelectContext(contexts[i % 2], true);
    }
    int steps = 0;
    while (Doc.CanGoBack()) {
        Doc.Back();
        ++steps;
    }
    EXPECT_EQ(steps, 100);
    // The oldest step (the start topic) is gone.
    EXPECT_NE(Doc.State().Topics, CHelpTopicRefs{Topic(1)});
}

TEST_F(HelpDocTest, NewSelectionAfterBackClearsForward) {
    Doc.SelectContext(15, false);
    Doc.SelectContext(16, true);
    Doc.Back();
    ASSERT_TRUE(Doc.CanGoForward());
    // Topic 6 is waiting as the forward step here. Selecting topic 8 starts another path, from
    // which that step can no longer be reached.
    Doc.SelectContext(40, true);
    EXPECT_FALSE(Doc.CanGoForward());
}

TEST_F(HelpDocTest, StepsThatCompleteTheLastOneAreNotRecorded) {
    // Contents with nothing selected, then a topic: no step.
    Doc.SetMode(nullptr, true, ' ', false);
    Doc.SelectTopic(nullptr, Topic(3), false, true);
    EXPECT_FALSE(Doc.CanGoBack());
    // The letter list of I, then one of its names: one step (to the topic), not two.
    Doc.SetMode(nullptr, false, 'I', true);
    // FindTopics gives topics 3 and 5, both named "Import". The names and their topics are handed
    // over together as the selection.
    Doc.SelectNames(nullptr, {"Import"}, Doc.FindTopics({"Import"}, false), true);
    Doc.Back();
    EXPECT_TRUE(Doc.State().ContentsMode);
    EXPECT_EQ(Doc.State().Topics, CHelpTopicRefs{Topic(3)});
    // Clicking the letter of the list shown records nothing: the state does not change.
    Doc.SetMode(nullptr, false, 'I', true);
    // CanGoBack tells only whether there is a step, not how many, so this comparison alone would
    // miss a second one.
    const std::size_t steps = Doc.CanGoBack() ? 1 : 0;
    Doc.SetMode(nullptr, false, 'I', true);
    EXPECT_EQ(Doc.CanGoBack() ? 1u : 0u, steps);
    // This is the stronger check: had the repeated click been recorded, Back would show the letter
    // list again and not the contents.
    Doc.Back();
    EXPECT_TRUE(Doc.State().ContentsMode);
}

TEST_F(HelpDocTest, SearchOptions) {
    struct Case {
        const char* Term;
        // In order: search in topic names, search in text, whole words only, case sensitive. The
        // braces in the table fill the fields by position, so this order must match the struct.
        CHelpSearchOptions Options;
        std::vector<std::string> Expected;
    };
    // A topic is listed once even if it matches twice: topic 5 has "Import" in both title and
    // text. With names switched off, "bookmark" finds only topic 3, through "Read a bookmark
    // file."; its keyword no longer counts.
    const Case cases[] = {
        // Titles first; a name match carries the name, a text match the title.
        {"import", {true, true, false, false}, {"Import:Import", "Import:Import"}},
        {"links", {true, true, false, false}, {"Welcome:Welcome", "Import:Bringing links in"}},
        {"links", {false, true, false, false}, {"Welcome:Welcome"}},
        {"bookmark", {true, false, false, false}, {"Import:bookmarks", "Export:bookmarks"}},
        {"bookmark", {false, true, false, false}, {"Import:Import"}},
        {"browsers", {false, true, false, true}, {}},
        {"Browsers", {false, true, false, true}, {"Export:Export"}},
        // Whole words: ab finds "ab cd" but not "abc".
        {"ab", {true, true, true, false}, {"Keys:Keys"}},
        {"ab", {true, true, false, false}, {"Export:Export", "Keys:Keys"}},
    };
    for (const Case& c : cases) {
        Search(c.Term, c.Options);
        EXPECT_EQ(ResultTexts(), c.Expected) << c.Term;
    }
    // The stored values are those of the last case, true, true, false, false. The default of -1
    // tells a setting that was never written from a stored 0.
    EXPECT_EQ(Profile.GetInt(profile::SectionHelp, "Search Case Sensitiv", -1), 0);
    EXPECT_EQ(Profile.GetInt(profile::SectionHelp, "Search Whole Words Only", -1), 0);
    EXPECT_EQ(Profile.GetInt(profile::SectionHelp, "Search In Topics", -1), 1);
    EXPECT_EQ(Profile.GetInt(profile::SectionHelp, "Search In Text", -1), 1);
}

TEST_F(HelpDocTest, SearchState) {
    Doc.SelectContext(15, false);
    // Drops the hint of the selection above, so that only those of the search remain.
    Recorder.Hints.clear();
    Doc.StartSearch(nullptr, "export", true);
    // A search replaces the whole view: it leaves the contents mode, sets the letter to a blank
    // and clears the text of topic 3.
    EXPECT_TRUE(Doc.State().Search);
    EXPECT_FALSE(Doc.State().ContentsMode);
    EXPECT_EQ(Doc.State().Letter, ' ');
    EXPECT_TRUE(Doc.Content().empty());
    EXPECT_EQ(Recorder.Hints, std::vector{EHelpHint::SearchStarted});
    // Changing only the case option reruns the search without a new Back step.
    CHelpSearchOptions options = Doc.SearchOptions();
    options.CaseSensitive = true;
    Doc.SetSearchOptions(options);
    // The term is "export" but the title is "Export", so an empty list shows that the search ran
    // again with case respected.
    EXPECT_TRUE(Doc.SearchResults().empty());
    Doc.Back();
    EXPECT_TRUE(Doc.State().ContentsMode);
    // One Back was enough to reach the contents, which shows that the change of options added no
    // step.
    EXPECT_FALSE(Doc.CanGoBack());
    // Forward runs the search again with the options now set.
    Doc.Forward();
    EXPECT_TRUE(Doc.State().Search);
    EXPECT_TRUE(Doc.SearchResults().empty());
    EXPECT_EQ(Profile.GetInt(profile::SectionHelp, profile::SearchCaseSensitive, 0), 1);
}

TEST_F(HelpDocTest, FindTopicsByNamePath) {
    struct Case {
        // The first name may be a title, a synonym or a keyword; a second one narrows the result
        // by parent. "Import" alone gives topics 3 and 5, and adding "Dialogs" leaves only 3.
        std::vector<std::string> Path;
        std::vector<int> Expected;
    };
    const Case cases[] = {
        {{"Import"}, {3, 5}},
        {{"Import", "Dialogs"}, {3}},
        {{"Import", "Commands"}, {5}},
        {{"Bringing links in"}, {3}},
        {{"bookmarks"}, {3, 6}},
        {{"Dialogs"}, {2}},
        // Secondary topics only where nothing else matches.
        {{"Keys"}, {8}},
        {{"Reference"}, {7}},
        {{"Nothing"}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> found;
        for (const CHelpTopic* topic : Doc.FindTopics(c.Path, false)) {
            found.push_back(topic->Reference);
        }
        EXPECT_EQ(found, c.Expected) << c.Path.front();
    }
}

TEST_F(HelpDocTest, NamePathLeadsBackToTheTopic) {
    for (const auto& topic : Doc.Topics()) {
        const std::vector<std::string> path = Doc.GetNamePath(*topic);
        const CHelpTopicRefs found = Doc.FindTopics(path, false);
        // The topic only has to be among those found, because a path may fit several. The loop
        // includes the secondary topics.
        EXPECT_NE(std::find(found.begin(), found.end(), topic.get()), found.end()) << topic->Title;
    }
    // The parent is added because "Import" alone would also fit topic 5; "Export" is unique and
    // stands alone.
    EXPECT_EQ(Doc.GetNamePath(*Topic(3)), (std::vector<std::string>{"Import", "Dialogs"}));
    EXPECT_EQ(Doc.GetNamePath(*Topic(6)), std::vector<std::string>{"Export"});
    // For this secondary topic the parent comes first, the reverse of the order for topic 3.
    EXPECT_EQ(Doc.GetNamePath(*Topic(8)), (std::vector<std::string>{"Reference", "Keys"}));
}

TEST_F(HelpDocTest, MissingOrForeignFileIsReportedAndNotOpened) {
    // One answer for each message expected below. The separate document leaves the fixture's own
    // untouched.
    CScriptedPrompts prompts({EAnswer::Ok, EAnswer::Ok});
    CHelpDoc other(Profile, prompts);
    EXPECT_FALSE(other.Open((Folder / "missing.qvh").string()));
    std::ofstream(Folder / "foreign.qvh") << "not a help file";
    EXPECT_FALSE(other.Open((Folder / "foreign.qvh").string()));
    ASSERT_EQ(prompts.Asked.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this tests how the text
    // begins.
    EXPECT_EQ(prompts.Asked[0].Text.rfind("The help file '", 0), 0u);
    EXPECT_EQ(prompts.Asked[1].Text,
              "The file '" + (Folder / "foreign.qvh").string() + "' is not a valid help file.");
    EXPECT_EQ(prompts.Asked[1].Icon, EIcon::Warning);
}

TEST_F(HelpDocTest, ContentOfARemovedFileIsReportedAndEmpty) {
    Prompts.Script({EAnswer::Ok});
    // The file goes after Open has read the topics. The selection therefore still works, and only
    // the text, which is read from the file later, is lost.
    std::filesystem::remove(Path);
    Doc.SelectContext(15, false);
    EXPECT_EQ(Doc.State().Topics, CHelpTopicRefs{Topic(3)});
    EXPECT_TRUE(Doc.Content().empty());
    // The failed read is reported once, not again when Content() is called.
    EXPECT_EQ(Prompts.Asked.size(), 1u);
}

} // namespace
} // namespace qv
