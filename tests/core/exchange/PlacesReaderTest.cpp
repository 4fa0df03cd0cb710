/*
 * Checks the reading of Firefox bookmarks from its SQLite database, both as a plain list from
 * ReadPlacesBookmarks and as links filed by the importer. CPlacesWriter builds the databases, and
 * its lifetime matters: most tests let it go out of scope before reading, while the last two keep
 * it open to act as a running browser. Broken, foreign and looped databases follow the normal
 * cases. Several tests compare the contents of the folder before and after, since reading must not
 * change the profile.
 */
#include "BrowserFixture.h"
#include "ExchangeFixture.h"

#include "core/exchange/BrowserBookmarkImporter.h"
#include "core/exchange/PlacesReader.h"
#include "support/PlacesWriter.h"

#include <sqlite3.h>

#include <filesystem>

namespace qv {
namespace {

using Places = CPlacesWriter;

// Menu: a folder with a bookmark (an address with &), a separator, a bookmarklet and a
// query; an untitled bookmark. Toolbar: one bookmark. Other bookmarks: empty. Tags: a tag
// entry, which is no bookmark of its own.
void WriteSample(CPlacesWriter& places) {
    // The value returned is the handle of the new folder, which later calls take as the parent.
    const auto kitchen = places.Folder(Places::Menu,
                                       "K\xC3\xBC"
                                       "che & Haus",
                                       1'500'000'000);
    // The two numbers are the times of adding and of the last change, in seconds. Where only one
    // is given, as for Debian, the reader reports it for both.
    places.Bookmark(kitchen, "Rezepte", "https://example.com/r?s=1&t=2", 1'500'000'100,
                    1'500'000'200);
    places.Separator(kitchen);
    places.Bookmark(kitchen, "Dark mode", "javascript:void(document.body.style.background='#000')");
    places.Bookmark(kitchen, "Most visited", "place:sort=8&maxResults=10");
    places.Bookmark(Places::Menu, "", "https://untitled.example/", 1'500'000'300);
    places.Bookmark(Places::Toolbar, "Debian", "https://www.debian.org/", 1'500'000'400);
    const auto tag = places.Folder(Places::Tags, "cooking");
    // The same address as Rezepte, now below a tag. If tag entries were read as bookmarks, the
    // import would have a fourth link or ask about a similar one.
    places.Bookmark(tag, "", "https://example.com/r?s=1&t=2");
}

class PlacesReaderTest : public ExchangeTest {
protected:
    CTempFolder Folder;
    // Built from Folder, which therefore has to be declared first.
    std::string Path = Folder / "places.sqlite";

    // The importer is given the profile folder, not the file, and finds the database in it by
    // name. The file must thus be called places.sqlite, and the last part of the path passed here
    // is dropped.
    void Import(const std::string& path) {
        CImportContext context(Doc, Questions);
        CBrowserBookmarkImporter importer(context, EBrowser::Firefox);
        importer.Import("Imported Links", std::filesystem::path(path).parent_path().string());
    }
};

TEST_F(PlacesReaderTest, ReadsTheTreeFirefoxShows) {
    {
        CPlacesWriter places(Path);
        WriteSample(places);
    }
    const CBrowserBookmarksResult read = ReadPlacesBookmarks(Path);
    ASSERT_TRUE(read.Ok()) << read.Error;
    // Each line is F for a folder or L for a link, then its depth, title, address and the two
    // times. What is in the menu stands at depth 0, whereas the toolbar is a folder of its own
    // with its bookmark at depth 1. The empty "Other bookmarks" does not appear.
    EXPECT_EQ(PrintBookmarks(read.Bookmarks),
              (std::vector<std::string>{
                  "F0 K\xC3\xBC"
                  "che & Haus",
                  "L1 Rezepte <https://example.com/r?s=1&t=2> 1500000100/1500000200",
                  "L0  <https://untitled.example/> 1500000300/1500000300",
                  "F0 Bookmarks Toolbar",
                  "L1 Debian <https://www.debian.org/> 1500000400/1500000400",
              }));
    // Separators, bookmarklets and queries are left out of the list but counted.
    EXPECT_EQ(read.Bookmarks.Separators, 1);
    EXPECT_EQ(read.Bookmarks.Bookmarklets, 1);
    EXPECT_EQ(read.Bookmarks.Queries, 1);
}

TEST_F(PlacesReaderTest, ImportFilesFoldersAndKeepsTheDates) {
    {
        CPlacesWriter places(Path);
        WriteSample(places);
    }
    Import(Path);
    // The bookmark without a title is named by its address. It precedes the toolbar in the
    // database but is printed after it, as the tree shows folders first.
    EXPECT_EQ(Tree(), "'Imported Links'['K\xC3\xBC"
                      "che & Haus'[Rezepte(https://example.com/r?s=1&t=2)] "
                      "'Bookmarks Toolbar'[Debian(https://www.debian.org/)] "
                      "https://untitled.example/(https://untitled.example/)]");
    EXPECT_EQ(Prompts.AskedTexts(),
              std::vector<std::string>{"3 links have been imported successfully."});
    const CHyperlink* recipes = FindLink(Doc, "Rezepte");
    ASSERT_NE(recipes, nullptr);
    EXPECT_TRUE(recipes->Imported);
    EXPECT_EQ(recipes->CreationDate, 1'500'000'100);
    EXPECT_EQ(recipes->ModificationDate, 1'500'000'200);
    const CHyperlink* debian = FindLink(Doc, "Debian");
    ASSERT_NE(debian, nullptr);
    // Its two times are equal in the database, and the import turns that into 0. Rezepte, with
    // 1500000200 against 1500000100, keeps its date above.
    EXPECT_EQ(debian->ModificationDate, 0); // never changed after it was added
}

TEST_F(PlacesReaderTest, ImportingTwiceWithSkipAddsNothing) {
    {
        CPlacesWriter places(Path);
        WriteSample(places);
    }
    Import(Path);
    const std::string first = Tree();
    Questions.Answers = {CExistingLinkAnswer{ImportChoiceSkip, true}};
    Import(Path);
    EXPECT_EQ(Tree(), first);
    // Only the last message counts, because the one of the first import is still in the list.
    EXPECT_EQ(Prompts.AskedTexts().back(),
              "Import has successfully completed. No links have been imported.");
}

// Every way a database can be unusable ends with a message naming the file, and the
// collection is as it was: no destination category, nothing saved.
TEST_F(PlacesReaderTest, UnusableDatabaseChangesNothing) {
    std::string valid;
    {
        // The writer is gone before the file is read, so that the bytes taken as valid are those
        // of a finished database.
        const std::string source = Folder / "source.sqlite";
        CPlacesWriter places(source);
        WriteSample(places);
    }
    valid = ReadFile(Folder / "source.sqlite");
    // For "header only" the expected text is empty, which find() locates at position 0 in any
    // string; that case checks only that reading fails and that the message names the file.
    struct CCase {
        const char* Name;
        std::string Bytes;
        const char* Says;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"text", "this is no database at all, just words", "file is not a database"},
        {"truncated", valid.substr(0, valid.size() / 2), "malformed"},
        {"header only", valid.substr(0, 100), ""},
    };
    for (const CCase& test : cases) {
        SCOPED_TRACE(test.Name);
        const std::string path = Folder / (std::string(test.Name) + ".sqlite");
        WriteFile(path, test.Bytes);
        const CBrowserBookmarksResult read = ReadPlacesBookmarks(path);
        ASSERT_FALSE(read.Ok());
        EXPECT_NE(read.Error.find("'" + path + "'"), std::string::npos) << read.Error;
        EXPECT_NE(read.Error.find(test.Says), std::string::npos) << read.Error;
        // ReadPlacesBookmarks takes any path, but the importer looks only for places.sqlite in the
        // folder, so the file is renamed before the second half of the case.
        std::filesystem::rename(path, Path);
        Prompts.Asked.clear();
        Import(Path);
        // An empty string, not 'Imported Links': the destination must not be created before the
        // database has proved readable.
        EXPECT_EQ(Tree(), "");
        ASSERT_EQ(Prompts.Asked.size(), 1u);
        EXPECT_EQ(Prompts.Asked[0].Icon, EIcon::Warning);
        std::filesystem::remove(Path);
    }
    const CBrowserBookmarksResult missing = ReadPlacesBookmarks(Folder / "missing.sqlite");
    EXPECT_NE(missing.Error.find("missing.sqlite"), std::string::npos);
}

TEST_F(PlacesReaderTest, DatabaseOfAnotherProgramIsRefused) {
    // Uses SQLite directly, as CPlacesWriter would create the Firefox tables. The file is a sound
    // database, so the error can only come from the query for the missing table.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes (text); INSERT INTO notes VALUES ('x');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const CBrowserBookmarksResult read = ReadPlacesBookmarks(Path);
    EXPECT_NE(read.Error.find("no such table: moz_bookmarks"), std::string::npos) << read.Error;
}

TEST_F(PlacesReaderTest, FolderLoopIsWalkedOnce) {
    {
        CPlacesWriter places(Path);
        const auto outer = places.Folder(Places::Menu, "Outer");
        const auto inner = places.Folder(outer, "Inner");
        places.Bookmark(inner, "Deep", "https://deep.example/");
        // A damaged tree: the menu now also hangs below its own grandchild.
        places.Execute("UPDATE moz_bookmarks SET parent = " + std::to_string(inner) +
                       " WHERE guid = 'menu________'");
    }
    // The chain is now menu, Outer, Inner and menu again. Following parents without remembering
    // visited folders would never end. The menu has also left its usual parent and must still be
    // found; each entry then appears once, with Deep at depth 2.
    const CBrowserBookmarksResult read = ReadPlacesBookmarks(Path);
    ASSERT_TRUE(read.Ok()) << read.Error;
    EXPECT_EQ(
        PrintBookmarks(read.Bookmarks),
        (std::vector<std::string>{"F0 Outer", "F1 Inner", "L2 Deep <https://deep.example/> 0/0"}));
}

// Reading never writes into the profile: not the database, not a journal, no new file.
TEST_F(PlacesReaderTest, ReadingLeavesTheProfileAsItWas) {
    {
        CPlacesWriter places(Path);
        WriteSample(places);
    }
    // Taken after the writer has closed, so that its own last writes do not count as a change.
    const auto before = FolderContents(Folder.Path);
    ASSERT_TRUE(ReadPlacesBookmarks(Path).Ok());
    EXPECT_EQ(FolderContents(Folder.Path), before);
}

// A running Firefox keeps its newest changes in places.sqlite-wal; they come along, read
// from a private copy, and the browser's files stay as they are.
TEST_F(PlacesReaderTest, ChangesStillInTheWriteAheadLogAreRead) {
    // Stays open to the end of the test: when the last connection to a database closes, SQLite
    // moves the log into the main file and deletes it, and there would be nothing left to test.
    CPlacesWriter places(Path, "wal");
    // Keeps SQLite from moving the log into the main file by itself once it has grown.
    places.Execute("PRAGMA wal_autocheckpoint = 0");
    places.Bookmark(Places::Menu, "Committed", "https://committed.example/");
    // Makes sure the case is the intended one, with the bookmark still in the log.
    ASSERT_GT(std::filesystem::file_size(Path + "-wal"), 0u);
    const auto before = FolderContents(Folder.Path);
    const CBrowserBookmarksResult read = ReadPlacesBookmarks(Path);
    ASSERT_TRUE(read.Ok()) << read.Error;
    ASSERT_EQ(read.Bookmarks.Entries.size(), 1u);
    EXPECT_EQ(read.Bookmarks.Entries[0].Title, "Committed");
    EXPECT_EQ(FolderContents(Folder.Path), before);
    // The writer goes on undisturbed.
    places.Bookmark(Places::Menu, "Later", "https://later.example/");
    // The second bookmark was written after the first read, so each call has to look at the log
    // anew.
    EXPECT_EQ(ReadPlacesBookmarks(Path).Bookmarks.Entries.size(), 2u);
}

// A writer in the middle of a transaction holds the lock and a hot journal: the reader is
// not blocked and sees the last committed state.
TEST_F(PlacesReaderTest, LockedDatabaseReadsAsLastCommitted) {
    CPlacesWriter places(Path);
    places.Bookmark(Places::Menu, "Committed", "https://committed.example/");
    // With hardly any cache SQLite must write changed pages to the file before the commit, so the
    // file itself holds unfinished data and only the journal can undo it.
    places.Execute("PRAGMA cache_size = 1");
    places.Begin();
    for (int i = 0; i < 200; ++i) { // enough to spill pages into the file
        // The 200 extra characters make the addresses alone more than 40,000 bytes, far beyond a
        // cache of one page.
        places.Bookmark(Places::Menu, "Pending " + std::to_string(i),
                        "https://pending.example/" + std::to_string(i) + std::string(200, 'x'));
    }
    const auto before = FolderContents(Folder.Path);
    const CBrowserBookmarksResult read = ReadPlacesBookmarks(Path);
    ASSERT_TRUE(read.Ok()) << read.Error;
    // None of the 200 pending bookmarks may show, although parts of them are already in the file.
    EXPECT_EQ(PrintBookmarks(read.Bookmarks),
              std::vector<std::string>{"L0 Committed <https://committed.example/> 0/0"});
    EXPECT_EQ(FolderContents(Folder.Path), before);
    // The transaction can still be completed after the read, so the reader has not taken the lock
    // or the journal away from the writer.
    places.Commit();
}

} // namespace
} // namespace qv
