/*
 * Builds the weapon draw popup and carries a draw from tap to reward. A tap on the advert button
 * starts the advert, its result sends the draw request, and a successful answer opens the reward
 * windows, whose end closes the popup. ZKContentsRules decides whether a draw is due, and
 * UpdateAdsState puts that on screen at showing, on the refresh timer and after a draw. The later
 * steps arrive as callbacks, so they check that the popup still exists or is still shown.
 */
#include "ZKPopup_WeaponGotcha.h"

#include "ZKContentsCommonData.h"
#include "ZKContentsRules.h"
#include "ZKContentsTables.h"
#include "ZKGameConstants.h"
#include "ZKPopupOpener.h"
#include "ZKPopupRequest.h"
#include "ZKPopupText.h"
#include "ZKRequestSender.h"
#include "ZKRewardAdsLogic.h"
#include "ZKRewardLogic.h"
#include "ZKUIUtilText.h"

#include "engine/TemplateLibrary.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_WeaponGotcha;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {640, 700});
    PB::Caption(panel, "Label_Title", 44, {500, 60}, {0, 280, 0},
                ZKPopupText::Get(P::Texts::Title, "Weapon draw"));
    PB::TextButton(panel, "Button_Close", "UI_Button_Red", {270, 300, 0}, "X",
                   PB::On(popup, &P::OnClick_Close), {80, 80});
    for (int i = 0; i < P::PrizeSlots; ++i)
    {
        // Centres a row of three: i of 0, 1 and 2 gives x of -190, 0 and 190. The 1 taken off is
        // the middle index, so another PrizeSlots needs another offset.
        const float x = (static_cast<float>(i) - 1) * 190;
        PB::B::AddSprite(panel, "Sprite_PrizeBG" + std::to_string(i), PB::B::CommonAtlas, "UI_Panel",
                         {160, 160}, {x, 120, 0}, 20)
            ->SetColor({0.85f, 0.92f, 1, 1});
        // Kept in slot order, because UpdateRewardIcons pairs icons and reward rows by index.
        popup->_itemIconSetterContainer.push_back(
            PB::ItemIcon(panel, "Icon_Prize" + std::to_string(i), {x, 120, 0}, 120));
    }
    engine::Object* skip = PB::B::Child(panel, "Group_AdsSkip", {0, -20, 0}, false);
    PB::B::AddSprite(*skip, "Sprite_Ticket", PB::B::CommonAtlas, "Icon_Ticket", {48, 48}, {-150, 0, 0}, 22);
    popup->_adsSkilLabel = PB::Caption(*skip, "Label_AdsSkip", 28, {300, 44}, {20, 0, 0}, {}, 22);
    popup->_adsSkipGroup = skip;
    engine::Object* ready = PB::B::Child(panel, "Group_AdsBuy", {0, -200, 0});
    engine::Object* watch = PB::TextButton(*ready, "Button_Ads", "UI_Button_Green", {},
                                           ZKPopupText::Get(P::Texts::Watch, "Watch an advert to draw"),
                                           PB::On(popup, &P::OnClickAdsReward), {440, 100});
    popup->_adsButton = watch->GetComponent<engine::ui::Button>();
    popup->_adsBuyGroup = ready;
    // Takes the same spot as Group_AdsBuy: UpdateAdsState shows one of the two, never both.
    engine::Object* waiting = PB::B::Child(panel, "Group_AdsCannotBuy", {0, -200, 0}, false);
    PB::Caption(*waiting, "Label_NextDraw", 28, {500, 40}, {0, 30, 0},
                ZKPopupText::Get(P::Texts::NextDraw, "Next draw in"), 22);
    popup->_adsRemainTimeLabel =
        PB::Caption(*waiting, "Label_RemainTime", 44, {400, 56}, {0, -25, 0}, {}, 22);
    popup->_adsCannotBuyGroup = waiting;
}
} // namespace

void ZKPopup_WeaponGotcha::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_WeaponGotcha";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_WeaponGotcha::Open(std::function<void()> onEnd)
{
    auto args = std::make_shared<ZKPopupArgs_WeaponGotcha>();
    // One function serves as both actions, so the caller hears that the popup ended but not how.
    PB::SetActions(*args, onEnd, onEnd);
    return ZKPopupOpener::OpenPopup(args);
}

bool ZKPopup_WeaponGotcha::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_WeaponGotcha*>(&args) != nullptr;
}

bool ZKPopup_WeaponGotcha::OnShow(ZKPopupArgs&)
{
    // A successful draw leaves the flag set, so it is cleared here; otherwise a popup shown again
    // would ignore the advert button.
    m_drawing = false;
    m_refresh.Reset();
    // This ends in UpdateAdsState, so the button and the countdown are right before the first
    // refresh is due.
    UpdateRewardIcons();
    return true;
}

void ZKPopup_WeaponGotcha::OnHide()
{
    m_refresh.Reset();
}

void ZKPopup_WeaponGotcha::Update()
{
    if (!IsShow())
        return;
    // Five times a second, so the button comes on by itself when the wait ends.
    if (m_refresh.Due())
        UpdateAdsState();
}

void ZKPopup_WeaponGotcha::UpdateRewardIcons()
{
    const ZKContentsCommonCategory* common = ZKContentsTables::Common();
    // Icons are filled only when the table has exactly one row per slot. With two or four rows for
    // three slots none is touched, and only the advert state below is updated.
    if (common && common->WeaponGotchaRewardDataList.size() == _itemIconSetterContainer.size())
        for (size_t i = 0; i < _itemIconSetterContainer.size(); ++i)
            if (const auto& row = common->WeaponGotchaRewardDataList[i])
                PB::SetIcon(_itemIconSetterContainer[i], row->ItemLinkID, row->Count);
    UpdateAdsState();
}

void ZKPopup_WeaponGotcha::UpdateAdsState()
{
    const int32_t tickets = ZKContentsRules::GetAdsSkipTicketCount();
    PB::SetShown(_adsSkipGroup, tickets > 0);
    PB::SetText(_adsSkilLabel, ZKPopupText::Format(ZKPopupText::Get(Texts::SkipTickets, "Advert skips: {0}"),
                                                   std::to_string(tickets)));
    // Read once, so the button and the two groups can't disagree within one refresh.
    const bool available = ZKContentsRules::CanGetWeaponGotcha();
    if (engine::ui::Button* button = _adsButton.Get())
        button->SetInteractable(available);
    PB::SetShown(_adsBuyGroup, available);
    PB::SetShown(_adsCannotBuyGroup, !available);
    PB::SetText(_adsRemainTimeLabel,
                ZKUIUtilText::FormatClockTime(ZKContentsRules::GetWeaponGotchaRemainSec()));
}

void ZKPopup_WeaponGotcha::OnClickAdsReward()
{
    // The rule is asked again here because the button on screen may be one refresh old.
    if (m_drawing || !ZKContentsRules::CanGetWeaponGotcha())
        return;
    m_drawing = true;
    // The advert may end after the popup is gone. The handle then gives null and the result is
    // dropped.
    ZKRewardAdsLogic::ShowRewardAd(ZKRewardAdsType::WeaponGotcha,
                                   [popup = engine::Handle<P>(this)](bool watched)
                                   {
                                       if (P* p = popup.Get())
                                           p->OnAdResult(watched);
                                   });
}

void ZKPopup_WeaponGotcha::OnAdResult(bool watched)
{
    if (!watched || !IsShow())
    {
        // No request goes out on this path, so the flag is released here for another try.
        m_drawing = false;
        return;
    }
    ZKRequestSender::GetWeaponGotchaReward(ZKPopupRequest::LockedFor(this, &P::OnGotchaResponse));
}

void ZKPopup_WeaponGotcha::OnGotchaResponse(const ZKRequestRecordPtr& answer)
{
    // A null answer casts to null, so the test below covers a missing answer, a failed one and one
    // of another type.
    const auto* response = dynamic_cast<const ZKGetWeaponGotchaRewardResponse*>(answer.get());
    if (!answer || !answer->IsSuccess || !response)
    {
        m_drawing = false;
        return;
    }
    UpdateAdsState();
    // The chain gets a plain pointer to the vector. The callback's copy of the shared pointer
    // keeps the entries alive for as long as the callback itself is kept.
    auto entries = std::make_shared<std::vector<ZKRewardEntry>>(
        ZKRewardLogic::GetRewardEntryList(response->Reward.get(), false, ZKGameConstants::Table));
    ZKPopupOpener::OpenRewardChain(entries.get(),
                                   [entries, popup = engine::Handle<P>(this)]
                                   {
                                       // The popup may have been closed while the rewards were
                                       // showing, so it is closed only if still up.
                                       if (P* p = popup.Get(); p && p->IsShow())
                                           p->Close();
                                   });
}
