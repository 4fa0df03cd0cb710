/*
 * Checks the in-memory records (links and categories), the selection that points at them, the list
 * that owns them, the pool that hands out their storage, and the comparisons that order their
 * names. The record tests run under a fixed clock, so date stamps can be compared with exact
 * numbers. Records refer to one another by plain pointers, while ownership sits in unique_ptr and
 * the owning list, so much of the checking is about which pointers stay usable after a detach,
 * move or delete. The comparison tests depend on the C locale, which is state of the whole
 * process, so they select one before they compare.
 */
#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"
#include "core/collection/RecordPool.h"
#include "core/collection/Selection.h"
#include "core/collection/TextCompare.h"

#include "support/ScopedLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

// Clock must stay declared before Installed: members are built in order and destroyed in reverse,
// so the installed clock outlives the scope that refers to it. GoogleTest builds a new fixture for
// each test, so a test that moves the clock does not affect the next one.
class RecordsTest : public ::testing::Test {
protected:
    CFixedClock Clock{5000};
    CScopedClock Installed{Clock};
};

TEST_F(RecordsTest, SettersStampCreationForNewAndModificationOnlyForChanges) {
    // The second argument tells the setters that the record is new: they then stamp CreationDate
    // and leave ModificationDate at 0, even for the empty description.
    CHyperlink link;
    link.SetName("Spade", true);
    link.SetAddress("http://spade.example", true);
    link.SetDescription("", true);
    link.SetRating(2, true);
    EXPECT_EQ(link.CreationDate, 5000);
    EXPECT_EQ(link.ModificationDate, 0);

    // Moving the clock on makes a wrong stamp visible: anything written from here on would read
    // 6000 instead of 5000 or 0.
    Clock.Set(6000);
    link.SetName("Spade", false);
    link.SetAddress("http://spade.example", false);
    link.SetDescription("", false);
    link.SetRating(2, false);
    EXPECT_EQ(link.ModificationDate, 0) << "unchanged values leave the dates alone";

    link.SetName("spade", false);
    EXPECT_EQ(link.ModificationDate, 6000) << "a change of case is a change";
    EXPECT_EQ(link.CreationDate, 5000);
}

TEST_F(RecordsTest, CallsRecycleBinAndImport) {
    CHyperlink link;
    // 42 is a time the clock never gives, so a call that also stamped the modification date would
    // show up as 5000.
    link.ModificationDate = 42;
    link.RecordCall();
    EXPECT_EQ(link.NumberOfCalls, 1);
    EXPECT_EQ(link.LastCalledDate, 5000);
    EXPECT_EQ(link.ModificationDate, 42);

    link.SetInRecycleBin(true);
    EXPECT_TRUE(link.InRecycleBin);
    EXPECT_EQ(link.DeletedDate, 5000);
    // Leaving the bin clears the deletion date, so a nonzero DeletedDate goes with a record that
    // is in the bin.
    link.SetInRecycleBin(false);
    EXPECT_EQ(link.DeletedDate, 0);

    // The link arrives here with ModificationDate 42, LastCalledDate 5000 and one call, so the
    // zeros below prove a reset and not just untouched defaults.
    link.InitImported();
    EXPECT_TRUE(link.Imported);
    EXPECT_EQ(link.CreationDate, 5000);
    EXPECT_EQ(link.ModificationDate, 0);
    EXPECT_EQ(link.LastCalledDate, 0);
    EXPECT_EQ(link.NumberOfCalls, 0);
}

TEST_F(RecordsTest, CopiesTakeEveryField) {
    CKeyword parent;
    CKeyword category;
    category.Name = "Tools";
    category.Synonyms = {"Gear", "Kit"};
    // Parent, like the link's Keyword further down, is copied as a pointer: the copy refers to the
    // same category object and does not clone it.
    category.Parent = &parent;
    category.Grouping = GroupingBottom;
    category.InRecycleBin = true;
    category.DeletedDate = 4000;
    CKeyword categoryCopy;
    categoryCopy.CopyFrom(category);
    EXPECT_EQ(categoryCopy.Name, "Tools");
    EXPECT_EQ(categoryCopy.Synonyms, category.Synonyms);
    EXPECT_EQ(categoryCopy.Parent, &parent);
    EXPECT_EQ(categoryCopy.Grouping, GroupingBottom);
    EXPECT_TRUE(categoryCopy.InRecycleBin);
    EXPECT_EQ(categoryCopy.DeletedDate, 4000);

    CHyperlink link;
    // The fields are assigned directly because the setters would stamp dates from the clock. The
    // four dates all differ, so a copy that mixed up two of them would fail.
    link.Name = "Spade";
    link.Address = "http://spade.example";
    link.Description = "sharp";
    link.Rating = -3;
    link.CreationDate = 1000;
    link.ModificationDate = 2000;
    link.DeletedDate = 3000;
    link.LastCalledDate = 2500;
    link.NumberOfCalls = 9;
    link.Imported = true;
    link.InRecycleBin = true;
    link.Keyword = &category;
    CHyperlink linkCopy;
    linkCopy.CopyFrom(link);
    EXPECT_EQ(linkCopy.Name, "Spade");
    EXPECT_EQ(linkCopy.Address, "http://spade.example");
    EXPECT_EQ(linkCopy.Description, "sharp");
    EXPECT_EQ(linkCopy.Rating, -3);
    EXPECT_EQ(linkCopy.CreationDate, 1000);
    EXPECT_EQ(linkCopy.ModificationDate, 2000);
    EXPECT_EQ(linkCopy.DeletedDate, 3000);
    EXPECT_EQ(linkCopy.LastCalledDate, 2500);
    EXPECT_EQ(linkCopy.NumberOfCalls, 9);
    EXPECT_TRUE(linkCopy.Imported);
    EXPECT_TRUE(linkCopy.InRecycleBin);
    EXPECT_EQ(linkCopy.Keyword, &category);
}

TEST_F(RecordsTest, DescendantsAndPaths) {
    // The chain is a, then b, then c, linked by Parent alone. A category does not count as its own
    // descendant, yet its path does include itself, listed from the root down.
    CKeyword a, b, c;
    b.Parent = &a;
    c.Parent = &b;
    EXPECT_FALSE(a.IsDescendantOf(&a));
    EXPECT_TRUE(c.IsDescendantOf(&a));
    EXPECT_FALSE(a.IsDescendantOf(&c));
    CKeywordList path;
    c.GetPath(path);
    EXPECT_EQ(path, (CKeywordList{&a, &b, &c}));
}

TEST_F(RecordsTest, SelectionEqualityValidityAndForgetting) {
    CKeyword k;
    CHyperlink l;
    CSelection a;
    // Reset comes before the copy, so a and b start out equal and the later differences are just
    // the ones made here.
    a.Reset();
    CSelection b = a;
    b.Hyperlinks.AddTail(&l);
    b.FocusHyperlink = &l;
    b.KeywordScrollPos = {3, 4};
    EXPECT_TRUE(a.Equals(b)) << "links and scroll positions do not count";
    b.SearchText = "x";
    EXPECT_FALSE(a.Equals(b));

    CSelection fresh;
    EXPECT_FALSE(fresh.IsValid()) << "alphabetical without a letter";
    fresh.Search = true;
    EXPECT_FALSE(fresh.IsValid()) << "search without a term";
    fresh.SearchText = "garden";
    EXPECT_TRUE(fresh.IsValid());

    CSelection one;
    one.Hierarchical = true;
    one.Keywords.AddTail(&k);
    one.Hyperlinks.AddTail(&l);
    one.FocusHyperlink = &l;
    // Forgetting a link has to clear the focus as well as the list entry, or FocusHyperlink would
    // be left pointing at a record that may be deleted next.
    one.ForgetHyperlink(&l);
    EXPECT_TRUE(one.Hyperlinks.IsEmpty());
    EXPECT_EQ(one.FocusHyperlink, nullptr);
    one.ForgetKeyword(&k);
    EXPECT_TRUE(one.Hierarchical);
    EXPECT_TRUE(one.RootSelected) << "forgetting the only category resets to the root";
}

TEST(OwningListTest, DetachKeepsOrderAndDestroysOnClear) {
    COwningKeywordList list;
    CKeyword* a = list.AddTail(std::make_unique<CKeyword>());
    CKeyword* b = list.AddTail(std::make_unique<CKeyword>());
    CKeyword* c = list.AddTail(std::make_unique<CKeyword>());
    // Detach passes ownership to taken without destroying the record, so the raw pointer b stays
    // valid and can go back into the list below.
    std::unique_ptr<CKeyword> taken = list.Detach(b);
    ASSERT_EQ(taken.get(), b);
    EXPECT_FALSE(list.Contains(b));
    std::vector<CKeyword*> order(list.begin(), list.end());
    EXPECT_EQ(order, (std::vector<CKeyword*>{a, c}));
    // A record that is no longer in the list yields a null pointer, so detaching twice is
    // harmless.
    EXPECT_EQ(list.Detach(b), nullptr);
    list.InsertBefore(list.Find(c), std::move(taken));
    order.assign(list.begin(), list.end());
    EXPECT_EQ(order, (std::vector<CKeyword*>{a, b, c}));
}

// The position table is made at the first look-up; whenever that comes (before any record,
// amid the additions, after the last one, after a move or a DeleteAll), every record is found
// at its place and detaching keeps the order.
TEST(OwningListTest, LookUpsFindEveryRecordWhenTheyFirstComeAtAnyPoint) {
    constexpr int Records = 6;
    // The last round, with firstLookUp equal to Records, never matches i in the filling loop, so
    // there the first look-up comes only after the move.
    for (int firstLookUp = 0; firstLookUp <= Records; ++firstLookUp) {
        SCOPED_TRACE("first look-up after " + std::to_string(firstLookUp) + " records");
        COwningKeywordList filled;
        std::vector<CKeyword*> expected;
        const CKeyword outsider;
        // The three ways of adding take turns, and expected mirrors them. Named by i, the list
        // grows as 0; 1 0; 1 2 0; 1 2 0 3; 4 1 2 0 3; and ends as 4 5 1 2 0 3.
        for (int i = 0; i < Records; ++i) {
            if (i == firstLookUp) {
                EXPECT_FALSE(filled.Contains(&outsider));
            }
            auto keyword = std::make_unique<CKeyword>();
            keyword->Name = std::to_string(i);
            if (i % 3 == 0) {
                expected.push_back(filled.AddTail(std::move(keyword)));
            } else if (i % 3 == 1) {
                expected.insert(expected.begin(), filled.AddHead(std::move(keyword)));
            } else {
                // Before the second record in the list.
                expected.insert(expected.begin() + 1,
                                filled.InsertBefore(std::next(filled.begin()), std::move(keyword)));
            }
        }
        COwningKeywordList list = std::move(filled);
        EXPECT_TRUE(filled.IsEmpty());
        // The record now belongs to list, so the emptied source must have dropped its remembered
        // positions along with its entries.
        EXPECT_FALSE(filled.Contains(expected.front()));
        EXPECT_EQ(std::vector<CKeyword*>(list.begin(), list.end()), expected);
        for (CKeyword* keyword : expected) {
            EXPECT_TRUE(list.Contains(keyword));
            ASSERT_NE(list.Find(keyword), list.end());
            EXPECT_EQ(*list.Find(keyword), keyword);
        }
        EXPECT_FALSE(list.Contains(&outsider));
        EXPECT_EQ(list.Find(&outsider), list.end());
        // Index 2 is record 1, taken from the middle, which leaves 4 5 2 0 3. Destroying the last
        // one then leaves 4 5 2 0.
        std::unique_ptr<CKeyword> taken = list.Detach(expected[2]);
        EXPECT_EQ(taken.get(), expected[2]);
        expected.erase(expected.begin() + 2);
        EXPECT_EQ(std::vector<CKeyword*>(list.begin(), list.end()), expected);
        EXPECT_TRUE(list.Destroy(expected.back()));
        expected.pop_back();
        EXPECT_EQ(std::vector<CKeyword*>(list.begin(), list.end()), expected);

        list.DeleteAll();
        EXPECT_FALSE(list.Contains(expected.front()));
        // taken was detached before DeleteAll and so survived it. Adding it again shows that
        // look-ups work in a list that has been emptied.
        CKeyword* again = list.AddTail(std::move(taken));
        EXPECT_TRUE(list.Contains(again));
        // The temporary unique_ptr frees the record once the comparison is done, so again must not
        // be used after this statement.
        EXPECT_EQ(list.Detach(again).get(), again);
        EXPECT_TRUE(list.IsEmpty());
    }
}

// Records carved from blocks: every slot is aligned for any record, no two live slots share a
// byte (across many blocks), and room given back serves later records without touching the
// live ones.
TEST(RecordPoolTest, LiveSlotsAreAlignedAndApartAcrossBlocksAndGivenBackRoomIsReused) {
    // 40 bytes are five 64-bit words. Where max_align_t needs 16 bytes, slots cannot lie 40 apart
    // and all be aligned, so the pool has to space them at least 48 apart.
    constexpr std::size_t Size = 40;
    constexpr std::uint64_t Slots = 120'000; // a few blocks of 2 MiB
    CRecordPool pool(Size);
    std::vector<void*> live;
    const auto fill = [](void* slot, std::uint64_t value) {
        auto* words = static_cast<std::uint64_t*>(slot);
        words[0] = value;
        // Marking the first and the last word catches an overlap from either neighbour. The
        // complement keeps the two marks of a slot different.
        words[Size / sizeof(std::uint64_t) - 1] = ~value;
    };
    const auto holds = [](const void* slot, std::uint64_t value) {
        const auto* words = static_cast<const std::uint64_t*>(slot);
        return words[0] == value && words[Size / sizeof(std::uint64_t) - 1] == ~value;
    };
    for (std::uint64_t i = 0; i < Slots; ++i) {
        void* slot = pool.Take();
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(slot) % alignof(std::max_align_t), 0u);
        fill(slot, i);
        live.push_back(slot);
    }
    // Giving back every other slot leaves the odd ones live between the gaps, where a careless
    // reuse would damage them.
    for (std::uint64_t i = 0; i < Slots; i += 2) {
        pool.Give(live[i]);
    }
    for (std::uint64_t i = 0; i < Slots; i += 2) {
        // Take may return a different address than the one given back at i, so the entry is
        // replaced and filled anew. The odd slots keep the marks from the first pass.
        live[i] = pool.Take();
        fill(live[i], i);
    }
    for (std::uint64_t i = 0; i < Slots; ++i) {
        ASSERT_TRUE(holds(live[i], i)) << i;
    }
    for (void* slot : live) {
        pool.Give(slot);
    }

    // Link records come from their pool and go back to it with their strings freed.
    std::vector<std::unique_ptr<CHyperlink>> links;
    for (int i = 0; i < 1000; ++i) {
        links.push_back(std::make_unique<CHyperlink>());
        links.back()->Name = std::string(100, static_cast<char>('a' + i % 26));
    }
    // 27 % 26 is 1, hence 'b'.
    EXPECT_EQ(links[27]->Name, std::string(100, 'b'));
    links.clear();
}

// NoCase and Collate are the exact results expected, -1, 0 or 1, and not merely a sign. "apple"
// against "Banana" gives -1 only because case is folded: by bytes, 'a' (0x61) would come after 'B'
// (0x42).
struct CompareCase {
    const char* Locale;
    const char* A;
    const char* B;
    int NoCase;
    int Collate;
};

TEST(TextCompareTest, ThreeRules) {
    const CompareCase cases[] = {
        {"C.UTF-8", "garden", "GARDEN", 0, 0},     {"C.UTF-8", "apple", "Banana", -1, -1},
        {"C.UTF-8", "Äpfel", "äPFEL", 0, 0},       {"C.UTF-8", "ab", "abc", -1, -1},
        {"de_DE.UTF-8", "Äpfel", "Birnen", 1, -1}, // collation puts Ä with A
        {"de_DE.UTF-8", "a-b", "ab", -1, -1},
    };
    for (const auto& c : cases) {
        // setlocale returns null for a locale that is not installed and leaves the current one
        // active, so the row is reported and skipped, not compared under the wrong rules.
        if (std::setlocale(LC_ALL, c.Locale) == nullptr) {
            ADD_FAILURE() << "locale " << c.Locale << " is not installed";
            continue;
        }
        EXPECT_EQ(CompareNoCase(c.A, c.B), c.NoCase) << c.Locale << " " << c.A << " " << c.B;
        EXPECT_EQ(CompareCollate(c.A, c.B), c.Collate) << c.Locale << " " << c.A << " " << c.B;
    }
    EXPECT_NE(CompareExact("Garden", "garden"), 0);
    // The locale belongs to the process, so it is put back for the tests that run later.
    std::setlocale(LC_ALL, "C");
}

// Names sort with blanks, hyphens and apostrophes significant, before letters and digits,
// while accents still go with their base letter and only decide between otherwise equal names.
TEST(TextCompareTest, CollationKeepsBlanksAndPunctuation) {
    struct CCase {
        const char* A;
        const char* B;
        int Collate;
    };
    const CCase cases[] = {
        {"a-c", "ab", -1},
        {"a'c", "ab", -1},
        {"a c", "ab", -1},
        {"co-op", "coa", -1},
        {"Garden Tools", "Gardening", -1},
        {"Garden Tools", "garden tools", 0},
        {"a-b", "a'b", 1}, // two punctuation characters compare by value
        {"ab-", "abc", -1},
        {"ab", "ab-", -1},
        {"äb-a", "ab-x", -1}, // the base letters decide before the accent
        {"äb", "ab", 1},
        {"Äpfel", "Apfel", 1},
        {"Äpfel", "Birnen", -1},
        {"Zürich", "Zurich", 1},
        {"9 lives", "a", -1},
    };
    CScopedLocale locale("de_DE.UTF-8");
    ASSERT_TRUE(locale.Ok()) << "de_DE.UTF-8 must be installed";
    for (const CCase& c : cases) {
        EXPECT_EQ(CompareCollate(c.A, c.B), c.Collate) << c.A << " / " << c.B;
        // Swapping the names must flip the sign, and a row expecting 0 must stay 0. A sort needs
        // this symmetry to be well defined.
        EXPECT_EQ(CompareCollate(c.B, c.A), -c.Collate) << c.B << " / " << c.A;
    }
}

// The sort key against the comparison it stands for, on every pair of a set of names mixing
// case, accents, blanks and punctuation, in a real locale and in the "C" locale.
TEST(TextCompareTest, CollationKeyOrdersLikeCompareCollate) {
    const std::vector<std::string> names = {
        "",       "a",       "A",      "ab",     "a b",     "a-b",       "a'b",          "a.b",
        "ab-",    "abc",     "äb",     "Äb",     "äb-a",    "ab-x",      "Apfel",        "Äpfel",
        "apfel",  "9 lives", "Garden", "garden", "Gar-den", "Gardening", "Garden Tools", "Zürich",
        "Zurich", "東京",    "€uro",   "-",      " ",       "x/y",       "_a",           "é",
        "e",      "ÿ",
    };
    for (const char* localeName : {"de_DE.UTF-8", "en_US.UTF-8", "C"}) {
        CScopedLocale locale(localeName);
        ASSERT_TRUE(locale.Ok()) << localeName << " must be installed";
        // The keys are rebuilt for each locale, because they must be made under the same rules
        // that CompareCollate applies below.
        std::vector<std::wstring> keys;
        for (const std::string& name : names) {
            keys.push_back(CollationKey(name));
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            // j starts at 0, so each pair is compared in both orders and each name with itself,
            // where the result must be 0.
            for (std::size_t j = 0; j < names.size(); ++j) {
                const int byKey = keys[i].compare(keys[j]);
                // compare may return any positive or negative number, so it is reduced to its sign
                // first: 5 gives 1 - 0 = 1, and -3 gives 0 - 1 = -1.
                EXPECT_EQ((byKey > 0) - (byKey < 0), CompareCollate(names[i], names[j]))
                    << localeName << " \"" << names[i] << "\" / \"" << names[j] << '"';
            }
        }
    }
}

} // namespace
} // namespace qv
