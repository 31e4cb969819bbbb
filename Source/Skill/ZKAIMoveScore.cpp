/*
 * Collects the points of one candidate move in separate accumulators and adds them up on request.
 * The Add methods drop points below 1 and sort the rest by merge, gimmick, made special or block
 * type. Those for gimmicks, overlays, covers, floors and colors also add urgency when the piece
 * serves an open mission target. The Multiply methods scale what has been gathered so far, so they
 * belong after the Add calls and before GetTotal.
 */
#include "ZKAIMoveScore.h"

#include "ZKIngameInfoData.h"
#include "ZKMatchResult.h"

#include <algorithm>
#include <array>

namespace
{
using T = ZKBlockType;

// Folds the two stripe directions into one, so that a merge is found and keyed the same way for
// both.
T Canonical(T type)
{
    return type == T::G_StripeBomb_Y ? T::G_StripeBomb_X : type;
}

// Wing marks the merges that MultiplyWingBomb scales.
struct MergePair
{
    T F;
    T G;
    bool Wing;
};
// The merges the bot values; stripes are listed once, as X.
constexpr std::array kMerges{
    MergePair{T::G_WingBomb, T::G_WingBomb, true},
    MergePair{T::G_StripeBomb_X, T::G_WingBomb, true},
    MergePair{T::G_StripeBomb_X, T::G_StripeBomb_X, false},
    MergePair{T::G_DiamondBomb, T::G_WingBomb, true},
    MergePair{T::G_DiamondBomb, T::G_StripeBomb_X, false},
    MergePair{T::G_DiamondBomb, T::G_DiamondBomb, false},
    MergePair{T::G_CandyRainbow, T::Normal, false},
    MergePair{T::G_CandyRainbow, T::G_WingBomb, true},
    MergePair{T::G_CandyRainbow, T::G_StripeBomb_X, false},
    MergePair{T::G_CandyRainbow, T::G_DiamondBomb, false},
    MergePair{T::G_CandyRainbow, T::G_CandyRainbow, false},
    MergePair{T::G_CandyRainbow, T::G_RainbowBombMatch, false},
    MergePair{T::G_CandyRainbow, T::G_LineDecreaserMatch, false},
    MergePair{T::G_CandyRainbow, T::G_Balloon, false},
    MergePair{T::G_CandyRainbow, T::G_Jewel, false},
    MergePair{T::G_CandyRainbow, T::G_LockKey, false},
};

// Types that earn points of their own. A type outside this list can still add urgency in
// AddGimmick, but its points are dropped.
constexpr std::array kGimmickTypes{
    T::G_Brick,
    T::G_WingBomb,
    T::G_StripeBomb_X,
    T::G_StripeBomb_Y,
    T::G_DiamondBomb,
    T::G_CandyRainbow,
    T::G_LinkBrick,
    T::G_RainbowBomb,
    T::G_RainbowBombMatch,
    T::G_Chocolate,
    T::G_LadyBug,
    T::G_Gingerbread,
    T::G_FireFly,
    T::G_Bee,
    T::G_Firecracker,
    T::G_LineDecreaser,
    T::G_LineDecreaserMatch,
    T::G_HeartRingBox,
    T::G_Duck1x1,
    T::G_Duck2x2,
    T::G_Frog,
    T::G_Clock,
    T::G_Mushroom,
    T::G_CookieBox2x2,
    T::G_Oven,
    T::G_Butterfly,
    T::G_Phone,
    T::G_Balloon,
    T::G_Jewel,
    T::G_IceBrickBox2x2,
    T::G_RabbitCandy,
    T::G_RabbitCandyBox,
    T::G_BigCandy2x2,
    T::G_Harp,
    T::G_Cuckoo,
    T::G_Mirror,
    T::G_Sweater,
    T::G_CarpetBundle,
    T::G_Ruler,
    T::G_Gargoyle,
    T::G_Pig,
    T::G_Ticket2x1,
    T::G_Ticket1x2,
    T::G_Key,
    T::G_Light3x3,
    T::G_Flowerpot,
    T::G_LockKey,
    T::G_LightBottle,
};

// Overlays and floors outside these two lists are treated likewise: urgency may be added, points
// are not.
constexpr std::array kOverlays{ZKBlockOverlay::SpiderWeb, ZKBlockOverlay::Jelly,    ZKBlockOverlay::Freeze,
                               ZKBlockOverlay::Bubble,    ZKBlockOverlay::ColorBox, ZKBlockOverlay::IceBrick};
constexpr std::array kFloors{ZKCellFloor::Ice, ZKCellFloor::Jam, ZKCellFloor::Oil, ZKCellFloor::Carpet,
                             ZKCellFloor::Grass};

template <class A, class V> bool Contains(const A& list, V value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The order of the two types matters: G_StripeBomb_X with G_WingBomb is found, G_WingBomb with
// G_StripeBomb_X is not. Callers must pass them in the order of the table.
const MergePair* FindMerge(T f, T g)
{
    f = Canonical(f);
    g = Canonical(g);
    for (const MergePair& pair : kMerges)
        if (pair.F == f && pair.G == g)
            return &pair;
    return nullptr;
}
} // namespace

ZKAIMoveScore::ZKAIMoveScore(const ZKIngameInfoData* info, const TurnPointTable* turnPoints)
    : m_info(info), m_turnPoints(turnPoints)
{
}

bool ZKAIMoveScore::HasMergeAccumulator(ZKBlockType f, ZKBlockType g)
{
    return FindMerge(f, g) != nullptr;
}
bool ZKAIMoveScore::HasGimmickAccumulator(ZKBlockType type)
{
    return Contains(kGimmickTypes, type);
}
bool ZKAIMoveScore::IsBombAccumulator(ZKBlockType type)
{
    return type == T::G_WingBomb || type == T::G_StripeBomb_X || type == T::G_StripeBomb_Y ||
           type == T::G_DiamondBomb || type == T::G_CandyRainbow;
}

// Packs the first type above the low 8 bits and the second into them, so types numbered 3 and 5
// would give 773. MultiplyWingBomb unpacks the key again, which needs the second value to stay
// within 0 to 255.
int32_t ZKAIMoveScore::MergeKey(ZKBlockType f, ZKBlockType g)
{
    return (ZKToInt(Canonical(f)) << 8) | ZKToInt(Canonical(g));
}

void ZKAIMoveScore::AddIfPositive(int32_t key, int32_t points)
{
    if (points >= 1)
        m_gimmicks[key] += points;
}

// Adds the table's points for the current number of remaining turns, if the described piece
// matches an open mission target. The amount does not depend on the points of the calling method,
// so each qualifying call adds it in full. With no info, no table or no entry for that turn count,
// nothing is added.
void ZKAIMoveScore::AddUrgency(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay,
                               ZKBlockCover cover, ZKCellFloor floor)
{
    if (m_info == nullptr || m_turnPoints == nullptr ||
        !m_info->HasOpenMissionTarget(color, type, overlay, cover, floor, false, false))
        return;
    const auto entry = m_turnPoints->find(m_info->RemainMoveTurn);
    if (entry != m_turnPoints->end())
        m_urgency += entry->second;
}

void ZKAIMoveScore::AddGimmick(ZKBlockType type, int32_t points)
{
    if (points < 1)
        return;
    // Missions are looked up under another type for these two: G_LockKey counts for G_LockBox2x2
    // and G_Key for G_Car. The points below are still stored under the original type.
    const ZKBlockType mission = type == T::G_LockKey ? T::G_LockBox2x2 : type == T::G_Key ? T::G_Car : type;
    AddUrgency(ZKBlockColor::Gimmick, mission, ZKBlockOverlay::None, ZKBlockCover::None, ZKCellFloor::None);
    // Each skip swallows the points of one G_Duck1x1 call, after its urgency has been added. With
    // m_duckSkip at 2, the third call is the first to score.
    if (type == T::G_Duck1x1 && m_duckSkip > 0)
    {
        --m_duckSkip;
        return;
    }
    if (HasGimmickAccumulator(type))
        m_gimmicks[KeyOf(Key::Type, ZKToInt(type))] += points;
}

void ZKAIMoveScore::AddOverlay(ZKBlockOverlay overlay, int32_t points)
{
    if (points < 1)
        return;
    AddUrgency(ZKBlockColor::None, T::Normal, overlay, ZKBlockCover::None, ZKCellFloor::None);
    if (Contains(kOverlays, overlay))
        m_gimmicks[KeyOf(Key::Overlay, ZKToInt(overlay))] += points;
}

void ZKAIMoveScore::AddCover(ZKBlockCover cover, int32_t points)
{
    if (points < 1)
        return;
    AddUrgency(ZKBlockColor::None, T::Normal, ZKBlockOverlay::None, cover, ZKCellFloor::None);
    // Cement is the only cover that scores; others add at most urgency.
    if (cover == ZKBlockCover::Cement)
        m_gimmicks[KeyOf(Key::Cover, ZKToInt(cover))] += points;
}

void ZKAIMoveScore::AddFloor(ZKCellFloor floor, int32_t points)
{
    if (points < 1)
        return;
    AddUrgency(ZKBlockColor::None, T::Normal, ZKBlockOverlay::None, ZKBlockCover::None, floor);
    if (Contains(kFloors, floor))
        m_gimmicks[KeyOf(Key::Floor, ZKToInt(floor))] += points;
}

void ZKAIMoveScore::AddColor(ZKBlockColor color, int32_t points)
{
    if (points < 1)
        return;
    // The color itself is the target here, so the type is T::None and not the T::Normal that
    // overlays, covers and floors pass.
    AddUrgency(color, T::None, ZKBlockOverlay::None, ZKBlockCover::None, ZKCellFloor::None);
    // Relies on the playable colors being numbered without gaps from Red to Orange. They all share
    // one accumulator, while HpHeart has its own.
    if (ZKToInt(color) >= ZKToInt(ZKBlockColor::Red) && ZKToInt(color) <= ZKToInt(ZKBlockColor::Orange))
        m_gimmicks[static_cast<int32_t>(Key::Colors)] += points;
    else if (color == ZKBlockColor::HpHeart)
        m_gimmicks[static_cast<int32_t>(Key::HpHeart)] += points;
}

// Adds no urgency, and a pair that the merge table does not list is dropped without notice.
void ZKAIMoveScore::AddMerge(ZKBlockType f, ZKBlockType g, int32_t points)
{
    if (points >= 1 && HasMergeAccumulator(f, g))
        m_merges[MergeKey(f, g)] += points;
}

void ZKAIMoveScore::AddMadeSpecial(ZKBlockType type, int32_t points)
{
    // The type is stored as given, so X and Y stripes keep separate entries here, unlike in the
    // merges.
    if (points >= 1 && IsBombAccumulator(type))
        m_madeSpecials[type] += points;
}

void ZKAIMoveScore::AddBlockPoint(ZKBlockType type, int32_t points)
{
    if (points < 1)
        return;
    // Keeps one entry per type, in the order the types first scored: 3 and then 4 points for the
    // same type leave a single entry of 7.
    for (ZKAIBlockPoint& entry : m_blockPoints)
        if (entry.TypeExt == type)
        {
            entry.Point += points;
            return;
        }
    m_blockPoints.push_back({type, points});
}

// Moves Anchor to the matched cell with the largest y. The comparison is strict, so on a tie the
// earlier cell stays, and an Anchor already at or beyond every cell does not move. The pointers in
// Results must still be valid when this is called.
void ZKAIMoveScore::UpdateAnchor()
{
    for (const ZKMatchResult* result : Results)
    {
        if (Anchor.y < result->GetFirstCell().y)
            Anchor = result->GetFirstCell();
        if (Anchor.y < result->GetSecondCell().y)
            Anchor = result->GetSecondCell();
    }
}

int32_t ZKAIMoveScore::GetGimmickSum(bool includeBombs) const
{
    int32_t sum = 0;
    for (const auto& [key, points] : m_gimmicks)
    {
        // The bits above the low 16 tell the kind of key. They must be compared first, because an
        // overlay or floor may have the same low number as a bomb type.
        const bool isType = (key & ~0xFFFF) == static_cast<int32_t>(Key::Type);
        if (!includeBombs && isType && IsBombAccumulator(static_cast<ZKBlockType>(key & 0xFFFF)))
            continue;
        sum += points;
    }
    return sum;
}

int32_t ZKAIMoveScore::GetTotal() const
{
    // Bomb gimmicks are included here; only a direct call to GetGimmickSum can leave them out.
    int32_t total = m_lowRowBonus + m_powerUp + m_spHeart + m_urgency + m_blackBlock + GetGimmickSum(true);
    for (const auto& [key, points] : m_merges)
        total += points;
    for (const auto& [type, points] : m_madeSpecials)
        total += points;
    for (const ZKAIBlockPoint& entry : m_blockPoints)
        total += entry.Point;
    return total;
}

void ZKAIMoveScore::MultiplyWingBomb(int32_t factor)
{
    for (auto& [key, points] : m_merges)
    {
        // Stored keys already hold the folded stripe type in table order, so each one finds its
        // table entry again.
        const MergePair* pair = FindMerge(static_cast<T>(key >> 8), static_cast<T>(key & 0xFF));
        if (pair != nullptr && pair->Wing)
            points *= factor;
    }
    // Uses find and not [], so that a move without wing bomb points gains no empty entry.
    const auto wing = m_gimmicks.find(KeyOf(Key::Type, ZKToInt(T::G_WingBomb)));
    if (wing != m_gimmicks.end())
        wing->second *= factor;
}

// Scales the wing bomb entry too, so both Multiply calls add up: 10 wing points with factors 2 and
// 3 become 60, in either order. Merges, made specials, block points and urgency keep their values.
void ZKAIMoveScore::MultiplyGimmicks(int32_t factor)
{
    for (auto& [key, points] : m_gimmicks)
        points *= factor;
}
