#pragma once

#include "ZKShopData.h"

#include <cstdint>
#include <vector>

// What the shop, heart and rewarded-ad requests ask of the contents rules and
// the tables. The contents rules implement it.
class ZKIShopRules
{
public:
    virtual ~ZKIShopRules() = default;

    // The entry of an item uid in any shop; null when no shop has it.
    virtual const ZKShopItemData* ShopRow(uint32_t itemUID) const = 0;
    // The entry of an item uid in the store's (in-app) shop; null when none.
    virtual const ZKShopItemData* InAppRow(uint32_t itemUID) const = 0;
    // The usable entries of the in-app shop, in table order.
    virtual std::vector<uint32_t> InAppProductUIDs() const = 0;

    struct Values
    {
        int32_t HeartBuyCost = 0;
        int32_t HeartBuyCount = 0;
        int32_t AdsHeartCount = 0;
        int32_t PremiumTicketDays = 0;
        // The first day's reward of the premium ticket.
        uint32_t PremiumTicketRewardID = 0;
    };
    virtual Values ShopValues() const = 0;

    virtual bool IsHeartFreeTime() const = 0;
    // The ad hearts in stock, filled on their own clock; an ad heart spends one.
    virtual int32_t AdsHeartStock() const = 0;
    virtual void UseAdsHeart() = 0;
    // Through the heart clock: a full stock takes no more.
    virtual void AddHearts(int32_t n) = 0;
    virtual void AddGold(int32_t n, bool countGold) = 0;
    // Takes the price away in that currency, never below 0.
    virtual void Spend(ZKBuyPriceType currency, int32_t amount) = 0;
    virtual void AddPurchaseCount() = 0;
    // Mails premium continue tickets.
    virtual void MailPremiumContinueTickets(int32_t count) = 0;

    // Local seconds since the year 1, and the seconds from then to the next
    // 09:00 plus that many days.
    virtual int64_t LocalNow() const = 0;
    virtual int64_t SecondsUntilNext0900(int32_t extraDays) const = 0;

    // The watermelon shop pays the alternative reward once the first is owned.
    virtual uint32_t WatermelonShopRewardID(const ZKShopItemData& row) const = 0;
    virtual void AddBoughtAlternativeReward(uint32_t rewardID) = 0;

    // What a watched ad refills the tickets of each mode to.
    virtual int32_t PuzzleTicketRefillCount() const = 0;
    virtual int32_t TriPeaksTicketRefillCount() const = 0;
    virtual int32_t MergeMatchTicketRefillCount() const = 0;
};
