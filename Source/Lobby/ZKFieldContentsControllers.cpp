#include "ZKFieldContentsControllers.h"

#include "ZKContentsStates.h"
#include "ZKLobbyServices.h"
#include "ZKSceneLoadFunctionList.h"
#include "ZKUIFieldContents_MergeMatch.h"
#include "ZKUIFieldMain.h"

#include "engine/Log.h"

void ZKFieldContentsPlainController::AddLoadSteps(ZKSceneLoadFunctionList& list)
{
    // Its screen's step: one frame, as the tabs' steps take.
    list.Add("FieldContents" + std::to_string(static_cast<int32_t>(GetContentsType())), [] { return true; });
}

void ZKAlbumDecoEditController::OnEnter(ZKFieldContentsType)
{
    ZKLobbyServices& s = ZKLobbyServices::Get();
    if (s.HudStarsOnly)
        s.HudStarsOnly(true);
    const ZKLobbyState* state = s.State;
    if (!state || !state->CanBuyLatestAlbumDeco())
        return;
    const uint32_t latest = state->LatestOpenAlbumUID();
    if (latest == 0 || latest == state->CurrentAlbumUID())
        return;
    ZKLobbyPopupCall call;
    call.Popup = ZKLobbyPopup::DecoMovePrompt;
    call.OnClosed = [latest]
    {
        if (MoveToAlbum)
            MoveToAlbum(latest);
    };
    if (!s.Popups || !s.Popups->Open(call))
        engine::Log::Info("Lobby: the move to the newest album is not offered (no prompt)");
}

void ZKAlbumDecoEditController::OnLeave(ZKFieldContentsType)
{
    if (ZKLobbyServices::Get().HudStarsOnly)
        ZKLobbyServices::Get().HudStarsOnly(false);
}

void ZKFieldContentsGoldFlightController::OnUpdate(float)
{
    ZKLobbyServices& s = ZKLobbyServices::Get();
    if (!s.State || !s.State->IsUIIdle() || m_playing)
        return;
    ZKPendingRewardEntry* pending = s.State->PendingReward();
    if (!pending || !pending->HasAny())
        return;
    m_playing = true;
    const int32_t gold = pending->RewardGold;
    pending->Reset();
    auto done = [this, alive = std::weak_ptr<bool>(m_alive)]
    {
        if (const auto live = alive.lock(); live && *live)
            m_playing = false;
    };
    if (s.FlyGoods)
        s.FlyGoods(gold, 0, 0, done);
    else
        done();
}

void ZKFieldContentsGoldFlightController::LogMissingScreen(ZKFieldContentsType kind)
{
    engine::Log::Warning("Lobby: no screen template for tab " + std::to_string(static_cast<int32_t>(kind)) +
                         "; the tab shows nothing");
}

void ZKFieldContentsGoldFlightController::SendTutorialTrigger(int32_t trigger)
{
    if (const auto& send = ZKLobbyServices::Get().TutorialTrigger)
        send(trigger, 0);
}

void ZKFieldContentsMergeMatchController::AddLoadSteps(ZKSceneLoadFunctionList& list)
{
    list.Add("FieldMergeMatch",
             [this]
             {
                 ZKUIFieldMain* main = GetFieldMain();
                 ZKUIFieldContents_MergeMatch* view = ZKUIFieldContents_MergeMatch::Create(
                     main ? main->GetFieldContentsParent(ZKFieldContentsType::MergeMatch) : nullptr);
                 if (!view)
                     engine::Log::Warning("Lobby: no Merge Match screen template; the tab shows nothing");
                 else
                     view->Initialize();
                 return true;
             });
}

void ZKFieldContentsMergeMatchController::OnEnter(ZKFieldContentsType)
{
    if (ZKUIFieldContents_MergeMatch* view = ZKUIFieldContents_MergeMatch::Get())
        view->Show();
}

void ZKFieldContentsMergeMatchController::OnLeave(ZKFieldContentsType)
{
    if (ForgetRankBeforeResult)
        ForgetRankBeforeResult();
    if (ZKLobbyState* state = ZKLobbyServices::Get().State)
        state->ClearNewOpen(ZKLobbyOpenKind::MergeMatch);
    if (ZKUIFieldContents_MergeMatch* view = ZKUIFieldContents_MergeMatch::Get())
        view->Hide(false);
}

void ZKFieldContentsMergeMatchController::Release()
{
    // The screen is kept for the next visit, hidden.
    if (ZKUIFieldContents_MergeMatch* view = ZKUIFieldContents_MergeMatch::Get())
        view->Hide(true);
}
