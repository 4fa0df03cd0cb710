/*
 * Runs each listed bookmark file through CHtmlBookmarkImporter and compares the outcome with its
 * table row: the closing message, the number of questions asked, the number of links and fragments
 * of the printed tree. The fixture skips the test before its body when the folder is absent. The
 * body prepares the answers first, because the importer puts its questions while Import is
 * running. A separate test at the end reads the address out of one Windows shortcut.
 */
#include "ExchangeFixture.h"

#include "core/exchange/ExchangeTexts.h"
#include "core/exchange/HtmlBookmarkImporter.h"
#include "core/exchange/ShortcutFile.h"

#include <filesystem>
#include <ostream>

namespace qv {
namespace {

// Bookmark files written by real programs, kept in a folder beside the project's own (not in
// the repository): each must import with the folders and links a user of that program would
// expect. Without that folder these tests report themselves skipped; the small files of the
// same shapes under tests/data/exchange/shapes/ always run.
[[nodiscard]] bool HaveRealWorldFiles() {
    // A path that does not exist gives false here instead of an exception, and so does a plain
    // file of that name; both lead to a skip.
    return std::filesystem::is_directory(QV_REALWORLD);
}

struct CRealFile {
    const char* File;
    // Total in the document after the import, counting the links that raised a question: the
    // multiline file has 2 questions and still ends with 3 links.
    std::size_t Links;
    int Questions; // links of the file that resemble earlier ones of the same file
    // The one text that may be shown during the import; the test compares the whole list of shown
    // texts with it.
    std::string Result;
    // Each part is searched for on its own, so the order here does not matter. In the printed form
    // a folder's content stands in brackets, an address in parentheses, and names with spaces in
    // quotes.
    std::vector<std::string> Shows; // parts of the printed tree
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CRealFile. Without it a failing test would print the row as raw bytes.
void PrintTo(const CRealFile& file, std::ostream* out) {
    *out << file.File;
}

class RealWorldTest : public ExchangeTest, public ::testing::WithParamInterface<CRealFile> {
protected:
    // GTEST_SKIP returns from SetUp, and GoogleTest then leaves out the test body, so no import is
    // tried on a missing file.
    void SetUp() override {
        if (!HaveRealWorldFiles()) {
            GTEST_SKIP() << "no real-world files at " << QV_REALWORLD;
        }
    }
};

TEST_P(RealWorldTest, ImportsWhatTheUserExpects) {
    const CRealFile& file = GetParam();
    // One import answer per expected question, so that links resembling earlier ones are added
    // too: two answers for the multiline file, an empty list where no question is expected.
    Questions.Answers.assign(file.Questions, CExistingLinkAnswer{ImportChoiceImport, false});
    CImportContext context(Doc, Questions);
    CHtmlBookmarkImporter importer(context);
    importer.Import("Imported Links", std::string(QV_REALWORLD) + "/html/" + file.File);
    // Comparing with a list of exactly one text fails on an extra message as well as on a missing
    // one.
    EXPECT_EQ(Prompts.AskedTexts(), std::vector<std::string>{file.Result});
    EXPECT_EQ(Questions.Asked.size(), static_cast<std::size_t>(file.Questions));
    EXPECT_EQ(Doc.GetHyperlinkCount(), file.Links);
    const std::string tree = Tree();
    for (const std::string& part : file.Shows) {
        EXPECT_NE(tree.find(part), std::string::npos) << part << "\nin " << tree;
    }
    // These two rules hold for any file, whatever its row says: a link needs a name, and a title
    // broken over lines in the file must end up on one line. The empty file passes without
    // entering the loop.
    for (const CHyperlink* link : Doc.Hyperlinks()) {
        EXPECT_FALSE(link->Name.empty());
        EXPECT_EQ(link->Name.find('\n'), std::string::npos) << link->Name;
    }
}

// Accented letters are written as UTF-8 bytes in hex escapes. Such an escape takes in every hex
// digit that follows it, so a name with a letter from a to f right after one would need its
// literal split there.
INSTANTIATE_TEST_SUITE_P(
    Files, RealWorldTest,
    ::testing::Values(
        CRealFile{"shaarli_internet_explorer_11_nested.htm",
                  27,
                  0,
                  "27 links have been imported successfully.",
                  {"'Imported Links'[Comics['It Never works with cats...'",
                   "Dev[PHP['PHP Sadness'(http://phpsadness.com/)]", "'Microsoft Websites'["}},
        CRealFile{"shaarli_chromium_nested.htm",
                  18,
                  0,
                  "18 links have been imported successfully.",
                  {"'Personal toolbar'['jabber.org - the original XMPP instant messaging "
                   "service'(http://www.jabber.org/)]",
                   "'Framasoft ~ Page portail du r\xC3\xA9seau'(https://framasoft.org/)",
                   "'Regex Crossword'(https://regexcrossword.com/)"}},
        CRealFile{"shaarli_firefox_nested.htm",
                  24,
                  0,
                  "24 links have been imported successfully.",
                  {"'Recent tags'(place:type=6&sort=14&maxResults=10)",
                   "'Timeline of the Elves in Tolkien\xE2\x80\x99s works | LotrProject Blog'",
                   "Comics['True story", "Games['minecraft"}},
        CRealFile{"shaarli_netscape_nested.htm",
                  8,
                  0,
                  "8 links have been imported successfully.",
                  {"Folder3[Folder3-1['Nested 3-1'(http://nest.ed/3-1)",
                   "'Folder1, the first,folder to encounter'['Nested 1-1'"}},
        CRealFile{"shaarli_netscape_multiline.htm",
                  3,
                  2,
                  "3 links have been imported successfully.",
                  {"'Multiline desc'(http://multi.li.ne/3)"}},
        CRealFile{"shaarli_safari_folded.htm",
                  3,
                  0,
                  "3 links have been imported successfully.",
                  {"Favoris[GitHub(https://github.com/)] 'Menu Signets'",
                   "'Autre Divers'[doc['Wikipedia, the free encyclopedia'"}},
        CRealFile{"shaarli_delicious.htm",
                  5,
                  0,
                  "5 links have been imported successfully.",
                  {"?q=in%3Ascraps%20sort%3Atime%20gallery%3Astorml&qo=1)"}},
        CRealFile{"shaarli_google_bookmarks_nested.htm",
                  6,
                  0,
                  "6 links have been imported successfully.",
                  {"'Imported Links'[Unlabeled['WordHippo"}},
        CRealFile{"shaarli_scuttle.htm",
                  4,
                  0,
                  "4 links have been imported successfully.",
                  {"'EuroVoc Thesaurus'(http://eurovoc.europa.eu/drupal/?q=navigation&cl=en)",
                   "'UN Terminology in German, English (& French & Spanish)'"}},
        CRealFile{"shaarli_empty.htm", 0, 0, texts::NoLinksFound, {"'Imported Links'"}}),
    [](const ::testing::TestParamInfo<CRealFile>& param) {
        // GoogleTest allows only letters, digits and underscores in a test name, so the extension
        // is cut off: "shaarli_empty.htm" becomes "shaarli_empty". Names must also be unique, so
        // two files may not differ only after the first dot.
        std::string name = param.param.File;
        name = name.substr(0, name.find('.'));
        return name;
    });

TEST(RealWorldShortcutTest, ReadsAWindowsFavorite) {
    // This test does not use the fixture above and so needs its own check.
    if (!HaveRealWorldFiles()) {
        GTEST_SKIP() << "no real-world files at " << QV_REALWORLD;
    }
    EXPECT_EQ(
        ReadShortcutFileAddress(std::string(QV_REALWORLD) + "/url/msdiala_Favorites_Bing.url"),
        "http://go.microsoft.com/fwlink/p/?LinkId=255142");
}

} // namespace
} // namespace qv
