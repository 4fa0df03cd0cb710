/*
 * Pins down the binary collection file byte by byte and checks how reading and writing behave on
 * valid, foreign, damaged and oversized input. Collections built through AddCategory() and
 * AddLink() are written and read back, while CFileBuilder composes files field by field for input
 * that the writer would not produce. SerializeCollection() is overloaded: with a collection first
 * it writes into a string, with bytes or a source first it reads into a collection. Most failure
 * tests put something into the target beforehand, to see whether a failed call keeps or clears it.
 */
#include "core/collection/CollectionSerializer.h"
#include "core/collection/ByteReader.h"

#include "support/PiecewiseSource.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

// ---- building collections and files by hand ----

CKeyword* AddCategory(COwningKeywordList& list, const std::string& name, CKeyword* parent = nullptr,
                      std::vector<std::string> synonyms = {}) {
    // The list takes over ownership, and the returned pointer is only a handle for setting further
    // fields or for use as a parent or link category. It must not be used once the list is gone.
    auto keyword = std::make_unique<CKeyword>();
    keyword->Name = name;
    keyword->Parent = parent;
    keyword->Synonyms = std::move(synonyms);
    return list.AddTail(std::move(keyword));
}

CHyperlink* AddLink(COwningHyperlinkList& list, const std::string& name, CKeyword* keyword) {
    auto link = std::make_unique<CHyperlink>();
    link->Name = name;
    link->Address = "http://" + name + ".example/";
    link->Keyword = keyword;
    return list.AddTail(std::move(link));
}

std::vector<std::string> NamesOf(const COwningKeywordList& list) {
    std::vector<std::string> names;
    for (const CKeyword* keyword : list) {
        names.push_back(keyword->Name);
    }
    return names;
}

std::string Write(const CCollection& collection) {
    std::string bytes;
    const CCollectionWriteResult written = SerializeCollection(collection, bytes);
    // EXPECT is needed here because the ASSERT macros return without a value and so cannot be used
    // in a function that returns a string. After a failure the caller goes on with whatever
    // `bytes` holds.
    EXPECT_TRUE(written.Ok) << written.Error;
    return bytes;
}

// Writes the raw fields of a file, for files no writer of ours would produce.
class CFileBuilder {
public:
    CFileBuilder& Header(std::uint32_t scrambled = 0, std::uint32_t version = 1) {
        // The magic is stored as an ordinary prefixed string: one length byte and 11 characters
        // make 12 bytes. With the version and the scrambled flag the header takes 20 bytes.
        Text("Quorvantile");
        Out.WriteU32(version);
        Out.WriteU32(scrambled);
        return *this;
    }
    // A string with the one-byte prefix.
    CFileBuilder& Text(std::string_view text) {
        // The text may have at most 254 bytes. 255 as a length byte announces a longer prefix, and
        // the cast would cut off larger sizes without notice, so longer strings go through Raw()
        // with a prefix written by hand.
        Out.WriteU8(static_cast<std::uint8_t>(text.size()));
        Out.WriteBytes(text);
        return *this;
    }
    CFileBuilder& Raw(std::string_view bytes) {
        Out.WriteBytes(bytes);
        return *this;
    }
    CFileBuilder& U8(std::uint8_t value) {
        Out.WriteU8(value);
        return *this;
    }
    CFileBuilder& U32(std::uint32_t value) {
        Out.WriteU32(value);
        return *this;
    }
    CFileBuilder& Category(std::uint32_t id, std::string_view name, std::uint32_t parent,
                           bool deleted = false) {
        // The order is identifier, name, parent identifier, one more field left at zero, then the
        // number of synonyms. A parent of 0 gives a toplevel category.
        U32(id).Text(name).U32(parent).U32(0);
        // Only records in the Recycle Bin's list carry this date. Passing `deleted` for a live
        // category, or leaving it out for a binned one, would shift all fields that follow by four
        // bytes.
        if (deleted) {
            U32(1'000'000); // deletion date
        }
        return U32(0); // no synonyms
    }
    // A live link without reserved strings; `categories` are its identifiers.
    CFileBuilder& Link(std::string_view name, std::string_view address,
                       const std::vector<std::uint32_t>& categories, std::uint8_t rating = 0) {
        // After name, address and an empty description come the rating byte, four numbers and one
        // flag byte, all zero except the rating. The category identifiers follow with their count
        // in front.
        Text(name).Text(address).Text("").U8(rating).U32(0).U32(0).U32(0).U32(0).U8(0);
        U32(static_cast<std::uint32_t>(categories.size()));
        for (const std::uint32_t id : categories) {
            U32(id);
        }
        // The first two zeros are the counts of the two reserved string lists, which the
        // scrambling test fills by hand.
        return U32(0).U32(0).U32(0);
    }
    // An empty Recycle Bin, no fixed selection, and a selection naming `keywords`.
    CFileBuilder& Tail(const std::vector<std::uint32_t>& keywords = {}, std::uint8_t letter = ' ',
                       bool hierarchical = true) {
        // These are the counts of binned categories and binned links, and then the flag for the
        // fixed selection. They have to follow the last live link directly, so Tail() comes last
        // in a file.
        U32(0).U32(0).U32(0);
        U32(hierarchical ? 1 : 0).U8(letter).U32(0).U32(0).U32(0).Text("");
        U32(static_cast<std::uint32_t>(keywords.size()));
        for (const std::uint32_t id : keywords) {
            U32(id);
        }
        // The closing zero leaves the selection without names. With no arguments Tail() adds 12 +
        // 4 + 1 + 12 + 1 + 4 + 4 = 38 bytes.
        return U32(0);
    }
    [[nodiscard]] std::string Bytes() const { return Out.Bytes(); }

private:
    CByteWriter Out;
};

// A collection that uses every field of the file.
CCollection RichCollection() {
    CCollection c;
    // Parents are added before their children because AddCategory() needs the parent's pointer.
    // The name "Küche" further down brings a character that takes more than one byte in UTF-8.
    CKeyword* garden = AddCategory(c.Keywords, "Garden", nullptr, {"Yard", "Grounds"});
    garden->Grouping = GroupingTop;
    CKeyword* tools = AddCategory(c.Keywords, "Tools", garden);
    tools->Grouping = GroupingBottom;
    AddCategory(c.Keywords, "Küche");
    CHyperlink* spade = AddLink(c.Hyperlinks, "Spade", tools);
    spade->Description = "A good one\nwith two lines";
    spade->Rating = -5;
    // Minus one day in seconds, which is 31 December 1969. The two dates after it are the ends of
    // the signed 32-bit range, so a reader that took the field as unsigned would be noticed.
    spade->CreationDate = -86400; // 1969
    spade->ModificationDate = std::numeric_limits<std::int32_t>::max();
    spade->LastCalledDate = std::numeric_limits<std::int32_t>::min();
    spade->NumberOfCalls = 7;
    spade->Imported = true;
    AddLink(c.Hyperlinks, "Loose", nullptr)->Rating = 5;

    // Binned entries live in lists of their own and also carry InRecycleBin and a deletion date.
    // Each date is a different number, so that values swapped between two records would show up in
    // the comparisons.
    CKeyword* old = AddCategory(c.DeletedKeywords, "Old");
    old->InRecycleBin = true;
    old->DeletedDate = 1'200'000'000;
    CKeyword* older = AddCategory(c.DeletedKeywords, "Older", old);
    older->InRecycleBin = true;
    older->DeletedDate = 1'200'000'001;
    CHyperlink* gone = AddLink(c.DeletedHyperlinks, "Gone", older);
    gone->InRecycleBin = true;
    gone->DeletedDate = 1'300'000'000;

    c.StartWithFixedSelection = true;
    // Reset() comes first, and the lines below then depart from the state it gives. The selection
    // names a category that exists only in the Recycle Bin, which makes the reader look it up
    // there instead of among the live categories.
    c.StartupSelection.Reset();
    c.StartupSelection.RootSelected = false;
    c.StartupSelection.RecycleBin = true;
    c.StartupSelection.Keywords.AddTail(older);
    c.StartupSelection.Names = {"Older", "Old"};
    c.StartupSelection.SearchText = "spa";
    return c;
}

// ---- the tests ----

TEST(CollectionSerializerTest, EmptyCollectionIsExactlyTheKnownBytes) {
    // The size has to be given, as the text is full of zero bytes and a plain literal would end at
    // the first. The parts add up to 12 for the magic, 4 for the version, 24 for the flag, four
    // list counts and the fixed selection, and 26 for the selection: 66 bytes.
    const std::string expected("\x0BQuorvantile"
                               "\x01\x00\x00\x00"
                               "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                               "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                               "\x01\x00\x00\x00"
                               "\x20"
                               "\x01\x00\x00\x00"
                               "\x00\x00\x00\x00"
                               "\x00\x00\x00\x00"
                               "\x00"
                               "\x00\x00\x00\x00"
                               "\x00\x00\x00\x00",
                               66);
    EXPECT_EQ(EmptyCollectionFile(), expected);

    // The stored file is compared with the same literal, so code, literal and file can only change
    // together. Binary mode keeps the bytes from being translated on platforms that convert line
    // ends.
    std::ifstream golden(QV_TEST_DATA "/collection/empty.qvd", std::ios::binary);
    ASSERT_TRUE(golden) << "golden file missing";
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(golden), {}), expected);

    CCollection read;
    ASSERT_EQ(SerializeCollection(expected, read).Result, ECollectionRead::Read);
    EXPECT_TRUE(read.Keywords.IsEmpty() && read.Hyperlinks.IsEmpty());
    EXPECT_TRUE(read.DeletedKeywords.IsEmpty() && read.DeletedHyperlinks.IsEmpty());
    // Reading the empty file has to give the same selection as Reset(), so a change to the
    // defaults there also changes the bytes expected above.
    CSelection reset;
    reset.Reset();
    EXPECT_TRUE(read.StartupSelection.Equals(reset));
}

TEST(CollectionSerializerTest, EveryFieldSurvivesWriteAndRead) {
    const CCollection original = RichCollection();
    const std::string bytes = Write(original);

    CCollection read;
    ASSERT_EQ(SerializeCollection(bytes, read).Result, ECollectionRead::Read);
    // Comparing the second file with the first also covers fields that have no check of their own
    // below, and it requires that identifiers are handed out the same way for both collections.
    EXPECT_EQ(Write(read), bytes) << "writing what was read gives the same file";

    EXPECT_EQ(NamesOf(read.Keywords), (std::vector<std::string>{"Garden", "Tools", "Küche"}));
    const CKeyword* garden = read.Keywords.GetHead();
    const CKeyword* tools = *std::next(read.Keywords.begin());
    EXPECT_EQ(garden->Synonyms, (std::vector<std::string>{"Yard", "Grounds"}));
    EXPECT_EQ(garden->Grouping, GroupingTop);
    EXPECT_EQ(tools->Parent, garden);
    EXPECT_EQ(tools->Grouping, GroupingBottom);
    EXPECT_FALSE(tools->InRecycleBin);

    ASSERT_EQ(read.Hyperlinks.GetCount(), 2u);
    const CHyperlink* spade = read.Hyperlinks.GetHead();
    // `expected` points into `original`, a different collection, so only values may be compared
    // with it. Pointers such as Parent and Keyword are checked against objects from `read`.
    const CHyperlink* expected = original.Hyperlinks.GetHead();
    EXPECT_EQ(spade->Name, expected->Name);
    EXPECT_EQ(spade->Address, expected->Address);
    EXPECT_EQ(spade->Description, expected->Description);
    EXPECT_EQ(spade->Rating, -5);
    EXPECT_EQ(spade->CreationDate, -86400) << "times before 1970 stay negative";
    EXPECT_EQ(spade->ModificationDate, expected->ModificationDate);
    EXPECT_EQ(spade->LastCalledDate, expected->LastCalledDate);
    EXPECT_EQ(spade->NumberOfCalls, 7);
    EXPECT_TRUE(spade->Imported);
    EXPECT_EQ(spade->DeletedDate, 0);
    EXPECT_EQ(spade->Keyword, tools);
    EXPECT_EQ(read.Hyperlinks.GetTail()->Keyword, nullptr) << "a link without category stays one";
    EXPECT_EQ(read.Hyperlinks.GetTail()->Rating, 5);

    ASSERT_EQ(NamesOf(read.DeletedKeywords), (std::vector<std::string>{"Old", "Older"}));
    const CKeyword* older = read.DeletedKeywords.GetTail();
    EXPECT_TRUE(older->InRecycleBin);
    EXPECT_EQ(older->DeletedDate, 1'200'000'001);
    EXPECT_EQ(older->Parent, read.DeletedKeywords.GetHead());
    ASSERT_EQ(read.DeletedHyperlinks.GetCount(), 1u);
    EXPECT_TRUE(read.DeletedHyperlinks.GetHead()->InRecycleBin);
    EXPECT_EQ(read.DeletedHyperlinks.GetHead()->DeletedDate, 1'300'000'000);
    EXPECT_EQ(read.DeletedHyperlinks.GetHead()->Keyword, older);

    EXPECT_TRUE(read.StartWithFixedSelection);
    const CSelection& s = read.StartupSelection;
    EXPECT_TRUE(s.Hierarchical && s.RecycleBin && !s.RootSelected && !s.Search);
    // CKeywordList holds pointers to non-const categories, hence the cast. What is compared is the
    // pointer, so the selection must name the very object in DeletedKeywords and not a copy with
    // the same name.
    EXPECT_EQ(s.Keywords, (CKeywordList{const_cast<CKeyword*>(older)})) << "resolved in the bin";
    EXPECT_EQ(s.Names, (std::vector<std::string>{"Older", "Old"}));
    EXPECT_EQ(s.SearchText, "spa");
}

TEST(CollectionSerializerTest, LengthPrefixesAtTheirBoundaries) {
    struct Case {
        std::size_t Length;
        std::string Prefix;
    };
    // Lengths up to 254 take one byte. 0xFF announces a 16-bit length, low byte first, so 255
    // becomes FF FF 00. 0xFFFE cannot be stored that way, since FF FE FF is the mark of a wide
    // string; from there on FF FF FF is followed by a 32-bit length, and 0x10000 gives 00 00 01
    // 00.
    const Case cases[] = {
        {0, std::string("\x00", 1)},
        {254, "\xFE"},
        {255, std::string("\xFF\xFF\x00", 3)},
        {0xFFFD, "\xFF\xFD\xFF"},
        {0xFFFE, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
        {0x10000, std::string("\xFF\xFF\xFF\x00\x00\x01\x00", 7)},
    };
    // magic, version, flag, count and identifier come before the first category name.
    constexpr std::size_t NameOffset = 12 + 4 + 4 + 4 + 4;
    // NameOffset comes to 28, which holds only as long as the category is the first in the file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Length);
        CCollection collection;
        AddCategory(collection.Keywords, std::string(c.Length, 'n'));
        const std::string bytes = Write(collection);
        // The comparison covers just the prefix; reading the file back then shows that the
        // characters behind it are complete.
        EXPECT_EQ(bytes.substr(NameOffset, c.Prefix.size()), c.Prefix);
        CCollection read;
        ASSERT_EQ(SerializeCollection(bytes, read).Result, ECollectionRead::Read);
        EXPECT_EQ(read.Keywords.GetHead()->Name,
                  c.Length == 0 ? "???" : collection.Keywords.GetHead()->Name)
            << "an empty name is read as ???";
    }
}

TEST(CollectionSerializerTest, StringFormsOfOtherWritersAreReadAsUtf8) {
    struct Case {
        const char* Label;
        std::string Stored; // prefix and characters
        std::string Expected;
    };
    // Literals are split after an escape where the next character could be read as another hex
    // digit, as with the C of "Caf" after \x05. Sizes are given wherever a zero byte occurs, and
    // they count prefix and characters: the 64-bit case has 1 + 2 + 4 + 8 + 2 = 17. In the first
    // case E9 followed by "!" is not valid UTF-8, so the text is taken as Windows-1252, while C3
    // A9 in the second is valid and stays as it is.
    const Case cases[] = {
        {"8-bit Windows-1252",
         "\x05"
         "Caf\xE9!",
         "Café!"},
        {"8-bit that is UTF-8",
         "\x06"
         "Caf\xC3\xA9!",
         "Café!"},
        {"16-bit prefix",
         std::string("\xFF\x03\x00"
                     "abc",
                     6),
         "abc"},
        {"64-bit prefix",
         std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x02\0\0\0\0\0\0\0"
                     "ab",
                     17),
         "ab"},
        {"wide",
         std::string("\xFF\xFE\xFF\x03"
                     "\xC4\x00"
                     "b\x00"
                     "\xAC\x20",
                     10),
         "Äb€"},
        {"wide with 16-bit prefix",
         std::string("\xFF\xFE\xFF\xFF\x02\x00"
                     "O\x00"
                     "K\x00",
                     10),
         "OK"},
        {"wide surrogate pair",
         std::string("\xFF\xFE\xFF\x02"
                     "\x3D\xD8\x00\xDE",
                     8),
         "😀"},
        {"wide unpaired surrogate",
         std::string("\xFF\xFE\xFF\x02"
                     "\x3D\xD8"
                     "a\x00",
                     8),
         "\xEF\xBF\xBD"
         "a"},
    };
    // Wide strings give their length in 16-bit units, not in characters: the pair D83D DE00 counts
    // as 2 and becomes one character. A first half followed by "a" has no partner, so U+FFFD takes
    // its place and the "a" is kept.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        // Category() can only write the one-byte prefix, so the record is spelled out around the
        // raw name: a count of 1, identifier 1, the name, then parent, the zero field and no
        // synonyms. The fourth zero after the name is the number of links.
        const std::string bytes = CFileBuilder()
                                      .Header()
                                      .U32(1)
                                      .U32(1)
                                      .Raw(c.Stored)
                                      .U32(0)
                                      .U32(0)
                                      .U32(0)
                                      .U32(0)
                                      .Tail()
                                      .Bytes();
        CCollection read;
        const CCollectionReadResult result = SerializeCollection(bytes, read);
        ASSERT_EQ(result.Result, ECollectionRead::Read) << result.Error;
        EXPECT_EQ(read.Keywords.GetHead()->Name, c.Expected);
    }
}

TEST(CollectionSerializerTest, IdentifiersResolveWithinTheirOwnList) {
    // Six categories cover a missing parent (99), a category that is its own parent (20), a loop
    // (40 and 50) and the identifier 0. Identifier 77 exists only in the Recycle Bin, and both a
    // live link and the selection name it. The rating 0xFB is -5 as a signed byte, and 0x7F is
    // 127.
    const std::string bytes = CFileBuilder()
                                  .Header()
                                  .U32(6)
                                  .Category(10, "Unknown parent", 99)
                                  .Category(20, "Own parent", 20)
                                  .Category(30, "Child", 10)
                                  .Category(40, "Loop one", 50)
                                  .Category(50, "Loop two", 40)
                                  .Category(0, "", 0)
                                  .U32(4)
                                  .Link("Twice", "http://twice.example/", {10, 30, 10}, 0xFB)
                                  .Link("Bin only", "http://bin.example/", {77})
                                  .Link("Nowhere", "http://nowhere.example/", {})
                                  .Link("Too good", "http://good.example/", {20}, 0x7F)
                                  .U32(1)
                                  .Category(77, "Binned", 0, true)
                                  .U32(0)
                                  .U32(0)
                                  .U32(1)
                                  .U8('k')
                                  .U32(0)
                                  .U32(0)
                                  .U32(0)
                                  .Text("")
                                  .U32(3)
                                  .U32(30)
                                  .U32(77)
                                  .U32(999)
                                  .U32(0)
                                  .Bytes();
    CCollection read;
    const CCollectionReadResult result = SerializeCollection(bytes, read);
    ASSERT_EQ(result.Result, ECollectionRead::Read) << result.Error;

    std::vector<CKeyword*> k(read.Keywords.begin(), read.Keywords.end());
    ASSERT_EQ(k.size(), 6u);
    EXPECT_EQ(k[0]->Parent, nullptr) << "an unknown parent makes a toplevel category";
    EXPECT_EQ(k[1]->Parent, nullptr) << "so does the category's own identifier";
    EXPECT_EQ(k[2]->Parent, k[0]);
    // Either of the two may lose its parent; the test leaves open which one. What matters is that
    // walking up the parents comes to an end.
    EXPECT_TRUE(k[3]->Parent == nullptr || k[4]->Parent == nullptr) << "a loop is broken";
    EXPECT_FALSE(k[3]->IsDescendantOf(k[3]) || k[4]->IsDescendantOf(k[4]));
    EXPECT_EQ(k[5]->Name, "???");

    std::vector<CHyperlink*> l(read.Hyperlinks.begin(), read.Hyperlinks.end());
    // The file holds four link records. "Twice" names 10, 30 and 10 again, and the repeated
    // identifier adds nothing, so it becomes two links and the total is 5.
    ASSERT_EQ(l.size(), 5u) << "two records for Twice, one each for the rest";
    // The links for "Twice" are collected and searched because their order is not laid down here.
    // The indices 2 to 4 further down rely only on both of them coming before the rest.
    std::vector<CKeyword*> twiceUnder;
    for (CHyperlink* link : l) {
        if (link->Name == "Twice") {
            twiceUnder.push_back(link->Keyword);
            EXPECT_EQ(link->Address, "http://twice.example/");
            EXPECT_EQ(link->Rating, -5) << "the rating byte is signed";
        }
    }
    EXPECT_EQ(twiceUnder.size(), 2u);
    EXPECT_NE(std::find(twiceUnder.begin(), twiceUnder.end(), k[0]), twiceUnder.end());
    EXPECT_NE(std::find(twiceUnder.begin(), twiceUnder.end(), k[2]), twiceUnder.end());
    EXPECT_EQ(l[2]->Name, "Bin only");
    EXPECT_EQ(l[2]->Keyword, nullptr) << "a live link cannot name a Recycle Bin category";
    EXPECT_EQ(l[3]->Keyword, nullptr);
    EXPECT_EQ(l[4]->Rating, 5) << "ratings beyond the scale are brought onto it";

    // Of the identifiers 30, 77 and 999 only the first remains: 77 is in the Recycle Bin, which
    // this selection does not show, and 999 does not exist.
    EXPECT_EQ(read.StartupSelection.Keywords, (CKeywordList{k[2]}))
        << "the selection resolves in the live list and skips what is unknown";
    EXPECT_EQ(read.StartupSelection.Letter, ' ') << "only A to Z are letters";
}

TEST(CollectionSerializerTest, ALaterCategoryWithTheSameIdentifierTakesItOver) {
    // Another writer's file: both categories are kept, and what names the identifier after
    // the list was read (a parent, a link, the selection) means the later one.
    const std::string bytes = CFileBuilder()
                                  .Header()
                                  .U32(3)
                                  .Category(10, "First", 0)
                                  .Category(10, "Second", 0)
                                  .Category(20, "Child", 10)
                                  .U32(1)
                                  .Link("Spade", "http://spade.example/", {10})
                                  .Tail({10})
                                  .Bytes();
    CCollection read;
    const CCollectionReadResult result = SerializeCollection(bytes, read);
    ASSERT_EQ(result.Result, ECollectionRead::Read) << result.Error;
    std::vector<CKeyword*> k(read.Keywords.begin(), read.Keywords.end());
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(NamesOf(read.Keywords), (std::vector<std::string>{"First", "Second", "Child"}));
    // The pointers tell the two categories apart: k[0] here would mean that the first one had kept
    // identifier 10.
    EXPECT_EQ(k[2]->Parent, k[1]);
    ASSERT_EQ(read.Hyperlinks.GetCount(), 1u);
    EXPECT_EQ(read.Hyperlinks.GetHead()->Keyword, k[1]);
    EXPECT_EQ(read.StartupSelection.Keywords, (CKeywordList{k[1]}));
}

TEST(CollectionSerializerTest, ScrambledAddressesAreUnscrambledAcrossTheFile) {
    // The position runs on through each address and the second reserved list.
    std::size_t position = 0;
    // The text is taken by value and changed in place, while `position` is captured by reference
    // and carries over from call to call. The three calls below must therefore be made in the
    // order in which the strings stand in the file.
    const auto scrambled = [&](std::string text) {
        ScrambleBytes(text, position);
        return text;
    };
    const std::string first = scrambled("http://one.example/");
    const std::string reserved = scrambled("reserved");
    // This address starts at position 19 + 8 = 27. A reader that skipped the reserved string
    // without counting its bytes, or started again for each link, would get a different text.
    const std::string second = scrambled("http://two.example/");
    // Without this check the test would also pass if scrambling left the text unchanged.
    ASSERT_NE(first, "http://one.example/");
    CFileBuilder file;
    file.Header(1).U32(0).U32(2);
    // The record is written out because Link() leaves both reserved lists empty. "kept apart"
    // stands in the first list as plain text and does not move the position; only the second list
    // is scrambled.
    file.Text("One").Text(first).Text("").U8(0).U32(0).U32(0).U32(0).U32(0).U8(0).U32(0);
    file.U32(1).Text("kept apart").U32(1).Text(reserved).U32(0);
    file.Link("Two", second, {});
    CCollection read;
    const CCollectionReadResult result = SerializeCollection(file.Tail().Bytes(), read);
    ASSERT_EQ(result.Result, ECollectionRead::Read) << result.Error;
    EXPECT_EQ(read.Hyperlinks.GetHead()->Address, "http://one.example/");
    EXPECT_EQ(read.Hyperlinks.GetTail()->Address, "http://two.example/");
    EXPECT_EQ(read.Hyperlinks.GetHead()->Name, "One") << "names are never scrambled";
}

TEST(CollectionSerializerTest, TimesThatDoNotFitAreRefusedOnWriting) {
    // These are 2147483648, 4294967295 and -2147483649. The second would fit an unsigned field of
    // 32 bits, but it would be read back as -1, so it has to be refused too.
    const Time cases[] = {Time{std::numeric_limits<std::int32_t>::max()} + 1, Time{0xFFFFFFFF},
                          Time{std::numeric_limits<std::int32_t>::min()} - 1};
    for (const Time time : cases) {
        SCOPED_TRACE(time);
        CCollection collection;
        AddLink(collection.Hyperlinks, "Future", nullptr)->LastCalledDate = time;
        // The string starts out with content so that the last check can tell a cleared output from
        // one that was never touched.
        std::string bytes = "untouched";
        const CCollectionWriteResult written = SerializeCollection(collection, bytes);
        EXPECT_FALSE(written.Ok);
        EXPECT_NE(written.Error.find("'Future'"), std::string::npos) << written.Error;
        EXPECT_NE(written.Error.find(std::to_string(time)), std::string::npos) << written.Error;
        EXPECT_TRUE(bytes.empty());
    }
}

// A collection whose file takes a few mebibytes, so that it is handed on in several pieces.
CCollection CollectionOfSeveralMebibytes() {
    CCollection collection;
    CKeyword* category = AddCategory(collection.Keywords, "Reading");
    // A link's name has at least 206 bytes and its address 16 more than that, so 12 000 links give
    // over 5.1 million bytes, well above the 3 MiB that the next test asks for.
    for (int i = 0; i < 12'000; ++i) {
        AddLink(collection.Hyperlinks, "link-" + std::to_string(i) + std::string(200, 'x'),
                category);
    }
    return collection;
}

TEST(CollectionSerializerTest, PiecesHandedOnMakeTheFileAndAFailedPieceEndsTheWriting) {
    const CCollection collection = CollectionOfSeveralMebibytes();
    const std::string whole = Write(collection);
    // Makes sure that the file is large enough to be split; otherwise the count of pieces below
    // would say little.
    ASSERT_GT(whole.size(), std::size_t{3} << 20);

    std::string joined;
    int pieces = 0;
    std::string bytes;
    const CCollectionWriteResult written =
        SerializeCollection(collection, bytes, [&](std::string_view piece) {
            // The piece is copied at once, as a view need not stay valid after the call. Returning
            // 0 lets the writing go on, and any other value is taken as an error number that ends
            // it.
            joined.append(piece);
            ++pieces;
            return 0;
        });
    EXPECT_TRUE(written.Ok) << written.Error;
    // Handing on pieces does not replace the output string: after success it holds the complete
    // file as well.
    EXPECT_EQ(bytes, whole);
    EXPECT_EQ(joined, whole);
    EXPECT_GE(pieces, 3);

    int calls = 0;
    bytes = "untouched";
    const CCollectionWriteResult failed = SerializeCollection(
        collection, bytes, [&](std::string_view) { return ++calls == 2 ? ENOSPC : 0; });
    EXPECT_FALSE(failed.Ok);
    // The callback's own value comes back in PieceError and Error stays empty. A refusal by the
    // writer is the reverse, with a text in Error and PieceError at 0, so a caller can tell the
    // two apart.
    EXPECT_EQ(failed.PieceError, ENOSPC);
    EXPECT_TRUE(failed.Error.empty()) << failed.Error;
    EXPECT_EQ(calls, 2) << "nothing is handed on after the failed piece";
    EXPECT_TRUE(bytes.empty());
}

TEST(CollectionSerializerTest, ARefusedFileIsNotHandedOnAfterTheRefusal) {
    CCollection collection;
    // 2 to the power of 40 does not fit into 32 bits. The link has to be the first one, so that
    // the refusal comes before enough bytes have gathered for a piece.
    AddLink(collection.Hyperlinks, "Future", nullptr)->LastCalledDate = Time{1} << 40;
    // The loop binds directly to a member of the temporary, which keeps the whole collection alive
    // until the loop ends. Only names are copied, and the links get no category, since that
    // category belongs to the temporary.
    for (const CHyperlink* link : CollectionOfSeveralMebibytes().Hyperlinks) {
        AddLink(collection.Hyperlinks, link->Name, nullptr);
    }
    int pieces = 0;
    std::string bytes;
    const CCollectionWriteResult written =
        SerializeCollection(collection, bytes, [&](std::string_view) {
            ++pieces;
            return 0;
        });
    EXPECT_FALSE(written.Ok);
    EXPECT_EQ(written.PieceError, 0);
    EXPECT_NE(written.Error.find("'Future'"), std::string::npos) << written.Error;
    EXPECT_EQ(pieces, 0);
    EXPECT_TRUE(bytes.empty());
}

TEST(CollectionSerializerTest, OtherFilesLeaveTheTargetAsItWas) {
    struct Case {
        const char* Label;
        std::string Bytes;
        ECollectionRead Expected;
    };
    // "<html><body>" has 12 bytes, as many as the magic with its prefix, so it fails by its
    // content and not by its length. The counts ask for far more records than the few bytes behind
    // them could hold. The huge string length is 0xFFFFFFFE because 0xFFFFFFFF would announce a
    // 64-bit length.
    const Case cases[] = {
        {"other magic", CFileBuilder().Text("Quorvantilo").U32(1).U32(0).Bytes(),
         ECollectionRead::WrongMagic},
        {"not a collection at all", "<html><body>", ECollectionRead::WrongMagic},
        {"version 2", CFileBuilder().Header(0, 2).Bytes(), ECollectionRead::WrongVersion},
        {"a huge category count", CFileBuilder().Header().U32(0xFFFFFFFF).Bytes(),
         ECollectionRead::Damaged},
        {"a huge link count", CFileBuilder().Header().U32(0).U32(0x10000000).Bytes(),
         ECollectionRead::Damaged},
        {"a huge string length",
         CFileBuilder().Header().U32(1).U32(1).Raw("\xFF\xFF\xFF\xFE\xFF\xFF\xFF").Bytes(),
         ECollectionRead::Damaged},
        {"a huge wide length",
         CFileBuilder().Header().U32(1).U32(1).Raw("\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\x7F").Bytes(),
         ECollectionRead::Damaged},
        {"a huge category set",
         CFileBuilder()
             .Header()
             .U32(0)
             .U32(1)
             .Text("n")
             .Text("a")
             .Text("")
             .U8(0)
             .U32(0)
             .U32(0)
             .U32(0)
             .U32(0)
             .U8(0)
             .U32(0xFFFFFFFF)
             .Raw(std::string(40, '\0'))
             .Bytes(),
         ECollectionRead::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        CCollection into;
        // A failed read has to leave this category in place, so a caller never sees a collection
        // that is half replaced.
        AddCategory(into.Keywords, "Kept");
        const CCollectionReadResult result = SerializeCollection(c.Bytes, into);
        EXPECT_EQ(result.Result, c.Expected);
        EXPECT_EQ(NamesOf(into.Keywords), (std::vector<std::string>{"Kept"}));
        // Only damage is reported with an offset here; for a wrong magic or version the result
        // alone is checked.
        if (c.Expected == ECollectionRead::Damaged) {
            EXPECT_NE(result.Error.find("at offset "), std::string::npos) << result.Error;
        }
    }
}

TEST(CollectionSerializerTest, LinksFiledUnderManyCategoriesCannotExhaustMemory) {
    // 2 000 categories and one link with a long comment filed under all of them: a file of
    // about 100 KB that would expand to some 120 MB of copies.
    constexpr std::uint32_t Categories = 2000;
    CFileBuilder file;
    file.Header().U32(Categories);
    std::vector<std::uint32_t> ids;
    // Identifiers start at 1 because 0 as a parent means none. Each of these records takes 18
    // bytes, so the categories come to 36 000 bytes.
    for (std::uint32_t id = 1; id <= Categories; ++id) {
        file.Category(id, "c", 0);
        ids.push_back(id);
    }
    file.U32(1).Text("Everywhere").Text("http://everywhere.example/");
    // The bytes 60 EA are 0xEA60, low byte first, which is 60000 and must match the number of
    // characters. One copy of the comment for each of the 2000 categories would make 120 000 000
    // bytes.
    file.Raw(std::string("\xFF\x60\xEA", 3)).Raw(std::string(60000, 'x')); // the comment
    file.U8(0).U32(0).U32(0).U32(0).U32(0).U8(0).U32(Categories);
    for (const std::uint32_t id : ids) {
        file.U32(id);
    }
    file.U32(0).U32(0).U32(0);
    CCollection into;
    const CCollectionReadResult result = SerializeCollection(file.Tail().Bytes(), into);
    // Every count and length in this file is correct; it is refused only for what it would expand
    // to. The message names the link and the number of its categories.
    EXPECT_EQ(result.Result, ECollectionRead::Damaged);
    EXPECT_NE(result.Error.find("'Everywhere' is filed under 2000 categories"), std::string::npos)
        << result.Error;
    EXPECT_TRUE(into.Hyperlinks.IsEmpty());
}

TEST(CollectionSerializerTest, EveryPrefixOfAValidFileFailsCleanly) {
    const std::string bytes = Write(RichCollection());
    // The loop stops one byte short of the full size, since the complete file is valid and would
    // be read.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        CCollection into;
        AddCategory(into.Keywords, "Kept");
        const CCollectionReadResult result =
            SerializeCollection(std::string_view(bytes).substr(0, length), into);
        // Up to 11 bytes the magic is incomplete and the file counts as a foreign one. From 12
        // bytes on it is recognized as a collection that ends too early.
        EXPECT_EQ(result.Result,
                  length < 12 ? ECollectionRead::WrongMagic : ECollectionRead::Damaged);
        EXPECT_EQ(NamesOf(into.Keywords), (std::vector<std::string>{"Kept"}));
        if (result.Result == ECollectionRead::Damaged) {
            EXPECT_NE(result.Error.find(" left"), std::string::npos) << result.Error;
        }
    }
}

// A collection file is read as it comes from the disk, a window at a time: whatever the window
// and however short the reads, every prefix of a file (the whole file among them) gives what
// reading it from memory gives, the same error at the same offset included.
TEST(CollectionSerializerTest, ReadingInPiecesGivesWhatReadingWholeGives) {
    CCollection rich = RichCollection();
    // With 70000 bytes the name needs the 32-bit length prefix, and its characters have to be
    // gathered over many reads, even with the largest window of 4096.
    AddLink(rich.Hyperlinks, std::string(70000, 'n'), nullptr); // longer than any window here
    const std::string bytes = Write(rich);
    struct Case {
        std::size_t Window;
        std::size_t Piece;
    };
    const Case cases[] = {{0, 1}, {1, 3}, {7, 2}, {64, 1000}, {4096, 5}};
    // Every length up to 2000 is tried, which takes in the header, the categories and the short
    // links. After that the step is 997, so the lengths go on with 2997 and 3994; trying each one
    // through the long strings would take far too many reads.
    for (std::size_t length = 0; length <= bytes.size(); length += length < 2000 ? 1 : 997) {
        const std::string_view prefix = std::string_view(bytes).substr(0, length);
        CCollection whole;
        const CCollectionReadResult expected = SerializeCollection(prefix, whole);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(length) + " bytes, window " + std::to_string(c.Window) +
                         ", pieces of " + std::to_string(c.Piece));
            // A source is used up by reading, so each case starts with a new one and an empty
            // collection.
            test::CPiecewiseSource source(prefix, c.Piece);
            CCollection pieces;
            const CCollectionReadResult result =
                SerializeCollection(source, prefix.size(), pieces, c.Window);
            // ASSERT ends the test at the first difference, which would otherwise be reported
            // again for thousands of lengths.
            ASSERT_EQ(result.Result, expected.Result);
            ASSERT_EQ(result.Error, expected.Error);
            if (result.Result == ECollectionRead::Read) {
                // Two collections hold different pointers and cannot be compared directly, so
                // their written files stand in for them.
                EXPECT_EQ(Write(pieces), Write(whole));
            }
        }
    }
}

// A file shortened while it is read reads as ending where its bytes stop.
TEST(CollectionSerializerTest, ASourceThatEndsEarlyIsADamagedFile) {
    const std::string bytes = Write(RichCollection());
    const std::string_view half = std::string_view(bytes).substr(0, bytes.size() / 2);
    test::CPiecewiseSource source(half, 100);
    CCollection into;
    AddCategory(into.Keywords, "Kept");
    // The announced size is that of the whole file, while the source runs out after half of it.
    // The reader must therefore go by the bytes it really gets, and the target keeps its content
    // as with any other damage.
    const CCollectionReadResult result = SerializeCollection(source, bytes.size(), into, 16);
    EXPECT_EQ(result.Result, ECollectionRead::Damaged);
    EXPECT_NE(result.Error.find(" left"), std::string::npos) << result.Error;
    EXPECT_EQ(NamesOf(into.Keywords), (std::vector<std::string>{"Kept"}));
}

} // namespace
} // namespace qv
