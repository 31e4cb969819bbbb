#include "ZKUICharacterRenderBlur.h"

#include "ZKUIRoot.h"

#include "engine/Object.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
void FarMode(bool far)
{
    if (ZKUIRoot* root = ZKUIRoot::Instance())
        root->SetCameraFarMode(far);
}

engine::Color32 Faded(engine::Color32 c, float alpha)
{
    return {c.r, c.g, c.b, static_cast<uint8_t>(std::lround(c.a * std::clamp(alpha, 0.0f, 1.0f)))};
}
} // namespace

float ZKUICharacterRenderBlur::GetAmount() const
{
    if (!m_rootActive)
        return 0;
    const float now = GetObject().GetWorld().GetClock().GetTime();
    const float t = m_tweenLength > 0 ? std::clamp((now - m_tweenStart) / m_tweenLength, 0.0f, 1.0f) : 1.0f;
    return m_from + (m_to - m_from) * t;
}

void ZKUICharacterRenderBlur::Tween(float to, float duration)
{
    m_from = GetAmount();
    m_to = to;
    m_tweenStart = GetObject().GetWorld().GetClock().GetTime();
    m_tweenLength = std::max(0.0f, duration);
}

void ZKUICharacterRenderBlur::PlayBlurOnDirect(bool keepFarPlane)
{
    // A blur-on while fading off keeps the blur.
    StopRoutine(m_delayedHide);
    m_delayedHide = {};
    if (!m_rootActive)
        m_from = 0;
    m_rootActive = true;
    FarMode(keepFarPlane);
    Tween(1, m_InitDurationTime);
}

void ZKUICharacterRenderBlur::PlayBlurOffDirect(float duration)
{
    if (!m_rootActive || IsFadingOff())
        return;
    Tween(0, duration);
    m_delayedHide = StartRoutine(DelayHideRoutine(duration));
}

void ZKUICharacterRenderBlur::BlurOffImmediate()
{
    StopRoutine(m_delayedHide);
    m_delayedHide = {};
    m_rootActive = false;
    FarMode(true);
}

engine::Routine ZKUICharacterRenderBlur::DelayHideRoutine(float delay)
{
    co_await engine::Seconds(delay);
    co_await engine::EndOfFrame{};
    m_rootActive = false;
    FarMode(true);
    m_delayedHide = {};
}

void ZKUICharacterRenderBlur::AppendShifted(const engine::DrawList& from, size_t first, size_t end,
                                            engine::DrawList& into, engine::Vector2 offset, float alpha)
{
    using Kind = engine::DrawList::Kind;
    const auto& commands = from.GetCommands();
    const auto& vertices = from.GetVertices();
    const auto& indices = from.GetIndices();
    for (size_t i = first; i < end && i < commands.size(); ++i)
    {
        const auto& c = commands[i];
        engine::Rect r = c.rect;
        r.x += offset.x;
        r.y += offset.y;
        switch (c.kind)
        {
        case Kind::Quad:
            into.Quad(r, Faded(c.color, alpha), c.texture, c.uv);
            break;
        case Kind::Geometry:
        {
            std::vector<engine::Vertex2D> v(vertices.begin() + c.firstVertex,
                                            vertices.begin() + c.firstVertex + c.vertexCount);
            for (auto& vertex : v)
            {
                vertex.position.x += offset.x;
                vertex.position.y += offset.y;
                vertex.color = Faded(vertex.color, alpha);
            }
            std::vector<int> idx(indices.begin() + c.firstIndex, indices.begin() + c.firstIndex + c.indexCount);
            into.Geometry(std::move(v), std::move(idx), c.texture);
            break;
        }
        case Kind::Text:
            into.Text(c.text, r, c.pixelSize, Faded(c.color, alpha), c.align, c.font);
            break;
        case Kind::PushClip:
            into.PushClip(c.rect);
            break;
        case Kind::PopClip:
            into.PopClip();
            break;
        case Kind::SetTarget:
            into.SetTarget(c.texture);
            break;
        }
    }
}

void ZKUICharacterRenderBlur::Draw(engine::DrawList& list)
{
    const float amount = GetAmount();
    if (amount <= 0)
        return;
    const size_t end = list.GetCommands().size();
    // Eight copies around a ring, each a share of the whole, over the
    // picture: the sharp edges spread into a soft one.
    m_scratch.Clear();
    m_scratch.Append(list, 0, end);
    constexpr int kCopies = 8;
    for (int k = 0; k < kCopies; ++k)
    {
        const float a = static_cast<float>(k) * 2 * std::numbers::pi_v<float> / kCopies;
        const engine::Vector2 off{std::cos(a) * m_BlurRadius * amount, std::sin(a) * m_BlurRadius * amount};
        AppendShifted(m_scratch, 0, end, list, off, amount / static_cast<float>(k + 2));
    }
    list.Quad({-100, -100, 2000, 3000}, {255, 255, 255, static_cast<uint8_t>(std::lround(60 * amount))});
}
