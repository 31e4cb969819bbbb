#pragma once

#include "ZKFieldContentsType.h"

#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>
#include <vector>

namespace engine
{
class Object;
class TemplateLibrary;
} // namespace engine

// The lobby's fixed layer: the bottom bar of tab buttons, one container per
// tab, and the settings button. A press only reports its tab; the main logic
// decides.
class ZKUIFieldMain final : public engine::Component
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Field/New/UIFieldMain";
    using TabCallback = std::function<void(ZKFieldContentsType)>;

    struct MainButton
    {
        ZKFieldContentsType FieldContentsType = ZKFieldContentsType::Home;
        engine::Handle<engine::Object> Object;
        int FocusCount = 0;
    };
    std::vector<MainButton> m_FieldMainButtonList;
    std::vector<engine::Handle<engine::Object>> m_ContentsUIParentContainer;

    static void RegisterTemplate(engine::TemplateLibrary& library);
    static ZKUIFieldMain* Create(engine::Object* parent);
    static ZKUIFieldMain* Get();
    static void FreeInstance();

    bool Initialize(TabCallback onTab);
    void Release();
    engine::Object* GetFieldContentsParent(ZKFieldContentsType kind) const;
    // Focuses every bottom button of the new tab.
    void SetFieldContents(ZKFieldContentsType previous, ZKFieldContentsType next);
    void InitShow(ZKFieldContentsType kind);
    void OnClickTab(ZKFieldContentsType kind);
    void OnClickSetting();
    // The bar of tab buttons leaves the picture while the album's photo is taken.
    void SetBottomBarShown(bool shown);

protected:
    void OnDestroy() override;

private:
    TabCallback m_onTab;
};
