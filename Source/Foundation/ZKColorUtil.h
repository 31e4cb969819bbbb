#pragma once

#include "ZKPackedColor.h"

#include "engine/Math.h"
#include "engine/Result.h"

#include <cstdint>
#include <string_view>

class ZKColorUtil final
{
public:
    // "RRGGBB" in either letter case, no '#'; characters after the sixth are
    // ignored; alpha is 255. Short or non-hex text is an error.
    static engine::Result<engine::Color32> ParseHexRgb(std::string_view text);

    static engine::Color PackedToColor(ZKPackedColor packed);
    static engine::Color UIntToColor(uint32_t word);
    // Each channel clamped to 0..1 (NaN as 0), times 255, rounded half to even.
    static uint32_t ColorToUInt(engine::Color color);

    // The channel as a byte: clamped to 0..1 (NaN as 0), times 255, rounded
    // half to even.
    static uint8_t ChannelToByte(float channel);
};
