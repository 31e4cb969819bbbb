/*
 * Builds five skill enumerations, each from a list macro of name and number pairs handed to
 * ZK_TAG_ENUM, so a member is added or changed in its list and nowhere else in this header.
 * ZKSkillDirectKind is the key under which ZKSkillPropertyData finds a presentation, while
 * ZKSkillBehaviourKind names what is done to the board. The two number similar names differently:
 * the 3x3 entry is 102 in the first and 6 in the second. A value of one therefore can't be cast to
 * the other; it has to be mapped entry by entry.
 */
#pragma once

#include "ZKTagEnumMeta.h"

#include <cstdint>

// The enumerations of the skill table and the skill presentations.

#define ZK_SKILL_ACTIVATE_KIND_MEMBERS(X) X(Active, 0) X(Passive, 1)
// The list macro takes another macro as X and applies it to each pair, so one list can be expanded
// in several ways without being typed twice. Numbers are written out here and in the lists below,
// so entry order carries no meaning and an entry put between two others shifts nothing.
// ZKSkillDirectKind leaves gaps, for instance between 3 and 10 and between 106 and 300, where a
// new member can take a free number. Zero is a real choice here, Active, and not an unset state;
// of these enumerations only ZKSkillDirectKind has a None.
ZK_TAG_ENUM(ZKSkillActivateKind, ZK_SKILL_ACTIVATE_KIND_MEMBERS)

// How a skill's targets are chosen.
#define ZK_SKILL_APPLY_KIND_MEMBERS(X) X(SelectRandom, 0) X(SelectOnce, 1) X(SelectTwice, 2)
ZK_TAG_ENUM(ZKSkillApplyKind, ZK_SKILL_APPLY_KIND_MEMBERS)

#define ZK_SKILL_BOARD_KIND_MEMBERS(X) X(All, 0) X(MyBoard, 1) X(EnemyBoard, 2)
ZK_TAG_ENUM(ZKSkillBoardKind, ZK_SKILL_BOARD_KIND_MEMBERS)

#define ZK_SKILL_DIRECT_KIND_MEMBERS(X)                                                                      \
    X(None, 0)                                                                                               \
    X(ConsumeDestroyOnce, 1)                                                                                 \
    X(ConsumeDestroyXYLine, 2)                                                                               \
    X(ConsumeDestroy7x7, 3)                                                                                  \
    X(BoosterDirectCommon, 10)                                                                               \
    X(SkillDestroyOnce, 100)                                                                                 \
    X(SkillDestroyYLine, 101)                                                                                \
    X(SkillDestroy3x3, 102)                                                                                  \
    X(SkillDestroyRandomColor, 103)                                                                          \
    X(SkillDestroyFloorXLine, 104)                                                                           \
    X(SkillDestroyYLine3, 105)                                                                               \
    X(SkillDestroyXLine3, 106)                                                                               \
    X(SkillChangeGimmickJelly, 300)                                                                          \
    X(SkillChangeRandomColor, 301)                                                                           \
    X(SkillChangeRandomSpecialBlock, 302)                                                                    \
    X(SkillChangeRedBlock, 303)                                                                              \
    X(SkillAutoMatching, 1000)                                                                               \
    X(SkillAutoSwapUpward, 1001)                                                                             \
    X(SkillBroomstick, 1010)                                                                                 \
    X(SkillRotateBoard, 1011)
ZK_TAG_ENUM(ZKSkillDirectKind, ZK_SKILL_DIRECT_KIND_MEMBERS)

// Which skill executer acts on the board.
#define ZK_SKILL_BEHAVIOUR_KIND_MEMBERS(X)                                                                   \
    X(BlockDestroyOnce, 0)                                                                                   \
    X(BlockDestroyXLine, 1)                                                                                  \
    X(BlockDestroyYLine3, 2)                                                                                 \
    X(BlockDestroyXLine3, 3)                                                                                 \
    X(BlockDestroyYLine, 4)                                                                                  \
    X(BlockDestroyXYLine, 5)                                                                                 \
    X(BlockDestroy3x3, 6)                                                                                    \
    X(BlockDestroy7x7, 7)                                                                                    \
    X(BlockDestroyFloorXLine, 8)                                                                             \
    X(BlockDestroyRandomColor, 9)                                                                            \
    X(BlockChangeGimmickJelly, 1000)                                                                         \
    X(BlockChangeRedBlock, 1001)                                                                             \
    X(BlockChangeRandomColor, 1002)                                                                          \
    X(BlockChangeStripeXY, 1003)                                                                             \
    X(BlockChangeRainbow, 1004)                                                                              \
    X(BlockChangeStripeAndCandyBomb, 1005)                                                                   \
    X(BlockChangeRandomSpecialBlock, 1006)                                                                   \
    X(AutoMatching, 2000)                                                                                    \
    X(AutoSwapUpward, 2001)                                                                                  \
    X(Broomstick, 2002)                                                                                      \
    X(RotateBoard, 2003)                                                                                     \
    X(FillSkillCollectCount, 5000)                                                                           \
    X(FishUpgrade, 5001)                                                                                     \
    X(AddMoveTurn, 6000)                                                                                     \
    X(ShuffleBoard, 6001)
ZK_TAG_ENUM(ZKSkillBehaviourKind, ZK_SKILL_BEHAVIOUR_KIND_MEMBERS)
