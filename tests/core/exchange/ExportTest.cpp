/*
 * Exports documents as HTML bookmarks and Opera hotlists and checks the files in two ways: byte
 * for byte against stored golden files, and by importing them into a second document and comparing
 * sorted trees. Further tests cover the result messages, targets that cannot be written, very deep
 * trees and the order of links. The links and categories are built either from the notation or,
 * where names hold characters that are awkward in it, through small helpers.
 */
#include "ExchangeFixture.h"

#include "core/collection/TextCompare.h"
#include "core/exchange/CollectionImporter.h"
#include "core/exchange/ExportContext.h"
#include "core/exchange/ExportTree.h"
#include "core/exchange/HtmlBookmarkImporter.h"
#include "core/exchange/HtmlBookmarkWriter.h"
#include "core/exchange/OperaHotlistImporter.h"
#include "core/exchange/OperaHotlistWriter.h"

#include <algorithm>
#include <functional>

namespace qv {
namespace {

// The tree below parent with categories and links in name order, names and addresses (and
// comments when asked) in full: "{name:[...]}" and "<name|address|comment>".
std::string Sorted(const CQuorvantileDoc& doc, const CKeyword* parent, bool comments) {
    std::vector<const CKeyword*> folders;
    for (const CKeyword* keyword : doc.Keywords()) {
        if (keyword->Parent == parent) {
            folders.push_back(keyword);
        }
    }
    std::vector<const CHyperlink*> links;
    for (const CHyperlink* link : doc.Hyperlinks()) {
        if (link->Keyword == parent) {
            links.push_back(link);
        }
    }
    std::sort(folders.begin(), folders.end(), [](auto* a, auto* b) { return a->Name < b->Name; });
    std::sort(links.begin(), links.end(), [](auto* a, auto* b) { return a->Name < b->Name; });
    std::string out;
    for (const CKeyword* folder : folders) {
        out += "{" + folder->Name + ":" + Sorted(doc, folder, comments) + "}";
    }
    for (const CHyperlink* link : links) {
        out += "<" + link->Name + "|" + link->Address + (comments ? "|" + link->Description : "") +
               ">";
    }
    return out;
}

class ExportTest : public ExchangeTest {
protected:
    CTempFolder Temp;
    CExportContext Export{Doc, Questions};

    // The document takes ownership; the pointer it returns serves as parent for further categories
    // and links.
    CKeyword* Category(CKeyword* parent, const std::string& name) {
        auto keyword = std::make_unique<CKeyword>();
        keyword->Name = name;
        keyword->Parent = parent;
        return Doc.AddKeyword(std::move(keyword), false);
    }
    void Link(CKeyword* category, const std::string& name, const std::string& address,
              const std::string& comment = {}) {
        auto link = std::make_unique<CHyperlink>();
        link->Name = name;
        link->Address = address;
        link->Description = comment;
        link->Keyword = category;
        Doc.AddHyperlink(std::move(link), false);
    }
    // Names that no format may change: markup, references, quotes, letters beyond ASCII.
    void BuildTrickyCollection() {
        CKeyword* garden = Category(nullptr, "Garden & <Yard>");
        CKeyword* tools = Category(garden, "Werkzeug \"für\" Gärten");
        Link(tools, "Spade <b>&amp;</b>", "http://spade.example/?a=1&b=2&center=1;",
             "first line\r\nsecond line");
        Link(tools, "It's 'quoted'", "http://x.example/\"q\"?&lt;", "");
        Link(garden, "日本語", "http://ja.example/", "note");
        Category(nullptr, "Empty");
        Link(nullptr, "Top &#38; more", "http://top.example/", "");
        // The deleted category and its link must stay out of the export; if they were written, the
        // tree read back would have more entries than the live one.
        auto bin = std::make_unique<CKeyword>();
        bin->Name = "Bin";
        CKeyword* deleted = Doc.AddDeletedKeyword(std::move(bin), false);
        auto gone = std::make_unique<CHyperlink>();
        gone->Name = "Gone";
        gone->Keyword = deleted;
        Doc.AddDeletedHyperlink(std::move(gone), false);
    }
    // Imports the file into a second document and returns its sorted tree.
    template <class Importer> std::string ReadBack(const std::string& path, bool comments) {
        CScriptedPrompts prompts;
        CQuorvantileDoc doc(Profile, prompts);
        CImportContext context(doc, Questions);
        Importer importer(context);
        importer.Import("Imported Links", path);
        EXPECT_EQ(prompts.AskedTexts().size(), 1U);
        CKeyword* root = doc.FindChildKeyword(nullptr, "Imported Links");
        // "no root" can never equal a sorted tree, so a missing root shows up as a plain mismatch
        // instead of a crash.
        return root == nullptr ? std::string("no root") : Sorted(doc, root, comments);
    }
};

TEST_F(ExportTest, HtmlGoldenFile) {
    BuildCollection(Doc, "Zoo[Lion(http://lion.example) Ape(http://ape.example)] Attic[] "
                         "Home(http://home.example) | Bin[Gone(http://gone.example)]");
    const std::string path = Temp / "out.htm";
    EXPECT_TRUE(Export.ExportFile(path, WriteHtmlBookmarks));
    // Three links, not four: the one in the Recycle Bin is neither counted nor exported.
    EXPECT_EQ(Prompts.AskedTexts(),
              std::vector<std::string>{"3 links have been exported successfully."});
    EXPECT_EQ(ReadFile(path), ReadFile(std::string(QV_TEST_DATA) + "/exchange/golden.htm"));
}

TEST_F(ExportTest, OperaGoldenFile) {
    BuildCollection(Doc, "Zoo[Lion(http://lion.example) Ape(http://ape.example)] Attic[] "
                         "Home(http://home.example) | Bin[Gone(http://gone.example)]");
    // The line feed brings the coding of line breaks in descriptions into the golden file.
    FindLink(Doc, "Lion")->Description = "big\ncat";
    const std::string path = Temp / "out.adr";
    EXPECT_TRUE(Export.ExportFile(path, WriteOperaHotlist));
    EXPECT_EQ(Prompts.AskedTexts(),
              std::vector<std::string>{"3 links have been exported successfully."});
    EXPECT_EQ(ReadFile(path), ReadFile(std::string(QV_TEST_DATA) + "/exchange/golden.adr"));
}

TEST_F(ExportTest, HtmlRoundTripKeepsEveryName) {
    BuildTrickyCollection();
    const std::string path = Temp / "round.htm";
    ASSERT_TRUE(Export.ExportFile(path, WriteHtmlBookmarks));
    // Comments are left out of this comparison; the Opera test includes them.
    EXPECT_EQ(ReadBack<CHtmlBookmarkImporter>(path, false), Sorted(Doc, nullptr, false));
}

TEST_F(ExportTest, OperaRoundTripKeepsNamesAndComments) {
    BuildTrickyCollection();
    const std::string path = Temp / "round.adr";
    ASSERT_TRUE(Export.ExportFile(path, WriteOperaHotlist));
    // Line breaks in comments travel as 0x02 0x02 and come back as line feeds.
    FindLink(Doc, "Spade <b>&amp;</b>")->Description = "first line\nsecond line";
    // The expected text was changed from CR LF to LF after the export and before this line.
    // Changed any earlier, the file would have been written from the LF form and the CR LF case
    // would go untested.
    EXPECT_EQ(ReadBack<COperaHotlistImporter>(path, true), Sorted(Doc, nullptr, true));
}

TEST_F(ExportTest, OperaValuesStayOnOneLine) {
    // CR LF, a lone LF and a lone CR each count as one break and give one space, so the two CR LF
    // pairs at the end leave two spaces.
    EXPECT_EQ(OneLine("a\r\nb\nc\rd\r\n\r\n"), "a b c d  ");
    // The literal is split after each \x02 because the letters b, c and d are hex digits: "\x02b"
    // would be read as one character, 0x2B.
    EXPECT_EQ(OperaDescription("a\r\nb\nc\rd"), "a\x02\x02"
                                                "b\x02\x02"
                                                "c\x02\x02"
                                                "d");
}

TEST_F(ExportTest, CountsAndFailures) {
    struct CCase {
        const char* Notation;
        const char* Result;
    } cases[] = {
        {"", "Export has successfully completed. No links have been exported."},
        {"A[L(u)]", "1 link has been exported successfully."},
    };
    // Each case has its own document and prompts, which also keeps the messages in Prompts empty
    // for the failure checked below.
    for (const auto& test : cases) {
        CScriptedPrompts prompts;
        CQuorvantileDoc doc(Profile, prompts);
        BuildCollection(doc, test.Notation);
        CExportContext context(doc, Questions);
        EXPECT_TRUE(context.ExportFile(Temp / "count.htm", WriteHtmlBookmarks));
        EXPECT_EQ(prompts.AskedTexts(), std::vector<std::string>{test.Result});
    }
    // A folder that cannot be written: the reason, no result message, nothing left behind.
    const std::string missing = Temp / "missing/out.htm";
    EXPECT_FALSE(Export.ExportFile(missing, WriteOperaHotlist));
    // The first message is read next, so the test must stop here if there is none.
    ASSERT_EQ(Prompts.AskedTexts().size(), 1U);
    EXPECT_NE(Prompts.AskedTexts()[0].find(missing), std::string::npos);
}

TEST_F(ExportTest, FailedExportKeepsTheFileThatWasThere) {
    const std::string path = Temp / "kept.htm";
    WriteFile(path, "old");
    // Without write permission on the folder, no file can be created or renamed in it, while
    // kept.htm itself remains writable. An exporter that overwrote it in place would succeed here
    // and fail the test.
    ASSERT_EQ(::chmod(Temp.Path.c_str(), 0500), 0);
    // The superuser can write in spite of the mode, and then the export would not fail as the test
    // requires.
    if (::access(Temp.Path.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    EXPECT_FALSE(Export.ExportFile(path, WriteHtmlBookmarks));
    ::chmod(Temp.Path.c_str(), 0700);
    EXPECT_EQ(ReadFile(path), "old");
}

// Code that called itself once per level would need 10,000 nested calls for this tree. Both
// writers and the Opera importer have to manage without that.
TEST_F(ExportTest, DeepTreesNeedNoStack) {
    CKeyword* parent = nullptr;
    for (int i = 0; i < 10'000; ++i) {
        parent = Category(parent, "L" + std::to_string(i));
    }
    Link(parent, "Deep", "http://deep.example/");
    EXPECT_TRUE(Export.ExportFile(Temp / "deep.htm", WriteHtmlBookmarks));
    EXPECT_TRUE(Export.ExportFile(Temp / "deep.adr", WriteOperaHotlist));
    EXPECT_EQ(Prompts.AskedTexts(),
              (std::vector<std::string>{"1 link has been exported successfully.",
                                        "1 link has been exported successfully."}));
    CScriptedPrompts prompts;
    CQuorvantileDoc doc(Profile, prompts);
    CImportContext context(doc, Questions);
    COperaHotlistImporter importer(context);
    importer.Import("Imported Links", Temp / "deep.adr");
    // The 10,000 levels plus "Imported Links". Counting avoids walking the tree recursively in the
    // test itself.
    EXPECT_EQ(doc.GetKeywordCount(), 10'001U);
}

} // namespace
} // namespace qv

namespace qv {
namespace {

// Three rounds of 11 names give 33 links, each name three times with different addresses. The
// names mix case, punctuation, digits and a letter beyond ASCII, where plain byte order and
// collation can differ.
TEST_F(ExportTest, TreeOrderIsTheCollationOrder) {
    const char* names[] = {"b", "B", "a-c", "a c", "ab", "\xC3\xA4", "A", "z", "a", "10", "9"};
    std::vector<const CHyperlink*> expected;
    for (int round = 0; round < 3; ++round) {
        for (const char* name : names) {
            Link(nullptr, name, "http://" + std::to_string(round));
        }
    }
    for (const CHyperlink* link : Doc.Hyperlinks()) {
        expected.push_back(link);
    }
    // A stable sort keeps links with equal names in document order, so the tree has to do the
    // same. The vectors hold pointers, and swapping two links of the same name is enough to fail
    // the comparison.
    std::stable_sort(expected.begin(), expected.end(),
                     [](auto* a, auto* b) { return CompareCollate(a->Name, b->Name) < 0; });
    const CExportTree tree(Doc.Keywords(), Doc.Hyperlinks());
    EXPECT_EQ(tree.Links(nullptr), expected);
}

} // namespace
} // namespace qv
