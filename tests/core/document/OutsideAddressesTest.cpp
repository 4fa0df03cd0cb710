/*
 * Table-driven checks of how ReadOutsideAddresses turns three text forms of the same outside data
 * into one list of addresses with titles and a count of refused ones. Each case of the table goes
 * through one parameterised test, which compares both results. Two further tests cover a long list
 * and IsScriptAddress on its own.
 */
#include "core/document/OutsideAddresses.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qv {
namespace {

// MozUrl holds lines in pairs, an address and then its title; UriList holds one address a line.
// Refused counts the script addresses left out of Expected: the four lines of ScriptsAreRefused
// give one address and 3 refused.
struct COutsideCase {
    const char* Name;
    const char* MozUrl;
    const char* UriList;
    const char* Text;
    std::vector<COutsideAddress> Expected;
    std::size_t Refused;
};

class OutsideAddressesTest : public ::testing::TestWithParam<COutsideCase> {};

TEST_P(OutsideAddressesTest, ReadsTheAddressesAndRefusesScripts) {
    const COutsideCase& c = GetParam();
    const COutsideAddresses read = ReadOutsideAddresses(c.MozUrl, c.UriList, c.Text);
    EXPECT_EQ(read.Addresses, c.Expected);
    EXPECT_EQ(read.Refused, c.Refused);
}

// BrowserLinkWithTitle fills all three forms yet expects one address, so the forms are not added
// together. Plain text counts only if the whole of it, without outer blanks, is one address; words
// around an address or a bare host and port give neither an address nor a refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutsideAddressesTest,
    ::testing::Values(
        COutsideCase{"BrowserLinkWithTitle",
                     "https://a.example/\nA page",
                     "https://a.example/",
                     "https://a.example/",
                     {{"https://a.example/", "A page"}},
                     0},
        COutsideCase{"BrowserLinksInTurn",
                     "https://a.example/\nA\r\nhttps://b.example/\nB",
                     "",
                     "",
                     {{"https://a.example/", "A"}, {"https://b.example/", "B"}},
                     0},
        COutsideCase{"UriListSkipsComments",
                     "",
                     "# from a file manager\r\nhttps://a.example/\r\nfile:///home/x/notes.txt\r\n",
                     "",
                     {{"https://a.example/", ""}, {"file:///home/x/notes.txt", ""}},
                     0},
        COutsideCase{"ScriptsAreRefused",
                     "",
                     "javascript:alert(1)\nhttps://a.example/\nDATA:text/html,<b>x</b>\n"
                     "vbscript:msgbox",
                     "",
                     {{"https://a.example/", ""}},
                     3},
        COutsideCase{"PlainTextOfOneAddress",
                     "",
                     "",
                     "  https://a.example/path?q=1 \n",
                     {{"https://a.example/path?q=1", ""}},
                     0},
        COutsideCase{"PlainTextWithoutSchemeButWww",
                     "",
                     "",
                     "www.example.org",
                     {{"http://www.example.org", ""}},
                     0},
        COutsideCase{"PlainTextOfWordsIsNoAddress", "", "", "see https://a.example/ there", {}, 0},
        COutsideCase{"PlainTextOfAHostAndPortIsNoAddress", "", "", "localhost:8080", {}, 0},
        COutsideCase{"PlainTextScriptIsRefused", "", "", "javascript:void(0)", {}, 1},
        COutsideCase{"MailAddress",
                     "",
                     "",
                     "mailto:someone@example.org",
                     {{"mailto:someone@example.org", ""}},
                     0},
        COutsideCase{"Nothing", "", "", "", {}, 0}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(OutsideAddresses, AThousandAddressesAreReadInOrder) {
    std::string list;
    for (int i = 0; i < 1000; ++i) {
        list += "https://example.org/" + std::to_string(i) + "\r\n";
    }
    // The list ends with a line break, so a size of exactly 1000 also shows that nothing is read
    // after the last one.
    const COutsideAddresses read = ReadOutsideAddresses("", list, "");
    ASSERT_EQ(read.Addresses.size(), 1000U);
    EXPECT_EQ(read.Addresses.back().Address, "https://example.org/999");
}

TEST(OutsideAddresses, ScriptSchemesAreToldApartWhateverTheirCase) {
    EXPECT_TRUE(IsScriptAddress(" JavaScript:alert(1)"));
    EXPECT_TRUE(IsScriptAddress("data:,x"));
    // The scheme alone decides: a script word in the host does not count, nor does "data" without
    // a colon right after it.
    EXPECT_FALSE(IsScriptAddress("https://javascript.example/"));
    EXPECT_FALSE(IsScriptAddress("datasheet.pdf"));
}

} // namespace
} // namespace qv
