#include "ZKIngameProcess_ShuffleBlock.h"

#include "ZKBlockHitProcessor.h"

#include "engine/Log.h"

void ZKIngameProcess_ShuffleBlock::OnStep()
{
    const ZKPlayArea area = m_refs.BlockProcess->GetPlayArea(true);
    // A board too bare to shuffle goes on: InputIdle then ends the stage as
    // one without a move.
    if (!m_refs.BlockProcess->ShuffleUntilMovable(area.MinX, area.MaxX, area.MinY, area.MaxY, false))
        engine::Log::Info("shuffle: the play area has too few movable blocks");
    SetNextKind(ZKIngameProcessKind::ProcessBlockLoop);
    Finish();
}
