#pragma once

#include "ZKIngameFieldRecord.h"
#include "ZKIngameStartInfo.h"
#include "engine/Result.h"

#include <cstdint>
#include <span>
#include <vector>

class ZKIStartInfoSource;
class ZKStageData;

// Makes the start info of each way a play begins. It only reads; a refusal is
// an error for the caller, which decides what the player is shown.
class ZKIngameStartInfoBuilder final
{
public:
    ZKIngameStartInfoBuilder() = delete;

    // The common start of the normal, puzzle and Merge Match stages. A turn
    // limit of 0 takes the stage's own limit for the variant.
    static engine::Result<ZKIngameStartInfo>
    BuildFromField(const ZKIStartInfoSource& source, int32_t revivalTurnBonus, bool isInfinite,
                   const ZKIngameFieldRecord& field, uint32_t stageUid,
                   std::span<const uint32_t> startItemUids, int32_t turnLimit, ZKIngameGameKind kind);

    static engine::Result<ZKIngameStartInfo> BuildForMergeMatchTutorial(const ZKIStartInfoSource& source,
                                                                        uint32_t tutorialStageMapUid);

    // Against a bot or a stored opponent on this device. The seed (1 ..
    // 2147483646) is drawn by the caller; with randomFirstTurn the first actor
    // follows from it alone.
    static engine::Result<ZKIngameStartInfo> BuildForPvpSingle(const ZKIStartInfoSource& source,
                                                               const ZKIngamePlayerInfo& me,
                                                               const ZKIngamePlayerInfo& opponent,
                                                               const ZKIngameFieldRecord& field,
                                                               bool randomFirstTurn, int32_t seed);

    // Over the network, once the room is full: the room's seed, its players in
    // room order (each with its actor number) and the two actor numbers, which
    // must both be players of the room.
    static engine::Result<ZKIngameStartInfo>
    BuildForPvpNetwork(const ZKIStartInfoSource& source, int32_t firstActorId, int32_t myActorId,
                       uint32_t pvpFieldUid, int32_t roomSeed,
                       const std::vector<ZKIngamePlayerInfo>& roomPlayers);

    // Resumes an interrupted play from its stored record. The record must be
    // readable, of this build, for an existing field and stage, and for the
    // same stage version (else "dev_FailedCheckLastStageVersion" is logged)
    // and layout checksum. The play then seeds directly with the stored seed.
    static engine::Result<ZKIngameStartInfo> BuildFromRecord(const ZKIStartInfoSource& source,
                                                             ZKIngameLoadType loadType,
                                                             std::span<const uint8_t> bytes);

    // Copies the stage into a fresh setting and replaces the target only on
    // success; a generation list whose weights do not sum above 0 is an error.
    static engine::Status FillSetting(ZKIngameSettingInfo& setting, const ZKStageData& stage,
                                      int32_t turnLimit);
};
