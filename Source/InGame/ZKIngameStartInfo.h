#pragma once

#include "ZKIngameEnums.h"
#include "ZKIngamePlayerInfo.h"
#include "ZKIngameSettingInfo.h"
#include "ZKPlayCommand.h"

#include <cstdint>
#include <vector>

// Everything one play starts from: who plays, which stage entry and layout,
// the seeds, the first turn and, for a resumed play, the actions to replay.
struct ZKIngameStartInfo
{
    bool IsDebugStart = false;
    int32_t MyActorId = 1;
    int32_t FirstActorId = 1;
    int32_t RandomSeed = 0;
    // Empty for a resumed play (its stored seed is the one it used) and for
    // PvP, where both sides must play the one shared seed.
    std::vector<int32_t> SubRandomSeeds;
    int32_t ElapsedPlayTime = 0;
    bool IsBotMatch = false;
    ZKIngameGameKind GameKind = ZKIngameGameKind::Normal;
    int32_t FieldLevel = 0;
    uint32_t FieldUID = 0;
    int64_t StageVersion = 0;
    uint32_t StageChecksum = 0;
    int32_t RevivalTurnBonus = 0;
    bool IsInfinite = false;
    std::vector<ZKIngamePlayerInfo> Players;
    ZKIngameSettingInfo Setting;
    ZKIngameLoadType LoadType = ZKIngameLoadType::None;
    // The Merge Match tutorial plays like level 1 but is never stored for a
    // resume; no play record carries it.
    bool IsMergeMatchTutorial = false;
    std::vector<ZKPlayCommand> Commands;

    // The player info of an actor, or null.
    const ZKIngamePlayerInfo* FindPlayer(int32_t actorId) const
    {
        for (const ZKIngamePlayerInfo& player : Players)
            if (player.ActorId == actorId)
                return &player;
        return nullptr;
    }

    bool operator==(const ZKIngameStartInfo&) const = default;
};
