#pragma once

#include "ZKRequestShared.h"
#include "ZKShopData.h"
#include "ZKShopRecords.h"
#include "ZKTestStore.h"
#include "ZKUIGoldShopItemObject.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ZKStoreType : int32_t
{
    GooglePlay = 0,
    AppleAppStore = 1,
    Editor = 2,
};

// Why a purchase was not granted: the grant request's answer carries it.
using ZKPurchaseFailReason = ZKBuyCashItemResponse::Error;
std::string_view ZKPurchaseFailReasonName(ZKPurchaseFailReason reason);

class ZKStoreHelper final
{
public:
    // The local test store is the editor kind.
    static ZKStoreType GetStoreType() { return ZKStoreType::Editor; }
    static std::string GetStoreName(ZKStoreType type);
};

struct ZKIAPProductRecord
{
    uint32_t shopId = 0;
    uint32_t shopItemId = 0;
    std::string productId;
};

struct ZKIAPProduct
{
    ZKStoreProduct product;
    uint32_t shopId = 0;
    uint32_t shopItemId = 0;
};

// What the grant request is told of a purchase, and what it answers.
struct ZKCashItemGrant
{
    std::string productId;
    std::string receipt;
    int32_t storeType = 0;
    uint32_t shopId = 0;
    uint32_t shopItemId = 0;
    std::string signature;
    std::string purchaseData;
};
struct ZKCashItemResult
{
    bool ok = false;
    ZKPurchaseFailReason reason = ZKPurchaseFailReason::GameServerDataError;
    uint32_t shopId = 0;
    uint32_t shopItemId = 0;
    int32_t goldAdded = 0;
    // What the grant paid, and whether it was the account's first buy-once purchase.
    ZKRewardResultPtr reward;
    bool firstOnceBuy = false;
};

// The game's side of the store: the products it sells, the purchases the
// store hands over, queued and granted one at a time through the grant
// request (which pays the goods into the save), each confirmed to the store
// only once granted; the count of failed grants.
class ZKIAPManager final : public ZKStoreListener
{
public:
    // The stored preference counting failed grants since the last completed one.
    static constexpr const char* FailCountKey = "0BAFF325-462D-4003-82D5-A057325C2122";
    // The store's orders already paid for (the latest ones, space-separated).
    static constexpr const char* GrantedOrdersKey = "Platform.Store.GrantedOrders";
    static constexpr size_t GrantedOrdersKept = 200;
    static bool WasGranted(const std::string& transactionId);
    using SuccessCallback = std::function<void(const ZKCashItemResult&)>;
    using FailureCallback = std::function<void(const std::string&)>;
    using Grant = std::function<void(const ZKCashItemGrant&, std::function<void(const ZKCashItemResult&)>)>;

    static ZKIAPManager* Instance();

    explicit ZKIAPManager(ZKTestStore& store);
    ~ZKIAPManager() override;

    // Where a purchase's goods are paid (the BuyCashItem request).
    void SetGrant(Grant grant) { m_grant = std::move(grant); }
    // Where the order of the grant in flight is kept: a field of the save
    // that the grant request writes together with the goods it pays, so an
    // order whose answer a crash lost is known as paid at the next start.
    struct GrantLedger
    {
        std::function<std::string()> Read;
        std::function<void(const std::string&)> Write;
    };
    void SetGrantLedger(GrantLedger ledger) { m_ledger = std::move(ledger); }

    void BuildProduct(std::vector<ZKIAPProductRecord> records, std::vector<ZKStoreProduct> offers,
                      SuccessCallback success, FailureCallback failure);
    void BuyProduct(uint32_t shopItemId, SuccessCallback success, FailureCallback failure);
    const ZKIAPProduct* GetByItemUID(uint32_t shopItemId) const;
    const ZKIAPProduct* FindByProductID(const std::string& productId) const;
    const ZKIAPProductRecord* FindProductRecord(const std::string& productId) const;
    bool IsInitialized() const { return m_initialized; }
    const std::vector<ZKIAPProduct>& Products() const { return m_products; }
    bool HasPurchaseInFlight() const { return m_inFlight.has_value(); }
    size_t GetQueuedCount() const { return m_queue.size(); }
    // The test store restores nothing: the answer is false at once.
    void RestoreTransactions(const std::function<void(bool)>& callback);

    // The receipt's signature and purchase data; both empty when the
    // receipt or its payload cannot be read.
    static std::pair<std::string, std::string> ReadReceipt(const std::string& receipt);
    // Once a frame: one purchase handed to the grant request at a time; a
    // store failure only once nothing is queued or in flight.
    void Update();

    // The store's calls.
    void OnInitialized() override;
    bool ProcessPurchase(const ZKStorePurchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;

private:
    void ProcessQueuedPurchase(const ZKStorePurchase& purchase);
    void OnBuyCashItemResult(const ZKStorePurchase& purchase, const ZKCashItemResult& result);
    void CompletePurchase(const ZKStorePurchase& purchase);
    static void RememberGranted(const std::string& transactionId);
    void WriteLedger(const std::string& order);
    void RememberUnansweredGrant();
    void ReportPurchaseFailed(const std::string& text);
    static int GetFailCount();
    static void SetFailCount(int count);

    ZKTestStore& m_store;
    Grant m_grant;
    GrantLedger m_ledger;
    bool m_initialized = false;
    std::vector<ZKIAPProductRecord> m_records;
    std::vector<ZKIAPProduct> m_products;
    std::deque<ZKStorePurchase> m_queue;
    std::optional<ZKStorePurchase> m_inFlight;
    std::optional<std::pair<std::string, std::string>> m_failed; // product id, reason
    SuccessCallback m_success;
    FailureCallback m_failure;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Behind every buy button of the in-app shop.
class ZKShopPurchaseLogic final
{
public:
    static constexpr uint32_t NotReadyTitleText = 510722;
    static constexpr uint32_t NotReadyMessageText = 511234;
    static constexpr const char* BuyLockKey = "BuyProdect";
    // The one-time offer: its purchase shows no result popup, and the shop
    // is laid out anew after it.
    static constexpr uint32_t OnceOfferItemUID = 14338;
    // Offered only to players who made their one-time purchase.
    static constexpr uint32_t AfterOnceItemUID = 1396995;

    static bool IsStoreReady();
    // The catalogue: every usable item of the in-app shop, by position.
    static std::vector<ZKIAPProductRecord> BuildStoreRecords(const std::vector<uint32_t>& shopItemIds);
    // Builds the catalogue of the given items and starts the store.
    static void BuildStoreProducts(const std::vector<uint32_t>& shopItemIds);
    // A tap while a purchase waits for the player or the store does nothing.
    static void BuyShopItem(uint32_t shopId, uint32_t shopItemId);
    static void ShowPurchaseFailed(uint32_t shopItemId, const std::string& failure);

    // The gold shop's rows: the store's products of the in-app shop that it
    // sells (not those with popups of their own), in the store's order, with
    // the store's prices. Answers at once; not ready: (false, null).
    static std::vector<ZKGoldShopItemInfo> BuildGoldShopItemList();
    using GoldShopItemsCallback = std::function<void(bool ready, const std::vector<ZKGoldShopItemInfo>* items)>;
    static void GetGoldShopItems(const GoldShopItemsCallback& callback);

    // The screens a purchase shows, which the popups provide: whether the
    // gold shop is shown, open it, lay it out again (reposition flag), and
    // the result of a purchase (shop, shop item), then onClosed.
    struct Screens
    {
        std::function<bool()> IsGoldShopShown;
        std::function<void()> OpenGoldShop;
        std::function<void(bool reposition)> RefreshGoldShop;
        std::function<void(uint32_t shopId, uint32_t shopItemId, std::function<void()> onClosed)> ShowCashShopResult;
        // The star ticket, the piggy bank and the premium ticket: their
        // result where their own popup no longer shows to tell it.
        std::function<void(ZKInAppShopType type, const ZKCashItemResult& result)> ShowOwnPopupResult;
    };
    static void SetScreens(Screens screens);
    // Opens the gold shop, or lays it out again when it shows.
    static void OpenGoldShop();
    static void RefreshGoldShop(bool reposition);
    // After a granted purchase: the result popup where the product has none
    // of its own, then the bought message and the shop laid out again.
    static void OnBuyCashItemSuccess(const ZKCashItemResult& result);
};
