#include "core/collection/AddressPattern.h"

#include "support/ScopedLocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace qv {
namespace {

TEST(AddressPatternTest, NormalisesTheEnteredAddress) {
    struct CCase {
        const char* Entered;
        const char* Full;
        const char* Bare;
    };
    const CCase cases[] = {
        {"www.example.com", "http://www.example.com", "www.example.com"},
        {"  \t www.example.com/// \r\n", "http://www.example.com", "www.example.com"},
        {"HTTP://Example.com/a/", "HTTP://Example.com/a", "Example.com/a"},
        {"https://example.com/", "https://example.com", "https://example.com"},
        {"ftp://files.example", "ftp://files.example", "ftp://files.example"},
        // A "//" anywhere counts as a scheme being there.
        {"example.com//x", "example.com//x", "example.com//x"},
        {"mailto:someone@example.com", "http://mailto:someone@example.com",
         "mailto:someone@example.com"},
        {"", "http://", ""},
        {" /// ", "http://", ""},
        {"http://", "http://http:", "http:"},
    };
    for (const CCase& c : cases) {
        const CAddressPattern pattern(c.Entered);
        EXPECT_EQ(pattern.Full(), c.Full) << '"' << c.Entered << '"';
        EXPECT_EQ(pattern.Bare(), c.Bare) << '"' << c.Entered << '"';
    }
}

TEST(AddressPatternTest, IsSimilar) {
    struct CCase {
        const char* Entered;
        const char* Stored;
        bool Similar;
    };
    const CCase cases[] = {
        {"www.example.com", "www.example.com", true},
        {"www.example.com", "http://www.example.com", true},
        {"www.example.com", "HTTP://WWW.Example.COM", true},
        {"www.example.com", "www.example.com/", true},
        {"www.example.com", "http://www.example.com//\t\r\n ", true},
        {"http://www.example.com/", "www.example.com", true},
        {"www.example.com", "https://www.example.com", false}, // another scheme
        {"www.example.com", "www.example.com/page", false},    // a further path
        {"www.example.com", "www.example.co", false},
        {"www.example.com", " www.example.com", false},  // stored addresses are not trimmed
        {"www.example.com", "www.example.com\v", false}, // not one of the trailing five
        {"https://example.com", "https://EXAMPLE.com/", true},
        {"https://example.com", "example.com", false}, // Full equals Bare: one comparison
        {"ftp://files.example", "http://ftp://files.example", false},
        {"", "", true},
        {"", "///", true},
        {"", "http://", true},
        {"", "http:", false},
        {"", "x", false},
        // Case is folded per character, not per byte.
        {"www.ÄPFEL.de", "http://www.äpfel.de/", true},
        {"www.äpfel.de", "www.apfel.de", false},
        {"пример.рф/", "HTTP://ПРИМЕР.РФ//", true},
        {"пример.рф", "http://пример.рф/путь", false},
        // A byte that is no UTF-8 reads as U+FFFD on both sides.
        {"x\xFF.example", "X\xFE.EXAMPLE/", true},
        {"x\xFF.example", "x.example", false},
        {"x.example", "x.example\xC3", false},
    };
    CScopedLocale locale("C.UTF-8");
    ASSERT_TRUE(locale.Ok());
    for (const CCase& c : cases) {
        EXPECT_EQ(CAddressPattern(c.Entered).IsSimilar(c.Stored), c.Similar)
            << '"' << c.Entered << "\" vs \"" << c.Stored << '"';
    }
}

// The index keys against the plain definition, on addresses made of the characters that
// matter: letters of both cases, the scheme's characters, slashes and blanks.
TEST(AddressPatternTest, KeysFindEverySimilarAddress) {
    std::mt19937 random(20240611);
    const std::string alphabet = "aAhHtTpP:/ . \t";
    const auto make = [&](std::size_t maxLength) {
        std::string text;
        if (random() % 3 == 0) {
            text = (random() % 2) ? "http://" : "HTTP://";
        }
        const std::size_t length = random() % (maxLength + 1);
        for (std::size_t i = 0; i < length; ++i) {
            text += alphabet[random() % alphabet.size()];
        }
        return text;
    };
    int similarSeen = 0;
    for (int round = 0; round < 20000; ++round) {
        const std::string entered = make(6);
        const CAddressPattern pattern(entered);
        const std::vector<std::string> keys = pattern.Keys();
        // Stored addresses: random ones, and the pattern's own forms with junk and case changes.
        std::string stored = make(8);
        if (round % 2 == 0) {
            stored =
                (round % 4 == 0 ? pattern.Full() : pattern.Bare()) + (round % 8 == 0 ? "/ " : "");
            std::transform(stored.begin(), stored.end(), stored.begin(), [&](char ch) {
                return random() % 2 ? static_cast<char>(std::toupper(ch)) : ch;
            });
        }
        const bool similar = pattern.IsSimilar(stored);
        const bool keyed =
            std::find(keys.begin(), keys.end(), CAddressPattern::KeyOf(stored)) != keys.end();
        similarSeen += similar;
        if (similar) {
            EXPECT_TRUE(keyed) << '"' << entered << "\" vs \"" << stored << '"';
        }
        const bool blank = pattern.Bare().empty();
        if (keyed && !blank) {
            EXPECT_TRUE(similar) << '"' << entered << "\" vs \"" << stored << '"';
        }
    }
    EXPECT_GT(similarSeen, 5000) << "the generator must produce similar pairs";
}

TEST(AddressPatternTest, KeyOf) {
    EXPECT_EQ(CAddressPattern::KeyOf("HTTP://Example.COM/ \t/"), "http://example.com");
    EXPECT_EQ(CAddressPattern::KeyOf(" lead"), " lead");
    EXPECT_EQ(CAddressPattern("Example.com").Keys(),
              (std::vector<std::string>{"http://example.com", "example.com"}));
    EXPECT_EQ(CAddressPattern("https://x.example").Keys(),
              (std::vector<std::string>{"https://x.example"}));
}

} // namespace
} // namespace qv
