#pragma once

#include "ZKInputEventHandler.h"

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Handle.h"
#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class UIRoot;
class Widget;
} // namespace ui
} // namespace engine
class ZKLoadingCategory;
class ZKUILoadingObject;

enum class ZKLoadingType : int32_t
{
    None = 0,
    Logo = 1,
    Intro = 2,
    FieldToSingle = 3,
    SingleToField = 4,
};

// The one full-screen loading screen: a pre-loading group with its own show
// and hide clips (the curtain before the old scene goes), a runtime-loading
// group (shown while load steps run) and one exchangeable loading object
// chosen by the kind of scene change. While it shows it swallows the back key.
// It keeps plain state; Draw paints it.
class ZKUILoading final : public engine::Component, public ZKInputEventHandler
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Loading/UILoading";
    static constexpr const char* LogoObjectPath = "Prefab/UI/Loading/Intro/LogoLoadingObject";
    // The one atlas the boot's logo draws from.
    static constexpr const char* LogoAtlasPath = "Atlas/IngameBlockAtlas1_Light";

    // The screen from its template (the built-in one when no template file or
    // builder is registered), kept across scene loads; null without a template.
    static ZKUILoading* Create(engine::World& world);
    static ZKUILoading* Get();
    // The built-in screen and logo object, at their paths.
    static void RegisterDefaultTemplates(engine::TemplateLibrary& library);

    bool Initialize() { return true; }
    void Release() {}

    void SetLoadingType(ZKLoadingType type);
    ZKLoadingType GetLoadingType() const { return m_type; }
    ZKUILoadingObject* GetLoadingObject() const;
    // The loading table the types are looked up in; the loaded table by default.
    void SetLoadingTable(const ZKLoadingCategory* table) { m_table = table; }
    // Draws the uniform pick among a type's pictures (0..1).
    void SetRandom(std::function<float()> draw) { m_draw = std::move(draw); }

    void SetActive(bool active);
    bool IsActive() const;
    void ShowPreLoading();
    void HidePreLoading();
    void SetPreLoadingActive(bool active);
    bool IsPreLoadingActive() const;
    float GetPreLoadingShowDuration() const;
    float GetPreLoadingHideDuration() const;
    const std::string& GetPlayedPreLoadingClip() const { return m_playedPreLoading; }
    void SetRuntimeLoadingActive(bool active);
    bool IsRuntimeLoadingActive() const;
    void ResetWidgetAlpha();

    bool PlayShowAnimation();
    bool PlayHideAnimation();
    float GetShowAnimationDuration() const;
    float GetHideAnimationDuration() const;
    void SetLoadingProgress(float progress);
    void HideLoadingProgress();
    void DestroyIntroLoadingObject();
    int GetActiveRootHeight() const;
    void SetParent(engine::Object* parent);

    bool OnInputEvent(ZKInputEventType event) override;

    void Draw(engine::DrawList& list) const;
    // Puts the template's loading picture in place of the one shown (the
    // loading editor previews them); none stays when the path makes none.
    void ShowLoadingObject(const std::string& templatePath);

    // Editor fields. The pre-loading animation is its clips' lengths by name.
    std::string m_PreLoadingShowAnimationName;
    std::string m_PreLoadingHideAnimationName;
    engine::Handle<engine::ui::UIRoot> m_uiRoot;
    engine::Handle<engine::ui::Widget> m_WidgetAlpha;
    engine::Handle<engine::Object> m_LoadingObjectParent;
    engine::Handle<engine::Object> m_PreLoadingGroup;
    engine::Handle<engine::Object> m_RuntimeLoadingGruop;
    std::map<std::string, float> m_PreLoadingAnimation;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DestroyLoadingObject();
    float PreLoadingClip(const std::string& name) const;

    ZKLoadingType m_type = ZKLoadingType::None;
    engine::Handle<ZKUILoadingObject> m_loadingObject;
    bool m_madeByCreate = false;
    const ZKLoadingCategory* m_table = nullptr;
    std::function<float()> m_draw;
    std::string m_playedPreLoading;
};
