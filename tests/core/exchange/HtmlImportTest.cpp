/*
 * Checks the HTML import from the bottom up: the tokens a parser reports, the replacement of
 * character references, and the tree of folders and links an importer builds from them. The parser
 * tests turn each callback into a string, so that a whole run compares as one list and a wrong
 * order shows as well as a wrong value. Reading a file in pieces is held against parsing the same
 * bytes at once. The importer tests print the collection as one line and compare that. Most tests
 * loop over a table in which a case is an input with its expected result.
 */
#include "ExchangeFixture.h"

#include "core/exchange/HtmlBookmarkImporter.h"
#include "core/exchange/HtmlEntities.h"
#include "core/exchange/HtmlParser.h"

namespace qv {
namespace {

// Records the callbacks as "S:NAME", "E:NAME", "A:TAG.ATTRIBUTE=value" and "T:text".
// With Offsets, an attribute's event ends in "@" and where its value starts in the source.
class CRecordingParser : public CHtmlParser {
public:
    // Grows in the order of the callbacks and is not cleared between runs, so the tests take a new
    // parser for each input.
    std::vector<std::string> Events;
    // Off by default, so that the expected lists of the token table need no offsets; the
    // comparison of pieces with the whole file turns it on for both sides.
    bool Offsets = false;

protected:
    void OnText(std::string_view text) override { Events.push_back("T:" + std::string(text)); }
    void OnStartTag(std::string_view name) override { Events.push_back("S:" + std::string(name)); }
    void OnEndTag(std::string_view name) override { Events.push_back("E:" + std::string(name)); }
    void OnAttribute(std::string_view tag, std::string_view attribute,
                     std::string_view value) override {
        Events.push_back("A:" + std::string(tag) + "." + std::string(attribute) + "=" +
                         std::string(value));
        // The test is whether an offset exists, not its value, so a value at offset 0 would get
        // its "@0". A value for which SourceOffset returns nothing keeps the plain event.
        if (const std::optional<std::uint64_t> offset = SourceOffset(value); Offsets && offset) {
            Events.back() += "@" + std::to_string(*offset);
        }
    }
    // ParseFile raises this once, ahead of the tokens; the expected lists of the token table show
    // that Parse does not raise it.
    void OnSourceSize(std::uint64_t size) override {
        Events.push_back("Z:" + std::to_string(size));
    }
};

struct CTokenCase {
    const char* Input;
    std::vector<std::string> Events;
};

TEST(HtmlParserTest, ReportsTokensInFileOrder) {
    // In the case HREF='x y' the value ends at the blank and is 'x with its opening mark; the
    // rest, y', is then an attribute of its own, upper-cased to Y' and without a value. The
    // literal with \xE9 is cut before "abc" because a hex escape takes in every hex digit that
    // follows, and a, b and c are such digits.
    const CTokenCase cases[] = {
        {"<DT><A HREF=\"x\">Name</A>", {"S:DT", "S:A", "A:A.HREF=x", "T:Name", "E:A"}},
        {"<dt><a href=\"x\" >n</a>", {"S:DT", "S:A", "A:A.HREF=x", "T:n", "E:A"}},
        // Unquoted values end at a blank or ">"; single quotation marks stay in the value.
        {"<A HREF=x y>t", {"S:A", "A:A.HREF=x", "A:A.Y=", "T:t"}},
        {"<A HREF='x y'>", {"S:A", "A:A.HREF='x", "A:A.Y'="}},
        {"<A HREF = \"a>b\">", {"S:A", "A:A.HREF=a>b"}},
        // Only the blank ends a tag name.
        {"<A\tB>", {"S:A\tB"}},
        // An unfinished tag at the end is dropped; the text before it is not.
        {"text<DT", {"T:text"}},
        {"<>x", {"T:x"}},
        {"<!DOCTYPE html>", {"S:!DOCTYPE", "A:!DOCTYPE.HTML="}},
        {"<head/>", {"S:HEAD/"}},
        // References are replaced only once the file declares itself HTML.
        {"a&amp;b<META CONTENT=\"text/html\">a&amp;b",
         {"T:a&amp;b", "S:META", "A:META.CONTENT=text/html", "T:a&b"}},
        {"<!DOCTYPE NETSCAPE-Bookmark-file-1>&lt;",
         {"S:!DOCTYPE", "A:!DOCTYPE.NETSCAPE-BOOKMARK-FILE-1=", "T:<"}},
        // Names of eight and more characters; bytes from 0x80 on are no letters.
        {"<netscape-bookmark-file-1 data-\xE9\xE9\xE9"
         "abc\xFA=1>",
         {"S:NETSCAPE-BOOKMARK-FILE-1", "A:NETSCAPE-BOOKMARK-FILE-1.DATA-\xE9\xE9\xE9"
                                        "ABC\xFA=1"}},
        // An end tag's attributes are read against the last start tag.
        {"<META></X CONTENT=\"text/html\">&amp;",
         {"S:META", "E:X", "A:META.CONTENT=text/html", "T:&"}},
    };
    // The input is printed on failure, since the loop runs on and the line number would be the
    // same for every case.
    for (const auto& test : cases) {
        CRecordingParser parser;
        EXPECT_TRUE(parser.Parse(test.Input));
        EXPECT_EQ(parser.Events, test.Events) << test.Input;
    }
}

// A file is read in pieces; whatever the pieces cut (a text, a tag name, a quoted value with
// ">" in it, a byte-order mark, a character), the callbacks are those of the whole file.
TEST(HtmlParserTest, ReadingInPiecesGivesTheTokensOfTheWholeFile) {
    // The third input holds zero bytes, so its length of 10 is given: a string built from the bare
    // literal would end at the first zero, right after "<". It is "<A>x" in UTF-16, low byte
    // first, behind a byte-order mark.
    const std::string inputs[] = {
        "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<META HTTP-EQUIV=\"Content-Type\" "
        "CONTENT=\"text/html; charset=UTF-8\">\n<DL><p>\n    <DT><H3 ADD_DATE=\"1\">F&amp;G</H3>\n"
        "    <DL><p><DT><A HREF=\"http://a/?x=1&amp;y=2\" ICON=\"data:image/png;base64,AAAA\">"
        "N\xC3\xA4me \xE2\x82\xAC</A>\n    </DL><p>\n</DL>trailing text",
        "\xEF\xBB\xBF<A HREF=\"u\">\xC3\xBC</A>",
        std::string("\xFF\xFE<\0A\0>\0x\0", 10),
        "<A HREF = \"a>b\" data-long-lowercase-name=\"v\">t</A><DT",
        "no tags at all, only text",
        "text<",
        "",
    };
    CTempFolder folder;
    const std::string path = folder / "bookmarks.html";
    for (const std::string& input : inputs) {
        WriteFile(path, input);
        CRecordingParser whole;
        whole.Offsets = true;
        // Parse gets the text that SourceTextFromBytes makes of the bytes, and offsets and size
        // are expected to count in that text, not in the raw input.
        const CSourceText text = SourceTextFromBytes(input);
        EXPECT_TRUE(whole.Parse(text.Bytes, text.DeclaredUtf8));
        // Parse reports no size but ParseFile does, before the first token, so the event is put at
        // the front by hand to make the two lists comparable.
        whole.Events.insert(whole.Events.begin(), "Z:" + std::to_string(text.Bytes.size()));
        // A piece of 1 cuts at every possible place, and 1 << 20 is larger than any input here, so
        // that it covers the file read in one go.
        for (const std::size_t piece : {1, 2, 3, 5, 8, 64, 1 << 20}) {
            CRecordingParser pieces;
            pieces.Offsets = true;
            CScriptedPrompts prompts;
            EXPECT_TRUE(pieces.ParseFile(path, prompts, piece));
            EXPECT_EQ(pieces.Events, whole.Events) << input << " in pieces of " << piece;
            // Reading raises no message for any input, not even for the empty file or for one that
            // breaks off inside a tag.
            EXPECT_TRUE(prompts.Asked.empty());
        }
    }
}

// In the first case the two bytes are no valid UTF-8 and are read as Windows-1252: FC becomes
// U+00FC, in UTF-8 C3 BC, and 80 becomes the euro sign, E2 82 AC. In the last case only the byte
// FF is replaced, by U+FFFD, while the "a" before it stays.
TEST(HtmlParserTest, TextBecomesUtf8) {
    struct CCase {
        std::string Input;
        std::string Text;
    } cases[] = {
        // Windows-1252 without a declaration, UTF-8 kept as it is either way.
        {"\xFC\x80", "\xC3\xBC\xE2\x82\xAC"},
        {"\xC3\xBC", "\xC3\xBC"},
        {"<META CONTENT=\"charset=UTF-8\">\xC3\xBC", "\xC3\xBC"},
        // Declared UTF-8 with a broken byte keeps the rest.
        {"<META CONTENT=\"charset=UTF-8\">a\xFF", "a\xEF\xBF\xBD"},
    };
    for (const auto& test : cases) {
        CRecordingParser parser;
        EXPECT_TRUE(parser.Parse(test.Input));
        // Calling back() on an empty vector is undefined, so a run without events has to stop
        // here. Only the last event is compared, because the cases with a META tag report that tag
        // first.
        ASSERT_FALSE(parser.Events.empty());
        EXPECT_EQ(parser.Events.back(), "T:" + test.Text) << test.Input;
    }
}

TEST(HtmlParserTest, UnreadableFileIsReported) {
    CRecordingParser parser;
    CScriptedPrompts prompts;
    EXPECT_FALSE(parser.ParseFile("/nonexistent/qv/bookmarks.htm", prompts));
    // Exactly one message is expected, and the check must stop the test before Asked[0] is read.
    ASSERT_EQ(prompts.Asked.size(), 1U);
    EXPECT_NE(prompts.Asked[0].Text.find("/nonexistent/qv/bookmarks.htm"), std::string::npos);
}

// Replacement is a single pass: "&amp;lt;" gives "&lt;" and is not read again as "<". The number
// 150 is 96 in hex, the en dash of Windows-1252, hence E2 80 93. A would-be name of nine letters
// is still taken for a reference and becomes a blank, while one of ten stays as text. Case counts
// for "&AMP;", which is unknown here, although "&COPY;" and "&copy;" both work.
TEST(HtmlEntitiesTest, ReplacesReferences) {
    struct CCase {
        const char* Input;
        EUnknownEntity Unknown;
        const char* Output;
    } cases[] = {
        {"&uuml;", EUnknownEntity::Blank, "\xC3\xBC"},
        {"&#160;&nbsp;|", EUnknownEntity::Blank, "  |"},
        {"&euro;&AMP;|", EUnknownEntity::Blank, "  |"},
        {"&COPY;&copy;&brkbar;&hibar;&yuml;", EUnknownEntity::Blank,
         "\xC2\xA9\xC2\xA9\xC2\xA6\xC2\xAF\xC3\xBF"},
        {"&abcdefghi;|&abcdefghij;", EUnknownEntity::Blank, " |&abcdefghij;"},
        {"&#8364;&#x20AC;&#X20ac;", EUnknownEntity::Blank, "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"},
        // 128 to 159 read as Windows-1252; nothing outside Unicode survives as itself.
        {"&#150;&#0;&#99999999;", EUnknownEntity::Blank, "\xE2\x80\x93\xEF\xBF\xBD\xEF\xBF\xBD"},
        // A decimal number is read as far as it goes, after blanks and a sign.
        {"&#65abc;&# 66;&#+67;&#-1;&#;|", EUnknownEntity::Blank, "ABC\xEF\xBF\xBD |"},
        {"&amp;lt; &; & x;", EUnknownEntity::Blank, "&lt; &;  "},
        {"&#39;&quot;&lt;&gt;", EUnknownEntity::Keep, "'\"<>"},
        // In addresses an unknown name stays, and a second "&" ends a would-be name.
        {"?a=1&center=1;&euro;", EUnknownEntity::Keep, "?a=1&center=1;&euro;"},
        {"?x&y&amp;z=2", EUnknownEntity::Keep, "?x&y&z=2"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ReplaceEntities(test.Input, test.Unknown), test.Output) << test.Input;
    }
}

class HtmlImportTest : public ExchangeTest {
protected:
    // Members are constructed in the order they are declared, so Context has to stand before the
    // Importer that is built from it.
    CImportContext Context{Doc, Questions};
    CHtmlBookmarkImporter Importer{Context};

    // Imports bytes into "Imported Links" and returns the tree.
    std::string Import(std::string_view bytes) {
        EXPECT_TRUE(Importer.ImportBytes("Imported Links", bytes));
        return Tree();
    }
};

// In the printed tree a folder's contents stand in brackets and a link's address in parentheses.
// Subfolders come before links, so the order is not that of the file: in the first case La is read
// before B but printed after it. In the case of the heading without a name, Ln is filed in P, the
// next end of list closes only the nameless list, so Lp is still in P, and the one after that
// closes P, so Lt lands at the root.
TEST_F(HtmlImportTest, BuildsTheTreeOfTheFile) {
    struct CCase {
        const char* Name;
        const char* Input;
        const char* Tree;
        int Questions = 0; // answered with "Import link"
    } cases[] = {
        {"nested folders",
         "<DL><p><DT><H3>A</H3><DL><p><DT><A HREF=\"http://a\">La</A>"
         "<DT><H3>B</H3><DL><p><DT><A HREF=\"http://b\">Lb</A></DL><p></DL><p>"
         "<DT><A HREF=\"http://top\">Top</A></DL><p>",
         "'Imported Links'[A[B[Lb(http://b)] La(http://a)] Top(http://top)]"},
        {"a heading without a list of its own files the next link into it",
         "<DL><DT><H3>F</H3><DT><A HREF=\"u\">L</A></DL>", "'Imported Links'[F[L(u)]]"},
        {"an end of list at the top stays at the root", "</DL></DL><DT><A HREF=\"u\">L</A>",
         "'Imported Links'[L(u)]"},
        {"folders of one name in another case merge",
         "<DL><DT><H3>News</H3><DL><DT><A HREF=\"1\">One</A></DL>"
         "<DT><H3>NEWS</H3><DL><DT><A HREF=\"2\">Two</A></DL></DL>",
         "'Imported Links'[News[One(1) Two(2)]]"},
        {"an unquoted address ends at a blank", "<DT><A HREF=http://x ADD_DATE=1>X</A>",
         "'Imported Links'[X(http://x)]"},
        {"an anchor split by an inner tag gives a link per run (the second one is similar)",
         "<DT><A HREF=\"u\">a<B>b</B></A>", "'Imported Links'[a(u) b(u)]", 1},
        {"anchors outside an item and anchors with neither text nor address give nothing",
         "<A HREF=\"u\">out</A><DT><A HREF=\"\"></A>", "'Imported Links'"},
        {"an anchor without text, as browsers write an untitled bookmark, is named by its address",
         "<DT><A HREF=\"http://v/?a=1&b\" ADD_DATE=\"1\"></A><DT><A HREF=\"w\"> <B></B> </A>",
         "'Imported Links'[http://v/?a=1&b(http://v/?a=1&b) w(w)]"},
        {"a folder heading without a name ends only its own list",
         "<DL><DT><H3>P</H3><DL><DT><H3>A</H3><DL><DT><A HREF=\"a\">La</A></DL>"
         "<DT><H3></H3><DL><DT><A HREF=\"n\">Ln</A></DL><DT><A HREF=\"p\">Lp</A></DL>"
         "<DT><A HREF=\"t\">Lt</A></DL>",
         "'Imported Links'[P[A[La(a)] Ln(n) Lp(p)] Lt(t)]"},
        {"a list inside a list of the same folder ends only itself",
         "<DT><H3>A</H3><DL><DL><DT><H3>B</H3><DT><A HREF=\"b\">Lb</A></DL>"
         "<DT><A HREF=\"a\">La</A></DL><DT><A HREF=\"t\">Lt</A>",
         "'Imported Links'[A[B[Lb(b)] La(a)] Lt(t)]"},
        {"a separator does not become a folder",
         "<DL><DT><A HREF=\"1\">One</A>\r\n    <HR>    <DT><A HREF=\"2\">Two</A>\r\n<HR>\r\n</DL>",
         "'Imported Links'[One(1) Two(2)]"},
    };
    for (const auto& test : cases) {
        // Each case needs its own document, as folders of the same name merge and links of an
        // earlier case would raise questions.
        CQuorvantileDoc doc(Profile, Prompts);
        // Replaces whatever an earlier case left, and a count of 0 empties the list. The split
        // anchor needs one answer: its second run "b" has the address of the link "a" just filed.
        Questions.Answers.assign(test.Questions, CExistingLinkAnswer{ImportChoiceImport, false});
        CImportContext context(doc, Questions);
        CHtmlBookmarkImporter importer(context);
        EXPECT_TRUE(importer.ImportBytes("Imported Links", test.Input));
        EXPECT_EQ(PrintCollection(doc), test.Tree) << test.Name;
    }
}

// The META tag declares HTML, so references are replaced in the text and in the address. In the
// address "&amp;" becomes "&", but "&center=1;" is no known name and stays, where in the text it
// would turn into a blank.
TEST_F(HtmlImportTest, DecodesTextAndAddressesOfDeclaredFiles) {
    const std::string utf8 =
        "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">"
        "<DT><A HREF=\"http://x/?a=1&amp;b=2&center=1;\">&uuml; \xC3\xBC &lt;&amp;&gt;</A>";
    EXPECT_EQ(Import(utf8),
              "'Imported Links'['\xC3\xBC \xC3\xBC <&>'(http://x/?a=1&b=2&center=1;)]");
    const CHyperlink* link = FindLink(Doc, "\xC3\xBC \xC3\xBC <&>");
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->Imported);
    // The anchor has no ADD_DATE, and the link must still get a creation date.
    EXPECT_EQ(link->CreationDate, 1'600'000'000);
}

// Without a declaration "&uuml;" and "&amp;" stay as written, while the byte FC is still converted
// to UTF-8. Decoding bytes and replacing references are thus independent of each other.
TEST_F(HtmlImportTest, UndeclaredFilesKeepReferences) {
    EXPECT_EQ(Import("<DT><A HREF=\"a&amp;b\">&uuml;\xFC</A>"),
              "'Imported Links'[&uuml;\xC3\xBC(a&amp;b)]");
}

TEST_F(HtmlImportTest, ByteOrderMarkMeansUtf8) {
    EXPECT_EQ(Import("\xEF\xBB\xBF<DT><A HREF=\"u\">\xC3\xA4</A>"),
              "'Imported Links'[\xC3\xA4(u)]");
}

// An implementation that calls itself once per level would need 100,000 frames for the lists and
// 20,000 for the folders. The first lists have no heading and create no folder.
TEST_F(HtmlImportTest, DeepNestingNeedsNoStack) {
    std::string deep;
    for (int i = 0; i < 100'000; ++i) {
        deep += "<DL><p>";
    }
    deep += "<DT><A HREF=\"u\">L</A>";
    for (int i = 0; i < 100'000; ++i) {
        deep += "</DL><p>";
    }
    deep += "<DT><H3>F</H3>";
    for (int i = 0; i < 20'000; ++i) {
        deep += "<DL><DT><H3>F</H3>";
    }
    EXPECT_TRUE(Importer.ImportBytes("Imported Links", deep));
    EXPECT_EQ(Doc.GetHyperlinkCount(), 1U);
    // One F before the loop, 20,000 in it, each inside the one before and therefore not merged,
    // and the destination itself: 1 + 20,000 + 1.
    EXPECT_EQ(Doc.GetKeywordCount(), 20'002U);
}

} // namespace
} // namespace qv
