#pragma once

#include "ZKHeadlessIngameHost.h"
#include "ZKIIngameHost.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameRequestBridge.h"
#include "ZKIngameSceneParts.h"
#include "ZKIngameStartInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// What a play inside the in-game scene asks of the game around it. Leaving
// the stage and entering it again become the scene's own messages on the
// global bus, so the play leaves the way every other sender makes it leave.
// The main-stage, puzzle, Merge Match and PvP requests go to the request
// processor of the game. Until the result popups are built the results are shown
// in the scene parts' notice box, no revival offered; without one they answer
// as the headless host does.
class ZKIngameSceneHost final : public ZKIIngameHost
{
public:
    // The start info a re-entry plays again; the scene's, which outlives this.
    explicit ZKIngameSceneHost(const ZKIngameStartInfo& current) : m_current(current) {}
    ~ZKIngameSceneHost() override { *m_alive = false; }
    ZKIngameSceneHost(const ZKIngameSceneHost&) = delete;
    ZKIngameSceneHost& operator=(const ZKIngameSceneHost&) = delete;

    void SendRequest(const ZKIngameRequest& request, ResponseCallback onResponse) override
    {
        if (!ZKIngameRequestBridge::Send(request, onResponse))
            m_answers.SendRequest(request, std::move(onResponse));
    }
    void SendEndStage(const ZKEndStageMessage& message) override;
    void ReenterStage(bool retry) override;
    // The retry offer once more, after a refused retry was answered.
    void OfferRetryAgain();
    void ShowClearPopup(Callback onClose) override;
    void ShowFailPopup(int32_t revivalTurns, Callback onRevive, Callback onGiveUp) override;
    void ShowPuzzleFailPopup(int32_t remainBlockCount, Callback onRetry, Callback onLeave) override;
    void ShowPvpResultPopup(bool isClear, int64_t scoreChange, Callback onClose) override;
    void ShowConfirm(int32_t titleTextId, int32_t messageTextId, Callback onConfirm,
                     Callback onCancel) override
    {
        m_answers.ShowConfirm(titleTextId, messageTextId, std::move(onConfirm), std::move(onCancel));
    }
    // Kept in the device's store too, so that the next start resumes the play.
    engine::Status SaveLastStage(ZKIngameGameKind kind, int32_t fieldLevel,
                                 const std::vector<uint8_t>& record) override;
    void ClearLastStage() override;
    int32_t GetAppBuildNumber() const override { return m_answers.GetAppBuildNumber(); }
    int32_t GetRevivalMoveTurn() const override { return m_answers.GetRevivalMoveTurn(); }
    ZKIngameAppIdentity GetAppIdentity() const override;
    void LogEvent(std::string_view name, const ZKAnalytics::Parameters& parameters) override;

    // The running play's record, which the result popups show; none: they
    // show the start info's level only.
    void SetPlayInfo(std::function<const ZKIngameInfoData*()> info) { m_info = std::move(info); }
    // The scene's tutorial, which hears the play's operations.
    void SetTutorial(std::function<ZKIIngameTutorialController*()> tutorial) { m_tutorial = std::move(tutorial); }
    bool IsTutorialStepRunning() const override
    {
        const ZKIIngameTutorialController* t = m_tutorial ? m_tutorial() : nullptr;
        return t != nullptr && t->IsStepRunning();
    }
    bool IsTutorialWaitingFor(ZKTutorialCompleteType op) const override
    {
        const ZKIIngameTutorialController* t = m_tutorial ? m_tutorial() : nullptr;
        return t != nullptr && t->IsWaitingFor(op);
    }
    bool IsTutorialHoldingTurn() const override
    {
        const ZKIIngameTutorialController* t = m_tutorial ? m_tutorial() : nullptr;
        return t != nullptr && t->IsHoldingTurn();
    }
    bool IsTutorialSkillFull() const override
    {
        const ZKIIngameTutorialController* t = m_tutorial ? m_tutorial() : nullptr;
        return t != nullptr && t->IsSkillFull();
    }
    void OnTutorialOperation(ZKTutorialCompleteType op, uint32_t value1, uint32_t value2) override
    {
        if (ZKIIngameTutorialController* t = m_tutorial ? m_tutorial() : nullptr)
            t->OnOperation(op, value1, value2);
    }
    void OpenConsumeItemShop(uint32_t itemUid, bool puzzle, std::function<void(int32_t)> onBought) override;
    void OpenConsumeItemExplain(uint32_t itemUid, ZKIngameLocalKind flag, Callback onUse) override;
    const ZKTutorialData* OnTutorialStageStart(uint32_t stageUid, bool resumed) override
    {
        ZKIIngameTutorialController* t = m_tutorial ? m_tutorial() : nullptr;
        return t != nullptr ? t->OnStageStart(stageUid, resumed) : nullptr;
    }
    void OnTutorialInputReady(bool effectsIdle) override
    {
        if (ZKIIngameTutorialController* t = m_tutorial ? m_tutorial() : nullptr)
            t->OnInputReady(effectsIdle);
    }

    // What the stand-in answers kept: the requests sent, the popups shown.
    const ZKHeadlessIngameHost& GetAnswers() const { return m_answers; }

private:
    void ShowResult(const std::string& title, const std::string& message, Callback onClose);
    // With boosters, those chosen in the retry offer.
    void ReenterNow(const std::vector<uint32_t>* boosts = nullptr, uint32_t freeBoost = 0);
    ZKIngameSceneParts::Factories::StagePlay Play() const;

    const ZKIngameStartInfo& m_current;
    ZKHeadlessIngameHost m_answers;
    // The player left a failed stage: the re-entry after the fail request
    // goes to the field instead.
    bool m_leaveOnReentry = false;
    // The player gave a lost stage up: the re-entry asks first.
    bool m_askRetry = false;
    std::function<const ZKIngameInfoData*()> m_info;
    std::function<ZKIIngameTutorialController*()> m_tutorial;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
