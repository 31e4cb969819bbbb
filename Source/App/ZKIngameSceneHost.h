#pragma once

#include "ZKHeadlessIngameHost.h"
#include "ZKIIngameHost.h"
#include "ZKIngameRequestBridge.h"
#include "ZKIngameStartInfo.h"

// What a play inside the in-game scene asks of the game around it. Leaving
// the stage and entering it again become the scene's own messages on the
// global bus, so the play leaves the way every other sender makes it leave.
// The main-stage, puzzle and Merge Match requests go to the request
// processor of the game; the PvP result and the result popups are not built yet and answer as the headless
// host does (requests succeed, no revival).
class ZKIngameSceneHost final : public ZKIIngameHost
{
public:
    // The start info a re-entry plays again; the scene's, which outlives this.
    explicit ZKIngameSceneHost(const ZKIngameStartInfo& current) : m_current(current) {}

    void SendRequest(const ZKIngameRequest& request, ResponseCallback onResponse) override
    {
        if (!ZKIngameRequestBridge::Send(request, onResponse))
            m_answers.SendRequest(request, std::move(onResponse));
    }
    void SendEndStage(const ZKEndStageMessage& message) override;
    void ReenterStage(bool retry) override;
    void ShowClearPopup(Callback onClose) override { m_answers.ShowClearPopup(std::move(onClose)); }
    void ShowFailPopup(int32_t revivalTurns, Callback onRevive, Callback onGiveUp) override
    {
        m_answers.ShowFailPopup(revivalTurns, std::move(onRevive), std::move(onGiveUp));
    }
    void ShowPuzzleFailPopup(int32_t remainBlockCount, Callback onRetry, Callback onLeave) override
    {
        m_answers.ShowPuzzleFailPopup(remainBlockCount, std::move(onRetry), std::move(onLeave));
    }
    void ShowPvpResultPopup(bool isClear, Callback onClose) override
    {
        m_answers.ShowPvpResultPopup(isClear, std::move(onClose));
    }
    void ShowConfirm(int32_t titleTextId, int32_t messageTextId, Callback onConfirm,
                     Callback onCancel) override
    {
        m_answers.ShowConfirm(titleTextId, messageTextId, std::move(onConfirm), std::move(onCancel));
    }
    engine::Status SaveLastStage(ZKIngameGameKind kind, int32_t fieldLevel,
                                 const std::vector<uint8_t>& record) override
    {
        return m_answers.SaveLastStage(kind, fieldLevel, record);
    }
    void ClearLastStage() override { m_answers.ClearLastStage(); }
    int32_t GetAppBuildNumber() const override { return m_answers.GetAppBuildNumber(); }
    int32_t GetRevivalMoveTurn() const override { return m_answers.GetRevivalMoveTurn(); }
    ZKIngameAppIdentity GetAppIdentity() const override;
    void LogEvent(std::string_view name, const ZKAnalytics::Parameters& parameters) override;

    // What the stand-in answers kept: the requests sent, the popups shown.
    const ZKHeadlessIngameHost& GetAnswers() const { return m_answers; }

private:
    const ZKIngameStartInfo& m_current;
    ZKHeadlessIngameHost m_answers;
};
