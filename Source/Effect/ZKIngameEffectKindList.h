#pragma once

// Every effect kind once: value, kind, template path and the component its
// template carries. The enumeration, the template table, the clip defaults
// and the tests that visit every kind expand from it. The odd spellings are
// the kinds' and templates' own names.
#define ZK_INGAME_EFFECT_KINDS(X)                                                                            \
    X(0, BlockDestroyed, "Prefab/UI/Ingame/Effect/BlockDestroy", ZKUIEffect_BlockDestroyed)                  \
    X(1, JewelDestroy, "Prefab/UI/Ingame/Effect/JewelDestroy", ZKUIEffect_JewelDestroy)                      \
    X(2, BlockStripe, "Prefab/UI/Ingame/Effect/BlockStripesEffect", ZKUIEffect_BlockStripe)                  \
    X(3, BlockStripeBombNew, "Prefab/UI/Ingame/Effect/BlockStripeBombEffectNew",                             \
      ZKUIEffect_BlockStripeBombNew)                                                                         \
    X(4, BlockFish, "Prefab/UI/Ingame/Effect/BlockFish", ZKUIEffect_BlockFish)                               \
    X(5, BlockFishUpgradeBooster, "Prefab/UI/Ingame/Effect/BlockFishUpgradeBooster",                         \
      ZKUIEffect_BlockFishUpgradeBooster)                                                                    \
    X(6, BlockBoom, "Prefab/UI/Ingame/Effect/BlockBoom", ZKUIEffect_BlockBoom)                               \
    X(7, BlockBoomExtend, "Prefab/UI/Ingame/Effect/BlockBoomExtend", ZKUIEffect_BlockBoom)                   \
    X(8, BlockBoomBigCandy, "Prefab/UI/Ingame/Effect/BlockBoomBigCandy", ZKUIEffect_BlockBoomBigCandy)       \
    X(9, AnimalIceDestroy, "Prefab/UI/Ingame/Effect/AnimalIceDestroy", ZKUIEffect_AnimalIceDestroy)          \
    X(10, AnimalMoveToMission, "Prefab/UI/Ingame/Effect/AnimalMoveToTarget", ZKUIEffect_AnimalMoveMission)   \
    X(11, FrogMoveToMission, "Prefab/UI/Ingame/Effect/FrogMoveToMission", ZKUIEffect_FrogMoveMission)        \
    X(12, CarMoveToMission, "Prefab/UI/Ingame/Effect/CarMoveToMission", ZKUIEffect_CarMoveMission)           \
    X(13, SweaterMoveToMission, "Prefab/UI/Ingame/Effect/SweaterMoveToMission",                              \
      ZKUIEffect_SweaterMoveMission)                                                                         \
    X(14, GingerbreadMoveToMission, "Prefab/UI/Ingame/Effect/GingerbreadMoveMission",                        \
      ZKUIEffect_GingerbreadMoveMission)                                                                     \
    X(15, GeneralMoveToMission, "Prefab/UI/Ingame/Effect/GeneralMoveToMission",                              \
      ZKUIEffect_GeneralMoveMission)                                                                         \
    X(16, IceMoveToMission, "Prefab/UI/Ingame/Effect/IceMoveToMission", ZKUIEffect_IceMoveMission)           \
    X(17, CarpetMoveToMission, "Prefab/UI/Ingame/Effect/CarpetMoveToMission", ZKUIEffect_IceMoveMission)     \
    X(18, CarpetMissionMove, "Prefab/UI/Ingame/Effect/CarpetMissionMove", ZKUIEffect_CarpetMoveMission)      \
    X(19, KeyMoveToCar, "Prefab/UI/Ingame/Effect/KeyMoveToCar", ZKUIEffect_KeyMoveToCar)                     \
    X(20, LockKeyMoveToLockBox, "Prefab/UI/Ingame/Effect/LockKeyMoveToLockBox",                              \
      ZKUIEffect_LockKeyMoveToLockBox)                                                                       \
    X(21, ClockMoveToTarget, "Prefab/UI/Ingame/Effect/ClockMoveToTarget", ZKUIEffect_ClockMoveTarget)        \
    X(22, ReadyForActiveSkill, "Prefab/UI/Ingame/Effect/ReadyForActiveSkill",                                \
      ZKUIEffect_ReadyForActiveSkill)                                                                        \
    X(23, IngameMakeGold, "Prefab/UI/Ingame/Effect/IngameMakeGold", ZKUIEffect_IngameMakeGold)               \
    X(24, BlockMergeComplete, "Prefab/UI/Ingame/Effect/BlockMergeComplete", ZKUIEffect_BlockMergeComplete)   \
    X(25, BlockMakeSpecialBlock, "Prefab/UI/Ingame/Effect/BlockMakeSpecialBlock",                            \
      ZKUIEffect_BlockMakeSpecialBlock)                                                                      \
    X(26, BlockMakeSpecialBlockFollowBlock, "Prefab/UI/Ingame/Effect/BlockMakeSpecialBlockFollowBlock",      \
      ZKUIEffect_BlockMakeSpecialBlockFollowBlock)                                                           \
    X(27, SkillBroomStickFollower, "Prefab/UI/Ingame/Effect/SkillBroomStickFollower",                        \
      ZKUIEffect_SkillBroomStickFollower)                                                                    \
    X(28, SkillRotateBoard, "Prefab/UI/Ingame/Effect/SkillRotateBoard", ZKUIEffect_SimpleDestroyWithTweener) \
    X(29, SkillAutoSwapUpward, "Prefab/UI/Ingame/Effect/SkillAutoSwapUpward",                                \
      ZKUIEffect_SkillAutoSwapUpward)                                                                        \
    X(30, BlockMakeSpecialBlockCell, "Prefab/UI/Ingame/Effect/BlockMakeSpecialBlockCell",                    \
      ZKUIEffect_SimpleDestroy)                                                                              \
    X(31, BlockCandyLightning, "Prefab/UI/Ingame/Effect/BlockCandyLightning",                                \
      ZKUIEffect_BlockCandyLightning)                                                                        \
    X(32, BlockCandyLightningHit, "Prefab/UI/Ingame/Effect/BlockCandyLightningHit",                          \
      ZKUIEffect_BlockCandyLightningHit)                                                                     \
    X(33, BlockCandyLightningSphere, "Prefab/UI/Ingame/Effect/BlockCandyLightningSphere",                    \
      ZKUIEffect_BlockCandyLightningSphere)                                                                  \
    X(34, GimmickTambourine, "Prefab/UI/Ingame/Effect/GimmickTambourine", ZKUIEffect_BlockCandyLightning)    \
    X(35, GimmickTambourineHit, "Prefab/UI/Ingame/Effect/GimmickTambourineHit",                              \
      ZKUIEffect_BlockCandyLightningHit)                                                                     \
    X(36, GimmickTambourineSphere, "Prefab/UI/Ingame/Effect/GimmickTambourineSphere",                        \
      ZKUIEffect_SimpleDestroy)                                                                              \
    X(37, GimmickCannonThunder, "Prefab/UI/Ingame/Effect/GimmickCannonThunder",                              \
      ZKUIEffect_BlockCandyLightning)                                                                        \
    X(38, GimmickCannonMoveTarget, "Prefab/UI/Ingame/Effect/GimmickCannonMoveTarget",                        \
      ZKUIEffect_GimmickHeartRingBoxMoveTarget)                                                              \
    X(39, GimmickCannonSphere, "Prefab/UI/Ingame/Effect/GimmickCannonSphere", ZKUIEffect_SimpleDestroy)      \
    X(40, GimmickSPCannonThunder, "Prefab/UI/Ingame/Effect/GimmickSPCannonThunder",                          \
      ZKUIEffect_BlockCandyLightning)                                                                        \
    X(41, GimmickSPCannonMoveTarget, "Prefab/UI/Ingame/Effect/GimmickSPCannonMoveTarget",                    \
      ZKUIEffect_GimmickHeartRingBoxMoveTarget)                                                              \
    X(42, GimmickSPCannonSphere, "Prefab/UI/Ingame/Effect/GimmickSPCannonSphere", ZKUIEffect_SimpleDestroy)  \
    X(43, BlockSwapMove, "Prefab/UI/Ingame/Effect/BlockSwapMove", ZKUIEffect_BlockSwapMove)                  \
    X(44, BlockMatchEffect, "Prefab/UI/Ingame/Effect/BlockMatchEffect", ZKUIEffect_BlockMatchEffect)         \
    X(45, DummyBalloon, "Prefab/UI/Ingame/Effect/DummyBalloon", ZKUIEffect_DummyBalloon)                     \
    X(46, CellIceDestroy, "Prefab/UI/Ingame/Effect/CellDestroy", ZKUIEffect_CellDestroy)                     \
    X(47, MakeFirecracker, "Prefab/UI/Ingame/Effect/MakeFirecracker", ZKUIEffect_BlockChangeSimple)          \
    X(48, MakePowerOutlet, "Prefab/UI/Ingame/Effect/MakePowerOutlet", ZKUIEffect_BlockChangeSimple)          \
    X(49, MakeCellJam, "Prefab/UI/Ingame/Effect/MakeCellJam", ZKUIEffect_SimpleDestroy)                      \
    X(50, PropJellyDecreaseHP, "Prefab/UI/Ingame/Effect/PropJellyDecreaseHP", ZKUIEffect_SimpleDestroy)      \
    X(51, PropFreezeDecreaseHP, "Prefab/UI/Ingame/Effect/PropFreezeDecreaseHP", ZKUIEffect_SimpleDestroy)    \
    X(52, PropExCementDestroy, "Prefab/UI/Ingame/Effect/PropExCementDestroy", ZKUIEffect_SimpleDestroy)      \
    X(53, SpiderWebDecreaseHP, "Prefab/UI/Ingame/Effect/SpiderWebDecreaseHP",                                \
      ZKUIEffect_SpiderWebDecreaseHP)                                                                        \
    X(54, WallDestroy, "Prefab/UI/Ingame/Effect/WallDestroy", ZKUIEffect_SimpleDestroy)                      \
    X(55, IceBrickDecreaseHP, "Prefab/UI/Ingame/Effect/IceBrickDecreaseHP", ZKUIEFfect_IceBrickDecreaseHP)   \
    X(56, BubbleDecreaserHP, "Prefab/UI/Ingame/Effect/BubbleDecreaserHP", ZKUIEffect_SimpleDestroy)          \
    X(57, MissionMoveStart, "Prefab/UI/Ingame/Effect/MissionMoveStart", ZKUIEffect_MissionMoveStart)         \
    X(58, MissionMoveStart2, "Prefab/UI/Ingame/Effect/MissionMoveStart2", ZKUIEffect_MissionMoveStart)       \
    X(59, MissionMoveEnd, "Prefab/UI/Ingame/Effect/MissionMoveEnd", ZKUIEffect_SimpleDestroy)                \
    X(60, CurtainMoveEnd, "Prefab/UI/Ingame/Effect/CurtainMoveEnd", ZKUIEffect_SimpleDestroy)                \
    X(61, CurtainDestroy, "Prefab/UI/Ingame/Effect/CurtainDestroy", ZKUIEffect_SimpleDestroy)                \
    X(62, GimimckDryer, "Prefab/UI/Ingame/Effect/GImmickDryer", ZKUIEffect_GimmickDryer)                     \
    X(63, GimmickBrickHit, "Prefab/UI/Ingame/Effect/GimmickBrickHit", ZKUIEffect_GimmickBrickHit)            \
    X(64, GimmickLinkBrickHit, "Prefab/UI/Ingame/Effect/GimmickLinkBrickHit", ZKUIEffect_SimpleDestroy)      \
    X(65, GimmickLinkBrickHitLine, "Prefab/UI/Ingame/Effect/GimmickLinkBrickHitLine",                        \
      ZKUIEffect_LinkBrickHitLine)                                                                           \
    X(66, GimmickSweaterHit, "Prefab/UI/Ingame/Effect/GimmickSweaterHit", ZKUIEffect_SimpleDestroy)          \
    X(67, GimmickMirrorHit, "Prefab/UI/Ingame/Effect/GimmickMirrorHit", ZKUIEffect_SimpleDestroy)            \
    X(68, GimmickMirrorChange, "Prefab/UI/Ingame/Effect/GimmickMirrorChange",                                \
      ZKUIEffect_GimmickMirrorChange)                                                                        \
    X(69, GimmickCarpetBundleDestroy, "Prefab/UI/Ingame/Effect/GimmickCarpetBundleDestroy",                  \
      ZKUIEffect_SimpleDestroyWithAnim)                                                                      \
    X(70, GimmickRulerDestroy, "Prefab/UI/Ingame/Effect/GimmickRulerDestroy", ZKUIEffect_SimpleDestroy)      \
    X(71, GimmickMushroomDestroy, "Prefab/UI/Ingame/Effect/GimmickMushroomDestroy",                          \
      ZKUIEffect_SimpleDestroy)                                                                              \
    X(72, GimmickCuckooHit, "Prefab/UI/Ingame/Effect/GimmickCuckooHit", ZKUIEffect_SimpleDestroy)            \
    X(73, GimmickLockBoxHit, "Prefab/UI/Ingame/Effect/GimmickLockBoxHit", ZKUIEffect_SimpleDestroy)          \
    X(74, GimmickRedbrickMoveToTarget, "Prefab/UI/Ingame/Effect/GimmickRedBrickMoveToTarget",                \
      ZKUIEffect_GimmickRedBrickMoveToTarget)                                                                \
    X(75, GimmickChocolateDestroy, "Prefab/UI/Ingame/Effect/GimmickChocolateDestroy",                        \
      ZKUIEffect_SimpleDestroy)                                                                              \
    X(76, GimmickLadyBugMoveTarget, "Prefab/UI/Ingame/Effect/GimmickLadyBugMoveTarget",                      \
      ZKUIEffect_GimmickLadyBug)                                                                             \
    X(77, GimmickBeeMoveTarget, "Prefab/UI/Ingame/Effect/GimmickBeeMoveTarget",                              \
      ZKUIEffect_GimmickBeeMoveTarget)                                                                       \
    X(78, GimmickFirecrackerMoveTarget, "Prefab/UI/Ingame/Effect/GimmickFirecrackerMoveTarget",              \
      ZKUIEffect_GimmickFirecrackerMoveTarget)                                                               \
    X(79, GimmickFireFly, "Prefab/UI/Ingame/Effect/GimmickFireFly", ZKUIEffect_GimmickFireFly)               \
    X(80, GimmickLightBottle, "Prefab/UI/Ingame/Effect/GimmickLightBottle", ZKUIEffect_GimmickLightBottle)   \
    X(81, GimmickLineDecreaserFocus, "Prefab/UI/Ingame/Effect/GimmickDecreaserFocus",                        \
      ZKUIEffect_GimmickDecreaserFocus)                                                                      \
    X(82, GimmickLineDecreaserMoveLine, "Prefab/UI/Ingame/Effect/GimmickDecreaserMoveToLine",                \
      ZKUIEffect_GimmickDecreaserMoveToLine)                                                                 \
    X(83, GimmickLineDecreaserLineLight, "Prefab/UI/Ingame/Effect/GimmickDecreaserLineLight",                \
      ZKUIEffect_GimmickDecreaserLineLight)                                                                  \
    X(84, GimmickHeartRingBoxHit, "Prefab/UI/Ingame/Effect/GimmickHeartRingBoxHit",                          \
      ZKUIEffect_GimmickCommonHit)                                                                           \
    X(85, GimmickTambourineDamaged, "Prefab/UI/Ingame/Effect/GimmickTambourineDamaged",                      \
      ZKUIEffect_GimmickCommonHit)                                                                           \
    X(86, GimmickHeartRingBoxMoveTarget, "Prefab/UI/Ingame/Effect/GimmickHeartRingBoxMoveTarget",            \
      ZKUIEffect_GimmickHeartRingBoxMoveTarget)                                                              \
    X(87, GimmickHeartRingBoxTargetChange, "Prefab/UI/Ingame/Effect/GimmickHeartRingBoxTargetChange",        \
      ZKUIEffect_GimmickCommonHit)                                                                           \
    X(88, GimmickMakeCellGrass, "Prefab/UI/Ingame/Effect/GimmickMakeCellGrass", ZKUIEffect_MakeCellGrass)    \
    X(89, GimmickRainbowBombLightningSphere, "Prefab/UI/Ingame/Effect/GimmickRainbowBombLightningSphere",    \
      ZKUIEffect_BlockCandyLightningSphere)                                                                  \
    X(90, GimmickChangeIceBrickMoveTarget, "Prefab/UI/Ingame/Effect/GimmickChangeIceBrickMoveTarget",        \
      ZKUIEffect_GimmickChangeIceBrickMoveTarget)                                                            \
    X(91, GimmickChangeIceBrickTargetChange, "Prefab/UI/Ingame/Effect/GimmickChangeIceBrickTargetChange",    \
      ZKUIEffect_GimmickCommonHit)                                                                           \
    X(92, GimmickChangeRabbitCandyMoveTarget, "Prefab/UI/Ingame/Effect/GimmickChangeRabbitCandyMoveTarget",  \
      ZKUIEffect_GimmickChangeRabbitCandyMoveTarget)                                                         \
    X(93, GimmickBigCandy2x2PieceDestroy, "Prefab/UI/Ingame/Effect/GimmickBigCandy2x2PieceDestroy",          \
      ZKUIEffect_BigCandy2x2PieceDestroy)                                                                    \
    X(94, GimmickLight3x3PlateDestroy, "Prefab/UI/Ingame/Effect/GimmickLight3x3PlateDestroy",                \
      ZKUIEffect_Light3x3PlateDestroy)                                                                       \
    X(95, GimmickWingBombBoom, "Prefab/UI/Ingame/Effect/GimmickWingBombBoom",                                \
      ZKUIEffect_CommonEffectWithDuration)                                                                   \
    X(96, GimmickBlackBlockBoom, "Prefab/UI/Ingame/Effect/GimmickBlackBlockBoom", ZKUIEffect_BlackBlockBoom) \
    X(97, GimmickBlackBlockBoomDestroy, "Prefab/UI/Ingame/Effect/GimmickBlackBlockBoomDestroy",              \
      ZKUIEffect_BlackBlockBoomDestroy)                                                                      \
    X(98, GimmickDiamondBombBoom, "Prefab/UI/Ingame/Effect/GimmickDiamondBombBoom", ZKUIEffect_BlockBoom)    \
    X(99, GimmickDiamondBombBoom13, "Prefab/UI/Ingame/Effect/GimmickDiamondBombBoom13",                      \
      ZKUIEffect_BlockBoom)                                                                                  \
    X(100, GimmickPigHit, "Prefab/UI/Ingame/Effect/GimmickPigHit", ZKUIEffect_SimpleDestroy)                 \
    X(101, GimmickGargoyleHit, "Prefab/UI/Ingame/Effect/GimmickGargoyleHit", ZKUIEffect_SimpleDestroy)       \
    X(102, GimmickFlowerPotHit, "Prefab/UI/Ingame/Effect/GimmickFlowerPotHit", ZKUIEffect_SimpleDestroy)     \
    X(103, GimmickCookieBox2x2Destroy, "Prefab/UI/Ingame/Effect/GimmickCookieBox2x2Destroy",                 \
      ZKUIEffect_GimmickCookieBox2x2Destroy)                                                                 \
    X(104, GimmickEraserHit, "Prefab/UI/Ingame/Effect/GimmickEraserHit", ZKUIEffect_GimmickEraserHit)        \
    X(105, ComboPlus, "Prefab/UI/Ingame/Effect/ComboPlus", ZKUIEffect_ComboPlus)                             \
    X(106, AddScoreDirect, "Prefab/UI/Ingame/Effect/AddScoreDirect", ZKUIEffect_AddScoreDirect)              \
    X(107, SkillCollectMoveTarget, "Prefab/UI/Ingame/Effect/SkillCollectMoveTarget",                         \
      ZKUIEffect_SkillCollectMoveTarget)                                                                     \
    X(108, Shuffle, "Prefab/UI/Ingame/Effect/Shuffle", ZKUIEffect_Shuffle)                                   \
    X(109, OneMoreTime, "Prefab/UI/Ingame/Effect/OneMoreTime", ZKUIEffect_OneMoreTime)                       \
    X(110, Smoke, "Prefab/UI/Ingame/Effect/Smoke", ZKUIEffect_Smoke)                                         \
    X(111, ImpossibleSwapBlockWarning, "Prefab/UI/Ingame/Effect/ImpossibleSwapBlockWarning",                 \
      ZKUIEffect_ImpossibleSwapBlockWarning)                                                                 \
    X(112, ImpossibleSwapBlockWarningWall, "Prefab/UI/Ingame/Effect/ImpossibleSwapBlockWarningWall",         \
      ZKUIEffect_ImpossibleSwapBlockWarning)                                                                 \
    X(113, NotMatchForceGameEnd, "Prefab/UI/Ingame/Effect/NotmatchForceGameEnd",                             \
      ZKUIEffect_NotMatchForceGameEnd)                                                                       \
    X(114, ImpossibleSelectBlockWarning, "Prefab/UI/Ingame/Effect/ImpossibleSelectBlockWarning",             \
      ZKUIEffect_ImpossibleSelectBlockWarning)                                                               \
    X(115, GameWinAnim, "Prefab/UI/Ingame/Effect/GameWinAnim", ZKUIEffect_GameWinAnim)                       \
    X(116, PvpResultAnim, "Prefab/UI/Ingame/Effect/PvpResultAnim", ZKUIEffect_PvpResultAnim)                 \
    X(117, MergeMatchGameEnd, "Prefab/UI/Ingame/Effect/MergeMatchGameEnd", ZKUIEffect_MergeMatchGameEnd)     \
    X(118, AIFinger, "Prefab/UI/Ingame/Effect/IngameAIFinger", ZKUIEffect_IngameAIFinger)                    \
    X(119, PvpStartDirect, "Prefab/UI/Ingame/Effect/PvpStartDirect", ZKUIEffect_PvpStartDirect)              \
    X(120, StageStartDirectMatch, "Prefab/UI/Ingame/Effect/StageStartDirectMatch",                           \
      ZKUIEffect_StageStartDirect)                                                                           \
    X(121, QuestAddValue, "Prefab/UI/Ingame/Effect/QuestAddValue", ZKUIEffect_QuestAddValue)                 \
    X(122, SkillActorDirect, "Prefab/UI/Ingame/Effect/SkillActorDirect", ZKUIEffect_SkillActorDirect)        \
    X(123, SkillMoveTarget, "Prefab/UI/Ingame/Effect/SkillMoveTarget", ZKUIEffect_SkillMoveTarget)           \
    X(124, SkillMoveTargetCurve, "Prefab/UI/Ingame/Effect/SkillMoveTargetCurve",                             \
      ZKUIEffect_SkillMoveTargetCurve)                                                                       \
    X(125, SkillPaletteMoveTarget, "Prefab/UI/Ingame/Effect/SkillPaletteMoveTarget",                         \
      ZKUIEffect_SkillPaletteMoveTarget)                                                                     \
    X(126, SkillNormal, "Prefab/UI/Ingame/Effect/SkillNormal", ZKUIEffect_SkillNormal)                       \
    X(127, SkillThunder01, "Prefab/UI/Ingame/Effect/SkillThunder01", ZKUIEffect_SkillThunder)                \
    X(128, SkillThunder02, "Prefab/UI/Ingame/Effect/SkillThunder02", ZKUIEffect_SkillThunder)                \
    X(129, SkillBlockChangeComplete, "Prefab/UI/Ingame/Effect/SkillBlockChangeComplete",                     \
      ZKUIEffect_SkillBlockChangeComplete)                                                                   \
    X(130, SkillFinger, "Prefab/UI/Ingame/Effect/SkillFinger", ZKUIEffect_IngameAIFinger)                    \
    X(131, FinishTimeMoveToTarget, "Prefab/UI/Ingame/Effect/FinishTimeMoveToTarget",                         \
      ZKUIEffect_FinishTimeMoveToTarget)                                                                     \
    X(132, MergeMatchIncScore, "Prefab/UI/Ingame/Effect/MergeMatchIncScore",                                 \
      ZKUIEffect_MergeMatchScoreIncDirect)                                                                   \
    X(133, SpecialblockMakeExplain, "Prefab/UI/Ingame/Effect/MakeSpecialBlockExplain",                       \
      ZKUIEffect_MakeSpecialBlockExplain)                                                                    \
    X(134, TPSMoveBoardCard, "Prefab/UI/Ingame_TriPeaks/Effect/TPSMoveBoardCard",                            \
      ZKUIEffect_TriPeaksMoveBoardCard)                                                                      \
    X(135, TPSAddCombo, "Prefab/UI/Ingame_TriPeaks/Effect/TPSAddCombo", ZKUIEffect_TripeaksAddCombo)         \
    X(136, TPSAddGold, "Prefab/UI/Ingame_TriPeaks/Effect/TPSAddGold", ZKUIEffect_TripeaksAddGold)            \
    X(137, GoldIncDirect, "Prefab/UI/Common/Effect/GoldIncDirect", ZKUIEffect_GoldIncDirect)                 \
    X(138, ChocoIncDirect, "Prefab/UI/Common/Effect/ChocoIncDirect", ZKUIEffect_ChocoIncDirect)              \
    X(139, StarIncDirect, "Prefab/UI/Common/Effect/StarIncDirect", ZKUIEffect_StarIncDirect)                 \
    X(140, AlbumStarUseDirect, "Prefab/UI/Common/Effect/KitchenStarUseDirect", ZKUIEffect_SimpleMoveToEnd)   \
    X(141, MusicPlayIncDirect, "Prefab/UI/Common/Effect/MusicPlayIncDirect", ZKUIEffect_MusicPlayIncDirect)
