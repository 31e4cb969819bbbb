#pragma once

// The render kinds the board logic fills, with their stored numbers and the
// field set each record carries (ZKRenderFields_*, ZKRenderData.h). The kind
// enumeration, the record classes, the factory switch and the tests that
// visit every kind are all expanded from this one list.
//
//   X(Name, Number, Fields)  ->  ZKRenderKind::Name, class ZKRenderData_Name
#define ZK_RENDER_KINDS(X)                                                                                   \
    X(BlockDestroyList, 1, List)                                                                             \
    X(MatchedBlockDestroyList, 2, List)                                                                      \
    X(ProcessColorPlate, 4, Snapshot)                                                                        \
    X(FinishTimeMakeSpecialBlockRemainMoveTurn, 5, Pair)                                                     \
    X(MovingWalkDirect, 7, List)                                                                             \
    X(MoveBalloonDirect, 8, List)                                                                            \
    X(MergeSuccess, 15, Pair)                                                                                \
    X(Shuffle, 17, List)                                                                                     \
    X(PossibleMatch, 18, Cell)                                                                               \
    X(MakeSpecialBlock, 19, MakeSpecial)                                                                     \
    X(CellIceDestroy, 21, Snapshot)                                                                          \
    X(CellOilDestroy, 22, Snapshot)                                                                          \
    X(CellCarpetDestroy, 23, Snapshot)                                                                       \
    X(CellGrassDestroy, 24, Snapshot)                                                                        \
    X(MakeCellJam, 25, Cell)                                                                                 \
    X(WallDestroy, 27, Cell)                                                                                 \
    X(DestroyTrainRailroadCell, 28, Cell)                                                                    \
    X(DestroyCarRailroadCell, 29, Cell)                                                                      \
    X(MoveTargetMissionBlock, 30, Snapshot)                                                                  \
    X(MoveTargetMissionPuzzleContentsBlock, 31, Snapshot)                                                    \
    X(MoveTargetMissionCookieBox2x2, 35, Cell)                                                               \
    X(MoveTargetMissionLightBottle, 36, Cell)                                                                \
    X(MoveTargetMissionLight3x3, 37, Cell)                                                                   \
    X(MoveTargetSkillCollectBlock, 38, Snapshot)                                                             \
    X(MoveTargetHealBlock, 39, Snapshot)                                                                     \
    X(MoveTargetAttackBlock, 40, Snapshot)                                                                   \
    X(MoveToCarpetMission, 41, Cell)                                                                         \
    X(CompleteCarpetMission, 42, Cell)                                                                       \
    X(ProcessFish, 43, Snapshot)                                                                             \
    X(ProcessStripe, 44, Cell)                                                                               \
    X(ProcessCandyRainbow, 47, Pair)                                                                         \
    X(ProcessGimmickTambourine, 48, Pair)                                                                    \
    X(ProcessFishStripe, 50, Pair)                                                                           \
    X(ProcessFishCandyBomb, 52, Pair)                                                                        \
    X(ProcessStripeStripe, 53, Cell)                                                                         \
    X(ProcessStripeCandyBomb, 55, Pair)                                                                      \
    X(ProcessCandyBombCandyBomb, 58, Snapshot)                                                               \
    X(ProcessCandyRainbowNormal, 59, Pair)                                                                   \
    X(ProcessCandyRainbowOther, 60, Pair)                                                                    \
    X(ProcessCandyRainbowCandyRainbow, 61, Cell)                                                             \
    X(GimmickProcessBigCandy, 62, Snapshot)                                                                  \
    X(GimmickProcessDryerBlock, 63, Snapshot)                                                                \
    X(GimmickRedBrickBlock, 64, Pair)                                                                        \
    X(GimmickHit, 65, Snapshot)                                                                              \
    X(GimmickRainbowBomb, 66, Snapshot)                                                                      \
    X(GimmickRainbowBombMatch, 67, Snapshot)                                                                 \
    X(GimmickBee, 68, Snapshot)                                                                              \
    X(GimmickMirror, 70, Pair)                                                                               \
    X(GimmickMakeCellGrass, 73, Pair)                                                                        \
    X(GimmickMovingRuler, 74, Snapshot)                                                                      \
    X(GimmickDelLineDecreaser, 76, List)                                                                     \
    X(GimmickHeartRingBoxDecValue, 77, Snapshot)                                                             \
    X(GimmickTambourineDecValue, 78, Snapshot)                                                               \
    X(GimmickChangeHeartRingBox, 79, Pair)                                                                   \
    X(GimmickChangeIceBrickBox, 80, Pair)                                                                    \
    X(GimmickChangeRabbitCandy, 81, Pair)                                                                    \
    X(GimmickMoveTrain, 82, Pair)                                                                            \
    X(GimmickPlayWarning, 84, Cell)                                                                          \
    X(GimmickMoveKeyToCar, 87, Cell)                                                                         \
    X(GimmickMoveNormalBlockToDryer, 88, Cell)                                                               \
    X(GimmickMoveLockKeyBlockToLockBox, 89, Cell)                                                            \
    X(GimmickFirecracker, 69, Snapshot)                                                                      \
    X(GimmickSweater, 71, Triple)                                                                            \
    X(GimmickMakeCellCarpet, 72, Cell)                                                                       \
    X(GimmickMoveCar, 83, Triple)                                                                            \
    X(GimmickMoveTrainRailroad, 85, Cell)                                                                    \
    X(GimmickMoveCarRailroad, 86, Cell)                                                                      \
    X(GimmickDestroyMushRoom, 91, Snapshot)                                                                  \
    X(GimmickClock, 90, Snapshot)                                                                            \
    X(GimmickDestroyOven, 92, Snapshot)                                                                      \
    X(GimmickMissionOven, 93, Snapshot)                                                                      \
    X(GimmickFlipButterFly, 95, Snapshot)                                                                    \
    X(GimmickFlipPhone, 96, Snapshot)                                                                        \
    X(GimmickFlipCuckoo, 97, Snapshot)                                                                       \
    X(FlipBlackOut, 98, Cell)                                                                                \
    X(GimmickChangeTypeLight3x3, 99, Snapshot)                                                               \
    X(GimmickCannon, 100, Snapshot)                                                                          \
    X(GimmickSPCannon, 101, Snapshot)                                                                        \
    X(GimmickPowerOutlet, 103, Snapshot)                                                                     \
    X(ProcessGimmickWingBomb, 104, Snapshot)                                                                 \
    X(ProcessGimmickDiamondBomb, 107, Cell)                                                                  \
    X(ProcessSpecialBlackBlock, 108, Cell)                                                                   \
    X(SkillBlockDestroy, 109, Skill)                                                                         \
    X(SkillBlockTypeChange, 110, Skill)                                                                      \
    X(SkillFishUpgrade, 111, Skill)                                                                          \
    X(SkillAutoMatch, 112, Skill)                                                                            \
    X(SkillAutoSwapUpward, 113, Skill)                                                                       \
    X(SkillBroomstick, 114, Skill)                                                                           \
    X(SkillRotateBoard, 115, Skill)                                                                          \
    X(AddQuestValue, 116, Cell)                                                                              \
    X(MakeRewardGold, 117, Cell)                                                                             \
    X(AddMergeMatchGradePoint, 118, Cell)                                                                    \
    X(GradePointPlus, 119, Cell)                                                                             \
    X(IncMaxMissionCount, 121, Cell)
