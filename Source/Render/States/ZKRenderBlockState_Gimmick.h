#pragma once

#include "ZKRenderBlockState.h"

#include "ZKIBlockView.h"

#include "ZKBoardTypes.h"

#include <cstdint>

// The gimmick block states animate a gimmick in place; none is busy: the
// turn does not wait for them.

// Three phases: a wait, one step that plays the gimmick's animation and
// says how long it lasts, and the wait for its end.
class ZKRenderBlockState_GimmickTimed : public ZKRenderBlockState
{
public:
    bool IsBusy() const override { return false; }
    int32_t GetPhase() const { return m_phase; }

protected:
    using ZKRenderBlockState::ZKRenderBlockState;
    void Start(ZKBlockType type, float firstWait)
    {
        m_type = type;
        m_waitTime = firstWait;
        m_phase = 0;
    }
    ZKBlockType GetBlockType() const { return m_type; }
    // Plays the animation; answers the wait for its end.
    virtual float Play(float currentWait) = 0;
    void OnExit() override;
    void OnUpdate() override;

private:
    ZKBlockType m_type = ZKBlockType::None;
    int32_t m_phase = 0; // 0 wait, 1 play, 2 wait for the end
    float m_waitTime = 0.0f;
};

// Waits its delay, then plays the gimmick's execute animation.
class ZKRenderBlockState_GimmickExecute final : public ZKRenderBlockState_GimmickTimed
{
public:
    ZKRenderBlockState_GimmickExecute()
        : ZKRenderBlockState_GimmickTimed(ZKRenderBlockStateKind::GimmickExecute)
    {
    }

protected:
    bool OnEnter(const ZKRenderBlockStateParam* param) override;
    float Play(float currentWait) override;
};

// Plays the damage animation of a counting gimmick whose counter changed.
class ZKRenderBlockState_GimmickChangeValue final : public ZKRenderBlockState
{
public:
    ZKRenderBlockState_GimmickChangeValue() : ZKRenderBlockState(ZKRenderBlockStateKind::GimmickChangeValue)
    {
    }
    bool IsBusy() const override { return false; }
    float GetAnimationLength() const { return m_animationLength; }

protected:
    void OnExit() override;
    bool OnEnter(const ZKRenderBlockStateParam* param) override;
    void OnUpdate() override;

private:
    float m_animationLength = 0.0f;
};

// Shakes a block that was hit; a car or a frog then loops its damaged look.
class ZKRenderBlockState_GimmickHit final : public ZKRenderBlockState
{
public:
    ZKRenderBlockState_GimmickHit() : ZKRenderBlockState(ZKRenderBlockStateKind::GimmickHit) {}
    bool IsBusy() const override { return false; }
    float GetAnimationLength() const { return m_animationLength; }

    // The hit animation of a hit step on a block type.
    static ZKBlockObjectAnimKind HitAnimation(ZKBlockType type, int32_t hitStep);

protected:
    void OnExit() override {}
    bool OnEnter(const ZKRenderBlockStateParam* param) override;
    void OnUpdate() override;

private:
    void PlayHit();

    int32_t m_hitStep = 0;
    float m_animationLength = 0.0f;
    bool m_waiting = true;
};

// The damaged look of a car or a frog after a hit, until another state.
class ZKRenderBlockState_GimmickHitIdle final : public ZKRenderBlockState
{
public:
    ZKRenderBlockState_GimmickHitIdle() : ZKRenderBlockState(ZKRenderBlockStateKind::GimmickHitIdle) {}
    bool IsBusy() const override { return false; }

    static ZKBlockObjectAnimKind HitIdleAnimation(int32_t hitStep);

protected:
    void OnExit() override {}
    bool OnEnter(const ZKRenderBlockStateParam* param) override;
    void OnUpdate() override {}

private:
    int32_t m_hitStep = 0;
};

// The pop-up (show) or fold-down (hide) of a gimmick that opens and closes.
class ZKRenderBlockState_GimmickPop : public ZKRenderBlockState_GimmickTimed
{
protected:
    ZKRenderBlockState_GimmickPop(ZKRenderBlockStateKind kind, ZKBlockObjectAnimKind anim, bool show)
        : ZKRenderBlockState_GimmickTimed(kind), m_anim(anim), m_show(show)
    {
    }
    void OnExit() override;
    bool OnEnter(const ZKRenderBlockStateParam* param) override;
    float Play(float currentWait) override;

private:
    ZKBlockObjectAnimKind m_anim;
    bool m_show;
};

class ZKRenderBlockState_GimmickShow final : public ZKRenderBlockState_GimmickPop
{
public:
    ZKRenderBlockState_GimmickShow()
        : ZKRenderBlockState_GimmickPop(ZKRenderBlockStateKind::GimmickShow, ZKBlockObjectAnimKind::Show,
                                        true)
    {
    }
};

class ZKRenderBlockState_GimmickHide final : public ZKRenderBlockState_GimmickPop
{
public:
    ZKRenderBlockState_GimmickHide()
        : ZKRenderBlockState_GimmickPop(ZKRenderBlockStateKind::GimmickHide, ZKBlockObjectAnimKind::Hide,
                                        false)
    {
    }
};
