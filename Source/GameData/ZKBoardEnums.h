/*
 * Fixes the numbers for what a board cell can hold and decides when a block entry counts as empty.
 * Each list pairs names with values and goes to ZK_TAG_ENUM, so both come from one place. Since
 * numbers and names are both stored, changing a number alters the meaning of existing data, and
 * renaming a member breaks text that uses the old name. Lists with like names number them
 * differently, so a value cannot be cast from one enumeration to another: Red is 5 as block
 * colour, 2 as spawn colour and 1 as plate colour. ZKIsPlainEmptyBlock depends on the order of the
 * lowest values.
 */
#pragma once

#include "ZKTagEnumMeta.h"

#include <cstdint>

// The board enumerations as the tables store them: each member keeps its
// signed 32-bit value, so stage files and the board read the same numbers,
// and the text form writes and reads them by member name.

#define ZK_BLOCK_COLOR_MEMBERS(X)                                                                            \
    X(None, 0)                                                                                               \
    X(Unusable, 1)                                                                                           \
    X(Empty, 2)                                                                                              \
    X(FallBlockStart, 3)                                                                                     \
    X(HpHeart, 4)                                                                                            \
    X(Red, 5)                                                                                                \
    X(Green, 6)                                                                                              \
    X(Purple, 7)                                                                                             \
    X(Yellow, 8)                                                                                             \
    X(Sky, 9)                                                                                                \
    X(Orange, 10)                                                                                            \
    X(Black, 11)                                                                                             \
    X(SpHeart, 12)                                                                                           \
    X(HpPotion, 13)                                                                                          \
    X(Joker, 14)                                                                                             \
    X(Temp02, 15)                                                                                            \
    X(Temp03, 16)                                                                                            \
    X(Temp04, 17)                                                                                            \
    X(Temp05, 18)                                                                                            \
    X(Gimmick, 19)                                                                                           \
    X(OnlyProp, 20)                                                                                          \
    X(OnlyPropExt, 21)                                                                                       \
    X(Dummy, 22)                                                                                             \
    X(MatchMerge0, 23)                                                                                       \
    X(MatchMerge1, 24)                                                                                       \
    X(MatchMerge2, 25)                                                                                       \
    X(MatchMerge3, 26)                                                                                       \
    X(MatchMerge4, 27)                                                                                       \
    X(MatchMerge5, 28)                                                                                       \
    X(MatchMerge6, 29)                                                                                       \
    X(MatchMerge7, 30)                                                                                       \
    X(MatchMerge8, 31)                                                                                       \
    X(MatchMerge9, 32)                                                                                       \
    X(MatchMerge10, 33)                                                                                      \
    X(MatchMerge11, 34)                                                                                      \
    X(MatchMerge12, 35)                                                                                      \
    X(FallBlockEnd, 36)
// Holds more than colours: the values below 3 (None, Unusable, Empty) are the ones
// ZKIsPlainEmptyBlock accepts as no block, so their place at the bottom matters. The values run
// from 0 to 36 without a gap, which leaves a new member no free number between FallBlockStart and
// FallBlockEnd. Red to Orange stand in the same order in the spawn and plate lists, at a fixed
// distance: a spawn colour plus 3, or a plate colour plus 4, gives the block colour, so Sky is 6,
// 5 and 9. MatchMerge members are 23 plus their number.
ZK_TAG_ENUM(ZKBlockColor, ZK_BLOCK_COLOR_MEMBERS)

// Types 0 .. 7 are plain and special blocks made by matching; from 8 on they
// are gimmicks.
#define ZK_BLOCK_KIND_MEMBERS(X)                                                                             \
    X(None, 0)                                                                                               \
    X(Normal, 1)                                                                                             \
    X(Fish, 2)                                                                                               \
    X(StripeX, 3)                                                                                            \
    X(StripeY, 4)                                                                                            \
    X(Diagonal, 5)                                                                                           \
    X(CandyBomb, 6)                                                                                          \
    X(CandyBombExt, 7)                                                                                       \
    X(G_Brick, 8)                                                                                            \
    X(G_WingBomb, 9)                                                                                         \
    X(G_StripeBomb_X, 10)                                                                                    \
    X(G_StripeBomb_Y, 11)                                                                                    \
    X(G_DiamondBomb, 12)                                                                                     \
    X(G_CandyRainbow, 13)                                                                                    \
    X(G_LinkBrick, 14)                                                                                       \
    X(G_GiftBox, 15)                                                                                         \
    X(G_RainbowBomb, 16)                                                                                     \
    X(G_RainbowBombMatch, 17)                                                                                \
    X(G_Chocolate, 18)                                                                                       \
    X(G_LadyBug, 19)                                                                                         \
    X(G_Gingerbread, 20)                                                                                     \
    X(G_FireFly, 21)                                                                                         \
    X(G_Bee, 22)                                                                                             \
    X(G_Firecracker, 23)                                                                                     \
    X(G_LineDecreaser, 24)                                                                                   \
    X(G_LineDecreaserMatch, 25)                                                                              \
    X(G_HeartRingBox, 26)                                                                                    \
    X(G_Duck1x1, 27)                                                                                         \
    X(G_Duck2x2, 28)                                                                                         \
    X(G_Frog, 29)                                                                                            \
    X(G_FrogGoal, 30)                                                                                        \
    X(G_Clock, 31)                                                                                           \
    X(G_Mushroom, 32)                                                                                        \
    X(G_CookieBox2x2, 33)                                                                                    \
    X(G_Oven, 34)                                                                                            \
    X(G_Butterfly, 35)                                                                                       \
    X(G_Phone, 36)                                                                                           \
    X(G_Balloon, 37)                                                                                         \
    X(G_Jewel, 38)                                                                                           \
    X(G_IceBrickBox2x2, 39)                                                                                  \
    X(G_RabbitCandy, 40)                                                                                     \
    X(G_RabbitCandyBox, 41)                                                                                  \
    X(G_BigCandy2x2, 42)                                                                                     \
    X(G_Harp, 43)                                                                                            \
    X(G_Cuckoo, 44)                                                                                          \
    X(G_Mirror, 45)                                                                                          \
    X(G_Sweater, 46)                                                                                         \
    X(G_CarpetBundle, 47)                                                                                    \
    X(G_Ruler, 48)                                                                                           \
    X(G_Gargoyle, 49)                                                                                        \
    X(G_Pig, 50)                                                                                             \
    X(G_Ticket2x1, 51)                                                                                       \
    X(G_Ticket1x2, 52)                                                                                       \
    X(G_Key, 53)                                                                                             \
    X(G_Car, 54)                                                                                             \
    X(G_CarGoal, 55)                                                                                         \
    X(G_Dryer, 56)                                                                                           \
    X(G_Light3x3, 57)                                                                                        \
    X(G_Flowerpot, 58)                                                                                       \
    X(G_LockKey, 59)                                                                                         \
    X(G_LockBox2x2, 60)                                                                                      \
    X(G_LightBottle, 61)                                                                                     \
    X(G_MergeMatch, 62)                                                                                      \
    X(G_Cannon, 63)                                                                                          \
    X(G_SPCannon, 64)                                                                                        \
    X(G_Tambourine, 65)                                                                                      \
    X(G_End, 66)
ZK_TAG_ENUM(ZKBlockKind, ZK_BLOCK_KIND_MEMBERS)

#define ZK_BLOCK_OVERLAY_MEMBERS(X)                                                                          \
    X(None, 0)                                                                                               \
    X(SpiderWeb, 1)                                                                                          \
    X(Jelly, 2)                                                                                              \
    X(Freeze, 3)                                                                                             \
    X(Bubble, 4)                                                                                             \
    X(ColorBox, 5)                                                                                           \
    X(IceBrick, 6)
ZK_TAG_ENUM(ZKBlockOverlay, ZK_BLOCK_OVERLAY_MEMBERS)

#define ZK_BLOCK_COVER_MEMBERS(X)                                                                            \
    X(None, 0)                                                                                               \
    X(Cement, 1)
ZK_TAG_ENUM(ZKBlockCover, ZK_BLOCK_COVER_MEMBERS)

#define ZK_CELL_FLOOR_MEMBERS(X)                                                                             \
    X(None, 0)                                                                                               \
    X(Ice, 1)                                                                                                \
    X(Pipe, 2)                                                                                               \
    X(Jam, 3)                                                                                                \
    X(Oil, 4)                                                                                                \
    X(Carpet, 5)                                                                                             \
    X(Grass, 6)                                                                                              \
    X(PowerOutlet, 7)
ZK_TAG_ENUM(ZKCellFloor, ZK_CELL_FLOOR_MEMBERS)

#define ZK_ANIMAL_SIZE_MEMBERS(X)                                                                            \
    X(None, 0)                                                                                               \
    X(Animal_1x1, 1)                                                                                         \
    X(Animal_1x2, 2)                                                                                         \
    X(Animal_2x1, 3)                                                                                         \
    X(Animal_2x2, 4)                                                                                         \
    X(Animal_2x4, 5)                                                                                         \
    X(Animal_4x2, 6)
ZK_TAG_ENUM(ZKAnimalSize, ZK_ANIMAL_SIZE_MEMBERS)

#define ZK_SPAWN_COLOR_MEMBERS(X)                                                                            \
    X(None, 0)                                                                                               \
    X(Global, 1)                                                                                             \
    X(Red, 2)                                                                                                \
    X(Green, 3)                                                                                              \
    X(Purple, 4)                                                                                             \
    X(Yellow, 5)                                                                                             \
    X(Sky, 6)                                                                                                \
    X(Orange, 7)
ZK_TAG_ENUM(ZKSpawnColor, ZK_SPAWN_COLOR_MEMBERS)

#define ZK_PLATE_COLOR_MEMBERS(X)                                                                            \
    X(None, 0)                                                                                               \
    X(Red, 1)                                                                                                \
    X(Green, 2)                                                                                              \
    X(Purple, 3)                                                                                             \
    X(Yellow, 4)                                                                                             \
    X(Sky, 5)                                                                                                \
    X(Orange, 6)
ZK_TAG_ENUM(ZKPlateColor, ZK_PLATE_COLOR_MEMBERS)

#define ZK_FALL_NODE_KIND_MEMBERS(X)                                                                         \
    X(None, 0)                                                                                               \
    X(Start, 1)
ZK_TAG_ENUM(ZKFallNodeKind, ZK_FALL_NODE_KIND_MEMBERS)

#define ZK_BOARD_DIRECTION_MEMBERS(X)                                                                        \
    X(Top, 0)                                                                                                \
    X(Bottom, 1)                                                                                             \
    X(Left, 2)                                                                                               \
    X(Right, 3)
ZK_TAG_ENUM(ZKBoardDirection, ZK_BOARD_DIRECTION_MEMBERS)

// A stage's wall setting; it has no member 0 (no wall is no entry).
#define ZK_WALL_KIND_MEMBERS(X)                                                                              \
    X(LeftRight, 1)                                                                                          \
    X(TopBottom, 2)                                                                                          \
    X(Both, 3)
ZK_TAG_ENUM(ZKWallKind, ZK_WALL_KIND_MEMBERS)

#define ZK_CELL_PATH_FILL_MEMBERS(X)                                                                         \
    X(None, 0)                                                                                               \
    X(Fill, 1)                                                                                               \
    X(NotFill, 2)
ZK_TAG_ENUM(ZKCellPathFill, ZK_CELL_PATH_FILL_MEMBERS)

#define ZK_GENERATOR_KIND_MEMBERS(X)                                                                         \
    X(None, 0)                                                                                               \
    X(Normal, 1)                                                                                             \
    X(Reverse, 2)
ZK_TAG_ENUM(ZKGeneratorKind, ZK_GENERATOR_KIND_MEMBERS)

#define ZK_GENERATOR_IMAGE_MEMBERS(X)                                                                        \
    X(None, 0)                                                                                               \
    X(Duck, 1)                                                                                               \
    X(Bubble, 2)                                                                                             \
    X(ButterFly, 3)                                                                                          \
    X(Firefly, 4)                                                                                            \
    X(G_Key, 5)                                                                                              \
    X(SpecialBomb, 6)                                                                                        \
    X(SpecialStripe, 7)                                                                                      \
    X(SpecialFish, 8)                                                                                        \
    X(SpecialCandyRainbow, 9)                                                                                \
    X(G_LockKey, 10)                                                                                         \
    X(FlowerPot, 11)                                                                                         \
    X(RabbitCandyBox, 12)                                                                                    \
    X(CarpetBundle, 13)                                                                                      \
    X(G_Mirror, 14)                                                                                          \
    X(G_Clock, 15)                                                                                           \
    X(G_Pig, 16)
ZK_TAG_ENUM(ZKGeneratorImage, ZK_GENERATOR_IMAGE_MEMBERS)

#define ZK_SUPPLY_SCOPE_MEMBERS(X)                                                                           \
    X(Global, 0)                                                                                             \
    X(Manual, 1)
ZK_TAG_ENUM(ZKSupplyScope, ZK_SUPPLY_SCOPE_MEMBERS)

#define ZK_BLOCK_FILL_MODE_MEMBERS(X)                                                                        \
    X(FullStepDown, 0)                                                                                       \
    X(FullStepDownWithEmpty, 1)                                                                              \
    X(PlacementNotMatch, 2)                                                                                  \
    X(PlacementNotOnemoreSwapMatch, 3)                                                                       \
    X(PlacementWithEmpty, 4)                                                                                 \
    X(PlacementNotMatchExcludeSupplyQueue, 5)                                                                \
    X(FullStepDownDontCheckCandyRainbow, 6)
ZK_TAG_ENUM(ZKBlockFillMode, ZK_BLOCK_FILL_MODE_MEMBERS)

#define ZK_BOARD_DIVIDE_MEMBERS(X) X(TopBottom, 0)
ZK_TAG_ENUM(ZKBoardDivide, ZK_BOARD_DIVIDE_MEMBERS)

#define ZK_GEN_USE_MEMBERS(X)                                                                                \
    X(All, 0)                                                                                                \
    X(Setting, 1)                                                                                            \
    X(Playing, 2)
ZK_TAG_ENUM(ZKGenUse, ZK_GEN_USE_MEMBERS)

#define ZK_FISH_TARGET_MEMBERS(X)                                                                            \
    X(None, 0)                                                                                               \
    X(Animal, 1)                                                                                             \
    X(Duck1x1Bottom, 2)                                                                                      \
    X(Duck2x2Bottom, 3)                                                                                      \
    X(NotExistJam, 4)                                                                                        \
    X(FrogNextPath, 5)                                                                                       \
    X(ColorCurtain, 6)                                                                                       \
    X(PullGimmickBottom, 7)
ZK_TAG_ENUM(ZKFishTarget, ZK_FISH_TARGET_MEMBERS)

// Whether a block entry describes nothing: no cover, no overlay, kind None or
// Normal, colour None, Unusable or Empty. Takes the stored 32-bit values, so a
// table entry with an unknown number is judged by the same rule as the board.
constexpr bool ZKIsPlainEmptyBlock(int32_t color, int32_t kind, int32_t overlay, int32_t cover)
{
    // All four tests must hold, and each limit is the first value that counts as content: cover 1,
    // overlay 1, kind 2 and colour 3. Colour 2 with kind 1 and no overlay or cover is empty;
    // colour 5 with kind 1 is a block; colour 2 with kind 8 is a gimmick and not empty; colour 0
    // with kind 0 and overlay 3 is not empty either. An unknown number above the limits counts as
    // content, a negative one as nothing. Inserting or reordering members near these limits would
    // change the answer without a compile error.
    return cover < 1 && overlay < 1 && kind < 2 && color < 3;
}

// The typed form for code that already holds enum values. Its parameter types tell colour, kind,
// overlay and cover apart, while the integer form takes four like numbers and relies on the caller
// to pass them in that same order.
constexpr bool ZKIsPlainEmptyBlock(ZKBlockColor color, ZKBlockKind kind, ZKBlockOverlay overlay,
                                   ZKBlockCover cover)
{
    // The casts select the integer overload, so this is no call to itself, and the limits stand in
    // one place. Empty, Normal, None and None become 2, 1, 0 and 0, which is plain and empty; with
    // Red the first number is 5 and the answer is false. Both forms are constexpr, so the check
    // can also be used in constant expressions.
    return ZKIsPlainEmptyBlock(static_cast<int32_t>(color), static_cast<int32_t>(kind),
                               static_cast<int32_t>(overlay), static_cast<int32_t>(cover));
}
