#pragma once

// The plays that only place their effect, which then runs by itself: play,
// kind, component, sound (played before the switch), whether the debug
// switch silences the effect.
#define ZK_EFFECT_PLACED_PLAYS(X)                                                                            \
    X(PlayTambourineDamaged, GimmickTambourineDamaged, ZKUIEffect_GimmickCommonHit,                          \
      Gimmick_TambourineDamaged, true)                                                                       \
    X(PlayIceBrickDecreaseHP, IceBrickDecreaseHP, ZKUIEFfect_IceBrickDecreaseHP, Prop_IceBrickDestroy,       \
      false)                                                                                                 \
    X(PlayCellIceDestroy, CellIceDestroy, ZKUIEffect_CellDestroy, Cell_IceDestroy, true)                     \
    X(PlayWallDestroy, WallDestroy, ZKUIEffect_SimpleDestroy, Gimmick_WallDestroy, true)                     \
    X(PlayBubbleDecreaseHP, BubbleDecreaserHP, ZKUIEffect_SimpleDestroy, Prop_BubbleDestroy, true)           \
    X(PlayFreezeDecreaseHP, PropFreezeDecreaseHP, ZKUIEffect_SimpleDestroy, Prop_IceBrickDestroy, false)     \
    X(PlayJellyDecreaseHP, PropJellyDecreaseHP, ZKUIEffect_SimpleDestroy, Prop_JellyDestroy, false)          \
    X(PlayCementDestroy, PropExCementDestroy, ZKUIEffect_SimpleDestroy, Gimmick_CementDestroy, false)        \
    X(PlayGargoyleHit, GimmickGargoyleHit, ZKUIEffect_SimpleDestroy, Gimmick_HitGargoyle, true)              \
    X(PlayFlowerPotHit, GimmickFlowerPotHit, ZKUIEffect_SimpleDestroy, Gimmick_FlowerpotHit, true)           \
    X(PlayPigHit, GimmickPigHit, ZKUIEffect_SimpleDestroy, Gimmick_PigHit, true)                             \
    X(PlayMirrorHit, GimmickMirrorHit, ZKUIEffect_SimpleDestroy, Gimmick_MirrorHit, true)                    \
    X(PlaySweaterHit, GimmickSweaterHit, ZKUIEffect_SimpleDestroy, Gimmick_SweaterHit, true)                 \
    X(PlayLinkBrickHit, GimmickLinkBrickHit, ZKUIEffect_SimpleDestroy, Gimmick_LinkBrickHit, true)           \
    X(PlayLockBoxHit, GimmickLockBoxHit, ZKUIEffect_SimpleDestroy, None, true)                               \
    X(PlayChocolateDestroy, GimmickChocolateDestroy, ZKUIEffect_SimpleDestroy, Gimmick_RedbrickDestroy,      \
      true)                                                                                                  \
    X(PlayRulerDestroy, GimmickRulerDestroy, ZKUIEffect_SimpleDestroy, None, false)                          \
    X(PlayMushroomDestroy, GimmickMushroomDestroy, ZKUIEffect_SimpleDestroy, Gimmick_MushroomDestroy, true)  \
    X(PlayMakeCellJam, MakeCellJam, ZKUIEffect_SimpleDestroy, None, true)                                    \
    X(PlayBrickHit, GimmickBrickHit, ZKUIEffect_GimmickBrickHit, Gimmick_BrickHit, true)                     \
    X(PlayBigCandy2x2PieceDestroy, GimmickBigCandy2x2PieceDestroy, ZKUIEffect_BigCandy2x2PieceDestroy,       \
      Gimmick_BigCandyHit, true)                                                                             \
    X(PlayHeartRingBoxHit, GimmickHeartRingBoxHit, ZKUIEffect_GimmickCommonHit, Gimmick_HeartRingBoxHit,     \
      true)                                                                                                  \
    X(PlayIceBrickTargetChange, GimmickChangeIceBrickTargetChange, ZKUIEffect_GimmickCommonHit, None, true)  \
    X(PlayHeartRingBoxTargetChange, GimmickHeartRingBoxTargetChange, ZKUIEffect_GimmickCommonHit, None,      \
      true)                                                                                                  \
    X(PlayMakeFirecracker, MakeFirecracker, ZKUIEffect_BlockChangeSimple, None, true)                        \
    X(PlayMakePowerOutlet, MakePowerOutlet, ZKUIEffect_BlockChangeSimple, None, true)
