#pragma once

#include "ZKRenderBlockState.h"

#include "ZKMatchedBlock.h"

#include "engine/Math.h"

class ZKRenderBlockManager;

// Every matched block slides to the cell where the special block is made;
// the one that becomes it turns into it, the others vanish. Busy until the
// special block is formed, not during its make animation.
class ZKRenderBlockState_MakeSpecialBlock final : public ZKRenderBlockState
{
public:
    enum Phase : int32_t
    {
        StartDelay = 0,
        Moving = 1,
        MakeAnimation = 2,
    };

    ZKRenderBlockState_MakeSpecialBlock() : ZKRenderBlockState(ZKRenderBlockStateKind::MakeSpecialBlock) {}
    bool IsBusy() const override { return m_busy; }
    int32_t GetPhase() const { return m_phase; }
    engine::Vector2 GetTarget() const { return m_target; }

protected:
    void OnExit() override;
    bool OnEnter(const ZKRenderBlockStateParam* param) override;
    void OnUpdate() override;

private:
    void BecomeSpecial();
    void TakeMadeBlock();

    int32_t m_phase = StartDelay;
    bool m_becomesSpecial = false;
    float m_delay = 0.0f;
    float m_moveTime = 0.0f;
    bool m_busy = true;
    ZKRenderBlockManager* m_manager = nullptr;
    ZKMatchedBlock m_matched; // a copy: the match result is reused by the next step
    bool m_hasMatched = false;
    float m_animationLength = 0.0f;
    float m_inverseMoveTime = 0.0f;
    engine::Vector2 m_target;
    engine::Vector2 m_start;
};

// Switches a candy bomb's waiting tween and a block's jam mark; one frame.
class ZKRenderBlockState_BombExt final : public ZKRenderBlockState
{
public:
    ZKRenderBlockState_BombExt() : ZKRenderBlockState(ZKRenderBlockStateKind::BombExt) {}
    bool IsBusy() const override { return false; }

protected:
    void OnExit() override {}
    bool OnEnter(const ZKRenderBlockStateParam* param) override;
    void OnUpdate() override { Finish(); }
};
