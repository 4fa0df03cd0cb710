/*
 * Checks which letter a name is filed under, and how that depends on the locale in force.
 * CheckLetters does the common work: it switches the locale, builds a fresh table and looks up
 * each name in it. The switch has to come before BuildLetterTable, as the same name can get
 * another letter under another locale.
 */
#include "core/collection/LetterTable.h"

#include "support/ScopedLocale.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// A space as Letter means that the name has none.
struct CLetterCase {
    const char* Name;
    char Letter;
};

void CheckLetters(const char* localeName, std::initializer_list<CLetterCase> cases) {
    CScopedLocale locale(localeName);
    // A failed ASSERT leaves only this helper, so a missing locale drops its own list and the
    // calling test goes on.
    ASSERT_TRUE(locale.Ok()) << localeName << " must be installed";
    CLetterTable table;
    BuildLetterTable(table);
    for (const CLetterCase& c : cases) {
        EXPECT_EQ(LetterOf(table, c.Name), c.Letter) << localeName << " \"" << c.Name << '"';
        // HasLetter denies even the space for an empty name, so such a row is checked through
        // LetterOf alone.
        if (c.Letter != ' ') {
            EXPECT_TRUE(HasLetter(table, c.Name, c.Letter)) << localeName << " " << c.Name;
        }
    }
}

// Names that start with a digit, a blank or punctuation fall to 'A', so "9 lives" stands with
// "apple".
TEST(LetterTableTest, PlainLettersDigitsAndEmptyNames) {
    for (const char* localeName : {"C", "C.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"}) {
        CheckLetters(localeName, {
                                     {"", ' '},
                                     {"apple", 'A'},
                                     {"Apple", 'A'},
                                     {"banana", 'B'},
                                     {"Mango", 'M'},
                                     {"zebra", 'Z'},
                                     {"Zoo", 'Z'},
                                     {"9 lives", 'A'},
                                     {"0", 'A'},
                                     {" blank", 'A'},
                                     {"_under", 'A'},
                                     {"[x]", 'A'},
                                 });
    }
}

TEST(LetterTableTest, AccentedLettersGoWithTheirBaseLetterInARealLocale) {
    CheckLetters("de_DE.UTF-8", {
                                    {"Ärger", 'A'},
                                    {"éclair", 'E'},
                                    {"Öl", 'O'},
                                    {"Übel", 'U'},
                                    {"Zürich", 'Z'},
                                    {"ça va", 'C'},
                                    {"Ñandú", 'N'},
                                    {"Łódź", 'L'}, // Latin Extended-A, still in the table
                                    {"東京", 'A'}, // beyond the table, no letter
                                    {"€uro", 'A'},
                                });
    CheckLetters("en_US.UTF-8", {{"Élan", 'E'}, {"ÿes", 'Y'}});
}

// Only the first character counts: "éclair" drops from 'E' to 'A' here, while "Zürich" keeps its
// plain 'Z'.
TEST(LetterTableTest, WithoutALocaleAccentedLettersHaveNoLetter) {
    CheckLetters("C", {{"éclair", 'A'}, {"Übel", 'A'}, {"Zürich", 'Z'}});
}

TEST(LetterTableTest, HasLetter) {
    CScopedLocale locale("C");
    CLetterTable table;
    BuildLetterTable(table);
    EXPECT_FALSE(HasLetter(table, "", ' ')) << "an empty name has no letter";
    EXPECT_FALSE(HasLetter(table, "", 'A'));
    EXPECT_TRUE(HasLetter(table, "garden", 'G'));
    EXPECT_FALSE(HasLetter(table, "garden", 'g')) << "letters are the upper-case tabs";
    EXPECT_FALSE(HasLetter(table, "garden", 'H'));
    EXPECT_TRUE(HasLetter(table, "42", 'A'));
    EXPECT_EQ(table.Of(U'q'), 'Q');
    // For an ideograph, the table must agree with classifying the character directly.
    EXPECT_EQ(table.Of(U'\u4E00'), ClassifyLetter(U'\u4E00'));
}

} // namespace
} // namespace qv
