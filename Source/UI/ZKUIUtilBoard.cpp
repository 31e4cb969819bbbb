/*
 * Works out sprite names from enum values, small counters and grid positions. The helpers in the
 * unnamed namespace hold the shared rules, and many public functions just supply a prefix or a
 * default name, so a change to a helper reaches each family that uses it. For roads, control goes
 * from path index to neighbour offset, to direction bits, to the joined shape and then to a rail
 * name. Nothing is stored between calls, and the road is only read.
 */
#include "ZKUIUtil.h"

#include "ZKBlock.h"
#include "ZKIngameInfoData.h"
#include "ZKMissionTarget.h"
#include "ZKRoadInfo.h"

#include "engine/ui/Sprite.h"

#include <array>
#include <cmath>

namespace
{

using Color = ZKBlockColor;
using Type = ZKBlockType;
using Dir = ZKRoadDirection;

// The order has to match the six match colours of ZKBlockColor, counted from Red, and those of
// ZKPlateColor, counted from 1, as both index this one table.
constexpr std::array<const char*, 6> kSixWords{"Red", "Green", "Purple", "Yellow", "Sky", "Orange"};

// The word of one of the six match colours, or null.
const char* SixColorWord(Color color)
{
    // The distance from Red is the index, so the colour two after Red gives 2, Purple. Colours
    // with a smaller value than Red come out negative and fail the range test.
    const int i = ZKToInt(color) - ZKToInt(Color::Red);
    return i >= 0 && i < 6 ? kSixWords[static_cast<size_t>(i)] : nullptr;
}

std::string SixColorName(const char* prefix, Color color)
{
    const char* word = SixColorWord(color);
    return word ? std::string(prefix) + word : std::string();
}

std::string TwoDigits(int n)
{
    // 7 becomes 07 and 12 stays 12. The callers' range checks keep negative numbers out; -3 would
    // come out as 0-3.
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// "prefix" + 01..count for 1..count, "prefix" + 01 above the gap and below 1;
// the gap (count+1 .. 5) gives empty.
std::string Stepped(const char* prefix, int n, int count, const std::string& other)
{
    if (n >= 1 && n <= count)
        return prefix + TwoDigits(n);
    // With count 3 this catches 4 and 5. With count 5 it cannot match, so the five-step families
    // never give empty text.
    if (n > count && n <= 5)
        return {};
    // The fallback is used as it stands, not built from prefix, which lets the heart ring box fall
    // back to its 00 picture, a step that 1 to count cannot reach.
    return other;
}

// The two-name families: 2 gives the second name, 3 to 5 nothing.
std::string SecondAtTwo(int n, const char* second, const char* other)
{
    if (n == 2)
        return second;
    // Values below 2 or above 5 pass this test: an ice brick with hp 1 is G_IceBrick, one with hp
    // 4 has no name.
    if (n >= 3 && n <= 5)
        return {};
    return other;
}

bool IsBombGimmick(Type type)
{
    // These are the same four types BombSuffix knows. Keep the two lists alike, or a type gets a
    // coloured picture that the bomb icon does not ask for.
    return type == Type::G_WingBomb || type == Type::G_StripeBomb_X || type == Type::G_StripeBomb_Y ||
           type == Type::G_DiamondBomb;
}

const char* BombSuffix(Type type)
{
    // The suffix cannot be made from the member name: G_StripeBomb_X loses its axis and
    // G_StripeBomb_Y uses the BigBomb picture. Null tells GetColorBlockSpriteName to turn to the
    // gimmick table.
    switch (type)
    {
    case Type::G_WingBomb:
        return "_G_WingBomb";
    case Type::G_StripeBomb_X:
        return "_G_StripeBomb";
    case Type::G_StripeBomb_Y:
        return "_G_BigBomb";
    case Type::G_DiamondBomb:
        return "_G_DiamondBomb";
    default:
        return nullptr;
    }
}

const char* ColorBlockWord(Color color)
{
    switch (color)
    {
    case Color::HpHeart:
        return "Heart";
    case Color::SpHeart:
        return "SPHeart";
    default:
        return SixColorWord(color);
    }
}

const char* CornerName(ZKCornerMask mask)
{
    switch (mask)
    {
// The list macro expands to the cases, and each member's own spelling becomes the sprite suffix.
// Renaming a mask therefore changes the sprite asked for, and two masks with one value would not
// compile.
#define ZK_CORNER_CASE_(member, value)                                                                       \
    case ZKCornerMask::member:                                                                               \
        return #member;
        ZK_CORNER_MASKS(ZK_CORNER_CASE_)
#undef ZK_CORNER_CASE_
    }
    return nullptr;
}

std::optional<std::string> Corner(const char* prefix, ZKCornerMask mask)
{
    // Settled before the name lookup, so that neither mask comes out under its member name. A cell
    // with no corners set draws the same tile as a full one: the jam prefix gives Jam_All for
    // both.
    if (mask == ZKCornerMask::None || mask == ZKCornerMask::LTRTLBRB)
        return std::string(prefix) + "All";
    const char* name = CornerName(mask);
    if (!name)
        return std::nullopt;
    return std::string(prefix) + name;
}

std::optional<std::string> Side(const char* prefix, ZKSideMask mask)
{
    switch (mask)
    {
// Here the suffix is the list's third column and not the member name, so a renamed mask can keep
// its sprite.
#define ZK_SIDE_CASE_(member, value, suffix)                                                                 \
    case ZKSideMask::member:                                                                                 \
        return std::string(prefix) + suffix;
        ZK_SIDE_MASKS(ZK_SIDE_CASE_)
#undef ZK_SIDE_CASE_
    }
    return std::nullopt;
}

Dir UnitOffset(int dx, int dy)
{
    // The offset is the cell minus its neighbour, so +1 in x means the neighbour has the smaller x
    // and lies to the LEFT, and +1 in y means it lies at the Top: y grows downwards. x is tested
    // first, so (1, 1) would be LEFT; UnitStep filters such offsets out beforehand.
    if (dx == 1)
        return Dir::LEFT;
    if (dx == -1)
        return Dir::Right;
    if (dy == 1)
        return Dir::Top;
    if (dy == -1)
        return Dir::Bottom;
    return Dir::None;
}

// The offset must be a unit step; a diagonal or longer offset joins nothing.
Dir UnitStep(int dx, int dy)
{
    return std::abs(dx) + std::abs(dy) == 1 ? UnitOffset(dx, dy) : Dir::None;
}

Dir Union(Dir a, Dir b)
{
    // Relies on the directions being bits with None as zero, so that LEFT joined with Right is LR
    // and a side joined with None is that side itself.
    return static_cast<Dir>(ZKToInt(a) | ZKToInt(b));
}

Dir RoadNeighbour(const ZKRoadInfo& road, int x, int y, int index)
{
    // RoadShape asks for the points before and after a cell without checking, so index can be -1
    // or the path length. Both must stop here, before GetPathPoint is called.
    if (index < 0 || index >= road.GetPathLength())
        return Dir::None;
    const ZKGridPoint p = road.GetPathPoint(index);
    return UnitStep(x - p.x, y - p.y);
}

Dir RoadShape(const ZKRoadInfo& road, int x, int y)
{
    const int i = road.IndexOfPoint(x, y);
    // A cell off the road has no piece of it, not the first point's neighbour.
    if (i < 0)
        return Dir::None;
    // For a path (1,1), (2,1), (2,2) the cell (2,1) gets LEFT from the point before it and Bottom
    // from the point after it, which join to BL. An end of the path keeps a single side, and a
    // path of one point gives None.
    return Union(RoadNeighbour(road, x, y, i - 1), RoadNeighbour(road, x, y, i + 1));
}

ZKRoadPointKind RoadPointKind(const ZKRoadInfo& road, int x, int y)
{
    const ZKBlock* vehicle = road.GetVehicle();
    // Checked before the path, so a vehicle on the last point makes that cell First, not Last.
    // Without a vehicle no cell is First, not even the start of the path.
    if (vehicle && vehicle->Position == ZKGridPoint(x, y))
        return ZKRoadPointKind::First;
    const int i = road.IndexOfPoint(x, y);
    // The sign test matters for an empty path: a missing point's -1 plus 1 would equal the length
    // 0 and report Last.
    if (i >= 0 && i + 1 == road.GetPathLength())
        return ZKRoadPointKind::Last;
    return ZKRoadPointKind::Normal;
}

std::string Rail(Dir shape, bool arrow)
{
    // Arrows exist for the four single sides alone; joined shapes ignore the flag. A vehicle
    // midway along a straight line therefore still gets C_Railroad_H or C_Railroad_V.
    switch (shape)
    {
    case Dir::LEFT:
        return arrow ? "C_Railroad_AL" : "C_Railroad_H";
    case Dir::Right:
        return arrow ? "C_Railroad_AR" : "C_Railroad_H";
    case Dir::LR:
        return "C_Railroad_H";
    case Dir::Top:
        return arrow ? "C_Railroad_AT" : "C_Railroad_V";
    case Dir::Bottom:
        return arrow ? "C_Railroad_AB" : "C_Railroad_V";
    case Dir::TB:
        return "C_Railroad_V";
    case Dir::TL:
        return "C_Railroad_TL";
    case Dir::TR:
        return "C_Railroad_TR";
    case Dir::BL:
        return "C_Railroad_BL";
    case Dir::BR:
        return "C_Railroad_BR";
    default:
        return {};
    }
}

// A lit rail: the stem and, for each lit side the shape has, its suffix.
struct LitRow
{
    // both must be a joined with b. Its suffix is spelled out in full because the letters follow
    // no fixed order: LEFT with Top is _tl, but LEFT with Bottom is _ld.
    Dir a, b, both;
    const char* stem;
    const char* sa;
    const char* sb;
    const char* sboth;
};

std::string RailOn(Dir shape, Dir lit)
{
    // A bend matches its joined shape alone, and single sides belong to the straight rows, so a
    // shape fits one row at most and the order of the rows is free.
    static constexpr std::array<LitRow, 6> kRows{{
        {Dir::LEFT, Dir::Right, Dir::LR, "C_Railroad_H_On", "_l", "_r", "_lr"},
        {Dir::Top, Dir::Bottom, Dir::TB, "C_Railroad_V_On", "_t", "_d", "_td"},
        {Dir::LEFT, Dir::Top, Dir::TL, "C_Railroad_TL_On", "_l", "_t", "_tl"},
        {Dir::Right, Dir::Top, Dir::TR, "C_Railroad_TR_On", "_r", "_t", "_tr"},
        {Dir::LEFT, Dir::Bottom, Dir::BL, "C_Railroad_BL_On", "_l", "_d", "_ld"},
        {Dir::Right, Dir::Bottom, Dir::BR, "C_Railroad_BR_On", "_r", "_d", "_rd"},
    }};
    for (const LitRow& row : kRows)
    {
        // The straight rows take either end alone as their shape too.
        const bool straight = row.both == Dir::LR || row.both == Dir::TB;
        if (shape != row.both && !(straight && (shape == row.a || shape == row.b)))
            continue;
        std::string name = row.stem;
        // On a TL bend, lit Top gives C_Railroad_TL_On_t and lit TL gives C_Railroad_TL_On_tl.
        // None, or a value naming a side the bend lacks, leaves the bare C_Railroad_TL_On.
        if (lit == row.a)
            name += row.sa;
        else if (lit == row.b)
            name += row.sb;
        else if (lit == row.both)
            name += row.sboth;
        return name;
    }
    return {};
}

std::string MovingWalk(const char* prefix, Dir shape)
{
    // The single sides share the straight picture, so the first and last cells of a conveyor look
    // like its middle. None gives empty text.
    switch (shape)
    {
    case Dir::LEFT:
    case Dir::Right:
    case Dir::LR:
        return std::string(prefix) + "H";
    case Dir::Top:
    case Dir::Bottom:
    case Dir::TB:
        return std::string(prefix) + "V";
    case Dir::TL:
        return std::string(prefix) + "TL";
    case Dir::TR:
        return std::string(prefix) + "TR";
    case Dir::BL:
        return std::string(prefix) + "BL";
    case Dir::BR:
        return std::string(prefix) + "BR";
    default:
        return {};
    }
}

std::string RailGoal(Dir direction)
{
    // A goal faces one side; a joined shape such as LR gives empty text, so pass the direction of
    // a single neighbour.
    switch (direction)
    {
    case Dir::LEFT:
        return "C_Railroad_Goal_L_On";
    case Dir::Right:
        return "C_Railroad_Goal_R_On";
    case Dir::Top:
        return "C_Railroad_Goal_T_On";
    case Dir::Bottom:
        return "C_Railroad_Goal_B_On";
    default:
        return {};
    }
}

// Exact values only: a vector from a tween that stops short of a unit is no direction.
Dir ExactDirection(float x, float y)
{
    // x decides before y, so (1, 0.5) is LEFT; y counts just when x is neither 1 nor -1. The signs
    // read as in UnitOffset.
    if (x == 1.0f)
        return Dir::LEFT;
    if (x == -1.0f)
        return Dir::Right;
    if (y == 1.0f)
        return Dir::Top;
    if (y == -1.0f)
        return Dir::Bottom;
    return Dir::None;
}

} // namespace

std::string ZKUIUtil::GetColorBlockSpriteName(ZKBlockColor color, ZKBlockType type)
{
    // Stays empty where the colour has no picture for this type, and the last line then goes by
    // the type alone. Red with G_WingBomb is item_Red_G_WingBomb, but Red with G_Brick ends as
    // G_Brick01.
    std::string name;
    const bool plain = type == Type::None || type == Type::Normal;
    switch (color)
    {
    case Color::None:
    case Color::OnlyProp:
    case Color::OnlyPropExt:
        name = "NoneBlockType";
        break;
    case Color::Unusable:
        name = "UnusableCell_LTRB";
        break;
    case Color::Black:
        if (plain)
            name = "item_Black";
        break;
    case Color::HpPotion:
        // The potion has its own picture when plain and borrows the red ones for bombs, as
        // GetRainbowBombSpriteName does for the rainbow bomb.
        if (plain)
            name = "item_HpPotion";
        else if (const char* suffix = BombSuffix(type))
            name = std::string("item_Red") + suffix;
        break;
    default:
        if (const char* word = ColorBlockWord(color))
        {
            if (plain)
                name = std::string("item_") + word;
            else if (const char* suffix = BombSuffix(type))
                name = std::string("item_") + word + suffix;
        }
        break;
    }
    return name.empty() ? GetGimmickSpriteName(type) : name;
}

std::string ZKUIUtil::GetColorBlockSpriteNameNormal(ZKBlockColor color)
{
    return GetColorBlockSpriteName(color, Type::Normal);
}

std::string ZKUIUtil::GetGimmickSpriteName(ZKBlockType type)
{
    // The entries follow ZKBlockType value by value from G_Brick, so a type inserted in the enum
    // needs its entry at the same place, or later types show the wrong picture. The array size
    // must match the entries: a larger one leaves null pointers, which cannot be made into a
    // string. Families that vary by colour stand here in one fixed colour, such as
    // G_Balloon_Green.
    static constexpr std::array<const char*, 58> kNames{
        "G_Brick01",
        "G_WingBomb",
        "G_StripeBomb",
        "G_BigBomb",
        "G_DiamondBomb",
        "CandyIcon",
        "G_LinkBrick01",
        "G_GiftBox",
        "G_RainbowBomb_Red",
        "G_RainbowBomb_Red",
        "G_Chocolate",
        "G_harmoniaBody",
        "G_Gingerbread",
        "flower",
        "G_BeeBody",
        "G_Firecracker",
        "G_LineDecreaser_Green",
        "G_LineDecreaserBase",
        "G_HeartRingBox00",
        "G_Duck1x1",
        "G_Duck2x2",
        "basketball",
        "basketball_back",
        "G_Clock",
        "G_MushroomNormal",
        "G_CookieBox2x2",
        "G_OvenOff",
        "G_CandyBox05",
        "G_PhoneOn",
        "G_Balloon_Green",
        "jewel_Green",
        "G_IceBrickBox2x2",
        "G_RabbitCandy",
        "G_RabbitCandyBox",
        "bigcakeMissionIcon",
        "G_Harp",
        "G_CuckooOn",
        "G_catmirror01",
        "G_Sweater01",
        "G_CarpetBundle",
        "G_Ruler",
        "G_Gargoyle01",
        "G_Pig01",
        "G_Ticket2x1_01",
        "G_Ticket1x2_01",
        "pudding11",
        "pudding01",
        "pudding03",
        "G_Dryer_01",
        "G_Light3x3",
        "G_Flowerpot01",
        "G_LockKey_Green",
        "G_LockBox2x2",
        "g_LightBottle_mission",
        "",
        "G_Cannon",
        "G_SPCannon",
        "G_Tambourine",
    };
    const int i = ZKToInt(type) - ZKToInt(Type::G_Brick);
    return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(i)] : "";
}

std::string ZKUIUtil::GetBlockIconSpriteName(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay /*cover*/)
{
    if (type == Type::Fish)
        return GetColorBlockSpriteName(color, Type::Normal);
    // The comparison is by enum value, so where a new type is declared relative to CandyBombExt
    // decides whether a gimmick skips the colour step.
    if (color == Color::Gimmick && ZKToInt(type) > ZKToInt(Type::CandyBombExt))
        return GetGimmickSpriteName(type);
    return GetColorBlockSpriteName(color, type);
}

std::string ZKUIUtil::GetBombIconSpriteName(ZKBlockColor color, ZKBlockType type)
{
    return IsBombGimmick(type) ? GetBlockIconSpriteName(color, type, ZKBlockOverlay::None) : "G_WingBomb";
}

std::string ZKUIUtil::GetMergeMatchBlockSpriteName(int /*grade*/)
{
    return "G_MergeMatch_s";
}

std::string ZKUIUtil::GetGradeSpriteName(int grade)
{
    return grade >= 1 && grade <= 12 ? "G_MergeMatch" + TwoDigits(grade) : "";
}

std::string ZKUIUtil::GetGradeNumberSpriteName(int grade)
{
    const std::string stem = GetGradeSpriteName(grade);
    // The empty test keeps an unknown grade from becoming the bare text _num; grade 7 gives
    // G_MergeMatch07_num.
    return stem.empty() ? stem : stem + "_num";
}

std::string ZKUIUtil::GetGradeLabelName(int grade)
{
    const std::string stem = GetGradeSpriteName(grade);
    return stem.empty() ? stem : stem + "_e";
}

std::string ZKUIUtil::GetBalloonSpriteName(ZKBlockColor color)
{
    return SixColorName("G_Balloon_", color);
}

std::string ZKUIUtil::GetJewelSpriteName(ZKBlockColor color)
{
    return SixColorName("jewel_", color);
}

std::string ZKUIUtil::GetJewelRibbonSpriteName(ZKBlockColor color)
{
    return SixColorName("G_JewelRibbon_", color);
}

std::string ZKUIUtil::GetLineDecreaserSpriteName(ZKBlockColor color)
{
    return SixColorName("G_LineDecreaser_", color);
}

std::string ZKUIUtil::GetLockKeySpriteName(ZKBlockColor color)
{
    return SixColorName("G_LockKey_", color);
}

std::string ZKUIUtil::GetRainbowBombSpriteName(ZKBlockColor color)
{
    return color == Color::HpPotion ? "G_RainbowBomb_Red" : SixColorName("G_RainbowBomb_", color);
}

std::string ZKUIUtil::GetCurtainSpriteName(ZKBlockColor color)
{
    return SixColorName("curtain_", color);
}

std::string ZKUIUtil::GetColorPlateSpriteName(ZKPlateColor color)
{
    // Plate colours have their own enum, so the index is taken here and not through SixColorWord.
    // Value 3 gives index 2, colorplate_Purple; 0 gives empty text.
    const int i = ZKToInt(color) - 1;
    return i >= 0 && i < 6 ? std::string("colorplate_") + kSixWords[static_cast<size_t>(i)] : "";
}

std::string ZKUIUtil::GetColorBoxSpriteName(ZKBlockColor color, int hp)
{
    const char* word = SixColorWord(color);
    if (!word)
        return {};
    // Must come before the step is worked out, since the line below would turn 4 and 5 into step 0
    // like other values out of range.
    if (hp == 4 || hp == 5)
        return {};
    // Pictures count from 0 while hp counts from 1: a red box with hp 3 is G_ColorBox_Red02, and
    // hp 0 or 9 looks like hp 1.
    const int step = hp >= 1 && hp <= 3 ? hp - 1 : 0;
    return std::string("G_ColorBox_") + word + TwoDigits(step);
}

std::string ZKUIUtil::GetBigCakeIconSpriteName(ZKBigCakeColorCount count)
{
    return count == ZKBigCakeColorCount::Color_5 ? "bigcakeMissionIcon2" : "bigcakeMissionIcon";
}

std::string ZKUIUtil::GetCementSpriteName(int hp)
{
    return hp >= 2 && hp <= 5 ? "" : "G_Cement";
}

std::string ZKUIUtil::GetSpiderWebSpriteName(int hp)
{
    return SecondAtTwo(hp, "G_SpiderWeb02", "G_SpiderWeb");
}

std::string ZKUIUtil::GetIceBrickSpriteName(int hp)
{
    return SecondAtTwo(hp, "G_IceBrick02", "G_IceBrick");
}

std::string ZKUIUtil::GetTicket2x1SpriteName(int hp)
{
    return SecondAtTwo(hp, "G_Ticket2x1_02", "G_Ticket2x1_01");
}

std::string ZKUIUtil::GetTicket1x2SpriteName(int hp)
{
    return SecondAtTwo(hp, "G_Ticket1x2_02", "G_Ticket1x2_01");
}

std::string ZKUIUtil::GetHeartRingBoxSpriteName(int n)
{
    return Stepped("G_HeartRingBox", n, 3, "G_HeartRingBox00");
}

std::string ZKUIUtil::GetPigSpriteName(int hp)
{
    return Stepped("G_Pig", hp, 3, "G_Pig01");
}

std::string ZKUIUtil::GetGargoyleSpriteName(int hp)
{
    return Stepped("G_Gargoyle", hp, 3, "G_Gargoyle01");
}

std::string ZKUIUtil::GetFlowerpotSpriteName(int hp)
{
    return Stepped("G_Flowerpot", hp, 3, "G_Flowerpot01");
}

std::string ZKUIUtil::GetBubbleSpriteName(int hp)
{
    return Stepped("G_Bubble", hp, 5, "G_Bubble01");
}

std::string ZKUIUtil::GetBrickSpriteName(int hp)
{
    return Stepped("G_Brick", hp, 5, "G_Brick01");
}

std::string ZKUIUtil::GetJellySpriteName(int hp)
{
    return Stepped("G_Jelly", hp, 5, "G_Jelly01");
}

std::string ZKUIUtil::GetFreezeSpriteName(int hp)
{
    return Stepped("G_Freeze", hp, 5, "G_Freeze01");
}

std::string ZKUIUtil::GetSweaterSpriteName(int hp)
{
    // Negative hp gives empty text, while the other callers of Stepped show their default picture
    // for it.
    if (hp < 0)
        return {};
    return hp == 0 ? "G_Sweater01" : Stepped("G_Sweater", hp, 3, "G_Sweater01");
}

std::string ZKUIUtil::GetTambourineSpriteName(int n)
{
    return n == 1 ? "G_Tambourine01" : n >= 2 && n <= 5 ? "" : "G_Tambourine";
}

std::string ZKUIUtil::GetDryerSpriteName(int n)
{
    // Six steps here, not five, and no fallback: 0 and 7 give empty text, which the gauge name
    // tests before adding its suffix.
    return n >= 1 && n <= 6 ? "G_Dryer_" + TwoDigits(n) : "";
}

std::string ZKUIUtil::GetDryerGaugeSpriteName(int n)
{
    const std::string stem = GetDryerSpriteName(n);
    return stem.empty() ? stem : stem + "_gauge";
}

std::string ZKUIUtil::GetLinkBrickSpriteName(int level, int hp)
{
    static constexpr std::array<const char*, 3> kStems{"G_LinkBrick", "G_LinkBrick2", "G_LinkBrick3"};
    if (level < 0 || level > 2)
        return {};
    // The level digit is part of the stem and two digits of hp follow it, so level 1 with hp 3 is
    // G_LinkBrick203. An hp outside 1 to 5 uses step 1; a bad level has already returned, as it
    // would index past kStems.
    const int step = hp >= 1 && hp <= 5 ? hp : 1;
    return kStems[static_cast<size_t>(level)] + TwoDigits(step);
}

std::optional<std::string> ZKUIUtil::GetCementCornerSpriteName(ZKCornerMask mask)
{
    return Corner("Cement_", mask);
}

std::optional<std::string> ZKUIUtil::GetCement2CornerSpriteName(ZKCornerMask mask)
{
    return Corner("Cement2_", mask);
}

std::optional<std::string> ZKUIUtil::GetOilCornerSpriteName(ZKCornerMask mask)
{
    return Corner("Oil_", mask);
}

std::optional<std::string> ZKUIUtil::GetJamCornerSpriteName(ZKCornerMask mask)
{
    return Corner("Jam_", mask);
}

std::optional<std::string> ZKUIUtil::GetWhiteCornerSpriteName(ZKCornerMask mask)
{
    return Corner("White_", mask);
}

std::optional<std::string> ZKUIUtil::GetGrassCornerSpriteName(ZKCornerMask mask)
{
    return Corner("Grass_", mask);
}

std::optional<std::string> ZKUIUtil::GetLinkBrickCornerSpriteName(ZKCornerMask mask)
{
    return Corner("LinkBrick_", mask);
}

std::optional<std::string> ZKUIUtil::GetBrickCornerSpriteName(ZKCornerMask mask)
{
    return Corner("Brick_", mask);
}

std::optional<std::string> ZKUIUtil::GetChocolateCornerSpriteName(ZKCornerMask mask)
{
    return Corner("Chocolate_", mask);
}

std::optional<std::string> ZKUIUtil::GetCellDecoCornerSpriteName(ZKCornerMask mask)
{
    // There is no full tile for this decoration, so these two masks must stop here; Corner would
    // name them CellDeco_All.
    if (mask == ZKCornerMask::None || mask == ZKCornerMask::LTRTLBRB)
        return std::nullopt;
    return Corner("CellDeco_", mask);
}

std::optional<std::string> ZKUIUtil::GetMushroomBGSpriteName(ZKSideMask mask)
{
    return Side("G_MushroomBG_", mask);
}

std::optional<std::string> ZKUIUtil::GetBlackBoomSpriteName(ZKSideMask mask)
{
    return Side("G_BlackBoom_", mask);
}

std::string ZKUIUtil::GetFloorSpriteName(ZKCellFloor floor, int hp)
{
    switch (floor)
    {
    case ZKCellFloor::Ice:
        // hp matters for Ice alone: 2 gives the 01 picture and any other value, 3 included, the 00
        // one.
        return hp == 2 ? "G_FloorCooKie01" : "G_FloorCooKie00";
    case ZKCellFloor::Pipe:
        return "Pipe";
    case ZKCellFloor::Jam:
        return "Jam_All";
    case ZKCellFloor::Oil:
        return "Oil_All";
    case ZKCellFloor::Carpet:
        return "G_CarpetTile11";
    case ZKCellFloor::Grass:
        return "G_Grass";
    case ZKCellFloor::PowerOutlet:
        return "PowerOutlet";
    default:
        return {};
    }
}

std::string ZKUIUtil::GetCarpetSpriteName(ZKCarpetEnds ends, bool flag)
{
    // In the tile number a 0 marks an end that is present, the first digit for L and the second
    // for R: None is 11, L is 01, LR is 00. flag matters for R alone, which then reuses the L
    // tile.
    switch (ends)
    {
    case ZKCarpetEnds::None:
        return "G_CarpetTile11";
    case ZKCarpetEnds::L:
        return "G_CarpetTile01";
    case ZKCarpetEnds::R:
        return flag ? "G_CarpetTile01" : "G_CarpetTile10";
    case ZKCarpetEnds::LR:
        return "G_CarpetTile00";
    }
    return {};
}

std::string ZKUIUtil::GetPipeSpriteName(ZKPipeEnds ends, ZKBoardSide side)
{
    // A board turned on its side or upside down draws the pipe's ends swapped.
    const bool flipped = side == ZKBoardSide::Bottom || side == ZKBoardSide::Left;
    // Only a pipe with one end depends on side: T on a Left board gives Pipe_B, while None and TB
    // keep their names.
    switch (ends)
    {
    case ZKPipeEnds::None:
        return "Pipe";
    case ZKPipeEnds::T:
        return flipped ? "Pipe_B" : "Pipe_T";
    case ZKPipeEnds::B:
        return flipped ? "Pipe_T" : "Pipe_B";
    case ZKPipeEnds::TB:
        return "Pipe_TB";
    }
    return {};
}

ZKBoardEdgeFlags ZKUIUtil::GetSideOutFlag(ZKBoardSide side)
{
    switch (side)
    {
    case ZKBoardSide::Top:
        return ZKBoardEdgeFlags::Top_Out;
    case ZKBoardSide::Bottom:
        return ZKBoardEdgeFlags::Bottom_Out;
    case ZKBoardSide::Left:
        return ZKBoardEdgeFlags::Left_Out;
    case ZKBoardSide::Right:
        return ZKBoardEdgeFlags::Right_Out;
    }
    return ZKBoardEdgeFlags::NONE;
}

ZKBoardEdgeFlags ZKUIUtil::GetOppositeSideInFlag(ZKBoardSide side)
{
    switch (side)
    {
    case ZKBoardSide::Top:
        return ZKBoardEdgeFlags::Bottom_In;
    case ZKBoardSide::Bottom:
        return ZKBoardEdgeFlags::Top_In;
    case ZKBoardSide::Left:
        return ZKBoardEdgeFlags::Right_In;
    case ZKBoardSide::Right:
        return ZKBoardEdgeFlags::Left_In;
    }
    return ZKBoardEdgeFlags::NONE;
}

ZKRoadDirection ZKUIUtil::GetNeighbourDirection(ZKGridPoint point, ZKGridPoint neighbour)
{
    return UnitStep(point.x - neighbour.x, point.y - neighbour.y);
}

ZKRoadDirection ZKUIUtil::GetNeighbourDirections(ZKGridPoint point, ZKGridPoint previous, ZKGridPoint next)
{
    // A point that is not adjacent adds no side. Passing the point itself as previous or next
    // gives offset (0, 0), so it can stand for a missing neighbour.
    return Union(GetNeighbourDirection(point, previous), GetNeighbourDirection(point, next));
}

std::string ZKUIUtil::GetMovingWalkSpriteName(ZKRoadDirection shape)
{
    return MovingWalk("Movingwalk_", shape);
}

std::string ZKUIUtil::GetMovingWalkTopSpriteName(ZKRoadDirection shape)
{
    return MovingWalk("MovingwalkT_", shape);
}

ZKRoadDirection ZKUIUtil::GetFrogRoadNeighbourDirection(const ZKRoadInfo& road, int x, int y, int index)
{
    return RoadNeighbour(road, x, y, index);
}

ZKRoadDirection ZKUIUtil::GetCarRoadNeighbourDirection(const ZKRoadInfo& road, int x, int y, int index)
{
    return RoadNeighbour(road, x, y, index);
}

ZKRoadDirection ZKUIUtil::GetFrogRoadShape(const ZKRoadInfo& road, int x, int y)
{
    return RoadShape(road, x, y);
}

ZKRoadDirection ZKUIUtil::GetCarRoadShape(const ZKRoadInfo& road, int x, int y)
{
    return RoadShape(road, x, y);
}

ZKRoadPointKind ZKUIUtil::GetFrogRoadPointKind(const ZKRoadInfo& road, int x, int y)
{
    return RoadPointKind(road, x, y);
}

ZKRoadPointKind ZKUIUtil::GetCarRoadPointKind(const ZKRoadInfo& road, int x, int y)
{
    return RoadPointKind(road, x, y);
}

std::string ZKUIUtil::GetRailroadSpriteName(ZKRoadDirection shape, bool arrow)
{
    return Rail(shape, arrow);
}

std::string ZKUIUtil::GetCarRailSpriteName(ZKRoadDirection shape, bool arrow)
{
    return Rail(shape, arrow);
}

std::string ZKUIUtil::GetFrogRoadSpriteName(const ZKRoadInfo& road, int x, int y)
{
    // First and Last both ask for an arrow. On a path (1,1), (2,1) the cell (2,1) has shape LEFT
    // and gives C_Railroad_AL.
    return Rail(RoadShape(road, x, y), RoadPointKind(road, x, y) != ZKRoadPointKind::Normal);
}

std::string ZKUIUtil::GetCarRoadSpriteName(const ZKRoadInfo& road, int x, int y)
{
    return Rail(RoadShape(road, x, y), RoadPointKind(road, x, y) != ZKRoadPointKind::Normal);
}

std::string ZKUIUtil::GetFrogRailOnSpriteName(ZKRoadDirection shape, ZKRoadDirection lit)
{
    return RailOn(shape, lit);
}

std::string ZKUIUtil::GetCarRailOnSpriteName(ZKRoadDirection shape, ZKRoadDirection lit)
{
    return RailOn(shape, lit);
}

std::string ZKUIUtil::GetFrogRoadLitSpriteName(const ZKRoadInfo& road, ZKRoadDirection lit, int x, int y)
{
    return RailOn(RoadShape(road, x, y), lit);
}

std::string ZKUIUtil::GetCarRoadLitSpriteName(const ZKRoadInfo& road, ZKRoadDirection lit, int x, int y)
{
    return RailOn(RoadShape(road, x, y), lit);
}

std::string ZKUIUtil::GetRailGoalSpriteName(ZKRoadDirection direction)
{
    return RailGoal(direction);
}

std::string ZKUIUtil::GetRailGoalSpriteNameAlt(ZKRoadDirection direction)
{
    return RailGoal(direction);
}

ZKRoadDirection ZKUIUtil::GetRoadDirectionOfVector(engine::Vector2 v)
{
    return ExactDirection(v.x, v.y);
}

ZKRoadDirection ZKUIUtil::GetRoadDirectionOfVectorAlt(engine::Vector2 v)
{
    return ExactDirection(v.x, v.y);
}

ZKRoadDirection ZKUIUtil::GetRoadDirectionOfPoint(ZKGridPoint offset)
{
    // Skips the length test of GetNeighbourDirection, so (1, 5) gives LEFT here and None there;
    // (2, 0) gives None in both.
    return UnitOffset(offset.x, offset.y);
}

ZKRoadDirection ZKUIUtil::GetRoadDirectionOfPointAlt(ZKGridPoint offset)
{
    return UnitOffset(offset.x, offset.y);
}
