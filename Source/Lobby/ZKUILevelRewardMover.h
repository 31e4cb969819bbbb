#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/AnimationCurve.h"

// A cleared theme's reward icon flying from its level to the tab's target
// on a path bent to the right of its flight, growing or shrinking by its
// curve, hidden on arrival. The TriPeaks and puzzle level selects use one each.
class ZKUILevelRewardMover : public engine::Component
{
public:
    float m_Duration = 1;
    float m_CurveFactor = 0.18f;
    engine::ui::AnimationCurve m_MoveAnim = engine::ui::AnimationCurve::Linear(0, 0, 1, 1);
    engine::ui::AnimationCurve m_ScaleAnim = engine::ui::AnimationCurve::Linear(0, 0, 1, 1);

    void SetActive(bool active);
    void StartDirect(engine::Vector3 start, engine::Vector3 end);
    // One frame's step of the flight.
    void Step(float deltaSeconds);
    engine::Vector3 GetControlPoint(int index) const { return index == 0 ? m_control1 : m_control2; }

protected:
    void Update() override;

private:
    void Place();

    engine::Vector3 m_start{}, m_end{}, m_control1{}, m_control2{};
    float m_duration = 1;
    float m_elapsed = 0;
};

class ZKUITriPeaksRewardMover final : public ZKUILevelRewardMover
{
};

class ZKUIPuzzleContentsRewardMover final : public ZKUILevelRewardMover
{
};
