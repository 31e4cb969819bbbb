#include "ZKUICharacterRenderBlur.h"

#include "ZKHudBuild.h"
#include "ZKResourceCache.h"
#include "ZKUIGlobalCommonAutoHide.h"
#include "ZKUIRoot.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/PlayTween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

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

void SetActiveIfChanged(engine::Object* object, bool active)
{
    if (object && object->IsActiveSelf() != active)
        object->SetActive(active);
}

// The object's tweens run again from their start each time it is shown.
void ReplayOnEnable(engine::Object& object)
{
    auto* play = object.AddComponent<engine::ui::PlayTween>();
    play->SetTrigger(engine::ui::PlayTween::Trigger::OnEnable);
    play->SetResetOnPlay(true);
}

void BuildBlur(engine::Object& root)
{
    using B = ZKHudBuild;
    root.AddComponent<engine::ui::Panel>()->SetDepth(ZKUICharacterRenderBlur::PanelDepth);
    auto* blur = root.AddComponent<ZKUICharacterRenderBlur>();
    blur->m_RootObject = B::Child(root, "BlurRoot", {}, false);

    // The new scene comes up out of black.
    engine::Object* fade = B::Child(root, "BGFade", {}, false);
    engine::ui::Sprite* dark = B::AddSprite(*fade, "Dark", "", "", {2000, 3000}, {}, 0);
    dark->SetColor({0, 0, 0, 1});
    auto* fadeOut = dark->GetObject().AddComponent<engine::ui::TweenAlpha>();
    fadeOut->from = 1;
    fadeOut->to = 0;
    fadeOut->SetDuration(0.5f);
    ReplayOnEnable(dark->GetObject());
    blur->m_BlurBGFadeAnimObject = fade;

    // Takes no taps: the player goes on under it.
    engine::Object* notice = B::Child(root, "CommonAutoHide", {}, false);
    auto* autoHide = notice->AddComponent<ZKUIGlobalCommonAutoHide>();
    engine::Object* place = B::Child(*notice, "Position");
    autoHide->m_PositionTransform = place;
    B::AddSprite(*place, "BG", B::CommonAtlas, "UI_Panel", {620, 110}, {}, 20)->SetColor({0.1f, 0.1f, 0.1f, 0.85f});
    engine::ui::Label* label = B::AddLabel(*place, "Context", 28, {560, 90}, {}, 21);
    label->SetMarkup(false);
    label->SetColor({1, 1, 1, 1});
    auto* fadeIn = label->GetObject().AddComponent<engine::ui::TweenAlpha>();
    fadeIn->from = 0;
    fadeIn->to = 1;
    fadeIn->SetDuration(autoHide->m_ShowTweenDuration);
    ReplayOnEnable(label->GetObject());
    autoHide->m_ContextLabel = label;
    blur->m_GlobalAutoHide = autoHide;
}

engine::Color32 Faded(engine::Color32 c, float alpha)
{
    return {c.r, c.g, c.b, static_cast<uint8_t>(std::lround(c.a * std::clamp(alpha, 0.0f, 1.0f)))};
}
} // namespace

void ZKUICharacterRenderBlur::RegisterTemplate(engine::TemplateLibrary& templates)
{
    if (!templates.Find(TemplatePath))
        templates.Register(TemplatePath, BuildBlur);
}

ZKUICharacterRenderBlur* ZKUICharacterRenderBlur::CreateInstance()
{
    return ZKResourceCache::GetCachedComponent<ZKUICharacterRenderBlur>(TemplatePath);
}

void ZKUICharacterRenderBlur::Awake()
{
    SetActiveIfChanged(m_RootObject.Get(), false);
    SetActiveIfChanged(m_BlurBGFadeAnimObject.Get(), false);
    if (ZKUIGlobalCommonAutoHide* notice = m_GlobalAutoHide.Get())
        SetActiveIfChanged(&notice->GetObject(), false);
}

bool ZKUICharacterRenderBlur::GetActiveRootObject() const
{
    const engine::Object* root = m_RootObject.Get();
    return root && root->IsActiveSelf();
}

void ZKUICharacterRenderBlur::SetActiveRootObject(bool active)
{
    SetActiveIfChanged(m_RootObject.Get(), active);
}

void ZKUICharacterRenderBlur::PlayBGFade()
{
    SetActiveIfChanged(m_BlurBGFadeAnimObject.Get(), false);
    SetActiveIfChanged(m_BlurBGFadeAnimObject.Get(), true);
}

bool ZKUICharacterRenderBlur::IsShowCommonAutoHide() const
{
    const ZKUIGlobalCommonAutoHide* notice = m_GlobalAutoHide.Get();
    return notice && notice->IsShown();
}

void ZKUICharacterRenderBlur::ShowCommonAutoHide(const std::string& text, float x, float y)
{
    if (ZKUIGlobalCommonAutoHide* notice = m_GlobalAutoHide.Get())
        notice->Show(text, x, y);
}

float ZKUICharacterRenderBlur::GetAmount() const
{
    if (!GetActiveRootObject())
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
    SetActiveRootObject(true);
    FarMode(keepFarPlane);
    Tween(1, m_InitDurationTime);
    // The blur always runs in from its start, also when called back half way out.
    m_from = 0;
}

void ZKUICharacterRenderBlur::PlayBlurOffDirect(float duration)
{
    if (!GetActiveRootObject() || IsFadingOff())
        return;
    Tween(0, duration);
    m_delayedHide = StartRoutine(DelayHideRoutine(duration));
}

void ZKUICharacterRenderBlur::BlurOffImmediate()
{
    StopRoutine(m_delayedHide);
    m_delayedHide = {};
    SetActiveRootObject(false);
    FarMode(true);
}

engine::Routine ZKUICharacterRenderBlur::DelayHideRoutine(float delay)
{
    co_await engine::Seconds(delay);
    co_await engine::EndOfFrame{};
    SetActiveRootObject(false);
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
    // What the frame drew into a render target is there already; only the
    // screen's own drawing is copied.
    bool intoTarget = false;
    for (size_t i = first; i < end && i < commands.size(); ++i)
    {
        const auto& c = commands[i];
        if (c.kind == Kind::SetTarget)
        {
            intoTarget = c.texture != engine::NoTexture;
            continue;
        }
        if (intoTarget)
            continue;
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
