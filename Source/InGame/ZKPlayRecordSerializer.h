#pragma once

#include "ZKPlayRecord.h"
#include "engine/Result.h"

#include <cstdint>
#include <span>
#include <vector>

// The stored form of a play record: little-endian, no padding, 61 bytes plus
// 6 per item, 4 per start item and 4 per command. docs/ingame.md has the
// layout; tests/golden/ingame-play-record.bin pins it.
class ZKPlayRecordSerializer final
{
public:
    ZKPlayRecordSerializer() = delete;

    static constexpr size_t FixedSize = 61;

    // Refuses a record it cannot store exactly: a command argument above 255
    // (a uid of a board over 255 cells, a fall count over 255) would replay
    // a different action.
    static engine::Result<std::vector<uint8_t>> Write(const ZKPlayRecord& record);

    // A record of another build comes back with only its Version set. Short
    // data, a negative count or one larger than the bytes left, and an
    // unknown command kind are errors.
    static engine::Result<ZKPlayRecord> Read(std::span<const uint8_t> bytes, int32_t appBuildNumber);

    // Kind in bits 0-3, the arguments one byte each from bit 8 up.
    static engine::Result<uint32_t> PackCommand(const ZKPlayCommand& command);
    static engine::Result<ZKPlayCommand> UnpackCommand(uint32_t packed);
};
