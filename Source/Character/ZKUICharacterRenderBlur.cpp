/*
 * Covers the scene with a blurred still of itself and later fades back to the live one.
 * PlayBlurOnDirect copies the scene's draw commands from the previous frame's list, or leaves a
 * request for the next Draw to take them. Draw, called when the scene is in the list and before
 * anything above it, blurs the copy into the inherited texture and lays that over the scene. One
 * blur serves until the scene or the texture changes; over time only the opacities move.
 * PlayBlurOffDirect fades the still out, and a routine then switches the root off.
 */
#include "ZKUICharacterRenderBlur.h"

#include "ZKHudBuild.h"
#include "ZKResourceCache.h"
#include "ZKUICharacterRenderTextureSyncer_Base.h"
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
#include <climits>
#include <cmath>
#include <cstdlib>

namespace
{
void FarMode(bool far)
{
    if (ZKUIRoot* root = ZKUIRoot::Instance())
        root->SetCameraFarMode(far);
}

// Null is skipped, and an object already in the wanted state is left alone.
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
    // Gets no component here: its active flag is what GetActiveRootObject reads as the blur being
    // on.
    blur->m_RootObject = B::Child(root, "BlurRoot", {}, false);
    // The sharp scene gives way quickly to the blur and comes back slowly.
    blur->m_AlphaBlurOnCurve = engine::ui::AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}});
    blur->m_AlphaBlurOffCurve = engine::ui::AnimationCurve::EaseInOut(0, 0, 1, 1);

    // The new scene comes up out of black, whatever it has lifted over its UI.
    engine::Object* fade = B::Child(root, "BGFade", {}, false);
    auto* fadeLayer = fade->AddComponent<engine::ui::Panel>();
    fadeLayer->SetDepth(ZKUICharacterRenderBlur::PanelDepth);
    fadeLayer->SetSortingOrder(ZKUICharacterRenderBlur::FadeSortingOrder);
    // Far larger than the 720 x 1280 layout, so screens of other proportions are covered too.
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
    B::AddSprite(*place, "BG", B::CommonAtlas, "UI_Panel", {620, 110}, {}, 20)
        ->SetColor({0.1f, 0.1f, 0.1f, 0.85f});
    engine::ui::Label* label = B::AddLabel(*place, "Context", 28, {560, 90}, {}, 21);
    label->SetMarkup(false);
    label->SetColor({1, 1, 1, 1});
    auto* fadeIn = label->GetObject().AddComponent<engine::ui::TweenAlpha>();
    fadeIn->from = 0;
    fadeIn->to = 1;
    // The length is read while building; changing m_ShowTweenDuration later does not reach this
    // tween.
    fadeIn->SetDuration(autoHide->m_ShowTweenDuration);
    ReplayOnEnable(label->GetObject());
    autoHide->m_ContextLabel = label;
    blur->m_GlobalAutoHide = autoHide;
}

// Scales the alpha alone and leaves the colour: an alpha of 128 at 0.5 becomes 64. The clamp keeps
// the result within a byte.
engine::Color32 Faded(engine::Color32 c, float alpha)
{
    return {c.r, c.g, c.b, static_cast<uint8_t>(std::lround(c.a * std::clamp(alpha, 0.0f, 1.0f)))};
}
} // namespace

void ZKUICharacterRenderBlur::RegisterTemplate(engine::TemplateLibrary& templates)
{
    // A template already registered under this path stays in place, so repeated calls are
    // harmless.
    if (!templates.Find(TemplatePath))
        templates.Register(TemplatePath, BuildBlur);
}

ZKUICharacterRenderBlur* ZKUICharacterRenderBlur::CreateInstance()
{
    return ZKResourceCache::GetCachedComponent<ZKUICharacterRenderBlur>(TemplatePath);
}

// Starts with all three children off, so that showing one later is a real activation, which the
// OnEnable tweens wait for.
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

// Off and on again, because the tween starts on activation: a fade object left active from the
// last time would not replay.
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

// Runs in a straight line from m_from to m_to: 0.1 s into a 0.4 s tween from 0 to 1 it is 0.25. A
// length of zero counts as finished, and an inactive root gives 0 whatever the tween holds.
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
    // Must come first: GetAmount reads the fields overwritten below. A tween called half way
    // through a run from 0 to 1 thus starts at 0.5 and does not jump.
    m_from = GetAmount();
    m_to = to;
    m_tweenStart = GetObject().GetWorld().GetClock().GetTime();
    m_tweenLength = std::max(0.0f, duration);
}

// Opacity of the live scene; Draw shows the blurred picture at one minus this. Progress follows
// the current curve, or plain time when there is none or it is empty. The last clamp is for curves
// that overshoot.
float ZKUICharacterRenderBlur::GetSharpAlpha() const
{
    if (!GetActiveRootObject())
        return 1;
    const float now = GetObject().GetWorld().GetClock().GetTime();
    const float t = m_alphaLength > 0 ? std::clamp((now - m_alphaStart) / m_alphaLength, 0.0f, 1.0f) : 1.0f;
    const float progress = m_alphaCurve && !m_alphaCurve->IsEmpty() ? m_alphaCurve->Evaluate(t) : t;
    return std::clamp(m_alphaFrom + (m_alphaTo - m_alphaFrom) * progress, 0.0f, 1.0f);
}

// The pending hide is stopped first, or the routine of an earlier blur-off would switch the root
// off in the middle of this blur. The root's state is tested before it is activated, since it
// tells whether a scene has to be taken.
void ZKUICharacterRenderBlur::PlayBlurOnDirect(bool keepFarPlane)
{
    // A blur-on while on or fading off keeps the blur and the scene behind it.
    StopRoutine(m_delayedHide);
    m_delayedHide = {};
    if (!GetActiveRootObject())
    {
        // m_sceneEnd is where the scene ended at the last Draw, so the commands up to it leave out
        // the blur and whatever was drawn above. With no list, a zero mark or a list shorter than
        // the mark, the next Draw takes the scene instead.
        const engine::DrawList* last = PreviousFrame ? PreviousFrame() : nullptr;
        if (last && m_sceneEnd > 0 && m_sceneEnd <= last->GetCommands().size())
            KeepScene(*last, m_sceneEnd);
        else
            m_sceneWanted = true;
    }
    SetActiveRootObject(true);
    FarMode(keepFarPlane);
    Tween(1, m_InitDurationTime);
    // The blur always runs in from its start, also when called back half way out.
    m_from = 0;
    m_alphaFrom = 1;
    m_alphaTo = 0;
    m_alphaStart = GetObject().GetWorld().GetClock().GetTime();
    m_alphaLength = std::max(0.0f, m_InitDurationTime);
    m_alphaCurve = &m_AlphaBlurOnCurve;
}

void ZKUICharacterRenderBlur::PlayBlurOffDirect(float duration)
{
    // A second call during the fade neither restarts it nor starts another hide routine.
    if (!GetActiveRootObject() || IsFadingOff())
        return;
    Tween(0, duration);
    m_alphaFrom = 0;
    m_alphaTo = 1;
    m_alphaStart = GetObject().GetWorld().GetClock().GetTime();
    m_alphaLength = std::max(0.0f, duration);
    m_alphaCurve = &m_AlphaBlurOffCurve;
    // The id is kept so that a new blur-on or an immediate off can stop the routine.
    m_delayedHide = StartRoutine(DelayHideRoutine(duration));
}

// Ends the blur without a fade and leaves the same state as the routine does: root off, far mode
// on, no hide pending.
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
    // Keeps the root on to the end of the frame in which the delay runs out.
    co_await engine::EndOfFrame{};
    SetActiveRootObject(false);
    FarMode(true);
    m_delayedHide = {};
}

// Copies a range of commands, moving each point p to p * scale + offset and fading its colour. The
// two lists must be different ones: appending to the list being read could move the arrays these
// references point into. The range has to start where the screen is the target, as the tracking
// assumes so.
void ZKUICharacterRenderBlur::AppendMapped(const engine::DrawList& from, size_t first, size_t end,
                                           engine::DrawList& into, float scale, engine::Vector2 offset,
                                           float alpha)
{
    using Kind = engine::DrawList::Kind;
    const auto& commands = from.GetCommands();
    const auto& vertices = from.GetVertices();
    const auto& indices = from.GetIndices();
    const auto place = [&](engine::Rect r) {
        return engine::Rect{r.x * scale + offset.x, r.y * scale + offset.y, r.width * scale,
                            r.height * scale};
    };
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
        switch (c.kind)
        {
        case Kind::Quad:
            into.Quad(place(c.rect), Faded(c.color, alpha), c.texture, c.uv);
            break;
        case Kind::Geometry:
        {
            // Works on a copy, as the source list stays as it was and may be mapped again.
            std::vector<engine::Vertex2D> v(vertices.begin() + c.firstVertex,
                                            vertices.begin() + c.firstVertex + c.vertexCount);
            for (auto& vertex : v)
            {
                vertex.position.x = vertex.position.x * scale + offset.x;
                vertex.position.y = vertex.position.y * scale + offset.y;
                vertex.color = Faded(vertex.color, alpha);
            }
            std::vector<int> idx(indices.begin() + c.firstIndex,
                                 indices.begin() + c.firstIndex + c.indexCount);
            into.Geometry(std::move(v), std::move(idx), c.texture);
            break;
        }
        case Kind::Text:
            // Text size scales with its box, so 28 at a scale of 1.5 becomes 42; it never falls
            // below one pixel.
            into.Text(c.text, place(c.rect), std::max(1, static_cast<int>(std::lround(c.pixelSize * scale))),
                      Faded(c.color, alpha), c.align, c.font);
            break;
        case Kind::PushClip:
            // Clips are mapped like the drawing they cut, or they would crop it in the wrong
            // place.
            into.PushClip(place(c.rect));
            break;
        case Kind::PopClip:
            into.PopClip();
            break;
        case Kind::SetTarget:
            break;
        }
    }
}

// Copies the commands unchanged, so the scene outlives the list it came from. The copy holds
// texture ids and not pixels, so those textures must still exist when it is blurred. Resetting
// m_blurredFor makes the next Draw blur again.
void ZKUICharacterRenderBlur::KeepScene(const engine::DrawList& from, size_t end)
{
    m_scene.Clear();
    AppendMapped(from, 0, end, m_scene, 1, {}, 1);
    m_sceneWanted = false;
    m_blurredFor = -1;
}

// If ScaleFor gives 2/3 for a 1200 x 1920 screen, the texture covers 800 x 1280 units and starts
// at (-40, 0), reaching 40 units past the layout on both sides.
engine::Rect ZKUICharacterRenderBlur::TextureRect() const
{
    // The texture spans the screen's pixels, centred on the 720 x 1280 layout.
    const float unitsPerPixel = ZKUICharacterRenderTextureSyncer_Base::ScaleFor(CurrWidth(), CurrHeight());
    const float w = static_cast<float>(CurrWidth()) * unitsPerPixel,
                h = static_cast<float>(CurrHeight()) * unitsPerPixel;
    return {360 - w / 2, 640 - h / 2, w, h};
}

// For 5 pixels the width is 11 (five on each side and the pixel itself) and the shifts come out as
// 1, 2, 4, 3, taking the reach from 1 to 2, 4, 8 and 11. For zero pixels the width is 1 and the
// list stays empty, so the scene is drawn unblurred.
std::vector<int> ZKUICharacterRenderBlur::PassShifts(float pixels)
{
    // Shifts of 1, 2, 4 ... pixels, the last what is left of the width: each
    // at most the width reached so far, so the spread has no gaps (evenly
    // spaced copies of one pass left faint lines along strong edges).
    const int width = 2 * std::max(0, static_cast<int>(std::lround(pixels))) + 1;
    std::vector<int> shifts;
    for (int reached = 1; reached < width;)
    {
        const int shift = std::min(reached, width - reached);
        shifts.push_back(shift);
        reached += shift;
    }
    // Each pass moves the spread's middle by half its shift, one way or the
    // other: the signs that keep the middle nearest the picture's own place.
    const size_t n = shifts.size();
    unsigned best = 0;
    int bestOff = INT_MAX;
    // Tries every choice of signs, a set bit meaning minus. The reach roughly doubles per pass, so
    // there are few: 16 for the four shifts above. There the first sum of zero is -1 + 2 - 4 + 3,
    // and later ties don't replace it.
    for (unsigned signs = 0; signs < (1u << n); ++signs)
    {
        int sum = 0;
        for (size_t i = 0; i < n; ++i)
            sum += (signs >> i) & 1u ? -shifts[i] : shifts[i];
        if (std::abs(sum) < bestOff)
        {
            bestOff = std::abs(sum);
            best = signs;
        }
    }
    for (size_t i = 0; i < n; ++i)
        if ((best >> i) & 1u)
            shifts[i] = -shifts[i];
    return shifts;
}

// Draws the kept scene into the texture and spreads it there, with a second texture of the same
// size to pass it back and forth. It leaves the list aimed at the screen again.
void ZKUICharacterRenderBlur::BlurInto(engine::DrawList& list)
{
    engine::Platform* platform = GetPlatform();
    if (!platform)
        return;
    const int w = CurrWidth(), h = CurrHeight();
    if (m_scratch == engine::NoTexture || m_scratchWidth != w || m_scratchHeight != h)
    {
        if (m_scratch != engine::NoTexture)
            platform->ReleaseTexture(m_scratch);
        m_scratch = platform->CreateRenderTarget(w, h);
        m_scratchWidth = w;
        m_scratchHeight = h;
        // The blur scales its texture onto the UI itself, as a syncer scales its widgets.
        const float scale = ZKUICharacterRenderTextureSyncer_Base::ScaleFor(w, h);
        // The count is shared with the syncers, so it goes up only when the scale really differs
        // from the last one used here.
        if (scale != m_drawnScale)
        {
            m_drawnScale = scale;
            ++ZKUICharacterRenderTextureSyncer_Base::ms_ChangeScaleCount;
        }
    }
    // Leaves m_blurredFor as it was, so the next Draw tries again.
    if (m_scratch == engine::NoTexture)
        return;
    const engine::Rect area = TextureRect();
    // The inverse of the layout scale: 1200 pixels over 800 units give 1.5.
    const float pixelsPerUnit = static_cast<float>(w) / area.width;
    // The scene in the texture's pixels, then spread along rows and along
    // columns by passes from one texture into the other: each the picture,
    // then itself moved by the pass's shift at half strength (the unmoved
    // copy covers everything). As many passes go each way, so the last ends
    // in the texture.
    list.SetTarget(RenderTexture(), true);
    // The offset brings the rectangle's corner to pixel zero: with area.x at -40 and 1.5 pixels
    // per unit it is +60, and the layout's x of -40 maps to -60 + 60 = 0.
    AppendMapped(m_scene, 0, m_scene.GetCommands().size(), list, pixelsPerUnit,
                 {-area.x * pixelsPerUnit, -area.y * pixelsPerUnit}, 1);
    const std::vector<int> shifts = PassShifts(m_BlurRadius * pixelsPerUnit);
    const engine::Rect whole{0, 0, static_cast<float>(w), static_cast<float>(h)};
    bool inTexture = true;
    for (const bool alongRows : {true, false})
        for (const int shift : shifts)
        {
            // A pass reads one texture and writes the other, as a target should not be sampled
            // while it is drawn into.
            const engine::TextureId from = inTexture ? RenderTexture() : m_scratch;
            list.SetTarget(inTexture ? m_scratch : RenderTexture(), true);
            list.Quad(whole, {255, 255, 255, 255}, from);
            engine::Rect at = whole;
            (alongRows ? at.x : at.y) += static_cast<float>(shift);
            list.Quad(at, {255, 255, 255, 128}, from);
            inTexture = !inTexture;
        }
    list.SetTarget(engine::NoTexture);
    // Remembers which creation of the texture holds the blur, so a recreated texture gets blurred
    // anew.
    m_blurredFor = CreateRenderTextureCount();
    ++m_blurred;
}

// True when the picture was laid over the scene. Call it once the scene is complete in the list,
// since everything already there counts as the scene.
bool ZKUICharacterRenderBlur::Draw(engine::DrawList& list)
{
    const size_t end = list.GetCommands().size();
    // Noted before anything is added, and also while the blur is off, because PlayBlurOnDirect
    // needs the mark of the last frame.
    m_sceneEnd = end;
    CheckSize();
    if (!GetActiveRootObject())
        return false;
    // Taken before the picture is appended below, so the blur never becomes part of its own
    // source.
    if (m_sceneWanted)
        KeepScene(list, end);
    if (RenderTexture() == engine::NoTexture)
        return false;
    if (m_blurredFor != CreateRenderTextureCount())
        BlurInto(list);
    const float shown = 1 - GetSharpAlpha();
    // Comes after the blur is made, so the picture is ready by the time it starts to show.
    if (shown <= 0)
        return false;
    list.Quad(TextureRect(), {255, 255, 255, static_cast<uint8_t>(std::lround(255 * shown))},
              RenderTexture());
    // A thin white veil that follows the linear amount and not the alpha curve: at an amount of
    // 0.5 its alpha is 30 of 255.
    list.Quad({-100, -100, 2000, 3000}, {255, 255, 255, static_cast<uint8_t>(std::lround(60 * GetAmount()))});
    return true;
}

// Frees the scratch texture, then lets the base release its own. The kept scene is not cleared
// here, and the reset mark makes Draw blur it again once there is a texture.
void ZKUICharacterRenderBlur::Release()
{
    if (m_scratch != engine::NoTexture)
        if (engine::Platform* platform = GetPlatform())
            platform->ReleaseTexture(m_scratch);
    m_scratch = engine::NoTexture;
    m_scratchWidth = m_scratchHeight = 0;
    m_blurredFor = -1;
    ZKUICharacterRenderTexture_Base::Release();
}
