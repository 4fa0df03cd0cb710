#include "core/collection/CaseFolder.h"
#include "core/collection/TextCompare.h"
#include "core/collection/Utf8.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>
#include <string>
#include <vector>

namespace qv {
namespace {

// What folding means, spelled out the long way: the text widened, each character through
// towlower, and narrowed again.
std::string WideFolded(const std::string& text) {
    std::wstring wide = WidenUtf8(text);
    for (wchar_t& c : wide) {
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    }
    return NarrowToUtf8(wide);
}

class CaseFolderTest : public ::testing::Test {
protected:
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

// The table of each locale, the characters beyond ASCII and bytes that are no UTF-8 (which
// count as U+FFFD) give what the wide fold gives, and CompareNoCase orders as the folds do.
TEST_F(CaseFolderTest, FoldsAsTheWideFoldInEveryLocale) {
    const char* texts[] = {
        "Garden TOOLS", "\xC3\x84pfel \xC3\x96L", "ISTANBUL Izmir", "\xCE\xA9mega \xD0\x94om",
        "broken \xC3 byte \xFF end", "", "\xF0\x9F\x98\x80 Smile", "MiXeD123-_/",
        // Runs of eight and more, the characters beside the letters
        // ("@[`{"), and ASCII before and after other characters.
        "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[`abcdefghijklmnopqrstuvwxyz{~",
        "HTTP://WWW.EXAMPLE.COM/Path/To/Page?Q=1",
        "ABCDEFGH\xC3\x84"
        "BCDEFGHI\xD0\x94\xD0\xAF",
        "SEVENCH\xC3\x84", "\xC3\x84\xC3\x96\xC3\x9C\xCE\x86\xD4\xB1 LONG ASCII AFTER",
        "\xC0\xAF overlong \xDF"
        " end \xC2",
        "\xC8\xBA grows \xE1\xBA\x9E"};
    for (const char* locale : {"C", "C.UTF-8", "tr_TR.UTF-8", "de_DE.UTF-8"}) {
        if (std::setlocale(LC_ALL, locale) == nullptr) {
            ADD_FAILURE() << "locale " << locale << " is not installed";
            continue;
        }
        const CCaseFolder& folder = CCaseFolder::Current();
        for (const char* text : texts) {
            EXPECT_EQ(folder.Folded(text), WideFolded(text)) << locale << ": " << text;
            for (const char* other : texts) {
                const int folded = WideFolded(text).compare(WideFolded(other));
                const int expected = (folded > 0) - (folded < 0);
                // The byte order of UTF-8 is the order of its code points, so the folds' byte
                // order is the comparison's.
                EXPECT_EQ(CompareNoCase(text, other), expected)
                    << locale << ": " << text << " / " << other;
            }
        }
    }
}

// What folds to a character, found the long way: every code point through towlower.
TEST_F(CaseFolderTest, FindsEveryCharacterThatFoldsToOne) {
    const char32_t targets[] = {U'k', U'i',      U'\u0131',     U'\u00E5', U'\u03C3', U'\u00DF',
                                U'1', U'\uFFFD', U'\U00010428', U'\u0130', U'K'};
    for (const char* locale : {"C", "C.UTF-8", "tr_TR.UTF-8", "de_DE.UTF-8"}) {
        if (std::setlocale(LC_ALL, locale) == nullptr) {
            ADD_FAILURE() << "locale " << locale << " is not installed";
            continue;
        }
        std::vector<std::vector<char32_t>> expected(std::size(targets));
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            const auto fold = static_cast<char32_t>(std::towlower(static_cast<wint_t>(c)));
            for (std::size_t i = 0; i < std::size(targets); ++i) {
                if (fold == targets[i]) {
                    expected[i].push_back(c);
                }
            }
        }
        const CCaseFolder& folder = CCaseFolder::Current();
        for (std::size_t i = 0; i < std::size(targets); ++i) {
            EXPECT_EQ(folder.FoldingTo(targets[i]), expected[i])
                << locale << ": U+" << std::hex << static_cast<unsigned>(targets[i]);
        }
    }
}

TEST_F(CaseFolderTest, TurkishCapitalIFoldsOutOfAscii) {
    if (std::setlocale(LC_ALL, "tr_TR.UTF-8") == nullptr) {
        GTEST_SKIP() << "locale tr_TR.UTF-8 is not installed";
    }
    EXPECT_EQ(CCaseFolder::Current().Folded("Izmir"), "\xC4\xB1zmir");
    EXPECT_TRUE(EqualsNoCase("IZMIR", "\xC4\xB1zm\xC4\xB1r"));
    std::setlocale(LC_ALL, "C.UTF-8");
    EXPECT_EQ(CCaseFolder::Current().Folded("Izmir"), "izmir");
}

} // namespace
} // namespace qv
