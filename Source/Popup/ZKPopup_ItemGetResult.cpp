#include "ZKPopup_ItemGetResult.h"

#include "ZKItemData.h"
#include "ZKPopupBuild.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKUINumberText.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_ItemGetResult;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {560, 520});
    PB::Caption(panel, "Label_Title", 44, {500, 60}, {0, 200, 0}, ZKPopupText::Get(P::Texts::Title, "You got"));
    popup->m_ItemIcon = PB::B::AddSprite(panel, "Sprite_Item", PB::B::CommonAtlas, "icon_gold", {150, 150},
                                         {0, 60, 0}, 20);
    popup->m_CountLabel = PB::Caption(panel, "Label_Count", 40, {300, 50}, {0, -40, 0});
    engine::Object* buy = PB::B::Child(panel, "Group_BuyComplete", {}, false);
    popup->m_BuyCompleteGroup = buy;
    popup->m_BuyCompleteLabel = PB::Caption(*buy, "Label_BuyComplete", 30, {500, 70}, {0, -105, 0});
    engine::Object* reward = PB::B::Child(panel, "Group_RewardComplete");
    popup->m_RewardCompleteGroup = reward;
    popup->m_RewardCompleteLabel = PB::Caption(*reward, "Label_RewardComplete", 30, {500, 70}, {0, -105, 0});
    PB::TextButton(panel, "Button_Confirm", "UI_Button_Green", {0, -195, 0}, ZKPopupText::Get(P::Texts::Ok, "OK"),
                   PB::On(popup, &P::OnClickConfirm));
}
} // namespace

void ZKPopup_ItemGetResult::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_ItemGetResult";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_ItemGetResult::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopup_ItemGetResultArgs*>(&args) != nullptr;
}

bool ZKPopup_ItemGetResult::OnShow(ZKPopupArgs& args)
{
    UpdateUIState(static_cast<const ZKPopup_ItemGetResultArgs&>(args));
    return true;
}

void ZKPopup_ItemGetResult::UpdateUIState(const ZKPopup_ItemGetResultArgs& args)
{
    const ZKRewardEntry& entry = args.RewardEntry;
    const auto& find = ZKPopupServices::Get().FindItem;
    const ZKItemData* item = find ? find(entry.ItemUID) : nullptr;
    if (engine::ui::Sprite* icon = m_ItemIcon.Get())
        PB::ShowEntryPicture(*icon, item, entry);
    PB::SetText(m_CountLabel, "x" + ZKUINumberText::Grouped(entry.Count));
    PB::SetShown(m_BuyCompleteGroup, entry.IsBuy);
    PB::SetShown(m_RewardCompleteGroup, !entry.IsBuy);
    const std::string name = item ? (item->Name.empty() ? std::string("Item") : item->Name) : std::string();
    const std::string bought = ZKPopupText::Get(Texts::Bought, "bought!");
    PB::SetText(m_BuyCompleteLabel, (args.BuyText.empty() ? name : args.BuyText) + " " + bought);
    PB::SetText(m_RewardCompleteLabel, ZKPopupText::Get(Texts::Received, "Received!"));
}
