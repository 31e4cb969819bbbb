#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct ZKStoreProduct
{
    std::string id;
    std::string title;
    std::string priceText; // as the store shows it: "$0.99"
    double price = 0;
    std::string currency = "USD";
    bool available = true;
};

struct ZKStorePurchase
{
    std::string productId;
    std::string transactionId;
    std::string receipt;
};

// What the store tells the game.
class ZKStoreListener
{
public:
    virtual ~ZKStoreListener() = default;
    virtual void OnInitialized() = 0;
    // True: the purchase is done with; false: it stays open until confirmed.
    virtual bool ProcessPurchase(const ZKStorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

// The local test store: it sells the products it is given, asks the player
// to confirm each purchase in a sheet of its own, and keeps every paid
// purchase in a file until the game confirms it was granted, so a purchase
// left open survives the end of the game and is delivered again at the next
// start. Nothing is charged. Its answers come through the dispatch queue on
// a later frame; the fault switches make it cancel, fail or hold purchases.
class ZKTestStore final
{
public:
    static constexpr const char* FileName = "Platform/store-pending.json";
    // Shows the sheet; answer(true) buys. False: no sheet could be shown.
    using ConfirmSheet = std::function<bool(const ZKStoreProduct& product, std::function<void(bool)> answer)>;

    explicit ZKTestStore(std::filesystem::path dataFolder);
    ~ZKTestStore();

    void SetConfirmSheet(ConfirmSheet sheet) { m_sheet = std::move(sheet); }
    // Answers OnInitialized on a later frame, then hands over every purchase
    // still open from earlier runs.
    void Initialize(std::vector<ZKStoreProduct> products, ZKStoreListener* listener);
    const std::vector<ZKStoreProduct>& GetProducts() const { return m_products; }
    const ZKStoreProduct* Find(const std::string& productId) const;
    void InitiatePurchase(const std::string& productId);
    void ConfirmPendingPurchase(const std::string& transactionId);
    // The purchases paid and not yet confirmed, as the file holds them.
    std::vector<ZKStorePurchase> GetOpenPurchases() const;

    // The receipt of a purchase: {"Store","TransactionID","Payload"}, the
    // payload a JSON text of {"json": purchase data, "signature"}.
    static std::string MakeReceipt(const std::string& productId, const std::string& transactionId);

private:
    struct Open
    {
        ZKStorePurchase purchase;
    };
    std::vector<Open> Read() const;
    bool Write(const std::vector<Open>& open) const;
    void Deliver(const ZKStorePurchase& purchase);

    std::filesystem::path m_file;
    std::vector<ZKStoreProduct> m_products;
    ZKStoreListener* m_listener = nullptr;
    ConfirmSheet m_sheet;
    bool m_sheetOpen = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
