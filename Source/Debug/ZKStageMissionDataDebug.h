#pragma once

#include "ZKBoardEnums.h"

#include <cstdint>
#include <string>
#include <vector>

class ZKIngameInfoData;
class ZKStageData;

// One mission of a stage as the developers read it: its goal and progress
// and the block it counts.
struct ZKStageMissionDataDebug
{
    int32_t MaxCount = 0;
    int32_t CurrCount = 0;
    ZKBlockColor BlockType = ZKBlockColor::None;
    ZKBlockKind BlockTypeExt = ZKBlockKind::None;
    ZKBlockOverlay BlockPropType = ZKBlockOverlay::None;
    ZKBlockCover BlockPropTypeExt = ZKBlockCover::None;
    bool IsAnimal = false;
    bool IsPuzzleContentsMission = false;

    // A stage's missions before any play: each goal is the count and its
    // addition, nothing counted yet.
    static std::vector<ZKStageMissionDataDebug> FromStage(const ZKStageData& stage, bool puzzleContents);
    // The missions of a running play, with what it has counted.
    static std::vector<ZKStageMissionDataDebug> FromPlay(const ZKIngameInfoData& info);

    // "counted/goal colour kind overlay cover", then the animal and puzzle marks.
    std::string ToText() const;
};
