#pragma once

#include "ZKIIngameHost.h"

#include <memory>

// Stands between one play and the host. A host may answer a request or a
// popup long after it was asked, when the play that asked has been set up
// again or released; such an answer is dropped (and logged) instead of
// running on a game mode that is gone.
class ZKIngameHostGuard final : public ZKIIngameHost
{
public:
    void Bind(ZKIIngameHost* host) { m_host = host; }
    // A new play: every answer still owed to the previous one is dropped.
    void Renew() { m_play = std::make_shared<int>(0); }
    void Close() { m_play.reset(); }

    void SendRequest(const ZKIngameRequest& request, ResponseCallback onResponse) override;
    void SendEndStage(const ZKEndStageMessage& message) override { m_host->SendEndStage(message); }
    void ReenterStage(bool retry) override { m_host->ReenterStage(retry); }
    void ShowClearPopup(Callback onClose) override;
    void ShowFailPopup(int32_t revivalTurns, Callback onRevive, Callback onGiveUp) override;
    void ShowPuzzleFailPopup(int32_t remainBlockCount, Callback onRetry, Callback onLeave) override;
    void ShowPvpResultPopup(bool isClear, int64_t scoreChange, Callback onClose) override;
    void ShowConfirm(int32_t titleTextId, int32_t messageTextId, Callback onConfirm, Callback onCancel) override;
    engine::Status SaveLastStage(ZKIngameGameKind kind, int32_t fieldLevel,
                                 const std::vector<uint8_t>& record) override
    {
        return m_host->SaveLastStage(kind, fieldLevel, record);
    }
    void ClearLastStage() override { m_host->ClearLastStage(); }
    int32_t GetAppBuildNumber() const override { return m_host->GetAppBuildNumber(); }
    int32_t GetRevivalMoveTurn() const override { return m_host->GetRevivalMoveTurn(); }
    ZKIngameAppIdentity GetAppIdentity() const override { return m_host->GetAppIdentity(); }
    void LogEvent(std::string_view name, const ZKAnalytics::Parameters& parameters) override
    {
        m_host->LogEvent(name, parameters);
    }
    bool IsTutorialStepRunning() const override { return m_host->IsTutorialStepRunning(); }
    bool IsTutorialHoldingTurn() const override { return m_host->IsTutorialHoldingTurn(); }
    bool IsTutorialSkillFull() const override { return m_host->IsTutorialSkillFull(); }
    bool IsTutorialWaitingFor(ZKTutorialCompleteType op) const override { return m_host->IsTutorialWaitingFor(op); }
    void OnTutorialOperation(ZKTutorialCompleteType op, uint32_t value1, uint32_t value2) override
    {
        m_host->OnTutorialOperation(op, value1, value2);
    }
    void OnTutorialInputReady(bool effectsIdle) override { m_host->OnTutorialInputReady(effectsIdle); }
    void OpenConsumeItemShop(uint32_t itemUid, bool puzzle, std::function<void(int32_t)> onBought) override
    {
        m_host->OpenConsumeItemShop(itemUid, puzzle, Guard(std::move(onBought)));
    }
    void OpenConsumeItemExplain(uint32_t itemUid, ZKIngameLocalKind flag, Callback onUse) override
    {
        m_host->OpenConsumeItemExplain(itemUid, flag, Guard(std::move(onUse)));
    }
    const ZKTutorialData* OnTutorialStageStart(uint32_t stageUid, bool resumed) override
    {
        return m_host->OnTutorialStageStart(stageUid, resumed);
    }

private:
    // The answer, run only while the play that asked is still the current one.
    template <class F> F Guard(F answer) const;

    ZKIIngameHost* m_host = nullptr;
    std::shared_ptr<int> m_play;
};
