#include "ExchangeFixture.h"

#include "core/exchange/ExchangeTexts.h"
#include "core/exchange/HtmlBookmarkImporter.h"
#include "core/exchange/ShortcutFile.h"

#include <ostream>

namespace qv {
namespace {

// Small files of the shapes that browsers and bookmark services really write (a byte-order
// mark, no charset declaration, descriptions, separators on an item's line, no outer list,
// lower-case tags...): each imports into the tree a user of that program would expect.
struct CShapeCase {
    const char* File; // under tests/data/exchange/shapes/
    std::string Tree;
    std::string Report;
    int Questions = 0; // links that resemble earlier ones of the same file, answered "Import"
};

void PrintTo(const CShapeCase& shape, std::ostream* out) {
    *out << shape.File;
}

class BookmarkShapeTest : public ExchangeTest, public ::testing::WithParamInterface<CShapeCase> {};

TEST_P(BookmarkShapeTest, ImportsTheTreeTheUserSawInTheBrowser) {
    const CShapeCase& shape = GetParam();
    Questions.Answers.assign(shape.Questions, CExistingLinkAnswer{ImportChoiceImport, false});
    CImportContext context(Doc, Questions);
    CHtmlBookmarkImporter importer(context);
    importer.Import("Imported Links", std::string(QV_TEST_DATA) + "/exchange/shapes/" + shape.File);
    EXPECT_EQ(Tree(), shape.Tree);
    EXPECT_EQ(Prompts.AskedTexts(), std::vector<std::string>{shape.Report});
    EXPECT_EQ(Questions.Asked.size(), static_cast<std::size_t>(shape.Questions));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BookmarkShapeTest,
    ::testing::Values(
        // A byte-order mark and no charset declaration: the text is UTF-8; FOLDED and the
        // visit and icon attributes change nothing.
        CShapeCase{"bom_without_meta.htm",
                   "'Imported Links'[Caf\xC3\xA9s['Espresso \xE2\x80\x93 strong'"
                   "(http://espresso.example/)] Top(http://top.example/)]",
                   "2 links have been imported successfully."},
        // place: addresses, an <HR> on the line of the next item, empty and escaped <DD> lines
        // after links and after a folder heading.
        CShapeCase{
            "firefox_places.htm",
            "'Imported Links'[Comics['True story'(http://strip.example/1) "
            "Slope(http://strip.example/2)] 'Recent tags'(place:type=6&sort=14&maxResults=10) "
            "'Elves\xE2\x80\x99 timeline | Blog'(http://elves.example/timeline)]",
            "4 links have been imported successfully."},
        // A folder's <DD> before its list, and descriptions over several lines with blank
        // lines and quotes: none of it becomes a name.
        CShapeCase{"descriptions.htm",
                   "'Imported Links'['Folder1, the first,folder'['Nested 1-1'"
                   "(http://nest.example/1-1) 'Nested 1-2'(http://nest.example/1-2)]]",
                   "2 links have been imported successfully."},
        // An <HTML> wrapper and no outer <DL>: the top folders stay at the top, the empty one
        // too.
        CShapeCase{"no_outer_list.htm",
                   "'Imported Links'[Favoris[Forge(https://forge.example/)] 'Menu Signets' "
                   "'Autre Divers'[doc['Encyclop\xC3\xA9"
                   "die libre'(https://encyclo.example/)]]]",
                   "2 links have been imported successfully."},
        // Lower-case tags, <head/>, attributes of other services, and text encoded twice in
        // one of them.
        CShapeCase{
            "lower_case_tags.htm",
            "'Imported Links'['Thesaurus (& more)'(http://terms.example/?q=navigation&cl=en) "
            "'Corpus \xE2\x80\x93 W\xC3\xB6rterbuch'(http://corpus.example/search)]",
            "2 links have been imported successfully."},
        // No DOCTYPE, dates in microseconds.
        CShapeCase{"no_doctype.htm",
                   "'Imported Links'[Unlabeled['Thesaurus | Synonyms'(https://thesaurus.example/) "
                   "Lien(https://lien.example/)]]",
                   "2 links have been imported successfully."},
        CShapeCase{"empty.htm", "'Imported Links'", texts::NoLinksFound}),
    [](const ::testing::TestParamInfo<CShapeCase>& param) {
        const std::string file = param.param.File;
        return file.substr(0, file.find('.'));
    });

TEST(ShortcutShapeTest, AWindowsFavoriteWithItsSectionsGivesItsAddress) {
    EXPECT_EQ(ReadShortcutFileAddress(std::string(QV_TEST_DATA) +
                                      "/exchange/shapes/windows8_favorite.url"),
              "http://search.example/fwlink/?LinkId=255142");
}

} // namespace
} // namespace qv
