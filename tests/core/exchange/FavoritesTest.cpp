/*
 * Carries links between a collection and a folder tree of shortcut files, where a category becomes
 * a folder and a link becomes a file ending in .url, and checks both directions. The first tests
 * call the helpers for file names, shortcut texts and the favorites folder directly. The others
 * run the importer or the exporter on real files in a temporary folder, then compare the printed
 * tree, the messages shown and the questions asked. Messages and questions pile up in the fixture,
 * so a test that exports twice clears them before it checks the next run. Scripted answers are
 * used up in order, and a question without one fails the test.
 */
#include "ExchangeFixture.h"

#include "core/exchange/ExchangeTexts.h"
#include "core/exchange/ExportContext.h"
#include "core/exchange/FavoritesImporter.h"
#include "core/exchange/FileName.h"
#include "core/exchange/ShortcutFile.h"

#include <fcntl.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {
namespace {

// Forbidden characters, the NUL byte among them, turn into blanks before the ends are trimmed, so
// "/" ends up empty and gets the same "_" as an empty name. The names "." and ".." stand for
// folders in a path and become underscores, while "..." is an ordinary name and stays. The limit
// is 240 bytes, not characters: 239 x and a two-byte letter make 241 bytes, and because a cut at
// 240 would split the letter, all of it goes.
TEST(FileNameTest, MakesSafeFileNames) {
    const std::pair<std::string, std::string> cases[] = {
        {"A:B", "A B"},
        {"Work/Private", "Work Private"},
        {" \\/:*?\"<>| x |", "x"},
        {"", "_"},
        {"/", "_"},
        {" . ", "_"},
        {"..", "__"},
        {"../..", ".. .."},
        {"...", "..."},
        {std::string("a\0b", 3), "a b"},
        {std::string(300, 'x'), std::string(240, 'x')},
        {std::string(239, 'x') + "\xC3\xA4", std::string(239, 'x')},
    };
    for (const auto& [name, form] : cases) {
        EXPECT_EQ(MakeFileName(name), form) << name;
    }
}

TEST(ShortcutFileTest, ReadsAndSetsTheAddress) {
    // Section and key match in any case, and the blanks and quotes around the value are dropped.
    EXPECT_EQ(ReadShortcutAddress("[internetshortcut]\nurl = \"http://q\" \n"), "http://q");
    // A URL key counts only inside the InternetShortcut section, and the first one there wins:
    // "yes", neither the earlier "no" nor the later "2".
    EXPECT_EQ(ReadShortcutAddress("[Other]\nURL=no\n[InternetShortcut]\nIDList=\nURL=yes\nURL=2\n"),
              "yes");
    EXPECT_EQ(ReadShortcutAddress("[DEFAULT]\nBASEURL=x\n"), "");
    // The single byte E4 is not valid UTF-8, so it is read as a one-byte character and comes back
    // as the two bytes of the same letter.
    EXPECT_EQ(ReadShortcutAddress("[InternetShortcut]\r\nURL=http://\xE4\r\n"), "http://\xC3\xA4");
    // An existing URL line is replaced in place and the other lines stay. Without one, the new
    // line goes after the last filled line of the section, before the blank line that parts it
    // from the next section. A text that lacks its final line end gets one first, since the key
    // would otherwise be glued to the last line.
    struct CCase {
        const char* Before;
        const char* After;
    } cases[] = {
        {"", "[InternetShortcut]\r\nURL=http://new\r\n"},
        {"[InternetShortcut]\r\nURL=old\r\nIconIndex=0\r\n",
         "[InternetShortcut]\r\nURL=http://new\r\nIconIndex=0\r\n"},
        {"[{0002}]\nProp3=19,2\n[InternetShortcut]\nIDList=\n\n[Other]\nURL=keep\n",
         "[{0002}]\nProp3=19,2\n[InternetShortcut]\nIDList=\nURL=http://"
         "new\r\n\n[Other]\nURL=keep\n"},
        {"[InternetShortcut]\nIDList=", "[InternetShortcut]\nIDList=\r\nURL=http://new\r\n"},
        {"[Other]\nA=1", "[Other]\nA=1\r\n[InternetShortcut]\r\nURL=http://new\r\n"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(SetShortcutAddress(test.Before, "http://new"), test.After) << test.Before;
    }
    // A line break inside an address would start a new line of the file, so the pair of CR and LF
    // is written as one blank.
    EXPECT_EQ(SetShortcutAddress("", "a\r\nb"), "[InternetShortcut]\r\nURL=a b\r\n");
    EXPECT_EQ(ReadShortcutFileAddress(std::string(QV_TEST_DATA) + "/exchange/debian.url"),
              "https://www.debian.org/News/");
}

// Each step adds a source that the next check must see: nothing at all, then the folder in the
// home directory, then the profile entry, which wins although the home folder still exists.
TEST(FavoritesFolderTest, ProfileFirstThenHome) {
    CTempFolder home;
    CMemoryProfile profile;
    EXPECT_EQ(GetFavoritesFolder(profile, home.Path), std::nullopt);
    ::mkdir((home / "Favorites").c_str(), 0700);
    EXPECT_EQ(GetFavoritesFolder(profile, home.Path), home / "Favorites");
    profile.SetString("Settings", "Favorites Folder", "/elsewhere");
    EXPECT_EQ(GetFavoritesFolder(profile, home.Path), "/elsewhere");
}

// Both contexts work on the same document and the same scripted questions, so an answer left over
// from an import would be taken by a later export.
class FavoritesTest : public ExchangeTest {
protected:
    CTempFolder Temp;
    CImportContext Import{Doc, Questions};
    CExportContext Export{Doc, Questions};
};

TEST_F(FavoritesTest, ImportsTheFolderTree) {
    const std::string folder = Temp / "Favorites";
    // Works on a copy, because the test adds an empty folder and two symbolic links to the tree.
    std::filesystem::copy(std::string(QV_TEST_DATA) + "/exchange/favorites", folder,
                          std::filesystem::copy_options::recursive);
    ::mkdir((folder + "/Empty").c_str(), 0700);
    ::symlink(".", (folder + "/Loop").c_str());
    ::symlink("GNU.url", (folder + "/Linked.url").c_str());
    // One answer is enough: Linked.url is a symbolic link to GNU.url, so it is read like a file
    // and has the address of a link just imported. Loop points at its own folder and would never
    // end if it were followed.
    Questions.Answers = {CExistingLinkAnswer{ImportChoiceImport, false}};
    CFavoritesImporter(Import).Import("Imported Links", folder);
    EXPECT_EQ(Prompts.AskedTexts(),
              std::vector<std::string>{"6 links have been imported successfully."});
    // Hidden files, desktop.ini and other files are skipped, empty folders arrive, links to
    // folders are not followed, a favorite without an address arrives without one.
    EXPECT_EQ(Tree(), "'Imported Links'[Empty Links[Debian(https://www.debian.org/)] "
                      "News[Deutsch['heise online'(https://www.heise.de/)] LWN(https://lwn.net/) "
                      "'No address'()] GNU(https://www.gnu.org/) Linked(https://www.gnu.org/)]");
    EXPECT_EQ(Questions.Asked, std::vector<std::string>{"import Linked ~ GNU"});
}

// Without a folder, both directions show the same message, and the import does not even leave an
// empty category behind.
TEST_F(FavoritesTest, NoFavoritesFolder) {
    CFavoritesImporter(Import).Import("Imported Links", std::nullopt);
    EXPECT_FALSE(Export.ExportFavorites("Quorvantile", std::nullopt));
    EXPECT_EQ(Prompts.AskedTexts(),
              (std::vector<std::string>{texts::FavoritesNotFound, texts::FavoritesNotFound}));
    EXPECT_EQ(Tree(), "");
}

TEST_F(FavoritesTest, UnreadableFolderIsReported) {
    CFavoritesImporter(Import).Import("Imported Links", Temp / "missing");
    // Stops here on a wrong count, because the next lines index both messages.
    ASSERT_EQ(Prompts.AskedTexts().size(), 2U);
    EXPECT_NE(Prompts.AskedTexts()[0].find(Temp / "missing"), std::string::npos);
    EXPECT_EQ(Prompts.AskedTexts()[1], texts::ImportAborted);
}

TEST_F(FavoritesTest, ExportWritesFoldersAndShortcuts) {
    // The Bin link is not exported, which leaves four: 'A:B', '..', x and Top.
    BuildCollection(Doc, "'Work/Private'['A:B'(http://ab) '..'(http://dots)] '.'[x(http://x)] "
                         "Top(http://top) | Bin[Gone(http://gone)]");
    EXPECT_TRUE(Export.ExportFavorites("Quorvantile", Temp.Path));
    EXPECT_EQ(Prompts.AskedTexts(),
              std::vector<std::string>{"4 links have been exported successfully."});
    const std::string base = Temp / "Quorvantile";
    EXPECT_EQ(ReadFile(base + "/Top.url"), "[InternetShortcut]\r\nURL=http://top\r\n");
    EXPECT_EQ(ReadShortcutFileAddress(base + "/Work Private/A B.url"), "http://ab");
    EXPECT_EQ(ReadShortcutFileAddress(base + "/Work Private/__.url"), "http://dots");
    EXPECT_EQ(ReadShortcutFileAddress(base + "/_/x.url"), "http://x");
    EXPECT_FALSE(std::filesystem::exists(base + "/Bin"));

    // Reading the export back gives the same links.
    CScriptedPrompts prompts;
    // A second document keeps the imported links apart from the exported ones. The script holds no
    // answers, so any question about a similar link would fail the test. Names come back in their
    // file form, 'A B' for 'A:B'.
    CQuorvantileDoc doc(Profile, prompts);
    CImportContext context(doc, Questions);
    CFavoritesImporter(context).Import("Back", base);
    EXPECT_EQ(
        PrintCollection(doc),
        "Back['Work Private'['A B'(http://ab) __(http://dots)] _[x(http://x)] Top(http://top)]");
}

TEST_F(FavoritesTest, ExistingFavoritesAreCountedOrAskedAbout) {
    BuildCollection(Doc, "A[One(http://one) Two(http://two) Three(http://three)]");
    ASSERT_TRUE(Export.ExportFavorites("Q", Temp.Path));
    const std::string folder = Temp / "Q/A";
    // The same address in another case counts without a question and without rewriting.
    WriteFile(folder + "/One.url", "[InternetShortcut]\nURL=HTTP://ONE\nIconIndex=3\n");
    WriteFile(folder + "/Two.url", "[InternetShortcut]\nURL=http://other\nIconIndex=3\n");
    WriteFile(folder + "/Three.url", "[InternetShortcut]\nURL=http://other3\n");
    Prompts.Asked.clear();
    // Only two answers for three links: One differs from its file just in case and is not asked
    // about. The links are visited by name, so Three takes Overwrite and Two takes Skip.
    Questions.Answers = {CExistingLinkAnswer{ExportChoiceOverwrite, false},
                         CExistingLinkAnswer{ExportChoiceSkip, false}};
    EXPECT_TRUE(Export.ExportFavorites("Q", Temp.Path));
    EXPECT_EQ(Questions.Asked,
              (std::vector<std::string>{"export Three Q/A/Three.url had http://other3",
                                        "export Two Q/A/Two.url had http://other"}));
    // The answer to one question is the choice offered first in the next, hence Overwrite for Two.
    EXPECT_EQ(Questions.InitialChoices,
              (std::vector<int>{ExportChoiceSkip, ExportChoiceOverwrite}));
    // One was already there and Three was overwritten; the skipped Two is not counted.
    EXPECT_EQ(Prompts.AskedTexts(),
              std::vector<std::string>{"2 links have been exported successfully."});
    EXPECT_EQ(ReadFile(folder + "/One.url"), "[InternetShortcut]\nURL=HTTP://ONE\nIconIndex=3\n");
    // Overwriting changes the address alone and keeps the file's own line end, here a bare LF.
    EXPECT_EQ(ReadFile(folder + "/Three.url"), "[InternetShortcut]\nURL=http://three\n");
    EXPECT_EQ(ReadFile(folder + "/Two.url"), "[InternetShortcut]\nURL=http://other\nIconIndex=3\n");

    // Cancel ends the export; All answers the rest.
    Questions.Asked.clear();
    // Two.url still holds the other address, so this run has to ask again and meets the Cancel.
    Questions.Answers = {std::nullopt};
    Prompts.Asked.clear();
    EXPECT_FALSE(Export.ExportFavorites("Q", Temp.Path));
    EXPECT_EQ(Prompts.AskedTexts(), std::vector<std::string>{texts::ExportAborted});
}

TEST_F(FavoritesTest, LinksWhoseNamesShareAFileNameAreAllExported) {
    // The names fall into two groups of equal file names: '..' and ' .. ' both give "__", and the
    // three spellings of a and b give "a b". The category 'C/' becomes the folder C as well, so
    // Six lands beside the others.
    BuildCollection(Doc, "C['..'(http://1) ' .. '(http://2) 'a:b'(http://3) 'a/b'(http://4) "
                         "'a b'(http://5)] 'C/'[Six(http://6)]");
    const auto exported = [&] {
        std::map<std::string, std::string> files; // file name -> address
        for (const auto& entry : std::filesystem::directory_iterator(Temp / "Q/C")) {
            files[entry.path().filename().string()] = ReadShortcutFileAddress(entry.path());
        }
        return files;
    };
    // Twice: the second run finds every file it wrote and counts it without a question.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Prompts.Asked.clear();
        EXPECT_TRUE(Export.ExportFavorites("Q", Temp.Path));
        EXPECT_EQ(Prompts.AskedTexts(),
                  std::vector<std::string>{"6 links have been exported successfully."});
        EXPECT_TRUE(Questions.Asked.empty());
        const std::map<std::string, std::string> files = exported();
        // Names and addresses are compared as separate sets: all six must be present, but which
        // link gets which number stays open.
        std::set<std::string> names;
        std::set<std::string> addresses;
        for (const auto& [name, address] : files) {
            names.insert(name);
            addresses.insert(address);
        }
        EXPECT_EQ(names, (std::set<std::string>{"__.url", "__ (2).url", "a b.url", "a b (2).url",
                                                "a b (3).url", "Six.url"}));
        EXPECT_EQ(addresses, (std::set<std::string>{"http://1", "http://2", "http://3", "http://4",
                                                    "http://5", "http://6"}));
    }
}

TEST_F(FavoritesTest, ExportingAgainFindsItsOwnFilesWhateverTheAddressLooksLike) {
    BuildCollection(Doc, "C[Blank(u) Break(u) Quoted(u) Plain(u)]");
    // Addresses are set on the links directly, so that they hold blanks, a line break and quotes
    // that a shortcut file does not give back unchanged. Comparing the raw address with the one
    // read from the file would find a difference in the second run and ask about it.
    FindLink(Doc, "Blank")->Address = " http://blank.example/ ";
    FindLink(Doc, "Break")->Address = "http://break.example/\r\nmore";
    FindLink(Doc, "Quoted")->Address = "\"http://quoted.example/\"";
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Prompts.Asked.clear();
        EXPECT_TRUE(Export.ExportFavorites("Q", Temp.Path));
        EXPECT_TRUE(Questions.Asked.empty());
        EXPECT_EQ(Prompts.AskedTexts(),
                  std::vector<std::string>{"4 links have been exported successfully."});
    }
}

TEST_F(FavoritesTest, LinksWhoseNamesBeginWithADotComeBack) {
    // The import skips hidden files, so a file name that began with a dot would lose its link on
    // the way back. The exported names therefore begin with an underscore, which stays in the
    // imported name.
    BuildCollection(Doc, "C['.NET Blog'(http://1) '. blank'(http://2) '...'(http://3)]");
    EXPECT_TRUE(Export.ExportFavorites("Q", Temp.Path));
    EXPECT_EQ(Prompts.AskedTexts(),
              std::vector<std::string>{"3 links have been exported successfully."});
    CScriptedPrompts prompts;
    CQuorvantileDoc doc(Profile, prompts);
    CImportContext context(doc, Questions);
    CFavoritesImporter(context).Import("Back", Temp / "Q");
    EXPECT_EQ(PrintCollection(doc),
              "Back[C['_. blank'(http://2) _..(http://3) '_.NET Blog'(http://1)]]");
}

TEST_F(FavoritesTest, NamesThatClashWithFilesOrFolders) {
    BuildCollection(Doc, "F[L(http://l)] 'L.url'[] G(http://g)");
    ::mkdir((Temp / "Q").c_str(), 0700);
    // The category F needs a folder where this file already lies. The export gives up at that
    // point, and the message names the path from the export folder on.
    WriteFile(Temp / "Q/F", "a file where a folder goes");
    EXPECT_FALSE(Export.ExportFavorites("Q", Temp.Path));
    EXPECT_EQ(Prompts.AskedTexts(),
              (std::vector<std::string>{
                  "The folder 'Q/F' cannot be exported because there is already a link with the "
                  "same name.",
                  texts::ExportAborted}));
}

TEST_F(FavoritesTest, AFolderWhereALinkGoesIsNoExportedLink) {
    // Not even a link without an address, whose address would equal what a folder "holds".
    for (const char* address : {"", "http://x"}) {
        // Each round has its own prompts and document, so the messages of the first address do not
        // mix with those of the second.
        CScriptedPrompts prompts;
        CQuorvantileDoc doc(Profile, prompts);
        BuildCollection(doc, std::string("X(") + address + ")");
        CExportContext exporter(doc, Questions);
        std::filesystem::create_directories(Temp / "Q/X.url");
        EXPECT_FALSE(exporter.ExportFavorites("Q", Temp.Path)) << address;
        EXPECT_EQ(prompts.AskedTexts(),
                  (std::vector<std::string>{"The link 'Q/X.url' could not be exported because "
                                            "there is already a folder with the same name.",
                                            texts::ExportAborted}))
            << address;
        EXPECT_TRUE(Questions.Asked.empty()) << address;
    }
}

// A folder tree deeper than any path may be long: made and removed relative to each level.
void MakeDeepTree(const std::string& top, int depth) {
    int fd = ::open(top.c_str(), O_RDONLY | O_DIRECTORY);
    // Each step names only "d" relative to the open folder. As one path, 10,000 levels would take
    // some 20,000 characters, more than the system accepts. Closing the parent at once keeps the
    // number of open descriptors small at any depth.
    for (int i = 0; i < depth; ++i) {
        ASSERT_EQ(::mkdirat(fd, "d", 0700), 0);
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
    }
    const int file = ::openat(fd, "Deep.url", O_WRONLY | O_CREAT, 0600);
    // The text is exactly 35 bytes long, 19 for the section line and 16 for the address line; a
    // changed text needs a changed count.
    ASSERT_EQ(::write(file, "[InternetShortcut]\nURL=http://deep\n", 35), 35);
    ::close(file);
    ::close(fd);
}

// Goes down to the deepest folder first, since a folder can be removed only when it is empty. On
// the way up it opens the parent before it closes the child, then removes "d" from there; the top
// folder itself stays.
void RemoveDeepTree(const std::string& top, int depth) {
    int fd = ::open(top.c_str(), O_RDONLY | O_DIRECTORY);
    for (int i = 0; i < depth; ++i) {
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
    }
    ::unlinkat(fd, "Deep.url", 0);
    for (int i = 0; i < depth; ++i) {
        const int parent = ::openat(fd, "..", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = parent;
        ::unlinkat(fd, "d", AT_REMOVEDIR);
    }
    ::close(fd);
}

TEST_F(FavoritesTest, DeepFolderTreesNeedNoStack) {
    constexpr int Depth = 10'000;
    MakeDeepTree(Temp.Path, Depth);
    CFavoritesImporter(Import).Import("Imported Links", Temp.Path);
    EXPECT_EQ(Prompts.AskedTexts(),
              std::vector<std::string>{"1 link has been imported successfully."});
    // One category for each level, and one more for "Imported Links" itself.
    EXPECT_EQ(Doc.GetKeywordCount(), Depth + 1U);
    // Must run before the temporary folder is cleaned up at the end of the test; the checks above
    // do not stop the test when they fail, so it is still reached.
    RemoveDeepTree(Temp.Path, Depth);
}

} // namespace
} // namespace qv
