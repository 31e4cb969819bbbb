/*
 * Declares the state machine of one play and its input side. Initialize must come before
 * StartGame; after that Update is meant to run once a frame, and other code steers the play
 * through ChangeState or the small wrappers around it. Processes call back into the machine to
 * spend items, end the game or close the stage.
 */
#pragma once

#include "ZKRequestRecord.h"
#include "ZKTriPeaksInputCommand.h"
#include "ZKTriPeaksProcesses.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

// Runs the current process of a play and takes the player's commands to it.
class ZKTriPeaksProcessMachine final : public ZKITriPeaksInputTarget
{
public:
    bool Initialize(const ZKTriPeaksProcessFactory& factory, const ZKTriPeaksProcessParts& parts);
    void Release();
    void Update();
    bool ChangeState(ZKTriPeaksProcessKind kind, const ZKTriPeaksProcessParam* param);
    bool StartGame()
    {
        ChangeState(ZKTriPeaksProcessKind::StartGame, nullptr);
        return true;
    }
    // Does nothing when InputIdle is already current, as ChangeState refuses the same process.
    void GoToInputIdle() { ChangeState(ZKTriPeaksProcessKind::InputIdle, nullptr); }
    void EndGame(bool win);
    // Leaves the current process.
    void Reset();
    bool IsIdle() const;

    void SelectBoardCard(int32_t index) override;
    void PopSlotCard() override;
    void UseConsumeItem(uint32_t itemUID) override;

    void SpendConsumeItem(uint32_t itemUID);
    void OpenConsumeItemShop(uint32_t itemUID);
    void ApplyConsumeItemCounts(const std::vector<std::pair<uint32_t, int32_t>>& counts);
    void LogConsumeItemUse(uint32_t stageUID, uint32_t inventoryItemUID);
    void ShowUseItemError();

    void SendEndStageCleared();
    void ReturnToField();
    void OfferRetry();
    void RetryStage(int32_t level);
    void OnRetryEntered(const ZKRequestRecordPtr& response);

    ZKTriPeaksProcess* GetCurrent() const { return m_current; }
    ZKTriPeaksProcessKind GetCurrentKind() const
    {
        return m_current ? m_current->GetKind() : ZKTriPeaksProcessKind::None;
    }
    // Expires when the machine goes: late callbacks test it.
    std::weak_ptr<bool> GetAliveToken() const { return m_alive; }

private:
    ZKTriPeaksProcess* Find(ZKTriPeaksProcessKind kind) const;
    void Leave();

    // Owns the processes, indexed by the kind's value; a slot may be null.
    std::array<std::unique_ptr<ZKTriPeaksProcess>, static_cast<size_t>(ZKTriPeaksProcessKind::MaxCount)> m_table;
    // Points into m_table or is null; it owns nothing, and so does m_inputIdle.
    ZKTriPeaksProcess* m_current = nullptr;
    ZKTriPeaksProcess_InputIdle* m_inputIdle = nullptr;
    ZKTriPeaksProcessParts m_parts;
    // The bool's value is not read; tokens watch whether it still exists. Release swaps it, so
    // they expire then as well as on destruction.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
