#pragma once

#include "ZKRenderBlockState.h"

#include "engine/Math.h"

// A block slides into the neighbouring cell of a swap.
class ZKRenderBlockState_SwapSuccess final : public ZKRenderBlockState
{
public:
    ZKRenderBlockState_SwapSuccess() : ZKRenderBlockState(ZKRenderBlockStateKind::SwapSuccess) {}

protected:
    void OnExit() override;
    bool OnEnter(const ZKRenderBlockStateParam* param) override;
    void OnUpdate() override;

private:
    engine::Vector2 m_from;
    engine::Vector2 m_to;
    float m_inverseMoveTime = 0.0f;
    bool m_front = false;
    float m_startDelay = 0.0f;
    bool m_waiting = false;
};

// A block nudges toward the neighbour it could not swap with.
class ZKRenderBlockState_SwapFailed final : public ZKRenderBlockState
{
public:
    ZKRenderBlockState_SwapFailed() : ZKRenderBlockState(ZKRenderBlockStateKind::SwapFailed) {}

protected:
    void OnExit() override;
    bool OnEnter(const ZKRenderBlockStateParam* param) override;
    void OnUpdate() override;

private:
    engine::Vector2 m_from;
    engine::Vector2 m_to;
    float m_moveTime = 0.0f;
    bool m_front = false;
};

// A block travels to its new cell when a board without moves is shuffled.
class ZKRenderBlockState_Shuffle final : public ZKRenderBlockState
{
public:
    enum Phase : int32_t
    {
        DelayDest = 1,
        Dest = 2,
    };

    ZKRenderBlockState_Shuffle() : ZKRenderBlockState(ZKRenderBlockStateKind::Shuffle) {}
    int32_t GetPhase() const { return m_phase; }

protected:
    void OnExit() override;
    bool OnEnter(const ZKRenderBlockStateParam* param) override;
    void OnUpdate() override;

private:
    int32_t m_phase = DelayDest;
    engine::Vector2 m_from;
    engine::Vector2 m_to;
    float m_inverseTimeToCentre = 0.0f;
    float m_inverseTimeToDest = 0.0f;
    float m_destDelay = 0.0f;
    engine::Vector2 m_delta;
};

// The move hint loops on a block that can make a match, until replaced.
class ZKRenderBlockState_PossibleSwap final : public ZKRenderBlockState
{
public:
    ZKRenderBlockState_PossibleSwap() : ZKRenderBlockState(ZKRenderBlockStateKind::PossibleSwap) {}
    bool IsBusy() const override { return false; }

protected:
    void OnExit() override;
    bool OnEnter(const ZKRenderBlockStateParam* param) override;
    void OnUpdate() override {}
};
