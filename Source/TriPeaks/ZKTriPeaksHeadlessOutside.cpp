/*
 * Stands in for the game around a play by writing most requests to calls and answering on the
 * spot. Callbacks run inside the call that asked, so anything they trigger is written after that
 * call's own line. The retry popup and the shop answer as retryPlays and shopBuys say, and an
 * empty callback is skipped.
 */
#include "ZKTriPeaksHeadlessOutside.h"

#include "ZKAnalyticsEvents.h"
#include "ZKInventoryState.h"
#include "engine/Log.h"

void ZKTriPeaksHeadlessOutside::OpenPauseMenu(Action onGiveUp)
{
    calls.push_back("pause");
    if (onGiveUp)
        onGiveUp();
}

void ZKTriPeaksHeadlessOutside::OpenClearPopup(Action onDone)
{
    calls.push_back("clear popup");
    if (onDone)
        onDone();
}

void ZKTriPeaksHeadlessOutside::OpenRetryEnter(int32_t level, Action onPlay, Action onClose)
{
    calls.push_back("retry popup " + std::to_string(level));
    const Action& answer = retryPlays ? onPlay : onClose;
    if (answer)
        answer();
}

void ZKTriPeaksHeadlessOutside::OpenConsumeItemShop(uint32_t itemUID, std::function<void(bool)> onResult)
{
    calls.push_back("consume shop " + std::to_string(itemUID));
    engine::Log::Info("TriPeaks: the consume item shop is asked for item " + std::to_string(itemUID));
    // Without a shopBuys function the answer is no purchase, but onResult still hears it.
    const bool bought = shopBuys && shopBuys(itemUID);
    if (onResult)
        onResult(bought);
}

void ZKTriPeaksHeadlessOutside::ShowToastText(uint32_t textId)
{
    calls.push_back("toast " + std::to_string(textId));
}

void ZKTriPeaksHeadlessOutside::ShowConfirmError(Action onConfirm)
{
    calls.push_back("error");
    if (onConfirm)
        onConfirm();
}

void ZKTriPeaksHeadlessOutside::NotifyTutorialTrigger(TutorialTrigger trigger, uint32_t stageUID)
{
    calls.push_back("trigger " + std::to_string(static_cast<int32_t>(trigger)) + " " + std::to_string(stageUID));
}

void ZKTriPeaksHeadlessOutside::NotifyTutorialOperation(TutorialOperation operation)
{
    (void)operation; // every tap reports one: too many to write down
}

void ZKTriPeaksHeadlessOutside::EndStage(bool cleared)
{
    calls.push_back(cleared ? "end cleared" : "end");
    // These flags stay set until the owner clears them, as ZKTriPeaksHeadlessPlay does at the
    // start of each run.
    ended = true;
    endedCleared = cleared;
}

void ZKTriPeaksHeadlessOutside::RestartStage(std::unique_ptr<ZKTriPeaksStageStartInfo> startInfo)
{
    calls.push_back("restart");
    // Takes over the start info and frees one left from an earlier restart; nothing is started
    // here.
    restart = std::move(startInfo);
}

void ZKTriPeaksHeadlessOutside::LogConsumeItemUse(const std::string& itemName, int32_t used, int32_t remain,
                                                  const std::string& place, uint32_t stageUID)
{
    // This line holds only the name and the remaining count; the used count and the place go to
    // the analytics event.
    calls.push_back("log " + itemName + " " + std::to_string(remain));
    ZKAnalyticsEvents::LogItemUse("itemuse_Consume", ZKAnalyticsPlayer{}, itemName, used, remain,
                                  place + "_Normal_" + std::to_string(stageUID));
}

int32_t ZKTriPeaksHeadlessOutside::GetInventoryCount(uint32_t itemUID)
{
    if (inventoryCount)
        return inventoryCount(itemUID);
    if (m_inventory == nullptr)
        return 0;
    // An item that the inventory does not hold counts as 0.
    const ZKInventoryItem* item = m_inventory->FindItemByUID(itemUID);
    return item ? item->GetCount() : 0;
}
