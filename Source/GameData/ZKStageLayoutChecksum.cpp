/*
 * Reduces the initial blocks of a stage to one CRC-32. GetBlockBytes fixes which values count and
 * in what order; GetStageLayoutHash checks them, packs them into bytes and feeds one buffer per
 * block to a running stream.
 */
#include "ZKStageLayoutChecksum.h"

#include "ZKCrc32Stream.h"
#include "ZKStageData.h"

#include <array>
#include <string>

std::array<ZKStageLayoutChecksum::ByteField, ZKStageLayoutChecksum::BytesPerBlock>
ZKStageLayoutChecksum::GetBlockBytes(const ZKBlockInfo& b)
{
    // This order is part of the checksum and differs from the field order of ZKBlockInfo. Moving a
    // row changes the hashes, so they no longer match those kept in play records.
    return {{
        {"BlockType", static_cast<int32_t>(b.BlockType)},
        {"BlockTypeExt", static_cast<int32_t>(b.BlockTypeExt)},
        {"BlockPropType", static_cast<int32_t>(b.BlockPropType)},
        {"BlockPropTypeExt", static_cast<int32_t>(b.BlockPropTypeExt)},
        {"GimmickHP", b.GimmickHP},
        {"PropHP", b.PropHP},
        {"PropExtHP", b.PropExtHP},
        {"Value01", b.Value01},
        {"Value02", b.Value02},
        {"Value03", b.Value03},
        {"X", b.X},
        {"Y", b.Y},
    }};
}

engine::Result<uint32_t> ZKStageLayoutChecksum::GetStageLayoutHash(const ZKStageData* stage)
{
    if (!stage || !stage->LayerData)
        return 0u;
    ZKCrc32Stream crc;
    const auto& blocks = stage->LayerData->BlockList;
    for (size_t i = 0; i < blocks.size(); ++i)
    {
        const auto fields = GetBlockBytes(*blocks[i]);
        std::array<uint8_t, BytesPerBlock> buffer{};
        for (size_t k = 0; k < BytesPerBlock; ++k)
        {
            const int32_t v = fields[k].value;
            // Checked before the cast, which would turn 256 into 0 and -1 into 255 and so give
            // different layouts the same bytes.
            if (!FitsInByte(v))
                return engine::MakeError(
                    "stage layout checksum: " + std::string(fields[k].name) + " " + std::to_string(v) +
                        " of block " + std::to_string(i) + " does not fit in a byte",
                    {}, 0, std::string("BlockList[") + std::to_string(i) + "]." + fields[k].name);
            buffer[k] = static_cast<uint8_t>(v);
        }
        crc.Update(buffer);
    }
    return crc.GetValue();
}
