#pragma once

#include "ZKIPopupBlur.h"
#include "ZKUICharacterRenderTexture_Base.h"

#include "engine/DrawList.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/AnimationCurve.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{
class Object;
class TemplateLibrary;
} // namespace engine
class ZKUIGlobalCommonAutoHide;

// The blurred picture behind open popups. As the blur turns on, the scene
// as the last frame showed it (before any popup) is kept; it is drawn once
// into the screen-size render texture and blurred there (and again only when
// the screen's size changes). Each frame while on the texture is drawn over
// the scene under a light veil, faded in and out by the alpha tween, so the
// popup stands out from the field or the board behind it. The popup manager
// switches it through ZKIPopupBlur. Its object also carries what must stand
// over every scene: the fade a scene replays as it starts, and the game's
// one short notice (the toast).
class ZKUICharacterRenderBlur final : public ZKUICharacterRenderTexture_Base, public ZKIPopupBlur
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Common/UICharacterRenderBlur";
    // Over every popup the opener stacks, under the error box.
    static constexpr int PanelDepth = 1900;
    // The start fade sorts over the panels a scene lifts above its UI (the
    // lobby's level button during its clear flight goes to 3).
    static constexpr int FadeSortingOrder = 10;
    // The built-in template, unless a template file already stands at its path.
    static void RegisterTemplate(engine::TemplateLibrary& templates);
    // A copy of the template; none when it is missing.
    static ZKUICharacterRenderBlur* CreateInstance();

    // Editor fields.
    float m_InitDurationTime = 0.3f;
    // The alpha tween's progress over its time (both 0 to 1): the sharp
    // scene over the blur goes from 1 to 0 as it turns on, back as it turns
    // off. An empty curve runs straight.
    engine::ui::AnimationCurve m_AlphaBlurOnCurve;
    engine::ui::AnimationCurve m_AlphaBlurOffCurve;
    // How far the blur spreads either way, in screen units.
    float m_BlurRadius = 7.0f;
    // The blur's passes each way for a reach of `pixels` either way: each
    // pass is the mean of the picture and itself moved by its shift. Their
    // moves add up to a smooth, even spread 2 * pixels + 1 wide, centred.
    static std::vector<int> PassShifts(float pixels);
    engine::Handle<engine::Object> m_RootObject;
    engine::Handle<engine::Object> m_BlurBGFadeAnimObject;
    engine::Handle<ZKUIGlobalCommonAutoHide> m_GlobalAutoHide;

    void PlayBlurOnDirect(bool keepFarPlane) override;
    void PlayBlurOffDirect(float duration) override;
    void BlurOffImmediate() override;

    // Replays the fade from its start.
    void PlayBGFade();
    bool IsShowCommonAutoHide() const;
    void ShowCommonAutoHide(const std::string& text, float x, float y);

    bool GetActiveRootObject() const;
    void SetActiveRootObject(bool active);
    bool IsFadingOff() const { return m_delayedHide != engine::RoutineId{}; }
    // 0 none .. 1 full, following the blur tween.
    float GetAmount() const;
    // The alpha tween: 1 the sharp scene, 0 the blur shown whole.
    float GetSharpAlpha() const;

    // What the last frame drew; the scene is taken from it as the blur turns
    // on. None: from the frame being drawn.
    std::function<const engine::DrawList*()> PreviousFrame;
    // Called each frame with the list at the blur's turn (what came before
    // is the scene): while on, the kept scene is blurred into the texture
    // when that has not been done for this texture, and the texture drawn.
    // True when it drew.
    bool Draw(engine::DrawList& list);
    // The commands [first, end) of from that draw on the screen, their places
    // scaled then moved and their colours faded by alpha, onto into.
    static void AppendMapped(const engine::DrawList& from, size_t first, size_t end, engine::DrawList& into,
                             float scale, engine::Vector2 offset, float alpha);
    // Times the kept scene has been blurred into a texture.
    int BlurredCount() const { return m_blurred; }
    // The screen's 720 x 1280 layout place of the texture.
    engine::Rect TextureRect() const;

    void Release() override;
    // Its size is checked as it draws, so only while a window's loop draws it.
    void Update() override {}

protected:
    void Awake() override;

private:
    void Tween(float to, float duration);
    engine::Routine DelayHideRoutine(float delay);
    void KeepScene(const engine::DrawList& from, size_t end);
    void BlurInto(engine::DrawList& list);

    float m_from = 0;
    float m_to = 0;
    float m_tweenStart = 0;
    float m_tweenLength = 0;
    float m_alphaFrom = 1;
    float m_alphaTo = 1;
    float m_alphaStart = 0;
    float m_alphaLength = 0;
    const engine::ui::AnimationCurve* m_alphaCurve = nullptr;
    engine::RoutineId m_delayedHide{};
    // The scene kept as the blur turned on, and whether it is still to be
    // taken from the frame being drawn.
    engine::DrawList m_scene;
    bool m_sceneWanted = false;
    size_t m_sceneEnd = 0; // where the blur's turn came in the last frame
    int m_blurredFor = -1; // the texture (by CreateRenderTextureCount) the scene is blurred into
    int m_blurred = 0;
    engine::TextureId m_scratch = engine::NoTexture;
    int m_scratchWidth = 0, m_scratchHeight = 0;
    // The screen scale the texture is drawn at, counted with the syncers' scale changes.
    float m_drawnScale = 1.0f;
};
