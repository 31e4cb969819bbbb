// Swaps: merges of two special blocks, rainbow swaps and plain swaps.

#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBlockTypeRule.h"
#include "ZKBoardModel.h"
#include "ZKIMatchPatterns.h"
#include "ZKIRenderSink.h"
#include "ZKIngameInfoData.h"
#include "ZKMatchPairRules.h"
#include "ZKRandom.h"
#include "ZKStableSort.h"

#include <algorithm>

namespace
{
using T = ZKBlockType;

// Groups block types that merge alike. Both stripe directions fall into one family, so the merge
// rules need not tell them apart.
enum class Family
{
    None,
    Wing,
    Stripe,
    Diamond,
    Rainbow,
};

Family FamilyOf(ZKBlockType type)
{
    switch (type)
    {
    case T::G_WingBomb:
        return Family::Wing;
    case T::G_StripeBomb_X:
    case T::G_StripeBomb_Y:
        return Family::Stripe;
    case T::G_DiamondBomb:
        return Family::Diamond;
    case T::G_CandyRainbow:
        return Family::Rainbow;
    default:
        return Family::None;
    }
}

// The ten pairs in the order they are tried.
enum class MergeRow
{
    None = 0,
    WingWing = 1,
    WingStripe,
    WingDiamond,
    StripeStripe,
    StripeDiamond,
    DiamondDiamond,
    WingRainbow,
    StripeRainbow,
    RainbowRainbow,
    DiamondRainbow,
};

// The order of the two blocks doesn't matter: a stripe with a wing gives WingStripe just as a wing
// with a stripe does. A pair with a block outside the four families ends as None, which leads
// DispatchMerge to the rainbow and block merge.
MergeRow RowOf(ZKBlockType a, ZKBlockType b)
{
    const Family fa = FamilyOf(a);
    const Family fb = FamilyOf(b);
    auto is = [&](Family x, Family y) { return (fa == x && fb == y) || (fa == y && fb == x); };
    if (is(Family::Wing, Family::Wing))
        return MergeRow::WingWing;
    if (is(Family::Wing, Family::Stripe))
        return MergeRow::WingStripe;
    if (is(Family::Wing, Family::Diamond))
        return MergeRow::WingDiamond;
    if (is(Family::Stripe, Family::Stripe))
        return MergeRow::StripeStripe;
    if (is(Family::Stripe, Family::Diamond))
        return MergeRow::StripeDiamond;
    if (is(Family::Diamond, Family::Diamond))
        return MergeRow::DiamondDiamond;
    if (is(Family::Wing, Family::Rainbow))
        return MergeRow::WingRainbow;
    if (is(Family::Stripe, Family::Rainbow))
        return MergeRow::StripeRainbow;
    if (is(Family::Rainbow, Family::Rainbow))
        return MergeRow::RainbowRainbow;
    if (is(Family::Diamond, Family::Rainbow))
        return MergeRow::DiamondRainbow;
    return MergeRow::None;
}

using ZKMatchPairRules::IsRainbowMergeColor;
} // namespace

// PairBlocks fills both pointers, and they are dereferenced only after it has returned true.
bool ZKBlockHitProcessor::IsMergePair(ZKGridPoint a, ZKGridPoint b) const
{
    const ZKBlock* ba = nullptr;
    const ZKBlock* bb = nullptr;
    return ZKMatchPairRules::PairBlocks(m_refs.Board, this, a, b, ba, bb) &&
           ZKMatchPairRules::IsMergePair(*ba, *bb);
}

bool ZKBlockHitProcessor::IsRainbowSwapPair(ZKGridPoint a, ZKGridPoint b) const
{
    const ZKBlock* ba = nullptr;
    const ZKBlock* bb = nullptr;
    return ZKMatchPairRules::PairBlocks(m_refs.Board, this, a, b, ba, bb) &&
           ZKMatchPairRules::IsSwapPair(*ba, *bb);
}

// Jam under either block spreads to both cells. The flag is also kept on both records, because the
// merge effects read it from there later.
bool ZKBlockHitProcessor::SpreadJamBetween(ZKBlockRecord* a, ZKBlockRecord* b, float delay)
{
    const bool jam = IsOnJam(a->Position) || IsOnJam(b->Position);
    if (jam)
    {
        MakeJam(a->Position, delay);
        MakeJam(b->Position, delay);
    }
    a->CarriesJam = b->CarriesJam = jam;
    return jam;
}

// Refuses a pair before anything on the board is touched, then spreads the jam, runs the merge and
// books it. The two records are owned here and released on each way out, so whatever keeps one
// longer has to clone it.
bool ZKBlockHitProcessor::MergeSpecialPair(ZKGridPoint from, ZKGridPoint to)
{
    ZKBoardModel& board = *m_refs.Board;
    ZKBlock* fa = board.GetBlock(from);
    ZKBlock* fb = board.GetBlock(to);
    // The blocks fetched above may be null up to this test; they are dereferenced only once the
    // pair is accepted.
    if (!IsMergePair(from, to))
    {
        m_swapMadeMatch = false;
        return false;
    }
    ZKBlockRecord* a = ZKBlockRecord::Create(*fa, 0.0f);
    ZKBlockRecord* b = ZKBlockRecord::Create(*fb, 0.0f);
    // A pair no handler takes must leave the board as it was: the check
    // comes before the jam and the marks.
    const MergeRow row = RowOf(a->Type, b->Type);
    if (row == MergeRow::None)
    {
        // No row fits, so the only merge left is a rainbow with an ordinary block, and the
        // partner's colour decides whether it can go ahead.
        const ZKBlockColor c = a->Type == T::G_CandyRainbow ? b->GetMatchColor() : a->GetMatchColor();
        if (!IsRainbowMergeColor(c))
        {
            ZKBlockRecord::Release(a);
            ZKBlockRecord::Release(b);
            m_swapMadeMatch = false;
            return false;
        }
    }
    // Has to come before DispatchMerge, whose stripe, diamond and rainbow effects read CarriesJam.
    SpreadJamBetween(a, b, MergeTime());
    DispatchMerge(a, b);
    RunStepUpdates();
    if (!IsFinishPhase())
        ++m_mergeCount;
    m_refs.Info->CountSpecialMerge();
    CountQuest(ZKQuestCountKind::SpecialBlockMerge, 1, to, MergeTime());
    m_swapMadeMatch = true;
    ZKBlockRecord::Release(a);
    ZKBlockRecord::Release(b);
    return true;
}

// Closes a merge after its effect has been set off. Block b is destroyed at its own cell, and a is
// given b's cell as its target unless both stay where they are.
void ZKBlockHitProcessor::CommonMergeFrame(ZKGradePointEvent event, float eventDelay,
                                           ZKRenderData_MergeSuccess* success, const ZKBlockRecord* a,
                                           const ZKBlockRecord* b, bool bothAtOwnCells, float duration)
{
    (void)event;
    (void)eventDelay;
    DestroyAtRecord(b, MergeTime(), ZKGridPoint::None());
    DestroyAtRecord(a, MergeTime(), bothAtOwnCells ? ZKGridPoint::None() : b->Position);
    if (success)
    {
        // The render entry gets clones, since MergeSpecialPair releases the originals when it
        // returns. IsAltDestroy is set by hand so that it arrives whatever Clone carries over.
        success->RecordA = ZKBlockRecord::Clone(a);
        success->RecordB = ZKBlockRecord::Clone(b);
        success->RecordA->IsAltDestroy = a->IsAltDestroy;
        success->RecordB->IsAltDestroy = b->IsAltDestroy;
        success->Time = duration;
    }
}

// Picks the effect by the row of the pair. Both records must still give the cells of the two
// blocks, and b's cell is the centre of most effects.
bool ZKBlockHitProcessor::DispatchMerge(ZKBlockRecord* a, ZKBlockRecord* b)
{
    ZKBoardModel& board = *m_refs.Board;
    const MergeRow row = RowOf(a->Type, b->Type);
    if (row == MergeRow::None)
        return MergeRainbowWithBlock(a, b);
    const float mt = MergeTime();
    static constexpr ZKGradePointEvent Events[] = {
        ZKGradePointEvent::None,
        ZKGradePointEvent::MergeWingWing,
        ZKGradePointEvent::MergeWingStripe,
        ZKGradePointEvent::MergeWingDiamondBomb,
        ZKGradePointEvent::MergeStripeStripe,
        ZKGradePointEvent::MergeStripeDiamondBomb,
        ZKGradePointEvent::MergeDiamondBombDiamondBomb,
        ZKGradePointEvent::MergeWingRainbow,
        ZKGradePointEvent::MergeStripeCandyRainbow,
        ZKGradePointEvent::MergeCandyRainbowCandyRainbow,
        ZKGradePointEvent::MergeDiamondBombCandyRainbow,
    };
    // A stripe with a diamond scores at once, the other rows after the merge time.
    AddGradePoints(Events[static_cast<int>(row)], 0, row == MergeRow::StripeDiamond ? 0.0f : mt);
    auto* success = m_refs.Render->Queue<ZKRenderData_MergeSuccess>(0.0f);
    // Both blocks are taken by the merge: its own effect passes over them.
    for (const ZKBlockRecord* r : {a, b})
        if (ZKBlock* blk = board.GetBlock(r->Position))
            blk->IsMatched = true;

    // In a merge of two wings this is a, so the flights below take a's colour. In rows without a
    // wing the two names carry no meaning and are not read.
    const ZKBlockRecord* wing = a->Type == T::G_WingBomb ? a : b;
    const ZKBlockRecord* other = wing == a ? b : a;
    const bool doubleWing = m_refs.Info->HasWingBoost;
    // Sets the wing off at the target cell instead of its own. A clone is moved there, because the
    // original position is still needed to destroy the block at the end.
    auto fireWingAtB = [&](const ZKBlockRecord* w)
    {
        ZKBlockRecord* clone = ZKBlockRecord::Clone(w);
        clone->Position = b->Position;
        clone->Uid = w->Uid;
        clone->Delay = mt;
        ActivateWingBomb(clone);
        ZKBlockRecord::Release(clone);
    };
    bool ownCells = false;
    float duration = mt;
    switch (row)
    {
    case MergeRow::WingWing:
        // Each wing goes off at its own cell and sends its own flight.
        for (const ZKBlockRecord* w : {a, b})
        {
            ZKBlockRecord* clone = ZKBlockRecord::Clone(w);
            clone->Delay = mt;
            ActivateWingBomb(clone);
            QueueFlight(clone, false);
            ZKBlockRecord::Release(clone);
        }
        // Together with the two flights above this makes five, or seven with the wing boost.
        for (int i = 0; i < 3; ++i)
            QueueWingFlight(false, b, wing->Color, T::G_WingBomb, mt);
        if (doubleWing)
            for (int i = 0; i < 2; ++i)
                QueueWingFlight(true, b, wing->Color, T::G_WingBomb, mt);
        break;
    case MergeRow::WingStripe:
    case MergeRow::WingDiamond:
        fireWingAtB(wing);
        // The flight carries the partner's type to its goal, which for a stripe keeps its
        // direction. The extra flight of the wing boost carries a plain wing.
        QueueWingFlight(false, b, wing->Color, row == MergeRow::WingDiamond ? T::G_DiamondBomb : other->Type,
                        mt);
        if (doubleWing)
            QueueWingFlight(true, b, wing->Color, T::G_WingBomb, mt);
        break;
    case MergeRow::StripeStripe:
        FireStripeCross(a, b, mt);
        break;
    case MergeRow::StripeDiamond:
    {
        const ZKBlockRecord* stripe = FamilyOf(a->Type) == Family::Stripe ? a : b;
        const ZKBlockRecord* diamond = stripe == a ? b : a;
        FireStripeDiamondLines(a, b, stripe->Color, diamond->Color, b->Position, mt);
        ownCells = true;
        // The success entry gets no duration here, and both blocks are destroyed at their own
        // cells, though the lines themselves still wait for the merge time.
        duration = 0.0f;
        break;
    }
    case MergeRow::DiamondDiamond:
    {
        if (auto* r = m_refs.Render->Queue<ZKRenderData_ProcessCandyBombCandyBomb>(mt))
            r->Record = ZKBlockRecord::Clone(b);
        const ZKGridPoint c = b->Position;
        HitDiamondArea(b->Uid, c.x - 3, c.x + 3, c.y - 3, c.y + 3, IsOnJam(c) || b->CarriesJam,
                       m_refs.Settings.BombEffectAroundDirectDelayTime + mt);
        break;
    }
    case MergeRow::WingRainbow:
    case MergeRow::StripeRainbow:
    case MergeRow::DiamondRainbow:
    {
        const ZKBlockRecord* rainbow = a->Type == T::G_CandyRainbow ? a : b;
        const ZKBlockRecord* turned = rainbow == a ? b : a;
        // The base colour is kept apart from the colour that is hunted. A partner of colour
        // Gimmick has no matching blocks to look for, so the most common colour on the board is
        // hunted instead, while turned blocks still get the base colour.
        const ZKBlockColor base = turned->GetMatchColor();
        ZKBlockColor color = base;
        if (color == ZKBlockColor::Gimmick)
            color = board.GetMostCommonColor(m_refs.Info, false);
        const ZKBlockType newType = row == MergeRow::WingRainbow     ? T::G_WingBomb
                                    : row == MergeRow::StripeRainbow ? T::G_StripeBomb_X
                                                                     : T::G_DiamondBomb;
        duration = mt + RainbowTurnColor(rainbow, color, base, newType, mt);
        // Set on the originals before CommonMergeFrame copies the flag to its clones.
        if (row == MergeRow::DiamondRainbow)
            a->IsAltDestroy = b->IsAltDestroy = true;
        break;
    }
    case MergeRow::RainbowRainbow:
    {
        if (auto* r = m_refs.Render->Queue<ZKRenderData_ProcessCandyRainbowCandyRainbow>(mt))
            r->Cell = b->Position;
        // The burst covers the whole board. Specials it gathers are fired only after it is done,
        // so they don't go off in the middle of the sweep.
        RecordList& specials = TakeRecordList();
        BurstArea(static_cast<float>(b->Position.x), static_cast<float>(b->Position.y), b, board.GetLeft(),
                  board.GetRight(), board.GetTop(), board.GetBottom(),
                  m_refs.Settings.BigCandy2x2DirectIntervalByDistance, mt, specials);
        ActivateSpecials(specials);
        ownCells = true;
        break;
    }
    case MergeRow::None:
        break;
    }
    CommonMergeFrame(Events[static_cast<int>(row)], mt, success, a, b, ownCells, duration);
    return true;
}

// Fires one row and one column through b's cell. The upper bounds are exclusive, so c.y to c.y + 1
// is a single row: with b at (3,4) the row is 4 and the column 3.
void ZKBlockHitProcessor::FireStripeCross(const ZKBlockRecord* a, const ZKBlockRecord* b, float delay)
{
    if (auto* r = m_refs.Render->Queue<ZKRenderData_ProcessStripeStripe>(delay))
    {
        r->Color = a->Color;
        r->Cell = b->Position;
    }
    const ZKBoardModel& board = *m_refs.Board;
    const ZKGridPoint c = b->Position;
    const bool jam = a->CarriesJam || IsOnJam(c);
    const float per = m_refs.Settings.StripeDestroyIntervalPerBlock;
    HitStripeLines(b->Uid, c, board.GetLeft(), board.GetRight(), c.y, c.y + 1, T::G_StripeBomb_X, delay, per,
                   jam);
    HitStripeLines(b->Uid, c, c.x, c.x + 1, board.GetTop(), board.GetBottom(), T::G_StripeBomb_Y, delay, per,
                   jam);
}

// Turns blocks of the hunted colour into specials and returns the time the spread needs for the
// number of blocks it reached. The new specials don't fire here: they wait in
// m_rainbowMadeSpecials for ExecutePendingRainbowSpecials.
float ZKBlockHitProcessor::RainbowTurnColor(const ZKBlockRecord* rainbow, ZKBlockColor color,
                                            ZKBlockColor baseColor, ZKBlockType newType, float startDelay)
{
    auto* r = m_refs.Render->Queue<ZKRenderData_ProcessCandyRainbowOther>(startDelay);
    RecordList& turned = TakeRecordList();
    RecordList& specials = TakeRecordList();
    const float step = m_refs.Settings.CandyBlockDirectionPerTime;
    const float dec = m_refs.Settings.CandyBlockDirectionPerTimeAcceleration;
    SpreadRainbow(rainbow, turned, color, MergeTime(), step, dec, baseColor, newType, specials);
    // IsMadeStripe is set on every turned block, wings and diamonds included, so this picks out
    // all the new specials and leaves blocks that were merely destroyed.
    for (ZKBlockRecord* t : turned)
        if (t->IsMadeStripe)
        {
            ZKBlockRecord* pending = ZKBlockRecord::Clone(t);
            pending->Type = t->Type;
            pending->CarriesJam = rainbow->CarriesJam;
            // The mark stays on the block until ExecutePendingRainbowSpecials fires it or drops it
            // from the list.
            if (ZKBlock* blk = m_refs.Board->GetBlock(t->Position))
                blk->IsRemoving = true;
            m_rainbowMadeSpecials.push_back(pending);
        }
    const int n = static_cast<int>(turned.size());
    if (r)
        r->Cell = rainbow->Position;
    Give(r ? &r->Records : nullptr, turned);
    ActivateSpecials(specials);
    return CandyDirectionTime(n, step, dec);
}

// Works in two passes. The first collects the targets with their distance from the source, the
// second reaches them from near to far and either turns or destroys each one. Turned and damaged
// blocks go to out, bombs that were hit go to specials, and firing those is left to the caller.
void ZKBlockHitProcessor::SpreadRainbow(const ZKBlockRecord* source, RecordList& out, ZKBlockColor color,
                                        float startDelay, float step, float stepDecrease,
                                        ZKBlockColor newColor, ZKBlockType newType, RecordList& specials)
{
    ZKBoardModel& board = *m_refs.Board;
    RecordList& found = TakeRecordList();
    for (int y = board.GetTop(); y < board.GetBottom(); ++y)
        for (int x = board.GetLeft(); x < board.GetRight(); ++x)
        {
            ZKBlock* blk = board.IsPlayable(x, y) ? board.GetBlock(x, y) : nullptr;
            if (!blk || blk->IsMatched || !blk->IsSkillTarget(color, true, true))
                continue;
            if (blk->IsMatchable())
                blk->IsRemoving = true;
            ZKBlockRecord* snap = ZKBlockRecord::Create(*blk, 0.0f);
            const float dx = static_cast<float>(x - source->Position.x);
            const float dy = static_cast<float>(y - source->Position.y);
            // Straight-line distance: a block 3 columns and 4 rows away gets 5.
            snap->SortTime = std::sqrt(dx * dx + dy * dy);
            found.push_back(snap);
        }
    // The stable sort keeps blocks at equal distance in scan order, row by row, so the same board
    // gives the same sequence.
    ZKStableSort(found,
                 [](const ZKBlockRecord* p, const ZKBlockRecord* q) { return p->SortTime < q->SortTime; });
    const bool jam = IsOnJam(source->Position);
    float t = 0.0f;
    for (ZKBlockRecord* snap : found)
    {
        ZKBlock* blk = board.GetBlock(snap->Position);
        // Tested again because hits on nearer blocks in this loop may have removed or matched this
        // one. A skipped block takes no time, as the clock moves on only below.
        if (!blk || blk->IsMatched || blk->Type == T::CandyBombExt)
        {
            ZKBlockRecord::Release(snap);
            continue;
        }
        t += step;
        const float delay = startDelay + t;
        if (jam)
            MakeJam(snap->Position, delay);
        // The gaps shrink down to zero but never below. With a step of 0.10 and a decrease of 0.02
        // the blocks are reached at 0.10, 0.18, 0.24, 0.28 and 0.30, and all later ones at 0.30
        // too.
        step = std::max(0.0f, step - stepDecrease);
        if (blk->IsMatchable() && newType != T::None)
        {
            ZKBlockType type = newType;
            // Chosen for each block anew, so one merge leaves rows and columns mixed in about
            // equal parts.
            if (type == T::G_StripeBomb_X && m_refs.Random->NextFloat(1.0f) <= 0.5f)
                type = T::G_StripeBomb_Y;
            blk->Color = newColor;
            blk->Type = type;
            blk->SetHp(1);
            snap->Type = type;
            snap->Color = newColor;
            snap->IsMadeStripe = true;
            snap->MoveTime = t;
            out.push_back(snap);
            continue;
        }
        // Read before the hit, which may change the answer.
        const bool damageable = blk->IsDamageable();
        HitAround(blk, delay, false, false);
        if (!HitBlock(source->Uid, blk, delay, false))
            blk->IsMatched = true;
        // Such a block was hit and used up its time step, but it is left out of the results and so
        // doesn't count towards the time RainbowTurnColor returns.
        if (!damageable)
        {
            ZKBlockRecord::Release(snap);
            continue;
        }
        // Recorded before DestroyBlockList runs, while the block still shows what it is.
        if (blk->IsFreeBomb())
            specials.push_back(ZKBlockRecord::Create(*blk, delay));
        ZKBlock* one[] = {blk};
        DestroyBlockList(one, delay, true, false);
        snap->MoveTime = t;
        out.push_back(snap);
    }
    // Each snapshot was released or moved to out by now, so only the pointers are dropped.
    found.clear();
}

// Merges a rainbow with an ordinary block: the rainbow works on the partner's colour, then both
// blocks are destroyed. False means nothing was changed.
bool ZKBlockHitProcessor::MergeRainbowWithBlock(const ZKBlockRecord* a, const ZKBlockRecord* b)
{
    if (!ZKBlockTypeRule::IsCandyRainbowCombo(a->Color, b->Color, a->Type, b->Type))
        return false;
    const ZKBlockColor color = a->Type == T::G_CandyRainbow ? b->GetMatchColor() : a->GetMatchColor();
    // The colour test comes first: a refused pair queues and marks nothing.
    if (!IsRainbowMergeColor(color))
        return false;
    ZKBoardModel& board = *m_refs.Board;
    auto* success = m_refs.Render->Queue<ZKRenderData_MergeSuccess>(0.0f);
    ZKBlock* blockA = board.GetBlock(a->Position);
    ZKBlock* blockB = board.GetBlock(b->Position);
    if (blockA)
        blockA->IsMatched = true;
    if (blockB)
        blockB->IsMatched = true;
    const float mt = MergeTime();
    const float t = RainbowOverColorForMerge(color, b, mt, false);
    // Colour carriers lose their hit points before the destruction below. The line decreaser also
    // trades cells with the other block, and only when it is the first of the pair.
    if (blockA && ZKBlock::IsColorCarrierType(blockA->Color, blockA->Type))
    {
        blockA->SetRawHp(0);
        if (blockA->Type == T::G_LineDecreaserMatch)
            board.SwapBlocks(a->Position.x, a->Position.y, b->Position.x, b->Position.y);
    }
    if (blockB && ZKBlock::IsColorCarrierType(blockB->Color, blockB->Type))
        blockB->SetRawHp(0);
    if (success)
    {
        success->RecordA = ZKBlockRecord::Clone(a);
        success->RecordB = ZKBlockRecord::Clone(b);
        success->Time = t + mt;
    }
    DestroyAtRecord(b, mt, ZKGridPoint::None());
    DestroyAtRecord(a, mt, b->Position);
    return true;
}

// Fires one batch of the specials a rainbow merge has left behind and returns false when none are
// waiting. Specials beyond the batch size stay in the list for a later call.
bool ZKBlockHitProcessor::ExecutePendingRainbowSpecials()
{
    ZKBoardModel& board = *m_refs.Board;
    // The board falls between batches: a waiting special is found by its
    // uid wherever it stands now.
    std::erase_if(m_rainbowMadeSpecials,
                  [&board](ZKBlockRecord* r)
                  {
                      ZKBlock* blk = board.FindBlockById(r->Uid);
                      if (blk && ZKBlock::IsBombType(blk->Type))
                      {
                          r->Position = blk->Position;
                          return false;
                      }
                      if (blk)
                          blk->IsRemoving = false;
                      ZKBlockRecord::Release(r);
                      return true;
                  });
    if (m_rainbowMadeSpecials.empty())
        return false;
    const size_t n =
        static_cast<size_t>(std::max(0, m_refs.Settings.WillExecuteSpecialForCandyMergeBlockCount));
    RecordList& chosen = TakeRecordList();
    // The batch takes the oldest entries. The shuffle below changes only the order in which they
    // fire, not which ones are chosen.
    for (size_t i = 0; i < n && i < m_rainbowMadeSpecials.size(); ++i)
        chosen.push_back(m_rainbowMadeSpecials[i]);
    const int32_t count = static_cast<int32_t>(chosen.size());
    for (int k = 0; k < 180 && count > 0; ++k)
    {
        const int32_t i = m_refs.Random->Range(0, count);
        const int32_t j = m_refs.Random->Range(0, count);
        std::swap(chosen[static_cast<size_t>(i)], chosen[static_cast<size_t>(j)]);
    }
    int fired = 0;
    for (ZKBlockRecord* r : chosen)
    {
        ZKBlock* blk = board.GetBlock(r->Position);
        if (!blk)
            continue;
        blk->IsRemoving = false;
        ZKBlockRecord* snap = ZKBlockRecord::Create(
            *blk, m_refs.Settings.WillExecuteSpecialForCandyMergeIntervalPerBlock * fired);
        // Keeps the jam of the merge that made this special.
        snap->CarriesJam = r->CarriesJam;
        // The snapshot is taken before the block is cleared and destroyed, because ActivateSpecial
        // works from it afterwards.
        blk->ClearHp();
        DestroySingle(blk, snap->Delay, false);
        ActivateSpecial(snap);
        ZKBlockRecord::Release(snap);
        ++fired;
    }
    // Every chosen record leaves the waiting list before its release, those whose cell was empty
    // included, so no dead pointer stays behind.
    for (ZKBlockRecord* r : chosen)
    {
        std::erase(m_rainbowMadeSpecials, r);
        ZKBlockRecord::Release(r);
    }
    chosen.clear();
    return true;
}

// Fires a rainbow with the colour of the block it was swapped with, and also applies a shape which
// that block completes by the same swap.
bool ZKBlockHitProcessor::SwapRainbowWithBlock(ZKGridPoint from, ZKGridPoint to)
{
    ZKBoardModel& board = *m_refs.Board;
    ZKBlock* fa = board.GetBlock(from);
    ZKBlock* fb = board.GetBlock(to);
    // A partner with no colour to lend refuses before anything is marked.
    if (!IsRainbowSwapPair(from, to))
    {
        m_swapMadeMatch = false;
        return false;
    }
    ZKBlockRecord* a = ZKBlockRecord::Create(*fa, 0.0f);
    ZKBlockRecord* b = ZKBlockRecord::Create(*fb, 0.0f);
    SpreadJamBetween(a, b, 0.0f);
    const bool fromIsRainbow = fa->Type == T::G_CandyRainbow;
    ZKBlock* rainbow = fromIsRainbow ? fa : fb;
    ZKBlock* other = fromIsRainbow ? fb : fa;
    ZKBlockRecord* rainbowRecord = fromIsRainbow ? a : b;
    // Only the rainbow's record is needed from here on; the partner is read from the board.
    ZKBlockRecord::Release(fromIsRainbow ? b : a);
    const ZKBlockColor color = other->GetMatchColor();
    const ZKGridPoint cell = other->Position;
    rainbow->AddHp(-1);
    DestroySingle(rainbow, 0.0f, false);
    bool shaped = false;
    if (ZKIMatchPatterns* patterns = m_refs.Patterns)
        for (int p = 0; p < patterns->GetPatternCount() && !shaped; ++p)
            if (const std::vector<ZKGridPoint>* shape = patterns->FindShapeAt(p, cell, color))
            {
                ApplyMatch(patterns->GetPatternKind(p), *shape, cell, from, to, color,
                           patterns->MakeBlock(p, *shape, from, color, other->CarriedValue), true);
                shaped = true;
            }
    ActivateRainbow(rainbowRecord, color);
    // The shape was only recorded so far. It is destroyed after the rainbow has fired, and without
    // a shape there is nothing to work off.
    if (shaped)
        RunAfterMatch();
    ZKBlockRecord::Release(rainbowRecord);
    RunStepUpdates();
    if (!IsFinishPhase())
        ++m_mergeCount;
    m_refs.Info->CountSpecialMerge();
    CountQuest(ZKQuestCountKind::SpecialBlockMerge, 1, to, 0.0f);
    m_swapMadeMatch = true;
    return true;
}

// Resolves a plain swap by looking for shapes at the two swapped cells only, and by firing
// colourless bombs that were moved. Returns false if neither happened.
bool ZKBlockHitProcessor::ResolveSwapMatches(ZKGridPoint from, ZKGridPoint to)
{
    ZKBoardModel& board = *m_refs.Board;
    ZKBlock* fa = board.GetBlock(from);
    ZKBlock* fb = board.GetBlock(to);
    if (!fa || !fb)
        return false;
    RefreshMergeMatchPoints();
    RefreshMergeMatchBestLevel();
    // Marked before the search and fired after it, so a bomb moved by the swap counts as taken
    // while the shapes are applied.
    for (ZKBlock* blk : {fa, fb})
        if (blk->IsColorlessBomb())
            blk->IsMatched = true;
    int count = 0;
    // Each pattern is tried at both cells before the next one, so an earlier pattern at the second
    // cell goes before a later one at the first.
    if (ZKIMatchPatterns* patterns = m_refs.Patterns)
        for (int p = 0; p < patterns->GetPatternCount(); ++p)
            for (ZKGridPoint cell : {from, to})
            {
                ZKBlock* blk = board.GetBlock(cell);
                if (!blk || !blk->IsRecolorable())
                    continue;
                const ZKBlockColor color = blk->GetMatchColor();
                const std::vector<ZKGridPoint>* shape = patterns->FindShapeAt(p, cell, color);
                if (!shape)
                    continue;
                // The cell under test is passed as the first swap cell and its partner as the
                // second, so ChooseSpecialBlock gets them in that order from either side.
                const ZKGridPoint other = cell == from ? to : from;
                ApplyMatch(patterns->GetPatternKind(p), *shape, cell, cell, other, color,
                           patterns->MakeBlock(p, *shape, cell, color, blk->CarriedValue), true);
                ++count;
            }
    // Read after the shapes were applied, since ApplyMatch may have spread jam to these cells. Jam
    // under either cell goes with both bombs.
    const bool jam = board.IsBlockOnJam(from.x, from.y) || board.IsBlockOnJam(to.x, to.y);
    for (ZKBlock* blk : {fa, fb})
        if (blk->IsColorlessBomb())
        {
            ZKBlockRecord* snap = ZKBlockRecord::Create(*blk, 0.0f);
            snap->CarriesJam = jam;
            blk->AddHp(-1);
            DestroySingle(blk, 0.0f, false);
            ActivateSpecial(snap);
            ZKBlockRecord::Release(snap);
            ++count;
        }
    // Set before RunAfterMatch, because MakeSpecialBlocks reads the flag there and clears it once
    // it has made a special.
    m_swapMadeMatch = count > 0;
    if (count > 0)
    {
        RunAfterMatch();
        RunStepUpdates();
    }
    // Refreshed a second time because the matches above may have changed the board since the
    // first.
    RefreshMergeMatchPoints();
    RefreshMergeMatchBestLevel();
    return count > 0;
}
