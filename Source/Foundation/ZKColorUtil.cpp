/*
 * Converts colours between hex text, packed 32-bit words and float channels. A byte becomes a
 * channel by division by 255 and returns by scaling and rounding, so it survives the round trip.
 * The layout of the word is left to ZKPackedColor.
 */
#include "ZKColorUtil.h"

#include "engine/Hex.h"

#include <cmath>
#include <string>

namespace
{
int HexValue(char c)
{
    return engine::HexDigit(c);
}

float ByteToChannel(uint8_t b)
{
    return static_cast<float>(b) / 255.0f;
}
} // namespace

engine::Result<engine::Color32> ZKColorUtil::ParseHexRgb(std::string_view text)
{
    if (text.size() < 6)
        return engine::MakeError("colour needs six hex digits: \"" + std::string(text) + "\"");
    uint8_t bytes[3];
    for (int i = 0; i < 3; ++i)
    {
        const int hi = HexValue(text[2 * i]);
        const int lo = HexValue(text[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return engine::MakeError("not a hex colour: \"" + std::string(text) + "\"");
        // Both digits are known to be 0..15 here, so the sum fits a byte: "80" gives 8 * 16 + 0 =
        // 128.
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return engine::Color32{bytes[0], bytes[1], bytes[2], 255};
}

engine::Color ZKColorUtil::PackedToColor(ZKPackedColor packed)
{
    return {ByteToChannel(packed.r()), ByteToChannel(packed.g()), ByteToChannel(packed.b()),
            ByteToChannel(packed.a())};
}

engine::Color ZKColorUtil::UIntToColor(uint32_t word)
{
    return PackedToColor(ZKPackedColor(word));
}

uint8_t ZKColorUtil::ChannelToByte(float channel)
{
    // Written negated so that NaN ends here too and never reaches the integer cast.
    if (!(channel > 0.0f))
        return 0;
    if (channel > 1.0f)
        channel = 1.0f;
    // nearbyint follows the current rounding mode, by default half to even: 0.5 gives 127.5 and so
    // 128.
    return static_cast<uint8_t>(std::nearbyint(channel * 255.0f));
}

uint32_t ZKColorUtil::ColorToUInt(engine::Color color)
{
    return ZKPackedColor(ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b),
                         ChannelToByte(color.a))
        .word;
}
