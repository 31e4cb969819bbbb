/*
 * Plays the blasts, shock waves and board shakes for merged special blocks and for gimmick bombs,
 * through the kind port. Many kinds only specialise Present and play everything in one call, built
 * from the small helpers for stripes, diagonals, bombs and fish. Others run over time: the stripe
 * and candy bomb merge in two phases, the rainbow merges along a timetable that calls for one
 * target after another, and the double fish by each target's flight time. Without a port the
 * effects are left out, but the timed kinds still go through their steps and finish.
 */
#include "ZKRenderProcessors.h"

#include "ZKBlockPropertyData.h"
#include "ZKBlockRecord.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameUtil.h"

namespace
{
using Shape = ZKVirtualShockShape;

void Stripe(ZKIRenderKindPort& port, ZKBlockColor color, ZKGridPoint cell, bool horizontal)
{
    // The last argument is the reverse of horizontal: a horizontal stripe passes false here and
    // takes the StripeX wave below.
    port.PlayBlockStripe(color, cell, !horizontal);
    port.PlayShockWave(cell, horizontal ? Shape::StripeX : Shape::StripeY, false);
}

void Diagonal(ZKIRenderKindPort& port, ZKBlockColor color, ZKGridPoint cell)
{
    port.PlayBlockDiagonal(color, cell);
    port.PlayDiagonalShockWave(cell);
}

// The fish's target takes its hit, unless it is a bare gift box, which
// opens by its own presentation.
bool IsBareGift(const ZKBlockRecord& target)
{
    // An overlay or a cover makes the gift box count as an ordinary target again.
    return target.Type == ZKBlockType::G_GiftBox && target.Overlay == ZKBlockOverlay::None &&
           target.Cover == ZKBlockCover::None;
}

void HitTarget(ZKIRenderKindPort& port, const ZKBlockRecord& target)
{
    if (!IsBareGift(target))
        port.PlayShockWave(target.Position, Shape::Circle, false);
}

// A fish merge: its target's hit (the target shown as the board left it:
// no destroy list carries it), then the carried special at the target's
// cell (the record's own cell without a target).
template <class Show, class Carried>
void PresentFish(ZKIRenderKindPort* port, Show show, const ZKRenderData& data, Carried carried)
{
    // The target is refreshed before the port check, so it is brought up to date even when no
    // effect can play. With RecordB at (4,2) and the record's cell at (1,1) the carried special
    // plays at (4,2); without RecordB it plays at (1,1). A bare gift box skips the refresh and the
    // hit, yet the carried special still plays on its cell.
    const auto& r = static_cast<const ZKRenderFields_Pair&>(data);
    if (r.RecordB && !IsBareGift(*r.RecordB))
        show(*r.RecordB);
    if (!port)
        return;
    if (r.RecordB)
        HitTarget(*port, *r.RecordB);
    carried(*port, r, r.RecordB ? r.RecordB->Position : r.Cell);
}
} // namespace

template <> void ZKRenderProcessor_ProcessFishStripe::Present(const ZKRenderData& data)
{
    PresentFish(Kinds(), [this](const ZKBlockRecord& t) { Refresh(t); }, data,
                [](ZKIRenderKindPort& port, const ZKRenderFields_Pair& r, ZKGridPoint cell)
                {
                    // The record's type decides the stripe's direction, while the cell is the one
                    // PresentFish has chosen.
                    Stripe(port, r.Color, cell, ZKIsHorizontalStripe(r.Type));
                    port.PlayBoardAnimation(ZKRenderBoardAnimation::Scale);
                });
}

template <> void ZKRenderProcessor_ProcessFishDiagonal::Present(const ZKRenderData& data)
{
    PresentFish(Kinds(), [this](const ZKBlockRecord& t) { Refresh(t); }, data,
                [](ZKIRenderKindPort& port, const ZKRenderFields_Pair& r, ZKGridPoint cell)
                {
                    Diagonal(port, r.Color, cell);
                    port.PlayBoardAnimation(ZKRenderBoardAnimation::Scale);
                });
}

template <> void ZKRenderProcessor_ProcessFishCandyBomb::Present(const ZKRenderData& data)
{
    PresentFish(Kinds(), [this](const ZKBlockRecord& t) { Refresh(t); }, data,
                [](ZKIRenderKindPort& port, const ZKRenderFields_Pair& r, ZKGridPoint cell)
                {
                    // The blast takes the colour of the target when there is one, and the record's
                    // own colour otherwise.
                    port.PlayDiamondBombBoom(r.RecordB ? r.RecordB->Color : r.Color, cell);
                    port.PlayShockWave(cell, Shape::Around, true);
                    port.PlayBoardAnimation(ZKRenderBoardAnimation::EarthQuake);
                });
}

template <> void ZKRenderProcessor_ProcessStripeStripe::Present(const ZKRenderData& data)
{
    const auto& r = static_cast<const ZKRenderFields_Cell&>(data);
    if (ZKIRenderKindPort* port = Kinds())
    {
        // Both directions from the same cell give a cross.
        Stripe(*port, r.Color, r.Cell, true);
        Stripe(*port, r.Color, r.Cell, false);
        port->PlayBoardAnimation(ZKRenderBoardAnimation::Scale);
    }
}

template <> void ZKRenderProcessor_ProcessStripeDiagonal::Present(const ZKRenderData& data)
{
    const auto& r = static_cast<const ZKRenderFields_Pair&>(data);
    if (ZKIRenderKindPort* port = Kinds())
    {
        Stripe(*port, r.Color, r.Cell, ZKIsHorizontalStripe(r.Type));
        Diagonal(*port, r.Color, r.Cell);
        port->PlayBoardAnimation(ZKRenderBoardAnimation::Scale);
    }
}

template <> void ZKRenderProcessor_ProcessDiagonalCandyBomb::Present(const ZKRenderData& data)
{
    // The second and third cells are those of the two snapshots, when
    // there are any.
    const auto& r = static_cast<const ZKRenderFields_Pair&>(data);
    ZKIRenderKindPort* port = Kinds();
    if (!port)
        return;
    Diagonal(*port, r.Color, r.Cell);
    // Either snapshot may be null, and an x of -1 marks one without a cell. So one to three
    // diagonals play, all in the record's colour.
    for (const ZKBlockRecord* more : {r.RecordA, r.RecordB})
        if (more && more->Position.x != -1)
            Diagonal(*port, r.Color, more->Position);
    port->PlayBoardAnimation(ZKRenderBoardAnimation::Scale);
}

template <> void ZKRenderProcessor_ProcessDiagonalDiagonal::Present(const ZKRenderData& data)
{
    const auto& r = static_cast<const ZKRenderFields_Pair&>(data);
    if (ZKIRenderKindPort* port = Kinds())
    {
        // Two diagonals add both stripes to the diagonal blast, all from the one cell.
        Diagonal(*port, r.Color, r.Cell);
        Stripe(*port, r.Color, r.Cell, false);
        Stripe(*port, r.Color, r.Cell, true);
        port->PlayBoardAnimation(ZKRenderBoardAnimation::Scale);
    }
}

namespace
{
// A bomb gimmick's snapshot blasts at its cell with the quake.
void BombBoom(ZKIRenderKindPort* port, const ZKRenderData& data, bool extended)
{
    // The extended flag widens nothing by itself here; it is handed to both the blast and the
    // shock wave, so the two always agree.
    const ZKBlockRecord* b = static_cast<const ZKRenderFields_Snapshot&>(data).Record;
    if (!port || !b)
        return;
    port->PlayBlockBoom(b->Color, b->Position, extended);
    port->PlayShockWave(b->Position, Shape::Around, extended);
    port->PlayBoardAnimation(ZKRenderBoardAnimation::EarthQuake);
}
} // namespace

// The mask is four bits, as the one-side entries show: 1 is L, 2 is R, 4 is U and 8 is D. So 5 (1
// + 4) picks 2LT, and 7 (1 + 2 + 4) leaves D open and picks 3D. The index is the mask itself, so
// the order of the table must not change.
std::string_view ZKBlackBlockBoomSprite(int32_t mask)
{
    // Three-side bursts are named after their one open side.
    static constexpr std::string_view Sprites[16] = {
        "G_BlackBoom_0",   "G_BlackBoom_1L",  "G_BlackBoom_1R",  "G_BlackBoom_2RL",
        "G_BlackBoom_1U",  "G_BlackBoom_2LT", "G_BlackBoom_2RT", "G_BlackBoom_3D",
        "G_BlackBoom_1D",  "G_BlackBoom_2LB", "G_BlackBoom_2RB", "G_BlackBoom_3U",
        "G_BlackBoom_2UD", "G_BlackBoom_3R",  "G_BlackBoom_3L",  "G_BlackBoom_4"};
    // A mask outside 0 to 15, such as -1 or 16, falls back to the first sprite. The returned view
    // points at a literal and stays valid.
    return mask >= 0 && mask < 16 ? Sprites[mask] : Sprites[0];
}

template <> void ZKRenderProcessor_ProcessGimmickWingBomb::Present(const ZKRenderData& data)
{
    const ZKBlockRecord* b = static_cast<const ZKRenderFields_Snapshot&>(data).Record;
    ZKIRenderKindPort* port = Kinds();
    if (!port || !b)
        return;
    // Unlike the bombs that go through BombBoom, this one has its own blast, without a colour, and
    // a Circle wave.
    port->PlayWingBombBoom(b->Position);
    port->PlayShockWave(b->Position, Shape::Circle, false);
    port->PlayBoardAnimation(ZKRenderBoardAnimation::EarthQuake);
}

template <> void ZKRenderProcessor_ProcessGimmickStripeBomb::Present(const ZKRenderData& data)
{
    BombBoom(Kinds(), data, false);
}

template <> void ZKRenderProcessor_ProcessGimmickBigBomb::Present(const ZKRenderData& data)
{
    BombBoom(Kinds(), data, true);
}

// Two diamond bombs: the big bomb's blast.
template <> void ZKRenderProcessor_ProcessCandyBombCandyBomb::Present(const ZKRenderData& data)
{
    BombBoom(Kinds(), data, true);
}

template <> void ZKRenderProcessor_ProcessGimmickDiamondBomb::Present(const ZKRenderData& data)
{
    const auto& r = static_cast<const ZKRenderFields_Cell&>(data);
    ZKIRenderKindPort* port = Kinds();
    if (!port)
        return;
    // The flag only selects the full or the small blast; the wave and the quake are the same for
    // both.
    if (r.Flag)
        port->PlayDiamondBombBoom(r.Color, r.Cell);
    else
        port->PlayDiamondBombBoomSmall(r.Color, r.Cell);
    port->PlayShockWave(r.Cell, Shape::Around, true);
    port->PlayBoardAnimation(ZKRenderBoardAnimation::EarthQuake);
}

template <> void ZKRenderProcessor_ProcessSpecialBlackBlock::Present(const ZKRenderData& data)
{
    const auto& r = static_cast<const ZKRenderFields_Cell&>(data);
    ZKIRenderKindPort* port = Kinds();
    if (!port)
        return;
    // Value serves as the side mask for the sprite name, and the flag is passed on unchanged.
    port->PlayBlackBlockBoom(ZKBlackBlockBoomSprite(r.Value), r.Cell, r.Flag);
    port->PlayShockWave(r.Cell, Shape::Circle, false);
    port->PlayBoardAnimation(ZKRenderBoardAnimation::EarthQuake);
}

template <> bool ZKRenderProcessor_ProcessCandyRainbowCandyRainbow::Begin(ZKRenderData& data)
{
    // In Begin: the blast shows even when the merge is cut off before its
    // first step.
    if (ZKIRenderKindPort* port = Kinds())
        port->PlayBlockBoomBigCandy(static_cast<const ZKRenderFields_Cell&>(data).Cell);
    return true;
}

bool ZKRenderProcessor_ProcessStripeCandyBomb::Begin(ZKRenderData& data)
{
    // Only a pointer is kept, so the render data has to stay alive until the last Update.
    m_data = &static_cast<const ZKRenderData_ProcessStripeCandyBomb&>(data);
    m_phase = 0;
    m_wait = 0.0f;
    return true;
}

void ZKRenderProcessor_ProcessStripeCandyBomb::Update()
{
    const ZKRenderData_ProcessStripeCandyBomb& r = *m_data;
    ZKIRenderKindPort* port = Kinds();
    if (m_phase == 0)
    {
        if (port)
        {
            // A colourless merge (a gimmick's) draws both bombs colourless.
            const bool colourless = r.SecondColor == ZKBlockColor::Gimmick;
            const ZKRenderSprite diamond{colourless ? ZKBlockColor::None : r.SecondColor, ZKBlockType::G_DiamondBomb};
            const ZKRenderSprite stripe{colourless ? ZKBlockColor::None : r.Color, r.Type};
            // The merge picture sits on the second block's cell when there is one, but both shock
            // waves start from the record's cell.
            port->PlayStripeBombMerge(r.RecordB ? r.RecordB->Position : r.Cell, diamond, stripe);
            port->PlayBoardAnimation(ZKRenderBoardAnimation::EarthQuake);
            port->PlayShockWave(r.Cell, Shape::StripeX, true);
        }
        // The pause counts from the merge's start, not from this step.
        m_wait = ZKRenderBlockTuning(Services()).m_StripeBombVStartTime;
        // The phase moves on without a port too. Because of the return, the second blast comes in
        // a later Update at the earliest, even with a wait of 0.
        m_phase = 1;
        return;
    }
    // With a wait of 0.3 s and a first step at 0.1 s, the second blast is due at 0.3 s, not at 0.4
    // s.
    if (GetElapsedTime() < m_wait)
        return;
    if (port)
    {
        port->PlayBoardAnimation(ZKRenderBoardAnimation::EarthQuake);
        port->PlayShockWave(r.Cell, Shape::StripeY, true);
    }
    FinishWhenBlockListDone();
}

bool ZKRenderRainbowMerge::BeginMerge(const ZKRenderFields_Pair& record, bool sphere, bool turns)
{
    // Kept for PresentTarget, which is given only the target. Both are set before the timetable
    // starts, so no target can meet old values.
    m_cell = record.Cell;
    m_turns = turns;
    StartTimetable(record.Records, 0.0f);
    const ZKGamePropertyData& t = Tuning();
    // The sphere's time is worked out from the number of records, so more targets are taken into
    // account by the same tuning values that go in here.
    if (ZKIRenderKindPort* port = Kinds(); port && sphere)
        port->PlayCandyLightningSphere(m_cell, ZKRenderDirectionTime(static_cast<int>(record.Records.size()),
                                                                     t.m_CandyBlockDirectionPerTime,
                                                                     t.m_CandyBlockDirectionPerTimeAcceleration));
    return true;
}

void ZKRenderRainbowMerge::PresentTarget(const ZKBlockRecord& target)
{
    if (ZKIRenderKindPort* port = Kinds())
    {
        // The target's position goes first and the merge's cell second.
        port->PlayBlockCandyLightning(target.Position, m_cell);
        port->PlayCandyLightningHit(target.Position);
        port->PlayShockWave(target.Position, Shape::CandyRainbowHit, false);
    }
    ZKIRenderBlock* block = FindBlock(target.Uid);
    // Only a merge that turns blocks redraws a target made into a stripe; the highlight follows
    // the refresh, and only if the block has a view.
    if (m_turns && target.IsMadeStripe)
    {
        Refresh(target);
        if (block)
            block->PlayHighlight();
    }
    // Done for each target with a view, turned or not, so the jam shown follows the record.
    if (block)
        block->SetActiveJam(target.CarriesJam);
}

bool ZKRenderProcessor_ProcessCandyRainbowNormal::Begin(ZKRenderData& data)
{
    const auto& r = static_cast<const ZKRenderData_ProcessCandyRainbowNormal&>(data);
    // A set flag means no sphere. This merge passes false for turns, so it leaves made stripes
    // alone.
    return BeginMerge(r, !r.Flag, false);
}

bool ZKRenderProcessor_ProcessCandyRainbowOther::Begin(ZKRenderData& data)
{
    return BeginMerge(static_cast<const ZKRenderData_ProcessCandyRainbowOther&>(data), true, true);
}

float ZKRenderCellFlightTime(ZKGridPoint from, ZKGridPoint to, float minimum, float standard, float perStandard)
{
    // Written as a negation so that NaN is caught along with zero and negative distances;
    // GetMoveDuration then only gets a positive standard distance.
    if (!(standard > 0.0f))
        return minimum;
    const auto cell = [](ZKGridPoint c) { return ZKFloatPoint{static_cast<float>(c.x), static_cast<float>(c.y)}; };
    return ZKIngameUtil::GetMoveDuration(cell(from), cell(to), minimum, standard, perStandard);
}

float ZKRenderFishFlightTime(ZKGridPoint from, ZKGridPoint to, const ZKGamePropertyData& t)
{
    return ZKRenderCellFlightTime(from, to, t.m_FishDirectionMinTime, t.m_DestroyBlockMoveStandardDistance,
                                  t.m_FishDirectionTime);
}

bool ZKRenderProcessor_ProcessFishFish::Begin(ZKRenderData& data)
{
    const auto& r = static_cast<const ZKRenderData_ProcessFishFish&>(data);
    // The list outlives a single run, so it is emptied first. Null records are dropped here, which
    // lets Update use each pointer unchecked.
    m_targets.clear();
    for (const ZKBlockRecord* target : r.Records)
        if (target)
            m_targets.push_back({target, ZKRenderFishFlightTime(r.Cell, target->Position, Tuning())});
    return true;
}

void ZKRenderProcessor_ProcessFishFish::Update()
{
    ZKIRenderKindPort* port = Kinds();
    // The index moves only past targets that stay, since erase shifts the next one into its place.
    // With times 0.2, 0.5 and 0.3 at 0.4 s elapsed, the first is removed, 0.5 slides to index 0
    // and stays, and 0.3 is then removed at index 1.
    for (size_t i = 0; i < m_targets.size();)
    {
        // The comparison is strict: a target whose time equals the elapsed time waits for the next
        // Update.
        if (!(m_targets[i].Time < GetElapsedTime()))
        {
            ++i;
            continue;
        }
        // This refers to the record itself, not to the list entry, so it is still valid after the
        // erase.
        const ZKBlockRecord& target = *m_targets[i].Record;
        m_targets.erase(m_targets.begin() + static_cast<std::ptrdiff_t>(i));
        if (port)
            HitTarget(*port, target);
        if (!IsBareGift(target))
            Refresh(target);
    }
    // A merge without targets gets here on its first Update; otherwise the last hit has to be
    // shown first.
    if (m_targets.empty())
        FinishWhenBlockListDone();
}
