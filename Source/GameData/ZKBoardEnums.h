#pragma once

#include <cstdint>

// The board enumerations as the tables store them: each member keeps its
// signed 32-bit value, so stage files and the board read the same numbers.

enum class ZKBlockColor : int32_t
{
    None = 0, // free pooled block
    Unusable = 1, // a place that never holds a block
    Empty = 2, // a free place
    FallBlockStart = 3,
    HpHeart = 4,
    Red = 5,
    Green = 6,
    Purple = 7,
    Yellow = 8,
    Sky = 9,
    Orange = 10,
    Black = 11,
    SpHeart = 12,
    HpPotion = 13,
    Joker = 14,
    Temp02 = 15,
    Temp03 = 16,
    Temp04 = 17,
    Temp05 = 18,
    Gimmick = 19,
    OnlyProp = 20,
    OnlyPropExt = 21,
    Dummy = 22,
    MatchMerge0 = 23,
    MatchMerge1 = 24,
    MatchMerge2 = 25,
    MatchMerge3 = 26,
    MatchMerge4 = 27,
    MatchMerge5 = 28,
    MatchMerge6 = 29,
    MatchMerge7 = 30,
    MatchMerge8 = 31,
    MatchMerge9 = 32,
    MatchMerge10 = 33,
    MatchMerge11 = 34,
    MatchMerge12 = 35,
    FallBlockEnd = 36,
};

// Types 0 .. 7 are plain and special blocks made by matching; from 8 on they
// are gimmicks.
enum class ZKBlockKind : int32_t
{
    None = 0,
    Normal = 1,
    Fish = 2,
    StripeX = 3,
    StripeY = 4,
    Diagonal = 5,
    CandyBomb = 6,
    CandyBombExt = 7,
    G_Brick = 8,
    G_WingBomb = 9,
    G_StripeBomb_X = 10,
    G_StripeBomb_Y = 11,
    G_DiamondBomb = 12,
    G_CandyRainbow = 13,
    G_LinkBrick = 14,
    G_GiftBox = 15,
    G_RainbowBomb = 16,
    G_RainbowBombMatch = 17,
    G_Chocolate = 18,
    G_LadyBug = 19,
    G_Gingerbread = 20,
    G_FireFly = 21,
    G_Bee = 22,
    G_Firecracker = 23,
    G_LineDecreaser = 24,
    G_LineDecreaserMatch = 25,
    G_HeartRingBox = 26,
    G_Duck1x1 = 27,
    G_Duck2x2 = 28,
    G_Frog = 29,
    G_FrogGoal = 30,
    G_Clock = 31,
    G_Mushroom = 32,
    G_CookieBox2x2 = 33,
    G_Oven = 34,
    G_Butterfly = 35,
    G_Phone = 36,
    G_Balloon = 37,
    G_Jewel = 38,
    G_IceBrickBox2x2 = 39,
    G_RabbitCandy = 40,
    G_RabbitCandyBox = 41,
    G_BigCandy2x2 = 42,
    G_Harp = 43,
    G_Cuckoo = 44,
    G_Mirror = 45,
    G_Sweater = 46,
    G_CarpetBundle = 47,
    G_Ruler = 48,
    G_Gargoyle = 49,
    G_Pig = 50,
    G_Ticket2x1 = 51,
    G_Ticket1x2 = 52,
    G_Key = 53,
    G_Car = 54,
    G_CarGoal = 55,
    G_Dryer = 56,
    G_Light3x3 = 57,
    G_Flowerpot = 58,
    G_LockKey = 59,
    G_LockBox2x2 = 60,
    G_LightBottle = 61,
    G_MergeMatch = 62,
    G_Cannon = 63,
    G_SPCannon = 64,
    G_Tambourine = 65,
    G_End = 66,
};

enum class ZKBlockOverlay : int32_t
{
    None = 0,
    SpiderWeb = 1,
    Jelly = 2,
    Freeze = 3,
    Bubble = 4,
    ColorBox = 5,
    IceBrick = 6,
};

enum class ZKBlockCover : int32_t
{
    None = 0,
    Cement = 1,
};

enum class ZKCellFloor : int32_t
{
    None = 0,
    Ice = 1,
    Pipe = 2,
    Jam = 3,
    Oil = 4,
    Carpet = 5,
    Grass = 6,
    PowerOutlet = 7,
};

enum class ZKAnimalSize : int32_t
{
    None = 0,
    Animal_1x1 = 1,
    Animal_1x2 = 2,
    Animal_2x1 = 3,
    Animal_2x2 = 4,
    Animal_2x4 = 5,
    Animal_4x2 = 6,
};

enum class ZKSpawnColor : int32_t
{
    None = 0,
    Global = 1,
    Red = 2,
    Green = 3,
    Purple = 4,
    Yellow = 5,
    Sky = 6,
    Orange = 7,
};

enum class ZKPlateColor : int32_t
{
    None = 0,
    Red = 1,
    Green = 2,
    Purple = 3,
    Yellow = 4,
    Sky = 5,
    Orange = 6,
};

enum class ZKFallNodeKind : int32_t
{
    None = 0,
    Start = 1,
};

enum class ZKBoardDirection : int32_t
{
    Top = 0,
    Bottom = 1,
    Left = 2,
    Right = 3,
};

// A stage's wall setting; it has no member 0 (no wall is no entry).
enum class ZKWallKind : int32_t
{
    LeftRight = 1,
    TopBottom = 2,
    Both = 3,
};

enum class ZKCellPathFill : int32_t
{
    None = 0,
    Fill = 1,
    NotFill = 2,
};

enum class ZKGeneratorKind : int32_t
{
    None = 0,
    Normal = 1,
    Reverse = 2,
};

enum class ZKGeneratorImage : int32_t
{
    None = 0,
    Duck = 1,
    Bubble = 2,
    ButterFly = 3,
    Firefly = 4,
    G_Key = 5,
    SpecialBomb = 6,
    SpecialStripe = 7,
    SpecialFish = 8,
    SpecialCandyRainbow = 9,
    G_LockKey = 10,
    FlowerPot = 11,
    RabbitCandyBox = 12,
    CarpetBundle = 13,
    G_Mirror = 14,
    G_Clock = 15,
    G_Pig = 16,
};

enum class ZKSupplyScope : int32_t
{
    Global = 0,
    Manual = 1,
};

enum class ZKBlockFillMode : int32_t
{
    FullStepDown = 0,
    FullStepDownWithEmpty = 1,
    PlacementNotMatch = 2,
    PlacementNotOnemoreSwapMatch = 3,
    PlacementWithEmpty = 4,
    PlacementNotMatchExcludeSupplyQueue = 5,
    FullStepDownDontCheckCandyRainbow = 6,
};

enum class ZKBoardDivide : int32_t
{
    TopBottom = 0,
};

enum class ZKGenUse : int32_t
{
    All = 0,
    Setting = 1,
    Playing = 2,
};

enum class ZKFishTarget : int32_t
{
    None = 0,
    Animal = 1,
    Duck1x1Bottom = 2,
    Duck2x2Bottom = 3,
    NotExistJam = 4,
    FrogNextPath = 5,
    ColorCurtain = 6,
    PullGimmickBottom = 7,
};

// Whether a block entry describes nothing: no cover, no overlay, kind None or
// Normal, colour None, Unusable or Empty. Takes the stored 32-bit values, so a
// table entry with an unknown number is judged by the same rule as the board.
constexpr bool ZKIsPlainEmptyBlock(int32_t color, int32_t kind, int32_t overlay, int32_t cover)
{
    return cover < 1 && overlay < 1 && kind < 2 && color < 3;
}

constexpr bool ZKIsPlainEmptyBlock(ZKBlockColor color, ZKBlockKind kind, ZKBlockOverlay overlay,
                                   ZKBlockCover cover)
{
    return ZKIsPlainEmptyBlock(static_cast<int32_t>(color), static_cast<int32_t>(kind),
                               static_cast<int32_t>(overlay), static_cast<int32_t>(cover));
}
