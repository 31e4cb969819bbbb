/*
 * Builds and runs the popup that offers a continue after a lost stage. RegisterTemplate stores
 * Build under the popup's path; Build lays out the panel and leaves handles to the changing parts
 * on the component. OnShow fills those parts from the args record, and OnClickContinue reads the
 * popup's record again to decide whether it may confirm. No ticket or gold is deducted in this
 * code. OnShow pushes a goods display type that OnHide pops, so the two must stay paired.
 */
#include "ZKPopup_IngameFailed.h"

#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupText.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIMissionIconGroup.h"
#include "ZKUISound.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_IngameFailed;

void Build(engine::Object& root)
{
    // The component is added first because the lines below store handles in it and bind its click
    // handlers.
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {600, 720});
    popup->m_BGSprite = PB::B::AddSprite(panel, "Sprite_BG", PB::B::CommonAtlas, "new_popup_BG_01", {600, 720}, {}, 11);
    PB::Caption(panel, "Label_Title", 56, {540, 80}, {0, 290, 0}, ZKPopupText::Get(P::Texts::Title, "Out of moves"));
    PB::Caption(panel, "Label_Offer", 32, {540, 60}, {0, 110, 0},
                ZKPopupText::Get(P::Texts::Offer, "Keep playing with more moves?"));
    popup->m_RevivalMoveTurnCountLabel = PB::Caption(panel, "Label_Turns", 80, {300, 100}, {0, 25, 0});
    engine::Object* missions = PB::B::Child(panel, "Group_Mission", {0, 200, 0});
    popup->m_MissionIconGroup = missions->AddComponent<ZKUIMissionIconGroup>();
    // With the Custom trigger the sound is started by OnShow, once per showing.
    auto* sound = root.AddComponent<ZKUISound>();
    sound->SetSoundID(P::FailedSoundID);
    sound->SetTrigger(ZKUISoundTrigger::Custom);
    popup->m_FailedSound = sound;
    // The gold and ticket groups share one position and both start hidden; OnShow turns on exactly
    // one of them.
    engine::Object* gold = PB::B::Child(panel, "Group_Gold", {0, -70, 0}, false);
    PB::B::AddSprite(*gold, "Sprite_Gold", PB::B::CommonAtlas, "t_Coin", {60, 60}, {-60, 0, 0}, 22);
    popup->m_RevivalCostLabel = PB::Caption(*gold, "Label_Cost", 40, {160, 56}, {40, 0, 0});
    popup->m_RevivalGoods_Gold = gold;
    engine::Object* ticket = PB::B::Child(panel, "Group_Ticket", {0, -70, 0}, false);
    PB::B::AddSprite(*ticket, "Sprite_Ticket", PB::B::CommonAtlas, "Icon_Ticket", {60, 60}, {-60, 0, 0}, 22);
    popup->m_RevivalGoodsContinueTicketCostLabel = PB::Caption(*ticket, "Label_Count", 40, {160, 56}, {40, 0, 0});
    popup->m_RevivalGoods_ContinueTicket = ticket;
    PB::TextButton(panel, "Button_Continue", "UI_Button_Green", {0, -175, 0},
                   ZKPopupText::Get(P::Texts::Continue, "Continue"), PB::On(popup, &P::OnClickContinue), {320, 100});
    PB::TextButton(panel, "Button_GiveUp", "UI_Button_Red", {0, -285, 0}, ZKPopupText::Get(P::Texts::GiveUp, "Give up"),
                   PB::On(popup, &P::OnClickGiveUp), {320, 90});
}
} // namespace

void ZKPopup_IngameFailed::RegisterTemplate(engine::TemplateLibrary& library)
{
    // A template already registered at this path is kept, so repeated calls change nothing.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_IngameFailed";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_IngameFailed::CanShow(const ZKPopupArgs& args)
{
    // OnShow casts the record with static_cast, which is valid only for the type accepted here.
    return dynamic_cast<const ZKPopup_IngameFailedArgs*>(&args) != nullptr;
}

bool ZKPopup_IngameFailed::OnShow(ZKPopupArgs& args)
{
    const auto& record = static_cast<const ZKPopup_IngameFailedArgs&>(args);
    if (ZKUISound* sound = m_FailedSound.Get())
        sound->Play();
    // The picture number is the stage type's value plus one: value 0 gives new_popup_BG_01, value
    // 2 gives new_popup_BG_03. An infinite stage takes 04 whatever its type.
    if (engine::ui::Sprite* bg = m_BGSprite.Get())
        bg->SetSpriteName(record.IsInfinite ? "new_popup_BG_04"
                                            : "new_popup_BG_0" + std::to_string(static_cast<int>(record.StageType) + 1));
    PB::SetText(m_RevivalMoveTurnCountLabel, "+" + std::to_string(record.RevivalMoveTurn));
    PB::SetText(m_RevivalCostLabel, std::to_string(record.RevivalCost));
    // The two conditions are exact opposites: a count of 0 shows gold, a count of 1 or more shows
    // the ticket. The ticket label then shows how many are held, not a price.
    PB::SetShown(m_RevivalGoods_Gold, record.ContinueTicketCount < 1);
    PB::SetShown(m_RevivalGoods_ContinueTicket, record.ContinueTicketCount >= 1);
    PB::SetText(m_RevivalGoodsContinueTicketCostLabel, std::to_string(record.ContinueTicketCount));
    if (ZKUIMissionIconGroup* missions = m_MissionIconGroup.Get())
    {
        missions->Initialize(&record.MissionTargets);
        PB::LiftAbovePanel(missions->GetObject());
    }
    // Push comes before Set, so that what is saved is the type in force before this popup and not
    // the popup's own.
    ZKUIGoodsInfo::PushCurrGoodsInfoType();
    ZKUIGoodsInfo::SetGoodsInfoType(ZKGoodsInfoType::ShowGoodsAllPopup);
    ZKUIGoodsInfo::SyncCurrGold();
    return true;
}

void ZKPopup_IngameFailed::OnHide()
{
    // Undoes the push made in OnShow; a hide without that push would pop an entry belonging to
    // someone else.
    ZKUIGoodsInfo::PopLastGoodsInfoType();
}

void ZKPopup_IngameFailed::OnClickContinue()
{
    // Without a record of this type the click does nothing, since there is no price to check.
    const auto* record = dynamic_cast<const ZKPopup_IngameFailedArgs*>(GetData().get());
    if (!record)
        return;
    // The ticket count is the one taken at show time; without a ticket the
    // gold must be there (else the gold shop opens and this stays).
    if (record->ContinueTicketCount > 0 || ZKPopupOpener::HasGoldOrOpenShop(record->RevivalCost))
        Confirm();
}

bool ZKPopup_IngameFailed::IsTicketPriceShown() const
{
    // Reads the group's state rather than the record, so it tells what OnShow last chose.
    return PB::IsShown(m_RevivalGoods_ContinueTicket);
}

bool ZKPopup_IngameFailed::IsGoldPriceShown() const
{
    return PB::IsShown(m_RevivalGoods_Gold);
}
