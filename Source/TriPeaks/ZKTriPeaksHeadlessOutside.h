#pragma once

#include "ZKITriPeaksOutside.h"

#include <vector>

class ZKInventoryState;

// The game around a headless play: every popup is answered at once in the
// plain way (the clear popup's close, the retry popup's close, no purchase,
// the error's confirm), every call is written down, and the consume-item
// shop request is logged. The inventory, when given, answers counts.
class ZKTriPeaksHeadlessOutside final : public ZKITriPeaksOutside
{
public:
    explicit ZKTriPeaksHeadlessOutside(ZKInventoryState* inventory = nullptr) : m_inventory(inventory) {}

    std::vector<std::string> calls;
    bool ended = false;
    int32_t tutorialTicks = 0;
    bool endedCleared = false;
    std::unique_ptr<ZKTriPeaksStageStartInfo> restart;
    // Answers of the retry popup and the shop (what a player would choose).
    bool retryPlays = false;
    std::function<bool(uint32_t itemUID)> shopBuys;
    // Counts in place of the inventory's, when set.
    std::function<int32_t(uint32_t itemUID)> inventoryCount;

    void OpenPauseMenu(Action onGiveUp) override;
    void OpenClearPopup(Action onDone) override;
    void OpenRetryEnter(int32_t level, Action onPlay, Action onClose) override;
    void OpenConsumeItemShop(uint32_t itemUID, std::function<void(bool)> onResult) override;
    void ShowToastText(uint32_t textId) override;
    void ShowConfirmError(Action onConfirm) override;
    void NotifyTutorialTrigger(TutorialTrigger trigger, uint32_t stageUID) override;
    void NotifyTutorialOperation(TutorialOperation operation) override;
    bool IsTutorialStepWaiting() override { return false; }
    void TickTutorial() override { ++tutorialTicks; }
    void BeginTutorialStep() override {}
    void EndStage(bool cleared) override;
    void RestartStage(std::unique_ptr<ZKTriPeaksStageStartInfo> startInfo) override;
    void LogConsumeItemUse(const std::string& itemName, int32_t used, int32_t remain, const std::string& place,
                           uint32_t stageUID) override;
    int32_t GetInventoryCount(uint32_t itemUID) override;

private:
    ZKInventoryState* m_inventory;
};
