#pragma once

// Included by ZKRenderProcessors.h, which names each class to its kind.

#include "ZKRenderKindPort.h"
#include "ZKRenderKindProcessor.h"

// A sound of the in-game table, its kind the record's value.
ZK_RENDER_ONE_SHOT(PlaySound)

// A kind that waits a time of its own from its start, then ends.
class ZKRenderTimedDirect : public ZKRenderKindProcessor
{
protected:
    void Update() override
    {
        if (GetElapsedTime() >= m_wait)
            Finish();
    }
    void End() override {}
    void WaitFor(float seconds) { m_wait = seconds; }

private:
    float m_wait = 0.0f;
};

// The new current actor's panel turns, its sound plays, and the supply
// images switch to its area.
class ZKRenderProcessor_ChangedTurn final : public ZKRenderTimedDirect
{
protected:
    bool Begin(ZKRenderData& data) override;
};
ZK_RENDER_PROCESSOR_OF(ChangedTurn, ZKRenderProcessor_ChangedTurn)

// The win, lose or PvP result animation, then the game's end delay.
class ZKRenderProcessor_GameWinLoseAnim final : public ZKRenderTimedDirect
{
protected:
    bool Begin(ZKRenderData& data) override;
};
ZK_RENDER_PROCESSOR_OF(GameWinLoseAnim, ZKRenderProcessor_GameWinLoseAnim)

// Warnings on a cell and the no-more-matches banner: shown, then over.
ZK_RENDER_ONE_SHOT(ImpossibleSwapBlockWarning)
ZK_RENDER_ONE_SHOT(ImpossibleSelectBlockWarning)
ZK_RENDER_ONE_SHOT(NotMatchForceGameEnd)
ZK_RENDER_ONE_SHOT(MakeSpecialBlockExpalin)

// The start banners, timed from the first frame after their start; then
// the user icons (PvP) or the mission icons show.
class ZKRenderStartBanner : public ZKRenderKindProcessor
{
protected:
    void Update() override;
    void End() override {}
    void StartBanner(float seconds, bool lockStartInput);
    virtual void ShowAfter(ZKIRenderKindPort& port) = 0;

private:
    float m_duration = 0.0f;
    float m_start = 0.0f;
    bool m_started = false;
};

class ZKRenderProcessor_PvpStartDirect final : public ZKRenderStartBanner
{
protected:
    bool Begin(ZKRenderData& data) override;
    void ShowAfter(ZKIRenderKindPort& port) override { port.SetActiveUserIconAll(true); }
};
ZK_RENDER_PROCESSOR_OF(PvpStartDirect, ZKRenderProcessor_PvpStartDirect)

class ZKRenderProcessor_StageStartDirect final : public ZKRenderStartBanner
{
protected:
    bool Begin(ZKRenderData& data) override;
    void ShowAfter(ZKIRenderKindPort& port) override;
    // Cut off before the copies landed: the HUD's icons show all the same.
    void End() override;

private:
    std::vector<uint32_t> m_missions;
    bool m_iconsHidden = false;
};
ZK_RENDER_PROCESSOR_OF(StageStartDirect, ZKRenderProcessor_StageStartDirect)

// A tall board scrolls to the window the logic has moved it to: down to
// the next rows or round, or from its bottom rows up to the start.
class ZKRenderBoardScroll : public ZKRenderKindProcessor
{
protected:
    void End() override {}
    // Starts the board view's scroll; the wait is its tween and a margin.
    void StartScroll(const ZKCurve& curve, float seconds);
    // True once the scroll's wait is over.
    bool StepScroll();
    // The window's rows and cells as the play now stands.
    void SettleOnWindow();

private:
    float m_wait = 0.0f;
    float m_start = 0.0f;
};

class ZKRenderProcessor_NextStageRound final : public ZKRenderBoardScroll
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override;

private:
    enum class State
    {
        HideSupplyImageAll,
        MoveNextRound,
        WaitForEnd,
    };
    State m_state = State::HideSupplyImageAll;
    float m_fadeWait = 0.0f;
    int32_t m_moveRows = 0;
    bool m_isNewRound = false;
};
ZK_RENDER_PROCESSOR_OF(NextStageRound, ZKRenderProcessor_NextStageRound)

class ZKRenderProcessor_MoveToStartMultiRound final : public ZKRenderBoardScroll
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override;

private:
    bool m_moving = false;
    int32_t m_moveRows = 0;
};
ZK_RENDER_PROCESSOR_OF(MoveToStartMultiRound, ZKRenderProcessor_MoveToStartMultiRound)
