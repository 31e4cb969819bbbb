#pragma once

// The checksum of a stage's initial blocks that a play record keeps, so a
// replay refuses a stage whose layout changed. It is taken over the block
// values, never over file bytes, so a stage read from its text form and the
// same stage read from its binary form agree.

#include "engine/Result.h"

#include <array>
#include <cstdint>

class ZKBlockInfo;
class ZKStageData;

class ZKStageLayoutChecksum final
{
public:
    static constexpr size_t BytesPerBlock = 12;

    struct ByteField
    {
        const char* name;
        int32_t value;
    };
    // The values of one block entry that the checksum takes, in its order;
    // each must fit in a byte.
    static std::array<ByteField, BytesPerBlock> GetBlockBytes(const ZKBlockInfo& block);
    static bool FitsInByte(int32_t value) { return value >= 0 && value <= 255; }

    // CRC-32 over 12 bytes per block entry, in list order: colour, kind,
    // overlay, cover, the three hit points, the three values, x, y. A null
    // stage gives 0, a stage without blocks the CRC of nothing (0). A value
    // outside 0..255 is an error naming the block and the field.
    static engine::Result<uint32_t> GetStageLayoutHash(const ZKStageData* stage);
};
