/*
 * Declares the record of one board and two questions asked of it. The field table is the single
 * list of members and is handed whole to the tag class macro, so data from a stage file ends up in
 * plain members. GetEffectiveSwitches and IsDroppedBlock then read BlockFillType together with the
 * stored flags and change nothing, so they can be called in either order and as often as needed.
 */
#pragma once

#include "ZKStageLayerRecords.h"

#include <cstdint>

// Size, fill mode, generation switches and every feature list of one board.
// Some tags differ from the member names (doubled endings, a trailing blank):
// stage files carry them so, and the text form matches them verbatim.
#define ZK_LAYER_DATA_FIELDS(F)                                                                              \
    F(Int, int32_t, SizeX, "SizeX")                                                                          \
    F(Int, int32_t, SizeY, "SizeY")                                                                          \
    F(Int, int32_t, MaxBoardSizeYPerRound, "MaxBoardSizeYPerRound", 10)                                      \
    F(Enum, ZKBlockFillMode, BlockFillType, "ZKBlockFillType")                                               \
    F(Enum, ZKBoardDivide, BoardDivideType, "BoardDivideTypepe")                                             \
    F(Int, int32_t, CheckDuck1x1InBoardCount, "CheckEmptyInBoardCount")                                      \
    F(Int, int32_t, CheckRabbitCandyBoxInBoardCount, "CheckRabbitCandyBoxInBoardCount")                      \
    F(Int, int32_t, CheckBalloonInBoardCount, "CheckBalloonInBoardCount")                                    \
    F(Int, int32_t, CheckCarpetBundleInBoardCount, "CheckCarpetBundleInBoardCount")                          \
    F(Int, int32_t, CheckFlowerpotInBoardCount, "CheckFlowerpotInBoardCount")                                \
    F(Bool, bool, IsGenOverMissionBlockCount, "IsGenOverMissionBlockCount")                                  \
    F(Bool, bool, IsDuckSupplyNotSameLine, "IsDuckSupplyNotSameLine")                                        \
    F(Bool, bool, DontCheckCandyRainbow, "DontCheckCandyRainbow")                                            \
    F(Bool, bool, ForceCheckCandyRainbow, "ForceCheckCandyRainbow")                                          \
    F(Bool, bool, IsBubbleNotInitGen, "IsBubbleNotInitGen")                                                  \
    F(Bool, bool, IsButterFlyNotInitGen, "IsButterFlyNotInitGen")                                            \
    F(Bool, bool, ReplacementOnemoreSwapMatch, "ReplacementOnemoreSwapMatch")                                \
    F(Bool, bool, ReplacementEmptyExcludeSupplyQueue, "ReplacementEmptyExcludeSupplyQueue ")                 \
    F(List, ZKBlockInfo, BlockList, "BlockList")                                                             \
    F(List, ZKSupplyInfo, SupplyList, "SupplyList")                                                          \
    F(List, ZKLayerWallInfo, WallList, "WallList")                                                           \
    F(List, ZKLayerBalloonGenInfo, BalloonGenInfoList, "BalloonGenInfoList")                                 \
    F(List, ZKLayerColorPlateInfo, ColorPlateInfoList, "ColorPlateInfoList")                                 \
    F(List, ZKLayerFulldownDirInfo, FulldownDirInfoList, "FulldownDirInfoList")                              \
    F(List, ZKLayerPortalInfo, PortalList, "PortalList")                                                     \
    F(List, ZKLayerCellInfo, CellList, "CellList")                                                           \
    F(List, ZKLayerAnimalInfo, AnimalList, "AnimalList")                                                     \
    F(List, ZKLayerRandomAnimalInfo, RandomAnimalList, "RandomAnimalList")                                   \
    F(List, ZKLayerTrainRoadInfo, TrainRoadInfoList, "TrainRoadInfoList")                                    \
    F(List, ZKLayerCarRoadInfo, CarRoadInfoList, "CarRoadInfoList")                                          \
    F(List, ZKLayerMovingwalkInfo, MovingWalkInfoList, "MovingWalkInfoList")                                 \
    F(List, ZKLayerRulerInfo, RulerInfoList, "RulerInfoList")                                                \
    F(List, ZKLayerCarpetInfo, LayerCarpetInfoList, "LayerCarpetInfoList")                                   \
    F(List, ZKLayerBlackoutInfo, LayerBlackoutInfoList, "LayerBlackoutInfoList")
class ZKLayerData : public ZKTagData
{
    // A new field needs a row in the table above and nothing here. The quoted tag is the name in
    // stage files, so renaming a member leaves the format alone, while editing a tag changes which
    // text is matched.
    ZK_TAG_CLASS(ZKLayerData, ZKTagData, "ZKLayerData", ZK_LAYER_DATA_FIELDS)

public:
    // The switches a board plays with: some fill modes imply others. The
    // record itself keeps what was authored.
    struct Switches
    {
        // GetEffectiveSwitches fills this struct by position, and all three members are bool, so
        // reordering them would still compile but swap their meanings. This one is raised by
        // PlacementNotOnemoreSwapMatch and by FullStepDownDontCheckCandyRainbow;
        // ForceCheckCandyRainbow is not consulted.
        bool DontCheckCandyRainbow = false;
        // Raised by PlacementNotOnemoreSwapMatch, together with DontCheckCandyRainbow.
        bool ReplacementOnemoreSwapMatch = false;
        // Raised by PlacementNotMatchExcludeSupplyQueue. IsDroppedBlock tests that mode and the
        // stored flag by itself, so another mode implying this switch has to be added in both
        // methods to keep them in agreement.
        bool ReplacementEmptyExcludeSupplyQueue = false;
    };
    // Starts from the stored flags and lets the fill mode raise some; none is ever cleared, so an
    // authored true survives every mode. With all three stored as false,
    // PlacementNotOnemoreSwapMatch gives true, true, false. The result is a copy and does not
    // follow later changes to the record.
    Switches GetEffectiveSwitches() const;

    // Whether the board builder skips an initial block entry: a None or Empty
    // entry means "fill here", unless the fill mode keeps empty places.
    bool IsDroppedBlock(const ZKBlockInfo& block) const;
};
