#include "ZKPopup_ConsumeItemExplain.h"

#include "ZKIIngameEffectManager.h"
#include "ZKIIngameSound.h"
#include "ZKIngameLocalData.h"
#include "ZKIngameSkillExplain.h"
#include "ZKItemData.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKUISkillExplainSystem.h"
#include "ZKUITextTranslation.h"

#include "engine/TemplateLibrary.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <vector>

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_ConsumeItemExplain;

// The small board is the in-game board drawn smaller, on its frame; the
// board sits 100 below its view's origin, as on the play screen.
constexpr engine::Vector3 DemoAt = {0, -20, 0};
constexpr float DemoScale = 0.64f;
constexpr float DemoBoardDrop = 100.0f;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {640, 1000});
    popup->m_TitleLabel = PB::Caption(panel, "Label_Title", 44, {480, 60}, {0, 440, 0});
    PB::TextButton(panel, "Button_Close", "UI_Button_Red", {270, 455, 0}, "X", PB::On(popup, &P::OnClick_Close),
                   {80, 80});
    PB::B::AddSprite(panel, "Sprite_IconBG", PB::B::CommonAtlas, "UI_Panel", {130, 130}, {-215, 325, 0}, 20)
        ->SetColor({1.0f, 0.93f, 0.8f, 1});
    popup->m_IconSptrite =
        PB::B::AddSprite(panel, "Sprite_Icon", PB::B::CommonAtlas, "UI_Panel", {100, 100}, {-215, 325, 0}, 22);
    popup->m_ExplainLabel = PB::Caption(panel, "Label_Explain", 28, {390, 130}, {75, 325, 0});
    // The play's own backdrop behind the small board: its floor is drawn
    // light, to be seen on the play's dark ground.
    PB::B::AddSprite(panel, "Sprite_DemoGround", PB::B::CommonAtlas, "UI_Panel", {552, 492}, DemoAt, 13)
        ->SetColor({0.16f, 0.2f, 0.42f, 1});
    PB::B::AddSprite(panel, "Sprite_DemoFrame", PB::B::CommonAtlas, "UI_Frame", {560, 500}, DemoAt, 14);
    popup->m_DemoParent = PB::B::Child(panel, "Group_Demo", DemoAt);

    engine::ui::Sprite* box = PB::B::AddSprite(panel, "Button_Toggle", PB::B::CommonAtlas, "UI_Button_Grey",
                                               {500, 70}, {0, -325, 0}, 20);
    box->SetHitTarget(true);
    PB::B::AddButton(*box, PB::On(popup, &P::ToggleShowExplain));
    PB::B::AddSprite(box->GetObject(), "Sprite_Box", PB::B::CommonAtlas, "UI_Panel", {50, 50}, {-205, 0, 0}, 24);
    popup->m_ToggleSprite = PB::B::AddSprite(box->GetObject(), "Sprite_Check", PB::B::CommonAtlas, "hud_check",
                                             {46, 46}, {-205, 0, 0}, 25);
    engine::ui::Label* caption = PB::B::AddLabel(box->GetObject(), "Label", 28, {400, 50}, {30, 0, 0}, 30);
    caption->SetColor({1, 1, 1, 1});
    ZKUITextTranslation::Attach(caption, P::Texts::DontShowAgain, "Don't show this again");

    PB::TextButton(panel, "Button_Use", "UI_Button_Green", {0, -425, 0}, ZKPopupText::Get(P::Texts::Use, "Use"),
                   PB::On(popup, &P::OnClickExecuteItem), {380, 96});
}

ZKIngameLocalData* LocalData()
{
    const ZKPopupServices& s = ZKPopupServices::Get();
    return s.IngameLocalData ? s.IngameLocalData() : nullptr;
}
} // namespace

ZKPopup_ConsumeItemExplain::ZKPopup_ConsumeItemExplain() = default;

ZKPopup_ConsumeItemExplain::~ZKPopup_ConsumeItemExplain()
{
    // The demonstration lets go of its views before the views go.
    m_IngameSkillExplain.reset();
    m_view.reset();
}

void ZKPopup_ConsumeItemExplain::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_ConsumeItemExplain";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_ConsumeItemExplain::Open(uint32_t itemUID, ZKIngameLocalKind flag, std::function<void()> onUse)
{
    auto args = std::make_shared<ZKPopup_ConsumeItemExplainArgs>();
    args->ItemUID = itemUID;
    args->ExplainFlag = flag;
    PB::SetActions(*args, std::move(onUse), nullptr);
    return ZKPopupOpener::OpenPopup(args);
}

bool ZKPopup_ConsumeItemExplain::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopup_ConsumeItemExplainArgs*>(&args) != nullptr;
}

bool ZKPopup_ConsumeItemExplain::OnInitialize()
{
    if (!m_IngameSkillExplain && m_DemoParent.Get() != nullptr)
    {
        m_view = std::make_unique<ZKUISkillExplainSystem>(GetWorld(), m_DemoParent.Get());
        if (engine::Object* board = m_view->GetRoot())
        {
            board->GetTransform().SetLocalScale({DemoScale, DemoScale, 1});
            board->GetTransform().SetLocalPosition({0, DemoBoardDrop * DemoScale, 0});
        }
        m_IngameSkillExplain = std::make_unique<ZKIngameSkillExplain>(*m_view);
        const ZKPopupServices& s = ZKPopupServices::Get();
        ZKIngameSkillExplain::Services services;
        if (s.SkillExplain)
            services.Play = s.SkillExplain();
        services.TopmostPopup = [] { return ZKPopupOpener::GetTopPopupType(); };
        m_IngameSkillExplain->Initialize(services);
    }
    return true;
}

bool ZKPopup_ConsumeItemExplain::OnShow(ZKPopupArgs&)
{
    UpdateUIState();
    return true;
}

void ZKPopup_ConsumeItemExplain::OnHide()
{
    if (m_IngameSkillExplain)
        m_IngameSkillExplain->Clear();
}

void ZKPopup_ConsumeItemExplain::OnRelease()
{
    if (m_IngameSkillExplain)
        m_IngameSkillExplain->Release();
}

void ZKPopup_ConsumeItemExplain::Update()
{
    if (!m_IngameSkillExplain || !GetData())
        return;
    m_IngameSkillExplain->Update(static_cast<float>(engine::Time::GetDeltaTime()));
    // A rebuilt board may have made layers of its own, and the popup's own
    // layer moves with the popups opened under it.
    const engine::ui::Panel* layer = GetObject().GetComponent<engine::ui::Panel>();
    if (m_IngameSkillExplain->GetContext().GetBuildCount() != m_liftedBuild ||
        (layer ? layer->GetDepth() : 0) != m_liftedOver)
        LiftDemo();
}

// The board's own layers carry the in-game depths, below the popup's layer:
// each is kept, in its order, just over it.
void ZKPopup_ConsumeItemExplain::LiftDemo()
{
    engine::Object* demo = m_DemoParent.Get();
    if (demo == nullptr || !m_IngameSkillExplain)
        return;
    std::vector<engine::ui::Panel*> layers;
    demo->GetComponentsInChildren(layers, true);
    for (engine::ui::Panel* layer : layers)
    {
        const bool known = std::ranges::any_of(m_demoLayers, [layer](const auto& kept) { return kept.first.Get() == layer; });
        if (!known)
            m_demoLayers.emplace_back(layer, layer->GetDepth());
    }
    const engine::ui::Panel* own = GetObject().GetComponent<engine::ui::Panel>();
    m_liftedOver = own ? own->GetDepth() : 0;
    // The floor's layer lies 100 under the blocks': counted from the lowest,
    // it too stays over the popup and its dark ground instead of under them.
    int lowest = 0;
    for (const auto& [layer, depth] : m_demoLayers)
        if (layer.Get())
            lowest = std::min(lowest, depth);
    for (const auto& [layer, depth] : m_demoLayers)
        if (engine::ui::Panel* p = layer.Get())
            p->SetDepth(m_liftedOver + 1 + depth - lowest);
    m_liftedBuild = m_IngameSkillExplain->GetContext().GetBuildCount();
}

void ZKPopup_ConsumeItemExplain::UpdateUIState()
{
    const auto* args = dynamic_cast<const ZKPopup_ConsumeItemExplainArgs*>(GetData().get());
    const ZKPopupServices& s = ZKPopupServices::Get();
    const ZKItemData* item = args && s.FindItem ? s.FindItem(args->ItemUID) : nullptr;
    if (item != nullptr)
    {
        PB::SetText(m_TitleLabel, item->Name);
        PB::SetText(m_ExplainLabel, item->Description);
        if (engine::ui::Sprite* icon = m_IconSptrite.Get())
            PB::B::ShowItemPicture(*icon, item, "UI_Panel");
    }
    RefreshToggle();
    const auto* consume = dynamic_cast<const ZKItemData_Consume*>(item);
    if (m_IngameSkillExplain && args)
    {
        m_IngameSkillExplain->Setup(consume ? consume->SkillRefUID : 0u, args->ItemUID);
        LiftDemo();
    }
}

void ZKPopup_ConsumeItemExplain::RefreshToggle()
{
    const auto* args = dynamic_cast<const ZKPopup_ConsumeItemExplainArgs*>(GetData().get());
    const ZKIngameLocalData* local = LocalData();
    if (engine::ui::Sprite* tick = m_ToggleSprite.Get())
        tick->GetObject().SetActive(args && local && local->GetFlag(args->ExplainFlag));
}

void ZKPopup_ConsumeItemExplain::ToggleShowExplain()
{
    const auto* args = dynamic_cast<const ZKPopup_ConsumeItemExplainArgs*>(GetData().get());
    ZKIngameLocalData* local = LocalData();
    if (args == nullptr || local == nullptr)
        return;
    local->SetFlag(args->ExplainFlag, !local->GetFlag(args->ExplainFlag));
    RefreshToggle();
}
