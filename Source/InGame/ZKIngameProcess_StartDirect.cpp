#include "ZKIngameProcess_StartDirect.h"

#include "ZKBoardModel.h"
#include "ZKCommandQueue.h"
#include "ZKIngameGameMode.h"
#include "ZKIngameInfoData.h"
#include "ZKIIngamePresentation.h"
#include "ZKIRenderSink.h"
#include "ZKIIngameHost.h"
#include "ZKIIngameTurnScreen.h"
#include "ZKIngameConsumeItem.h"
#include "ZKIngamePlayState.h"
#include "ZKActorManager.h"
#include "ZKTutorialData.h"

bool ZKIngameProcess_StartDirect::OnEnter(const ZKIngameProcessArg*)
{
    m_step = Step::StartDirect;
    m_multiRoundMove = m_refs.Board->IsScrollable();
    // A resumed play starts where it was: no move to the first round.
    if (IsReplaying())
        m_multiRoundMove = false;
    // Under the start banner the board already stands on its last rows, so
    // the opening scroll starts from there.
    else if (m_multiRoundMove && m_refs.Commands != nullptr)
        m_refs.Presentation->GetRenderSink().PrepareMultiRoundMoveToStart();
    return true;
}

void ZKIngameProcess_StartDirect::OnStep()
{
    switch (m_step)
    {
    case Step::StartDirect:
        // The banner covers the board; the next step waits for it. A Merge
        // Match play opens without one. Headless the record is dropped, so
        // nothing waits.
        if (!IsSimulation())
        {
            ZKIRenderSink& sink = m_refs.Presentation->GetRenderSink();
            if (m_refs.Info->IsPvpMode())
                sink.Queue<ZKRenderData_PvpStartDirect>(0.0f);
            else if (!m_refs.Info->IsMergeMatchMode())
                sink.Queue<ZKRenderData_StageStartDirect>(0.0f);
        }
        m_step = Step::EndStageDirect;
        break;
    case Step::EndStageDirect:
        m_step = m_multiRoundMove ? Step::MultiRoundMoveToStart : Step::EndDirect;
        break;
    case Step::MultiRoundMoveToStart:
        // A tall board opens on its bottom rows and scrolls up to the first window.
        m_refs.Presentation->GetRenderSink().Queue<ZKRenderData_MoveToStartMultiRound>(0.0f);
        m_step = Step::EndDirect;
        break;
    case Step::EndDirect:
        ApplyTutorialStart();
        SetNextKind(ZKIngameProcessKind::None);
        Finish();
        m_refs.GameMode->StartFirstTurn();
        break;
    }
}

void ZKIngameProcess_StartDirect::ApplyTutorialStart()
{
    if (m_refs.Host == nullptr || m_refs.State->PlayKind == ZKIngamePlayKind::Normal_Infinite)
        return;
    const ZKTutorialData* tutorial =
        m_refs.Host->OnTutorialStageStart(m_refs.Info->StageUID, IsReplaying());
    if (tutorial == nullptr)
        return;
    // The lesson is made for the stage's first board: a resumed play's
    // recorded moves give way to it.
    m_refs.Commands->ClearPending();
    if (tutorial->StartRewardDataList.empty())
        return;
    ZKActor* actor = m_refs.Actors->GetCurrentActor();
    for (const auto& reward : tutorial->StartRewardDataList)
    {
        if (actor == nullptr || reward == nullptr)
            continue;
        if (reward->TutorialStartRewardType == ZKTutorialStartRewardType::Skill)
        {
            if (ZKSkillInstance* first = actor->GetSkillSet().GetSkillAt(0))
                first->FillCollected();
            ShowSkillCharge(actor->GetSide());
        }
        else if (reward->TutorialStartRewardType == ZKTutorialStartRewardType::ConsumeItem)
        {
            ZKIngameConsumeItem* item = actor->GetSkillSet().FindConsumeItem(reward->Value1);
            if (item == nullptr || reward->Value2 <= 0)
                continue;
            item->SetFreeCount(reward->Value2);
            if (ZKIIngameTurnScreen* screen = ShownScreen())
                screen->SetItemCount(actor->GetActorId(), item->GetItemUid(), item->GetCount(), item->GetFreeCount());
        }
    }
    // The gift is the tutorial's: a resumed play would get it a second time.
    m_refs.State->CanSaveLastStage = false;
}
