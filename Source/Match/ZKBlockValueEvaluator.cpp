/*
 * Chooses a block to hit by scoring the blocks on the board and drawing at random among the best.
 * PickTarget scans the board, IsTargetCandidate drops blocks not worth a hit, and ScoreBlock adds
 * up points for the colour, type, overlay, cover, floor and surroundings of the rest. ScoreAspect
 * looks up one such part and reports through a shared bonus flag whether an open mission wants it.
 * Init must have set a board and a random source before PickTarget can find anything, and the
 * evaluator owns neither of them.
 */
#include "ZKBlockValueEvaluator.h"

#include "ZKBlock.h"
#include "ZKBoardModel.h"
#include "ZKFrogRoadInfo.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameUtil.h"
#include "ZKRandom.h"
#include "ZKUpstreamTypes.h"

namespace
{
using T = ZKBlockType;
using K = ZKValuePointTargetKind;
constexpr auto NoColor = ZKBlockColor::None;
constexpr auto NoType = ZKBlockType::None;
constexpr auto NoOverlay = ZKBlockOverlay::None;
constexpr auto NoCover = ZKBlockCover::None;
constexpr auto NoFloor = ZKCellFloor::None;
} // namespace

ZKBlockValueEvaluator::ZKBlockValueEvaluator()
{
    m_lowTargets.reserve(64);
    m_bestTargets.reserve(32);
}

// Fails without a board and then leaves the previous setup in place. Info and rng may be null:
// without info no mission counts as open and PvP is off, and without rng PickTarget finds nothing.
bool ZKBlockValueEvaluator::Init(ZKIngameInfoData* info, ZKBoardModel* board, ZKRandom* rng,
                                 std::span<const ZKBlockValuePointEntry> valuePoints, int missionBonusPoint)
{
    if (!board)
        return false;
    m_info = info;
    m_board = board;
    m_random = rng;
    // The span does not own the entries, so the table must stay alive until Release or the next
    // Init.
    m_points = valuePoints;
    m_bonusPoint = missionBonusPoint;
    m_lowTargets.reserve(256);
    return true;
}

void ZKBlockValueEvaluator::Release()
{
    m_info = nullptr;
    m_board = nullptr;
    m_random = nullptr;
    m_points = {};
}

bool ZKBlockValueEvaluator::IsPvp() const
{
    return m_info && m_info->IsPvpMode();
}

bool ZKBlockValueEvaluator::IsTargetCandidate(bool excludeWingBombs, const ZKBlock* block) const
{
    if (!block || !m_board)
        return false;
    const ZKGridPoint p = block->Position;
    if (!m_board->IsPlayable(p) || m_board->IsInBlackout(p.x, p.y) || p.y >= m_board->GetPlayBottom() ||
        !block->IsValueTarget())
        return false;
    // A wing bomb under an overlay or cover stays a candidate even when bare ones are excluded.
    if (excludeWingBombs && block->Type == T::G_WingBomb && !block->HasOverlayOrCover())
        return false;
    switch (block->Type)
    {
    case T::G_Frog:
    {
        // Worth a shot only while a hit can clear its next rail cell.
        const ZKFrogRoadInfo* road = m_board->FindFrogRoadByVehicle(block);
        const ZKBlock* next = road ? m_board->GetBlock(road->GetNextFreePoint()) : nullptr;
        return next && !ZKBlock::IsMultiCellType(next->Type);
    }
    case T::G_Harp:
    {
        const ZKMissionTarget* t = m_info ? m_info->FindMissionTarget(block->Color, T::G_Harp, NoOverlay,
                                                                      NoCover, NoFloor, false, false)
                                          : nullptr;
        return t && !t->IsComplete();
    }
    case T::G_HeartRingBox:
    {
        // The box counts towards the heart goal, so its worth depends on that goal and not on its
        // own type.
        const ZKMissionTarget* t = m_info
                                       ? m_info->FindMissionTarget(ZKBlockColor::HpHeart, T::Normal,
                                                                   NoOverlay, NoCover, NoFloor, false, false)
                                       : nullptr;
        return t && !t->IsComplete();
    }
    default:
        return true;
    }
}

int ZKBlockValueEvaluator::Point(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay,
                                 ZKBlockCover cover, ZKCellFloor floor, ZKValuePointTargetKind kind,
                                 bool unbeatable, int value01) const
{
    return ZKIngameUtil::FindBlockValuePoint(m_points, color, type, overlay, cover, floor, kind, unbeatable,
                                             value01, IsPvp());
}

// Looks up the points of one aspect. A plain colour earns them only while a goal for it is open,
// through the entry for the Ice floor less 1, so 5 gives 4 and 1 gives 0. A collector or curtain
// for that colour adds its own points even without an open goal.
int ZKBlockValueEvaluator::GetAspectValue(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay,
                                          ZKBlockCover cover, ZKCellFloor floor, ZKValuePointTargetKind kind,
                                          bool unbeatable, int value01) const
{
    int a = 0;
    if (!ZKBlock::IsPlainColor(color))
        a = Point(color, type, overlay, cover, floor, kind, unbeatable, value01);
    else if (m_info && m_info->HasOpenColorTarget(color))
    {
        a = Point(NoColor, type, overlay, cover, ZKCellFloor::Ice, kind, unbeatable, value01);
        if (a > 0)
            --a;
    }
    if (ZKBlock::IsPlainColor(color))
    {
        if (m_board->FindCollectorForColor(color))
            a += Point(NoColor, T::G_Dryer, NoOverlay, NoCover, NoFloor, K::None, false, 0);
        if (m_board->GetCurtainForColor(color))
            a += Point(NoColor, NoType, NoOverlay, NoCover, NoFloor, K::ColorCurtain, false, 0);
    }
    return a;
}

// Returns the points of one aspect and may set bonus, which ScoreBlock shares across its calls and
// which is never cleared here. A kind tied to a mission goal is worth 0 once that goal is
// complete.
int ZKBlockValueEvaluator::ScoreAspect(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay,
                                       ZKBlockCover cover, ZKCellFloor floor, ZKValuePointTargetKind kind,
                                       bool unbeatable, int value01, bool& bonus) const
{
    auto complete = [&](ZKBlockColor c, ZKBlockType t, ZKCellFloor f, bool animal)
    { return m_info && m_info->IsMissionTargetComplete(c, t, NoOverlay, NoCover, f, animal); };
    switch (kind)
    {
    case K::None:
        if (type == T::G_Key)
            return 0; // no car road on this board can take a key
        // In PvP this large negative drags the block's whole sum down, which normally puts it
        // among the low targets of PickTarget.
        if (IsPvp() && (overlay == ZKBlockOverlay::Bubble || overlay == ZKBlockOverlay::Jelly))
            return -99999;
        break;
    case K::Animal:
        if (complete(NoColor, NoType, NoFloor, true))
            return 0;
        break;
    case K::Duck1x1Bottom:
        if (complete(ZKBlockColor::Gimmick, T::G_Duck1x1, NoFloor, false))
            return 0;
        bonus = true;
        break;
    case K::Duck2x2Bottom:
        if (complete(ZKBlockColor::Gimmick, T::G_Duck2x2, NoFloor, false))
            return 0;
        break;
    case K::NotExistJam:
        if (complete(NoColor, NoType, ZKCellFloor::Jam, false))
            return 0;
        bonus = true;
        break;
    case K::FrogNextPath:
        if (complete(ZKBlockColor::Gimmick, T::G_Frog, NoFloor, false))
            return 0;
        break;
    default:
        break;
    }
    const bool passValue =
        type == T::G_Cuckoo || type == T::G_Sweater || type == T::G_Butterfly || type == T::G_Phone;
    const int v =
        GetAspectValue(color, type, overlay, cover, floor, kind, unbeatable, passValue ? value01 : 0);
    if (IsPvp() || bonus || type == T::G_Duck1x1 || type == T::G_Duck2x2 || type == T::G_BigCandy2x2)
        return v;
    // From here on only the bonus is decided; v was already looked up with the real type. Missions
    // count some gimmicks under another one, so a lock key, for example, asks for the LockBox2x2
    // goal.
    ZKBlockColor c = color;
    ZKBlockType t = type;
    if (t == T::G_RabbitCandyBox)
        t = T::G_RabbitCandy;
    else if (t == T::G_Key)
        t = T::G_Car;
    else if (t == T::G_LockKey)
        t = T::G_LockBox2x2;
    else if (t == T::G_HeartRingBox)
    {
        c = ZKBlockColor::HpHeart;
        t = T::Normal;
    }
    // An aspect with nothing set would name no goal, so it is not asked about, except for an
    // animal, which is known by its kind alone.
    if (m_info &&
        (type != NoType || color != NoColor || overlay != NoOverlay || cover != NoCover || floor != NoFloor ||
         kind == K::Animal) &&
        m_info->HasOpenMissionTarget(c, t, overlay, cover, floor, kind == K::Animal, false))
        bonus = true;
    return v;
}

// Adds up the points of the block's parts, each looked up alone with the other fields empty. No
// block, or a colour numbered below HpHeart, scores 0.
int ZKBlockValueEvaluator::ScoreBlock(bool countJam, const ZKBlock* block) const
{
    if (!block || ZKToInt(block->Color) < ZKToInt(ZKBlockColor::HpHeart))
        return 0;
    const ZKBoardCell* cell = m_board->GetCell(block->Position);
    const ZKCellFloor floor = cell ? cell->Floor : NoFloor;
    const bool unbeatable = block->IsUsedUp();
    bool bonus = false;
    int s = ScoreAspect(block->Color, NoType, NoOverlay, NoCover, NoFloor, K::None, unbeatable,
                        block->CarriedValue, bonus);
    // A cuckoo is valued by its HP, the other types by the value they carry.
    s += ScoreAspect(NoColor, block->Type, NoOverlay, NoCover, NoFloor, K::None, unbeatable,
                     block->Type == T::G_Cuckoo ? block->Hp : block->CarriedValue.Get(), bonus);
    if (block->HasOverlay())
    {
        s += ScoreAspect(NoColor, NoType, block->Overlay, NoCover, NoFloor, K::None, false, 0, bonus);
        // ScoreDucksAbove passes over webbed single-cell ducks, so the bottom value of one is
        // added here, on its own cell.
        if (block->Overlay == ZKBlockOverlay::SpiderWeb && block->Type == T::G_Duck1x1)
            s += ScoreAspect(NoColor, NoType, NoOverlay, NoCover, NoFloor, K::Duck1x1Bottom, unbeatable, 0,
                             bonus);
    }
    if (block->HasCover())
        s += ScoreAspect(NoColor, NoType, NoOverlay, block->Cover, NoFloor, K::None, false, 0, bonus);
    if (floor != NoFloor && floor != ZKCellFloor::Jam)
        s += ScoreAspect(NoColor, NoType, NoOverlay, NoCover, floor, K::None, unbeatable, 0, bonus);
    // Points for a cell without jam count only while the window has jam somewhere and the caller
    // asks for them.
    if (countJam && m_board->CountFloorInWindow(ZKCellFloor::Jam) > 0 && floor != ZKCellFloor::Jam)
        s += ScoreAspect(NoColor, NoType, NoOverlay, NoCover, NoFloor, K::NotExistJam, unbeatable, 0, bonus);
    if (cell && !cell->IsPipe())
        s += ScoreDucksAbove(*cell, unbeatable, bonus);
    if (IsPvp())
    {
        static constexpr T Pulled[] = {T::G_Cannon,       T::G_SPCannon,    T::G_Tambourine,
                                       T::G_Firecracker,  T::G_WingBomb,    T::G_StripeBomb_X,
                                       T::G_StripeBomb_Y, T::G_DiamondBomb, T::G_CandyRainbow};
        const ZKUpstreamTypes upstream = ZKUpstreamTypes::Of(*m_board, block->Position.x, block->Position.y);
        // Counts types, not blocks: two normal cannons and a wing bomb upstream add the pull
        // points twice.
        for (T t : Pulled)
            if (upstream.Contains(t))
                s += Point(NoColor, NoType, NoOverlay, NoCover, NoFloor, K::PullGimmickBottom, false, 0);
    }
    // Added once however many aspects set the flag: a sum of 30 with a bonus of 100 gives 130.
    if (bonus)
        s += m_bonusPoint;
    return s;
}

int ZKBlockValueEvaluator::ScoreDucksAbove(const ZKBoardCell& cell, bool unbeatable, bool& bonus) const
{
    // A duck that falls onto this cell once it is emptied: the cells that
    // feed it, upwards, until the chain ends, loops back or meets nothing.
    int s = 0;
    const ZKBoardCell* first = m_board->GetFallFromCell(&cell);
    // The comparison with the start cell catches a chain that loops back to it; the limit ends one
    // that circles without ever coming back.
    const int limit = m_board->GetWidth() * m_board->GetHeight();
    int steps = 0;
    for (const ZKBoardCell* c = first; c && c != &cell && steps < limit;
         c = m_board->GetFallFromCell(c), ++steps)
    {
        const ZKBlock* b = m_board->GetBlock(c->Position);
        if (!b || !ZKBlock::IsColored(b->Color))
            break;
        const bool sameRow = c->Position.y == first->Position.y;
        if (b->Type == T::G_Duck2x2 && (sameRow || m_board->IsPipeLinked(&cell, c)))
            s += ScoreAspect(NoColor, NoType, NoOverlay, NoCover, NoFloor, K::Duck2x2Bottom, unbeatable, 0,
                             bonus);
        if (b->Type == T::G_Duck1x1 && b->Overlay != ZKBlockOverlay::SpiderWeb &&
            ((sameRow && !m_board->HasWallBetween(cell.Position, first->Position)) ||
             (!sameRow && m_board->IsPipeLinked(&cell, c))))
            s += ScoreAspect(NoColor, NoType, NoOverlay, NoCover, NoFloor, K::Duck1x1Bottom, unbeatable, 0,
                             bonus);
    }
    if (cell.CurrentPortalRole == ZKPortalRole::Dest)
        if (const ZKBlock* partner = m_board->GetBlock(cell.PortalLink))
            if (partner->Type == T::G_Duck1x1 && partner->Overlay != ZKBlockOverlay::SpiderWeb)
                s += ScoreAspect(NoColor, NoType, NoOverlay, NoCover, NoFloor, K::Duck1x1Bottom, unbeatable,
                                 0, bonus);
    return s;
}

// Scans row by row and keeps the top scorers. With scores 0, 5, 3 and 5, the first 5 lifts best
// from 1 to 5, the 3 goes to the low list, and the draw is between the two fives. The low list is
// used only when no block reaches 1.
ZKBlock* ZKBlockValueEvaluator::PickTarget(bool excludeWingBombs, bool countJam)
{
    m_lowTargets.clear();
    m_bestTargets.clear();
    if (!m_board || !m_random)
        return nullptr;
    int best = 1;
    for (int y = m_board->GetTop(); y < m_board->GetBottom(); ++y)
        for (int x = m_board->GetLeft(); x < m_board->GetRight(); ++x)
        {
            ZKBlock* b = m_board->GetBlock(x, y);
            if (!IsTargetCandidate(excludeWingBombs, b))
                continue;
            const int s = ScoreBlock(countJam, b);
            if (s < best)
            {
                m_lowTargets.push_back(b);
                continue;
            }
            if (s > best)
            {
                m_bestTargets.clear();
                best = s;
            }
            const bool perHp =
                b->Type == T::G_CookieBox2x2 || b->Type == T::G_IceBrickBox2x2 || b->Type == T::G_Light3x3;
            // One entry per HP makes a tough box more likely: at HP 4, against one ordinary block
            // of equal score, it holds 4 of the 5 entries.
            const int copies = perHp ? std::max(1, b->Hp) : 1;
            for (int i = 0; i < copies; ++i)
                m_bestTargets.push_back(b);
        }
    std::vector<ZKBlock*>& from = m_bestTargets.empty() ? m_lowTargets : m_bestTargets;
    if (from.empty())
        return nullptr;
    // One random number is taken, and none when there is no target. The index follows the scan
    // order, so a change to that order changes the result for the same random state.
    const int32_t i = m_random->Next() % static_cast<int32_t>(from.size());
    return from[static_cast<size_t>(i)];
}
