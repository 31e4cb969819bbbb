#pragma once

#include "engine/Math.h"
#include "engine/ui/Tween.h"

#include <algorithm>

// Tweens of a value that lives only in the tween: other code reads it each
// frame and applies it where it wants (block views move and scale by them, a
// road keeps its colour in one).
template <class T> class TweenVirtual : public engine::ui::Tween
{
public:
    T from{};
    T to{};

    T GetValue() const { return m_value; }
    // Leaves from and to as they are.
    void SetValue(const T& v) { m_value = v; }
    void SetStartToCurrentValue() { from = m_value; }
    void SetEndToCurrentValue() { to = m_value; }

protected:
    T m_value{};
};

// A colour never leaves the from..to range.
class TweenVirtualColor final : public TweenVirtual<engine::Color>
{
public:
    TweenVirtualColor() { from = to = m_value = engine::Color{1, 1, 1, 1}; }

protected:
    void OnSample(float factor) override
    {
        const float f = std::clamp(factor, 0.0f, 1.0f);
        m_value = engine::ui::Blend(from, to, f);
    }
};

// Positions and scales follow a curve that overshoots past its ends.
class TweenVirtualPosition final : public TweenVirtual<engine::Vector3>
{
protected:
    void OnSample(float factor) override { m_value = from * (1 - factor) + to * factor; }
};

class TweenVirtualScale final : public TweenVirtual<engine::Vector3>
{
protected:
    void OnSample(float factor) override { m_value = from * (1 - factor) + to * factor; }
};
