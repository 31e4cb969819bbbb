#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/AnimationCurve.h"

#include <functional>
#include <vector>

namespace engine::ui
{

// A value moving from `from` to `to` over a duration: once, looping, or back
// and forth; forward or reversed; after a delay. Each subclass writes one
// property. A tween runs while enabled and disables itself when a once-tween ends.
class Tween : public Component
{
public:
    enum class Style
    {
        Once,
        Loop,
        PingPong,
    };

    float GetDuration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }
    float GetDelay() const { return m_delay; }
    // Waited out before the next step moves the value (and after each reset).
    void SetDelay(float seconds)
    {
        m_delay = seconds;
        m_delayLeft = seconds;
    }
    Style GetStyle() const { return m_style; }
    void SetStyle(Style s) { m_style = s; }
    // Unscaled time: the tween runs on while the game is paused.
    void SetIgnoreTimeScale(bool on) { m_ignoreTimeScale = on; }

    // The run's shape: the factor passes through the curve (0..1 over 0..1)
    // before the value is written; none runs straight.
    void SetCurve(AnimationCurve curve) { m_curve = std::move(curve); }
    // Play-tween triggers play the tweens of one group.
    int GetGroup() const { return m_group; }
    void SetGroup(int group) { m_group = group; }

    float GetFactor() const { return m_factor; }
    bool IsForward() const { return m_direction > 0; }

    // Runs towards `to` (forward) or `from` (reverse) from where it stands.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Back to the start of the current direction, delay included, and shown there.
    void ResetToBeginning();
    // Writes the value at this factor (0..1) without running.
    void Sample(float factor);

    using Callback = std::function<void()>;
    void AddOnFinished(Callback cb) { m_onFinished.push_back(std::move(cb)); }
    void ClearOnFinished() { m_onFinished.clear(); }

    // One step of `delta` seconds (what Update does with the clock's delta).
    void Step(float delta);

protected:
    void Update() override;
    virtual void OnSample(float factor) = 0;

private:
    float m_duration = 1;
    float m_delay = 0;
    Style m_style = Style::Once;
    bool m_ignoreTimeScale = false;
    AnimationCurve m_curve;
    int m_group = 0;
    float m_factor = 0;
    float m_direction = 1;
    float m_delayLeft = 0;
    std::vector<Callback> m_onFinished;
};

// The value types tweens blend.
inline float Blend(float a, float b, float t)
{
    return a + (b - a) * t;
}
inline Vector3 Blend(Vector3 a, Vector3 b, float t)
{
    return a + (b - a) * t;
}
inline Color Blend(Color a, Color b, float t)
{
    return {Blend(a.r, b.r, t), Blend(a.g, b.g, t), Blend(a.b, b.b, t), Blend(a.a, b.a, t)};
}

// A tween of one value: from, to, and where the value goes.
template <class T> class ValueTween : public Tween
{
public:
    T from{};
    T to{};
    T GetValue() const { return m_value; }

protected:
    void OnSample(float factor) override
    {
        m_value = Blend(from, to, factor);
        Write(m_value);
    }
    virtual void Write(const T& value) = 0;

private:
    T m_value{};
};

class TweenPosition final : public ValueTween<Vector3>
{
    void Write(const Vector3& v) override;
};
class TweenScale final : public ValueTween<Vector3>
{
    void Write(const Vector3& v) override;
};
// Euler angles in degrees.
class TweenRotation final : public ValueTween<Vector3>
{
    void Write(const Vector3& v) override;
};
// The widget's alpha, or the panel's when the object has no widget.
class TweenAlpha final : public ValueTween<float>
{
    void Write(const float& v) override;
};
class TweenColor final : public ValueTween<Color>
{
    void Write(const Color& v) override;
};
class TweenWidth final : public ValueTween<float>
{
    void Write(const float& v) override;
};
class TweenHeight final : public ValueTween<float>
{
    void Write(const float& v) override;
};
// A filled sprite's fill amount.
class TweenFill final : public ValueTween<float>
{
    void Write(const float& v) override;
};

} // namespace engine::ui
