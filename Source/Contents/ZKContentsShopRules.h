#pragma once

#include "ZKIShopRules.h"

class ZKDailyRewardCategory;

// The shop requests' view of the contents rules and of the shop table (the
// loaded one unless a test hands in its own).
class ZKContentsShopRules final : public ZKIShopRules
{
public:
    explicit ZKContentsShopRules(const ZKShopCategory* shops = nullptr,
                                 const ZKDailyRewardCategory* daily = nullptr)
        : m_shops(shops), m_daily(daily)
    {
    }

    const ZKShopItemData* ShopRow(uint32_t itemUID) const override;
    const ZKShopItemData* InAppRow(uint32_t itemUID) const override;
    std::vector<uint32_t> InAppProductUIDs() const override;
    Values ShopValues() const override;
    bool IsHeartFreeTime() const override;
    int32_t AdsHeartStock() const override;
    void UseAdsHeart() override;
    void AddHearts(int32_t n) override;
    void AddGold(int32_t n, bool countGold) override;
    void Spend(ZKBuyPriceType currency, int32_t amount) override;
    void AddPurchaseCount() override;
    void MailPremiumContinueTickets(int32_t count) override;
    int64_t LocalNow() const override;
    int64_t SecondsUntilNext0900(int32_t extraDays) const override;
    uint32_t WatermelonShopRewardID(const ZKShopItemData& row) const override;
    void AddBoughtAlternativeReward(uint32_t rewardID) override;
    int32_t PuzzleTicketRefillCount() const override;
    int32_t TriPeaksTicketRefillCount() const override;
    int32_t MergeMatchTicketRefillCount() const override;

    // The first item of a shop entry's reward, as the purchase events name it; 0 when none.
    uint32_t FirstRewardItem(uint32_t shopItemUID) const;

private:
    const ZKShopCategory* Shops() const;
    const ZKShopCategory* m_shops;
    const ZKDailyRewardCategory* m_daily;
};
