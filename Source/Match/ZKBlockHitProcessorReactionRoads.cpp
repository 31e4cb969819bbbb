// Frogs on their rails, and the random changes of the counter gimmicks: ice
// brick boxes, heart ring boxes and tambourines.

#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBoardCell.h"
#include "ZKBoardModel.h"
#include "ZKFrogRoadInfo.h"
#include "ZKIMatchPatterns.h"
#include "ZKIRenderSink.h"
#include "ZKIngameInfoData.h"
#include "ZKRandom.h"

#include <algorithm>
#include <cmath>

namespace
{
using T = ZKBlockType;

// FireTambourine indexes this with Range(0, 4), so a kind added or removed here needs that bound
// changed too.
constexpr T TambourineBombKinds[] = {T::G_WingBomb, T::G_StripeBomb_X, T::G_StripeBomb_Y, T::G_DiamondBomb};

// Removes the entry it returns, so repeated draws give different blocks. The index must lie inside
// the list, so callers check that it is not empty first.
ZKBlock* TakeAt(std::vector<ZKBlock*>& list, int32_t at)
{
    ZKBlock* b = list[static_cast<size_t>(at)];
    list.erase(list.begin() + at);
    return b;
}
} // namespace

// Frogs

void ZKBlockHitProcessor::HitFrog(ZKBlock* frog, float delay, int damage)
{
    ZKBoardModel& board = *m_refs.Board;
    ZKFrogRoadInfo* road = frog ? board.FindFrogRoadByVehicle(frog) : nullptr;
    // IsFrogMovable is set while MoveFrogRoadTrains walks the frogs, so hits caused by that walk
    // do not mark more rail.
    if (!road || frog->IsFrogMovable)
        return;
    const ZKGridPoint p = road->GetNextFreePoint();
    const ZKBlock* there = board.GetBlock(p);
    if (there && !ZKBlock::IsMultiCellType(there->Type))
    {
        ZKBoardCell* next = board.GetCell(p);
        if (!next->IsOnFrogPath || next->IsRoadMarked)
            return;
        road->SavePosition();
        auto mark = [&](ZKBoardCell* cell)
        {
            cell->IsRoadMarked = true;
            if (auto* r = m_refs.Render->Queue<ZKRenderData_DestroyTrainRailroadCell>(delay))
                r->Cell = cell->Position;
        };
        if (ZKBoardCell* own = board.GetCell(frog->Position); own && !own->IsRoadMarked)
            mark(own);
        // One hit clears one new cell ahead, whatever the damage; damage is just passed on to the
        // hit display. The frog's own cell is added if it was still unmarked.
        mark(next);
        ShowGimmickHits(frog, delay, damage);
        return;
    }
    // Blocked: the frog warns until it has cleared a rail cell since its last hop.
    if (frog->HitCount > 0 || (!there && road->HasMarkedCell()))
        return;
    if (auto* r = m_refs.Render->Queue<ZKRenderData_GimmickPlayWarning>(delay))
    {
        r->Cell = frog->Position;
        r->Type = T::G_Frog;
    }
}

bool ZKBlockHitProcessor::MoveFrogRoadTrains()
{
    ZKBoardModel& board = *m_refs.Board;
    bool anyActive = false;
    // IsActive stands first so it is asked of every road.
    for (int i = 0; i < board.GetFrogRoadCount(); ++i)
        anyActive = board.GetFrogRoad(i)->IsActive() || anyActive;
    if (!anyActive)
        return false;
    m_movableFrogRoads.clear();
    // All flags are set before the first frog moves. Setting them one by one during the walk would
    // let an early frog's hits mark rail for a frog still waiting.
    for (int i = 0; i < board.GetFrogRoadCount(); ++i)
    {
        ZKFrogRoadInfo* road = board.GetFrogRoad(i);
        ZKBlock* frog = road->GetVehicle();
        const bool movable = frog && road->HasMarkedCell();
        if (movable)
            m_movableFrogRoads.push_back(road);
        if (frog)
            frog->IsFrogMovable = movable;
    }
    // Starts at 0 for this round; MoveFrog raises it to the latest end time. Frogs ending at 1.2
    // and 0.8 leave 1.2.
    m_trainMoveTime = 0.0f;
    bool moved = false;
    // MoveFrog must stand on the left: with moved first, the short circuit would skip every frog
    // after the first one that moved.
    for (ZKFrogRoadInfo* road : m_movableFrogRoads)
        moved = MoveFrog(road) || moved;
    // The vehicle is fetched again because the walk may have left the road without one.
    for (ZKFrogRoadInfo* road : m_movableFrogRoads)
        if (ZKBlock* frog = road->GetVehicle())
            frog->IsFrogMovable = false;
    m_movableFrogRoads.clear();
    if (!moved)
        return false;
    RunStepUpdates();
    ResetStepMarks();
    return true;
}

// Sets out how frogs walk, lets WalkVehicle do the moving, then hands the resulting records to the
// render data. Returns false, with nothing queued, for a null road or a frog that did not move.
bool ZKBlockHitProcessor::MoveFrog(ZKFrogRoadInfo* road)
{
    const ZKBlockProcessSettings& s = m_refs.Settings;
    const VehicleWalk walk{.StartDelay = s.GimmickTrainMoveStartDelay,
                           .ShortMove = s.FrogMoveShortAnimationLength,
                           .SpeedFactor = s.FrogSpeedFactorPerJump,
                           .MaxJump = s.FrogMaxJumpSpeed,
                           .UseUpRail = &ZKBoardCell::ClearFrogPath,
                           .KeepMarksAheadOnStop = true};
    VehicleWalkResult out;
    if (!road || !WalkVehicle(*road, walk, out))
        return false;
    m_trainMoveTime = std::max(m_trainMoveTime, out.EndTime);
    auto* r = m_refs.Render->Queue<ZKRenderData_GimmickMoveTrain>(0.0f);
    if (r)
    {
        r->Index = out.MissionIndex;
        r->Flag = out.Reached;
        // Where the frog is shown arriving; none while it is still on its way.
        r->Cell = out.Arrival ? out.Arrival->Position : ZKGridPoint::None();
    }
    // Each record is handed over even when there is no render data, so none is left without an
    // owner. The arrival's position has to be read before this, while its record is still ours.
    Give(r ? &r->RecordA : nullptr, out.Vehicle);
    Give(r ? &r->RecordB : nullptr, out.Goal);
    Give(r ? &r->Records : nullptr, *out.Walked);
    // The frog's record has no slot for the arrival; its cell is enough.
    Give(nullptr, out.Arrival);
    return true;
}

// Counter gimmicks

void ZKBlockHitProcessor::SpreadIceBricks(ZKBlock* box, int count, int value)
{
    if (!box)
        return;
    CollectChangeCandidates([](const ZKBlock& b)
                            { return !b.IsHeartOrJoker() && b.Overlay != ZKBlockOverlay::IceBrick; });
    RecordList& changed = TakeRecordList();
    // count goes down with each brick placed, so what remains after the loop is the number that
    // found no block.
    while (!m_changeCandidates.empty() && count > 0)
    {
        ZKBlock* b = TakeAt(m_changeCandidates,
                            m_refs.Random->Range(0, static_cast<int32_t>(m_changeCandidates.size())));
        b->Overlay = ZKBlockOverlay::IceBrick;
        b->SetSubHp(1);
        changed.push_back(ZKBlockRecord::Create(*b, 0.0f));
        --count;
    }
    m_changeCandidates.clear();
    // Created but not queued: the item waits in m_iceBrickChanges until it is used or
    // DropPreparedChanges clears it.
    auto* r = static_cast<ZKRenderData_GimmickChangeIceBrickBox*>(
        m_refs.Render->CreateRenderData(ZKRenderKind::GimmickChangeIceBrickBox));
    // Bricks with no block to go on count for the mission at once.
    int index = -1;
    ZKIngameInfoData& info = *m_refs.Info;
    // With 5 bricks and 3 free blocks, count is 2 here: the target gets two counts and the list
    // two null entries after its three records. Without a target the two are dropped and index
    // stays -1.
    if (count > 0)
        if (ZKMissionTarget* target =
                info.FindMissionTarget(ZKBlockColor::None, T::None, ZKBlockOverlay::IceBrick,
                                       ZKBlockCover::None, ZKCellFloor::None, false, false))
        {
            for (; count > 0; --count)
            {
                target->AddCount();
                changed.push_back(nullptr);
            }
            index = info.FindMissionTargetIndex(ZKBlockColor::None, T::None, ZKBlockOverlay::IceBrick,
                                                ZKBlockCover::None, ZKCellFloor::None, false, false);
        }
    ZKBlockRecord* boxShot = ZKBlockRecord::Create(*box, 0.0f);
    ZKBlockRecord* removed = nullptr;
    // A used-up box gets a second snapshot marked as removed. Both are taken before
    // RemoveFromBoard, while the box still has its state.
    if (box->Hp < 1)
    {
        removed = ZKBlockRecord::Create(*box, 0.0f);
        removed->IsRemoved = true;
        RemoveFromBoard(box);
    }
    // The bricks and the box's removal stand even without render data; only the snapshots made for
    // it are given back.
    if (!r)
    {
        ZKBlockRecord::Release(boxShot);
        ZKBlockRecord::Release(removed);
        Give(nullptr, changed);
        return;
    }
    r->RecordA = boxShot;
    r->RecordB = removed;
    Give(&r->Records, changed);
    r->Value = value;
    r->Index = index;
    r->Flag = true;
    m_iceBrickChanges.push_back(r);
}

// Without a pattern source the list stays empty, and ChangeToHearts then holds no block back on
// its account.
void ZKBlockHitProcessor::CollectHintBlocks()
{
    m_hintBlocks.clear();
    if (m_refs.Patterns)
        m_refs.Patterns->CollectMoveBlocks(*m_refs.Board, GetPlayArea(true), m_hintBlocks);
}

void ZKBlockHitProcessor::ChangeToHearts(ZKBlock* box)
{
    if (!box)
        return;
    // Must run before the candidates are collected, because the filter searches this list. It
    // keeps the blocks that CollectMoveBlocks gathered from being turned into hearts.
    CollectHintBlocks();
    CollectChangeCandidates(
        [this](const ZKBlock& b)
        {
            const ZKBlockColor c = b.Color;
            return c != ZKBlockColor::HpHeart && c != ZKBlockColor::Black && c != ZKBlockColor::Joker &&
                   std::find(m_hintBlocks.begin(), m_hintBlocks.end(), &b) == m_hintBlocks.end();
        });
    RecordList& changed = TakeRecordList();
    // CarriedValue is the number of hearts to make. With 4 to make and 2 candidates, two blocks
    // change and the rest lapse; unlike ice bricks, they are not counted for a mission.
    for (int left = box->CarriedValue; left > 0 && !m_changeCandidates.empty(); --left)
    {
        ZKBlock* b = TakeAt(m_changeCandidates,
                            m_refs.Random->Range(0, static_cast<int32_t>(m_changeCandidates.size())));
        b->Color = ZKBlockColor::HpHeart;
        changed.push_back(ZKBlockRecord::Create(*b, 0.0f));
    }
    m_changeCandidates.clear();
    m_hintBlocks.clear();
    auto* r = static_cast<ZKRenderData_GimmickChangeHeartRingBox*>(
        m_refs.Render->CreateRenderData(ZKRenderKind::GimmickChangeHeartRingBox));
    if (!r)
    {
        Give(nullptr, changed);
        return;
    }
    // The box's snapshot is made after the null check, so the early return has just the list to
    // hand back.
    r->RecordA = ZKBlockRecord::Create(*box, 0.0f);
    Give(&r->Records, changed);
    r->Flag = true;
    m_heartRingChanges.push_back(r);
}

bool ZKBlockHitProcessor::FireTambourines()
{
    const ZKBoardModel& board = *m_refs.Board;
    if (IsFinishPhase() || !board.HasTambourines())
        return false;
    bool fired = false;
    for (int i = 0; i < board.GetTambourineCount(); ++i)
    {
        ZKBlock* t = board.GetTambourine(i);
        // One that carries nothing would count down from 0 and fire again at
        // every block step, so the turn would never settle.
        if (!t || t->Type != T::G_Tambourine || t->Progress >= 1 || t->CarriedValue < 1)
            continue;
        // Refilled before firing, so the snapshot shows the new count and the next call does not
        // fire the same tambourine again.
        t->ResetProgress();
        FireTambourine(t);
        fired = true;
    }
    return fired;
}

void ZKBlockHitProcessor::FireTambourine(ZKBlock* tambourine)
{
    if (!tambourine)
        return;
    const ZKBoardModel& board = *m_refs.Board;
    const ZKPlayArea area = GetPlayArea(true);
    m_changeCandidates.clear();
    // The area's maximum is exclusive. Filling the list row by row gives it a fixed order, so the
    // same random numbers pick the same blocks.
    for (int y = area.MinY; y < area.MaxY; ++y)
        for (int x = area.MinX; x < area.MaxX; ++x)
        {
            ZKBlock* b = board.IsPlayable(x, y) ? board.GetBlock(x, y) : nullptr;
            if (b && b->IsMatchable() && b->IsSingleCellBlock() && b->Color != ZKBlockColor::Black &&
                b->Color != ZKBlockColor::Joker)
                m_changeCandidates.push_back(b);
        }
    RecordList& changed = TakeRecordList();
    for (int left = tambourine->CarriedValue; left > 0 && !m_changeCandidates.empty(); --left)
    {
        ZKBlock* b = TakeAt(m_changeCandidates,
                            m_refs.Random->Range(0, static_cast<int32_t>(m_changeCandidates.size())));
        // Only the type and HP change, so the new bomb keeps the block's colour. Taking each block
        // out of the list means it is turned once.
        b->Type = TambourineBombKinds[m_refs.Random->Range(0, 4)];
        b->SetHp(1);
        changed.push_back(ZKBlockRecord::Create(*b, 0.0f));
    }
    m_changeCandidates.clear();
    auto* r = m_refs.Render->Queue<ZKRenderData_ProcessGimmickTambourine>(0.0f);
    if (r)
        r->RecordA = ZKBlockRecord::Create(*tambourine, 0.0f);
    Give(r ? &r->Records : nullptr, changed);
}

// Empties the changes prepared by ChangeToHearts and, when asked, those by SpreadIceBricks. It
// drops just the render data: the blocks already changed on the board stay as they are.
void ZKBlockHitProcessor::DropPreparedChanges(bool iceBricksToo)
{
    auto drop = [this](auto& list)
    {
        for (ZKRenderData* r : list)
        {
            // Reset comes before the item goes to the sink, so it arrives without its prepared
            // contents. Clearing the list afterwards keeps no pointer to an item that has been
            // passed on.
            r->Reset();
            if (m_refs.Render)
                m_refs.Render->EnqueueRenderData(r);
        }
        list.clear();
    };
    if (iceBricksToo)
        drop(m_iceBrickChanges);
    drop(m_heartRingChanges);
}
