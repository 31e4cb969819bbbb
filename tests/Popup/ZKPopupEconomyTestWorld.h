/*
 * Builds a small economy on top of the reward-test world. SetUp names and pictures the items, adds
 * one drop per offer, and lists each offer as a shop row whose RewardID leads to its drop. The
 * popup services then read shops and balances through callbacks into this fixture, while purchases
 * go through the handlers, whose rules use the same m_shops table. Tests that restart the game go
 * through RestartAndWire, so the new process gets its handlers too.
 */
#pragma once

// The consume item shop, the weapon draw and the event shops over the real
// request road (ZKPopupRewardTest) with the shop and item handlers and a
// small shop table of the test's own: a consume item for gold, an event
// shop selling hearts, a costume and boosters for watermelons, and a
// Halloween shop.

#include "ZKPopupRewardTestWorld.h"

#include "ZKContentsItemRewardRules.h"
#include "ZKContentsShopRules.h"
#include "ZKContentsTables.h"
#include "ZKItemHandlers.h"
#include "ZKShopData.h"
#include "ZKShopHandlers.h"

#include <tuple>

class ZKPopupEconomyTest : public ZKPopupRewardTest
{
protected:
    static constexpr uint32_t ConsumeRow = 6001;
    static constexpr uint32_t HeartsRow = 6101;
    static constexpr uint32_t CostumeRow = 6102;
    static constexpr uint32_t BoosterRow = 6103;
    static constexpr uint32_t CandyRow = 6201;
    static constexpr int32_t ConsumePrice = 1500;
    static constexpr int32_t ConsumeCount = 3;
    static constexpr int32_t HeartsPrice = 20;
    static constexpr int32_t CostumePrice = 50;

    void SetUp() override
    {
        // The base runs first, because the steps below change its item table and register on its
        // process.
        ZKPopupRewardTest::SetUp();
        using namespace ZKContentsTestIds;
        // The cast is unchecked, so the base table must already hold Consume as a
        // ZKItemData_Consume.
        auto& consume = *static_cast<ZKItemData_Consume*>(m_items->Datas.Find(Consume)->get());
        consume.Name = "Hammer";
        consume.Description = "Breaks one block.";
        consume.SetGetterItemLink(ZKGetterOwnType::Shop, ConsumeRow, 0);
        const std::tuple<uint32_t, const char*, const char*> pictures[] = {
            {Consume, "Atlas/Item", "item_1701"},
            {Booster, "Atlas/Item", "item_1601"},
            {TicketCostume, "Atlas/Item", "item_1101"},
            {Guitar, "Atlas/Item", "item_1201"},
            {HeartMoney, "Atlas/CommonUIAtlas", "Icon_Heart"},
            {Weapon, "Atlas/CommonUIAtlas", "hud_weapon"}};
        for (const auto& [uid, atlas, sprite] : pictures)
        {
            ZKItemData& item = *m_items->Datas.Find(uid)->get();
            item.IconAtlas = atlas;
            item.IconSprite = sprite;
        }
        m_items->Datas.Find(HeartMoney)->get()->Name = "Hearts";
        m_items->Datas.Find(Booster)->get()->Name = "Start bomb";
        m_items->Datas.Find(TicketCostume)->get()->Name = "Summer dress";
        m_items->Datas.Find(Guitar)->get()->Name = "Pumpkin guitar";
        // Drop 9601 gives 3 of the item and is the reward of ConsumeRow, so one purchase for 1500
        // gold adds 3.
        FixedDrop(9601, Consume, ConsumeCount);
        FixedDrop(9602, HeartMoney, 5);
        FixedDrop(9603, TicketCostume, 1);
        FixedDrop(9604, Booster, 2);
        FixedDrop(9605, Guitar, 1);
        auto& consumes = Put<ZKShopData>(m_shops.Datas, 2u);
        consumes.ShopType = ZKShopType::ConsumeItem;
        Row(consumes, ConsumeRow, 9601, ZKBuyPriceType::Gold, ConsumePrice);
        // The order of these rows matters: the event shop tests pick rows by index, 0 hearts, 1
        // costume, 2 boosters.
        auto& melons = Put<ZKShopData>(m_shops.Datas, 11u);
        melons.ShopType = ZKShopType::Watermelone;
        Row(melons, HeartsRow, 9602, ZKBuyPriceType::Watermelone, HeartsPrice);
        Row(melons, CostumeRow, 9603, ZKBuyPriceType::Watermelone, CostumePrice);
        Row(melons, BoosterRow, 9604, ZKBuyPriceType::Watermelone, 30);
        auto& candy = Put<ZKShopData>(m_shops.Datas, 12u);
        candy.ShopType = ZKShopType::Halloween;
        Row(candy, CandyRow, 9605, ZKBuyPriceType::Watermelone, 40);

        ZKPopupServices& s = ZKPopupServices::Get();
        // These callbacks capture the fixture, so they may be called only while it lives. The
        // balances are read from Account() at each call, never cached.
        s.FindShopItem = [this](uint32_t link) { return m_shops.GetShopItemDataByItemUID(link); };
        s.FindShop = [this](int32_t type) { return m_shops.GetByShopType(static_cast<ZKShopType>(type)); };
        s.Gold = [this] { return Account().UserData.Gold; };
        s.Watermelone = [this] { return Account().UserData.Watermelone; };
        Wire();
    }
    // A new process gets the shop and item handlers again.
    void Wire()
    {
        ZKShopHandlers::Register(*m_process->processor, m_shopRules);
        ZKItemHandlers::Register(*m_process->processor, m_itemRules);
    }
    void RestartAndWire(bool crash = false)
    {
        RestartGame(crash);
        // Has to follow the restart, since it registers on whatever m_process is current.
        Wire();
    }
    void Row(ZKShopData& shop, uint32_t uid, uint32_t reward, ZKBuyPriceType price, int32_t amount)
    {
        auto& row = Add(shop.ShopItemDatas);
        row.UID = uid;
        row.RewardID = reward;
        row.ItemBuyPriceType = price;
        row.BuyPriceAmount = amount;
    }
    int32_t ConsumeOwned()
    {
        // A null pointer means there is no count for the item, which reads as 0.
        const int32_t* n = ZKContentsTables::ConsumeCount(Account().UserData, ZKContentsTestIds::Consume);
        return n ? *n : 0;
    }

    ZKShopCategory m_shops;
    // Takes the address of m_shops, which is declared before it and so is constructed first and
    // destroyed last.
    ZKContentsShopRules m_shopRules{&m_shops};
    ZKContentsItemRewardRules m_itemRules;
};
