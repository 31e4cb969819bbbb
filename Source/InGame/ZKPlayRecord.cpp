/*
 * Takes a snapshot of a running play by combining its start info, the recorded commands of the
 * queue, and the seed and time given by the caller. Command arguments are not range-checked here;
 * ZKPlayRecordSerializer refuses oversized ones when it writes.
 */
#include "ZKPlayRecord.h"

#include "ZKCommandQueue.h"
#include "ZKIngameStartInfo.h"

#include <algorithm>
#include <cmath>

std::optional<ZKPlayRecord> ZKPlayRecord::Build(const ZKIngameStartInfo& start, const ZKCommandQueue& queue,
                                                int32_t seed, float elapsedPlaySeconds,
                                                int32_t appBuildNumber)
{
    const ZKIngamePlayerInfo* me = start.FindPlayer(start.MyActorId);
    if (me == nullptr)
        return std::nullopt;
    ZKPlayRecord r;
    // The stored count is an unsigned 16-bit value, so a negative count becomes 0 instead of
    // wrapping: -3 is kept as 0, 70000 as 65535.
    for (const ZKPlayerItemEntry& item : me->ConsumeItems)
        r.Items.push_back({item.ItemUID, static_cast<uint16_t>(std::clamp(item.Count, 0, 65535))});
    for (const ZKPlayerStartItem& item : me->StartItems)
        r.StartItems.push_back({item.ItemUID});
    r.Version = appBuildNumber;
    r.FieldUID = start.FieldUID;
    r.FieldLevel = start.FieldLevel;
    r.GameKind = static_cast<int32_t>(start.GameKind);
    r.StageVersion = start.StageVersion;
    r.StageChecksum = start.StageChecksum;
    r.RevivalTurnBonus = start.RevivalTurnBonus;
    r.IsInfinite = start.IsInfinite;
    r.StageUID = start.Setting.StageUID;
    r.MoveTurnCount = start.Setting.MoveTurnCount;
    r.RandomSeed = seed;
    // Rounds to whole seconds; in the default rounding mode a half goes to the even neighbour, so
    // 12.5 gives 12 and 13.5 gives 14.
    r.ElapsedPlayTime = static_cast<int32_t>(std::nearbyint(elapsedPlaySeconds));
    r.Commands = queue.GetRecorded();
    return r;
}
