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
    X(BlockChangeGimmickJelly, ZKSkillExecuter_BlockChange)                                                  \
    X(BlockChangeRedBlock, ZKSkillExecuter_BlockChange)                                                      \
    X(BlockChangeRandomColor, ZKSkillExecuter_BlockChange)                                                   \
    X(BlockChangeStripeXY, ZKSkillExecuter_BlockChange)                                                      \
    X(BlockChangeRainbow, ZKSkillExecuter_BlockChange)                                                       \
    X(BlockChangeStripeAndCandyBomb, ZKSkillExecuter_BlockChange)                                            \
    X(BlockChangeRandomSpecialBlock, ZKSkillExecuter_BlockChange)                                            \
    X(AutoMatching, ZKSkillExecuter_AutoMatching)                                                            \
    X(AutoSwapUpward, ZKSkillExecuter_AutoSwapUpward)                                                        \
    X(Broomstick, ZKSkillExecuter_Broomstick)                                                                \
    X(RotateBoard, ZKSkillExecuter_RotateBoard)                                                              \
    X(FillSkillCollectCount, ZKSkillExecuter_FillSkillCollectCount)                                          \
    X(FishUpgrade, ZKSkillExecuter_FishUpgrade)                                                              \
    X(AddMoveTurn, ZKSkillExecuter_AddMoveTurn)                                                              \
    X(ShuffleBoard, ZKSkillExecuter_ShuffleBoard)
