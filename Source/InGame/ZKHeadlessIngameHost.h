#pragma once

#include "ZKIIngameHost.h"

#include <string>
#include <vector>

// The game around a play when there is none: requests succeed at once,
// popups answer by a fixed policy, and everything sent is kept for the
// caller to read.
class ZKHeadlessIngameHost final : public ZKIIngameHost
{
public:
    // How many fail popups answer "revive"; later ones give up.
    int32_t RevivalsToAccept = 0;
    // Whether the failed-puzzle popup answers "retry" (else "leave").
    bool PuzzleFailRetry = true;
    // Responses wait for AnswerHeld instead of running inside SendRequest,
    // as a real host's may.
    bool HoldResponses = false;
    bool RequestsSucceed = true;
    bool ConfirmAnswer = true;
    int32_t RevivalMoveTurn = 5;
    int32_t AppBuildNumber = 1;
    bool TutorialStepRunning = false;

    std::vector<ZKIngameRequest> Requests;
    std::vector<ZKEndStageMessage> EndStages;
    int32_t Reentries = 0;
    int32_t FailPopups = 0;
    int32_t ClearPopups = 0;
    int32_t PuzzleFailPopups = 0;
    std::vector<uint8_t> LastStage;
    bool HasLastStage = false;
    ZKIngameAppIdentity AppIdentity;
    // The events logged, by name, and each one's parameters at the same place.
    std::vector<std::string> Events;
    std::vector<ZKAnalytics::Parameters> EventParameters;

    void SendRequest(const ZKIngameRequest& request, ResponseCallback onResponse) override;
    void SendEndStage(const ZKEndStageMessage& message) override { EndStages.push_back(message); }
    void ReenterStage(bool) override { ++Reentries; }
    void ShowClearPopup(Callback onClose) override;
    void ShowFailPopup(int32_t revivalTurns, Callback onRevive, Callback onGiveUp) override;
    void ShowPuzzleFailPopup(int32_t remainBlockCount, Callback onRetry, Callback onLeave) override;
    void ShowPvpResultPopup(bool isClear, int64_t scoreChange, Callback onClose) override;
    void ShowConfirm(int32_t titleTextId, int32_t messageTextId, Callback onConfirm,
                     Callback onCancel) override;
    engine::Status SaveLastStage(ZKIngameGameKind kind, int32_t fieldLevel,
                                 const std::vector<uint8_t>& record) override;
    void ClearLastStage() override;
    int32_t GetAppBuildNumber() const override { return AppBuildNumber; }
    int32_t GetRevivalMoveTurn() const override { return RevivalMoveTurn; }
    ZKIngameAppIdentity GetAppIdentity() const override { return AppIdentity; }
    bool IsTutorialStepRunning() const override { return TutorialStepRunning; }
    void LogEvent(std::string_view name, const ZKAnalytics::Parameters& parameters) override
    {
        Events.emplace_back(name);
        EventParameters.push_back(parameters);
    }
    // The parameters of the first event of the name, or none.
    const ZKAnalytics::Parameters* FindEvent(std::string_view name) const;

    // True once the play has left the stage, by an end-stage message or a re-entry.
    bool HasLeft() const { return !EndStages.empty() || Reentries > 0; }
    void Clear();
    // Answers the held responses in the order they were asked, and any
    // asked while answering.
    void AnswerHeld();

private:
    std::vector<ResponseCallback> m_held;
};
