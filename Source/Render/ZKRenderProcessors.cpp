/*
 * Starts two board-wide directs. The fall walks the links of its record, finds each render block
 * by uid, and either snaps it to the record's cell or hands it its move steps to play. The arrow
 * direct only triggers the board view. Both do all their own work inside Begin, since their Update
 * and End are empty.
 */
#include "ZKRenderProcessors.h"

#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKFallMotion.h"
#include "ZKIngameUtil.h"
#include "ZKRenderPorts.h"

bool ZKRenderProcessor_FullStepDownDirect::Begin(ZKRenderData& data)
{
    auto& fall = static_cast<ZKRenderData_FullStepDownDirect&>(data);
    const ZKRenderServices& s = Services();
    if (!s.Blocks || !s.Board)
        return false;
    ZKFallStart start;
    start.Board = s.Board;
    start.BoardView = s.BoardView;
    start.Sound = s.Sound;
    start.Tuning = ZKFallTuning::From(s.Properties);
    start.TimeScale = fall.TimeScale;
    for (int i = 0; i < fall.GetLinkCount(); ++i)
    {
        ZKRenderLinkInfo* link = fall.GetLinkInfo(i);
        const ZKBlockRecord* r = link->GetBlockRecord();
        ZKIRenderBlock* block = r ? s.Blocks->GetById(r->Uid) : nullptr;
        if (!block)
            continue;
        const std::vector<ZKBlockMoveStep>& steps = link->GetMoveSteps();
        const bool near = ZKIngameUtil::IsRowNearPlayWindow(*s.Board, r->Position.y);
        const bool unusable = r->Color == ZKBlockColor::Unusable;
        block->SetActiveRootObject(near);
        block->SetActive(!unusable);
        // Read before ApplyBlockRecord below, so the fall learns how the block stood before its
        // record was applied.
        const bool visibleAtStart = block->IsVisible();
        if (!start.Tuning.UseAnimation || unusable || steps.empty())
        {
            // A usable block that is already visible is only moved; the record is applied to one
            // that was hidden or is unusable.
            if (unusable || !visibleAtStart)
                block->ApplyBlockRecord(*r);
            if (r->Type != ZKBlockType::G_LineDecreaser)
                block->SetLocalPosition(
                    {static_cast<float>(r->Position.x), static_cast<float>(r->Position.y)}, false);
            if (unusable)
                block->SetVisible(false);
        }
        else
        {
            block->ApplyBlockRecord(*r);
            start.Steps = &steps;
            start.VisibleAtStart = visibleAtStart;
            // Far from the play window nobody sees the fall: it ends at once.
            start.Animate = near;
            block->StartFall(start);
        }
        // Both paths end here, so a block that is still falling already holds the slot of its
        // record's cell.
        s.Blocks->PlaceAt(*block, r->Position.x, r->Position.y);
    }
    // The snapshots stay the record's; they go back to their pool when the
    // scheduler resets it.
    FinishWhenBlockListDone();
    return true;
}

bool ZKRenderProcessor_CustomFulldownArrowDirect::Begin(ZKRenderData&)
{
    // Without a board view nothing plays, but the direct still finishes at once instead of
    // refusing.
    if (Services().BoardView)
        Services().BoardView->PlayFulldownArrowDirect();
    Finish();
    return true;
}
