// The end of a stage (remaining turns into stripes, the specials left on the
// board going off) and boards without a move (shuffle, rotation).

#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKIMatchPatterns.h"
#include "ZKIRenderSink.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameUtil.h"
#include "ZKRandom.h"
#include "ZKStableSort.h"

#include <algorithm>

namespace
{
using T = ZKBlockType;
} // namespace

int ZKBlockHitProcessor::GetGoldPerSpecialBlock(ZKBlockType type) const
{
    const ZKBlockProcessSettings& s = m_refs.Settings;
    switch (type)
    {
    case T::G_WingBomb:
        return s.GoldPerSpecialWing;
    case T::G_StripeBomb_X:
    case T::G_StripeBomb_Y:
        return s.GoldPerSpecialStripe;
    case T::G_DiamondBomb:
        return s.GoldPerSpecialDiamondBomb;
    case T::G_CandyRainbow:
        return s.GoldPerSpecialCandyRainbow;
    default:
        return 1;
    }
}

void ZKBlockHitProcessor::RewardGoldForKind(const ZKBlockRecord* record)
{
    AddRewardGold(GetGoldPerSpecialBlock(record->Type), false, record->Position, record->Delay);
}

// Spends the remaining turns one by one: turn i makes candidate i a stripe, and a turn beyond the
// candidates pays gold instead. With 5 turns and 3 candidates, turns 0 to 2 make stripes and turns
// 3 and 4 pay. Returns false only when no turn remained.
bool ZKBlockHitProcessor::MakeSpecialsFromRemainingTurns()
{
    CollectFinishCandidates();
    const int n = m_refs.Info->RemainMoveTurn;
    if (n <= 0)
    {
        ResetStepMarks();
        return false;
    }
    const ZKBlockProcessSettings& settings = m_refs.Settings;
    float t = 0.0f;
    float step = settings.FinishDirectChangeRandomSpecialBlock;
    for (int i = 0; i < n; ++i)
    {
        t += step;
        ZKBlock* block = static_cast<size_t>(i) < m_finishCandidates.size() ? m_finishCandidates[i] : nullptr;
        // A turn without a candidate keeps this value, so its render entry and grade points carry
        // StripeBomb_X although no record goes with them.
        ZKBlockType made = T::G_StripeBomb_X;
        ZKBlockRecord* shown = nullptr;
        if (block)
        {
            block->IsMatched = true;
            block->Color = ZKBlockColor::Gimmick;
            block->SetHp(1);
            made = m_refs.Random->NextFloat(1.0f) <= 0.5f ? T::G_StripeBomb_Y : T::G_StripeBomb_X;
            block->Type = made;
            // Taken after colour, HP and type are set, so the record shows the finished stripe and
            // not the old block.
            shown = ZKBlockRecord::Create(*block, 0.0f);
        }
        else
            AddRewardGold(settings.GoldPerNotChangedRemainTurn, false, ZKGridPoint::None(), t);
        auto* r = m_refs.Render->Queue<ZKRenderData_FinishTimeMakeSpecialBlockRemainMoveTurn>(t);
        if (r)
            r->Type = made;
        Give(r ? &r->RecordA : nullptr, shown);
        AddGradePoints(ZKIngameUtil::BombTypeToMakeKind(made), 1, t);
        AddGradePoints(ZKGradePointEvent::ContinuousMakeSpecialBlock, 1, 0.0f);
        // The gaps shrink turn by turn. With a step of 0.3 and an acceleration of 0.1 the entries
        // fall at 0.3, 0.5 and 0.6 and then stay at 0.6; the floor at zero keeps t from running
        // backwards.
        step = std::max(0.0f, step - settings.FinishDirectChangeRandomSpecialBlockAcceleration);
    }
    m_finishCandidates.clear();
    ResetStepMarks();
    return true;
}

// Sets off one round of at most GetFinishSpecialsPerRound blocks, taken from the front of the
// sorted list. True means that candidates were found, not that all of them went off, so the caller
// cannot take it as "board is empty".
bool ZKBlockHitProcessor::ExecuteFinishSpecials()
{
    const ZKIngameInfoData& info = *m_refs.Info;
    if (info.IsPvpMode())
        return false;
    const ZKBoardModel& board = *m_refs.Board;
    const bool merge = info.IsMergeMatchMode();
    BlockList& list = TakeBlockList();
    for (int x = board.GetLeft(); x < board.GetRight(); ++x)
        for (int y = board.GetTop(); y < board.GetPlayBottom(); ++y)
        {
            ZKBlock* b = board.GetBlock(x, y);
            if (b && board.IsPlayable(x, y) && (merge ? b->IsMergeBlock() : b->IsFreeBomb()))
                list.push_back(b);
        }
    // Highest first; equal keys keep the scan order.
    ZKStableSort(list, [merge](const ZKBlock* a, const ZKBlock* b)
                 { return merge ? a->CarriedValue > b->CarriedValue : ZKToInt(a->Type) > ZKToInt(b->Type); });
    const int k = m_refs.Settings.GetFinishSpecialsPerRound();
    const float interval = m_refs.Settings.FinishTimeDirectTimeIntervalPerBlock;
    int fired = 0;
    for (size_t i = 0; i < list.size() && static_cast<int>(i) < k; ++i)
    {
        // Counts blocks that really went off, not list places, so a skipped one leaves no gap. At
        // an interval of 0.1, if the second of three is skipped, the other two go off at 0 and
        // 0.1. The skipped one still uses up one of the k places.
        const float delay = interval * static_cast<float>(fired);
        fired += merge ? ExecuteMergeMatchFinishBlock(list[i], delay)
                       : ExecuteFinishSpecial(list[i], delay, false);
    }
    const bool any = !list.empty();
    RunStepUpdates();
    ResetStepMarks();
    return any;
}

int ZKBlockHitProcessor::ExecuteFinishSpecial(ZKBlock* block, float delay, bool jam)
{
    if (!block || !block->IsFreeBomb())
        return 0;
    if (jam)
        MakeJam(block->Position, delay);
    // Taken while the block is still whole: SetOffFinishBlock destroys the block first and fires
    // the special from this record.
    ZKBlockRecord* snap = ZKBlockRecord::Create(*block, 0.0f);
    snap->CarriesJam = jam;
    snap->Delay = delay;
    SetOffFinishBlock(block, snap, delay, true);
    return 1;
}

int ZKBlockHitProcessor::ExecuteMergeMatchFinishBlock(ZKBlock* block, float delay)
{
    if (!block || !block->IsMergeBlock())
        return 0;
    const std::vector<int>& points = m_refs.Settings.MergeMatchFinishTimeBlockPointList;
    const int level = block->CarriedValue;
    // A level outside the list scores 0, and the block still goes off. With points 10, 30, 60,
    // level 2 gives 60 and level 3 gives 0.
    const int value = level >= 0 && static_cast<size_t>(level) < points.size() ? points[level] : 0;
    AddMergeMatchGradePoint(value, block->Position, delay);
    SetOffFinishBlock(block, ZKBlockRecord::Create(*block, delay), delay, false);
    return 1;
}

// Takes over snap: it ends in the render list or is released here, so callers must not use it
// afterwards. With fire false the block just goes, without hitting its surroundings or firing its
// special.
void ZKBlockHitProcessor::SetOffFinishBlock(ZKBlock* block, ZKBlockRecord* snap, float delay, bool fire)
{
    auto* shown = m_refs.Render->Queue<ZKRenderData_BlockDestroyList>(delay);
    if (fire)
        HitAround(block, delay, true, true); // the chocolate beside it only
    block->IsMatched = true;
    block->AddHp(-1);
    FinishDestroy(snap, block, delay);
    if (fire)
        ActivateSpecial(snap);
    // The record keeps the type and place from before the hit but gets the HP left after it, so
    // this has to follow the destroy steps.
    snap->SetHpValues(block->Hp, block->SubHp, block->ThirdHp);
    if (shown)
        shown->Records.push_back(snap);
    else
        ZKBlockRecord::Release(snap);
}

void ZKBlockHitProcessor::DestroyListedLineDecreasers()
{
    ZKBoardModel& board = *m_refs.Board;
    // A hit may take the decreaser off the list, so walk a copy.
    BlockList& listed = TakeBlockList();
    for (int i = 0; i < board.GetLineDecreaserCount(); ++i)
        listed.push_back(board.GetListedLineDecreaser(i));
    for (ZKBlock* b : listed)
        HitCell(b, 0.0f, false, 0);
}

void ZKBlockHitProcessor::CountCookieBoxMission(ZKBlock* block, float delay)
{
    ZKIngameInfoData& info = *m_refs.Info;
    if (!block)
        return;
    if (!info.CountMissionBlock(*block))
    {
        // For the stage editor: a cookie box that counts toward nothing is
        // a fault of the stage.
        SetStageEditorError("쿠키박스 미션 실패.");
        return;
    }
    if (auto* r = m_refs.Render->Queue<ZKRenderData_MoveTargetMissionCookieBox2x2>(delay))
    {
        r->Uid = block->Uid;
        // HitGimmick has already lowered Hp when it calls this, so with a damage of 1 this is the
        // HP before the hit: 3 falls to 2 and the value is 3.
        r->Value = block->Hp + 1;
        r->Index = info.FindMissionTargetIndex(block->Color, block->Type, ZKBlockOverlay::None,
                                               ZKBlockCover::None, ZKCellFloor::None, false, false);
    }
}

// Shuffles

bool ZKBlockHitProcessor::ShuffleUntilMovable(int x0, int x1, int y0, int y1, bool settingBoard)
{
    ZKBoardModel& board = *m_refs.Board;
    // ShufflePass takes marked blocks from the whole board, so old markers must go before the
    // rectangle is marked, or blocks outside it could join in.
    board.SetTurnMarkers(false);
    BlockList& rect = TakeBlockList();
    board.CollectBlocksInRect(x0, x1, y0, y1, rect);
    for (ZKBlock* b : rect)
        b->TurnMarker = true;
    // One pass runs before the checks, so a limit of 10 allows up to 11 passes. The result tells
    // whether blocks were shuffled; it does not promise a move when the limit runs out.
    bool result = ShufflePass();
    const ZKPlayArea area{x0, x1, y0, y1};
    const int limit = settingBoard ? m_refs.Settings.MaxShuffleLoopCountForSettingBoard
                                   : m_refs.Settings.MaxShuffleLoopCount;
    // A board too thin to shuffle stays as it is: no retry can change it.
    for (int i = 0; result && i < limit; ++i)
    {
        ZKIMatchPatterns* p = m_refs.Patterns;
        // Done when the area has no ready match but has a move, and the board offers no
        // HasLine5MoveOnBoard move. Without patterns the first pass stands.
        if (!p || (!p->HasMatchInArea(board, area) && p->HasMoveInArea(board, area) &&
                   !p->HasLine5MoveOnBoard(board)))
            break;
        result = ShufflePass();
    }
    if (!settingBoard)
        if (auto* r = m_refs.Render->Queue<ZKRenderData_Shuffle>(0.0f))
        {
            r->Area = area;
            const ZKPlayArea window = GetPlayArea(false);
            for (ZKBlock* b : board.GetBlocks())
                if (b->IsMarkedMovable() && window.Contains(b->Position.x, b->Position.y))
                    r->Records.push_back(ZKBlockRecord::Create(*b, 0.0f));
        }
    board.SetTurnMarkers(false);
    m_listPool->Rewind();
    return result;
}

bool ZKBlockHitProcessor::ShufflePass()
{
    ZKBoardModel& board = *m_refs.Board;
    m_shuffleScratch.clear();
    for (ZKBlock* b : board.GetBlocks())
        if (board.IsPlayable(b->Position) && b->IsMarkedMovable())
            m_shuffleScratch.push_back(b);
    const int32_t count = static_cast<int32_t>(m_shuffleScratch.size());
    if (count < 3)
    {
        m_shuffleScratch.clear();
        return false;
    }
    const int rounds = 2 * static_cast<int>(board.GetBlocks().size());
    for (int k = 0; k < rounds; ++k)
    {
        const int32_t i = m_refs.Random->Next() % count;
        const int32_t j = m_refs.Random->Next() % count;
        if (i == j)
            continue;
        ZKBlock* a = m_shuffleScratch[static_cast<size_t>(i)];
        ZKBlock* b = m_shuffleScratch[static_cast<size_t>(j)];
        // Both places are copied before either write, since SetBlock may change Position and the
        // second write would then use the wrong cell.
        const ZKGridPoint pa = a->Position;
        const ZKGridPoint pb = b->Position;
        board.SetBlock(pb.x, pb.y, a);
        board.SetBlock(pa.x, pa.y, b);
    }
    m_shuffleScratch.clear();
    return true;
}

// Swaps each cell of the upper half with the one opposite the centre: on an 8 by 8 board (1,2)
// trades with (6,5). Going over the full height would swap the pairs back.
void ZKBlockHitProcessor::RotateBoard180()
{
    ZKBoardModel& board = *m_refs.Board;
    const int w = board.GetWidth();
    const int h = board.GetHeight();
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h / 2; ++y)
            board.SwapBlocks(x, y, w - 1 - x, h - 1 - y);
}

bool ZKBlockHitProcessor::HasMoveInPlayArea()
{
    // No patterns means no move here, whereas ShuffleUntilMovable accepts its first pass in that
    // case.
    return m_refs.Patterns && m_refs.Patterns->HasMoveInArea(*m_refs.Board, GetPlayArea(true));
}
