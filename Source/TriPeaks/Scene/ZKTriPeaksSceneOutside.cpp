/*
 * Turns the requests of a running TriPeaks play into popups, toasts, tutorial calls, an analytics
 * event and calls back into the scene. A popup request builds an argument object, attaches the
 * play's callbacks and hands it to ZKPopupOpener, so the answer comes later through a callback.
 * Ending, restarting, gold and item counts go through the hooks in m_scene, each checked before it
 * is called. The tutorial controller is a raw pointer from SetTutorial: it is not owned, and while
 * it is null the calls that need it do nothing.
 */
#include "ZKTriPeaksSceneOutside.h"

#include "ZKAnalyticsEvents.h"
#include "ZKPopupOpener.h"
#include "ZKPopupText.h"
#include "ZKPopup_BoostShop.h"
#include "ZKPopup_IngameClearNew.h"
#include "ZKPopup_IngamePause.h"
#include "ZKTutorialController.h"
#include "ZKTutorialNames.h"

#include "engine/Log.h"

#include <string>

namespace
{
void Run(const std::function<void()>& action)
{
    // Calling an empty std::function throws std::bad_function_call, so an unset callback is
    // skipped.
    if (action)
        action();
}
} // namespace

void ZKTriPeaksSceneOutside::OpenPauseMenu(Action onGiveUp)
{
    auto args = std::make_shared<ZKPopupArgs_IngamePause>();
    args->Mode = ZKIngamePauseMode::Tripeaks;
    args->TurnUsed = true;
    args->SetCallbacks([onGiveUp](ZKPopupArgs&) { Run(onGiveUp); }, nullptr);
    ZKPopupOpener::OpenPopup(args);
}

void ZKTriPeaksSceneOutside::OpenClearPopup(Action onDone)
{
    auto args = std::make_shared<ZKPopup_IngameClearNewArgs>();
    const int32_t gold = m_scene.Gold ? m_scene.Gold() : 0;
    args->RewardGold = gold;
    args->AddGold = gold;
    // Both ways out of the popup count as done.
    args->SetCallbacks([onDone](ZKPopupArgs&) { Run(onDone); }, [onDone](ZKPopupArgs&) { Run(onDone); });
    // Without a popup no button can answer, so a failed opening reports done at once and the play
    // can go on.
    if (!ZKPopupOpener::OpenPopup(args))
        Run(onDone);
}

void ZKTriPeaksSceneOutside::OpenRetryEnter(int32_t level, Action onPlay, Action onClose)
{
    const std::string title = ZKPopupText::Get(RetryTitleTextId, "Try again");
    const std::string text =
        ZKPopupText::Format(ZKPopupText::Get(RetryQuestionTextId, "Play level {0} again?"), std::to_string(level));
    ZKPopupOpener::OpenCommonPopup(
        title, text, ZKCommonPopupButtonType::YesNo, [onPlay](ZKPopupArgs&) { Run(onPlay); },
        [onClose](ZKPopupArgs&) { Run(onClose); });
}

void ZKTriPeaksSceneOutside::OpenConsumeItemShop(uint32_t itemUID, std::function<void(bool)> onResult)
{
    // The booster shop's TriPeaks kind sells the card game's items.
    auto args = std::make_shared<ZKPopupArgs_BoostShop>();
    args->ItemUID = itemUID;
    args->BuyKind = ZKShopBuyType::TriPeaksConsume;
    args->SetCallbacks([onResult](ZKPopupArgs&) { if (onResult) onResult(true); },
                       [onResult](ZKPopupArgs&) { if (onResult) onResult(false); });
    // A shop that fails to open answers false, as if nothing was bought, so the caller still gets
    // a result.
    if (!ZKPopupOpener::OpenPopup(args) && onResult)
        onResult(false);
}

void ZKTriPeaksSceneOutside::ShowToastText(uint32_t textId)
{
    // The play's "cannot use now" is the opener's fixed toast of that text.
    if (!ZKPopupOpener::ShowFixedToastOf(textId))
        engine::Log::Warning("TriPeaks: no toast of text " + std::to_string(textId));
}

void ZKTriPeaksSceneOutside::ShowConfirmError(Action onConfirm)
{
    ZKPopupOpener::ShowConfirmError(std::move(onConfirm));
}

void ZKTriPeaksSceneOutside::NotifyTutorialTrigger(TutorialTrigger trigger, uint32_t stageUID)
{
    // The double cast goes by number, so TutorialTrigger and ZKTutorialStartConditionType must
    // keep equal values for the same condition.
    if (m_tutorial)
        m_tutorial->NotifyTrigger(static_cast<ZKTutorialStartConditionType>(static_cast<int32_t>(trigger)), stageUID);
}

void ZKTriPeaksSceneOutside::NotifyTutorialOperation(TutorialOperation operation)
{
    ZKTutorialNames::TryCompleteByOperation(static_cast<ZKTutorialCompleteType>(static_cast<int32_t>(operation)));
}

bool ZKTriPeaksSceneOutside::IsTutorialStepWaiting()
{
    // True only while a step is running but has not begun; BeginTutorialStep is the call that
    // begins it.
    return m_tutorial && m_tutorial->IsStepRunning() && !m_tutorial->IsCurrentStepBegun();
}

void ZKTriPeaksSceneOutside::BeginTutorialStep()
{
    if (m_tutorial)
        m_tutorial->BeginCurrentStep();
}

void ZKTriPeaksSceneOutside::TickTutorial()
{
    // No tutorial starts while a popup waits for an answer.
    if (m_tutorial)
        m_tutorial->Tick(!ZKTutorialController::IsPopupOpen());
}

void ZKTriPeaksSceneOutside::EndStage(bool cleared)
{
    if (m_scene.End)
        m_scene.End(cleared);
}

void ZKTriPeaksSceneOutside::RestartStage(std::unique_ptr<ZKTriPeaksStageStartInfo> startInfo)
{
    if (m_scene.Restart)
        m_scene.Restart(std::move(startInfo));
}

void ZKTriPeaksSceneOutside::LogConsumeItemUse(const std::string& itemName, int32_t used, int32_t remain,
                                               const std::string& place, uint32_t stageUID)
{
    // The last argument joins place and stage: place "Board" and stage 12 give "Board_Normal_12".
    ZKAnalyticsEvents::LogItemUse("itemuse_Consume", ZKAnalyticsPlayer{}, itemName, used, remain,
                                  place + "_Normal_" + std::to_string(stageUID));
}

int32_t ZKTriPeaksSceneOutside::GetInventoryCount(uint32_t itemUID)
{
    // Without the hook the count reads 0.
    return m_scene.InventoryCount ? m_scene.InventoryCount(itemUID) : 0;
}
