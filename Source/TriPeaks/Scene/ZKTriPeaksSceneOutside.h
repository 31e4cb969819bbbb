#pragma once

#include "ZKITriPeaksOutside.h"

#include <functional>

class ZKTutorialController;

// The game around a TriPeaks play in the running game: the popup opener's
// pause, clear, retry question and consume-item shop, the toast and the error
// box, the scene's tutorial controller, and the scene's end and restart.
class ZKTriPeaksSceneOutside final : public ZKITriPeaksOutside
{
public:
    static constexpr uint32_t RetryTitleTextId = 901957;
    static constexpr uint32_t RetryQuestionTextId = 901958;

    struct Scene
    {
        std::function<void(bool cleared)> End;
        std::function<void(std::unique_ptr<ZKTriPeaksStageStartInfo>)> Restart;
        // The play's gold so far, which the clear popup counts in.
        std::function<int32_t()> Gold;
        std::function<int32_t(uint32_t itemUID)> InventoryCount;
    };

    explicit ZKTriPeaksSceneOutside(Scene scene) : m_scene(std::move(scene)) {}
    void SetTutorial(ZKTutorialController* tutorial) { m_tutorial = tutorial; }

    void OpenPauseMenu(Action onGiveUp) override;
    void OpenClearPopup(Action onDone) override;
    void OpenRetryEnter(int32_t level, Action onPlay, Action onClose) override;
    void OpenConsumeItemShop(uint32_t itemUID, std::function<void(bool bought)> onResult) override;
    void ShowToastText(uint32_t textId) override;
    void ShowConfirmError(Action onConfirm) override;
    void NotifyTutorialTrigger(TutorialTrigger trigger, uint32_t stageUID) override;
    void NotifyTutorialOperation(TutorialOperation operation) override;
    bool IsTutorialStepWaiting() override;
    void BeginTutorialStep() override;
    void TickTutorial() override;
    void EndStage(bool cleared) override;
    void RestartStage(std::unique_ptr<ZKTriPeaksStageStartInfo> startInfo) override;
    void LogConsumeItemUse(const std::string& itemName, int32_t used, int32_t remain, const std::string& place,
                           uint32_t stageUID) override;
    int32_t GetInventoryCount(uint32_t itemUID) override;

private:
    Scene m_scene;
    ZKTutorialController* m_tutorial = nullptr;
};
