/*
 * Samples two independent key lists, colour and alpha, at a time in 0..1 and joins the results.
 * The constructor clamps and sorts the keys once, and sampling relies on that order. A tween
 * passes its factor through the gradient to a widget on the same object.
 */
#include "engine/ui/Gradient.h"

#include "engine/Object.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace engine::ui
{

namespace
{
// NaN and infinities become 0, so the sort never compares a NaN, which would break its ordering.
float Clamp01(float t)
{
    return std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
}

template <class K> void SortKeys(std::vector<K>& keys)
{
    for (K& k : keys)
        k.time = Clamp01(k.time);
    // Stable, so keys sharing a time keep the caller's order and make a hard step there.
    std::stable_sort(keys.begin(), keys.end(), [](const K& a, const K& b) { return a.time < b.time; });
}

// The value of sorted keys at t; `get` reads a key's value.
template <class K, class V, class Get>
V Sample(const std::vector<K>& keys, float t, Gradient::Mode mode, V none, Get get)
{
    if (keys.empty())
        return none;
    if (t <= keys.front().time)
        return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i)
    {
        const K& a = keys[i - 1];
        const K& b = keys[i];
        if (t > b.time)
            continue;
        if (mode == Gradient::Mode::Fixed)
            return get(b); // a stretch shows the key that ends it
        const float span = b.time - a.time;
        // Keys at 0.2 and 0.6 with t = 0.3 give 0.1 / 0.4 = 0.25, a quarter of the way to the
        // later key.
        return Blend(get(a), get(b), span > 0 ? (t - a.time) / span : 1.0f);
    }
    return get(keys.back());
}
} // namespace

Gradient::Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas, Mode mode)
    : m_colors(std::move(colors)), m_alphas(std::move(alphas)), m_mode(mode)
{
    SortKeys(m_colors);
    SortKeys(m_alphas);
}

void TweenGradient::OnSample(float factor)
{
    if (Widget* w = GetObject().GetComponent<Widget>())
        w->SetColor(gradient.Evaluate(factor));
}

Color Gradient::Evaluate(float time) const
{
    const float t = Clamp01(time);
    Color c = Sample(m_colors, t, m_mode, Color::White(), [](const ColorKey& k) { return k.color; });
    c.a = Sample(m_alphas, t, m_mode, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return c;
}

} // namespace engine::ui
