/*
 * Shows one PvP weapon with its blocks to collect, a running demo of its skill, its price and its
 * free charge, and lets the player get it by purchase or by advert. The weapon's id travels in the
 * popup's arguments, and the methods look its row up again through WeaponID instead of keeping a
 * pointer. OnShow fills the fixed parts once, while Update moves the demo and refreshes the
 * timers. A purchase ends by confirming the popup after its rewards; an advert's reward leaves it
 * open. The goods bar's mode is pushed on show and popped on hide, so the two must stay paired.
 */
#include "ZKPopup_WeaponInfo.h"

#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "ZKItemData.h"
#include "ZKLocalCollectionData.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupRequest.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKPopup_PvpWeaponList.h"
#include "ZKRequestSender.h"
#include "ZKRewardAdsLogic.h"
#include "ZKRewardLogic.h"
#include "ZKShopRecords.h"
#include "ZKAccountRecords.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <vector>

namespace
{
namespace PB = ZKPopupBuild;
using B = ZKHudBuild;
using P = ZKPopup_WeaponInfo;

// Gives null for an id without a weapon row, which the callers test before they use it.
const ZKItemData* WeaponRow(uint32_t id)
{
    return ZKPopup_PvpWeaponList::WeaponRow(id);
}

// A sprite that no longer exists is skipped.
void SetSprite(const engine::Handle<engine::ui::Sprite>& sprite, const std::string& name)
{
    if (engine::ui::Sprite* s = sprite.Get())
        s->SetSpriteName(name);
}

// The skill's small board, on the play's own dark ground in its frame.
constexpr engine::Vector3 DemoAt = {0, -15, 0};

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {640, 1100});
    popup->m_TitleLabel = PB::Caption(panel, "Label_Title", 44, {480, 60}, {0, 490, 0});
    PB::TextButton(panel, "Button_Close", "UI_Button_Red", {265, 495, 0}, "X", PB::On(popup, &P::OnClick_Close),
                   {70, 70});
    B::AddSprite(panel, "Sprite_IconBG", B::CommonAtlas, "UI_Panel", {150, 150}, {-180, 375, 0}, 20)
        ->SetColor({0.85f, 0.92f, 1, 1});
    // The picture has no name yet: it depends on the weapon, so UpdateUIState sets it at each
    // showing. The price sprites below start the same way.
    popup->m_IconSptrite = B::AddSprite(panel, "Sprite_Icon", B::CommonAtlas, "", {116, 116}, {-180, 375, 0}, 22);
    PB::Caption(panel, "Label_CollectTitle", 28, {300, 40}, {110, 410, 0},
                ZKPopupText::Get(P::Texts::Collect, "Blocks to collect"), 22);
    popup->_collectLabel = PB::Caption(panel, "Label_Collect", 56, {200, 70}, {110, 350, 0}, {}, 22);
    engine::ui::Label* explain = PB::Caption(panel, "Label_Explain", 28, {560, 60}, {0, 270, 0}, {}, 22);
    // The description comes from the item table and is shown as written, with any markup
    // characters left as text.
    explain->SetMarkup(false);
    popup->m_ExplainLabel = explain;
    // The ground at depth 13 lies under the frame at 14. Both share DemoAt with the demo's parent,
    // so moving the board means changing that one constant.
    B::AddSprite(panel, "Sprite_DemoGround", B::CommonAtlas, "UI_Panel", {552, 492}, DemoAt, 13)
        ->SetColor({0.16f, 0.2f, 0.42f, 1});
    B::AddSprite(panel, "Sprite_DemoFrame", B::CommonAtlas, "UI_Frame", {560, 500}, DemoAt, 14);
    popup->m_DemoParent = B::Child(panel, "Group_Demo", DemoAt);

    // The free charge's countdown, or a plain line while none runs.
    engine::Object* free = B::Child(panel, "Group_FreeItem", {0, -310, 0}, false);
    PB::Caption(*free, "Label_FreeIn", 26, {500, 36}, {0, 20, 0}, ZKPopupText::Get(P::Texts::FreeIn, "Free charge in"),
                22);
    popup->_freeTimeLabel = PB::Caption(*free, "Label_FreeTime", 34, {500, 44}, {0, -22, 0}, {}, 22);
    popup->_freeItemGroup = free;
    // Shares its place with Group_FreeItem: RefreshFreeCharge shows one or the other.
    engine::Object* noFree = B::Child(panel, "Group_NoneFreeItem", {0, -310, 0});
    PB::Caption(*noFree, "Label_NoFree", 26, {540, 40}, {},
                ZKPopupText::Get(P::Texts::NoFreeCharge, "Buy more to play"), 22);
    popup->_noneFreeItemGroup = noFree;

    engine::Object* buy = B::Child(panel, "Group_BuyPrice", {-145, -430, 0});
    // The button's own caption stays empty, because its two lines, the word and the price, are
    // separate labels placed above and below its middle.
    engine::Object* buyButton = PB::TextButton(*buy, "Button_Buy", "UI_Button_Green", {}, {},
                                               PB::On(popup, &P::OnClickBuyItem), {260, 110});
    PB::Caption(*buyButton, "Label_Buy", 28, {220, 36}, {0, 26, 0}, ZKPopupText::Get(P::Texts::Buy, "Buy"), 31)
        ->SetColor({1, 1, 1, 1});
    popup->_priceSprite = B::AddSprite(*buyButton, "Sprite_Price", B::CommonAtlas, "", {40, 40}, {-50, -18, 0}, 31);
    engine::ui::Label* price = PB::Caption(*buyButton, "Label_Price", 32, {130, 40}, {25, -18, 0}, {}, 31);
    price->SetColor({1, 1, 1, 1});
    popup->_priceCountLabel = price;
    // The price again under the buttons, where the goods bar's eye goes.
    popup->_priceSprite2 = B::AddSprite(*buy, "Sprite_Price2", B::CommonAtlas, "", {30, 30}, {-40, -80, 0}, 22);
    popup->_priceCountLabel2 = PB::Caption(*buy, "Label_Price2", 24, {120, 32}, {20, -80, 0}, {}, 22);
    popup->_buyPriceGroup = buy;

    engine::Object* ads = B::Child(panel, "Group_BuyAds", {145, -430, 0});
    engine::Object* adsButton = PB::TextButton(*ads, "Button_Ads", "UI_Button_Blue", {}, {},
                                               PB::On(popup, &P::OnClickBuyAds), {260, 110});
    PB::Caption(*adsButton, "Label_Ads", 28, {230, 36}, {0, 26, 0},
                ZKPopupText::Get(P::Texts::WatchAd, "Watch an advert"), 31)
        ->SetColor({1, 1, 1, 1});
    engine::ui::Label* wait = PB::Caption(*adsButton, "Label_AdsWait", 30, {220, 40}, {0, -18, 0}, {}, 31);
    wait->SetColor({1, 1, 1, 1});
    popup->_adsWaitTimeLabel = wait;
    // The Button component is kept as well as its group, so that RefreshAdsState can disable the
    // button while it stays visible.
    popup->_adsBuyButton = adsButton->GetComponent<engine::ui::Button>();
    engine::Object* skip = B::Child(*ads, "Group_AdsSkip", {0, -80, 0}, false);
    B::AddSprite(*skip, "Sprite_Ticket", B::CommonAtlas, "Icon_Ticket", {34, 34}, {-40, 0, 0}, 22);
    popup->_adsSkipLabel = PB::Caption(*skip, "Label_AdsSkip", 26, {80, 34}, {10, 0, 0}, {}, 22);
    popup->_adsSkipGroup = skip;
    popup->_buyAdsGroup = ads;
}
} // namespace

void ZKPopup_WeaponInfo::RegisterTemplate(engine::TemplateLibrary& library)
{
    // A path already registered is left as it is, so a second call changes nothing.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_WeaponInfo";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_WeaponInfo::Open(uint32_t weaponId, std::function<void(bool)> result)
{
    auto args = std::make_shared<ZKPopup_WeaponInfoArgs>();
    args->WeaponID = weaponId;
    // The two actions tell the caller how the popup ended, true from the first and false from the
    // second. Calling an empty std::function throws, so each tests result first.
    PB::SetActions(
        *args,
        [result]
        {
            if (result)
                result(true);
        },
        [result]
        {
            if (result)
                result(false);
        });
    return ZKPopupOpener::OpenPopup(args);
}

bool ZKPopup_WeaponInfo::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopup_WeaponInfoArgs*>(&args) != nullptr;
}

// Arguments that are missing or of another type give 0. CanShow turns other types away, so a shown
// popup has its own arguments here.
uint32_t ZKPopup_WeaponInfo::WeaponID() const
{
    const auto* args = dynamic_cast<const ZKPopup_WeaponInfoArgs*>(GetData().get());
    return args ? args->WeaponID : 0;
}

bool ZKPopup_WeaponInfo::OnInitialize()
{
    // Needs the demo parent that Build stored, so the template must be built before this runs.
    // OnRelease is the counterpart, while OnHide only clears the demo between showings.
    m_IngameSkillExplain.Initialize(GetWorld(), m_DemoParent.Get());
    return true;
}

void ZKPopup_WeaponInfo::OnRelease()
{
    m_IngameSkillExplain.Release();
}

bool ZKPopup_WeaponInfo::OnShow(ZKPopupArgs&)
{
    UpdateUIState();
    RefreshFreeCharge();
    RefreshAdsState();
    // The current mode is pushed before the new one is set, so that OnHide can bring back what the
    // bar showed before.
    ZKUIGoodsInfo::PushCurrGoodsInfoType();
    ZKUIGoodsInfo::SetGoodsInfoType(ZKGoodsInfoType::ShowGoodsAllPopup);
    ZKUIGoodsInfo::SyncCurrGold();
    // Remembers that there is a mode to pop. OnHide clears it, so a hide without a matching show,
    // or a second hide, can't pop another popup's entry.
    m_goodsPushed = true;
    m_refresh.Reset();
    return true;
}

void ZKPopup_WeaponInfo::OnHide()
{
    if (m_goodsPushed)
        ZKUIGoodsInfo::PopLastGoodsInfoType();
    m_goodsPushed = false;
    m_refresh.Reset();
    m_IngameSkillExplain.Clear();
}

void ZKPopup_WeaponInfo::Update()
{
    if (!IsShow())
        return;
    // The demo advances every frame by the real frame time, outside the refresh timer, which would
    // make it jerky.
    m_IngameSkillExplain.Update(static_cast<float>(engine::Time::GetDeltaTime()),
                                GetObject().GetComponent<engine::ui::Panel>());
    // The countdown and the advert state are read again on the timer, so a charge that ends or
    // adverts that reset show up without reopening.
    if (m_refresh.Due())
    {
        RefreshFreeCharge();
        RefreshAdsState();
    }
}

void ZKPopup_WeaponInfo::UpdateUIState()
{
    const ZKItemData* row = WeaponRow(WeaponID());
    if (!row)
        return;
    // Null when the account has no record of this weapon; its level then counts as 0 below.
    const ZKLocalWeaponItemData* saved = ZKContentsRules::Account().WeaponData.FindItem(row->UID);
    PB::SetText(m_TitleLabel, row->Name);
    PB::SetText(m_ExplainLabel, row->Description);
    if (engine::ui::Sprite* icon = m_IconSptrite.Get())
        B::ShowItemPicture(*icon, row, "hud_weapon");
    // The cast is unchecked, so WeaponRow must give nothing but weapon rows.
    const auto* weapon = static_cast<const ZKItemData_Weapon*>(row);
    // The saved level is taken off the blocks the weapon needs: 20 blocks at level 3 shows 17, and
    // a weapon without a record shows all 20.
    PB::SetText(_collectLabel, std::to_string(weapon->CollectBlockCount - (saved ? saved->Level : 0)));
    // The demo plays the weapon's first skill; a weapon with an empty skill list passes 0 instead
    // of reading past the list.
    m_IngameSkillExplain.Setup(weapon->SkillRefUIDList.empty() ? 0u : weapon->SkillRefUIDList.front(), row->UID,
                               GetObject().GetComponent<engine::ui::Panel>());
    // Currency and price are each worked out once and put in both places, so the button and the
    // line under it always match.
    const std::string currency = ZKPopup_PvpWeaponList::PriceSprite(*row);
    SetSprite(_priceSprite, currency);
    SetSprite(_priceSprite2, currency);
    const std::string price = ZKUIUtilText::FormatThousands(row->BuyPrice());
    PB::SetText(_priceCountLabel, price);
    PB::SetText(_priceCountLabel2, price);
    PB::SetShown(_buyAdsGroup, true);
    PB::SetShown(_buyPriceGroup, true);
}

// A charge counts as running whenever a remaining time exists, even one of 0 seconds, because the
// optional is tested and not the number in it.
bool ZKPopup_WeaponInfo::IsFreeChargeRunning() const
{
    return ZKPopup_PvpWeaponList::FreeChargeRemainSec(WeaponID()).has_value();
}

void ZKPopup_WeaponInfo::RefreshFreeCharge()
{
    if (!WeaponRow(WeaponID()))
        return;
    const std::optional<int64_t> left = ZKPopup_PvpWeaponList::FreeChargeRemainSec(WeaponID());
    PB::SetShown(_freeItemGroup, left.has_value());
    PB::SetShown(_noneFreeItemGroup, !left);
    // Only shown here: the weapon's card grants the charge.
    if (left)
        PB::SetText(_freeTimeLabel, ZKUIUtilText::FormatLabeledTime(*left));
}

void ZKPopup_WeaponInfo::RefreshAdsState()
{
    // While no free charge runs, the button, the tickets and the wait line keep what they last
    // showed.
    if (!IsFreeChargeRunning())
        return;
    const int32_t left = ZKContentsRules::GetFreeWeaponAdsCount();
    if (engine::ui::Button* button = _adsBuyButton.Get())
        button->SetInteractable(left > 0);
    const int32_t tickets = ZKContentsRules::GetAdsSkipTicketCount();
    PB::SetShown(_adsSkipGroup, tickets > 0);
    PB::SetText(_adsSkipLabel, std::to_string(tickets));
    // With adverts left the line counts them, so 2 of 5 reads "2 / 5". At none left the button is
    // disabled and the same line gives the time until the count resets.
    PB::SetText(_adsWaitTimeLabel,
                left > 0 ? std::to_string(left) + " / " + std::to_string(ZKContentsRules::GetFreeWeaponAdsMaxCount())
                         : ZKUIUtilText::FormatShortTime(ZKContentsRules::GetFreeWeaponAdsResetRemainSec()));
}

void ZKPopup_WeaponInfo::OnClickBuyItem()
{
    const ZKItemData* row = WeaponRow(WeaponID());
    if (!row)
        return;
    // The purchase names the weapon by its own link ID, unlike the advert request, which sends the
    // WeaponID.
    ZKRequestSender::BuyShopItem(ZKShopBuyType::Weapon, row->GetterOwnLinkID(),
                                 ZKPopupRequest::LockedFor(this, &P::OnBuyResponse));
}

void ZKPopup_WeaponInfo::OnBuyResponse(const ZKRequestRecordPtr& answer)
{
    // A null answer also casts to null and leaves here, so the answer can be read without another
    // test below.
    const auto* response = dynamic_cast<const ZKBuyShopItemResponse*>(answer.get());
    if (!response)
        return;
    if (!answer->IsSuccess)
    {
        // Only these errors get a reaction here: missing goods lead to the gold shop and the first
        // two to the general error popup. Any other code leaves the popup as it was.
        switch (response->ErrorCode)
        {
        case ZKBuyShopItemResponse::Error::DataError:
        case ZKBuyShopItemResponse::Error::NotEnoughNeedLevel: ZKPopupOpener::ShowConfirmError(); break;
        case ZKBuyShopItemResponse::Error::NotEnoughGoods: ZKPopupOpener::OpenGoldShop(); break;
        }
        return;
    }
    // Shared with the callback below, which keeps the entries alive while the chain works from a
    // plain pointer.
    auto entries = std::make_shared<std::vector<ZKRewardEntry>>(
        ZKRewardLogic::GetRewardEntryList(response->Reward.get(), true, ZKGameConstants::Table));
    ZKPopupOpener::OpenRewardChain(entries.get(),
                                   [entries, popup = engine::Handle<P>(this)]
                                   {
                                       // Confirm and not Close, so that the caller can tell a
                                       // purchase from a popup merely closed. It waits for the end
                                       // of the reward chain and is skipped if the popup was
                                       // hidden meanwhile.
                                       if (P* p = popup.Get(); p && p->IsShow())
                                           p->Confirm();
                                   });
}

void ZKPopup_WeaponInfo::OnClickBuyAds()
{
    // Captures a handle instead of this, since the popup may be destroyed while the advert plays;
    // the result is then ignored.
    ZKRewardAdsLogic::ShowRewardAd(ZKRewardAdsType::Weapon,
                                   [popup = engine::Handle<P>(this)](bool watched)
                                   {
                                       if (P* p = popup.Get())
                                           p->OnAdResult(watched);
                                   });
}

void ZKPopup_WeaponInfo::OnAdResult(bool watched)
{
    // The weapon is asked for only after a fully watched advert and with the popup still shown,
    // because WeaponID reads the popup's current arguments.
    if (!watched || !IsShow())
        return;
    ZKRequestSender::GetFreeWeaponAdsReward(WeaponID(), ZKPopupRequest::LockedFor(this, &P::OnAdsRewardResponse));
}

void ZKPopup_WeaponInfo::OnAdsRewardResponse(const ZKRequestRecordPtr& answer)
{
    if (!answer || !answer->IsSuccess)
        return;
    // The answer is read only for success. The entry to show is made here as one piece of this
    // weapon, not taken from the answer.
    ZKRewardEntry entry;
    entry.ItemUID = WeaponID();
    entry.Count = 1;
    // Nothing follows the result window, so its callback is empty and the player returns to this
    // popup.
    ZKPopupOpener::OpenRewardResult(&entry, [] {}, "");
}
