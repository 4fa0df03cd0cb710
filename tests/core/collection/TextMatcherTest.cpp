#include "core/collection/TextMatcher.h"

#include "support/ScopedLocale.h"

#include "core/collection/Utf8.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <random>
#include <string>
#include <vector>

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

// What matching means, spelled out the long way: term and text widened (a byte that starts no
// sequence as U+FFFD), each character through towlower unless the case counts, the term looked
// for at every position of the text, and for whole words no letter on either side.
bool MatchesTheLongWay(const std::string& term, const std::string& text, bool wholeWords,
                       bool matchCase) {
    const auto prepared = [matchCase](const std::string& s) {
        std::wstring wide = WidenUtf8(s);
        if (!matchCase) {
            for (wchar_t& c : wide) {
                c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
            }
        }
        return wide;
    };
    const std::wstring needle = prepared(term);
    const std::wstring haystack = prepared(text);
    const auto letterAt = [&haystack](std::size_t i) {
        return IsWordLetter(static_cast<char32_t>(haystack[i]));
    };
    for (std::size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
        if (haystack.compare(i, needle.size(), needle) != 0) {
            continue;
        }
        const std::size_t end = i + needle.size();
        if (!wholeWords ||
            ((i == 0 || !letterAt(i - 1)) && (end == haystack.size() || !letterAt(end)))) {
            return true;
        }
    }
    return false;
}

// Names and comments made of pieces that stress the matcher: both cases of ASCII, the Turkish
// I's, characters that fold into ASCII or out of it, combining marks, other scripts, signs
// around U+00C0 (the letter limit), U+FFFD itself and bytes that are no UTF-8.
std::vector<std::string> AdversarialTexts(std::mt19937& random, std::size_t count) {
    const std::vector<std::string> pieces = {
        // ASCII, both cases, and what sits around the letters
        "a", "A", "b", "K", "k", "i", "I", "p", "P", "y", "thon", "THON", "net", "Net", " ", "-",
        ".", "9", "_", "@", "`", "[", std::string(1, '\0'),
        // The Turkish I's, the Kelvin and Angstrom signs, sharp s, capital sharp s
        "\xC4\xB0", "\xC4\xB1", "\xE2\x84\xAA", "\xC3\x85", "\xC3\xA5", "\xE2\x84\xAB", "\xC3\x9F",
        "\xE1\xBA\x9E",
        // e with a combining acute, e acute, E acute, Cyrillic Pe, a CJK sign, an emoji
        "e\xCC\x81", "\xC3\xA9", "\xC3\x89", "\xD0\x9F", "\xD0\xBF", "\xE6\x97\xA5",
        "\xF0\x9F\x98\x80",
        // Signs below U+00C0 (no letters) and the multiplication sign (a letter), en dash
        "\xC2\xAB", "\xC2\xBB", "\xC2\xB7", "\xC2\xBF", "\xC3\x97", "\xE2\x80\x93",
        // U+FFFD as such, lone continuation and lead bytes, bytes UTF-8 never has
        "\xEF\xBF\xBD", "\x80", "\xBF", "\xC0", "\xC1", "\xC3", "\xF5", "\xFF",
        // Cut short, overlong, a surrogate, past U+10FFFF, a sign with a stray continuation
        "\xE2\x84", "\xF0\x9F\x98", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC2\xAB\x80",
        "\xC2\xB7\xBF\xBF"};
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, 20);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < count; ++i) {
        std::string text;
        for (std::size_t n = length(random); n > 0; --n) {
            text += pieces[piece(random)];
        }
        texts.push_back(text);
    }
    return texts;
}

// The matcher only decodes and folds where the term's first character may start: it must find
// exactly what the long way finds, for every option and locale, on texts that are no valid
// UTF-8 as well. Terms are pieces of the texts themselves (so that many match), taken at any
// byte, and short texts of their own.
TEST(TextMatcherTest, FindsWhatTheLongWayFinds) {
    for (const char* locale : {"C", "C.UTF-8", "tr_TR.UTF-8", "de_DE.UTF-8"}) {
        CScopedLocale scoped(locale);
        ASSERT_TRUE(scoped.Ok()) << locale << " must be installed";
        std::mt19937 random(20261218);
        const std::vector<std::string> texts = AdversarialTexts(random, 300);
        std::vector<std::string> terms = AdversarialTexts(random, 40);
        for (std::size_t i = 0; i < 150; ++i) {
            const std::string& text = texts[random() % texts.size()];
            const std::size_t from = text.empty() ? 0 : random() % text.size();
            terms.push_back(text.substr(from, 1 + random() % 6));
        }
        for (const std::string& term : terms) {
            for (const bool wholeWords : {false, true}) {
                for (const bool matchCase : {false, true}) {
                    const CTextMatcher matcher(term, wholeWords, matchCase);
                    for (const std::string& text : texts) {
                        ASSERT_EQ(matcher.Matches(text),
                                  MatchesTheLongWay(term, text, wholeWords, matchCase))
                            << locale << ": \"" << term << "\" in \"" << text
                            << "\" whole=" << wholeWords << " case=" << matchCase;
                    }
                }
            }
        }
    }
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
