/*
 * Builds small collections from a text notation, saves them as files and imports them into a
 * document that stands in memory, then compares the printed tree and the messages shown. Each
 * import puts its result below the category "Imported Links". The tests follow links with their
 * categories, the handling of links the document already has, and files that are damaged or cut
 * short.
 */
#include "ExchangeFixture.h"

#include "core/collection/CollectionSerializer.h"
#include "core/exchange/CollectionImporter.h"
#include "core/exchange/ExchangeTexts.h"
#include "core/exchange/ExportContext.h"
#include "core/exchange/ImportContext.h"

namespace qv {
namespace {

// The import context refers to the document and the scripted questions of the base class, which
// are constructed before it.
class CollectionImportTest : public ExchangeTest {
protected:
    CTempFolder Temp;
    CImportContext Import{Doc, Questions};

    // A collection file holding the notation.
    std::string Source(std::string_view notation) {
        CCollection source;
        BuildCollection(source, notation);
        std::string bytes;
        EXPECT_TRUE(SerializeCollection(source, bytes));
        const std::string path = Temp / "source.qvd";
        WriteFile(path, bytes);
        return path;
    }
};

TEST_F(CollectionImportTest, MergesLinksWithTheirCategoryChains) {
    const std::string path =
        Source("A[B[C[Deep(http://deep)]] Empty[]] Top(http://top) | Bin[Gone(g)]");
    CCollection source;
    BuildCollection(source, "A[B[C]]");
    CCollectionImporter(Import).Import("Imported Links", path);
    EXPECT_EQ(Prompts.AskedTexts(),
              std::vector<std::string>{"2 links have been imported successfully."});
    // Empty categories and the Recycle Bin do not arrive.
    EXPECT_EQ(Tree(), "'Imported Links'[A[B[C[Deep(http://deep)]]] Top(http://top)]");
    const CHyperlink* deep = FindLink(Doc, "Deep");
    EXPECT_TRUE(deep->Imported);
    // The clock stands at exactly this second, so the date can be compared as a fixed number.
    EXPECT_EQ(deep->CreationDate, 1'600'000'000);
    EXPECT_EQ(deep->NumberOfCalls, 0);
}

TEST_F(CollectionImportTest, CategoriesKeepSynonymsAndGrouping) {
    CCollection source;
    BuildCollection(source, "A[B[L(http://l)]]");
    CKeyword* a = FindKeyword(source, "A");
    a->Synonyms = {"Alpha"};
    a->Grouping = GroupingTop;
    std::string bytes;
    ASSERT_TRUE(SerializeCollection(source, bytes));
    WriteFile(Temp / "s.qvd", bytes);
    CCollectionImporter(Import).Import("Imported Links", Temp / "s.qvd");
    const CKeyword* arrived = FindKeyword(Doc, "Imported Links/A");
    // The lookup yields null if the category did not arrive; the test has to stop here, before the
    // pointer is used.
    ASSERT_NE(arrived, nullptr);
    EXPECT_EQ(arrived->Synonyms, std::vector<std::string>{"Alpha"});
    EXPECT_EQ(arrived->Grouping, GroupingTop);
}

TEST_F(CollectionImportTest, OwnExportFindsItselfSimilar) {
    BuildCollection(Doc, "A[One(http://one) B[Two(http://two)]] | Bin[Gone(g)]");
    CExportContext exporter(Doc, Questions);
    ASSERT_TRUE(exporter.ExportCollection(Temp / "own.qvd"));
    // The file holds the Recycle Bin too, but only live links count.
    EXPECT_EQ(Prompts.AskedTexts(),
              std::vector<std::string>{"2 links have been exported successfully."});
    Prompts.Asked.clear();
    // One answer serves both links: its second field extends it to the rest, and a second question
    // would find the script empty and fail the test.
    Questions.Answers = {CExistingLinkAnswer{ImportChoiceSkip, true}};
    CCollectionImporter(Import).Import("Imported Links", Temp / "own.qvd");
    EXPECT_EQ(Prompts.AskedTexts(), std::vector<std::string>{texts::ImportedNone});
    // The links are skipped, yet the categories A and B made for them remain under "Imported
    // Links".
    EXPECT_EQ(Tree(),
              "A[B[Two(http://two)] One(http://one)] 'Imported Links'[A[B]] | Bin[Gone(g)]");
}

TEST_F(CollectionImportTest, BadFilesAreReported) {
    // The version follows the magic word.
    std::string otherVersion = ReadFile(Source("L(http://l)"));
    // The magic word has 11 letters, so this is the byte right after it. Flipping one bit is sure
    // to give a different version, whatever the current one is.
    otherVersion[otherVersion.find("Quorvantile") + 11] ^= 0x02;
    struct CCase {
        std::string Bytes;
        const char* Message;
    } cases[] = {
        {"not a collection file at all", texts::InvalidCollectionFile},
        {"", texts::InvalidCollectionFile},
        {otherVersion, texts::OtherVersion},
    };
    for (const auto& test : cases) {
        Prompts.Asked.clear();
        WriteFile(Temp / "bad.qvd", test.Bytes);
        CCollectionImporter(Import).Import("Imported Links", Temp / "bad.qvd");
        EXPECT_EQ(Prompts.AskedTexts(),
                  (std::vector<std::string>{test.Message, texts::ImportAborted}));
    }
    // Every prefix of a valid file fails cleanly or imports what it holds.
    std::string whole = ReadFile(Source("A[L(http://l) M(http://m)]"));
    // The loop stops one byte short of the whole file. Each length gets its own document, so a
    // link left behind by one prefix cannot hide in the count of another.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        CScriptedPrompts prompts;
        CQuorvantileDoc doc(Profile, prompts);
        CImportContext context(doc, Questions);
        WriteFile(Temp / "prefix.qvd", whole.substr(0, size));
        CCollectionImporter(context).Import("Imported Links", Temp / "prefix.qvd");
        EXPECT_EQ(prompts.AskedTexts().back(), texts::ImportAborted) << size;
        EXPECT_EQ(doc.GetHyperlinkCount(), 0U);
    }
    // The three bad files went into the shared document. A failed import leaves its root category
    // there, and later ones reuse it.
    EXPECT_EQ(Tree(), "'Imported Links'");
}

} // namespace
} // namespace qv
