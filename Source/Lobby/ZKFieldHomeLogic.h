#pragma once

#include "ZKFieldContentsController.h"
#include "ZKLobbyPopups.h"

#include "engine/Handle.h"

#include <functional>
#include <memory>

class ZKUIFieldContents_Home;

// The home tab. Each frame it is current and the screen is free, its entry
// chain opens at most one waiting thing (the stage's reward flight, rewards,
// events, offers, new modes), so they come one after another as each closes.
// Checks marked once run once per visit: the controller is made anew each visit.
class ZKFieldHomeLogic final : public ZKFieldContentsController
{
public:
    ZKFieldHomeLogic();
    ~ZKFieldHomeLogic() override;

    void OnUpdate(float deltaSeconds) override;
    void OnLeave(ZKFieldContentsType next) override;
    void OnFieldReady() override {}
    bool OnBackKey() override { return false; }
    bool OnInitialize() override;
    void Release() override;
    void AddLoadSteps(ZKSceneLoadFunctionList& list) override;
    void OnEnter(ZKFieldContentsType previous) override;
    void OnMessageProc(const ZKUIMessage& message) override;

    void SetStartStageCallback(std::function<void()> start);
    ZKUIFieldContents_Home* GetView() const;
    // Tests hand in a view of their own; the load step makes the game's.
    void SetView(ZKUIFieldContents_Home* view);

    // One step of the chain; true when it opened something.
    bool RunChain(float deltaSeconds);
    bool IsDirectionBusy() const { return m_directionBusy; }

    // The lobby-entry tutorial triggers.
    static constexpr int32_t EnterFieldTrigger = 8;
    static constexpr int32_t AlbumTutorialTrigger = 16;
    // The rating prompt's hold before it opens.
    static constexpr const char* AppEvaluateLockKey = "ShowAppEvaluateUI";
    static constexpr float AppEvaluateDelaySeconds = 0.2f;

private:
    bool Open(ZKLobbyPopupCall call);
    bool Open(ZKLobbyPopup popup, int32_t value = 0, std::function<void()> onClosed = nullptr, bool flag = false);
    // The rating prompt: on the scene manager (without one, at once).
    void TryShowAppEvaluate();

    bool m_tutorialPending = true;
    bool m_beginUserCheck = true;
    bool m_compensationCheck = true;
    bool m_reviewCheck = true;
    bool m_storeOfferCheck = true;
    bool m_summerEventCheck = true;
    bool m_starChestCheck = true;
    bool m_triPeaksCheck = true;
    bool m_puzzleCheck = true;
    bool m_missionPending = true;
    float m_missionDelay = 0;
    bool m_premiumCheck = true;
    bool m_piggyBankCheck = true;
    bool m_directionBusy = false;
    engine::Handle<ZKUIFieldContents_Home> m_view;
    std::function<void()> m_startStage;
    // Answers that come after the visit find it gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
