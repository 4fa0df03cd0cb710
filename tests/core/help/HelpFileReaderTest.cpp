/*
 * Tests the binary help format with files from WriteHelpFile and with files put together field by
 * field in CRawHelp. Reading takes two steps: ReadTopicTable checks the header and fills the topic
 * list, then ReadContent reads the block at a topic's TextOffset. Well-formed files must come back
 * as written, and some odd values are accepted with a substitute. Wrong headers, huge counts, cut
 * files and bad offsets must give a result other than success.
 */
#include "core/help/HelpFileReader.h"
#include "core/help/HelpFile.h"
#include "core/help/HelpPictureElement.h"
#include "core/help/HelpTextElement.h"
#include "core/help/HelpTopicLinkElement.h"
#include "core/help/HelpWebLinkElement.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

// Builds help files byte by byte, for files the compiler would never write.
class CRawHelp {
public:
    // Each writer returns the object itself, so that a file can be written as one chain in field
    // order.
    CRawHelp& Int(std::int32_t value) {
        File.WriteInt(value);
        return *this;
    }
    CRawHelp& Byte(std::uint8_t value) {
        File.WriteByte(value);
        return *this;
    }
    CRawHelp& String(std::string_view value) {
        File.WriteString(value);
        return *this;
    }
    // The name of the format, version 1 and the number of topics. The count is not compared with
    // the topics added later, so a test can announce more than it writes.
    CRawHelp& Header(std::int32_t count) { return String("QuorvantileHelp").Int(1).Int(count); }
    // A topic without synonyms and keywords.
    CRawHelp& Topic(std::int32_t reference, std::int32_t context, std::string_view title,
                    std::int32_t parent, std::int32_t offset = 0) {
        // The order of these calls is the file format: reference, context, title, parent, order,
        // flags, text offset, then the counts of synonyms and keywords, both 0.
        return Int(reference)
            .Int(context)
            .String(title)
            .Int(parent)
            .Int(0)
            .Byte(0)
            .Int(offset)
            .Int(0)
            .Int(0);
    }
    [[nodiscard]] std::size_t Position() const { return File.WritePosition(); }
    std::string Bytes() { return File.TakeBytes(); }

private:
    CHelpFile File;
};

// Order, flags, synonyms and keywords keep their defaults; callers set them afterwards where
// needed.
CHelpTopicSource Source(std::int32_t reference, std::int32_t context, std::string title,
                        std::int32_t parent) {
    CHelpTopicSource source;
    source.Topic.Reference = reference;
    source.Topic.Context = context;
    source.Topic.Title = std::move(title);
    source.Topic.ParentReference = parent;
    return source;
}

template <class T> T& Add(CHelpContent& content, std::uint8_t style) {
    auto element = std::make_unique<T>();
    element->Style = style;
    // The reference is taken before the move empties the pointer. It stays valid when the vector
    // grows, because the vector moves only pointers and the element itself stays where it is.
    T& result = *element;
    content.push_back(std::move(element));
    return result;
}

// Two topics that together use text, topic link, web link and picture. Several tests rely on this
// layout, above all on the picture being the only element of the second topic.
std::string SampleFile() {
    std::vector<CHelpTopicSource> topics;
    topics.push_back(Source(1, 0, "Welcome", 0));
    topics.push_back(Source(2, 15, "Import", 1));
    topics[1].Topic.Order = 3;
    topics[1].Topic.Flags = CHelpTopic::ExtraSpaceFlag | CHelpTopic::SecondaryFlag;
    topics[1].Topic.Synonyms = {"Bringing links in"};
    topics[1].Topic.Keywords = {"bookmarks", "favorites"};
    Add<CHelpTextElement>(topics[0].Content, 1).Text = "Welcome";
    auto& link = Add<CHelpTopicLinkElement>(topics[0].Content, 3);
    link.Context = 15;
    link.Text = "Importing";
    auto& web = Add<CHelpWebLinkElement>(topics[0].Content, 12);
    web.Address = "https://example.org/";
    web.Text = "Home page";
    auto& picture = Add<CHelpPictureElement>(topics[1].Content, 0);
    picture.Width = 2;
    picture.Height = 2;
    // Two pixels of 3 bytes make 6, padded to 8 per row; two rows give 16.
    picture.Pixels = std::string(16, '\x7f');
    return WriteHelpFile(topics);
}

TEST(HelpFileReader, ReadsWhatWasWritten) {
    const std::string bytes = SampleFile();
    CHelpFile file(bytes);
    CHelpTopicList topics;
    ASSERT_TRUE(ReadTopicTable(file, topics).Ok());
    ASSERT_EQ(topics.size(), 2u);
    EXPECT_EQ(topics[0]->Title, "Welcome");
    EXPECT_EQ(topics[0]->Parent, nullptr);
    // The file stores the parent as a reference number; reading turns it into a pointer to the
    // other topic in the list.
    EXPECT_EQ(topics[1]->Parent, topics[0].get());
    EXPECT_EQ(topics[1]->Context, 15);
    EXPECT_EQ(topics[1]->Order, 3);
    EXPECT_TRUE(topics[1]->IsSecondary());
    EXPECT_TRUE(topics[1]->HasExtraSpace());
    EXPECT_EQ(topics[1]->Synonyms, std::vector<std::string>{"Bringing links in"});
    EXPECT_EQ(topics[1]->Keywords, (std::vector<std::string>{"bookmarks", "favorites"}));

    CHelpContent content;
    ASSERT_TRUE(ReadContent(file, topics[0]->TextOffset, content).Ok());
    ASSERT_EQ(content.size(), 3u);
    EXPECT_EQ(content[0]->Kind(), EHelpElementKind::Text);
    EXPECT_EQ(content[0]->Style, 1);
    // A cast to a reference throws if the element is of another kind, so a wrong kind fails the
    // test at this point.
    const auto& link = dynamic_cast<const CHelpTopicLinkElement&>(*content[1]);
    EXPECT_EQ(link.Context, 15);
    EXPECT_EQ(link.Text, "Importing");
    const auto& web = dynamic_cast<const CHelpWebLinkElement&>(*content[2]);
    EXPECT_EQ(web.Address, "https://example.org/");

    // The same list is passed again and must hold 1 element afterwards, not 4: ReadContent
    // replaces what was there.
    ASSERT_TRUE(ReadContent(file, topics[1]->TextOffset, content).Ok());
    ASSERT_EQ(content.size(), 1u);
    const auto& picture = dynamic_cast<const CHelpPictureElement&>(*content[0]);
    EXPECT_EQ(picture.Width, 2);
    EXPECT_EQ(picture.Pixels.size(), 16u);
}

TEST(HelpFileReader, ParentsThatMakeNoTreeGiveTopLevelTopics) {
    // 1 is its own parent, 2 names a missing parent, 3 and 4 are each other's parent.
    CRawHelp raw;
    raw.Header(4)
        .Topic(1, 0, "Self", 1)
        .Topic(2, 0, "Orphan", 99)
        .Topic(3, 0, "A", 4)
        .Topic(4, 0, "B", 3);
    const std::string bytes = raw.Bytes();
    CHelpFile file(bytes);
    CHelpTopicList topics;
    // Bad parents do not count as damage: the table still reads successfully and only the links
    // between topics are dropped.
    ASSERT_TRUE(ReadTopicTable(file, topics).Ok());
    EXPECT_EQ(topics[0]->Parent, nullptr);
    EXPECT_EQ(topics[1]->Parent, nullptr);
    // The loop is cut at one place: one of the two becomes the other's top.
    EXPECT_TRUE((topics[2]->Parent == nullptr) != (topics[3]->Parent == nullptr));
}

TEST(HelpFileReader, EmptyTitleShowsAsQuestionMarks) {
    CRawHelp raw;
    raw.Header(1).Topic(1, 0, "", 0);
    const std::string bytes = raw.Bytes();
    CHelpFile file(bytes);
    CHelpTopicList topics;
    ASSERT_TRUE(ReadTopicTable(file, topics).Ok());
    EXPECT_EQ(topics[0]->DisplayTitle(), "???");
}

TEST(HelpFileReader, NegativeStringLengthReadsEmptyAndConsumesOnlyTheLength) {
    CRawHelp raw;
    raw.Int(-5).Int(42);
    const std::string bytes = raw.Bytes();
    CHelpFile file(bytes);
    // Starts filled, so that the check below shows the string was really cleared.
    std::string text = "x";
    std::int32_t next = 0;
    ASSERT_TRUE(file.ReadString(text, "text"));
    EXPECT_EQ(text, "");
    // Reads 42 only if the negative length took 4 bytes and no characters; otherwise the reader
    // would be out of step from here on.
    ASSERT_TRUE(file.ReadInt(next, "next"));
    EXPECT_EQ(next, 42);
}

TEST(HelpFileReader, UnknownKindReadsAsText) {
    CRawHelp raw;
    raw.Header(1);
    // Reference, context, the title "T", parent, order and flags come first.
    const std::size_t offsetField = raw.Position() + 4 + 4 + 5 + 4 + 4 + 1;
    raw.Topic(1, 0, "T", 0, 0);
    // The block follows the topic, so its position is known only now, and the 0 written as offset
    // has to be replaced afterwards. Here it is 27 + 34 = 61.
    const auto block = static_cast<std::int32_t>(raw.Position());
    // One element, of kind 77 with style 4, followed by its string.
    raw.Int(1).Byte(77).Byte(4).String("odd");
    std::string bytes = raw.Bytes();
    for (int i = 0; i < 4; ++i) {
        // Integers are stored with the lowest byte first: 61 becomes 3D 00 00 00.
        bytes[offsetField + i] = static_cast<char>((block >> (8 * i)) & 0xFF);
    }
    CHelpFile file(bytes);
    CHelpTopicList topics;
    ASSERT_TRUE(ReadTopicTable(file, topics).Ok());
    CHelpContent content;
    ASSERT_TRUE(ReadContent(file, topics[0]->TextOffset, content).Ok());
    ASSERT_EQ(content.size(), 1u);
    ASSERT_EQ(content[0]->Kind(), EHelpElementKind::Text);
    EXPECT_EQ(content[0]->Style, 4);
    EXPECT_EQ(dynamic_cast<const CHelpTextElement&>(*content[0]).Text, "odd");
}

TEST(HelpFileReader, PictureRowsArePaddedToFourBytes) {
    struct Case {
        std::int32_t Width;
        std::uint64_t RowSize;
    };
    // Three bytes per pixel, rounded up to a multiple of 4: width 3 needs 9 and takes 12, width 4
    // needs exactly 12, width 5 needs 15 and takes 16.
    for (const Case c : {Case{1, 4}, Case{2, 8}, Case{3, 12}, Case{4, 12}, Case{5, 16}}) {
        EXPECT_EQ(CHelpPictureElement::RowSize(c.Width), c.RowSize) << c.Width;
    }
    // A picture 1 wide and 3 high holds 12 bytes; one byte fewer is damage.
    CRawHelp raw;
    // One element of kind 1, the picture, with style 0, width 1 and height 3. Its three rows take
    // 4 bytes each.
    raw.Int(1).Byte(1).Byte(0).Int(1).Int(3);
    std::string bytes = raw.Bytes() + std::string(12, 'p');
    CHelpContent content;
    CHelpFile whole(bytes);
    // A block can be read without a header or topic table before it, so these bytes are read from
    // offset 0.
    ASSERT_TRUE(ReadContent(whole, 0, content).Ok());
    EXPECT_EQ(dynamic_cast<const CHelpPictureElement&>(*content[0]).Pixels.size(), 12u);
    bytes.pop_back();
    CHelpFile cut(bytes);
    EXPECT_EQ(ReadContent(cut, 0, content).Result, EHelpRead::Damaged);
}

TEST(HelpFileReader, HeaderChecks) {
    struct Case {
        std::string Bytes;
        EHelpRead Expected;
    };
    const auto build = [](std::string_view magic, std::int32_t version) {
        CRawHelp raw;
        // With a count of 0 nothing has to follow the header, so the correct one is a complete
        // file.
        raw.String(magic).Int(version).Int(0);
        return raw.Bytes();
    };
    // The name must match in case and in full length before the version counts. Input too short to
    // hold a name is no help file, not a damaged one.
    const Case cases[] = {
        {build("QuorvantileHelp", 1), EHelpRead::Read},
        {build("quorvantileHelp", 1), EHelpRead::NotHelpFile},
        {build("QuorvantileHel", 1), EHelpRead::NotHelpFile},
        {build("QuorvantileHelp", 2), EHelpRead::OtherVersion},
        {"", EHelpRead::NotHelpFile},
        {"<html>", EHelpRead::NotHelpFile},
    };
    for (const Case& c : cases) {
        CHelpFile file(c.Bytes);
        CHelpTopicList topics;
        EXPECT_EQ(ReadTopicTable(file, topics).Result, c.Expected) << c.Bytes;
    }
}

TEST(HelpFileReader, MessagesNameTheFile) {
    EXPECT_EQ(HelpReadMessage({EHelpRead::NotHelpFile, {}}, "/x/QuorvantileHelp.qvh"),
              "The file '/x/QuorvantileHelp.qvh' is not a valid help file.");
    // This message does not contain the path, unlike the one above.
    EXPECT_EQ(HelpReadMessage({EHelpRead::OtherVersion, {}}, "/x"),
              "The help file cannot be openend because it has been created with a different "
              "program version.");
}

TEST(HelpFileReader, HugeCountsFailWithoutAllocating) {
    CRawHelp table;
    table.Header(0x7fffffff).Topic(1, 0, "T", 0);
    const std::string tableBytes = table.Bytes();
    CHelpFile file(tableBytes);
    CHelpTopicList topics;
    EXPECT_EQ(ReadTopicTable(file, topics).Result, EHelpRead::Damaged);
    // The one topic present is complete, yet none is kept when the table fails.
    EXPECT_TRUE(topics.empty());

    CRawHelp list;
    list.Int(0x7ffffff0).String("a");
    const std::string listBytes = list.Bytes();
    CHelpFile listFile(listBytes);
    std::vector<std::string> values;
    EXPECT_FALSE(listFile.ReadStringList(values, "synonyms"));
    // The name given to ReadStringList turns up in the error, which tells the reader of the
    // message which field failed.
    EXPECT_NE(listFile.Error().Describe().find("synonyms"), std::string::npos);

    CRawHelp picture;
    // One row of this width takes 6442450944 bytes, more than 32 bits can hold. The full size,
    // about 1.38e19, is too large even for a signed 64-bit number, so the size check must not be
    // done in either.
    picture.Int(1).Byte(1).Byte(0).Int(0x7fffffff).Int(0x7fffffff);
    const std::string pictureBytes = picture.Bytes();
    CHelpFile pictureFile(pictureBytes);
    CHelpContent content;
    EXPECT_EQ(ReadContent(pictureFile, 0, content).Result, EHelpRead::Damaged);
}

TEST(HelpFileReader, EveryPrefixOfAValidFileFailsCleanly) {
    const std::string bytes = SampleFile();
    CHelpFile whole(bytes);
    CHelpTopicList wholeTopics;
    ASSERT_TRUE(ReadTopicTable(whole, wholeTopics).Ok());
    // The topic table ends where the first content block begins. A shorter prefix cuts the table;
    // one of this length or more holds all of it.
    const std::size_t firstBlock = static_cast<std::size_t>(wholeTopics[0]->TextOffset);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const std::string prefix = bytes.substr(0, length);
        CHelpFile file(prefix);
        CHelpTopicList topics;
        const CHelpReadResult table = ReadTopicTable(file, topics);
        if (length < firstBlock) {
            EXPECT_FALSE(table.Ok()) << length;
            EXPECT_TRUE(topics.empty()) << length;
            continue;
        }
        ASSERT_TRUE(table.Ok()) << length;
        // The content blocks of a cut file keep what was read before the cut.
        CHelpContent content;
        // The second topic's block comes last in the file, so each cut reaches it. Either its
        // offset lies beyond the end or its only picture is incomplete, and so no element is left
        // to keep.
        const CHelpReadResult block = ReadContent(file, topics[1]->TextOffset, content);
        EXPECT_FALSE(block.Ok()) << length;
        EXPECT_TRUE(content.empty()) << length;
    }
}

TEST(HelpFileReader, DamagedBlockKeepsTheElementsBeforeTheDamage) {
    const std::string bytes = SampleFile();
    CHelpFile file(bytes);
    CHelpTopicList topics;
    ASSERT_TRUE(ReadTopicTable(file, topics).Ok());
    // Cut inside the web link, the third element of the first topic.
    const std::string cut = bytes.substr(0, bytes.find("https://") + 3);
    CHelpFile cutFile(cut);
    CHelpContent content;
    // The offset comes from the whole file and still fits, since the cut removes only the end.
    const CHelpReadResult result = ReadContent(cutFile, topics[0]->TextOffset, content);
    EXPECT_EQ(result.Result, EHelpRead::Damaged);
    EXPECT_NE(result.Error.find("web address"), std::string::npos);
    // The text and the topic link before the damage are still there, so a caller can show them
    // despite the error.
    EXPECT_EQ(content.size(), 2u);
}

TEST(HelpFileReader, OffsetOutsideTheFileFails) {
    const std::string bytes = SampleFile();
    CHelpFile file(bytes);
    CHelpContent content;
    // One byte beyond the end, the smallest offset that is clearly outside the file.
    EXPECT_EQ(ReadContent(file, static_cast<std::int64_t>(bytes.size()) + 1, content).Result,
              EHelpRead::Damaged);
    // A new file object keeps the check of the negative offset apart from the failure before it.
    CHelpFile again(bytes);
    EXPECT_EQ(ReadContent(again, -4, content).Result, EHelpRead::Damaged);
}

} // namespace
} // namespace qv
