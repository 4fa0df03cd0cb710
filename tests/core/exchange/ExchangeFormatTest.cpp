/*
 * Checks the table of exchange formats, which drives recognition, import and export alike, and the
 * progress reports an import gives on its way. The table test walks all rows, while the
 * recognition test feeds in short files and folders. The progress tests pass a recording progress
 * object to the import context, once to cancel a long run and once to count the reports for each
 * of three file formats.
 */
#include "ExchangeFixture.h"

#include "core/exchange/ExchangeFormat.h"
#include "core/exchange/ExchangeTexts.h"
#include "core/exchange/ExportContext.h"
#include "core/exchange/ImportContext.h"
#include "core/platform/WorkProgress.h"

#include <set>

namespace qv {

namespace {

// Both lookups are compared by address, so they must return the very row of the table and not an
// equal copy.
TEST(ExchangeFormatTableTest, RowsAreCompleteAndFoundByNumberAndKey) {
    std::set<std::string> keys;
    int number = 0;
    for (const CExchangeFormat& format : ExchangeFormats()) {
        SCOPED_TRACE(format.Key);
        // The number is what the settings store; the dialogs show the rows in this order.
        EXPECT_EQ(format.Number, number++);
        // The insertion fails for a key seen before, which makes this the check that keys are
        // unique.
        EXPECT_TRUE(keys.insert(format.Key).second);
        EXPECT_EQ(FindExchangeFormat(format.Key), &format);
        EXPECT_EQ(ExchangeFormatByNumber(format.Number), &format);
        EXPECT_NE(format.MakeReader, nullptr);
        // Bookmarks are only read from a browser's profile, never written into one.
        EXPECT_EQ(format.Export == nullptr, format.Source == EExchangeSource::BrowserProfile);
        if (format.Source == EExchangeSource::File) {
            EXPECT_TRUE(std::string(format.Filter).ends_with("||"));
            EXPECT_TRUE(std::string(format.DefaultFileName).ends_with(format.DefaultExtension));
        } else {
            EXPECT_NE(format.FindPlaces, nullptr);
        }
    }
    EXPECT_EQ(FindExchangeFormat("rss"), nullptr);
    EXPECT_EQ(ExchangeFormatByNumber(-1), nullptr);
}

class ExchangeRecogniseTest : public ::testing::Test {
protected:
    CTempFolder Temp;
};

// The file is called "file" without an extension, so its content alone decides. The doctype counts
// in either case and after a UTF-8 byte order mark; without it, a page is accepted for its list of
// links, and a page with no list is not.
TEST_F(ExchangeRecogniseTest, FormatsAreKnownByWhatTheyHold) {
    struct CCase {
        const char* Bytes;
        const char* Key; // null: no format
    };
    const CCase cases[] = {
        {"<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>", "html"},
        {"\xEF\xBB\xBF<!doctype netscape-bookmark-file-1>", "html"},
        {"<html><title>Bookmarks</title><dl><dt><a href=x>x</a>", "html"},
        {"<html><body>no list here</body></html>", nullptr},
        {"Opera Hotlist version 2.0\r\n", "opera"},
        {"\x0bQuorvantile\x01\x00\x00\x00", "qvd"},
        {"just some text", nullptr},
        {"", nullptr},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.Bytes);
        // Bytes is a C string and ends at its first zero byte. Of the "qvd" case, just the 13
        // bytes up to and including 0x01 reach the file, and these are enough to recognise it.
        WriteFile(Temp / "file", c.Bytes);
        const CExchangeFormat* format = RecogniseExchangeFormat(Temp / "file");
        // The std::string on the right makes this a comparison of text, not of pointers.
        EXPECT_EQ(format == nullptr ? "none" : format->Key, std::string(c.Key ? c.Key : "none"));
    }
    // A folder is taken for favorites whatever it holds; this one contains just the test file.
    EXPECT_EQ(RecogniseExchangeFormat(Temp.Path), FindExchangeFormat("favorites"));
    EXPECT_EQ(RecogniseExchangeFormat(Temp / "missing"), nullptr);
}

// Records the progress of a run and cancels it after a number of links.
class CCancellingProgress : public CWorkProgress {
public:
    explicit CCancellingProgress(int cancelAfter) : CancelAfter(cancelAfter) {}
    void Begin(std::uint64_t total) override { Totals.push_back(total); }
    // Returns true for the first CancelAfter calls and false from then on: with 250, call 251 is
    // the one that cancels. The position in the file may stand still between calls but must not go
    // back.
    bool Advance(int links, std::uint64_t done) override {
        EXPECT_GE(done, Done);
        Done = done;
        Links = links;
        return ++Calls <= CancelAfter;
    }
    void End() override { ++Ends; }
    int CancelAfter;
    std::vector<std::uint64_t> Totals;
    std::uint64_t Done = 0;
    int Links = 0;
    int Calls = 0;
    int Ends = 0;
};

// Makes a bookmark page with one folder that holds the given number of links, numbered from 0,
// each with an address of its own so that none resembles another.
std::string GeneratedHtml(int links) {
    std::string out =
        "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n<DT><H3>Folder</H3>\n<DL><p>\n";
    for (int i = 0; i < links; ++i) {
        out += "<DT><A HREF=\"http://site" + std::to_string(i) + ".example/\">Site " +
               std::to_string(i) + "</A>\n";
    }
    return out + "</DL><p>\n</DL><p>\n";
}

class ExchangeProgressTest : public ExchangeTest {
protected:
    CTempFolder Temp;
};

TEST_F(ExchangeProgressTest, CancelKeepsWhatCameInAndReportsIt) {
    const std::string bytes = GeneratedHtml(1000);
    WriteFile(Temp / "big.htm", bytes);
    // Of the 1000 links, 250 are let through. Call 251 comes before its link is added and returns
    // false, which leaves exactly 250 in the document.
    CCancellingProgress progress(250);
    CImportContext context(Doc, Questions);
    context.SetProgress(&progress);
    context.Import(*FindExchangeFormat("html"), "Imported Links", Temp / "big.htm");

    EXPECT_TRUE(context.GetCancelled());
    EXPECT_EQ(context.GetCount(), 250);
    EXPECT_EQ(Doc.GetHyperlinkCount(), 250U);
    EXPECT_EQ(Prompts.AskedTexts(),
              std::vector<std::string>{texts::Format(texts::ImportedMany, 250)});
    // The bar runs over the bytes of the file, and the dialog is closed before the report.
    EXPECT_EQ(progress.Totals.back(), bytes.size());
    EXPECT_GT(progress.Done, 0U);
    // The run ends after about a quarter of the links, so the position must lie strictly inside
    // the file.
    EXPECT_LT(progress.Done, bytes.size());
    EXPECT_EQ(progress.Ends, 1);
}

TEST_F(ExchangeProgressTest, EveryFormatReportsItsLinksThroughTheTable) {
    // One file of each format with the same three links, written by the program itself.
    BuildCollection(Doc, "Folder[a(http://a.example) b(http://b.example) c(http://c.example)]");
    for (const char* key : {"html", "opera", "qvd"}) {
        SCOPED_TRACE(key);
        const CExchangeFormat& format = *FindExchangeFormat(key);
        const std::string path = Temp / (std::string("out.") + format.DefaultExtension);
        CExportContext exporter(Doc, Questions);
        // The exporter is chosen by the table row, and recognising its output must lead back to
        // the same row.
        ASSERT_TRUE(exporter.Export(format, {path, {}}));
        EXPECT_EQ(RecogniseExchangeFormat(path), &format);

        CMemoryProfile profile;
        CScriptedPrompts prompts;
        // A fresh document for each format: in the exporting one, all three links would meet their
        // own originals and raise questions.
        CQuorvantileDoc target(profile, prompts);
        CScriptedExchangePrompts questions;
        CCancellingProgress progress(1000);
        CImportContext context(target, questions);
        context.SetProgress(&progress);
        context.Import(format, "In", path);
        EXPECT_EQ(PrintCollection(target), "In[Folder[a(http://a.example) b(http://b.example) "
                                           "c(http://c.example)]]");
        EXPECT_EQ(progress.Calls, 3);
        // Progress is reported before a link is added, with the number already in. Three links
        // therefore give the calls 0, 1 and 2, and the last value seen is 2.
        EXPECT_EQ(progress.Links, 2);
    }
}

} // namespace

} // namespace qv
