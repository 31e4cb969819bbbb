/*
 * Plays the part of a store: it asks the player through a sheet, makes up a receipt and hands the
 * purchase to the listener. A paid purchase is written to a JSON file first and leaves it only
 * when confirmed, so Initialize can deliver it again at the next start. The file is the only list
 * of open purchases and is read anew for each operation. Results reach the listener through the
 * dispatch queue, not from inside the call that caused them. Work that runs later holds a copy of
 * m_alive and stops if the store is gone.
 */
#include "ZKTestStore.h"

#include "ZKDispatchQueue.h"
#include "ZKPlatformSwitches.h"

#include "engine/AtomicFile.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>

namespace
{
using Json = nlohmann::json;
// The file is the store's own, but read as outside input all the same.
constexpr std::uintmax_t MaxFileBytes = 1 << 20;

// Gives "TS." and 24 hex digits, 27 characters in all, which fits the buffer. The id must differ
// between purchases, because confirming removes entries by id alone.
std::string NewTransactionId()
{
    std::random_device random;
    std::uniform_int_distribution<uint64_t> bits;
    char text[40];
    std::snprintf(text, sizeof text, "TS.%016llx%08llx", static_cast<unsigned long long>(bits(random)),
                  static_cast<unsigned long long>(bits(random) & 0xffffffffu));
    return text;
}

// A missing key and a value that is not a string both give an empty text, so a damaged entry
// raises no exception.
std::string Text(const Json& object, const char* key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
} // namespace

ZKTestStore::ZKTestStore(std::filesystem::path dataFolder) : m_file(std::move(dataFolder) / FileName) {}

ZKTestStore::~ZKTestStore()
{
    *m_alive = false;
}

// The payload is JSON stored as a string inside the receipt, and its "json" field is again a
// string. A reader has to parse three times to reach the orderId.
std::string ZKTestStore::MakeReceipt(const std::string& productId, const std::string& transactionId)
{
    const long long now = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    const Json data = {{"orderId", transactionId}, {"productId", productId}, {"purchaseTime", now}};
    const Json payload = {{"json", data.dump()}, {"signature", "test-store"}};
    const Json receipt = {{"Store", "Editor"}, {"TransactionID", transactionId}, {"Payload", payload.dump()}};
    return receipt.dump();
}

// The pointer leads into m_products and is valid only until Initialize replaces the list.
const ZKStoreProduct* ZKTestStore::Find(const std::string& productId) const
{
    for (const ZKStoreProduct& p : m_products)
        if (p.id == productId)
            return &p;
    return nullptr;
}

std::vector<ZKTestStore::Open> ZKTestStore::Read() const
{
    std::vector<Open> open;
    std::error_code ec;
    const auto size = std::filesystem::file_size(m_file, ec);
    // No file is the normal state before the first purchase, so this gives an empty list without a
    // warning.
    if (ec)
        return open;
    if (size > MaxFileBytes)
    {
        engine::Log::Warning("Test store: the open purchases' file is too large; it is not read");
        return open;
    }
    std::ifstream in(m_file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions switched off, broken text yields a discarded value, which is not an array
    // and ends in the warning below.
    const Json list = Json::parse(text, nullptr, false);
    if (!list.is_array())
    {
        engine::Log::Warning("Test store: the open purchases' file is unreadable");
        return open;
    }
    for (const Json& entry : list)
    {
        if (!entry.is_object())
            continue;
        Open o;
        o.purchase.productId = Text(entry, "productId");
        o.purchase.transactionId = Text(entry, "transactionId");
        o.purchase.receipt = Text(entry, "receipt");
        // An entry without a transaction id could never be confirmed on its own and would come
        // back at each start, so it is left out.
        if (!o.purchase.transactionId.empty())
            open.push_back(std::move(o));
    }
    return open;
}

// Replaces the whole file with the given list, so callers read, change and write back. The result
// matters to a purchase: false means it was not kept.
bool ZKTestStore::Write(const std::vector<Open>& open) const
{
    Json list = Json::array();
    for (const Open& o : open)
        list.push_back({{"productId", o.purchase.productId},
                        {"transactionId", o.purchase.transactionId},
                        {"receipt", o.purchase.receipt}});
    std::error_code ec;
    std::filesystem::create_directories(m_file.parent_path(), ec);
    const auto written = engine::AtomicFile::Write(m_file, list.dump(1));
    if (!written.ok())
        engine::Log::Warning("Test store: the open purchases were not kept: " + written.error().ToString());
    return written.ok();
}

std::vector<ZKStorePurchase> ZKTestStore::GetOpenPurchases() const
{
    std::vector<ZKStorePurchase> out;
    for (Open& o : Read())
        out.push_back(std::move(o.purchase));
    return out;
}

void ZKTestStore::Initialize(std::vector<ZKStoreProduct> products, ZKStoreListener* listener)
{
    m_products = std::move(products);
    m_listener = listener;
    // Posted, so the listener is not called before Initialize has returned. OnInitialized comes
    // first, then the purchases left open by an earlier run.
    ZKDispatchQueue::Post(
        [this, alive = m_alive]
        {
            if (!*alive || !m_listener)
                return;
            m_listener->OnInitialized();
            // The loop runs over its own copy of the list, so Deliver may rewrite the file on the
            // way.
            for (const Open& o : Read())
                Deliver(o.purchase);
        });
}

// A true from the listener confirms the purchase at once. On false it stays on the file until
// ConfirmPendingPurchase is called, or is delivered again after the next Initialize.
void ZKTestStore::Deliver(const ZKStorePurchase& purchase)
{
    if (m_listener && m_listener->ProcessPurchase(purchase))
        ConfirmPendingPurchase(purchase.transactionId);
}

void ZKTestStore::ConfirmPendingPurchase(const std::string& transactionId)
{
    std::vector<Open> open = Read();
    const auto before = open.size();
    std::erase_if(open, [&](const Open& o) { return o.purchase.transactionId == transactionId; });
    // An unknown or already confirmed id removes nothing and the file is not written, so
    // confirming twice does no harm.
    if (open.size() != before)
        Write(open);
}

void ZKTestStore::InitiatePurchase(const std::string& productId)
{
    // Reports each failure through the queue, so the listener is never called from inside
    // InitiatePurchase or the sheet's button.
    const auto fail = [this, alive = m_alive, productId](std::string reason)
    {
        ZKDispatchQueue::Post(
            [this, alive, productId, reason = std::move(reason)]
            {
                if (*alive && m_listener)
                    m_listener->OnPurchaseFailed(productId, reason);
            });
    };
    const ZKStoreProduct* product = Find(productId);
    if (!product || !product->available)
        return fail("ProductUnavailable");
    if (m_sheetOpen)
        return fail("ExistingPurchasePending");
    // Runs when the player answers, perhaps much later, so it checks that the store still exists
    // before it touches a member. It has its own copy of the product id.
    const auto answer = [this, alive = m_alive, productId, fail](bool buy)
    {
        if (!*alive)
            return;
        m_sheetOpen = false;
        // The fault is read at the answer, not when the sheet opens, so a switch changed in
        // between still counts.
        const ZKPlatformSwitches::StoreFault fault = ZKPlatformSwitches::Get().Store;
        if (!buy || fault == ZKPlatformSwitches::StoreFault::Cancelled)
            return fail("UserCancelled");
        if (fault == ZKPlatformSwitches::StoreFault::Failed)
            return fail("PaymentDeclined");
        ZKStorePurchase purchase;
        purchase.productId = productId;
        purchase.transactionId = NewTransactionId();
        purchase.receipt = MakeReceipt(productId, purchase.transactionId);
        // Paid: on the file before anyone hears of it, so no end of the game loses it.
        std::vector<Open> open = Read();
        open.push_back({purchase});
        // A purchase that could not be kept is reported as failed and never delivered.
        if (!Write(open))
            return fail("StoreUnavailable");
        // The purchase stays on the file and the listener hears nothing now; the next Initialize
        // finds and delivers it.
        if (fault == ZKPlatformSwitches::StoreFault::Pending)
            return;
        ZKDispatchQueue::Post(
            [this, alive, purchase]
            {
                if (*alive)
                    Deliver(purchase);
            });
    };
    // Every purchase is confirmed by the player: without the sheet, none is made.
    m_sheetOpen = true;
    // The flag is already set here because the sheet may answer inside this call. Set afterwards,
    // it would undo the answer's reset and each later purchase would fail with
    // "ExistingPurchasePending".
    if (!m_sheet || !m_sheet(*product, answer))
    {
        m_sheetOpen = false;
        fail("StoreUnavailable");
    }
}
