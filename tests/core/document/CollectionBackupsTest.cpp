/*
 * Saves, lists and restores collections in a temporary folder to check the daily backups. A save
 * is what makes a backup: the first of a day sets aside the collection file as the day found it,
 * and later ones that day leave that copy alone. The list reads the backup folder newest first and
 * tells which files load; a restore puts one of them in the collection file's place after setting
 * the current one aside. Names and dates come from the clock, so the tests move a fixed clock and
 * run in UTC.
 */
#include "core/document/CollectionBackups.h"
#include "core/collection/CollectionSerializer.h"
#include "core/document/CollectionStore.h"
#include "core/document/QuorvantileDoc.h"
#include "core/platform/Clock.h"
#include "core/platform/MemoryProfile.h"
#include "support/CollectionNotation.h"
#include "support/RecordingView.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr Time Day = 24 * 60 * 60;
// 2026-12-18 12:00:00 UTC.
constexpr Time Noon = 1'797'595'200;

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string FileOf(std::string_view notation) {
    CCollection collection;
    BuildCollection(collection, notation);
    collection.StartupSelection.Reset();
    std::string bytes;
    // An ASSERT would not compile in a function that returns a value.
    EXPECT_TRUE(SerializeCollection(collection, bytes).Ok);
    return bytes;
}

std::vector<std::string> Dates(const std::vector<CBackupInfo>& list) {
    std::vector<std::string> dates;
    for (const CBackupInfo& info : list) {
        dates.push_back(info.Date);
    }
    return dates;
}

class CollectionBackupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Backups are named by the local date; the test fixes the zone.
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        // mkdtemp writes the real name over the six X in place, so it needs a writable buffer,
        // which afterwards holds the path.
        std::string pattern = (fs::temp_directory_path() / "qv-backups-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        Folder = pattern;
    }
    void TearDown() override { fs::remove_all(Folder); }

    std::string Folder;
    CFixedClock Clock{Noon};
    // Refers to Clock, so it has to be declared after it and is destroyed before it.
    CScopedClock Guard{Clock};
    CScriptedPrompts Prompts;
    CMemoryProfile Profile;
};

TEST_F(CollectionBackupsTest, TheFirstSaveOfADayKeepsACopyAndTheNewest15Stay) {
    CCollectionStore store(Folder);
    CCollection collection;
    BuildCollection(collection, "Garden[Spade(http://spade)]");
    ASSERT_TRUE(store.Save(collection).Ok);
    const std::string today = Folder + "/backups/QuorvantileLinks-2026-12-18.qvd";
    EXPECT_EQ(ReadFile(today), ReadFile(store.MainPath()));

    // Later saves that day leave the day's copy as it was.
    const std::string first = ReadFile(today);
    // BuildCollection adds to what the collection already holds, so it now has Garden with Spade
    // and also Kitchen; the counts at the end of this test rest on that.
    BuildCollection(collection, "Kitchen");
    ASSERT_TRUE(store.Save(collection).Ok);
    EXPECT_EQ(ReadFile(today), first);
    EXPECT_NE(ReadFile(store.MainPath()), first);

    // With the first day this makes 17 backups, 2026-12-18 to 2027-01-03. Fifteen are kept, so
    // those of the 18th and 19th go and 2026-12-20 is the oldest left.
    for (int day = 1; day <= 16; ++day) {
        Clock.Set(Noon + day * Day);
        ASSERT_TRUE(store.Save(collection).Ok);
    }
    const std::vector<CBackupInfo> list = store.Backups().List();
    ASSERT_EQ(list.size(), CCollectionBackups::Kept);
    EXPECT_EQ(list.front().Date, "2027-01-03");
    EXPECT_EQ(list.back().Date, "2026-12-20");
    EXPECT_TRUE(list.front().Loads);
    EXPECT_EQ(list.front().Links, 1u);
    EXPECT_EQ(list.front().Categories, 2u);
}

TEST_F(CollectionBackupsTest, TheDaysBackupIsTheCollectionAsTheDayFoundIt) {
    CCollectionStore store(Folder);
    CCollection collection;
    BuildCollection(collection, "Garden");
    ASSERT_TRUE(store.Save(collection).Ok);
    const std::string garden = ReadFile(store.MainPath());
    BuildCollection(collection, "Kitchen");
    ASSERT_TRUE(store.Save(collection).Ok);
    const std::string evening = ReadFile(store.MainPath());
    EXPECT_EQ(ReadFile(Folder + "/backups/QuorvantileLinks-2026-12-18.qvd"), garden)
        << "the first save of all keeps what it writes";

    // The next morning's first change, a slip that empties the collection: the day's backup
    // holds everything saved the day before, the evening's change too.
    Clock.Set(Noon + Day);
    CCollection emptied;
    emptied.StartupSelection.Reset();
    // The copy has to be taken before the new file replaces the old one; taken afterwards it would
    // hold the empty collection.
    ASSERT_TRUE(store.Save(emptied).Ok);
    EXPECT_EQ(ReadFile(Folder + "/backups/QuorvantileLinks-2026-12-19.qvd"), evening);
    EXPECT_NE(ReadFile(store.MainPath()), evening);
}

TEST_F(CollectionBackupsTest, TheListSaysWhichBackupsLoadAndTheNewestThatLoadsIsOffered) {
    CCollectionBackups backups(Folder + "/QuorvantileLinks.qvd");
    // No save has run in this test, so the folder the list reads has to be made by hand.
    fs::create_directory(backups.Folder());
    const auto put = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(backups.Folder() + "/" + name, std::ios::binary) << bytes;
    };
    put("QuorvantileLinks-2026-12-01.qvd", FileOf("A[a(http://a)] B"));
    put("QuorvantileLinks-2026-12-02.qvd", FileOf("A[a(http://a) b(http://b)]"));
    // Cut to 20 bytes so that it cannot load. The time in its name makes it newer than the plain
    // backup of the same day.
    put("QuorvantileLinks-2026-12-02-183005.qvd", FileOf("A").substr(0, 20));
    put("QuorvantileLinks-2026-12-3.qvd", FileOf("A")); // not a name a backup gets
    put("Other-2026-12-04.qvd", FileOf("A"));

    const std::vector<CBackupInfo> list = backups.List();
    EXPECT_EQ(Dates(list),
              (std::vector<std::string>{"2026-12-02 18:30:05", "2026-12-02", "2026-12-01"}));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FALSE(list[0].Loads);
    EXPECT_NE(list[0].Error.find("damaged"), std::string::npos) << list[0].Error;
    EXPECT_EQ(list[2].Links, 1u);
    EXPECT_EQ(list[2].Categories, 2u);

    // The newest file of all is the damaged one, so the search has to pass over it to the next.
    const std::optional<CBackupInfo> newest = backups.NewestThatLoads();
    ASSERT_TRUE(newest.has_value());
    EXPECT_EQ(newest->Date, "2026-12-02");
    EXPECT_EQ(newest->Links, 2u);
}

TEST_F(CollectionBackupsTest, ARestoreKeepsTheCollectionAsABackupFirst) {
    CCollectionStore store(Folder);
    CCollection empty;
    empty.StartupSelection.Reset();
    ASSERT_TRUE(store.Save(empty).Ok); // today's backup: the empty collection
    CQuorvantileDoc doc(Profile, Prompts, &store);
    ASSERT_EQ(doc.OnOpenDocument().Outcome, ELoadOutcome::Loaded);
    std::vector<std::string> hints;
    CRecordingView view("view", &hints);
    doc.AddView(view);
    BuildCollection(doc, "Garden[Spade(http://spade)]");
    // Today's backup exists already, so this save adds none and the list still holds just the
    // empty collection.
    ASSERT_TRUE(doc.SaveCollection());
    const std::vector<CBackupInfo> before = store.Backups().List();
    ASSERT_EQ(before.size(), 1u);
    // A restore names its backup by date and time. One minute on, the name cannot be mistaken for
    // the day's own, and it reads 12:01:00 below.
    Clock.Advance(60);

    ASSERT_TRUE(doc.RestoreBackup(before[0].Path));
    EXPECT_EQ(PrintCollection(doc), "");
    EXPECT_TRUE(doc.CurrentSelection().RootSelected);
    EXPECT_EQ(ReadFile(store.MainPath()), ReadFile(before[0].Path));
    EXPECT_EQ(hints, (std::vector<std::string>{"view:1", "view:10"}));
    const std::vector<CBackupInfo> after = store.Backups().List();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].Date, "2026-12-18 12:01:00");
    EXPECT_EQ(after[0].Links, 1u) << "the replaced collection is a backup";
    EXPECT_TRUE(Prompts.Asked.empty());

    // A backup that does not load changes nothing.
    const std::string damaged = store.Backups().Folder() + "/QuorvantileLinks-2026-12-17.qvd";
    std::ofstream(damaged, std::ios::binary) << "Quorvantile but not really";
    const std::string saved = ReadFile(store.MainPath());
    EXPECT_FALSE(doc.RestoreBackup(damaged));
    ASSERT_EQ(Prompts.Asked.size(), 1u);
    EXPECT_NE(Prompts.Asked[0].Text.find(damaged), std::string::npos);
    EXPECT_EQ(ReadFile(store.MainPath()), saved);
    // The list counts damaged files too: two backups from before and this one. The failed restore
    // must not have set the collection aside again.
    EXPECT_EQ(store.Backups().List().size(), 3u);
}

// The category tree clears the selection when it is rebuilt for a new mode; after a restore the
// restored collection's start-up selection must still hold, or New Category and Paste stay off.
class CTreeLikeView : public CDocumentView {
public:
    explicit CTreeLikeView(CQuorvantileDoc& document) : Document(document) {}
    // Runs while the document is still telling its views, so a start-up selection made before that
    // would be wiped out here; it has to be made, or made again, after the views are told.
    void OnUpdate(CDocumentView*, EHint hint, const CHintObject&) override {
        if (hint == EHint::ModeChanged) {
            Document.ClearSelection(this);
        }
    }

private:
    CQuorvantileDoc& Document;
};

TEST_F(CollectionBackupsTest, ARestoredCollectionStartsFromItsStartupSelection) {
    CCollectionStore store(Folder);
    CCollection empty;
    empty.StartupSelection.Reset();
    ASSERT_TRUE(store.Save(empty).Ok);
    CQuorvantileDoc doc(Profile, Prompts, &store);
    ASSERT_EQ(doc.OnOpenDocument().Outcome, ELoadOutcome::Loaded);
    CTreeLikeView tree(doc);
    doc.AddView(tree);
    BuildCollection(doc, "Garden[Spade(http://spade)]");
    ASSERT_TRUE(doc.SaveCollection());
    const std::vector<CBackupInfo> backups = store.Backups().List();
    ASSERT_EQ(backups.size(), 1u);

    ASSERT_TRUE(doc.RestoreBackup(backups[0].Path));
    EXPECT_TRUE(doc.CurrentSelection().RootSelected);
    EXPECT_TRUE(doc.CanNewKeyword());
}

TEST_F(CollectionBackupsTest, ADamagedCollectionIsKeptWhenABackupTakesItsPlace) {
    CCollectionStore store(Folder);
    CCollection collection;
    BuildCollection(collection, "Garden[Spade(http://spade)]");
    ASSERT_TRUE(store.Save(collection).Ok);
    std::ofstream(store.MainPath(), std::ios::binary | std::ios::trunc) << "damaged";

    const std::optional<CBackupInfo> newest = store.Backups().NewestThatLoads();
    ASSERT_TRUE(newest.has_value());
    // Returns the error text, so an empty string means success.
    EXPECT_EQ(store.ReplaceWithBackup(*newest), "");
    EXPECT_EQ(ReadFile(store.MainPath()), ReadFile(newest->Path));
    // The name ends in the fixed clock's date and time, noon in UTC.
    EXPECT_EQ(ReadFile(store.MainPath() + ".damaged-2026-12-18-120000"), "damaged");
}

} // namespace
} // namespace qv
