#include "core/collection/ByteReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace qv {
namespace {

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
