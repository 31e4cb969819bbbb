// Applying matches: the shapes a fall or a swap made are collected,
// destroyed, turned into special blocks and fired.

#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBlockTypeRule.h"
#include "ZKBoardModel.h"
#include "ZKIMatchPatterns.h"
#include "ZKIRenderSink.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameUtil.h"
#include "ZKMatchedBlock.h"

// Turns the shapes found on the board into destroyed blocks, new special blocks and fired
// specials. ApplyMatch only records a shape: it marks its blocks as matched and fills the member
// lists of snapshots, matched specials, black blocks and special makes. RunAfterMatch then works
// those lists off in a fixed order, destroying first, making specials second and firing last, and
// empties them for the next step. Swaps feed the same two methods, so ApplyMatch may run several
// times before one RunAfterMatch. The remaining methods hit the surroundings of a block and pick
// the move shown as a hint.
bool ZKBlockHitProcessor::RunMatchStep()
{
    ZKBoardModel& board = *m_refs.Board;
    ZKIMatchPatterns* patterns = m_refs.Patterns;
    if (!patterns)
        return false;
    // The larger patterns come first over all test points, so a contested
    // block goes to the larger shape.
    CollectUnmarkedTestPoints();
    int matched = 0;
    for (int p = 0; p < patterns->GetPatternCount(); ++p)
        for (ZKGridPoint cell : m_matchTestPoints)
        {
            ZKBlock* block = board.GetBlock(cell);
            if (!block || !board.IsPlayable(cell) || !block->IsRecolorable())
                continue;
            const ZKBlockColor color = block->GetMatchColor();
            const std::vector<ZKGridPoint>* shape = patterns->FindShapeAt(p, cell, color);
            if (!shape)
                continue;
            const ZKMatchedBlock* made = patterns->MakeBlock(p, *shape, cell, color, block->CarriedValue);
            ApplyMatch(patterns->GetPatternKind(p), *shape, cell, ZKGridPoint::None(), ZKGridPoint::None(),
                       color, made, true);
            ++matched;
        }
    if (matched == 0)
        return false;
    RunAfterMatch();
    ExecutePendingRainbowSpecials();
    return true;
}

// Uses Patterns without a test, so the caller has to rule out null first, as RunMatchStep does.
void ZKBlockHitProcessor::CollectUnmarkedTestPoints()
{
    ZKBoardModel& board = *m_refs.Board;
    // The scan starts unmarked and marks the blocks of the points it finds,
    // no others: unmarking those leaves the board as a clear of every block
    // would, without visiting the rest.
    board.ClearHitFlags();
    m_refs.Patterns->CollectTestPoints({board.GetLeft(), board.GetRight(), board.GetTop(), board.GetBottom()},
                                       m_matchTestPoints);
    for (const ZKGridPoint p : m_matchTestPoints)
        if (ZKBlock* b = board.GetBlock(p))
            b->ClearTurnFlags();
}

// The shape holds offsets from the origin: origin (4,5) with offset (1,0) reaches cell (5,5).
// Empty cells are left out, and a shape with no block at all records nothing.
void ZKBlockHitProcessor::ApplyMatch(ZKMatchPatternKind kind, const std::vector<ZKGridPoint>& shape,
                                     ZKGridPoint origin, ZKGridPoint swapA, ZKGridPoint swapB,
                                     ZKBlockColor color, const ZKMatchedBlock* madeBlock, bool countCombo)
{
    ZKBoardModel& board = *m_refs.Board;
    ZKIngameInfoData& info = *m_refs.Info;
    BlockList& blocks = TakeBlockList();
    if (ZKBlock* b = board.GetBlock(origin))
        blocks.push_back(b);
    for (ZKGridPoint o : shape)
        if (ZKBlock* b = board.GetBlock(origin.x + o.x, origin.y + o.y))
            blocks.push_back(b);
    if (blocks.empty())
        return;
    ZKBlock* specialCell =
        m_refs.Patterns ? m_refs.Patterns->ChooseSpecialBlock(swapA, swapB, blocks) : blocks.front();
    // Captures the list by reference, so a call after ExtendMatch also sees the blocks added
    // there. The fallback is returned when every block is a joker.
    auto firstRealColor = [&blocks](ZKBlockColor fallback)
    {
        for (const ZKBlock* b : blocks)
            if (b->GetMatchColor() != ZKBlockColor::Joker)
                return b->GetMatchColor();
        return fallback;
    };
    if (color == ZKBlockColor::Joker)
        color = firstRealColor(ZKBlockColor::Joker);
    if (m_refs.Patterns)
        m_refs.Patterns->ExtendMatch(shape, origin, blocks, TakeBlockList(), color);
    if (info.IsMergeMatchMode())
        for (ZKBlock* b : blocks)
            b->SetRawHp(0);
    if (info.IsPuzzleMode())
        madeBlock = nullptr;

    const ZKMatchedBlock* made = nullptr;
    if (madeBlock && specialCell)
    {
        // Slots are reused: the count goes back to zero after a step while both vectors keep their
        // size, and they grow together so that one index fits both. The made blocks sit behind
        // unique_ptr because snapshots keep plain pointers to them, which must survive a growing
        // vector.
        if (m_specialMakeCount == m_specialMakes.size())
        {
            m_specialMakes.emplace_back();
            m_madeBlocks.push_back(std::make_unique<ZKMatchedBlock>());
        }
        SpecialMake& make = m_specialMakes[m_specialMakeCount];
        ZKMatchedBlock* copy = m_madeBlocks[m_specialMakeCount].get();
        ++m_specialMakeCount;
        *copy = *madeBlock;
        if (copy->Color == ZKBlockColor::Joker)
            copy->Color = firstRealColor(ZKBlockColor::Red);
        // DestroyMatchedBlocks finds the block that becomes the special by this uid.
        copy->Uid = specialCell->Uid;
        make.Kind = kind;
        make.Record = ZKBlockRecord::Create(*specialCell, 0.0f);
        make.Record->Type = copy->Type;
        make.MadeBlock = copy;
        // A reused slot still holds the cells of its former shape.
        make.Cells.clear();
        for (const ZKBlock* b : blocks)
            make.Cells.push_back(b->Position);
        make.SwapA = swapA;
        make.SwapB = swapB;
        made = copy;
    }
    else if (madeBlock)
        made = madeBlock;

    bool onJam = false;
    const uint32_t sourceUid = blocks.front()->Uid;
    for (size_t i = 0; i < blocks.size(); ++i)
    {
        ZKBlock* b = blocks[i];
        if (b->IsFreeBomb())
            m_matchedSpecials.push_back(ZKBlockRecord::Create(*b, 0.0f));
        if (!b->HasOverlayOrCover() && b->GetMatchColor() == ZKBlockColor::Black)
            m_matchedBlackBlocks.push_back(ZKBlockRecord::Create(*b, 0.0f));
        if (b->GetMatchColor() != ZKBlockColor::Joker)
            b->IsMatched = true;
        ZKBlockRecord* snap = ZKBlockRecord::Create(*b, 0.0f);
        snap->MatchMark = i == 0;
        // True only when this call registered a make of its own, since the newest slot may belong
        // to an earlier shape.
        snap->IsGathered =
            made != nullptr && m_specialMakeCount > 0 && made == m_madeBlocks[m_specialMakeCount - 1].get();
        // A shape counts one combo at most. The first plain block takes it and clears the flag: if
        // the first of three blocks has a cover, the second carries the combo number and the third
        // does not.
        if (countCombo && b->GetMatchColor() != ZKBlockColor::Joker && !b->HasOverlayOrCover() &&
            !b->IsGimmickOrBomb())
        {
            CountCombo();
            snap->ComboCount = info.Combo;
            countCombo = false;
        }
        snap->SourceUid = sourceUid;
        snap->MatchedBlock = made;
        m_matchedRecords.push_back(snap);
        onJam = onJam || IsOnJam(b->Position);
    }
    // One cell on jam is enough to spread it to the whole shape. The spreading waits until every
    // cell was tested, so the result doesn't depend on the order of the blocks.
    if (onJam)
        for (ZKBlock* b : blocks)
            MakeJam(b->Position, 0.0f);
}

void ZKBlockHitProcessor::RunAfterMatch()
{
    DestroyMatchedBlocks();
    MakeSpecialBlocks();
    // Link bricks the match broke go before the specials fire, and those
    // the specials broke before the step moves on.
    SpreadLinkBricks();
    if (!m_matchedSpecials.empty())
        ActivateSpecials(m_matchedSpecials);
    ActivateBlackBlocks();
    SpreadLinkBricks();
    ResetMatchLists();
}

// Swaps the snapshots out of the member list before any hit is made, then hits each block that
// still stands at its recorded cell and hands the snapshots to the render entry.
void ZKBlockHitProcessor::DestroyMatchedBlocks()
{
    if (m_matchedRecords.empty())
        return;
    ZKBoardModel& board = *m_refs.Board;
    auto* shown = m_refs.Render->Queue<ZKRenderData_MatchedBlockDestroyList>(0.0f);
    RecordList& list = TakeRecordList();
    list.swap(m_matchedRecords); // the list owns the snapshots now
    for (ZKBlockRecord* snap : list)
    {
        ZKBlock* block = board.GetBlock(snap->Position);
        if (!block)
            continue;
        // The snapshot was taken of a joker but another block stands there now, so that block is
        // neither hit nor destroyed.
        if (snap->Color == ZKBlockColor::Joker && block->Color != ZKBlockColor::Joker)
        {
            snap->IsSkipped = true;
            continue;
        }
        HitNeighboursAfterMatch(snap->SourceUid, block, 0.0f);
        if (ZKBlock::IsColorCarrierType(block->Color, block->Type) || block->IsUnsealed())
            block->IsMatched = false; // so that its own hit can land
        HitBlock(snap->SourceUid, block, 0.0f, false);
        // Several shapes may be pending, so all makes are searched for the one whose uid was taken
        // from this block.
        const SpecialMake* make = nullptr;
        for (size_t i = 0; i < m_specialMakeCount && !make; ++i)
            if (m_specialMakes[i].MadeBlock->Uid == block->Uid)
                make = &m_specialMakes[i];
        if (make)
        {
            snap->MakesSpecialBlock = true;
            snap->MatchedBlock = make->MadeBlock;
            FinishDestroy(snap, block, 0.0f);
        }
        else
        {
            FinishDestroy(snap, block, 0.0f);
            // Read after the hit and FinishDestroy, so the snapshot shows what is left of the
            // block.
            snap->SetHpValues(block->Hp, block->SubHp, block->ThirdHp);
        }
    }
    Give(shown ? &shown->Records : nullptr, list);
}

// Runs after DestroyMatchedBlocks and sets up each special in the block standing at the recorded
// cell. If no block is there, nothing is counted, but the render entry is still filled.
void ZKBlockHitProcessor::MakeSpecialBlocks()
{
    if (m_specialMakeCount == 0)
        return;
    ZKBoardModel& board = *m_refs.Board;
    const bool me = !m_refs.Actors || IsCurrentActorMe();
    auto* shown = m_refs.Render->Queue<ZKRenderData_MakeSpecialBlock>(0.0f);
    for (size_t i = 0; i < m_specialMakeCount; ++i)
    {
        SpecialMake& make = m_specialMakes[i];
        const ZKMatchedBlock& m = *make.MadeBlock;
        ZKBlock* block = board.GetBlock(make.Record->Position);
        if (block)
        {
            block->ClearSwapMark();
            block->Setup(m.Color, m.Type, m.Overlay, m.Cover, m.Hp, m.SubHp, m.ThirdHp, m.CarriedValue,
                         m.ValueB, m.ValueC);
            // This counter is limited to the own actor outside the finish phase, unlike the info,
            // quest and grade counts below.
            if (me && !IsFinishPhase())
                ++m_madeSpecials;
            m_refs.Info->CountSpecialMade(m.Type);
            CountQuest(ZKIngameUtil::BombTypeToQuestCount(m.Type), 1, block->Position, 0.0f);
            AddGradePoints(ZKIngameUtil::BombTypeToMakeKind(m.Type), 0, 0.0f);
            AddGradePoints(ZKGradePointEvent::ContinuousMakeSpecialBlock, 0, 0.0f);
            block->IsMatched = true;
        }
        if (shown)
        {
            shown->Entries.emplace_back().Setup(make.Kind, make.Record, m, make.Cells, make.SwapA,
                                                make.SwapB);
        }
        else
            ZKBlockRecord::Release(make.Record);
        // The record went to the render entry or was released, so clearing the pointer keeps
        // ResetMatchLists from releasing it again.
        make.Record = nullptr;
    }
    m_specialMakeCount = 0;
    // The swap flag is used up by the first batch that makes a special; a batch without one
    // returns above and leaves it set.
    if (m_swapMadeMatch)
    {
        if (shown)
            shown->IsPvp = m_refs.Info->IsPvpMode();
        m_swapMadeMatch = false;
    }
}

// MakeSpecialBlocks has already set the make count to zero, so the loop here only meets makes
// registered since then.
void ZKBlockHitProcessor::ResetMatchLists()
{
    ReleaseAll(m_matchedRecords);
    ReleaseAll(m_matchedSpecials);
    ReleaseAll(m_matchedBlackBlocks);
    for (size_t i = 0; i < m_specialMakeCount; ++i)
    {
        if (m_specialMakes[i].Record)
            ZKBlockRecord::Release(m_specialMakes[i].Record);
        m_specialMakes[i].Record = nullptr;
    }
    m_specialMakeCount = 0;
}

// Packs the blocks found at the front of the array and returns their number. With two of the
// neighbour cells empty or not playable, the entries behind the count are not written and must not
// be read.
size_t ZKBlockHitProcessor::CollectNeighbours(const ZKBlock* block, Neighbours& out) const
{
    size_t n = 0;
    for (ZKGridPoint o : m_neighbourOffsets)
    {
        const ZKGridPoint p{block->Position.x + o.x, block->Position.y + o.y};
        if (!m_refs.Board->IsPlayable(p))
            continue;
        if (ZKBlock* b = m_refs.Board->GetBlock(p))
            out[n++] = b;
    }
    return n;
}

// Without force, only a movable block that is no gimmick or bomb and has no overlay or cover
// affects its surroundings. Skipping neighbour hits leaves out cement and overlays, while gimmicks
// are still told of the hit with that flag.
void ZKBlockHitProcessor::HitAround(ZKBlock* block, float delay, bool skipNeighbourHits, bool force)
{
    if (!block)
        return;
    if (!force && (!block->IsMovable() || block->IsGimmickOrBomb() || block->HasOverlayOrCover()))
        return;
    if (!skipNeighbourHits)
    {
        HitCementAround(block, delay);
        HitNeighbourOverlays(block, delay, false);
    }
    HitNeighbourGimmicks(block->Uid, block, delay, skipNeighbourHits, false);
}

// Hits all covers first and destroys afterwards in one call, so no destruction can change the
// neighbours while they are being walked.
void ZKBlockHitProcessor::HitCementAround(ZKBlock* block, float delay)
{
    Neighbours around{};
    Neighbours hit{};
    size_t hits = 0;
    const size_t count = CollectNeighbours(block, around);
    for (size_t i = 0; i < count; ++i)
        if (!around[i]->IsMatched && around[i]->HasCement() && HitCover(around[i], delay, true))
            hit[hits++] = around[i];
    DestroyBlockList(std::span<ZKBlock* const>(hit.data(), hits), delay, false, false);
}

// Kind priority decides before value, and an equal move does not replace the earlier one: with one
// kind and the values 4, 9, 9 the second move wins. The result points into the given vector and is
// null when that is empty.
const ZKPossibleMove* ZKBlockHitProcessor::ChooseHint(const std::vector<ZKPossibleMove>& moves)
{
    const ZKPossibleMove* best = nullptr;
    for (const ZKPossibleMove& m : moves)
    {
        if (!best)
        {
            best = &m;
            continue;
        }
        const int pb = ZKBlockTypeRule::GetKindPriority(best->Kind);
        const int pm = ZKBlockTypeRule::GetKindPriority(m.Kind);
        if (pm > pb || (pm == pb && m.Value > best->Value))
            best = &m;
    }
    return best;
}

// The returned pointer refers to an entry of m_hintMoves, so it holds only until that list is
// filled again.
const ZKPossibleMove* ZKBlockHitProcessor::ShowPossibleSwapHint(const ZKPlayArea& area)
{
    if (!m_refs.Patterns)
        return nullptr;
    m_refs.Patterns->CollectBestMoves(*m_refs.Board, area, m_hintMoves);
    const ZKPossibleMove* best = ChooseHint(m_hintMoves);
    if (!best)
        return nullptr;
    if (auto* r = m_refs.Render->Queue<ZKRenderData_PossibleMatch>(0.0f))
    {
        r->Cell = best->First;
        r->SecondCell = best->Second;
        // A pair glows on its two blocks; a shape on the mover and the blocks
        // it lines up with.
        const bool pair = best->Kind == ZKMatchPatternKind::Active_Swap ||
                          best->Kind == ZKMatchPatternKind::Line2_Merge ||
                          best->Kind == ZKMatchPatternKind::Line2_Swap;
        r->Cells.clear();
        if (pair)
            r->Cells.push_back(best->Second);
        else
            r->Cells = best->Cells;
        r->Value = ZKToInt(best->Kind);
        m_refs.Render->StartDueAtOnce();
    }
    return best;
}
