// What the link and category sheets check before OK and what they store after it.

#include "DocumentFixture.h"

#include "core/document/KeywordEntryCheck.h"
#include "core/document/LinkEntryCheck.h"
#include "support/ScriptedSheetPrompts.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace qv {
namespace {

// Gives the checks a document with deliberate near-duplicates. Sheet answers their questions from
// a script and logs each one in Asked as its number and the record concerned.
class SheetEntryTest : public DocumentTest {
protected:
    SheetEntryTest() {
        // Spade and SPADE differ only in case and lie in different categories; news exists at the
        // top level and under Kitchen. The tests rely on both pairs.
        Build("Garden[Spade(http://spade.example/) Rake(https://rake.example) "
              "Tools[Hoe(http://hoe.example)]] "
              "Kitchen[Pan(http://pan.example) 'SPADE'(http://other.example) news[]] news[]");
    }

    bool ConfirmLink(const CHyperlink& link, bool isNew, const std::string& name,
                     const std::string& address) {
        // The check sees all links of the document, not just those of one category. True means
        // that the sheet may close.
        CLinkEntryCheck check(Doc.Hyperlinks(), Sheet);
        return check.Confirm(link, isNew, name, address);
    }
    // A new record as New Link makes it: filed under the category, not yet in the collection.
    CHyperlink& NewLink(CKeyword* keyword) {
        // It is the same object each time, so a later call moves it to another category.
        Fresh.Keyword = keyword;
        return Fresh;
    }

    CScriptedSheetPrompts Sheet;
    CHyperlink Fresh;
};

TEST_F(SheetEntryTest, NewLinkWithANameOfTheCategoryAsksFirstThenListsTheOthersOnce) {
    Sheet.Script({true, true});
    EXPECT_TRUE(ConfirmLink(NewLink(K("Garden")), true, "spade", "http://new.example"));
    // Spade of Garden in 216; SPADE of Kitchen has the name elsewhere: 181, without Spade again.
    EXPECT_THAT(Sheet.Asked, ElementsAre("216 Spade", "181 SPADE"));
}

TEST_F(SheetEntryTest, NoToEitherQuestionKeepsTheSheetOpen) {
    // A no to 216 ends the check at once, so 181 is not reached. In the second half a yes leads on
    // to 181, and the no there keeps the sheet open.
    Sheet.Script({false});
    EXPECT_FALSE(ConfirmLink(NewLink(K("Garden")), true, "Spade", "http://new.example"));
    EXPECT_THAT(Sheet.Asked, ElementsAre("216 Spade"));
    Sheet.Asked.clear();
    Sheet.Script({true, false});
    EXPECT_FALSE(ConfirmLink(NewLink(K("Garden")), true, "Spade", "http://new.example"));
    EXPECT_THAT(Sheet.Asked, ElementsAre("216 Spade", "181 SPADE"));
}

TEST_F(SheetEntryTest, EquivalentAddressesAreSimilar) {
    // With or without "http://", any case, trailing slashes and blanks.
    for (const char* address : {"spade.example", "HTTP://Spade.Example//", "spade.example/ "}) {
        Sheet.Asked.clear();
        Sheet.Script({false});
        // No link is called Shovel, so only the address can bring up Spade.
        EXPECT_FALSE(ConfirmLink(NewLink(K("Kitchen/news")), true, "Shovel", address)) << address;
        EXPECT_THAT(Sheet.Asked, ElementsAre("181 Spade")) << address;
    }
    Sheet.Asked.clear();
    // A further path makes it another address, so nothing is asked and no answer is needed.
    EXPECT_TRUE(ConfirmLink(NewLink(K("Kitchen/news")), true, "Shovel", "spade.example/x"));
    EXPECT_THAT(Sheet.Asked, IsEmpty());
}

TEST_F(SheetEntryTest, EditingAsksTheUpdateQuestionsOnlyForWhatChanged) {
    CHyperlink* spade = L("Spade");
    // Only the case of its own name, the same address: no change, no question.
    EXPECT_TRUE(ConfirmLink(*spade, false, "SPADE", "HTTP://SPADE.EXAMPLE/"));
    EXPECT_THAT(Sheet.Asked, IsEmpty());
    // Renamed to a sibling's name: 217 with the sibling.
    Sheet.Script({true});
    EXPECT_TRUE(ConfirmLink(*spade, false, "rake", spade->Address));
    EXPECT_THAT(Sheet.Asked, ElementsAre("217 Rake"));
    // A new address equivalent to another link's: 215, never the link itself.
    Sheet.Asked.clear();
    Sheet.Script({false});
    // The name is passed unchanged, so SPADE in Kitchen raises no question although it matches.
    EXPECT_FALSE(ConfirmLink(*spade, false, spade->Name, "pan.example"));
    EXPECT_THAT(Sheet.Asked, ElementsAre("215 Pan"));
}

TEST_F(SheetEntryTest, StoringStampsCreationForNewLinksAndModificationForChanges) {
    // The text mixes Hebrew, a character beyond 16 bits and a line break, all of which must be
    // stored unchanged, as must a negative rating.
    CLinkEntry entry{"Name \u05E9\u05DC\u05D5\u05DD \U0001F600", "https://x.example/",
                     "comment\nsecond line", -3};
    CHyperlink fresh;
    entry.StoreInto(fresh, true);
    EXPECT_EQ(fresh.Name, entry.Name);
    EXPECT_EQ(fresh.Description, entry.Description);
    EXPECT_EQ(fresh.Rating, -3);
    EXPECT_EQ(fresh.CreationDate, Start);
    EXPECT_EQ(fresh.ModificationDate, 0);

    CHyperlink* spade = L("Spade");
    CLinkEntry same = CLinkEntry::Of(*spade);
    // The clock moves on so that a new stamp could be told from Start. Storing equal values must
    // leave the date at 0; only the changed rating sets it to Start + 60.
    Clock.Advance(60);
    same.StoreInto(*spade, false);
    EXPECT_EQ(spade->ModificationDate, 0);
    same.Rating = 2;
    same.StoreInto(*spade, false);
    EXPECT_EQ(spade->ModificationDate, Start + 60);
    EXPECT_EQ(spade->Rating, 2);
}

TEST_F(SheetEntryTest, AddressesWithLineBreaksOrNulAreRefused) {
    EXPECT_EQ(CheckAddressText("https://x.example/a b"), EAddressProblem::None);
    EXPECT_EQ(CheckAddressText("https://x.example/\u00E9\U0001F600"), EAddressProblem::None);
    // The length of 3 is needed: without it the string would end at the NUL and hold just "a".
    for (std::string bad : {std::string("a\nb"), std::string("a\rb"), std::string("a\0b", 3)})
        EXPECT_EQ(CheckAddressText(bad), EAddressProblem::ControlBreak);
}

TEST_F(SheetEntryTest, CategoryNamesAreUniqueAmongSiblingsOnly) {
    // No answers are scripted here: a clash makes Confirm return false by itself.
    CKeywordEntryCheck check(Doc.Keywords(), Sheet);
    CKeyword* garden = K("Garden");
    EXPECT_TRUE(check.Confirm(*garden, "GARDEN"));   // its own name in another case
    EXPECT_FALSE(check.Confirm(*garden, "kitchen")); // a toplevel sibling
    CKeyword* tools = K("Garden/Tools");
    CKeyword fresh;
    // The new category is not in the collection; its Parent alone decides which names count as
    // siblings.
    fresh.Parent = K("Kitchen");
    EXPECT_FALSE(check.Confirm(fresh, "NEWS")); // a new subcategory beside Kitchen/news
    fresh.Parent = garden;
    EXPECT_TRUE(check.Confirm(fresh, "news")); // news exists, but under other parents
    EXPECT_FALSE(check.Confirm(fresh, "tools"));
    EXPECT_TRUE(check.Confirm(*tools, "Tools"));
    // An existing category is reported with 218 and a new one with 219, each with the path of the
    // sibling in the way. Accepted names leave no trace.
    EXPECT_THAT(Sheet.Asked, ElementsAre("218 Kitchen", "219 Kitchen/news", "219 Garden/Tools"));
}

TEST_F(SheetEntryTest, SynonymFieldsFillInOrderAndStoreWithoutGaps) {
    CKeyword keyword;
    CKeywordEntry entry;
    entry.Name = "Garden";
    // Fields 0, 2 and 4 stay empty. Storing closes the gaps, so reading the record back fills
    // fields 0 and 1.
    entry.Synonyms[1] = "yard";
    entry.Synonyms[3] = "Hof \u00E4";
    entry.StoreInto(keyword);
    EXPECT_THAT(keyword.Synonyms, ElementsAre("yard", "Hof \u00E4"));
    const CKeywordEntry again = CKeywordEntry::Of(keyword);
    EXPECT_EQ(again.Synonyms[0], "yard");
    EXPECT_EQ(again.Synonyms[1], "Hof \u00E4");
    EXPECT_EQ(again.Synonyms[2], "");
}

TEST_F(SheetEntryTest, SynonymsBeyondTheFieldsAreKept) {
    CKeyword keyword;
    keyword.Synonyms = {"a", "", "b", "c", "d", "e", "f", "g"};
    CKeywordEntry entry = CKeywordEntry::Of(keyword);
    // The empty synonym is skipped on reading, so the five fields take a to e, and f and g have no
    // field.
    EXPECT_EQ(entry.Synonyms, (std::array<std::string, 5>{"a", "b", "c", "d", "e"}));
    entry.Synonyms[0] = "";
    entry.Synonyms[4] = "E";
    // Storing needs the record's old list, since f and g exist only there. The filled fields b, c,
    // d and E come first and the two follow; the cleared a is gone.
    entry.StoreInto(keyword);
    EXPECT_THAT(keyword.Synonyms, ElementsAre("b", "c", "d", "E", "f", "g"));
}

TEST_F(SheetEntryTest, GroupingMapsToItsRadioButton) {
    // Stored is the value in the record, Index the button it selects and StoredBack what storing
    // that button writes.
    struct SCase {
        std::int32_t Stored;
        int Index;
        std::int32_t StoredBack;
    };
    for (const SCase& c :
         {SCase{GroupingTop, 0, GroupingTop}, SCase{GroupingNormal, 1, GroupingNormal},
          SCase{GroupingBottom, 2, GroupingBottom}, SCase{7, 1, GroupingNormal}}) {
        CKeyword keyword;
        keyword.Grouping = c.Stored;
        const CKeywordEntry entry = CKeywordEntry::Of(keyword);
        EXPECT_EQ(entry.GroupingIndex, c.Index) << c.Stored;
        // The unknown value 7 selects the middle button, so storing it unedited turns it into
        // GroupingNormal; the three known values come back as they were.
        entry.StoreInto(keyword);
        EXPECT_EQ(keyword.Grouping, c.StoredBack) << c.Stored;
    }
    // An entry not read from a record starts on the normal button too.
    EXPECT_EQ(CKeywordEntry{}.GroupingIndex, CKeywordEntry::IndexNormal);
}

} // namespace
} // namespace qv
