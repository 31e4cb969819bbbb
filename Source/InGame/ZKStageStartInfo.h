#pragma once

#include "ZKIngameFieldRecord.h"
#include "ZKIngameStartInfo.h"

#include "engine/Result.h"

#include <cstdint>

class ZKAICategory;
class ZKFieldCategory;
class ZKIStartInfoSource;
class ZKStageData;

// The start of one stage chosen by its uid alone, as the simulator and the
// developer's direct entry make it: the first field entry that plays it (a
// stage no field names plays as level 1 of a synthetic entry), the source's
// consume items and no start items. An endless play takes the stage's
// endless turn limit.
class ZKStageStartInfo final
{
public:
    ZKStageStartInfo() = delete;

    static ZKIngameGameKind KindOf(const ZKStageData& stage);
    static ZKIngameFieldRecord FieldOf(const ZKFieldCategory* fields, uint32_t stageUid,
                                       ZKIngameGameKind kind);
    // A PvP map is refused: both sides would need a bot and a mode of their
    // own. The player's bot profile is the stage's own where the AI table
    // has it, else the table's first (none: the built-in default).
    static engine::Result<ZKIngameStartInfo> Build(const ZKIStartInfoSource& source,
                                                   const ZKFieldCategory* fields, const ZKAICategory* ai,
                                                   uint32_t stageUid, bool isInfinite = false);
};
