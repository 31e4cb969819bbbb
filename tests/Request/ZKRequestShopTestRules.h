/*
 * Supplies the shop, item and collection request tests with fake grant and shop rules and a
 * fixture to run them in. Both rule sets change the world's own account through a data pointer set
 * in a constructor, so a request's effects show up in the save, while extra fields record calls
 * that the save would not show. The granting world puts a new processor in place of the inherited
 * one so that grants pass through its rules. The fixture registers no handlers; that is left to
 * the tests built on it.
 */
#pragma once

#include "ZKIRewardGrantRules.h"
#include "ZKIShopRules.h"
#include "ZKRequestTestWorld.h"

#include "ZKItemData.h"
#include "ZKSaveJson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Plain rules over the account save for the shop, item and collection
// request tests. Hearts refill every 600 s up to 5; drops are whatever the
// test puts in `drops`; granted items are listed by uid.
struct ZKTestGrantRules final : ZKIRewardGrantRules
{
    ZKLocalDataManager* data = nullptr;
    ZKItemCategory items;
    std::map<uint32_t, ZKRewardSummary> drops;
    std::vector<uint32_t> rolled;
    int32_t countedGold = 0;
    std::vector<std::string> mails;

    void AddGold(int32_t n, bool countGold) override
    {
        data->Account.UserData.AddGold(n);
        // Keeps the counted gold apart, because the balance alone cannot show which grants had the
        // flag set.
        countedGold += countGold ? n : 0;
    }
    // Hearts follow from the time since HeartModifyTimeSec, so moving it back by 600 s adds one.
    // No cap is applied here, unlike in the shop rules.
    void AddHearts(int32_t n) override { data->Account.UserData.HeartModifyTimeSec -= 600 * n; }
    void SetStarChestTicketState(int32_t state) override
    {
        data->Account.UserData.StarChestTicketState = state;
    }
    void AddItem(uint32_t uid, int32_t count, bool) override
    {
        // A uid counts as a weapon only if the save already holds that weapon; another uid goes to
        // the avatars, and its count is dropped.
        if (auto* weapon = data->Account.WeaponData.FindItem(uid))
            weapon->Count += count;
        else
            data->Account.AvatarData.AddItem(uid, true, 0);
    }
    void AddMail(uint32_t uid, int32_t count, int32_t type, int64_t) override
    {
        mails.push_back(std::to_string(uid) + " x" + std::to_string(count) + " type " + std::to_string(type));
    }
    int64_t MailLifeTimeSec(bool premium) const override { return premium ? 900 : 300; }
    ZKRewardSummaryPtr RollRewardDrop(uint32_t id) override
    {
        // Recorded before the lookup, so a roll for an id without a drop is listed too and yields
        // an empty summary. A known drop is copied, so changing the result leaves the table as it
        // was.
        rolled.push_back(id);
        auto it = drops.find(id);
        return std::make_shared<ZKRewardSummary>(it == drops.end() ? ZKRewardSummary{} : it->second);
    }
    const ZKItemCategory& Items() const override { return items; }
};

struct ZKTestShopRules final : ZKIShopRules
{
    static constexpr int64_t Now = 1798675200;
    static constexpr int32_t Interval = 600;
    static constexpr int32_t MaxHearts = 5;

    ZKLocalDataManager* data = nullptr;
    std::map<uint32_t, std::unique_ptr<ZKShopItemData>> rows;
    std::vector<uint32_t> inApp; // in table order
    Values values{30, 2, 1, 7, 4000};
    bool heartFree = false;
    int32_t adHearts = 3;
    // Local seconds since the year 1 at 10:00 on some day.
    int64_t localNow = 63900000000 - 63900000000 % 86400 + 10 * 3600;
    std::vector<int32_t> premiumMails;
    uint32_t alternativeOwnedFor = 0; // the row whose first reward is owned

    ZKLocalData_Account& Account() const { return data->Account; }
    // Adding a uid again replaces its row and ends references to the old one; with store set both
    // times the uid is also listed twice.
    ZKShopItemData& AddRow(uint32_t uid, bool store = false)
    {
        auto& row = rows[uid];
        row = std::make_unique<ZKShopItemData>();
        row->UID = uid;
        if (store)
            inApp.push_back(uid);
        return *row;
    }
    // Counts whole intervals since the modify time, held between 0 and 5: 1500 s give 2 hearts,
    // and 4000 s give 6, cut to 5.
    int32_t Hearts() const
    {
        const int64_t d = Now - Account().UserData.HeartModifyTimeSec;
        return d < 1 ? 0 : static_cast<int32_t>(std::min<int64_t>(d / Interval, MaxHearts));
    }

    const ZKShopItemData* ShopRow(uint32_t uid) const override
    {
        auto it = rows.find(uid);
        return it == rows.end() ? nullptr : it->second.get();
    }
    const ZKShopItemData* InAppRow(uint32_t uid) const override
    {
        return std::count(inApp.begin(), inApp.end(), uid) ? ShopRow(uid) : nullptr;
    }
    std::vector<uint32_t> InAppProductUIDs() const override
    {
        std::vector<uint32_t> list;
        // Rows that are not useable are left out of this list, though InAppRow still finds them.
        for (uint32_t uid : inApp)
            if (rows.at(uid)->IsUseable)
                list.push_back(uid);
        return list;
    }
    Values ShopValues() const override { return values; }
    bool IsHeartFreeTime() const override { return heartFree; }
    int32_t AdsHeartStock() const override { return adHearts; }
    void UseAdsHeart() override { --adHearts; }
    void AddHearts(int32_t n) override
    {
        // With 5 hearts nothing is added. Interval is widened first so that the product is
        // computed in 64 bits.
        if (Hearts() < MaxHearts)
            Account().UserData.HeartModifyTimeSec -= int64_t{Interval} * n;
    }
    void AddGold(int32_t n, bool) override { Account().UserData.AddGold(n); }
    void Spend(ZKBuyPriceType currency, int32_t n) override
    {
        auto& user = Account().UserData;
        switch (currency)
        {
        case ZKBuyPriceType::Gold:
            user.SpendGold(n);
            break;
        case ZKBuyPriceType::Chocolate:
            user.SpendChocolate(n);
            break;
        case ZKBuyPriceType::Watermelone:
            user.SpendWatermelone(n);
            break;
        }
    }
    void AddPurchaseCount() override { ++Account().UserData.TotalPurchaseCount; }
    void MailPremiumContinueTickets(int32_t n) override { premiumMails.push_back(n); }
    int64_t LocalNow() const override { return localNow; }
    int64_t SecondsUntilNext0900(int32_t extraDays) const override
    {
        // At exactly 09:00 the answer is a full day, not 0. At 10:00 with one extra day it is
        // 82800 + 86400 = 169200; negative extra days count as 0.
        const int64_t at = 9 * 3600, today = localNow % 86400;
        return (today < at ? at - today : at + 86400 - today) + int64_t{std::max(extraDays, 0)} * 86400;
    }
    uint32_t WatermelonShopRewardID(const ZKShopItemData& row) const override
    {
        return row.UID == alternativeOwnedFor ? row.AlternativeRewardID : row.RewardID;
    }
    void AddBoughtAlternativeReward(uint32_t id) override
    {
        auto& list = Account().SummerEventData.BuyAlternativeRewardIdList;
        // Keeps the list free of duplicates when the same reward is added again.
        if (std::find(list.begin(), list.end(), id) == list.end())
            list.push_back(id);
    }
    int32_t PuzzleTicketRefillCount() const override
    {
        return Refill(Account().PuzzleContentsData.CurrEnterTheme);
    }
    int32_t TriPeaksTicketRefillCount() const override
    {
        return Refill(Account().TriPeaksData.CurrEnterTheme);
    }
    int32_t MergeMatchTicketRefillCount() const override { return 1; }
    // Different counts per theme let a test tell which theme was read; themes other than 1 and 2
    // give 5.
    static int32_t Refill(int32_t theme) { return theme == 1 ? 10 : theme == 2 ? 7 : 5; }
};

// The request world with a processor that grants through the test grant rules.
struct ZKGrantingTestWorld : ZKRequestTestWorld
{
    ZKTestGrantRules grants;

    ZKGrantingTestWorld()
    {
        grants.data = data.get();
        // Assigning the new processor destroys the base world's one, so the sender must be given
        // the new pointer right after. Handlers have to be registered on this processor.
        processor = std::make_unique<ZKLocalRequestProcessor>(
            ZKLocalRequestProcessor::Services{*data, receiver, [this] { ++syncs; }, &grants});
        ZKRequestSender::SetProcessor(processor.get());
    }
    template <class Resp> static std::shared_ptr<const Resp> Send(const ZKRequestRecordPtr& request)
    {
        return SendFor<Resp>(request);
    }
    // The save written, then read back as a new start would.
    void Restart()
    {
        // The write comes first, or marked changes would be lost. Blanking the account then makes
        // sure that what a test reads next was loaded and not left in memory.
        data->Update();
        data->Account = ZKLocalData_Account{};
        data->LoadAll();
    }
};

// A request family's tests: the granting world and the family's test rules
// over its save.
template <class Rules> class ZKRequestFamilyTest : public ::testing::Test
{
protected:
    ZKGrantingTestWorld world;
    Rules rules;

    // Rules can be any default-constructible type with a data member that takes this pointer.
    ZKRequestFamilyTest() { rules.data = world.data.get(); }
    ZKLocalData_Account& Account() { return world.data->Account; }
    std::string Save() { return ZKSaveJson::Write(Account()); }
    // From the state setUp leaves (saved first), sends and checks that the
    // request left the save as it was and unmarked; then puts the account back.
    template <class Send> auto Unchanged(const std::function<void(ZKLocalData_Account&)>& setUp, Send send)
    {
        const ZKLocalData_Account start = Account();
        if (setUp)
            setUp(Account());
        // Writes the set-up state and clears its marks, so a mark found after the send comes from
        // the request.
        world.data->Update();
        const std::string before = Save();
        auto answer = send();
        // Compares the written JSON, so a change to something the writer leaves out would not be
        // noticed.
        EXPECT_EQ(Save(), before);
        EXPECT_FALSE(world.data->IsAccountDirty());
        // Only the account is put back; other data and the rules' records keep what the request
        // did to them.
        Account() = start;
        return answer;
    }
};
