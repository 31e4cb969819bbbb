#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/AnimationCurve.h"

#include <cstdint>
#include <functional>
#include <string>

// A cleared theme's reward icon flying from its level to the tab's target
// on a path bent to the right of its flight, growing or shrinking by its
// curve, hidden on arrival. The TriPeaks and puzzle level selects use one each;
// a reward popup's picture flies home on one of its own.
class ZKUILevelRewardMover : public engine::Component
{
public:
    float m_Duration = 1;
    float m_CurveFactor = 0.18f;
    engine::ui::AnimationCurve m_MoveAnim = engine::ui::AnimationCurve::Linear(0, 0, 1, 1);
    engine::ui::AnimationCurve m_ScaleAnim = engine::ui::AnimationCurve::Linear(0, 0, 1, 1);

    // A picture that flies from `start` to `end` under `parent` for
    // `seconds`, shrinking to `endScale`, and is gone once it arrived;
    // `arrived` runs then, once.
    static ZKUILevelRewardMover* Launch(engine::Object& parent, const std::string& atlas, const std::string& sprite,
                                        engine::Vector2 size, engine::Vector3 start, engine::Vector3 end,
                                        float seconds, float endScale, std::function<void()> arrived);
    // An amount split into up to ten portions that leave one after another
    // on the same way; each portion calls `landed` with its share as it
    // arrives, and the last then `last`. Nothing to fly: `last` at once.
    static void LaunchPortions(engine::Object& parent, const std::string& atlas, const std::string& sprite,
                               engine::Vector2 size, engine::Vector3 start, engine::Vector3 end, int32_t amount,
                               float endScale, std::function<void(int32_t)> landed, std::function<void()> last);
    // The same with the item's own picture (a plain panel for an item without one).
    static void LaunchItemPortions(engine::Object& parent, uint32_t itemUID, engine::Vector2 size,
                                   engine::Vector3 start, engine::Vector3 end, int32_t amount,
                                   std::function<void(int32_t)> landed, std::function<void()> last);
    static constexpr int32_t PortionCount = 10;
    static constexpr float PortionInterval = 0.05f;
    static constexpr float PortionSeconds = 0.7f;

    void SetActive(bool active);
    void StartDirect(engine::Vector3 start, engine::Vector3 end);
    // Waits, unseen at its start, this long before it sets off.
    void SetDelay(float seconds);
    // One frame's step of the flight.
    void Step(float deltaSeconds);
    engine::Vector3 GetControlPoint(int index) const { return index == 0 ? m_control1 : m_control2; }

protected:
    void Update() override;
    // A flight cut short (its screen gone) still lands.
    void OnDestroy() override;

private:
    void Place();

    engine::Vector3 m_start{}, m_end{}, m_control1{}, m_control2{};
    float m_duration = 1;
    float m_elapsed = 0;
    float m_wait = 0;
    std::function<void()> m_arrived;
    bool m_destroyOnArrival = false;
};

class ZKUITriPeaksRewardMover final : public ZKUILevelRewardMover
{
};

class ZKUIPuzzleContentsRewardMover final : public ZKUILevelRewardMover
{
};
