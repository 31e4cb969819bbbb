/*
 * Sells shop items through the store, pays out the goods and tells the shop screens.
 * BuildStoreProducts turns shop items into records and offers, and OnInitialized keeps the ones
 * that can be bought. A tap goes through BuyShopItem and BuyProduct to the store; ProcessPurchase
 * queues the answer, and Update handles one purchase at a time: receipt check, ledger, grant, then
 * confirmation. The ledger holds the order whose grant is out and the preferences hold those
 * already paid, which together keep an order from being paid twice. The manager must exist and the
 * store must be initialized before anything can be bought.
 */
#include "ZKInAppPurchase.h"

#include "ZKAnalytics.h"
#include "ZKAnalyticsCatalogue.h"
#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "ZKMessageSender.h"
#include "ZKUIMessages.h"
#include "ZKInputLocker.h"
#include "ZKPlatformWindows.h"
#include "ZKRewardData.h"
#include "ZKShopData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUIGlobalError.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/World.h"

#include <deque>
#include <sstream>

#include <nlohmann/json.hpp>

#include <cstdio>

// These names serve as the text handed to the failure callbacks, so they end up both in analytics
// and in the player's error window.
std::string_view ZKPurchaseFailReasonName(ZKPurchaseFailReason reason)
{
    switch (reason)
    {
    case ZKPurchaseFailReason::NetworkOffline:
        return "NetworkOffline";
    case ZKPurchaseFailReason::ConnectTimeOut:
        return "ConnectTimeOut";
    case ZKPurchaseFailReason::NotExistProductItem:
        return "NotExistProductItem";
    case ZKPurchaseFailReason::GameServerDataError:
        return "GameServerDataError";
    case ZKPurchaseFailReason::AlreadyBuyOnceShopItem:
        return "AlreadyBuyOnceShopItem";
    case ZKPurchaseFailReason::FailOperation:
        return "FailOperation";
    case ZKPurchaseFailReason::SaveFailed:
        return "SaveFailed";
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    return "FailOperation";
}

std::string ZKStoreHelper::GetStoreName(ZKStoreType type)
{
    switch (type)
    {
    case ZKStoreType::GooglePlay:
        return "GooglePlay";
    case ZKStoreType::AppleAppStore:
        return "AppleAppStore";
    case ZKStoreType::Editor:
        return "Editor";
    }
    return {};
}

namespace
{
using Json = nlohmann::json;

// Returns a reference to the pointer, so the constructor and destructor can set it through the
// same function that Instance reads.
ZKIAPManager*& Current()
{
    static ZKIAPManager* manager = nullptr;
    return manager;
}

engine::Preferences* Prefs()
{
    // The preferences belong to the current world, so callers must handle null while there is
    // none.
    engine::World* world = engine::World::Current();
    return world ? &world->GetPreferences() : nullptr;
}

ZKShopPurchaseLogic::Screens& ShopScreens()
{
    static ZKShopPurchaseLogic::Screens screens;
    return screens;
}

const ZKShopItemData* FindShopItem(uint32_t shopItemId)
{
    const ZKShopCategory* shops = ZKTagCategoryInstance<ZKShopCategory>::Get();
    return shops ? shops->GetShopItemDataByItemUID(shopItemId) : nullptr;
}

// The star ticket, the piggy bank and the premium ticket are sold by popups
// of their own, which show what they gave.
bool HasOwnPopup(ZKInAppShopType type)
{
    return type == ZKInAppShopType::StarTicket || type == ZKInAppShopType::PiggyBank ||
           type == ZKInAppShopType::PremiumTicket;
}

void SendBought(const ZKCashItemResult& result)
{
    auto message = std::make_shared<ZKGoldShopBuySuccessMessage>();
    message->Reward = result.reward;
    message->Flag = result.firstOnceBuy;
    ZKMessageSender::Send(message);
}

// The shop's rows change after the first one-time purchase and the sale.
bool Repositions(const ZKCashItemResult& result)
{
    // A sale id of 0 means that there is no sale item; without that test a result with item id 0
    // would count as the sale.
    const uint32_t sale = ZKGameConstants::Table.SaleShopItemUID;
    return result.firstOnceBuy || result.shopItemId == ZKShopPurchaseLogic::OnceOfferItemUID ||
           (sale != 0 && result.shopItemId == sale);
}

void ShowPurchaseReward(const ZKCashItemResult& result)
{
    // The message goes out before the refresh, so its listeners hear of the purchase first.
    SendBought(result);
    ZKShopPurchaseLogic::RefreshGoldShop(Repositions(result));
}
} // namespace

// ---- ZKIAPManager ----

ZKIAPManager* ZKIAPManager::Instance()
{
    return Current();
}

ZKIAPManager::ZKIAPManager(ZKTestStore& store) : m_store(store)
{
    Current() = this;
}

ZKIAPManager::~ZKIAPManager()
{
    *m_alive = false;
    // A manager created later has taken over the pointer; destroying the older one must not
    // unregister it.
    if (Current() == this)
        Current() = nullptr;
}

void ZKIAPManager::BuildProduct(std::vector<ZKIAPProductRecord> records, std::vector<ZKStoreProduct> offers,
                                SuccessCallback success, FailureCallback failure)
{
    // Callbacks and records are stored before Initialize, because OnInitialized looks the records
    // up. These callbacks also answer purchases that the store hands over before the player's
    // first BuyProduct.
    m_success = std::move(success);
    m_failure = std::move(failure);
    m_records = std::move(records);
    m_store.Initialize(std::move(offers), this);
}

void ZKIAPManager::OnInitialized()
{
    m_initialized = true;
    // Settles an order left in the ledger by an earlier run before a purchase is processed, so
    // that WasGranted already knows it.
    RememberUnansweredGrant();
    // Built anew each time, so a second initialization does not list products twice. Pointers from
    // GetByItemUID and FindByProductID do not outlive this.
    m_products.clear();
    for (const ZKStoreProduct& p : m_store.GetProducts())
    {
        if (!p.available)
        {
            ZKAnalytics::LogEvent("chk_PurchaseInitFailed", {{"Msg", "product availableToPurchase"}});
            continue;
        }
        if (p.id.empty())
        {
            ZKAnalytics::LogEvent("chk_PurchaseInitFailed", {{"Msg", "product id is null"}});
            continue;
        }
        // A store product without a record has no shop item to pay out, so it is left out and
        // cannot be bought.
        if (const ZKIAPProductRecord* record = FindProductRecord(p.id))
            m_products.push_back({p, record->shopId, record->shopItemId});
    }
}

const ZKIAPProduct* ZKIAPManager::GetByItemUID(uint32_t shopItemId) const
{
    for (const ZKIAPProduct& p : m_products)
        if (p.shopItemId == shopItemId)
            return &p;
    return nullptr;
}

const ZKIAPProduct* ZKIAPManager::FindByProductID(const std::string& productId) const
{
    for (const ZKIAPProduct& p : m_products)
        if (p.product.id == productId)
            return &p;
    return nullptr;
}

const ZKIAPProductRecord* ZKIAPManager::FindProductRecord(const std::string& productId) const
{
    // Records with an empty product id never match, not even a search for an empty id.
    for (const ZKIAPProductRecord& r : m_records)
        if (!r.productId.empty() && r.productId == productId)
            return &r;
    return nullptr;
}

void ZKIAPManager::BuyProduct(uint32_t shopItemId, SuccessCallback success, FailureCallback failure)
{
    // There is one pair of callbacks for the manager: each call replaces the pair before it, which
    // is why BuyShopItem takes the lock first.
    m_success = std::move(success);
    m_failure = std::move(failure);
    if (const ZKIAPProduct* p = GetByItemUID(shopItemId))
        m_store.InitiatePurchase(p->product.id);
    else
        ReportPurchaseFailed(std::string(ZKPurchaseFailReasonName(ZKPurchaseFailReason::NotExistProductItem)));
}

void ZKIAPManager::RestoreTransactions(const std::function<void(bool)>& callback)
{
    if (callback)
        callback(false);
}

bool ZKIAPManager::ProcessPurchase(const ZKStorePurchase& purchase)
{
    // Such a purchase could not be paid out, so it is reported here and does not enter the queue.
    if (purchase.receipt.empty() || !FindByProductID(purchase.productId))
    {
        ReportPurchaseFailed(std::string(ZKPurchaseFailReasonName(ZKPurchaseFailReason::NotExistProductItem)));
        return true;
    }
    m_queue.push_back(purchase);
    // False goes with a queued purchase: its order is closed later through ConfirmPendingPurchase,
    // once the grant has been answered.
    return false;
}

void ZKIAPManager::OnPurchaseFailed(const std::string& productId, const std::string& reason)
{
    // Only noted here; Update reports it, so the failure callback does not run inside the store's
    // own call.
    m_failed = std::make_pair(productId, reason);
}

void ZKIAPManager::Update()
{
    // A grant is still waiting for its answer. Holding back the next one keeps the single ledger
    // entry enough to name the order that is out.
    if (m_inFlight)
        return;
    if (!m_queue.empty())
    {
        // Copied out before pop_front, which destroys the queue's own element.
        m_inFlight = m_queue.front();
        m_queue.pop_front();
        ProcessQueuedPurchase(*m_inFlight);
        return;
    }
    // Failures wait until the queue is empty, so a purchase that went through is handled first.
    if (m_failed)
    {
        const std::string reason = m_failed->second;
        // Emptied before the report, so a failure noted while the callback runs is kept for a
        // later Update.
        m_failed.reset();
        ReportPurchaseFailed(reason);
    }
}

std::pair<std::string, std::string> ZKIAPManager::ReadReceipt(const std::string& receipt)
{
    // The receipt is JSON inside JSON: "Payload" is a string that must be parsed again to reach
    // "signature" and "json". Where a layer has the wrong shape the result is two empty strings,
    // which ReceiptMatches refuses.
    const Json r = Json::parse(receipt, nullptr, false);
    if (!r.is_object())
        return {};
    const auto payloadIt = r.find("Payload");
    if (payloadIt == r.end() || !payloadIt->is_string())
        return {};
    const Json payload = Json::parse(payloadIt->get<std::string>(), nullptr, false);
    if (!payload.is_object())
        return {};
    const auto text = [&payload](const char* key)
    {
        const auto it = payload.find(key);
        // A missing key and a value of another type both read as empty, so get never meets a type
        // it would throw on.
        return it != payload.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    // Signature first, purchase data second: ProcessQueuedPurchase unpacks the pair in this order,
    // and since both are strings the compiler would not notice a swap.
    return {text("signature"), text("json")};
}

namespace
{
// The purchase data must name the product and the order the store sold:
// a receipt that does not is refused, and nothing is paid for it.
bool ReceiptMatches(const ZKStorePurchase& purchase, const std::string& signature, const std::string& data)
{
    if (signature.empty() || data.empty())
        return false;
    const Json d = Json::parse(data, nullptr, false);
    if (!d.is_object())
        return false;
    const auto product = d.find("productId");
    const auto order = d.find("orderId");
    // Both names must agree. Data for order "A1" does not pass with a purchase whose transactionId
    // is "A2", even if the product is the same.
    return product != d.end() && product->is_string() && product->get<std::string>() == purchase.productId &&
           order != d.end() && order->is_string() && order->get<std::string>() == purchase.transactionId;
}
} // namespace

void ZKIAPManager::ProcessQueuedPurchase(const ZKStorePurchase& purchase)
{
    const auto [signature, data] = ReadReceipt(purchase.receipt);
    const ZKIAPProduct* product = FindByProductID(purchase.productId);
    // The store has answered, so the lock taken by BuyShopItem ends here, whatever becomes of the
    // receipt.
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        locker->NetUnLock(ZKShopPurchaseLogic::BuyLockKey);
    // Without a grant function nothing can be paid out, so that case is refused like a bad
    // receipt.
    if (!product || !ReceiptMatches(purchase, signature, data) || !m_grant)
    {
        engine::Log::Warning("Purchase: a receipt that names no sold product is refused");
        ZKCashItemResult refused;
        refused.reason = ZKPurchaseFailReason::GameServerDataError;
        OnBuyCashItemResult(purchase, refused);
        return;
    }
    // The store may hand one order over twice (a confirm lost at the end of a
    // run): an order already paid for is closed, not paid again.
    RememberUnansweredGrant();
    if (WasGranted(purchase.transactionId))
    {
        // The purchase may be the one in flight: keep its order before that ends.
        const std::string order = purchase.transactionId;
        engine::Log::Warning("Purchase: order " + order + " was granted already");
        // Lets Update take the next purchase; this path gets no grant answer that would do it.
        m_inFlight.reset();
        m_store.ConfirmPendingPurchase(order);
        return;
    }
    ZKCashItemGrant grant;
    grant.productId = purchase.productId;
    grant.receipt = purchase.receipt;
    grant.storeType = static_cast<int32_t>(ZKStoreHelper::GetStoreType());
    // The shop and item come from the product list built at initialization, not from the receipt.
    grant.shopId = product->shopId;
    grant.shopItemId = product->shopItemId;
    grant.signature = signature;
    grant.purchaseData = data;
    // Kept before the grant goes out; the grant's own save write carries it
    // with the goods.
    WriteLedger(purchase.transactionId);
    // The answer may come after the manager is gone, so the shared flag is tested before this is
    // used. The purchase is captured by copy, so it does not depend on m_inFlight.
    m_grant(grant,
            [this, alive = m_alive, purchase](const ZKCashItemResult& result)
            {
                if (*alive)
                    OnBuyCashItemResult(purchase, result);
            });
}

void ZKIAPManager::OnBuyCashItemResult(const ZKStorePurchase& purchase, const ZKCashItemResult& result)
{
    m_inFlight.reset();
    if (result.ok)
    {
        CompletePurchase(purchase);
        RememberGranted(purchase.transactionId);
        // Emptied last: if the run ends before this, the ledger still names the order and
        // RememberUnansweredGrant enters it in the paid list at the next start.
        WriteLedger({});
        const ZKAnalyticsCatalogue::Sources& a = ZKAnalyticsCatalogue::GetSources();
        // Each analytics source is optional; one that is not set gives an empty text or 0.
        const ZKAnalyticsCatalogue::Place place = a.PlayPlace ? a.PlayPlace() : ZKAnalyticsCatalogue::Place{};
        ZKAnalytics::LogEvent("usr_BuyPurchase",
                              {{"UserID", a.UserID ? a.UserID() : std::string()},
                               {"AuthID", a.AuthID ? a.AuthID() : std::string()},
                               {"ShopItemID", std::to_string(result.shopItemId)},
                               {"BestClearLevel", ZKAnalyticsCatalogue::D4(a.BestClearLevel ? a.BestClearLevel() : 0)},
                               {"Place", place.name},
                               {"FieldLevel", ZKAnalyticsCatalogue::D4(place.level)}});
        // Called after the order is confirmed and remembered, so nothing the screens do can change
        // whether it counts as paid.
        if (m_success)
            m_success(result);
        return;
    }
    // A refused grant paid nothing: the order may be granted later.
    if (m_ledger.Read && m_ledger.Read() == purchase.transactionId)
        WriteLedger({});
    const ZKPurchaseFailReason r = result.reason;
    // The network or a full disk: the purchase stays open for a later start.
    if (r != ZKPurchaseFailReason::NetworkOffline && r != ZKPurchaseFailReason::ConnectTimeOut &&
        r != ZKPurchaseFailReason::SaveFailed)
    {
        // The third failure since the last completed purchase closes it,
        // unpaid: a purchase that can never be granted must not come back forever.
        const int n = GetFailCount();
        // With a stored count of 0 and then 1 the purchase stays open and the count goes to 1 and
        // 2. The third failure finds 2 and closes it, which sets the count back to 0.
        if (n >= 2)
            CompletePurchase(purchase);
        else
            SetFailCount(n + 1);
    }
    ReportPurchaseFailed(std::string(ZKPurchaseFailReasonName(r)));
}

void ZKIAPManager::CompletePurchase(const ZKStorePurchase& purchase)
{
    // The count starts over with each closed order, so the next purchase has its full number of
    // tries.
    SetFailCount(0);
    m_store.ConfirmPendingPurchase(purchase.transactionId);
    // The product may have left the list since the sale; the payment is then logged with an empty
    // title and currency and a price of 0.
    const ZKIAPProduct* product = FindByProductID(purchase.productId);
    ZKAnalyticsCatalogue::LogPayment(product ? product->product.title : std::string(), purchase.productId, 1,
                                     product ? product->product.price : 0.0,
                                     product ? product->product.currency : std::string(), purchase.transactionId);
}

bool ZKIAPManager::WasGranted(const std::string& transactionId)
{
    const engine::Preferences* prefs = Prefs();
    // Without preferences or an order id nothing can be looked up, and the order counts as not
    // granted.
    if (!prefs || transactionId.empty())
        return false;
    // The orders are kept as one text split at white space, so an order id must not contain any,
    // or it would never be found again.
    std::istringstream orders(prefs->GetString(GrantedOrdersKey, ""));
    for (std::string order; orders >> order;)
        if (order == transactionId)
            return true;
    return false;
}

void ZKIAPManager::RememberGranted(const std::string& transactionId)
{
    engine::Preferences* prefs = Prefs();
    // An order already listed is not added again, so a repeat does not push an older one out of
    // the limited list.
    if (!prefs || transactionId.empty() || WasGranted(transactionId))
        return;
    std::deque<std::string> kept;
    std::istringstream orders(prefs->GetString(GrantedOrdersKey, ""));
    for (std::string order; orders >> order;)
        kept.push_back(order);
    kept.push_back(transactionId);
    // The oldest orders go first. With a limit of 3, "a b c" and a new "d" would become "b c d".
    while (kept.size() > GrantedOrdersKept)
        kept.pop_front();
    std::string text;
    for (const std::string& order : kept)
        text += (text.empty() ? "" : " ") + order;
    prefs->SetString(GrantedOrdersKey, text);
    // Saved at once rather than with the next change, since the list must survive the end of the
    // run. A failed save is logged and the purchase goes on.
    if (const auto saved = prefs->Save(); !saved.ok())
        engine::Log::Warning("Purchase: the granted order was not kept: " + saved.error().ToString());
}

void ZKIAPManager::WriteLedger(const std::string& order)
{
    // An empty order clears the ledger. Without a Write hook the call does nothing.
    if (m_ledger.Write)
        m_ledger.Write(order);
}

void ZKIAPManager::RememberUnansweredGrant()
{
    // Only one grant is out at a time: an order still kept when the next is
    // about to go (or at a start) lost its answer after it was paid.
    const std::string order = m_ledger.Read ? m_ledger.Read() : std::string();
    // The usual case: the last grant got its answer, and OnBuyCashItemResult cleared the entry.
    if (order.empty())
        return;
    engine::Log::Warning("Purchase: order " + order + " was granted before its answer was lost");
    // Listed as granted before the ledger is cleared, so the order is always named in one of the
    // two places. If the store hands it over again, WasGranted finds it and it is closed without a
    // second payment.
    RememberGranted(order);
    WriteLedger({});
}

void ZKIAPManager::ReportPurchaseFailed(const std::string& text)
{
    // Every failure is logged, even when no callback is set to hear it.
    const ZKAnalyticsCatalogue::Sources& a = ZKAnalyticsCatalogue::GetSources();
    ZKAnalytics::LogEvent("dev_ByProductFailed", {{"UID", a.UserID ? a.UserID() : std::string()},
                                                  {"AuthID", a.AuthID ? a.AuthID() : std::string()},
                                                  {"FailedText", text}});
    if (m_failure)
        m_failure(text);
}

int ZKIAPManager::GetFailCount()
{
    const engine::Preferences* prefs = Prefs();
    // One count is kept for all orders together, and it reads as 0 while there is no world.
    return prefs ? prefs->GetInt(FailCountKey, 0) : 0;
}

void ZKIAPManager::SetFailCount(int count)
{
    engine::Preferences* prefs = Prefs();
    if (!prefs)
        return;
    prefs->SetInt(FailCountKey, count);
    if (const auto saved = prefs->Save(); !saved.ok())
        engine::Log::Warning("Purchase: the failure count was not kept: " + saved.error().ToString());
}

// ---- ZKShopPurchaseLogic ----

bool ZKShopPurchaseLogic::IsStoreReady()
{
    const ZKIAPManager* m = ZKIAPManager::Instance();
    return m && m->IsInitialized();
}

std::vector<ZKIAPProductRecord> ZKShopPurchaseLogic::BuildStoreRecords(const std::vector<uint32_t>& shopItemIds)
{
    std::vector<ZKIAPProductRecord> records;
    const ZKShopCategory* shops = ZKTagCategoryInstance<ZKShopCategory>::Get();
    for (size_t i = 0; i < shopItemIds.size(); ++i)
    {
        // Item and shop id are filled in by the lookup; an id that the shop tables do not know is
        // skipped, so the result may be shorter than the input.
        ZKShopItemData* item = nullptr;
        uint32_t shopId = 0;
        if (!shops || !shops->GetShopItemDataAndShopIDByItemUID(shopItemIds[i], item, shopId) || !item)
            continue;
        ZKIAPProductRecord r;
        r.shopId = shopId;
        r.shopItemId = item->UID;
        if (ZKStoreHelper::GetStoreType() == ZKStoreType::Editor)
        {
            char id[48];
            // The number is the place in the input list, not in the result: if the second of three
            // items is unknown, the ids are dummyProduct_01 and dummyProduct_03. Reordering the
            // list therefore changes which item an id stands for.
            std::snprintf(id, sizeof id, "dummyProduct_%02zu", i + 1);
            r.productId = id;
        }
        else
        {
            // The store type's numeric value is the index into ShopItemKeys, so the enum and the
            // key columns must keep the same order.
            const auto index = static_cast<size_t>(ZKStoreHelper::GetStoreType());
            // An item without a key for this store is not sold here.
            if (index >= item->ShopItemKeys.size() || item->ShopItemKeys[index].empty())
                continue;
            r.productId = item->ShopItemKeys[index];
        }
        records.push_back(std::move(r));
    }
    return records;
}

namespace
{
// What the test store offers for a record: the reward's name and the item's
// first price, in dollars.
ZKStoreProduct OfferOf(const ZKIAPProductRecord& record)
{
    ZKStoreProduct p;
    p.id = record.productId;
    // Stands as the title when the item, its reward or the reward's display name is missing.
    p.title = "Shop item " + std::to_string(record.shopItemId);
    const ZKShopCategory* shops = ZKTagCategoryInstance<ZKShopCategory>::Get();
    const ZKShopItemData* item = shops ? shops->GetShopItemDataByItemUID(record.shopItemId) : nullptr;
    if (!item)
        return p;
    const ZKRewardDropCategory* drops = ZKTagCategoryInstance<ZKRewardDropCategory>::Get();
    if (const ZKRewardDropBase* drop = drops ? drops->GetByID(item->RewardID) : nullptr;
        drop && !drop->DisplayName.empty())
        p.title = drop->DisplayName;
    const std::string price = item->BuyPriceValueList.empty() ? std::string("0") : item->BuyPriceValueList.front();
    char* end = nullptr;
    const double value = std::strtod(price.c_str(), &end);
    // The whole text must be a number that is not negative: "4.99" gives 4.99, while "4.99 USD"
    // and "-1" give 0. The shown text keeps the original, so the second reads "$4.99 USD" with a
    // price of 0.
    p.price = end && *end == '\0' && value >= 0 ? value : 0;
    p.priceText = "$" + price;
    return p;
}
} // namespace

void ZKShopPurchaseLogic::BuildStoreProducts(const std::vector<uint32_t>& shopItemIds)
{
    ZKIAPManager* m = ZKIAPManager::Instance();
    if (!m)
        return;
    // The offers are made from the records first; only then are both lists moved into the manager.
    std::vector<ZKIAPProductRecord> records = BuildStoreRecords(shopItemIds);
    std::vector<ZKStoreProduct> offers;
    for (const ZKIAPProductRecord& r : records)
        offers.push_back(OfferOf(r));
    // The failure callback is empty on purpose of this path: a purchase left from an earlier run
    // that fails at the start opens no error window, as the player has tapped nothing yet.
    m->BuildProduct(std::move(records), std::move(offers), &OnBuyCashItemSuccess, [](const std::string&) {});
}

void ZKShopPurchaseLogic::BuyShopItem(uint32_t /*shopId*/, uint32_t shopItemId)
{
    // This test also ensures that Instance() is not null at the BuyProduct call below.
    if (!IsStoreReady())
    {
        ZKUIGlobalError::ShowError(ZKPlatformText(NotReadyTitleText, "Notice"),
                                   ZKPlatformText(NotReadyMessageText, "The store is not ready yet. Try again soon."),
                                   false, [](bool) {});
        return;
    }
    // The lock is held from the tap until the store answers: a second tap
    // before then (two in one frame) would replace the first one's answer.
    if (ZKInputLocker* locker = ZKInputLocker::Instance(); locker && !locker->NetLock(BuyLockKey, [] {}, 60.0f))
    {
        engine::Log::Info("Purchase: a purchase is under way; the tap is ignored");
        return;
    }
    // The lock has two ways out: ProcessQueuedPurchase releases it when the store delivers a
    // purchase, and this failure callback releases it when none comes through.
    ZKIAPManager::Instance()->BuyProduct(shopItemId, &OnBuyCashItemSuccess,
                                         [shopItemId](const std::string& failure)
                                         {
                                             if (ZKInputLocker* locker = ZKInputLocker::Instance())
                                                 locker->NetUnLock(BuyLockKey);
                                             ShowPurchaseFailed(shopItemId, failure);
                                         });
}

void ZKShopPurchaseLogic::ShowPurchaseFailed(uint32_t shopItemId, const std::string& failure)
{
    // Stays "Error" when the item is not in the shop tables.
    std::string name = "Error";
    const ZKShopCategory* shops = ZKTagCategoryInstance<ZKShopCategory>::Get();
    if (const ZKShopItemData* item = shops ? shops->GetShopItemDataByItemUID(shopItemId) : nullptr)
    {
        const ZKRewardDropCategory* drops = ZKTagCategoryInstance<ZKRewardDropCategory>::Get();
        const ZKRewardDropBase* drop = drops ? drops->GetByID(item->RewardID) : nullptr;
        name = drop ? drop->DisplayName : std::string();
    }
    // For a reward named "Gold Pack" and a failed save, the English texts read "Gold Pack could
    // not be bought.", an empty line, then "[Error : SaveFailed]".
    ZKUIGlobalError::ShowError(ZKPlatformText(NotReadyTitleText, "Notice"),
                               name + " " + ZKPlatformText(512258, "could not be bought.") + "\n\n[" +
                                   ZKPlatformText(635650, "Error") + " : " + failure + "]",
                               false, [](bool) {});
}

// ---- the gold shop ----

std::vector<ZKGoldShopItemInfo> ZKShopPurchaseLogic::BuildGoldShopItemList()
{
    std::vector<ZKGoldShopItemInfo> rows;
    const ZKIAPManager* m = ZKIAPManager::Instance();
    const ZKShopCategory* shops = ZKTagCategoryInstance<ZKShopCategory>::Get();
    if (!m || !shops)
        return rows;
    // Read once before the loop, so all rows are judged by the same state.
    const bool onceBought = ZKContentsRules::HasBoughtOnlyOnePurchase();
    for (const ZKIAPProduct& product : m->Products())
    {
        const ZKShopData* shop = shops->GetByID(product.shopId);
        if (!shop || shop->ShopType != ZKShopType::InApp)
            continue;
        const ZKShopItemData* item = shop->GetShopItemDataByID(product.shopItemId);
        if (!item || !item->IsUseable)
            continue;
        const bool once = item->ItemBuyType == ZKItemBuyType::Once;
        // The one-time item and AfterOnceItemUID take turns: before the first one-time purchase
        // only the former is listed, after it only the latter. Items with a popup of their own are
        // not listed at all.
        if ((once && onceBought) || (item->UID == AfterOnceItemUID && !onceBought) ||
            HasOwnPopup(item->InAppShopType))
            continue;
        ZKGoldShopItemInfo row;
        row.shopId = product.shopId;
        row.shopItemId = product.shopItemId;
        row.rewardDropId = item->RewardID;
        row.priceText = product.product.priceText;
        row.recommended = item->IsRecommand;
        row.bonusPercent = item->BonusGoldAmount;
        row.onceOnly = once;
        // The cast works by number, so both enums must keep equal values for the same kind of
        // item; a value added to one has to be added to the other.
        row.shopType = static_cast<ZKGoldShopType>(item->InAppShopType);
        rows.push_back(std::move(row));
    }
    return rows;
}

void ZKShopPurchaseLogic::GetGoldShopItems(const GoldShopItemsCallback& callback)
{
    if (!callback)
        return;
    // Not ready is told apart from nothing to sell: here the list is null, while a ready store
    // without rows gives true and an empty list.
    if (!IsStoreReady())
        return callback(false, nullptr);
    const std::vector<ZKGoldShopItemInfo> rows = BuildGoldShopItemList();
    // The rows live on this stack frame; the callback must copy what it wants to keep.
    callback(true, &rows);
}

void ZKShopPurchaseLogic::SetScreens(Screens screens)
{
    // Replaces the whole set, so a hook left empty in the new set is gone.
    ShopScreens() = std::move(screens);
}

void ZKShopPurchaseLogic::OpenGoldShop()
{
    const ZKShopPurchaseLogic::Screens& s = ShopScreens();
    // A shop already on screen is refreshed and repositioned instead of being opened a second
    // time.
    if (s.IsGoldShopShown && s.IsGoldShopShown())
        return RefreshGoldShop(true);
    if (s.OpenGoldShop)
        s.OpenGoldShop();
}

void ZKShopPurchaseLogic::RefreshGoldShop(bool reposition)
{
    const ZKShopPurchaseLogic::Screens& s = ShopScreens();
    // Does nothing while the shop is closed or a hook is missing, so purchase code can call it
    // without checking.
    if (s.IsGoldShopShown && s.IsGoldShopShown() && s.RefreshGoldShop)
        s.RefreshGoldShop(reposition);
}

void ZKShopPurchaseLogic::OnBuyCashItemSuccess(const ZKCashItemResult& result)
{
    const ZKShopItemData* item = FindShopItem(result.shopItemId);
    // An item no longer in the tables counts as Simple and takes the ordinary result path.
    const ZKInAppShopType type = item ? item->InAppShopType : ZKInAppShopType::Simple;
    if (HasOwnPopup(type))
    {
        // Closed before the store answered, its popup hears nothing: the
        // screens tell the result instead.
        if (type == ZKInAppShopType::PremiumTicket)
        {
            // For the premium ticket the shop is refreshed before the message goes out, the
            // reverse of ShowPurchaseReward.
            RefreshGoldShop(Repositions(result));
            SendBought(result);
        }
        else
            ShowPurchaseReward(result);
        if (const auto& showOwn = ShopScreens().ShowOwnPopupResult)
            showOwn(type, result);
        return;
    }
    const auto& showResult = ShopScreens().ShowCashShopResult;
    // The one-time offer skips the result screen, and so does every item when no such screen is
    // set; the reward is announced at once.
    if (result.shopItemId == OnceOfferItemUID || !showResult)
        return ShowPurchaseReward(result);
    // The reward message and the shop refresh wait until the result screen calls back. The result
    // is captured by copy, because the reference may be gone by then.
    showResult(result.shopId, result.shopItemId, [result] { ShowPurchaseReward(result); });
}
