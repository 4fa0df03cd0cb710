/*
 * Feeds JSON text to the Chromium bookmarks parser and checks the resulting entries, the error
 * messages and the size limits. A small sample covers the normal tree, and a table of broken or
 * extreme inputs covers the failures. JsonLimitError is also tested directly, with limits small
 * enough to count by hand.
 */
#include "BrowserFixture.h"
#include "ExchangeFixture.h"

#include "core/exchange/BoundedJson.h"
#include "core/exchange/ChromiumBookmarksReader.h"

namespace qv {
namespace {

// 13300000000000000 microseconds since 1601 is 1655526400 seconds since 1970.
constexpr const char* Sample = R"json({
   "checksum": "0123",
   "roots": {
      "bookmark_bar": {
         "children": [ {
            "children": [ {
               "date_added": "13300000000000000", "id": "5", "name": "Rezepte",
               "type": "url", "url": "https://example.com/r?s=1&t=2"
            } ],
            "date_added": "13300000000000000", "date_modified": "13300000001000000",
            "id": "4", "name": "K\u00fcche & Haus", "type": "folder"
         }, {
            "date_added": "13300000002000000", "id": "6", "name": "Dark mode", "type": "url",
            "url": "javascript:void(0)"
         }, {
            "date_added": "13300000003000000", "id": "7", "name": "", "type": "url",
            "url": "https://untitled.example/"
         } ],
         "date_added": "13300000000000000", "date_modified": "0", "id": "1",
         "name": "Bookmarks bar", "type": "folder"
      },
      "other": {
         "children": [ {
            "date_added": "bogus", "id": "8", "name": "日本語のニュース", "type": "url",
            "url": "https://news.example/"
         } ],
         "id": "2", "name": "Other bookmarks", "type": "folder"
      },
      "synced": { "children": [ ], "id": "3", "name": "Mobile bookmarks", "type": "folder" }
   },
   "version": 1
})json";

TEST(ChromiumBookmarksTest, ReadsTheTreeChromiumShows) {
    const CBrowserBookmarksResult read = ParseChromiumBookmarks(Sample, "Bookmarks");
    ASSERT_TRUE(read.Ok()) << read.Error;
    // The children of "other" move up to depth 0 without their folder, and the empty "synced"
    // folder leaves no line. The date ending in 3000000 is three seconds later, hence 1655526403,
    // and "bogus" becomes 0. The title with \xBC is split because the following "c" would be read
    // as another hex digit.
    EXPECT_EQ(PrintBookmarks(read.Bookmarks),
              (std::vector<std::string>{
                  "F0 Bookmarks bar",
                  "F1 K\xC3\xBC"
                  "che & Haus",
                  "L2 Rezepte <https://example.com/r?s=1&t=2> 1655526400/0",
                  "L1  <https://untitled.example/> 1655526403/0",
                  "L0 日本語のニュース <https://news.example/> 0/0",
              }));
    // This is "Dark mode", whose javascript: address keeps it out of the list.
    EXPECT_EQ(read.Bookmarks.Bookmarklets, 1);
}

TEST(ChromiumBookmarksTest, BadFilesGiveAMessageNamingThem) {
    // The 10,000 brackets are valid JSON but pass the depth limit; inside a string they do not
    // count, so that case gets as far as the missing folders. The long text is 100 << 20 bytes,
    // 100 MB against a limit of 16.
    struct CCase {
        const char* Name;
        std::string Text;
        const char* Says;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"blank", " \n", "the file is empty"},
        {"truncated", std::string(Sample).substr(0, 300), "parse error"},
        {"garbage", "\x89PNG\r\n", "parse error"},
        {"not an object", "[1, 2]", "no bookmark folders"},
        {"no roots", R"({"version": 1})", "no bookmark folders"},
        {"deep", std::string(10'000, '[') + std::string(10'000, ']'),
         "nested deeper than 512 levels"},
        {"deep in a string", "{\"roots\": {}, \"x\": \"" + std::string(10'000, '[') + "\"}",
         "no bookmark folders"},
        {"long text",
         "{\"roots\": {\"other\": {\"name\": \"" + std::string(100 << 20, 'a') + "\"}}}",
         "a text longer than 16 MB"},
    };
    for (const CCase& test : cases) {
        SCOPED_TRACE(test.Name);
        const CBrowserBookmarksResult read = ParseChromiumBookmarks(test.Text, "/p/Bookmarks");
        ASSERT_FALSE(read.Ok());
        EXPECT_NE(read.Error.find("The Chromium bookmarks '/p/Bookmarks' cannot be read: "),
                  std::string::npos)
            << read.Error;
        EXPECT_NE(read.Error.find(test.Says), std::string::npos) << read.Error;
        // A failed read must not hand over a partial tree.
        EXPECT_TRUE(read.Bookmarks.Entries.empty());
    }
}

TEST(ChromiumBookmarksTest, LimitsCountOnlyOutsideStrings) {
    CJsonLimits limits;
    limits.MaxDepth = 2;
    limits.MaxString = 5;
    // The object and the array make exactly two levels. Brackets inside strings are not counted,
    // and the escaped quote does not end its string.
    EXPECT_EQ(JsonLimitError(R"({"a": ["[[[", "\"]"]})", limits), "");
    // Bytes count from 0: the first bracket is at 6, and the second, which opens the third level,
    // at 7.
    EXPECT_EQ(JsonLimitError(R"({"a": [[1]]})", limits),
              "it is nested deeper than 2 levels at byte 7");
    // Keys are limited like values; the reported byte is the opening quote, not the place where
    // the sixth letter exceeds the limit.
    EXPECT_EQ(JsonLimitError(R"({"abcdefg": 1})", limits),
              "it holds a text longer than 5 bytes at byte 1");
}

TEST(ChromiumBookmarksTest, MissingFileIsReported) {
    const CBrowserBookmarksResult read = ReadChromiumBookmarks("/nonexistent/Bookmarks");
    // Only the path is checked, so the wording of the reason may vary.
    EXPECT_NE(read.Error.find("/nonexistent/Bookmarks"), std::string::npos) << read.Error;
}

} // namespace
} // namespace qv
