/*
 * Checks the import of Opera hotlists, a text format of blocks that start with a line such as #URL
 * or #FOLDER and hold lines of the form KEY=value. Short inputs go through ImportBytes into a
 * document made for that call, and the printed tree is compared. Whole files go through Import
 * with a path, which also shows messages, so those tests use the document of the fixture and look
 * at the prompts.
 */
#include "ExchangeFixture.h"

#include "core/exchange/ExchangeTexts.h"
#include "core/exchange/OperaHotlistImporter.h"

namespace qv {
namespace {

class OperaImportTest : public ExchangeTest {
protected:
    // The document lives only for this call, so inputs cannot merge with each other; the tree is
    // printed before it goes away.
    std::string Import(std::string_view bytes, EHotlistRead expected = EHotlistRead::Read) {
        CQuorvantileDoc doc(Profile, Prompts);
        CImportContext context(doc, Questions);
        COperaHotlistImporter importer(context);
        EXPECT_EQ(importer.ImportBytes("Imported Links", bytes), expected);
        return PrintCollection(doc);
    }
};

// An empty line or the end of the file completes a block. Without the empty line "#URL" is just an
// unknown line inside the block, and the second NAME and URL overwrite the first, which leaves
// only B(b). A folder without a name still takes up a level: its "-" closes that level and not F,
// so the link after it lands in F. Spaces around a value go, but "  NAME  " with its blanks is not
// the key NAME.
TEST_F(OperaImportTest, ReadsBlocks) {
    struct CCase {
        const char* Name;
        std::string Input;
        const char* Tree;
    } cases[] = {
        {"folders and their ends",
         "Opera Hotlist version 2.0\n\n#FOLDER\n\tNAME=F\n\n#URL\n\tNAME=In\n\tURL=u1\n\n-\n\n"
         "#URL\n\tNAME=Out\n\tURL=u2\n",
         "'Imported Links'[F[In(u1)] Out(u2)]"},
        {"a lower-case first line and CR LF line ends",
         "opera\r\n#URL\r\n\tNAME=L\r\n\tURL=u\r\n\r\n", "'Imported Links'[L(u)]"},
        {"an end at the top changes nothing", "Opera\n-\n-\n#URL\n\tNAME=L\n\tURL=u\n",
         "'Imported Links'[L(u)]"},
        {"a block not ended by an empty line swallows the next one",
         "Opera\n#URL\n\tNAME=A\n\tURL=a\n#URL\n\tNAME=B\n\tURL=b\n", "'Imported Links'[B(b)]"},
        {"keys are exact, values trimmed, other fields skipped",
         "Opera\n#URL\n  NAME  =  x\n\tNAME= Real \n\tURL=u\n\tname=no\n\tSHORT NAME=s\n\n",
         "'Imported Links'[Real(u)]"},
        {"a folder without a name ends only itself",
         "Opera\n#FOLDER\n\tNAME=F\n\n#FOLDER\n\tID=2\n\n-\n#URL\n\tNAME=L\n\tURL=u\n\n",
         "'Imported Links'[F[L(u)]]"},
        {"a value ends at a carriage return", "Opera\n#URL\n\tNAME=A\rB\n\tURL=u\n",
         "'Imported Links'[A(u)]"},
        {"a link needs a name or an address", "Opera\n#URL\n\tDESCRIPTION=d\n\n#URL\n\tURL=u\n\n",
         "'Imported Links'[''(u)]"},
        {"an empty file is a hotlist without links", "", "'Imported Links'"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Import(test.Input), test.Tree) << test.Name;
    }
}

TEST_F(OperaImportTest, TextBecomesUtf8) {
    // With the utf8 option the text is taken as UTF-8; without it, what is not UTF-8 is
    // Windows-1252. Addresses follow the same rule.
    EXPECT_EQ(
        Import(
            "Opera\nOptions: encoding = utf8, version=3\n#URL\n\tNAME=\xC3\xA4\n\tURL=\xC3\xA4\n"),
        "'Imported Links'[\xC3\xA4(\xC3\xA4)]");
    // The byte E4 alone is no valid UTF-8, so it is read as Windows-1252 and becomes C3 A4, in the
    // name and in the address.
    EXPECT_EQ(Import("Opera\n#URL\n\tNAME=\xE4\n\tURL=u\xE4\n"),
              "'Imported Links'[\xC3\xA4(u\xC3\xA4)]");
}

// The first line decides. When it does not fit, no link is read, but the destination category has
// been created by then and stays.
TEST_F(OperaImportTest, NotAHotlist) {
    EXPECT_EQ(Import("Netscape\n#URL\n\tNAME=L\n\tURL=u\n", EHotlistRead::NotHotlist),
              "'Imported Links'");
    CImportContext context(Doc, Questions);
    COperaHotlistImporter importer(context);
    const std::string path = std::string(QV_TEST_DATA) + "/exchange/firefox.html";
    importer.Import("Imported Links", path);
    // Two messages in this order: first the reason, then the usual text of a run that was broken
    // off.
    EXPECT_EQ(Prompts.AskedTexts(),
              (std::vector<std::string>{texts::InvalidOperaFile, texts::ImportAborted}));
    EXPECT_EQ(Tree(), "'Imported Links'");
}

TEST_F(OperaImportTest, ReadsAnOpera12Hotlist) {
    CImportContext context(Doc, Questions);
    COperaHotlistImporter importer(context);
    importer.Import("Imported Links", std::string(QV_TEST_DATA) + "/exchange/opera12.adr");
    EXPECT_EQ(Prompts.AskedTexts(),
              std::vector<std::string>{"4 links have been imported successfully."});
    EXPECT_EQ(Tree(), "'Imported Links'[Opera['Opera Software'(http://www.opera.com/) "
                      "'Gr\xC3\xBC\xC3\x9F"
                      "e aus K\xC3\xB6ln'(http://example.de/k\xC3\xB6ln?a=1&b=2)] "
                      "Papierkorb[Alt(http://old.example/)] 'Ganz oben'(http://top.example/)]");
    // The printed tree shows only names and addresses, so the description with its two lines has
    // to be checked on the link itself.
    EXPECT_EQ(FindLink(Doc, "Opera Software")->Description, "Erste Zeile\nZweite Zeile");
}

} // namespace
} // namespace qv
