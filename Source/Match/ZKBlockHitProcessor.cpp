/*
 * Sets up and resets the state of the block process and drives the board from a swap until it
 * settles. RunBlockLoop alternates falls with RunBlockStep, which tries its stages in a fixed
 * order and ends at the first that did something. Hits and matches lead to DestroyBlock, which
 * peels a cell layer by layer, counts what was lost and hands the cell to RemoveFromBoard. Board
 * changes happen whether or not the render sink gives a record; snapshots without a record are
 * released on the spot. Init must succeed before any step runs, as the steps use the board, sink
 * and list pool unchecked.
 */
#include "ZKBlockHitProcessor.h"

#include "ZKBlock.h"
#include "ZKBlockRecord.h"
#include "ZKBlockTypeRule.h"
#include "ZKBoardModel.h"
#include "ZKIBoardRefill.h"
#include "ZKIPlayActors.h"
#include "ZKIRenderSink.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameUtil.h"
#include "ZKMatchedBlock.h"
#include "ZKRandom.h"

#include "engine/Log.h"

namespace
{
// A cascade that never settles would be a fault of the rules; the loop stops
// there instead of hanging the play.
constexpr int MaxBlockSteps = 1000;
} // namespace

ZKBlockHitProcessor::ZKBlockHitProcessor()
{
    m_matchedSpecials.reserve(32);
    m_matchedBlackBlocks.reserve(32);
    m_rainbowMadeSpecials.reserve(32);
    // These lists trade their storage with the step's scratch lists (swap), so
    // each must hold as much as a scratch list: a smaller one would go round
    // the pool and grow the next time it is the matched records of a big
    // cascade step (which list a cell once for every shape through it).
    for (RecordList* list :
         {&m_matchedRecords, &m_queuedFlights, &m_landingFlights, &m_brokenCements, &m_linkBrickHits,
          &m_rulerHits, &m_flowerpotHits, &m_sweaterHits, &m_carpetBundleHits})
        list->reserve(ZKBlockListPool::ListCapacity);
    m_mushroomQueue.reserve(16);
    m_bigCandyQueue.reserve(16);
    m_changeCandidates.reserve(128);
    m_hintBlocks.reserve(64);
    m_iceBrickChanges.reserve(32);
    m_heartRingChanges.reserve(32);
    m_movableFrogRoads.reserve(8);
    // The entries are sized once with their cell lists reserved, so filling one later reuses its
    // storage. The 17 cells are 9 + 9 - 1, the crossing cell counted once.
    m_specialMakes.resize(32);
    // A made block's cells: as many as a whole row and column of a 9 x 9 board.
    for (SpecialMake& m : m_specialMakes)
        m.Cells.reserve(17);
    for (int i = 0; i < 32; ++i)
        m_madeBlocks.push_back(std::make_unique<ZKMatchedBlock>());
    m_finishCandidates.reserve(128);
    m_shuffleScratch.reserve(256);
    m_beeTargets.reserve(128);
    m_flightTargets.reserve(128);
    m_matchTestPoints.reserve(32);
    m_neighbourOffsets = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
}

ZKBlockHitProcessor::~ZKBlockHitProcessor()
{
    Release();
}

// Fails before anything is assigned, so a refused call leaves the earlier references and pool as
// they were. The other references are not tested here.
bool ZKBlockHitProcessor::Init(const References& refs)
{
    if (!refs.Board || !refs.Info || !refs.Render || !refs.Random)
        return false;
    m_refs = refs;
    // The pool has to exist before ResetPlayState below, which rewinds it.
    m_listPool = std::make_unique<ZKBlockListPool>();
    m_listPool->Prepare();
    // The first gimmick a play takes off comes in some turn: its room is
    // taken before the first one.
    refs.Info->SeenBlockTypes.reserve(ZKIngameInfoData::SeenBlockTypeRoom);
    ResetPlayState();
    return true;
}

// The reset comes first, while the references and the pool are still there for snapshots and
// prepared records to go back. The destructor comes through here even when Init never ran, hence
// the test for a pool.
void ZKBlockHitProcessor::Release()
{
    ResetPlayState();
    m_matchedGroups.clear();
    if (m_listPool)
        m_listPool->Release();
    m_listPool.reset();
    m_refs = References{};
}

// Takes back what ResetStepLists leaves alone across a turn start: flights queued or landing,
// prepared ice-brick changes, and the totals of the play.
void ZKBlockHitProcessor::ResetPlayState()
{
    m_swapMadeMatch = false;
    ResetStepLists();
    ResetMatchLists();
    ReleaseAll(m_queuedFlights);
    ReleaseAll(m_landingFlights);
    DropPreparedChanges(true);
    m_movableFrogRoads.clear();
    m_betweenStep.MovableRoads.clear();
    m_recordedGroups.clear();
    for (auto& g : m_matchedGroups)
        g->Reset();
    m_shuffleScratch.clear();
    m_trainMoveTime = m_carMoveTime = 0.0f;
    m_launchTime = 0.0f;
    m_lightCycleTurn = 0;
    m_questNoticePending = true;
    for (int& n : m_destroyed)
        n = 0;
    m_madeSpecials = 0;
    m_mergeCount = 0;
    m_boostsUsed = false;
    m_rewardGold = 0;
    m_questValue = 0;
    m_questDone = false;
}

// Record lists own their snapshots and go through ReleaseAll; block and point lists own nothing
// and are just cleared. Queued and landing flights are left out on purpose, so they survive a turn
// start.
void ZKBlockHitProcessor::ResetStepLists()
{
    m_matchTestPoints.clear();
    m_finishCandidates.clear();
    m_flightTargets.clear();
    for (RecordList* list : {&m_rainbowMadeSpecials, &m_brokenCements, &m_linkBrickHits, &m_rulerHits,
                             &m_flowerpotHits, &m_sweaterHits, &m_carpetBundleHits})
        ReleaseAll(*list);
    m_mushroomQueue.clear();
    m_bigCandyQueue.clear();
    m_changeCandidates.clear();
    m_hintBlocks.clear();
    // Ice-brick changes wait for their update across the turn start.
    DropPreparedChanges(false);
    if (m_listPool)
        m_listPool->Rewind();
}

// After the rewind the pool hands its scratch lists out again, so no reference from TakeRecordList
// or TakeBlockList may be used past this call.
void ZKBlockHitProcessor::ResetStepMarks()
{
    m_refs.Board->ClearHitFlags();
    m_listPool->Rewind();
}

void ZKBlockHitProcessor::ReleaseAll(RecordList& records)
{
    for (ZKBlockRecord* r : records)
        ZKBlockRecord::Release(r);
    // Clearing drops the released pointers but keeps the vector's capacity, so the room reserved
    // in the constructor stays.
    records.clear();
}

// The source list ends empty on both paths, so no snapshot is left with two owners.
void ZKBlockHitProcessor::Give(std::vector<ZKBlockRecord*>* target, RecordList& records)
{
    if (target)
        target->insert(target->end(), records.begin(), records.end());
    else
        for (ZKBlockRecord* r : records)
            ZKBlockRecord::Release(r);
    records.clear();
}

void ZKBlockHitProcessor::Give(ZKBlockRecord** target, ZKBlockRecord* record)
{
    if (!record)
        return;
    // The first snapshot keeps the slot: with one already there, the new one is released instead
    // of replacing it.
    if (target && !*target)
        *target = record;
    else
        ZKBlockRecord::Release(record);
}

bool ZKBlockHitProcessor::IsFinishPhase() const
{
    return m_refs.Info->IsFinishTime;
}

ZKIPlayActor* ZKBlockHitProcessor::CurrentActor() const
{
    return m_refs.Actors ? m_refs.Actors->GetCurrentActor() : nullptr;
}

bool ZKBlockHitProcessor::IsCurrentActorMe() const
{
    const ZKIPlayActor* a = CurrentActor();
    return a && a->IsMySide();
}

// Colours whose number lies outside 0 to 15 answer 0, matching the bound DestroyBlock counts with.
// Blocks destroyed in the finish phase are not in these counts.
int ZKBlockHitProcessor::GetDestroyedCount(ZKBlockColor color) const
{
    const int c = ZKToInt(color);
    return c >= 0 && c < 16 ? m_destroyed[c] : 0;
}

// The block loop

bool ZKBlockHitProcessor::RunBlockStep()
{
    // The order of the stages below is a priority: each runs when those before it had nothing to
    // do, and a stage that acted ends the step, so the blocks fall before the next stage looks at
    // the board.
    ArmQuestNotice();
    m_refs.Render->BeginStep();
    if (LandFlights())
        return true;
    // The board is busy while emptied gimmicks leave it.
    if (RunPendingGimmicks())
    {
        ResetStepMarks();
        return true;
    }
    if (CollectFallenDucks() || CollectFallenBigDucks())
        return true;
    // Pending rainbow specials go off when there was no match to resolve. These two are the stages
    // followed by the end-of-step updates; the others return without them.
    if (RunMatchStep() || ExecutePendingRainbowSpecials())
    {
        FinishStep();
        return true;
    }
    if (CompleteCarpetMissions() || OpenEmptiedLockBoxes())
        return true;
    if (ProcessBigCandyQueue() || RemoveFilledDryers() || MoveFrogRoadTrains() || ShowFrogRailroads() ||
        MoveCars() || ShowCarRailroads() || UpdateTurnGimmicks())
        return true;
    // Reached when every stage was idle, so skill picks last until the board has settled.
    m_refs.Board->ClearSkillPicks();
    return false;
}

bool ZKBlockHitProcessor::RunSwapStep(ZKGridPoint from, ZKGridPoint to)
{
    m_refs.Render->BeginStep();
    // Short-circuiting makes the three exclusive: a pair of specials that merges is never also
    // tried as a rainbow swap or a plain match.
    const bool did =
        MergeSpecialPair(from, to) || SwapRainbowWithBlock(from, to) || ResolveSwapMatches(from, to);
    ResetStepMarks();
    return did;
}

// Answers 0 when the board refuses the swap or the swap does nothing. Otherwise the swap step
// counts as 1: a swap followed by two working block steps and an idle one answers 3. A board that
// never settles answers 1001 after the error is logged.
int ZKBlockHitProcessor::RunBlockLoop(ZKGridPoint from, ZKGridPoint to)
{
    ZKBoardModel& board = *m_refs.Board;
    if (!board.SwapBlocks(from.x, from.y, to.x, to.y))
        return 0;
    if (!RunSwapStep(from, to))
    {
        // A swap that does nothing goes back.
        board.SwapBlocks(from.x, from.y, to.x, to.y);
        return 0;
    }
    int steps = 1;
    for (int i = 0; i < MaxBlockSteps; ++i)
    {
        // The fall comes before each step, so the step judges a filled board; the idle step that
        // ends the loop has had its fall too.
        if (m_refs.Refill)
            m_refs.Refill->StepDownAll();
        if (!RunBlockStep())
            return steps;
        ++steps;
    }
    engine::Log::Error("block process: the board did not settle; the block loop stopped");
    return steps;
}

void ZKBlockHitProcessor::FinishStep()
{
    // The updates come before the clearing, so hit flags they set and scratch lists they take are
    // gone as well when the next step begins.
    RunStepUpdates();
    ResetStepMarks();
}

void ZKBlockHitProcessor::RunStepUpdates()
{
    SpreadLinkBricks();
    ShrinkRulers();
    LaunchFlights();
    UpdatePhoneRing();
    PassSweaterMarks();
    SpreadCarpet();
    SpreadCementBreaks();
    GrowGrass();
}

// Hit and destroy

bool ZKBlockHitProcessor::HitCell(ZKBlock* block, float delay, bool presentation, uint32_t sourceUid)
{
    if (!block)
        return false;
    // Specials caught by the hit are gathered here and fired after it has finished;
    // ActivateSpecials also releases their snapshots.
    RecordList& specials = TakeRecordList();
    const bool hit = HitBlockLayers(false, block, delay, specials, presentation, sourceUid);
    ActivateSpecials(specials);
    return hit;
}

void ZKBlockHitProcessor::DestroyBlockList(std::span<ZKBlock* const> blocks, float delay,
                                           bool skipNeighbourHits, bool altPresentation)
{
    if (blocks.empty())
        return;
    // May be none when nothing is shown; the blocks are destroyed all the same.
    auto* shown = m_refs.Render->Queue<ZKRenderData_BlockDestroyList>(delay);
    for (ZKBlock* block : blocks)
    {
        if (!block || block->GetMatchColor() == ZKBlockColor::Empty)
            continue;
        // Neighbours are hit while the block still stands in its cell. The snapshot follows, and
        // must precede FinishDestroy, which can empty the block it copies.
        HitAround(block, delay, skipNeighbourHits, false);
        ZKBlockRecord* snap = ZKBlockRecord::Create(*block, 0.0f);
        snap->IsAltDestroy = altPresentation;
        FinishDestroy(snap, block, delay);
        // Snapshots nobody shows go straight back.
        if (shown)
            shown->Records.push_back(snap);
        else
            ZKBlockRecord::Release(snap);
    }
}

// Unlike DestroyOne, this hits no neighbours, and it marks the alternative look on the whole list
// instead of on the snapshot.
void ZKBlockHitProcessor::DestroySingle(ZKBlock* block, float delay, bool altListPresentation)
{
    if (!block)
        return;
    auto* shown = m_refs.Render->Queue<ZKRenderData_BlockDestroyList>(delay);
    ZKBlockRecord* snap = ZKBlockRecord::Create(*block, 0.0f);
    FinishDestroy(snap, block, delay);
    if (shown)
    {
        shown->Flag = altListPresentation;
        shown->Records.push_back(snap);
    }
    else
        ZKBlockRecord::Release(snap);
}

void ZKBlockHitProcessor::DestroyOne(ZKBlock* block, float delay)
{
    ZKBlock* one[] = {block};
    DestroyBlockList(one, delay, false, false);
}

// Acts on whatever block stands at the snapshot's position now, which need not be the one the
// snapshot was taken of.
void ZKBlockHitProcessor::DestroyAtRecord(const ZKBlockRecord* record, float delay, ZKGridPoint collectPoint)
{
    ZKBlock* block = record ? m_refs.Board->GetBlock(record->Position) : nullptr;
    if (!block)
        return;
    // DestroyBlock leaves a gimmick with HP on the board, so the HP has to go first. A cover or
    // overlay can still take the blow in its place.
    block->ClearHp();
    DestroyBlock(block, delay, collectPoint);
}

void ZKBlockHitProcessor::FinishDestroy(ZKBlockRecord*, ZKBlock* block, float delay)
{
    if (!block)
        return;
    // DestroyBlock refuses this type, so its cell is emptied directly, with no mission, quest or
    // colour count.
    if (block->Type == ZKBlockType::CandyBombExt)
    {
        m_refs.Board->ResetBlock(block);
        return;
    }
    DestroyBlock(block, delay, ZKGridPoint::None());
}

// Works from the outside in: cover, overlay, then the block itself. True also comes from a broken
// cover or overlay and from a turned mirror, so it does not prove that the cell was emptied.
bool ZKBlockHitProcessor::DestroyBlock(ZKBlock* block, float delay, ZKGridPoint collectPoint)
{
    using T = ZKBlockType;
    if (!block || block->Type == T::CandyBombExt)
        return false;
    if (BreakCover(block, delay))
        return true;
    if (BreakOverlay(block, delay))
        return true;
    // A block in its HP stage is never removed here. A line decreaser at 0 HP has its cell layers
    // hit and its mission counted now, and leaves the board later through
    // RemoveSpentLineDecreasers.
    if (block->IsHpStage())
    {
        if (block->Type == T::G_LineDecreaserMatch && block->Hp == 0)
        {
            HitCellLayers(block, delay, false);
            CountBlockMission(block, delay);
        }
        return false;
    }
    const bool finish = IsFinishPhase();
    if (block->IsGimmickOrBomb())
    {
        if (block->Hp > 0)
            return false;
        if (block->Type == T::G_Light3x3)
        {
            m_refs.Board->RemoveLight(HeadOf(block));
            CountLight3x3Mission(HeadOf(block), delay);
        }
        // Tested before the counting below, so a mirror that turns into a plain block does not
        // count as a destroyed one.
        if (block->Type == T::G_Mirror && TurnMirror(block, delay))
            return true;
        HitCellLayers(block, delay, false);
        CountBlockMission(block, delay);
        if (ZKBlock::IsColorBombType(block->Type) && ZKBlock::IsBasicOrSpColor(block->Color))
            CollectForPvp(block, delay, collectPoint);
    }
    else
    {
        HitCellLayers(block, delay, false);
        CountBlockMission(block, delay);
        CountPuzzleContentsMission(block, delay);
        CollectToDryer(block, delay);
        SendToCurtain(block, delay);
        CollectForPvp(block, delay, collectPoint);
        // The per-colour count stops in the finish phase, while the colour collection and the
        // quest below go on.
        if (!finish)
        {
            const int c = ZKToInt(block->Color);
            if (c >= 0 && c < 16)
                ++m_destroyed[c];
        }
        m_refs.Info->CountColorCollect(block->Color);
        CountQuest(ZKIngameUtil::ColorToQuestCount(block->Color), 1, block->Position, delay);
        if (!block->HasOverlayOrCover())
            AddGradePoints(ZKGradePointEvent::DestroyBlock, 1, delay);
    }
    block->IsMatched = true;
    return RemoveFromBoard(block);
}

// An OwnerUid of 0 means the block belongs to no other. When the owner cannot be found the block
// stands for itself, so the answer is null only for null.
ZKBlock* ZKBlockHitProcessor::HeadOf(ZKBlock* block) const
{
    if (block && block->OwnerUid != 0)
        if (ZKBlock* head = m_refs.Board->FindBlockById(block->OwnerUid))
            return head;
    return block;
}

bool ZKBlockHitProcessor::RemoveFromBoard(ZKBlock* block)
{
    if (!block)
        return false;
    ZKBoardModel& board = *m_refs.Board;
    if (!ZKBlock::IsMultiCellType(block->Type))
    {
        // Read before the reset, as the emptied block can no longer be asked what it was.
        const ZKBlockType type = block->Type;
        if (!board.ResetBlock(block))
            return false;
        if (ZKBlockTypeRule::IsCollectedDropGimmick(type))
            m_refs.Info->MarkBlockTypeSeen(type);
        return true;
    }
    // Any cell of a multi-cell block will do: the head is looked up first, then all its linked
    // cells and the head itself are emptied together.
    ZKBlock* head = HeadOf(block);
    bool any = false;
    // The reset stands left of the || so that it runs for every part; the other way round, the
    // first success would skip the rest.
    for (uint32_t uid : head->LinkedUids)
        any = board.ResetBlock(board.FindBlockById(uid)) || any;
    return board.ResetBlock(head) || any;
}

// Play area and jam

ZKPlayArea ZKBlockHitProcessor::GetPlayArea(bool ownAreaOnly) const
{
    // In PvP with a current actor the actor's own area is the answer; otherwise the whole window
    // without the blocked rows at the bottom.
    const ZKBoardModel& board = *m_refs.Board;
    if (ownAreaOnly && m_refs.Info->IsPvpMode())
        if (const ZKIPlayActor* a = CurrentActor())
            return a->GetOwnArea();
    return {board.GetLeft(), board.GetRight(), board.GetTop(), board.GetPlayBottom()};
}

bool ZKBlockHitProcessor::IsInPlayArea(int x, int y, bool ownAreaOnly) const
{
    const ZKBoardModel& board = *m_refs.Board;
    if (!board.IsPlayable(x, y) || board.IsInBlackout(x, y))
        return false;
    if (ownAreaOnly && m_refs.Info->IsPvpMode())
        if (const ZKIPlayActor* a = CurrentActor())
            return a->GetOwnArea().Contains(x, y);
    // A playable cell lies in the window: of the whole area only the blocked rows are left.
    return y < board.GetPlayBottom();
}

// Must agree with IsInPlayArea cell for cell, so a change to one belongs in the other. out[i]
// stands for column minX + i: with minX 2, out[3] is column 5.
void ZKBlockHitProcessor::ReadPlayAreaRow(int y, int minX, std::span<uint8_t> out, bool ownAreaOnly) const
{
    const ZKBoardModel& board = *m_refs.Board;
    const ZKIPlayActor* actor = ownAreaOnly && m_refs.Info->IsPvpMode() ? CurrentActor() : nullptr;
    const ZKPlayArea own = actor ? actor->GetOwnArea() : ZKPlayArea{};
    // IsInPlayArea with the actor and the blocked rows asked once for the row.
    const bool rowInArea = actor ? y >= own.MinY && y < own.MaxY : y < board.GetPlayBottom();
    // Fills the row with the playable cells; the loop below can clear an entry but never sets one.
    board.ReadPlayableRow(y, minX, out);
    const bool blackouts = board.HasBlackouts();
    for (size_t i = 0; i < out.size(); ++i)
    {
        const int x = minX + static_cast<int>(i);
        if (!rowInArea || (actor && (x < own.MinX || x >= own.MaxX)) ||
            (blackouts && board.IsInBlackout(x, y)))
            out[i] = 0;
    }
}

bool ZKBlockHitProcessor::IsOnJam(ZKGridPoint p) const
{
    return m_refs.Board->IsSwappableOnJam(p.x, p.y);
}

bool ZKBlockHitProcessor::MakeJam(ZKGridPoint p, float delay)
{
    if (IsFinishPhase())
        return false;
    ZKBoardModel& board = *m_refs.Board;
    ZKBlock* block = board.GetBlock(p);
    ZKBoardCell* cell = board.GetCell(p);
    if (!block || !cell || !block->IsSwappable() || !cell->HasNoFloor())
        return false;
    // The floor is set before the count because the mission is judged from the cell itself. If no
    // mission takes the jam, the floor is put back, so jam stays only where it counts.
    cell->Floor = ZKCellFloor::Jam;
    if (!m_refs.Info->CountMissionCellLayer(*cell))
    {
        cell->Floor = ZKCellFloor::None;
        return false;
    }
    if (auto* r = m_refs.Render->Queue<ZKRenderData_MakeCellJam>(delay))
    {
        r->Cell = p;
        r->Index =
            m_refs.Info->FindMissionTargetIndex(ZKBlockColor::None, ZKBlockType::None, ZKBlockOverlay::None,
                                                ZKBlockCover::None, ZKCellFloor::Jam, false, false);
    }
    return true;
}

// Lists the playable, matchable blocks of the accepted colours and mixes them by random swaps. An
// empty list returns before any random number is drawn.
void ZKBlockHitProcessor::CollectFinishCandidates()
{
    ZKBoardModel& board = *m_refs.Board;
    m_finishCandidates.clear();
    for (ZKBlock* b : board.GetBlocks())
        if (board.IsPlayable(b->Position) && b->IsMatchable() && b->IsRedToBlackOrPotion())
            m_finishCandidates.push_back(b);
    if (m_finishCandidates.empty())
        return;
    const int32_t n = static_cast<int32_t>(m_finishCandidates.size());
    // Each round draws two numbers even if it swaps nothing, so any non-empty list uses up 360;
    // drawing fewer would shift every later random result of the play. With 12 candidates, draws
    // of 17 and 5 both give index 5 and nothing moves. The draws must not be negative, or the cast
    // would turn the remainder into a huge index.
    for (int k = 0; k < 180; ++k)
    {
        const int32_t a = m_refs.Random->Next();
        const int32_t b = m_refs.Random->Next();
        const size_t i = static_cast<size_t>(a % n);
        const size_t j = static_cast<size_t>(b % n);
        if (i != j)
            std::swap(m_finishCandidates[i], m_finishCandidates[j]);
    }
}
