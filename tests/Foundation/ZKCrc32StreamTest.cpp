/*
 * Compares the CRC-32 of known texts with their published values, then feeds one text in pieces
 * and expects the same result as for the whole.
 */
#include "ZKCrc32Stream.h"

#include <gtest/gtest.h>

#include <string_view>

namespace
{
std::span<const uint8_t> Bytes(std::string_view s)
{
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}
} // namespace

TEST(ZKCrc32Stream, KnownValues)
{
    struct Case
    {
        std::string_view text;
        uint32_t crc;
    };
    const Case cases[] = {
        {"", 0x00000000u},
        {"123456789", 0xCBF43926u},
        {"a", 0xE8B7BE43u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZKCrc32::Of(Bytes(c.text)), c.crc) << '"' << c.text << '"';
}

TEST(ZKCrc32Stream, PiecesEqualWholeAndValueReadDoesNotReset)
{
    ZKCrc32Stream s;
    s.Update(Bytes("1234"));
    // Reading must leave the running state alone, or the pieces that follow would not add up to
    // the CRC of "123456789".
    const uint32_t partial = s.GetValue();
    EXPECT_EQ(partial, ZKCrc32::Of(Bytes("1234")));
    s.Update(Bytes(""));
    s.Update(Bytes("56789"));
    EXPECT_EQ(s.GetValue(), 0xCBF43926u);
}
