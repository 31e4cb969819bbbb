/*
 * Gathers the whole layout of one stage into a single value: board size, fill and check switches,
 * missions, turn limit, rates and the lists of placed items. It owns its lists and holds no
 * pointer to the stage tables, so it can be copied, moved and compared on its own.
 */
#pragma once

#include "ZKIngameSettingEntries.h"
#include "ZKStageEnums.h"

#include <cstdint>
#include <vector>

// A play's copy of its stage layout, in the records the board is built from.
// A setting never filled is the default 8 x 8 board with empty lists.
struct ZKIngameSettingInfo
{
    uint32_t StageUID = 0;
    int32_t SizeX = 8;
    int32_t SizeY = 8;
    int32_t MaxBoardSizeYPerRound = 10;
    int32_t CheckDuck1x1InBoardCount = 0;
    int32_t CheckBalloonInBoardCount = 0;
    int32_t CheckRabbitCandyBoxInBoardCount = 0;
    int32_t CheckCarpetBundleInBoardCount = 0;
    int32_t CheckFlowerpotInBoardCount = 0;
    bool IsGenOverMissionBlockCount = false;
    bool IsDuckSupplyNotSameLine = false;
    ZKBlockFillMode BlockFillType = ZKBlockFillMode::PlacementNotMatch;
    bool DontCheckCandyRainbow = false;
    bool ForceCheckCandyRainbow = false;
    bool IsBubbleNotInitGen = false;
    bool IsButterFlyNotInitGen = false;
    bool ReplacementOnemoreSwapMatch = false;
    bool ReplacementEmptyExcludeSupplyQueue = false;
    std::vector<ZKMissionEntry> MissionDataList;
    ZKStageMode StageMode = ZKStageMode::MoveTurn;
    // The limit handed to the builder, which may be a caller's or a play record's number instead
    // of the stage's own.
    int32_t MoveTurnCount = 0;
    ZKStageRule StageRule = ZKStageRule::None;
    int32_t StageRuleValue01 = 0;
    int32_t PlayerHP = 100;
    float PlayerReFulldownRate = 0.0f;
    float PlayerReFulldownRateFactor = 0.0f;
    float PlayerDropMatchingCheckRate = 0.0f;
    float PlayerDropMatchingCheckRateFactor = 0.0f;
    float FinishTimeDropMatchingCheckRate = 1.0f;
    float FinishTimeDropMatchingCheckRateFactor = 0.0f;
    // Holds only blocks the layer does not count as dropped, so it can be shorter than the layer's
    // list.
    std::vector<ZKStartBlockEntry> BlockList;
    // In this list and the two after it each Rate is normalised within its own list, so a
    // non-empty one sums to about 1.
    std::vector<ZKGenDataEntry> GenList;
    std::vector<ZKGenDataEntry> RandomChangeBlockList;
    std::vector<ZKGenDataEntry> SupplyGenQueueList;
    std::vector<ZKSettingSupplyEntry> SupplyList;
    std::vector<ZKFulldownDirEntry> FulldownDirList;
    std::vector<ZKWallEntry> WallList;
    std::vector<ZKBalloonGenEntry> BalloonGenList;
    std::vector<ZKColorPlateEntry> ColorPlateList;
    std::vector<ZKPortalEntry> PortalList;
    std::vector<ZKStartCellEntry> CellList;
    std::vector<ZKAnimalEntry> AnimalList;
    std::vector<ZKRandomAnimalEntry> RandomAnimalList;
    std::vector<ZKTrainRoadEntry> TrainRoadList;
    std::vector<ZKCarRoadEntry> CarRoadList;
    std::vector<ZKMovingWalkEntry> MovingWalkList;
    std::vector<ZKRulerEntry> RulerList;
    std::vector<ZKCarpetEntry> CarpetList;
    std::vector<ZKBlackoutEntry> BlackoutList;

    // Covers each member, floats bit for value and lists in order, so a new field joins the
    // comparison by itself.
    bool operator==(const ZKIngameSettingInfo&) const = default;
};
