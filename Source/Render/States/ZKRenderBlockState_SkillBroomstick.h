#pragma once

#include "ZKBlockMoveStep.h"
#include "ZKRenderBlockState.h"

#include <vector>

// A block the broom sweeps: a frame's wait, then a slide along its move
// steps, a step every tuning's seconds per step, drawn in front when it is
// the broom's target; it ends on the last step's cell.
class ZKRenderBlockState_SkillBroomstick final : public ZKRenderBlockState
{
public:
    // In front of the other blocks while it slides.
    static constexpr int32_t FrontDepth = 100000;

    ZKRenderBlockState_SkillBroomstick() : ZKRenderBlockState(ZKRenderBlockStateKind::SkillBroomstick)
    {
        m_steps.reserve(16);
    }

protected:
    bool OnEnter(const ZKRenderBlockStateParam* param) override;
    void OnUpdate() override;
    void OnExit() override;

private:
    enum class Phase
    {
        Wait,
        Moving,
        EndDelay,
    };
    Phase m_phase = Phase::Wait;
    float m_secondsPerStep = 0.0f;
    int m_lastStep = -1;
    // The state's own copy: the record it came with goes back to its pool.
    std::vector<ZKBlockMoveStep> m_steps;
};
