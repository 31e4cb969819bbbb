#include "ZKUIFieldMain.h"

#include "ZKHudBuild.h"
#include "ZKLobbyServices.h"
#include "ZKLobbyTemplates.h"
#include "ZKUITextTranslation.h"

#include "engine/TemplateLibrary.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace
{
using B = ZKHudBuild;
using T = ZKFieldContentsType;

engine::Handle<ZKUIFieldMain> s_instance;

struct Tab
{
    T kind;
    uint32_t text;
    const char* fallback;
};
constexpr Tab kTabs[] = {{T::Home, 901010, "Home"},     {T::Deco, 901011, "Decorate"}, {T::Costume, 901012, "Outfit"},
                         {T::Guitar, 901013, "Guitar"}, {T::Album, 901014, "Album"},   {T::Accessory, 901015, "Charm"}};

void Build(engine::Object& root)
{
    auto* main = root.AddComponent<ZKUIFieldMain>();
    for (int32_t i = 0; i < static_cast<int32_t>(T::MaxCount); ++i)
        main->m_ContentsUIParentContainer.emplace_back(B::Child(root, "Contents_" + std::to_string(i)));
    engine::Object* bar = B::Child(root, "BottomBar", {0, -578, 0});
    engine::ui::Sprite* back = B::AddSprite(*bar, "BG", B::CommonAtlas, "UI_Panel", {720, 128}, {}, 40);
    back->SetColor({0.98f, 0.93f, 0.80f, 1});
    back->SetHitTarget(true);
    const float step = 720.0f / static_cast<float>(std::size(kTabs));
    for (size_t i = 0; i < std::size(kTabs); ++i)
    {
        const Tab tab = kTabs[i];
        const float x = -360 + step * (static_cast<float>(i) + 0.5f);
        engine::ui::Sprite* button = B::AddSprite(*bar, "Button_" + std::to_string(static_cast<int32_t>(tab.kind)),
                                                  B::CommonAtlas, i == 0 ? "UI_Button_Green" : "UI_Button_Blue",
                                                  {step - 12, 96}, {x, 0, 0}, 42);
        button->SetHitTarget(true);
        B::AddButton(*button, [handle = engine::Handle<ZKUIFieldMain>(main), kind = tab.kind]
                     {
                         if (ZKUIFieldMain* m = handle.Get())
                             m->OnClickTab(kind);
                     });
        engine::ui::Label* label = B::AddLabel(button->GetObject(), "Label", 24, {step - 22, 40}, {}, 44);
        label->SetColor({1, 1, 1, 1});
        ZKUITextTranslation::Attach(label, tab.text, tab.fallback);
        main->m_FieldMainButtonList.push_back({tab.kind, &button->GetObject(), 0});
    }
}
} // namespace

void ZKUIFieldMain::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIFieldMain";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

ZKUIFieldMain* ZKUIFieldMain::Create(engine::Object* parent)
{
    if (ZKUIFieldMain* kept = s_instance.Get())
        return kept;
    ZKUIFieldMain* main = ZKLobbyInstantiate<ZKUIFieldMain>(TemplatePath, parent);
    if (main)
        s_instance = main;
    return main;
}

ZKUIFieldMain* ZKUIFieldMain::Get()
{
    return s_instance.Get();
}

void ZKUIFieldMain::FreeInstance()
{
    s_instance.Reset();
}

void ZKUIFieldMain::OnDestroy()
{
    if (s_instance.Get() == this)
        s_instance.Reset();
}

bool ZKUIFieldMain::Initialize(TabCallback onTab)
{
    GetObject().SetActive(true);
    m_onTab = std::move(onTab);
    return true;
}

void ZKUIFieldMain::Release()
{
    m_onTab = nullptr;
    GetObject().SetActive(false);
}

engine::Object* ZKUIFieldMain::GetFieldContentsParent(ZKFieldContentsType kind) const
{
    const auto i = static_cast<int32_t>(kind);
    if (i < 0 || i >= static_cast<int32_t>(m_ContentsUIParentContainer.size()))
        return nullptr;
    return m_ContentsUIParentContainer[static_cast<size_t>(i)].Get();
}

void ZKUIFieldMain::SetFieldContents(ZKFieldContentsType, ZKFieldContentsType next)
{
    for (MainButton& button : m_FieldMainButtonList)
    {
        const bool focused = button.FieldContentsType == next;
        if (focused)
            ++button.FocusCount;
        if (engine::Object* object = button.Object.Get())
            if (auto* sprite = object->GetComponent<engine::ui::Sprite>())
                sprite->SetSpriteName(focused ? "UI_Button_Green" : "UI_Button_Blue");
    }
}

void ZKUIFieldMain::InitShow(ZKFieldContentsType) {}

void ZKUIFieldMain::OnClickTab(ZKFieldContentsType kind)
{
    if (m_onTab)
        m_onTab(kind);
}

void ZKUIFieldMain::SetBottomBarShown(bool shown)
{
    if (engine::Object* bar = GetObject().FindChild("BottomBar"))
        bar->SetActive(shown);
}

void ZKUIFieldMain::OnClickSetting()
{
    ZKLobbyPopupCall call;
    call.Popup = ZKLobbyPopup::Setting;
    if (ZKILobbyPopups* popups = ZKLobbyServices::Get().Popups)
        popups->Open(call);
}
