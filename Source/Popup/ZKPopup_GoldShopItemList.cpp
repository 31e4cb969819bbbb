/*
 * Makes the gold shop's offer rows and decides which of them show, with what price and where.
 * Initialize creates one row per usable in-app offer from shop data alone, so rows exist before
 * the store has answered. UpdateUIState then asks the purchase logic for products; the answer
 * hides or fills each row through PassesRules, which applies the sale, event and short view
 * limits. Reposition stacks the rows left active. A tap on a row goes back through the list to the
 * purchase logic.
 */
#include "ZKPopup_GoldShopItemList.h"

#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "ZKInAppPurchase.h"
#include "ZKPopupBuild.h"
#include "ZKPopupText.h"
#include "ZKPopup_CashShopResult.h"
#include "ZKRewardData.h"
#include "ZKShopData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTransformUtil.h"
#include "ZKUITemplate.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <cstdio>

namespace
{
namespace PB = ZKPopupBuild;
using B = ZKHudBuild;
using View = ZKUIGoldShopItemObject;

struct Texts
{
    static constexpr uint32_t Buy = 901302;
    static constexpr uint32_t Best = 901305;
    static constexpr uint32_t Once = 901306;
    static constexpr uint32_t Sale = 901307;
    static constexpr uint32_t Event = 901308;
};

engine::ui::Label* WhiteLabel(engine::Object& parent, std::string name, int size, engine::Vector2 box,
                              engine::Vector3 at, int depth)
{
    engine::ui::Label* label = B::AddLabel(parent, std::move(name), size, box, at, depth);
    label->SetColor({1, 1, 1, 1});
    return label;
}

// A badge of words on a coloured tag, hidden until the offer wants it.
engine::Object* Badge(engine::Object& row, std::string name, std::string sprite, engine::Vector3 at, std::string words)
{
    // Depths 24 and 25 place the badge above the row's background at 20 and its icon and name at
    // 22.
    engine::Object* group = B::Child(row, std::move(name), at, false);
    B::AddSprite(*group, "BG", B::CommonAtlas, std::move(sprite), {150, 40}, {}, 24);
    WhiteLabel(*group, "Label", 22, {140, 34}, {}, 25)->SetText(std::move(words));
    return group;
}

// One offer row: picture, name, the bundle's items, badges and the price button.
void BuildRow(engine::Object& root, bool bundle, bool once)
{
    auto* view = root.AddComponent<View>();
    engine::ui::Sprite* bg = B::AddSprite(root, "BG", B::CommonAtlas, "UI_Panel", {600, 112}, {}, 20);
    bg->SetColor(once ? engine::Color{1.0f, 0.93f, 0.70f, 1} : engine::Color{0.93f, 0.96f, 1.0f, 1});
    engine::ui::Sprite* icon = B::AddSprite(root, "Sprite_Main", B::CommonAtlas, "t_Coin", {84, 84}, {-245, 0, 0}, 22);
    view->m_MainIconSprite = icon;
    // A bundle's name sits 18 higher to leave room for the item slots below it; a simple offer has
    // no slots and keeps its name centred.
    engine::ui::Label* name = PB::Caption(root, "Label_Display", 28, {250, 40}, {-60, bundle ? 18.0f : 0.0f, 0}, {}, 22);
    view->m_DisplayLabel = name;
    if (bundle)
        for (int i = 0; i < 3; ++i)
        {
            // The three slots stand at x -165, -80 and 5 and enter the view's list from left to
            // right. They start hidden, so an unused slot leaves no stray coin icon.
            engine::Object* slot = B::Child(root, "Slot_" + std::to_string(i), {-165.0f + 85.0f * i, -24, 0}, false);
            auto* item = slot->AddComponent<ZKUIGoldShopRewardItemObject>();
            item->m_IconSprite = B::AddSprite(*slot, "Sprite_Icon", B::CommonAtlas, "t_Coin", {40, 40}, {-20, 0, 0}, 23);
            engine::ui::Label* count = PB::Caption(*slot, "Label_Count", 20, {60, 30}, {22, 0, 0}, {}, 23);
            item->m_CountLabel = count;
            view->m_GoldShopReawrdItemList.emplace_back(item);
        }
    // The tap goes through a handle because the button's callback must not use a view that has
    // been destroyed. Taps are dropped while a popup request locks input, so one purchase cannot
    // be started on top of it.
    engine::Object* buy = PB::TextButton(root, "Button_Buy", "UI_Button_Green", {200, 0, 0},
                                         ZKPopupText::Get(Texts::Buy, "Buy"),
                                         [handle = engine::Handle<View>(view)]
                                         {
                                             if (View* v = handle.Get(); v && !ZKPopupRequest::IsInputLocked())
                                                 v->OnClickEnter();
                                         },
                                         {180, 76});
    if (engine::Object* caption = buy->FindChild("Label"))
        view->m_PriceLabel = caption->GetComponent<engine::ui::Label>();
    view->m_RecommandGroup = Badge(root, "Group_Recommand", "UI_Button_Red", {-215, 50, 0},
                                   ZKPopupText::Get(Texts::Best, "Best value"));
    view->m_OnceBuyGroup = Badge(root, "Group_Once", "UI_Button_Blue", {60, 50, 0},
                                 ZKPopupText::Get(Texts::Once, "Only once"));
    engine::Object* sale = Badge(root, "Group_Sale", "UI_Button_Red", {60, 50, 0}, ZKPopupText::Get(Texts::Sale, "Sale"));
    // Moves the badge from x 60 to -215, the corner that the best value and event badges also use.
    // The time label is a child at x 160, so it lands at x -55 of the row.
    sale->GetTransform().SetLocalPosition({-215, 50, 0});
    view->m_SaleUIGroup = sale;
    view->m_SaleTimeLabel = PB::Caption(*sale, "Label_Time", 20, {140, 30}, {160, 0, 0}, {}, 25);
    view->m_SummerEventUIGroup = Badge(root, "Group_Event", "UI_Button_Blue", {-215, 50, 0},
                                       ZKPopupText::Get(Texts::Event, "Event"));
    engine::Object* bonus = B::Child(root, "Group_Bonus", {65, -32, 0}, false);
    view->m_BonusLabel = PB::Caption(*bonus, "Label_Bonus", 24, {120, 30}, {}, {}, 24);
    view->m_BonusGroup = bonus;
    // An empty object that draws nothing; it gives the view something to hold as the counterpart
    // of the bonus group.
    view->m_NotBonusGroup = B::Child(root, "Group_NotBonus", {}, false);
}

void Register(engine::TemplateLibrary& library, const char* path, const char* name, bool bundle, bool once)
{
    if (library.Find(path))
        return;
    engine::TemplateNode node;
    node.name = name;
    // Both flags are captured by value, because the builder can run long after this call has
    // returned.
    library.Register(path, std::move(node), [bundle, once](engine::Object& root) { BuildRow(root, bundle, once); });
}

// Used twice: to choose a row's template and to count it against the short view's bundle limit. A
// new bundle type has to be added here, or CreateItemObject finds no template for it unless the
// offer is once only. ChocoBundle has a template of its own but still counts as a bundle.
bool IsBundleLike(ZKGoldShopType type)
{
    return type == ZKGoldShopType::Bundle || type == ZKGoldShopType::ChocoBundle || type == ZKGoldShopType::Sale ||
           type == ZKGoldShopType::SummerEvent || type == ZKGoldShopType::HalloweenEvent;
}

// Offers sold from popups of their own. BuildItems skips them, so they get no row and use up no
// row number.
bool HasOwnPopup(ZKInAppShopType type)
{
    return type == ZKInAppShopType::StarTicket || type == ZKInAppShopType::PiggyBank ||
           type == ZKInAppShopType::PremiumTicket;
}
} // namespace

void ZKUIGoldShopItemList::Fill(ZKUIGoldShopItemObject& view, const ZKGoldShopItemInfo& info)
{
    // The sale's badge counts down its time left.
    if (!view.m_SaleRemainSec)
        view.m_SaleRemainSec = [] { return ZKContentsRules::GetSaleShopRemainSec(); };
    view.Set(&info);
    const ZKRewardDropCategory* drops = ZKTagCategoryInstance<ZKRewardDropCategory>::Get();
    // A missing category, an unknown drop id or a drop of another class all end as null here, and
    // the product picture is then left alone.
    const auto* drop = dynamic_cast<const ZKRewardDropAssign*>(drops ? drops->GetByID(info.rewardDropId) : nullptr);
    if (engine::ui::Sprite* icon = view.m_MainIconSprite.Get(); icon && drop)
        ZKPopup_CashShopGetResult::ShowProductPicture(*icon, *drop, {84, 84});
}

std::string ZKUIGoldShopItemList::PriceText(uint32_t shopItemId)
{
    // The store is asked only once it is ready. Without a store or a matching product, the button
    // shows the word "Buy" in place of a price.
    const ZKIAPManager* store = ZKShopPurchaseLogic::IsStoreReady() ? ZKIAPManager::Instance() : nullptr;
    const ZKIAPProduct* product = store ? store->GetByItemUID(shopItemId) : nullptr;
    return product ? product->product.priceText : ZKPopupText::Get(Texts::Buy, "Buy");
}

ZKGoldShopItemInfo ZKUIGoldShopItemList::InfoOf(uint32_t shopId, const ZKShopItemData& item, std::string priceText)
{
    ZKGoldShopItemInfo info;
    info.shopId = shopId;
    info.shopItemId = item.UID;
    info.rewardDropId = item.RewardID;
    info.priceText = std::move(priceText);
    info.recommended = item.IsRecommand;
    info.bonusPercent = item.BonusGoldAmount;
    info.onceOnly = item.ItemBuyType == ZKItemBuyType::Once;
    // The type is converted by number, so the two enums must keep matching values for the types
    // they share.
    info.shopType = static_cast<ZKGoldShopType>(item.InAppShopType);
    return info;
}

void ZKUIGoldShopItemList::RegisterItemTemplates(engine::TemplateLibrary& library)
{
    // The last two flags are bundle and once. Only the simple row is built without item slots, and
    // only the once row gets the warm background colour.
    Register(library, View::SimplePath, "UIGoldShopItemObject_Simple", false, false);
    Register(library, View::BundlePath, "UIGoldShopItemObject_Bundle", true, false);
    Register(library, View::ChocoBundlePath, "UIGoldShopItemObject_ChocoBundle", true, false);
    Register(library, View::OncePath, "UIGoldShopItemObject_Once", true, true);
}

bool ZKUIGoldShopItemList::Initialize(bool /*resize*/, bool moreOffers)
{
    // The flag alone does not show the button; UpdateMoreOffersButton also wants the list to be
    // outside the full view. The resize argument has no effect.
    m_moreOffers = moreOffers;
    BuildItems();
    return true;
}

// Appends to m_items without clearing it, so it is meant to run once for a list. The rows start
// with the word "Buy"; the real price comes with the products in ApplyProducts.
void ZKUIGoldShopItemList::BuildItems()
{
    const ZKShopCategory* shops = ZKTagCategoryInstance<ZKShopCategory>::Get();
    const ZKShopData* shop = shops ? shops->GetByShopType(ZKShopType::InApp) : nullptr;
    // Without shop data or a grid the list stays empty, and ApplyProducts then returns at once.
    if (!shop || !m_ItemListGrid)
        return;
    int counter = 1;
    for (const auto& item : shop->ShopItemDatas)
    {
        if (!item || HasOwnPopup(item->InAppShopType))
            continue;
        // Raised before the usable test, so an unusable offer still takes its number. The first
        // candidate gets 2: with a usable, an unusable and a usable offer in turn, the rows are
        // named 002 and 004.
        ++counter;
        if (!item->IsUseable)
            continue;
        ZKGoldShopItemInfo info;
        info.shopId = shop->UID;
        info.shopItemId = item->UID;
        info.rewardDropId = item->RewardID;
        info.priceText = ZKPopupText::Get(Texts::Buy, "Buy");
        info.recommended = item->IsRecommand;
        info.bonusPercent = item->BonusGoldAmount;
        info.onceOnly = item->ItemBuyType == ZKItemBuyType::Once;
        info.shopType = static_cast<ZKGoldShopType>(item->InAppShopType);
        ZKUIGoldShopItemObject* view = CreateItemObject(info.shopType, info.onceOnly, counter);
        // Null means that no template fits the offer's type or that the row could not be made; the
        // remaining offers are still built.
        if (!view)
            continue;
        Fill(*view, info);
    }
    Reposition();
}

ZKUIGoldShopItemObject* ZKUIGoldShopItemList::CreateItemObject(ZKGoldShopType type, bool once, int counter)
{
    // Made from the templates directly: the list is built before any resource loader may be.
    const char* path = nullptr;
    // Once only wins over the type, so a simple offer that can be bought once gets the once row.
    // PassesRules tests the two in the same order.
    if (once)
        path = View::OncePath;
    else if (type == ZKGoldShopType::Simple)
        path = View::SimplePath;
    else if (type == ZKGoldShopType::ChocoBundle)
        path = View::ChocoBundlePath;
    else if (IsBundleLike(type))
        path = View::BundlePath;
    engine::Object* made = path ? ZKUITemplate::Instantiate(path, m_ItemListGrid.Get()) : nullptr;
    ZKUIGoldShopItemObject* view = made ? made->GetComponent<View>() : nullptr;
    if (!view)
        return nullptr;
    // The row knows only its ids and this listener. The listener holds the list by handle, so a
    // tap that comes after the list has gone does nothing.
    view->SetEventListener([list = engine::Handle<ZKUIGoldShopItemList>(this)](uint32_t shopId, uint32_t shopItemId)
                           {
                               if (ZKUIGoldShopItemList* l = list.Get())
                                   l->OnItemTapped(shopId, shopItemId);
                           });
    engine::Object& object = view->GetObject();
    object.SetActive(true);
    ZKTransformUtil::SetParentAndReset(&m_ItemListGrid.Get()->GetTransform(), &object.GetTransform());
    char name[16];
    // Padding to three digits makes the names sort as numbers, 002 before 010. The buffer of 16
    // holds any 32-bit value.
    std::snprintf(name, sizeof name, "%03d", counter);
    object.SetName(name);
    // Rows are added in counter order, which is the order Reposition stacks them in and
    // PassesRules counts them in.
    m_items.emplace_back(view);
    return view;
}

void ZKUIGoldShopItemList::UpdateUIState(bool reposition)
{
    UpdateMoreOffersButton();
    RequestProducts();
    if (reposition)
        Reposition();
}

void ZKUIGoldShopItemList::OnClickMoreOffsers()
{
    // The change goes one way: a second click does nothing, and the short view returns only when
    // the popup calls InitShowType on its next show.
    if (m_showType == ZKGoldShopShowType::All)
        return;
    m_showType = ZKGoldShopShowType::All;
    UpdateUIState(true);
}

void ZKUIGoldShopItemList::UpdateMoreOffersButton()
{
    PB::SetShown(m_MoreOffsetGroup, m_moreOffers && m_showType != ZKGoldShopShowType::All);
}

void ZKUIGoldShopItemList::RequestProducts()
{
    // There are three outcomes. Ready with items applies the products, not ready falls back to the
    // local rules, and ready without items leaves the rows as they are. The handle covers an
    // answer that arrives after the list has been destroyed.
    ZKShopPurchaseLogic::GetGoldShopItems(
        [list = engine::Handle<ZKUIGoldShopItemList>(this)](bool ready, const std::vector<ZKGoldShopItemInfo>* items)
        {
            ZKUIGoldShopItemList* l = list.Get();
            if (!l)
                return;
            if (ready && items)
                l->ApplyProducts(*items);
            else if (!ready)
                l->ApplyWithoutProducts();
        });
}

// Decides whether one row may show. The counts carry over from row to row, so a caller starts them
// at zero, passes the same two variables for the whole pass and keeps the order of m_items. The
// reposition flag is only ever raised here, never cleared.
bool ZKUIGoldShopItemList::PassesRules(const ZKUIGoldShopItemObject& view, int& bundles, int& simples,
                                       bool& reposition) const
{
    const uint32_t id = view.ShopItemUID();
    const ZKGameConstantsTable& known = ZKGameConstants::Table;
    // When set, the list's own functions replace the answers of ZKContentsRules for the sale and
    // the event.
    const bool sale = m_IsSaleOpen ? m_IsSaleOpen() : ZKContentsRules::IsSaleShopOpen();
    const int32_t eventType = m_RunningEventType ? m_RunningEventType()
                              : ZKContentsRules::IsSummerEventActive() ? ZKContentsRules::GetSummerEventType()
                                                                        : 0;
    const bool event = eventType != 0;
    // A known id of 0 matches no row, so an offer missing from the constants table switches its
    // rule off.
    const auto is = [id](uint32_t knownId) { return knownId != 0 && id == knownId; };
    // This offer and the sale offer take turns: the regular one is hidden while the sale is open,
    // the sale one while it is closed.
    if (id == SaleRegularItemUID && sale)
        return false;
    if (is(known.SaleShopItemUID) && !sale)
        return false;
    // Event type 1 shows the summer offer and type 2 the Halloween offer, so at most one of the
    // two rules lets its row through; type 0 hides both.
    if (is(known.SummerEventShopItemUID) && !(event && eventType == 1))
        return false;
    if (is(known.HalloweenEventShopItemUID) && !(event && eventType == 2))
        return false;
    // The limits below belong to the short view; the sale and event rules above hold in both
    // views.
    if (m_showType == ZKGoldShopShowType::All)
        return true;
    // A once only offer is shown even when the bundle places are used up, yet it takes one. With
    // m_BundleShowCount at 2, a once offer followed by two recommended bundles leaves room for the
    // first bundle only.
    if (view.IsOnceBuyItem())
    {
        ++bundles;
        return true;
    }
    if (IsBundleLike(view.GoldShopType()))
    {
        if (view.IsRecommand() && bundles < m_BundleShowCount)
        {
            ++bundles;
            return true;
        }
        reposition = true;
        return false;
    }
    // Tested before the simple count, so the hidden offer does not take a simple offer's place.
    if (id == AllViewOnlyItemUID)
    {
        reposition = true;
        return false;
    }
    if (view.GoldShopType() == ZKGoldShopType::Simple)
    {
        if (simples < m_SimpleShowCount)
        {
            ++simples;
            return true;
        }
        reposition = true;
        return false;
    }
    // Types without a limit of their own show in the short view too.
    return true;
}

void ZKUIGoldShopItemList::ApplyProducts(const std::vector<ZKGoldShopItemInfo>& products)
{
    if (m_items.empty())
        return;
    PB::SetShown(m_BgSimpleGroup, m_showType == ZKGoldShopShowType::Simple);
    PB::SetShown(m_BgAllGroup, m_showType == ZKGoldShopShowType::All);
    // Fresh counts for each pass; kept from an earlier pass, they would leave the short view with
    // its places already taken.
    int bundles = 0;
    int simples = 0;
    bool reposition = false;
    for (const auto& handle : m_items)
    {
        ZKUIGoldShopItemObject* view = handle.Get();
        if (!view)
            continue;
        const ZKGoldShopItemInfo* record = nullptr;
        for (const ZKGoldShopItemInfo& p : products)
            if (p.shopItemId == view->ShopItemUID())
            {
                record = &p;
                break;
            }
        // A row without a product is hidden before PassesRules sees it, so it uses up none of the
        // limited places.
        if (!record)
        {
            view->GetObject().SetActive(false);
            reposition = true;
            continue;
        }
        if (!PassesRules(*view, bundles, simples, reposition))
        {
            view->GetObject().SetActive(false);
            continue;
        }
        view->GetObject().SetActive(true);
        // Filling again replaces the word "Buy" from BuildItems with the price text of the
        // product.
        Fill(*view, *record);
    }
    if (reposition)
        Reposition();
}

void ZKUIGoldShopItemList::ApplyWithoutProducts()
{
    int bundles = 0;
    int simples = 0;
    bool reposition = false;
    // Rows are judged by the same rules but not filled, so they keep the text they had, and the
    // offers stay visible while the store is not ready.
    for (const auto& handle : m_items)
        if (ZKUIGoldShopItemObject* view = handle.Get())
            view->GetObject().SetActive(PassesRules(*view, bundles, simples, reposition));
    if (reposition)
        Reposition();
}

void ZKUIGoldShopItemList::Reposition()
{
    // The shown views stack from the top in the order of their names; more
    // than the panel holds shrink together, so every offer stays in reach.
    float y = 0;
    int shown = 0;
    for (const auto& handle : m_items)
        if (ZKUIGoldShopItemObject* view = handle.Get(); view && view->GetObject().IsActiveSelf())
        {
            view->GetObject().GetTransform().SetLocalPosition({0, y, 0});
            y -= RowHeight;
            ++shown;
        }
    if (engine::Object* grid = m_ItemListGrid.Get())
    {
        const float needed = RowHeight * static_cast<float>(shown);
        // When the rows need 1.25 times ListHeight, the scale is 0.8. With no rows, needed is 0
        // and the scale stays 1, so there is no division by zero.
        const float s = needed > ListHeight ? ListHeight / needed : 1.0f;
        grid->GetTransform().SetLocalScale({s, s, 1});
        // The first row's top stays where it was.
        grid->GetTransform().SetLocalPosition({0, -RowHeight * 0.5f * (1 - s), 0});
    }
}

void ZKUIGoldShopItemList::OnItemTapped(uint32_t shopId, uint32_t shopItemId)
{
    // Reached from the Buy button through the view's OnClickEnter and the listener set in
    // CreateItemObject. The list changes nothing itself; the purchase logic refreshes the shop
    // through the screens set in ConnectShopLogic.
    ZKShopPurchaseLogic::BuyShopItem(shopId, shopItemId);
}
