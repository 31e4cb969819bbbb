// The cost of a request through the processor: the login of a large account
// (the heaviest request: every repair and the whole snapshot) and a gold-shop
// purchase and a store purchase (typical ones; the store purchase writes the
// save at once), over the contents rules.
#include "ZKBenchAccount.h"
#include "ZKContentsRequestRules.h"
#include "ZKContentsRules.h"
#include "ZKContentsShopRules.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalRequestProcessor.h"
#include "ZKLoginHandlers.h"
#include "ZKRequestSender.h"
#include "ZKShopHandlers.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

constexpr uint32_t GoldRow = 10, StoreRow = 20;

void FillLargeAccount(ZKLocalData_Account& account)
{
    ZKFillBenchAccount(account);
    account.UserData.Gold = 1 << 30;
    account.UserData.BestClearStageLevel = 900;
    for (uint32_t i = 0; i < 300; ++i)
        account.AvatarData.AddItem(10000 + i, false, 1767000000);
    for (uint32_t i = 0; i < 60; ++i)
        account.WeaponData.AddItem({20000 + i, 3, 1, 0, false, {}});
    for (uint32_t i = 0; i < 200; ++i)
        account.AchievementData.AchievementDataList.push_back({i, 1, 2, 3, false, {}});
}

// A save on disk, the processor with the login and shop requests over the
// contents rules, and a shop table with one gold row and one store row.
struct Bench
{
    fs::path folder = fs::temp_directory_path() / ("zk-request-bench-" + std::to_string(::getpid()));
    std::unique_ptr<ZKLocalDataManager> data;
    ZKRequestReceiver receiver;
    ZKContentsLoginRules login;
    ZKContentsRewardGrantRules grants;
    ZKShopCategory shops;
    std::unique_ptr<ZKContentsShopRules> shop;
    std::unique_ptr<ZKLocalRequestProcessor> processor;

    Bench()
    {
        ZKLocalDataManager::Settings settings;
        settings.DataFolder = folder;
        data = std::make_unique<ZKLocalDataManager>(std::move(settings));
        data->Init();
        FillLargeAccount(data->Account);
        ZKContentsRules::SetContext(ZKContentsContext::FromManager(*data));
        AddShop(1, ZKShopType::Stamina, GoldRow).BuyPriceAmount = 10;
        AddShop(2, ZKShopType::InApp, StoreRow);
        shop = std::make_unique<ZKContentsShopRules>(&shops);
        processor = std::make_unique<ZKLocalRequestProcessor>(
            ZKLocalRequestProcessor::Services{*data, receiver, {}, &grants});
        ZKLoginHandlers::Register(*processor, login);
        ZKShopHandlers::Register(*processor, *shop);
        ZKRequestSender::SetProcessor(processor.get());
    }
    ~Bench()
    {
        ZKRequestSender::SetProcessor(nullptr);
        ZKContentsRules::SetContext({});
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    ZKShopItemData& AddShop(uint32_t uid, ZKShopType type, uint32_t rowUID)
    {
        auto data = std::make_unique<ZKShopData>();
        data->UID = uid;
        data->ShopType = type;
        data->ShopItemDatas.push_back(std::make_unique<ZKShopItemData>());
        ZKShopItemData& row = *data->ShopItemDatas.back();
        row.UID = rowUID;
        shops.Datas.Insert(uid, std::move(data));
        return row;
    }
    bool Send(const ZKRequestRecordPtr& request)
    {
        bool ok = false;
        ZKRequestSender::Send(request, [&](const ZKRequestRecordPtr& r) { ok = r && r->IsSuccess; });
        return ok;
    }
};

void LoginOfALargeAccount(benchmark::State& state)
{
    Bench bench;
    for (auto _ : state)
        if (!bench.Send(std::make_shared<ZKLoginRequest>()))
            state.SkipWithError("the login was refused");
    state.counters["mails"] = bench.data->Account.MailData.MailCount();
}

void GoldShopPurchase(benchmark::State& state)
{
    Bench bench;
    auto request = std::make_shared<ZKBuyShopItemRequest>();
    request->ItemUID = GoldRow;
    for (auto _ : state)
        if (!bench.Send(request))
            state.SkipWithError("the purchase was refused");
}

// With the save written to the disk at once.
void StorePurchase(benchmark::State& state)
{
    Bench bench;
    auto request = std::make_shared<ZKBuyCashItemRequest>();
    request->ItemUID = StoreRow;
    for (auto _ : state)
        if (!bench.Send(request))
            state.SkipWithError("the purchase was refused");
}
} // namespace

BENCHMARK(LoginOfALargeAccount)->Unit(benchmark::kMicrosecond);
BENCHMARK(GoldShopPurchase)->Unit(benchmark::kMicrosecond);
BENCHMARK(StorePurchase)->Unit(benchmark::kMicrosecond);
