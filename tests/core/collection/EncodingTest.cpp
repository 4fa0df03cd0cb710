#include "core/collection/Encoding.h"
#include "core/collection/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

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

// The validator checks sequences in place; it must take exactly what a walk with
// DecodeUtf8At takes, at any place in a text (inside or at the end of a sixteen-byte run).
TEST(EncodingTest, ValidUtf8IsWhatTheDecoderReads) {
    const auto decodes = [](std::string_view text) {
        for (std::size_t pos = 0; pos < text.size();) {
            char32_t codePoint = 0;
            const std::size_t length = DecodeUtf8At(text, pos, codePoint);
            if (length == 0) {
                return false;
            }
            pos += length;
        }
        return true;
    };
    // Every lead byte with every second byte, followed by continuation bytes at their edges or
    // by bytes that cannot continue, and cut short.
    const std::string tails[] = {"",         "\x80",     "\xBF",     "\x41",     "\xC0",
                                 "\x80\x80", "\xBF\xBF", "\x80\x41", "\x80\xC0", "\x41\x80"};
    std::vector<std::string> sequences;
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (int second = 0; second <= 0xFF; ++second) {
            for (const std::string& tail : tails) {
                sequences.push_back(
                    std::string{static_cast<char>(lead), static_cast<char>(second)} + tail);
            }
        }
        sequences.emplace_back(1, static_cast<char>(lead));
    }
    std::size_t valid = 0;
    for (const std::string& sequence : sequences) {
        for (const std::size_t before : {0u, 15u, 16u}) {
            for (const std::size_t after : {0u, 17u}) {
                const std::string text =
                    std::string(before, 'a') + sequence + std::string(after, 'z');
                ASSERT_EQ(IsValidUtf8(text), decodes(text))
                    << before << " " << after << " " << testing::PrintToString(sequence);
                valid += decodes(text) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(valid, 0u);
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

} // namespace
} // namespace qv
