#include "core/collection/Encoding.h"
#include "core/collection/ByteReader.h"
#include "core/collection/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

TEST(EncodingTest, LegacyTextIsKeptWhenUtf8AndConvertedFromWindows1252Otherwise) {
    struct Case {
        std::string In;
        std::string Out;
    };
    const Case cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"Caf\xC3\xA9 \xE2\x82\xAC", "Café €"},                     // already UTF-8: kept
        {"Caf\xE9 \x80", "Café €"},                                 // Windows-1252
        {"\x93quoted\x94 \x96 \x85", "“quoted” – …"},               // the 0x80..0x9F block
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"}, // undefined: kept by value
        {"\xFF\xE4\xF6\xFC\xDF", "ÿäöüß"},
        {"mixed \xC3\xA9 and \xE9", "mixed Ã© and é"}, // not valid UTF-8 as a whole
        {std::string("nul\0byte", 8), std::string("nul\0byte", 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.In);
        const std::string out = LegacyToUtf8(c.In);
        EXPECT_EQ(out, c.Out);
        EXPECT_TRUE(IsValidUtf8(out));
    }
}

TEST(EncodingTest, Utf16JoinsSurrogatePairsAndReplacesLoneOnes) {
    struct Case {
        std::u16string In;
        std::string Out;
    };
    const Case cases[] = {
        {u"Äb€", "Äb€"},
        {u"\U0001F600!", "😀!"},
        {std::u16string{0xD83D}, "\uFFFD"},                  // high surrogate at the end
        {std::u16string{0xD83D, u'a'}, "\uFFFDa"},           // high surrogate before a letter
        {std::u16string{0xDE00, u'a'}, "\uFFFDa"},           // low surrogate alone
        {std::u16string{0xD83D, 0xD83D, 0xDE00}, "\uFFFD😀"}, // two highs, then a pair
        {u"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16ToUtf8(c.In), c.Out);
    }
}

TEST(EncodingTest, ByteOrderMarksDecideTheForm) {
    struct Case {
        std::string In;
        ETextEncoding Encoding;
        std::size_t MarkLength;
        std::string Text;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBFK\xC3\xBC", ETextEncoding::Utf8, 3, "Kü"},
        {"\xEF\xBB\xBF"
         "bad \xE9",
         ETextEncoding::Utf8, 3, "bad \uFFFD"},
        {std::string("\xFF\xFEK\0\xFC\0", 6), ETextEncoding::Utf16LE, 2, "Kü"},
        {std::string("\xFE\xFF\0K\0\xFC", 6), ETextEncoding::Utf16BE, 2, "Kü"},
        {std::string("\xFF\xFEK\0!", 5), ETextEncoding::Utf16LE, 2, "K\uFFFD"}, // odd last byte
        {"K\xFC", ETextEncoding::Legacy, 0, "Kü"},
        {"", ETextEncoding::Legacy, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const CByteOrderMark mark = DetectByteOrderMark(c.In);
        EXPECT_EQ(mark.Encoding, c.Encoding);
        EXPECT_EQ(mark.Length, c.MarkLength);
        EXPECT_EQ(DecodeText(c.In), c.Text);
    }
}

TEST(ByteReaderTest, KeepsTheFirstErrorAndTrustsNoCountBeyondTheBytes) {
    CByteWriter writer;
    writer.WriteU8(7);
    writer.WriteU16(0x0201);
    writer.WriteI32(-2);
    writer.WriteU64(0x0807060504030201);
    CByteReader reader(writer.Bytes());
    std::uint8_t byte = 0;
    std::uint16_t word = 0;
    std::int32_t signedValue = 0;
    std::uint64_t quad = 0;
    EXPECT_TRUE(reader.ReadU8(byte, "byte") && reader.ReadU16(word, "word") &&
                reader.ReadI32(signedValue, "signed") && reader.ReadU64(quad, "quad"));
    EXPECT_EQ(byte, 7);
    EXPECT_EQ(word, 0x0201);
    EXPECT_EQ(signedValue, -2);
    EXPECT_EQ(quad, 0x0807060504030201u);
    EXPECT_TRUE(reader.AtEnd());

    CByteReader shortInput(std::string_view("\x01\x02\x03", 3));
    EXPECT_TRUE(shortInput.CheckCount(3, 1, "items"));
    EXPECT_FALSE(shortInput.CheckCount(0xFFFFFFFFFFFFFFFF, 2, "items")) << "no overflow";
    CByteReader truncated(std::string_view("\x01\x02\x03", 3));
    std::uint32_t value = 99;
    EXPECT_TRUE(truncated.ReadU8(byte, "first"));
    EXPECT_FALSE(truncated.ReadU32(value, "length"));
    EXPECT_EQ(value, 0u) << "a failed read gives 0";
    EXPECT_FALSE(truncated.ReadU8(byte, "later")) << "every read after a failure fails";
    EXPECT_TRUE(truncated.Failed());
    EXPECT_EQ(truncated.Error().Offset, 1u);
    EXPECT_EQ(truncated.Error().What, "length");
    EXPECT_EQ(truncated.Error().Describe(),
              "at offset 1 (length), the data ends 2 bytes too early (4 needed, 2 left)");
    std::string text = "old";
    EXPECT_FALSE(truncated.ReadBytes(1, text, "text"));
    EXPECT_TRUE(text.empty());
}

} // namespace
} // namespace qv
