/*
 * Shows one obtained item with its picture, its count and a line saying it was bought or received.
 * OnShow plays the sound and hands the args to UpdateUIState, which looks the item up, fills the
 * labels and keeps the shown UID and count. OnBeginClose uses those two values to fly the picture
 * away, so it has to run before OnHide sets them to zero. For a heart item that does not go to the
 * mailbox, the stamina display is stopped on show and started again by the flight's callback.
 */
#include "ZKPopup_ItemGetResult.h"

#include "ZKAppEnvironment.h"
#include "ZKItemData.h"
#include "ZKMessageSender.h"
#include "ZKPopupBuild.h"
#include "ZKUISound.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIMessages.h"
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
    popup->m_Sound = PB::CustomSound(root, P::SoundID);
    engine::Object& panel = PB::Panel(root, {560, 520});
    PB::Caption(panel, "Label_Title", 44, {500, 60}, {0, 200, 0}, ZKPopupText::Get(P::Texts::Title, "You got"));
    popup->m_ItemIcon = PB::B::AddSprite(panel, "Sprite_Item", PB::B::CommonAtlas, "icon_gold", {150, 150},
                                         {0, 60, 0}, 20);
    popup->m_CountLabel = PB::Caption(panel, "Label_Count", 40, {300, 50}, {0, -40, 0});
    // The two groups put their lines at the same place; UpdateUIState shows one and hides the
    // other according to IsBuy.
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

// The static_cast relies on CanShow, which accepts only this args type.
bool ZKPopup_ItemGetResult::OnShow(ZKPopupArgs& args)
{
    m_staminaStopped = false;
    m_soundsPlayed += PB::PlaySound(m_Sound.Get());
    UpdateUIState(static_cast<const ZKPopup_ItemGetResultArgs&>(args));
    return true;
}

void ZKPopup_ItemGetResult::UpdateUIState(const ZKPopup_ItemGetResultArgs& args)
{
    const ZKRewardEntry& entry = args.RewardEntry;
    // The lookup service may be unset; the item then counts as unknown.
    const auto& find = ZKPopupServices::Get().FindItem;
    const ZKItemData* item = find ? find(entry.ItemUID) : nullptr;
    // Cleared before the lookup result is used, so after an unknown item OnBeginClose passes on 0
    // and not the item of an earlier show.
    m_shownUID = 0;
    m_shownCount = 0;
    engine::ui::Sprite* icon = m_ItemIcon.Get();
    if (icon)
        icon->GetObject().SetActive(item != nullptr);
    // An item the tables lack leaves the popup as its template stands, with
    // neither picture nor words.
    if (!item)
    {
        PB::SetText(m_CountLabel, {});
        PB::SetText(m_BuyCompleteLabel, {});
        PB::SetText(m_RewardCompleteLabel, {});
        return;
    }
    m_shownUID = entry.ItemUID;
    m_shownCount = entry.Count;
    if (icon)
        PB::ShowEntryPicture(*icon, item, entry);
    PB::SetText(m_CountLabel, "x" + ZKUINumberText::Grouped(entry.Count));
    PB::SetShown(m_BuyCompleteGroup, entry.IsBuy);
    PB::SetShown(m_RewardCompleteGroup, !entry.IsBuy);
    const std::string name = item->Name.empty() ? std::string("Item") : item->Name;
    // The purchase line is filled even for a reward that was not bought; its group is hidden then.
    const std::string bought = ZKPopupText::Get(Texts::Bought, "bought!");
    // BuyText wins over the item's name and type: "Star Pack" gives "Star Pack bought!" with the
    // fallback word.
    if (!args.BuyText.empty())
        PB::SetText(m_BuyCompleteLabel, args.BuyText + " " + bought);
    else if (item->itemType() == ZKItemType::Portrait)
    {
        // Japanese and Chinese write the name and the word together.
        const ZKLanguage language = ZKAppEnvironment::GetLanguage();
        const bool joined =
            language == ZKLanguage::JPN || language == ZKLanguage::ZH_HANS || language == ZKLanguage::ZH_HANT;
        // Only the space between the name and the portrait word depends on the language. With the
        // fallback words "Fox" gives "Fox portrait bought!", or "Foxportrait bought!" where the
        // two are joined.
        PB::SetText(m_BuyCompleteLabel, name + (joined ? "" : " ") + ZKPopupText::Get(Texts::Portrait, "portrait") +
                                            " " + bought);
    }
    else
        PB::SetText(m_BuyCompleteLabel, name + " " + bought);
    const std::string received = ZKPopupText::Get(Texts::Received, "Received!");
    // Puts the item's name on a line of its own above the text.
    const auto named = [&](uint32_t textId, std::string_view fallback)
    { return name + "\n" + ZKPopupText::Get(textId, fallback); };
    std::string line;
    switch (item->itemType())
    {
    case ZKItemType::Costume:
        line = named(Texts::CostumeReceived, "added to your closet!");
        break;
    case ZKItemType::Guitar:
        line = named(Texts::GuitarReceived, "added to your guitars!");
        break;
    case ZKItemType::Accessory:
        line = named(Texts::AccessoryReceived, "added to your accessories!");
        break;
    case ZKItemType::Music:
        line = named(Texts::MusicReceived, "added to your music list!");
        break;
    // Weapons get the general text with their name above it; the default case shows that text
    // alone.
    case ZKItemType::Weapon:
        line = named(Texts::Received, "Received!");
        break;
    default:
        line = received;
        break;
    }
    PB::SetText(m_RewardCompleteLabel, line);
    // Mailed hearts do not land in the counter on closing, so the display keeps running for them.
    // The flag records the stop, so that OnBeginClose restarts the display only if this popup
    // stopped it.
    if (!entry.IsMail && ZKPopupBuild::IsHeartItem(*item))
    {
        ZKUIGoodsInfo::StopStaminaUIUpdate();
        m_staminaStopped = true;
    }
}

void ZKPopup_ItemGetResult::OnBeginClose()
{
    ZKMessageSender::Send(std::make_shared<ZKUpdateUIAllByRewardMessage>());
    // If the popup holds no args of this type, the cast gives null and the reward counts as not
    // mailed.
    const auto* args = dynamic_cast<const ZKPopup_ItemGetResultArgs*>(GetData().get());
    const bool toMail = args && args->RewardEntry.IsMail;
    const auto& find = ZKPopupServices::Get().FindItem;
    const ZKItemData* item = m_shownUID != 0 && find ? find(m_shownUID) : nullptr;
    // Taken into a local because the flight's callback may run after the member has been reset.
    // The callback captures this value alone and not the popup, so it does not depend on the popup
    // still being there.
    const bool restartHearts = m_staminaStopped;
    m_staminaStopped = false;
    // The picture flies to the mail button or into the goods bar; the heart
    // counter waits for its hearts to land.
    PB::FlyReward(m_shownUID, m_shownCount, PB::FlightTargetOf(item, toMail), m_ItemIcon.Get(),
                  [restartHearts]
                  {
                      if (restartHearts)
                          ZKUIGoodsInfo::StartStaminaUIUpdate();
                  });
}

void ZKPopup_ItemGetResult::OnHide()
{
    m_shownUID = 0;
    m_shownCount = 0;
}
