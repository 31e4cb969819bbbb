/*
 * The machine keeps one object per kind and enters it again for a later play, so state is set in
 * OnEnter and not just by member initializers. OnStep does the work and asks for the next process.
 * What has to outlast a process, such as the win flag, goes into the shared info.
 */
#pragma once

// The five processes of a play and the factory that makes them by kind.

#include "ZKTriPeaksProcess.h"

#include <memory>

class ZKTriPeaksProcess_StartGame final : public ZKTriPeaksProcess
{
public:
    // Start has still to pop the slot card; End hands over to InputIdle.
    enum class SubState : int32_t
    {
        Start = 0,
        End = 1,
    };

private:
    bool OnEnter(const ZKTriPeaksProcessParam*) override
    {
        m_sub = SubState::Start;
        return true;
    }
    void OnStep() override;
    SubState m_sub = SubState::Start;
};

// Current while the player may act.
class ZKTriPeaksProcess_InputIdle final : public ZKTriPeaksProcess
{
public:
    void SelectBoardCard(int32_t index);
    void PopSlotCard();
    void UseConsumeItem(uint32_t itemUID);
    bool CanUseConsumeItem(ZKTriPeaksConsumeKind kind);
    bool ApplyConsumeItem(uint32_t itemUID);
    // The item drawing on this inventory item gets the count; false when none does.
    bool SetConsumeItemCount(uint32_t inventoryItemUID, int32_t count);
    void CheckStuckTutorial();
    void StepTutorial();

private:
    bool OnEnter(const ZKTriPeaksProcessParam*) override { return true; }
    void OnStep() override { StepTutorial(); }
};

class ZKTriPeaksProcess_EndGame final : public ZKTriPeaksProcess
{
    bool OnEnter(const ZKTriPeaksProcessParam* param) override;
    void OnStep() override;
};

// Holds a won game for the configured delay before the result. The delay is read on each entry,
// and the step itself just passes on to ResultGame.
class ZKTriPeaksProcess_FinishTimeDirect final : public ZKTriPeaksProcess
{
    bool OnEnter(const ZKTriPeaksProcessParam*) override
    {
        m_wait = m_parts.finishTimeDirectDelay;
        return true;
    }
    void OnStep() override
    {
        SetNextKind(ZKTriPeaksProcessKind::ResultGame);
        RequestChange();
    }
};

class ZKTriPeaksProcess_ResultGame final : public ZKTriPeaksProcess
{
public:
    // ProcessSingle means the result is still to be handled; None means it has been, and later
    // steps do nothing.
    enum class SubState : int32_t
    {
        None = 0,
        ProcessSingle = 1,
    };
    void ShowResult();

private:
    bool OnEnter(const ZKTriPeaksProcessParam*) override
    {
        m_sub = SubState::ProcessSingle;
        return true;
    }
    void OnStep() override;
    SubState m_sub = SubState::ProcessSingle;
};

class ZKTriPeaksProcessFactory final
{
public:
    // Must run before Create, which gives the stored parts to each new process.
    bool Initialize(const ZKTriPeaksProcessParts& parts)
    {
        m_parts = parts;
        return true;
    }
    // Set up with the shared parts; none outside StartGame..ResultGame.
    std::unique_ptr<ZKTriPeaksProcess> Create(ZKTriPeaksProcessKind kind) const;
    // Clears the factory's own copy; processes already made belong to their receiver and live on.
    void Release() { m_parts = {}; }

private:
    ZKTriPeaksProcessParts m_parts;
};
