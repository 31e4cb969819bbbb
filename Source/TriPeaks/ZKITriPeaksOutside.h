#pragma once

#include "ZKTriPeaksStageStartInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// What a TriPeaks play asks of the game around it: its popups, the tutorial,
// the scene's end and restart, the analytics and the inventory. The scene
// implements it over the popup opener, the tutorial controller and the
// message bus; ZKTriPeaksHeadlessOutside answers for headless plays.
class ZKITriPeaksOutside
{
public:
    using Action = std::function<void()>;

    // Text ids the play shows.
    static constexpr uint32_t CannotUseItemTextId = 689154;
    static constexpr uint32_t UseItemErrorTitleTextId = 510722;
    static constexpr uint32_t UseItemErrorTextId = 503042;

    enum class TutorialTrigger : int32_t
    {
        IngameTriPeaksStart = 4,
        IngameTriPeaksCannotBehaviour = 6,
    };
    enum class TutorialOperation : int32_t
    {
        UseTripeaksBoardCard = 9,
        UseTripeaksSlotCard = 10,
    };

    virtual ~ZKITriPeaksOutside() = default;

    // The pause popup of the TriPeaks form; its give-up runs onGiveUp.
    virtual void OpenPauseMenu(Action onGiveUp) = 0;
    // The clear popup with the pending stage-clear reward; either answer runs onDone.
    virtual void OpenClearPopup(Action onDone) = 0;
    // The enter popup in its retry form for the level.
    virtual void OpenRetryEnter(int32_t level, Action onPlay, Action onClose) = 0;
    // The consume-item shop of the TriPeaks kind for the item; onResult(true) after a purchase.
    virtual void OpenConsumeItemShop(uint32_t itemUID, std::function<void(bool bought)> onResult) = 0;
    virtual void ShowToastText(uint32_t textId) = 0;
    virtual void ShowConfirmError(Action onConfirm) = 0;

    virtual void NotifyTutorialTrigger(TutorialTrigger trigger, uint32_t stageUID) = 0;
    virtual void NotifyTutorialOperation(TutorialOperation operation) = 0;
    // A tutorial step waits to begin over the resting board.
    virtual bool IsTutorialStepWaiting() = 0;
    virtual void BeginTutorialStep() = 0;
    // Once a frame with the play, once the scene has enabled it.
    virtual void TickTutorial() = 0;

    // The scene leaves for the field (cleared tells the field what happened),
    // or plays again from a new start info.
    virtual void EndStage(bool cleared) = 0;
    virtual void RestartStage(std::unique_ptr<ZKTriPeaksStageStartInfo> startInfo) = 0;

    virtual void LogConsumeItemUse(const std::string& itemName, int32_t used, int32_t remain,
                                   const std::string& place, uint32_t stageUID) = 0;
    // The player's count of an inventory item now.
    virtual int32_t GetInventoryCount(uint32_t itemUID) = 0;
};
