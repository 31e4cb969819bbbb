// What a gimmick does of its own when a hit empties it.

#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKIRenderSink.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameUtil.h"

// Sends the block to the React_ method for its type. True means the reaction deals with the block
// itself, false leaves its removal to the caller; null and types without a reaction give false.
bool ZKBlockHitProcessor::ReactToEmptiedGimmick(ZKBlock* block, float delay, bool immediate,
                                                RecordList& specials)
{
    if (!block)
        return false;
    switch (block->Type)
    {
#define ZK_GIMMICK_REACTION_CASE(type, name)                                                                 \
    case ZKBlockType::type:                                                                                  \
        return React_##name(block, delay, immediate, specials);
        // Each list entry expands to a case that returns React_ plus its name, so a new entry
        // needs a method with these same four parameters.
        ZK_GIMMICK_REACTIONS(ZK_GIMMICK_REACTION_CASE)
#undef ZK_GIMMICK_REACTION_CASE
    default:
        return false;
    }
}

bool ZKBlockHitProcessor::React_Firecracker(ZKBlock* block, float delay, bool, RecordList&)
{
    block->IsMatched = true;
    // One record serves all four flights, so it is released once, after the last is queued.
    ZKBlockRecord* snap = ZKBlockRecord::Create(*block, delay);
    for (int i = 0; i < 4; ++i)
        QueueFlight(snap, false);
    ZKBlockRecord::Release(snap);
    // The shots are the reaction; the caller still takes the block away.
    return false;
}

// Turns the carried value into extra moves. With 5 carried and 12 left, RemainMoveTurn becomes 17
// and AddedMoveTurn grows by 5.
bool ZKBlockHitProcessor::React_Clock(ZKBlock* block, float delay, bool, RecordList&)
{
    block->IsMatched = true;
    const int turns = block->CarriedValue;
    m_refs.Info->RemainMoveTurn += turns;
    m_refs.Info->AddedMoveTurn += turns;
    if (auto* r = m_refs.Render->Queue<ZKRenderData_GimmickClock>(delay))
    {
        r->Record = ZKBlockRecord::Create(*block, delay);
        r->Value = turns;
    }
    return true;
}

// The oven event is queued whether or not a mission counted it.
bool ZKBlockHitProcessor::React_Oven(ZKBlock* block, float delay, bool, RecordList&)
{
    ZKIngameInfoData& info = *m_refs.Info;
    // The index is looked up only after a successful count; -1 tells the event that no target was
    // counted.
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
