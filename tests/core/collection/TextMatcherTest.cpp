#include "core/collection/TextMatcher.h"

#include "support/ScopedLocale.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

struct CMatchCase {
    const char* Term;
    const char* Text;
    bool WholeWords;
    bool MatchCase;
    bool Matches;
};

void CheckMatches(const CMatchCase* begin, const CMatchCase* end) {
    for (const CMatchCase* c = begin; c != end; ++c) {
        EXPECT_EQ(CTextMatcher(c->Term, c->WholeWords, c->MatchCase).Matches(c->Text), c->Matches)
            << '"' << c->Term << "\" in \"" << c->Text << "\" whole=" << c->WholeWords
            << " case=" << c->MatchCase;
    }
}

TEST(TextMatcherTest, Matches) {
    const CMatchCase cases[] = {
        {"net", "the net.", true, false, true},
        {"net", "net", true, false, true},
        {"net", "network", true, false, false},
        {"net", "inet", true, false, false},
        {"net", "9net", true, false, true},             // digits are not letters
        {"net", "network inet net", true, false, true}, // a later position qualifies
        {"net", "network", false, false, true},
        {"ab", "ab cd", true, false, true},
        {"ab", "x-ab", true, false, true},
        {"ab", "abc", true, false, false},
        {"ab", "cab", true, false, false},
        {"ABC", "abc", false, false, true},
        {"ABC", "abc", false, true, false},
        {"abc", "xxABCxx", false, true, false},
        {"abc", "xxabcxx", false, true, true},
        {"longer term", "short", false, false, false},
        {"a", "", false, false, false},
        {"", "", false, false, true},
        {"", "anything", false, false, true},
        // Letters beyond ASCII stop a whole word and are matched as whole characters.
        {"bad", "bäd", false, false, false},
        {"bad", "bad", true, false, true},
        {"bad", "ébad", true, false, false},
        {"bad", "bad×", true, false, false}, // U+00D7 is from U+00C0 up, so a letter
        {"ÄPFEL", "rote äpfel", false, false, true},
        {"ÄPFEL", "rote äpfel", false, true, false},
    };
    CScopedLocale locale("de_DE.UTF-8");
    ASSERT_TRUE(locale.Ok()) << "de_DE.UTF-8 must be installed";
    CheckMatches(std::begin(cases), std::end(cases));
}

TEST(TextMatcherTest, CaseFoldingFollowsTheCLocaleToo) {
    // In the plain "C" locale only ASCII letters have case.
    const CMatchCase cases[] = {
        {"ABC", "xabcx", false, false, true},
        {"net", "NET!", true, false, true},
    };
    CScopedLocale locale("C");
    CheckMatches(std::begin(cases), std::end(cases));
}

TEST(TextMatcherTest, IsWordBoundary) {
    struct CCase {
        const char* Text;
        std::size_t Position;
        std::size_t Length;
        bool Boundary;
    };
    const CCase cases[] = {
        {"the net.", 4, 3, true},
        {"network", 0, 3, false},
        {"inet", 1, 3, false},
        {"i-net", 2, 3, true},
        {"a net", 2, 3, true},
        {"9net", 1, 3, true},
        {"xnet", 1, 3, false},
        {"net", 0, 3, true},
        {"net", 0, 0, false},
        {"", 0, 0, true},
        {"net", 3, 0, false},
        // Positions are bytes of UTF-8 text: "é" takes two.
        {"énet", 2, 3, false},
        {"net é", 0, 3, true},
        {"netä", 0, 3, false},
        {"€net", 3, 3, false}, // U+20AC counts as a letter by its value
        {"«net»", 2, 3, true}, // U+00AB and U+00BB are below U+00C0
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(IsWordBoundary(std::string_view(c.Text), c.Position, c.Length), c.Boundary)
            << '"' << c.Text << "\" " << c.Position << "+" << c.Length;
    }
    EXPECT_FALSE(IsWordBoundary(std::wstring_view(L"xnet"), 1, 3));
    EXPECT_TRUE(IsWordBoundary(std::wstring_view(L"-net-"), 1, 3));
}

TEST(TextMatcherTest, IsWordLetter) {
    for (const char32_t c : {U'A', U'Z', U'a', U'z', U'\u00C0', U'\u00FF', U'\u4E00'}) {
        EXPECT_TRUE(IsWordLetter(c)) << static_cast<unsigned>(c);
    }
    for (const char32_t c : {U'0', U'9', U' ', U'-', U'_', U'@', U'[', U'`', U'\u00BF'}) {
        EXPECT_FALSE(IsWordLetter(c)) << static_cast<unsigned>(c);
    }
}

} // namespace
} // namespace qv
