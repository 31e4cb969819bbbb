/*
 * Builds and runs an event shop popup whose rows are paid for with an event currency, in two
 * variants that share every method and differ in shop type, title and currency picture. Showing it
 * lays out the rows from the shop table first, then sets the count and the buy states, which read
 * the rows just filled. A purchase goes from a row to OnBuyItem, over a request to OnBuyResponse,
 * and on to a result popup. The m_buying flag spans that whole path and blocks a second purchase
 * until it ends.
 */
#include "ZKPopup_WatermeloneShop.h"

#include "ZKContentsRules.h"
#include "ZKContentsTables.h"
#include "ZKGameConstants.h"
#include "ZKItemData.h"
#include "ZKLocalDataQuery.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupRequest.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKPopup_CashShopResult.h"
#include "ZKPopup_GoldShopItemList.h"
#include "ZKPopup_HalloweenCandyShop.h"
#include "ZKRequestSender.h"
#include "ZKRewardLogic.h"
#include "ZKShopRecords.h"
#include "ZKSocialServices.h"
#include "ZKUIGoldShopItemObject.h"
#include "ZKUITemplate.h"
#include "ZKUITextTranslation.h"
#include "ZKUIUtilText.h"
#include "ZKUIWatermeloneRewardItemObject.h"

#include "engine/TemplateLibrary.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

#include <algorithm>

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_WatermeloneShop;
// Vertical distance between two rows under the list root: row 0 sits at y 0, row 3 at -420.
constexpr float kRowHeight = 140;

// Gives null for UID 0 and when no FindItem service is set, so callers have one null check for
// every way an item can be unknown.
const ZKItemData* FindItem(uint32_t uid)
{
    const auto& find = ZKPopupServices::Get().FindItem;
    return find && uid != 0 ? find(uid) : nullptr;
}

// Popup must derive from P: the buttons are bound to P's methods, which is what lets both shops
// share one layout. The widgets that change later are kept as handles on the popup, and the update
// methods reach them through those.
template <class Popup>
void Build(engine::Object& root, ZKShopType type, uint32_t title, const char* fallback, const char* currency)
{
    auto* popup = root.AddComponent<Popup>();
    popup->_shopType = type;
    popup->m_CurrencySprite = currency;
    engine::Object& panel = PB::Panel(root, {640, 860});
    PB::Caption(panel, "Label_Title", 44, {500, 60}, {0, 400, 0}, ZKPopupText::Get(title, fallback));
    PB::TextButton(panel, "Button_Close", "UI_Button_Red", {270, 420, 0}, "X",
                   PB::On<P>(popup, &P::OnClick_Close), {80, 80});
    PB::B::AddSprite(panel, "Sprite_Currency", PB::B::CommonAtlas, currency, {52, 52}, {-90, 330, 0}, 22);
    popup->m_WatermeloneCountLabel = PB::Caption(panel, "Label_Count", 38, {200, 52}, {20, 330, 0}, {}, 22);
    popup->m_TimeLabel = PB::Caption(panel, "Label_Time", 28, {560, 40}, {0, 275, 0}, {}, 22);
    popup->m_ListRoot = PB::B::Child(panel, "List", {0, 180, 0});

    // What a continue ticket does, grown in below the panel when its picture is tapped.
    engine::Object* explain = PB::B::Child(panel, "Group_ContinueExplain", {0, -500, 0}, false);
    PB::B::AddSprite(*explain, "BG", PB::B::CommonAtlas, "UI_Panel", {580, 110}, {}, 40)
        ->SetColor({1.0f, 0.96f, 0.86f, 1});
    ZKUITextTranslation::Attach(PB::Caption(*explain, "Label_Explain", 26, {540, 90}, {}, {}, 42),
                                P::Texts::ContinueExplain,
                                "A continue ticket plays a lost level on with more moves, free of gold.");
    auto* grow = PB::B::AddTween<engine::ui::TweenScale>(*explain);
    popup->_continueExplainGroup = grow;

    // A store product's card over the list, with its bundle; any tap on the
    // dim puts it away.
    engine::Object* card = PB::B::Child(panel, "Group_GoldShopCard", {}, false);
    engine::ui::Sprite* dim = PB::B::AddSprite(*card, "Dim", "", "", {720, 2000}, {}, 50);
    dim->SetColor({0, 0, 0, 0.55f});
    // Makes the dim take taps itself, so its button can close the card. At 720 by 2000 it is
    // larger than the 640 by 860 panel, and a tap beside the panel closes the card too.
    dim->SetHitTarget(true);
    PB::B::AddButton(*dim, PB::On<P>(popup, &P::OnClickHideGoldShopObject));
    if (engine::Object* view = ZKUITemplate::Instantiate(ZKUIGoldShopItemObject::BundlePath, card))
    {
        view->GetTransform().SetLocalPosition({0, 40, 0});
        PB::LiftAbovePanel(*view, 52);
        if (auto* shown = view->GetComponent<ZKUIGoldShopItemObject>())
        {
            // The card reads the tables the shop's rows are read from.
            shown->m_RewardLookup = [](uint32_t id) -> const ZKRewardDropBase*
            { return ZKContentsTables::AssignDrop(id); };
            shown->m_ItemLookup = [](uint32_t id) { return FindItem(id); };
            // Stays unset when the template or its component is not there; ShowGoldShopCard then
            // does nothing.
            popup->_goldShopItemObject = shown;
        }
    }
    if (engine::Object* hide = PB::TextButton(*card, "Button_HideCard", "UI_Button_Red", {0, -200, 0},
                                              ZKPopupText::Get(P::Texts::Confirm, "OK"),
                                              PB::On<P>(popup, &P::OnClickHideGoldShopObject), {240, 84}))
        PB::LiftAbovePanel(*hide, 52);
    popup->m_GoldShopCardGroup = card;
}


// Products are the listed items that stand for a store bundle. The same test decides which result
// popup follows a purchase and whether a tap opens the card.
bool IsProductItem(uint32_t itemUID)
{
    return std::ranges::find(P::ProductItemUIDs, itemUID) != std::end(P::ProductItemUIDs);
}

// The first entry of a drop as the contents rules' tables hold it.
const ZKRewardDropAssignItem* FirstEntry(uint32_t dropID)
{
    // Looks only at the first entry of the first group. An unknown drop, one without groups or a
    // first group without entries gives null, so callers must check.
    const ZKRewardDropAssign* drop = ZKContentsTables::AssignDrop(dropID);
    const auto* group = drop && !drop->Datas.empty() ? drop->Datas.front().get() : nullptr;
    return group && !group->Datas.empty() ? group->Datas.front().get() : nullptr;
}

// Uses >= because the count can be compared when it lies above the maximum: 7 hearts of 5 count as
// full just like 5 of 5.
bool IsHeartFull()
{
    return ZKContentsRules::GetHeartCount() >= ZKContentsRules::GetHeartMaxCount();
}
} // namespace

void ZKPopup_WatermeloneShop::RegisterTemplate(engine::TemplateLibrary& library)
{
    // Registered ahead of the popups because Build instantiates a gold shop template for the
    // product card.
    ZKUIGoldShopItemList::RegisterItemTemplates(library);
    // The lookup keeps a repeated call from registering the same path twice; each path is checked
    // on its own.
    if (!library.Find(TemplatePath))
    {
        engine::TemplateNode node;
        node.name = "UIPopup_WatermeloneShop";
        node.active = false;
        library.Register(TemplatePath, std::move(node),
                         [](engine::Object& root)
                         {
                             Build<ZKPopup_WatermeloneShop>(root, ZKShopType::Watermelone, Texts::Title,
                                                            "Watermelon shop", "t_Watermelone");
                         });
    }
    if (!library.Find(CandyTemplatePath))
    {
        engine::TemplateNode node;
        node.name = "UIPopup_HalloweenCandyShop";
        node.active = false;
        library.Register(CandyTemplatePath, std::move(node),
                         [](engine::Object& root)
                         {
                             Build<ZKPopup_HalloweenCandyShop>(root, ZKShopType::Halloween, Texts::CandyTitle,
                                                               "Candy shop", "t_HalloweenCandy");
                         });
    }
}

bool ZKPopup_WatermeloneShop::Open(ZKPopupType kind, std::function<void()> onEnd)
{
    auto args = std::make_shared<ZKPopupArgs_WatermeloneShop>(kind);
    // Both actions get the same callback, so onEnd runs whichever of the two fires.
    PB::SetActions(*args, onEnd, onEnd);
    return ZKPopupOpener::OpenPopup(args);
}

bool ZKPopup_WatermeloneShop::CanShow(const ZKPopupArgs& args)
{
    // Refuses any other argument type. Both shops are opened with this one, and its kind tells
    // them apart.
    return dynamic_cast<const ZKPopupArgs_WatermeloneShop*>(&args) != nullptr;
}

bool ZKPopup_WatermeloneShop::OnInitialize()
{
    // Lives from OnInitialize to OnRelease and not just while shown, hence the IsShow check; a
    // message that arrives while hidden can be skipped because OnShow redraws everything. The
    // callback holds a bare this, so OnRelease has to stop it.
    m_bought.Start(
        [this](const ZKGoldShopBuySuccessMessage*)
        {
            if (IsShow())
                UpdateUIState();
        });
    return true;
}

void ZKPopup_WatermeloneShop::OnRelease()
{
    m_bought.Stop();
}

bool ZKPopup_WatermeloneShop::OnShow(ZKPopupArgs&)
{
    // A purchase still open from an earlier showing must not block buying in this one.
    m_buying = false;
    m_refresh.Reset();
    HideExplanations();
    // Must come before UpdateUIState, which asks each row for the shop item UID and price that are
    // set here.
    SetUpRewardItems();
    UpdateUIState();
    UpdateTimeLabel();
    return true;
}

void ZKPopup_WatermeloneShop::OnHide()
{
    m_refresh.Reset();
}

void ZKPopup_WatermeloneShop::Update()
{
    if (!IsShow())
        return;
    // The time text is rewritten only when the timer is due, not each frame; OnShow writes the
    // first one itself.
    if (m_refresh.Due())
        UpdateTimeLabel();
}

void ZKPopup_WatermeloneShop::SetUpRewardItems()
{
    const ZKPopupServices& s = ZKPopupServices::Get();
    const ZKShopData* shop = s.FindShop ? s.FindShop(static_cast<int32_t>(_shopType)) : nullptr;
    engine::Object* list = m_ListRoot.Get();
    // With no shop service, no such shop, an empty shop or no list root, the rows are left as they
    // are.
    if (!shop || shop->ShopItemDatas.empty() || !list)
        return;
    // The rows are made once, as many as the shop sells; a shop that grows
    // later gets the rows it lacks.
    while (m_RewardItemObjectList.size() < shop->ShopItemDatas.size())
    {
        const size_t i = m_RewardItemObjectList.size();
        m_RewardItemObjectList.push_back(ZKUIWatermeloneRewardItemObject::Create(
            *list, "Item_" + std::to_string(i), {0, -kRowHeight * static_cast<float>(i), 0},
            m_CurrencySprite));
    }
    const ZKLocalDataQuery* query = s.Query ? s.Query() : nullptr;
    // Runs over the rows made, not the items sold, so that surplus rows get hidden: with 6 rows
    // made and 4 items sold, rows 4 and 5 are switched off.
    for (size_t i = 0; i < m_RewardItemObjectList.size(); ++i)
    {
        ZKUIWatermeloneRewardItemObject* view = m_RewardItemObjectList[i].Get();
        const ZKShopItemData* row = i < shop->ShopItemDatas.size() ? shop->ShopItemDatas[i].get() : nullptr;
        if (!view)
            continue;
        view->SetActive(row != nullptr);
        if (!row)
            continue;
        // An owned reward without an alternative still shows what it was.
        const uint32_t paid = query ? query->GetShopRewardID(row) : row->RewardID;
        // The query answers 0 when the row has nothing more to pay. With RewardID 10 and an answer
        // of 0, drop 10 is still displayed, while UpdateBuyStates sees the same 0 and marks the
        // row sold out.
        const uint32_t reward = paid != 0 ? paid : row->RewardID;
        const ZKRewardDropAssignItem* first = FirstEntry(reward);
        // A drop without a usable entry leaves UID 0 and count 0, and the lookup below then yields
        // no item and an empty name.
        const uint32_t itemUID = first ? first->ItemRefUID : 0;
        int32_t count = first ? first->MinCount : 0;
        const ZKItemData* item = FindItem(itemUID);
        std::string name = item ? item->Name : std::string{};
        std::string atlas, sprite;
        // An alternative reward shows as the drop it is, once.
        if (reward != 0 && reward == row->AlternativeRewardID)
            if (const ZKRewardDropAssign* drop = ZKContentsTables::AssignDrop(reward))
            {
                // With RewardID 10, AlternativeRewardID 20 and a query answer of 20, the row takes
                // its name and picture from drop 20. The item UID still comes from that drop's
                // first entry, so a tap acts on that item.
                name = drop->DisplayName;
                atlas = drop->IconAtlas;
                sprite = drop->IconSprite;
                count = 1;
            }
        view->Initialize([this](uint32_t shopItem, uint32_t uid) { OnBuyItem(shopItem, uid); },
                         [popup = engine::Handle<P>(this)](uint32_t uid, ZKUIWatermeloneRewardItemObject* tapped)
                         {
                             // A tap is dropped while input is locked, or when the popup behind
                             // the handle no longer exists.
                             if (P* p = popup.Get(); p && !ZKPopupRequest::IsInputLocked())
                                 p->OnRewardItemClick(uid, tapped);
                         },
                         row->UID, reward, itemUID, name, count, row->BuyPriceAmount, atlas, sprite);
    }
}

void ZKPopup_WatermeloneShop::UpdateUIState()
{
    const ZKPopupServices& s = ZKPopupServices::Get();
    PB::SetText(m_WatermeloneCountLabel, std::to_string(s.Watermelone ? s.Watermelone() : 0));
    UpdateBuyStates();
}

// Tells each row two separate things: whether it can still be sold, and whether the player can
// pay. Holding 30 against a price of 50 gives buyable but not affordable; holding exactly 50 is
// enough.
void ZKPopup_WatermeloneShop::UpdateBuyStates()
{
    const ZKPopupServices& s = ZKPopupServices::Get();
    const int32_t held = s.Watermelone ? s.Watermelone() : 0;
    const ZKShopData* shop = s.FindShop ? s.FindShop(static_cast<int32_t>(_shopType)) : nullptr;
    const ZKLocalDataQuery* query = s.Query ? s.Query() : nullptr;
    for (const auto& handle : m_RewardItemObjectList)
        if (ZKUIWatermeloneRewardItemObject* view = handle.Get())
        {
            // Sold out once the row pays nothing more: its avatar is owned
            // and it has no alternative.
            const ZKShopItemData* row = shop ? shop->GetShopItemDataByID(view->ShopItemUID()) : nullptr;
            // Without the row's data or the query nothing can be known about ownership, so the row
            // counts as buyable.
            const bool buyable = !row || !query || query->GetShopRewardID(row) != 0;
            view->SetBuyState(buyable, held >= view->Price());
        }
}

void ZKPopup_WatermeloneShop::UpdateTimeLabel()
{
    // Clamped at 0 so that a shop whose time has run out shows zero, not a negative time.
    const int64_t left = std::max<int64_t>(ZKContentsRules::GetSummerEventShopRemainSec(), 0);
    PB::SetText(m_TimeLabel, ZKPopupText::Get(Texts::TimeLeft, "Time left") + " : " +
                                 ZKUIUtilText::FormatDayHourTime(left));
}

void ZKPopup_WatermeloneShop::OnBuyItem(uint32_t shopItemUID, uint32_t itemUID)
{
    if (m_buying || !IsShow())
        return;
    // Hearts are not sold to a player whose hearts are full: they would be lost.
    const auto* money = dynamic_cast<const ZKItemData_Money*>(FindItem(itemUID));
    // An unknown item or one that is not money fails the cast and goes straight on to the
    // purchase; only hearts are held back.
    if (money && money->MoneyType == ZKMoneyType::Stamina && IsHeartFull())
    {
        ZKPopupOpener::OpenCommonPopup(ZKPopupText::Get(Texts::HeartsFullTitle, "Notice"),
                                       ZKPopupText::Get(Texts::HeartsFull, "Your hearts are full."),
                                       ZKCommonPopupButtonType::Confirm, nullptr, nullptr);
        return;
    }
    // Set before the request goes out, so a second tap finds it set. OnBuyResponse clears it on
    // each failure, and on success once the result popup has finished.
    m_buying = true;
    // Remembered because the result popup for a product needs the shop item UID, which
    // OnBuyResponse reads from here.
    m_buyingShopItemUID = shopItemUID;
    ZKRequestSender::BuyShopItem(ZKShopBuyType::WatermeloneShop, shopItemUID,
                                 ZKPopupRequest::LockedFor(this, &P::OnBuyResponse));
}

void ZKPopup_WatermeloneShop::OnBuyResponse(const ZKRequestRecordPtr& answer)
{
    // A null answer casts to null as well, so no answer and an answer of another type end in the
    // same error popup.
    const auto* response = dynamic_cast<const ZKBuyShopItemResponse*>(answer.get());
    if (!answer || !response)
    {
        m_buying = false;
        return ZKPopupOpener::ShowConfirmError();
    }
    if (!answer->IsSuccess)
    {
        m_buying = false;
        // Too little currency leads to the gold shop in place of the general error.
        if (response->ErrorCode == ZKBuyShopItemResponse::Error::NotEnoughGoods)
            return ZKPopupOpener::OpenGoldShop();
        return ZKPopupOpener::ShowConfirmError();
    }
    // Done before the result popup opens, so the count and sold-out rows are already up to date
    // behind it.
    UpdateUIState();
    // Releases the purchase flag when the result popups end. It holds a handle, not this, because
    // the shop may be gone by then.
    const auto done = [popup = engine::Handle<P>(this)]
    {
        if (P* p = popup.Get())
            p->m_buying = false;
    };
    // Judged by the reward the answer names, not by the row, since an owned reward may have been
    // replaced by its alternative.
    const ZKRewardDropAssignItem* first = FirstEntry(response->ShopRewardID);
    if (first && IsProductItem(first->ItemRefUID))
    {
        const ZKPopupServices& s = ZKPopupServices::Get();
        const ZKShopData* shop = s.FindShop ? s.FindShop(static_cast<int32_t>(_shopType)) : nullptr;
        return ZKPopup_CashShopGetResult::Open(shop ? shop->UID : 0, m_buyingShopItemUID, done);
    }
    auto entries = std::make_shared<std::vector<ZKRewardEntry>>(
        ZKRewardLogic::GetRewardEntryList(response->Reward.get(), true, ZKGameConstants::Table));
    // The chain gets a plain pointer to the entries; capturing the shared pointer in the callback
    // keeps the vector alive as long as the callback exists.
    ZKPopupOpener::OpenRewardChain(entries.get(), [entries, done] { done(); });
}

void ZKPopup_WatermeloneShop::OnRewardItemClick(uint32_t itemUID, ZKUIWatermeloneRewardItemObject* view)
{
    const ZKItemData* item = FindItem(itemUID);
    if (item == nullptr || !IsShow())
        return;
    // Each kind of item has its own explanation, tried in turn: an avatar opens its preview, a
    // continue ticket grows its text in, a product opens its card. Any other item does nothing.
    if (item->IsAvatar())
    {
        if (const auto& preview = ZKSocialServices::Get().OpenAvatarPreview)
            preview(itemUID, nullptr);
        return;
    }
    const auto* money = dynamic_cast<const ZKItemData_Money*>(item);
    if (money && money->MoneyType == ZKMoneyType::ContinueTicket)
        return PlayContinueExplain();
    // The view is needed here because the card is filled from the row's shop item, which only the
    // view can name.
    if (view && IsProductItem(itemUID))
    {
        const ZKPopupServices& s = ZKPopupServices::Get();
        const ZKShopData* shop = s.FindShop ? s.FindShop(static_cast<int32_t>(_shopType)) : nullptr;
        ShowGoldShopCard(shop ? shop->GetShopItemDataByID(view->ShopItemUID()) : nullptr);
    }
}

void ZKPopup_WatermeloneShop::PlayContinueExplain()
{
    engine::ui::TweenScale* grow = _continueExplainGroup.Get();
    if (!grow)
        return;
    // Tapped again, it grows in again from nothing.
    grow->GetObject().SetActive(false);
    grow->GetObject().SetActive(true);
    // Only x and y grow from 0 to 1; z stays 1 throughout.
    PB::B::Glide<engine::Vector3>(*grow, {0, 0, 1}, {1, 1, 1}, ExplainGrowSeconds);
}

void ZKPopup_WatermeloneShop::ShowGoldShopCard(const ZKShopItemData* item)
{
    ZKUIGoldShopItemObject* card = _goldShopItemObject.Get();
    if (item == nullptr || card == nullptr)
        return;
    ZKGoldShopItemInfo info = ZKUIGoldShopItemList::InfoOf(ZKGameConstants::Table.SaleShopUID, *item, {});
    // The card shows what the product holds, not how it is sold here.
    info.rewardDropId = item->AlternativeRewardID;
    info.onceOnly = false;
    info.recommended = false;
    ZKUIGoldShopItemList::Fill(*card, info);
    PB::SetShown(m_GoldShopCardGroup, true);
}

void ZKPopup_WatermeloneShop::OnClickHideGoldShopObject()
{
    PB::SetShown(m_GoldShopCardGroup, false);
}

// Run at every show, so a text or card left open last time does not reappear with the popup.
void ZKPopup_WatermeloneShop::HideExplanations()
{
    if (engine::ui::TweenScale* grow = _continueExplainGroup.Get())
        grow->GetObject().SetActive(false);
    OnClickHideGoldShopObject();
}
