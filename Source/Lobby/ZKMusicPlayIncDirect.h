#pragma once

#include "engine/Math.h"
#include "engine/ui/AnimationCurve.h"

#include <functional>

// One music note from the heroine's guitar to the music-play gauge: it
// drifts to a middle point, waits, plays its start clip, then swoops on a
// path bent to a random side into the gauge, fading and scaling by its
// curves. The effect's object follows GetPosition each frame.
class ZKMusicPlayIncDirect final
{
public:
    enum class State
    {
        MovingToMid = 0,
        WaitMovingToEnd = 1,
        WaitStartAnim = 2,
        MovingToEnd = 3,
        End = 4,
    };
    struct Tuning
    {
        float FirstLegDuration = 1;
        float SwoopDuration = 1;
        float WaitBeforeStartClip = 0;
        float CurveFactor = 0;
        float StartClipLength = 0;
        float IconMinScale = 1, IconMaxScale = 1;
        engine::ui::AnimationCurve Move = engine::ui::AnimationCurve::Linear(0, 0, 1, 1);
        engine::ui::AnimationCurve Scale = engine::ui::AnimationCurve::Linear(0, 1, 1, 1);
        engine::ui::AnimationCurve Alpha = engine::ui::AnimationCurve::Linear(0, 1, 1, 0);
    };
    static constexpr int InitDepth = 30;

    // Draws in [0, 1] (the presentation's generator, never the play's).
    explicit ZKMusicPlayIncDirect(std::function<float()> draw) : m_draw(std::move(draw)) {}

    void Set(engine::Vector3 start, engine::Vector3 middle, engine::Vector3 end, int depth, const Tuning& tuning);
    void Step(float deltaSeconds);
    float GetTotalDirectTime() const;

    State GetState() const { return m_state; }
    engine::Vector3 GetPosition() const { return m_position; }
    float GetAlpha() const { return m_alpha; }
    float GetScale() const { return m_scale; }
    float GetIconScale() const { return m_iconScale; }
    float GetColorMix() const { return m_colorMix; }
    int GetDepth() const { return m_depth; }
    engine::Vector3 GetControlPoint(int index) const { return index == 0 ? m_control1 : m_control2; }

private:
    float Draw() const;
    void Enter(State state);

    std::function<float()> m_draw;
    Tuning m_tuning;
    State m_state = State::WaitStartAnim;
    engine::Vector3 m_start{}, m_middle{}, m_end{}, m_control1{}, m_control2{}, m_position{};
    float m_elapsed = 0;
    float m_alpha = 1, m_scale = 1, m_iconScale = 1, m_colorMix = 0;
    int m_depth = 0;
};
