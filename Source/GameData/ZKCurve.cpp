/*
 * Builds, parses and samples keyframe curves. Evaluate finds the neighbouring keys by binary
 * search, so the key list must stay in ascending time: the constructor sorts to get that order,
 * while Parse refuses text that breaks it. The factory functions describe their shapes as two keys
 * and go through the same constructor.
 */
#include "ZKCurve.h"

#include "ZKPropertyValue.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace
{
// Numbers separated by blanks or commas.
bool ParseNumbers(std::string_view text, std::vector<float>& out)
{
    out.clear();
    size_t i = 0;
    while (i < text.size())
    {
        if (text[i] == ' ' || text[i] == ',' || text[i] == '\t')
        {
            ++i;
            continue;
        }
        float v = 0.0f;
        auto r = std::from_chars(text.data() + i, text.data() + text.size(), v);
        // A run of separators is skipped before this call, because from_chars itself accepts no
        // leading blanks.
        if (r.ec != std::errc())
            return false;
        out.push_back(v);
        i = static_cast<size_t>(r.ptr - text.data());
        // A number must end at a separator or the end of the text, so "1.5x" fails instead of
        // being read as 1.5.
        if (i < text.size() && text[i] != ' ' && text[i] != ',' && text[i] != '\t')
            return false;
    }
    return true;
}
} // namespace

ZKCurve::ZKCurve(std::vector<Key> keys) : m_keys(std::move(keys))
{
    // The stable sort keeps keys of equal time in the order given. That order matters: two inner
    // keys at 0.5 form a jump, with the first ending the segment before it and the second
    // supplying the value from 0.5 on.
    std::stable_sort(m_keys.begin(), m_keys.end(), [](const Key& a, const Key& b) { return a.at < b.at; });
}

ZKCurve ZKCurve::Linear()
{
    return ZKCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
}

ZKCurve ZKCurve::Arc()
{
    // At 0.5 both values are 0 and the tangents do all the work: 0.125 * 4 + (-0.125) * (-4) = 1.
    return ZKCurve({{0.0f, 0.0f, 4.0f, 4.0f}, {1.0f, 0.0f, -4.0f, -4.0f}});
}

ZKCurve ZKCurve::Constant(float value)
{
    return ZKCurve({{0.0f, value, 0.0f, 0.0f}, {1.0f, value, 0.0f, 0.0f}});
}

float ZKCurve::Evaluate(float at) const
{
    if (m_keys.empty())
        return 0.0f;
    if (at <= m_keys.front().at)
        return m_keys.front().value;
    if (at >= m_keys.back().at)
        return m_keys.back().value;
    // The first key strictly later than the time ends the segment, and the one before it starts
    // it. The early returns have already handled times at or beyond either end, so both neighbours
    // exist.
    const auto next =
        std::upper_bound(m_keys.begin(), m_keys.end(), at, [](float t, const Key& k) { return t < k.at; });
    const Key& k1 = *next;
    const Key& k0 = *(next - 1);
    const float dt = k1.at - k0.at;
    if (dt <= 0.0f)
        return k1.value;
    const float s = (at - k0.at) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, but s runs from 0 to 1 over the segment, so each is
    // scaled by dt. Without that, a segment of length 2 would get only half its slope.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

bool ZKCurve::Parse(std::string_view text)
{
    std::vector<Key> keys;
    std::vector<float> numbers;
    text = ZKPropertyValue::Trim(text);
    while (!text.empty())
    {
        const size_t semi = text.find(';');
        const std::string_view part = ZKPropertyValue::Trim(text.substr(0, semi));
        text = semi == std::string_view::npos ? std::string_view() : text.substr(semi + 1);
        // Empty parts are skipped, so a trailing ';' is accepted, and blank text succeeds with an
        // empty curve.
        if (part.empty())
            continue;
        if (!ParseNumbers(part, numbers) || (numbers.size() != 2 && numbers.size() != 4))
            return false;
        Key k{numbers[0], numbers[1], 0.0f, 0.0f};
        if (numbers.size() == 4)
        {
            k.inTangent = numbers[2];
            k.outTangent = numbers[3];
        }
        // Equal times pass, which lets the text describe a jump.
        if (!keys.empty() && k.at < keys.back().at)
            return false;
        keys.push_back(k);
    }
    // The member is replaced only after the whole text has parsed, so a failure part-way leaves
    // the old keys in place.
    m_keys = std::move(keys);
    return true;
}
