#pragma once

#include "ZKIngameEnums.h"
#include "ZKIngameFieldRecord.h"
#include "ZKIngamePlayerInfo.h"
#include "engine/Result.h"

#include <cstdint>
#include <optional>
#include <vector>

class ZKStageData;

// What the start-info builder reads from the world: the stage and field
// tables, the player's inventory and the running build. The game wires the
// real tables and player data; tests hand in their own.
class ZKIStartInfoSource
{
public:
    virtual ~ZKIStartInfoSource() = default;

    virtual const ZKStageData* FindStage(uint32_t stageUid) const = 0;
    // The checksum of the layout's block list, as stored with a play record.
    virtual engine::Result<uint32_t> GetStageLayoutHash(const ZKStageData& stage) const = 0;
    // Normal fields of the current map type, puzzle fields and Merge Match
    // fields by level; none for any other kind.
    virtual std::optional<ZKIngameFieldRecord> FindFieldByLevel(ZKIngameGameKind kind,
                                                                int32_t level) const = 0;
    virtual std::optional<ZKIngameFieldRecord> FindPvpField(uint32_t fieldUid) const = 0;
    // Every consume item of the inventory, in inventory order.
    virtual std::vector<ZKPlayerItemEntry> GetConsumeItems() const = 0;
    virtual int32_t GetAppBuildNumber() const = 0;
};
