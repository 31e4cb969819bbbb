/*
 * Builds the popup that explains a consume item and plays its skill on a small board. Open packs
 * the item, its flag and the caller's action into arguments, and the showing reads them back
 * through GetData(). Build wires the widgets to handles, OnInitialize prepares the demo under one
 * of them, UpdateUIState fills both for the item, and Update runs the demo until OnHide clears it.
 * The tick has no copy of its own here: it is read from and written to ZKIngameLocalData.
 */
#include "ZKPopup_ConsumeItemExplain.h"

#include "ZKIngameLocalData.h"
#include "ZKItemData.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKUITextTranslation.h"

#include "engine/TemplateLibrary.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"


namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_ConsumeItemExplain;

// The small board is the in-game board drawn smaller, on its frame.
constexpr engine::Vector3 DemoAt = {0, -20, 0};

// The component is added before the widgets because the buttons bind to its methods, and the
// handles filled here are how the later methods reach the widgets.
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

    // The whole 500 by 70 bar takes the press, so the words toggle the tick as well as the box
    // does.
    engine::ui::Sprite* box = PB::B::AddSprite(panel, "Button_Toggle", PB::B::CommonAtlas, "UI_Button_Grey",
                                               {500, 70}, {0, -325, 0}, 20);
    box->SetHitTarget(true);
    PB::B::AddButton(*box, PB::On(popup, &P::ToggleShowExplain));
    PB::B::AddSprite(box->GetObject(), "Sprite_Box", PB::B::CommonAtlas, "UI_Panel", {50, 50}, {-205, 0, 0}, 24);
    // RefreshToggle switches this sprite's object on and off; the empty box sits at the same place
    // and stays visible when the tick is off.
    popup->m_ToggleSprite = PB::B::AddSprite(box->GetObject(), "Sprite_Check", PB::B::CommonAtlas, "hud_check",
                                             {46, 46}, {-205, 0, 0}, 25);
    engine::ui::Label* caption = PB::B::AddLabel(box->GetObject(), "Label", 28, {400, 50}, {30, 0, 0}, 30);
    caption->SetColor({1, 1, 1, 1});
    ZKUITextTranslation::Attach(caption, P::Texts::DontShowAgain, "Don't show this again");

    PB::TextButton(panel, "Button_Use", "UI_Button_Green", {0, -425, 0}, ZKPopupText::Get(P::Texts::Use, "Use"),
                   PB::On(popup, &P::OnClickExecuteItem), {380, 96});
}

// Null when the service is not set or has nothing to give, so callers check the result before use.
ZKIngameLocalData* LocalData()
{
    const ZKPopupServices& s = ZKPopupServices::Get();
    return s.IngameLocalData ? s.IngameLocalData() : nullptr;
}
} // namespace

void ZKPopup_ConsumeItemExplain::RegisterTemplate(engine::TemplateLibrary& library)
{
    // A second registration leaves the first template in place.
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
    // The demo's board hangs under m_DemoParent, which Build fills, so this can run only once the
    // popup has been built.
    m_IngameSkillExplain.Initialize(GetWorld(), m_DemoParent.Get());
    return true;
}

bool ZKPopup_ConsumeItemExplain::OnShow(ZKPopupArgs&)
{
    // The parameter is ignored: UpdateUIState reads GetData(), which must already hold this
    // opening's arguments.
    UpdateUIState();
    return true;
}

void ZKPopup_ConsumeItemExplain::OnHide()
{
    // Hiding clears the demo but does not release it, since the next showing calls Setup on the
    // same object.
    m_IngameSkillExplain.Clear();
}

void ZKPopup_ConsumeItemExplain::OnRelease()
{
    m_IngameSkillExplain.Release();
}

void ZKPopup_ConsumeItemExplain::Update()
{
    // The demo advances only while the popup holds arguments.
    if (GetData())
        m_IngameSkillExplain.Update(static_cast<float>(engine::Time::GetDeltaTime()),
                                    GetObject().GetComponent<engine::ui::Panel>());
}

void ZKPopup_ConsumeItemExplain::UpdateUIState()
{
    const auto* args = dynamic_cast<const ZKPopup_ConsumeItemExplainArgs*>(GetData().get());
    const ZKPopupServices& s = ZKPopupServices::Get();
    // Null when the arguments, the lookup service or the item itself is missing; the steps below
    // cope with each case.
    const ZKItemData* item = args && s.FindItem ? s.FindItem(args->ItemUID) : nullptr;
    // An unknown item leaves the labels and the icon as they were.
    if (item != nullptr)
    {
        PB::SetText(m_TitleLabel, item->Name);
        PB::SetText(m_ExplainLabel, item->Description);
        if (engine::ui::Sprite* icon = m_IconSptrite.Get())
            PB::B::ShowItemPicture(*icon, item, "UI_Panel");
    }
    RefreshToggle();
    // An item that is not a consume item, or was not found, gives skill 0. Setup still runs then,
    // so the demo is told of the new item instead of going on with the previous one.
    const auto* consume = dynamic_cast<const ZKItemData_Consume*>(item);
    if (args)
        m_IngameSkillExplain.Setup(consume ? consume->SkillRefUID : 0u, args->ItemUID,
                                   GetObject().GetComponent<engine::ui::Panel>());
}

void ZKPopup_ConsumeItemExplain::RefreshToggle()
{
    // Draws the tick from the stored flag; without arguments or local data it shows as off.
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
    // The stored flag is flipped first and the tick redrawn from it, so the two cannot drift
    // apart: a flag of false becomes true and the tick appears, and the next press takes both
    // back.
    local->SetFlag(args->ExplainFlag, !local->GetFlag(args->ExplainFlag));
    RefreshToggle();
}
