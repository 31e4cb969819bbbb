#pragma once

// Every skill behaviour with the executer class that serves it. The factory
// switch and the tests that visit every behaviour expand from this list; a
// behaviour whose executer is not written yet is listed with
// ZKSkillExecuter_None, so the factory answers none for it and the manager
// leaves it unregistered (its skills then cannot be used).
//
//   X(Behaviour, ExecuterClass)
#define ZK_SKILL_EXECUTERS(X)                                                                                \
    X(BlockDestroyOnce, ZKSkillEffectBlockDestroy)                                                           \
    X(BlockDestroyXLine, ZKSkillEffectBlockDestroy)                                                          \
    X(BlockDestroyYLine3, ZKSkillExecuter_BlockDestroyLine3)                                                 \
    X(BlockDestroyXLine3, ZKSkillExecuter_BlockDestroyLine3)                                                 \
    X(BlockDestroyYLine, ZKSkillEffectBlockDestroy)                                                          \
    X(BlockDestroyXYLine, ZKSkillEffectBlockDestroy)                                                         \
    X(BlockDestroy3x3, ZKSkillEffectBlockDestroy)                                                            \
    X(BlockDestroy7x7, ZKSkillEffectBlockDestroy)                                                            \
    X(BlockDestroyFloorXLine, ZKSkillExecuter_BlockDestroyFloorXLine)                                        \
    X(BlockDestroyRandomColor, ZKSkillExecuter_BlockDestroyRandomColor)                                      \
    X(BlockChangeGimmickJelly, ZKSkillExecuter_None)                                                         \
    X(BlockChangeRedBlock, ZKSkillExecuter_None)                                                             \
    X(BlockChangeRandomColor, ZKSkillExecuter_None)                                                          \
    X(BlockChangeStripeXY, ZKSkillExecuter_None)                                                             \
    X(BlockChangeRainbow, ZKSkillExecuter_None)                                                              \
    X(BlockChangeStripeAndCandyBomb, ZKSkillExecuter_None)                                                   \
    X(BlockChangeRandomSpecialBlock, ZKSkillExecuter_None)                                                   \
    X(AutoMatching, ZKSkillExecuter_AutoMatching)                                                            \
    X(AutoSwapUpward, ZKSkillExecuter_AutoSwapUpward)                                                        \
    X(Broomstick, ZKSkillExecuter_None)                                                                      \
    X(RotateBoard, ZKSkillExecuter_None)                                                                     \
    X(FillSkillCollectCount, ZKSkillExecuter_FillSkillCollectCount)                                          \
    X(FishUpgrade, ZKSkillExecuter_FishUpgrade)
