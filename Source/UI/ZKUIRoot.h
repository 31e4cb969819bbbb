#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"

// The one UI root of the running game: the toolkit's root and event camera and
// the parents under which every other part places its UI.
class ZKUIRoot final : public engine::Component
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/UI Root";

    // Made from its template, named "UI Root" and kept as the single instance.
    static ZKUIRoot* Create();
    static ZKUIRoot* Instance();
    static void FreeInstance();

    // The camera's far clip: m_UICameraClipFar when on, 0 when off.
    void SetCameraFarMode(bool far);

    engine::ui::UIRoot* UIRoot() const { return m_UIRoot.Get(); }
    engine::ui::UICamera* UICamera() const { return m_UICamera.Get(); }
    engine::Object* UIParent() const { return m_UIParent.Get(); }
    engine::Object* GoodsParent() const { return m_GoodsParent.Get(); }
    engine::Object* IconPropParent() const { return m_IconPropParent.Get(); }
    engine::Object* FieldUIParent() const { return m_FieldParent.Get(); }
    engine::Object* IngameParent() const { return m_IngameParent.Get(); }
    engine::Object* PopupParent() const { return m_PopupParent.Get(); }
    engine::Object* TutorialParent() const { return m_TutorialParent.Get(); }
    engine::Object* CacheParent() const { return m_CacheParent.Get(); }

    // Editor fields.
    int m_UICameraClipFar = 2;
    engine::Vector3 m_LocalPosition{0, 1000, 0};
    engine::Handle<engine::ui::UIRoot> m_UIRoot;
    engine::Handle<engine::ui::UICamera> m_UICamera;
    engine::Handle<engine::Object> m_UIParent;
    engine::Handle<engine::Object> m_GoodsParent;
    engine::Handle<engine::Object> m_IconPropParent;
    engine::Handle<engine::Object> m_FieldParent;
    engine::Handle<engine::Object> m_IngameParent;
    engine::Handle<engine::Object> m_PopupParent;
    engine::Handle<engine::Object> m_TutorialParent;
    engine::Handle<engine::Object> m_CacheParent;
    engine::Handle<engine::Object> m_AlbumParent;
    engine::Handle<engine::Object> m_ViewPortTopLeft;
    engine::Handle<engine::Object> m_ViewPortBottomRight;

protected:
    void Start() override;
};
