/*
 * Defines the numbers that board drawing rules use to describe cells, blocks and icons. Two sorts
 * of enumeration stand side by side: bit masks, where a combination's value is the sum of its
 * parts, and plain kinds, where a value means one thing and adding two makes no sense. The corner,
 * side and block lists are expanded into enumerations by one shared macro, while the others are
 * written out by hand. Each enumeration has its own numbering, so a cast from one to another does
 * not translate it, even where member names agree.
 */
#pragma once

#include <cstdint>

// The masks and kinds the board's sprite-name rules read and return. Lists are
// X-macros so the name tables and the tests that visit every member share them.

// Corners of a cell that a cell-filling gimmick covers.
#define ZK_CORNER_MASKS(X)                                                                                   \
    X(None, 0)                                                                                               \
    X(LT, 1)                                                                                                 \
    X(RT, 2)                                                                                                 \
    X(LTRT, 3)                                                                                               \
    X(LB, 4)                                                                                                 \
    X(LTLB, 5)                                                                                               \
    X(RTLB, 6)                                                                                               \
    X(RTLTLB, 7)                                                                                             \
    X(RB, 8)                                                                                                 \
    X(LTRB, 9)                                                                                               \
    X(RTRB, 10)                                                                                              \
    X(LTRTRB, 11)                                                                                            \
    X(LBRB, 12)                                                                                              \
    X(LTLBRB, 13)                                                                                            \
    X(RTRBLB, 14)                                                                                            \
    X(LTRTLBRB, 15)

// Neighbours that join a cell; the second column is the sprite suffix.
#define ZK_SIDE_MASKS(X)                                                                                     \
    X(None, 0, "0")                                                                                          \
    X(L, 1, "1L")                                                                                            \
    X(R, 2, "1R")                                                                                            \
    X(LR, 3, "2RL")                                                                                          \
    X(T, 4, "1U")                                                                                            \
    X(TL, 5, "2LT")                                                                                          \
    X(TR, 6, "2RT")                                                                                          \
    X(TLR, 7, "3D")                                                                                          \
    X(B, 8, "1D")                                                                                            \
    X(BL, 9, "2LB")                                                                                          \
    X(BR, 10, "2RB")                                                                                         \
    X(BLR, 11, "3U")                                                                                         \
    X(TB, 12, "2UD")                                                                                         \
    X(TLB, 13, "3R")                                                                                         \
    X(TRB, 14, "3L")                                                                                         \
    X(TLRB, 15, "4")

// Turns one list entry into one enumerator. The variadic tail swallows extra columns, so the same
// macro serves lists of two and three columns: X(L, 1, "1L") becomes L = 1 and the suffix is
// dropped. It stays defined after its last use here, so its name is taken in files that include
// this one.
#define ZK_UI_ENUM_MEMBER_(member, value, ...) member = value,

// One bit per corner: LT is 1, RT is 2, LB is 4 and RB is 8. All sixteen sums have a member, so
// any value from 0 to 15 converts to a named one. The order of the letters in a name carries no
// meaning: RTRBLB is 2 + 8 + 4 = 14. Taking RB away from the full 15 leaves 7, which is RTLTLB.
enum class ZKCornerMask : int32_t
{
    ZK_CORNER_MASKS(ZK_UI_ENUM_MEMBER_)
};

// One bit per side: L is 1, R is 2, T is 4 and B is 8, with a member for each sum up to 15. The
// sprite suffix starts with the number of joined sides. With three sides the letter names the open
// one: TLR is 4 + 1 + 2 = 7 and has "3D", as only the bottom is missing. Since suffixes write U
// and D in some places and T and B in others, they cannot be derived from the member name and need
// their own column.
enum class ZKSideMask : int32_t
{
    // Only names and values arrive here; code that needs the suffixes has to expand the list with
    // a macro that reads the third column.
    ZK_SIDE_MASKS(ZK_UI_ENUM_MEMBER_)
};

// The sides through which a road, rail or conveyor leaves a cell.
enum class ZKRoadDirection : int32_t
{
    // Uses the same bits as ZKSideMask, so Top and LEFT give 4 + 1 = 5, which is TL in both.
    None = 0,
    LEFT = 1,
    Right = 2,
    LR = 3,
    Top = 4,
    TL = 5,
    TR = 6,
    // The value 7 is skipped because it would mean Top, LEFT and Right together. Members here name
    // at most two sides, so the sums 7, 11, 13, 14 and 15 have none, and a side mask holding one
    // of them has no named direction.
    Bottom = 8,
    BL = 9,
    BR = 10,
    TB = 12,
};

// Plain kinds and not bits: 3 has no member, so a point cannot be both First and Last.
// Zero-initialised storage reads as Normal.
enum class ZKRoadPointKind : int32_t
{
    Normal = 0,
    First = 1,
    Last = 2,
};

// Eight independent bits, of which only the single ones are named; a cell with several edges holds
// their sum, such as Top_In and Left_In as 1 + 4 = 5. The enumeration is scoped, so combining
// flags needs casts or operators of its own. The order is top, bottom, left, right, unlike
// ZKSideMask: there 1 is the left side, here it is the top.
enum class ZKBoardEdgeFlags : int32_t
{
    NONE = 0,
    Top_In = 1,
    Bottom_In = 2,
    Left_In = 4,
    Right_In = 8,
    // Each _Out flag is its _In partner shifted left by four bits: Left_In is 4 and Left_Out is 4
    // * 16 = 64. All eight together make 255.
    Top_Out = 16,
    Bottom_Out = 32,
    Left_Out = 64,
    Right_Out = 128,
};

// Two bits, T and B, with TB as their sum. The values differ from ZKSideMask, where the same two
// sides are 4 and 8 and TB is 12.
enum class ZKPipeEnds : int32_t
{
    None = 0,
    T = 1,
    B = 2,
    TB = 3,
};

// Two bits again, for left and right. These values happen to equal L, R and LR in ZKSideMask.
enum class ZKCarpetEnds : int32_t
{
    None = 0,
    L = 1,
    R = 2,
    LR = 3,
};

// The value is an index and not the number of colours: the number in the name is the value plus 4,
// so Color_6 is 2.
enum class ZKBigCakeColorCount : int32_t
{
    Color_4 = 0,
    Color_5 = 1,
    Color_6 = 2,
};

// The kind of block view the render side creates.
#define ZK_UI_BLOCK_KINDS(X)                                                                                 \
    X(None, 0)                                                                                               \
    X(Normal, 1)                                                                                             \
    X(Fish, 2)                                                                                               \
    X(Stripe, 3)                                                                                             \
    X(CandyBomb, 4)                                                                                          \
    X(Diagonal, 5)                                                                                           \
    X(Brick, 6)                                                                                              \
    X(WingBomb, 7)                                                                                           \
    X(StripeBomb_X, 8)                                                                                       \
    X(StripeBomb_Y, 9)                                                                                       \
    X(DiamondBomb, 10)                                                                                       \
    X(CandyRainbow, 11)                                                                                      \
    X(Chocolate, 12)                                                                                         \
    X(Duck1x1, 13)                                                                                           \
    X(LineDecreaser, 14)                                                                                     \
    X(LineDecreaserMatch, 15)                                                                                \
    X(HeartRingBox, 16)                                                                                      \
    X(Frog, 17)                                                                                              \
    X(FrogGoal, 18)                                                                                          \
    X(LadyBug, 19)                                                                                           \
    X(Bee, 20)                                                                                               \
    X(FireCracker, 21)                                                                                       \
    X(RainbowBomb, 22)                                                                                       \
    X(RainbowBombMatch, 23)                                                                                  \
    X(FireFly, 24)                                                                                           \
    X(Clock, 25)                                                                                             \
    X(LinkBrick, 26)                                                                                         \
    X(Mushroom, 27)                                                                                          \
    X(Duck2x2, 28)                                                                                           \
    X(Gingerbread, 29)                                                                                       \
    X(CookieBox2x2, 30)                                                                                      \
    X(Oven, 31)                                                                                              \
    X(ButterFly, 32)                                                                                         \
    X(Phone, 33)                                                                                             \
    X(Balloon, 34)                                                                                           \
    X(Jewel, 35)                                                                                             \
    X(IceBrickBox2x2, 36)                                                                                    \
    X(RabbitCandy, 37)                                                                                       \
    X(RabbitCandyBox, 38)                                                                                    \
    X(BigCandy2x2, 39)                                                                                       \
    X(Harp, 40)                                                                                              \
    X(Cuckoo, 41)                                                                                            \
    X(Mirror, 42)                                                                                            \
    X(Sweater, 43)                                                                                           \
    X(CarpetBundle, 44)                                                                                      \
    X(Ruler, 45)                                                                                             \
    X(Gargoyle, 46)                                                                                          \
    X(Pig, 47)                                                                                               \
    X(LightBottle, 48)                                                                                       \
    X(Ticket2x1, 49)                                                                                         \
    X(Ticket1x2, 50)                                                                                         \
    X(Key, 51)                                                                                               \
    X(Car, 52)                                                                                               \
    X(CarGoal, 53)                                                                                           \
    X(Dryer, 54)                                                                                             \
    X(Light3x3, 55)                                                                                          \
    X(Flowerpot, 56)                                                                                         \
    X(LockKey, 57)                                                                                           \
    X(LockBox2x2, 58)                                                                                        \
    X(MergeMatch, 59)                                                                                        \
    X(Cannon, 60)                                                                                            \
    X(SPCannon, 61)                                                                                          \
    X(Tambourine, 62)                                                                                        \
    X(BlockEnd, 63)                                                                                          \
    X(SpiderWeb, 10000)                                                                                      \
    X(Jelly, 10001)                                                                                          \
    X(Freeze, 10002)                                                                                         \
    X(Bubble, 10003)                                                                                         \
    X(ColorBox, 10004)                                                                                       \
    X(IceBrick, 10005)                                                                                       \
    X(PropEnd, 10006)                                                                                        \
    X(Cement, 20000)                                                                                         \
    X(PropExtEnd, 20001)

// Three separate ranges: blocks from 0, props from 10000 and extended props from 20000. BlockEnd,
// PropEnd and PropExtEnd each sit one past the last real member of their range, so a range test
// excludes them: ColorBox, 10004, lies from PropStart up to but not including PropEnd, 10006. A
// block added at the end takes BlockEnd's number and moves that marker up. The gaps hold no
// members, so counting from 0 to PropExtEnd does not visit only valid kinds. The end markers are
// list entries, so code that expands the list meets them too.
enum class ZKUIBlockKind : int32_t
{
    // An alias with the same value as SpiderWeb, 10000. It stays outside the list because a switch
    // generated from the list would otherwise get two equal case labels, which does not compile.
    ZK_UI_BLOCK_KINDS(ZK_UI_ENUM_MEMBER_) PropStart = SpiderWeb,
    // This range holds just one kind, Cement at 20000, before its end marker at 20001.
    PropExtStart = Cement,
};

// Numbered without gaps from 0 and independently of ZKUIBlockKind. Some values agree by chance, as
// Car is 52 in both, but Dryer is 53 here and 54 there, so a cast can look right for one kind and
// fail for the next. There is no None member: zero reads as General.
enum class ZKMissionIconKind : int32_t
{
    General = 0,
    Animal = 1,
    LadyBug = 2,
    Frog = 3,
    Heart = 4,
    // The colours from Red to Orange are consecutive, 5 to 10. Black is apart from them at 28, so
    // a range test over these six does not include it.
    Red = 5,
    Yellow = 6,
    Green = 7,
    Sky = 8,
    Purple = 9,
    Orange = 10,
    Duck1x1 = 11,
    Chocolate = 12,
    Jam = 13,
    FireFly = 14,
    Duck2x2 = 15,
    Gingerbread = 16,
    CookieBox2x2 = 17,
    ButterFly = 18,
    Phone = 19,
    Ice = 20,
    Oven = 21,
    Oil = 22,
    Balloon = 23,
    Jewel = 24,
    IceBrick = 25,
    BigCandy2x2 = 26,
    RabbitCandy = 27,
    Black = 28,
    Harp = 29,
    Jelly = 30,
    SpiderWeb = 31,
    FireCracker = 32,
    Bubble = 33,
    LineDecreaserMatch = 34,
    LinkBrick = 35,
    ColorBox = 36,
    Mushroom = 37,
    // The spelling differs in case from RainbowBombMatch in the block list, so matching the two by
    // name text needs care.
    RainbowbombMatch = 38,
    Brick = 39,
    Cuckoo = 40,
    Sweater = 41,
    Clock = 42,
    Carpet = 43,
    Mirror = 44,
    Ruler = 45,
    Cement = 46,
    Gargoyle = 47,
    LightBottle = 48,
    Pig = 49,
    Ticket2x1 = 50,
    Ticket1x2 = 51,
    Car = 52,
    Dryer = 53,
    Light3x3 = 54,
    Grass = 55,
    Flowerpot = 56,
    WingBomb = 57,
    // One member here, where the block list has StripeBomb_X and StripeBomb_Y.
    StripeBomb = 58,
    DiamondBomb = 59,
    CandyRainbow = 60,
    // The members from here to G_CarpetBundle carry a prefix that the block list does not use:
    // G_Key is 61 here, Key is 51 there.
    G_Key = 61,
    G_LockKey = 62,
    G_LockBox2x2 = 63,
    G_RabbitCandyBox = 64,
    G_CarpetBundle = 65,
    // The last member; no end marker follows, so a table indexed by this enumeration needs 67
    // entries, 0 to 66.
    PuzzleContents = 66,
};

// The marker the board view puts on a special block.
enum class ZKSpecialIconKind : int32_t
{
    // Zero means no marker. The numbering is separate once more: ButterFly is 3 here, 18 among the
    // mission icons and 32 among the blocks.
    None = 0,
    Duck = 1,
    Bubble = 2,
    ButterFly = 3,
    // Written Firefly here but FireFly in the block and mission lists; FlowerPot below differs
    // from Flowerpot in the same way.
    Firefly = 4,
    G_Key = 5,
    SpecialBomb = 6,
    SpecialStripe = 7,
    SpecialFish = 8,
    SpecialCandyRainbow = 9,
    G_LockKey = 10,
    FlowerPot = 11,
    // The prefix does not line up with the mission icons: this member and CarpetBundle lack it
    // here and have it there, while G_Mirror, G_Clock and G_Pig are the reverse.
    RabbitCandyBox = 12,
    CarpetBundle = 13,
    G_Mirror = 14,
    G_Clock = 15,
    G_Pig = 16,
};

// Exclusive choices and not bits; zero-initialised storage reads as Mission.
enum class ZKMissionIconOwner : int32_t
{
    Mission = 0,
    PvpMe = 1,
    PvpEnemy = 2,
};
