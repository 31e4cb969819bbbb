// What a gimmick does of its own when a hit empties it, and the between-step
// updates that take emptied gimmicks off the board.

#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKIRenderSink.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameUtil.h"

// Dispatches on the block type. A false answer leaves the removal to the caller, as it does for
// types without a reaction; true says the reaction has dealt with the block itself.
bool ZKBlockHitProcessor::ReactToEmptiedGimmick(ZKBlock* block, float delay, bool immediate,
                                                RecordList& specials)
{
    if (!block)
        return false;
    switch (block->Type)
    {
// The list expands to one case per gimmick, so each entry needs a React_ method of that name
// taking these four arguments.
#define ZK_GIMMICK_REACTION_CASE(type, name)                                                                 \
    case ZKBlockType::type:                                                                                  \
        return React_##name(block, delay, immediate, specials);
        ZK_GIMMICK_REACTIONS(ZK_GIMMICK_REACTION_CASE)
#undef ZK_GIMMICK_REACTION_CASE
    default:
        return false;
    }
}

bool ZKBlockHitProcessor::React_Firecracker(ZKBlock* block, float delay, bool, RecordList&)
{
    block->IsMatched = true;
    // One snapshot serves all four flights, so it is released only after the loop.
    ZKBlockRecord* snap = ZKBlockRecord::Create(*block, delay);
    for (int i = 0; i < 4; ++i)
        QueueFlight(snap, false);
    ZKBlockRecord::Release(snap);
    // The shots are the reaction; the caller still takes the block away.
    return false;
}

bool ZKBlockHitProcessor::React_Clock(ZKBlock* block, float delay, bool, RecordList&)
{
    block->IsMatched = true;
    const int turns = block->CarriedValue;
    // Both counters rise by the same amount: with a CarriedValue of 5, 3 remaining turns become 8
    // and 0 added turns become 5.
    m_refs.Info->RemainMoveTurn += turns;
    m_refs.Info->AddedMoveTurn += turns;
    if (auto* r = m_refs.Render->Queue<ZKRenderData_GimmickClock>(delay))
    {
        r->Record = ZKBlockRecord::Create(*block, delay);
        r->Value = turns;
    }
    return true;
}

// Counts the emptied oven towards its mission but leaves it on the board; DestroyOvensWhenAllEmpty
// later takes the ovens away together.
bool ZKBlockHitProcessor::React_Oven(ZKBlock* block, float delay, bool, RecordList&)
{
    ZKIngameInfoData& info = *m_refs.Info;
    // The index is looked up only when the block was counted. The command is queued either way,
    // with -1 standing for no mission target.
    const int index = info.CountMissionBlock(*block)
                          ? info.FindMissionTargetIndex(block->Color, block->Type, ZKBlockOverlay::None,
                                                        ZKBlockCover::None, ZKCellFloor::None, false, false)
                          : -1;
    if (auto* r = m_refs.Render->Queue<ZKRenderData_GimmickMissionOven>(delay))
    {
        r->Record = ZKBlockRecord::Create(*block, delay);
        r->Index = index;
    }
    return true;
}

// Gathers the ducks first and destroys them after the scan, so the board does not change while it
// is being walked. A duck under an overlay or cover is left until it is free.
bool ZKBlockHitProcessor::CollectFallenDucks()
{
    ZKBoardModel& board = *m_refs.Board;
    BlockList& ducks = TakeBlockList();
    for (int x = board.GetLeft(); x < board.GetRight(); ++x)
        for (int y = board.GetTop(); y < board.GetPlayBottom(); ++y)
        {
            ZKBlock* b = board.GetBlock(x, y);
            if (b && b->Type == ZKBlockType::G_Duck1x1 && !b->HasOverlayOrCover() &&
                ZKIngameUtil::IsFallEnd(board, x, y))
            {
                b->IsMatched = true;
                ducks.push_back(b);
            }
        }
    if (ducks.empty())
        return false;
    // HP is cleared on the whole list before the first duck is destroyed.
    for (ZKBlock* d : ducks)
        d->ClearHp();
    DestroyBlockList(ducks, 0.0f, false, false);
    ResetStepMarks();
    return true;
}

bool ZKBlockHitProcessor::DestroyOvensWhenAllEmpty()
{
    ZKBoardModel& board = *m_refs.Board;
    if (!board.HasOvens())
        return false;
    // A full check before any change: with ovens at 0, 0 and 1 HP it returns false and all three
    // stay. The removal loop below uses its ovens without a null check because this pass has
    // already ruled null out.
    for (int i = 0; i < board.GetOvenCount(); ++i)
    {
        const ZKBlock* oven = board.GetOven(i);
        if (!oven || oven->Type != ZKBlockType::G_Oven || oven->Hp > 0 || !board.IsPlayable(oven->Position))
            return false;
    }
    for (int i = 0; i < board.GetOvenCount(); ++i)
    {
        ZKBlock* oven = board.GetOven(i);
        // Taken before the layers are hit and the block is reset, so the record still shows the
        // oven.
        ZKBlockRecord* snap = ZKBlockRecord::Create(*oven, 0.0f);
        HitCellLayers(oven, 0.0f, false);
        auto* r = m_refs.Render->Queue<ZKRenderData_GimmickDestroyOven>(0.0f);
        Give(r ? &r->Record : nullptr, snap);
        board.ResetBlock(oven);
    }
    board.ClearOvens();
    return true;
}

bool ZKBlockHitProcessor::RemoveSpentLineDecreasers()
{
    ZKBoardModel& board = *m_refs.Board;
    if (!board.HasListedLineDecreasers())
        return false;
    // Spent entries are copied out first, because RemoveLineDecreaser changes the list this loop
    // walks by index.
    BlockList& spent = TakeBlockList();
    for (int i = 0; i < board.GetLineDecreaserCount(); ++i)
        if (ZKBlock* b = board.GetListedLineDecreaser(i); b && b->Hp < 1)
            spent.push_back(b);
    if (spent.empty())
        return false;
    // One command carries the records of all the blocks removed in this pass.
    auto* r = m_refs.Render->Queue<ZKRenderData_GimmickDelLineDecreaser>(0.0f);
    for (ZKBlock* b : spent)
    {
        if (r)
            r->Records.push_back(ZKBlockRecord::Create(*b, 0.0f));
        board.RemoveLineDecreaser(b);
        board.ResetBlock(b);
    }
    if (r)
        r->Flag = !board.HasListedLineDecreasers();
    return true;
}

bool ZKBlockHitProcessor::ChangeLightsPerTurn()
{
    ZKBoardModel& board = *m_refs.Board;
    const int turn = m_refs.Info->Turn;
    // The remembered turn makes a second call in the same turn return false, so the lights advance
    // once per turn however often the between-step updates run.
    if (!board.HasLights() || turn == m_lightCycleTurn)
        return false;
    m_lightCycleTurn = turn;
    for (int i = 0; i < board.GetLightCount(); ++i)
    {
        ZKBlock* light = board.GetLight(i);
        if (!light)
            continue;
        // Red, Green, Sky, Yellow and round again.
        switch (light->Progress)
        {
        case 1:
            light->Progress = 2;
            break;
        case 2:
            light->Progress = 5;
            break;
        case 5:
            light->Progress = 4;
            break;
        // Takes 4 back to 1, and starts any value outside the cycle at 1 as well.
        default:
            light->Progress = 1;
            break;
        }
        QueueSnapshot<ZKRenderData_GimmickChangeTypeLight3x3>(*light, 0.0f);
    }
    return true;
}
