#pragma once

#include "engine/Math.h"
#include "engine/ui/Tween.h"

#include <vector>

namespace engine::ui
{

// A colour over 0..1: colour keys and alpha keys, each blended on its own
// (or held until the next key in Fixed mode). Outside the keys the end keys hold.
class Gradient final
{
public:
    enum class Mode
    {
        Blend,
        Fixed,
    };
    struct ColorKey
    {
        float time = 0;
        Color color;
    };
    struct AlphaKey
    {
        float time = 0;
        float alpha = 1;
    };

    Gradient() = default;
    // Keys in any order; times are clamped to 0..1.
    Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas, Mode mode = Mode::Blend);

    Mode GetMode() const { return m_mode; }
    // White and opaque without keys.
    Color Evaluate(float time) const;

private:
    std::vector<ColorKey> m_colors;
    std::vector<AlphaKey> m_alphas;
    Mode m_mode = Mode::Blend;
};

// A widget's colour run through a gradient.
class TweenGradient final : public Tween
{
public:
    Gradient gradient;

protected:
    void OnSample(float factor) override;
};

} // namespace engine::ui
