/*
 * Stores the player's identity, balances, totals and timers as plain members that Fields offers to
 * a save visitor by name. The Add and Spend helpers change a balance by working in 64 bits and
 * storing a clamped 32-bit result. They neither check for a shortfall nor report one, so a caller
 * has to compare the balance with the price first. A fresh object already has its defaults.
 */
#pragma once

#include "ZKCount.h"
#include "ZKSaveJson.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

// The account's identity, currencies, counters and player-wide timers.
// Times name their base: unix seconds, local seconds since year 1.
struct ZKLocalUserData
{
    int64_t ServerTimeStamp = 0;
    // Empty means no valid account: IsValidUserData in the account save tests just this member.
    std::string UserID;
    std::string PlayGameID;
    std::string PlayGameUserName;
    std::string CreateVersion = "0.0.0";
    int32_t CreateVersionNumber = 0;
    int32_t DataVersionNumber = 0;
    int32_t UseMapType = 0;
    int32_t Gold = 0;
    int32_t Chocolate = 0;
    int32_t AdsSkipTicket = 0;
    int32_t ContinueTicket = 0;
    int32_t Watermelone = 0;
    // No helper below covers this, AdsSkipTicket or the rune and boost counts, so a direct write
    // to them is not clamped.
    int32_t PiggyGold = 0;
    int32_t BestClearStageLevel = 0;
    int32_t TotalEnterStageCount = 0;
    int32_t TotalClearStageCount = 0;
    int32_t TotalStarCount = 0;
    int32_t TotalDecoStarCount = 0;
    int32_t TotalPurchaseCount = 0;
    int64_t HeartModifyTimeSec = 0;
    int64_t EndMaxUpHeartTimeSec = 0;
    int64_t PremiumTicketEndTimeSec = 0;
    int64_t PremiumTicketNextRewardTimeSec = 0;
    int64_t MusicPlayModifyTimeSec = 0;
    int64_t SaleShopOpenTimeSec = 0;
    int32_t SaleShopOpenCount = 0;
    bool IsSaleShopNewOpen = false;
    uint32_t EquipCostumeUID01 = 0;
    uint32_t EquipCostumeUID02 = 0;
    uint32_t EquipGuitarUID01 = 0;
    uint32_t EquipGuitarUID02 = 0;
    uint32_t CurrAlbumUID = 0;
    int32_t AlbumDecoTotalUseStar = 0;
    int32_t RuneCount01 = 0;
    int32_t RuneCount02 = 0;
    int32_t RuneCount03 = 0;
    int32_t BoostCount01 = 0;
    int32_t BoostCount02 = 0;
    int32_t BoostCount03 = 0;
    int32_t StarChestSeason = 0;
    int64_t StarChestNextSeasonStartTimeSec = 0;
    int32_t StarChestTicketState = 0;
    // Starts at -1, so the initial value differs from index 0.
    int32_t StarChestTicketSeasonRewardIndex = -1;
    int32_t StarChestNormalAccumUseStar = 0;
    int32_t StarChestTicketAccumUseStar = 0;
    int32_t AppEvaluation = 0;
    int32_t OnlyonePurchase01 = 0;
    ZKSaveUnknownMembers Unknown;

    // Visits the raw members, so a value that a visitor writes is stored without passing Clamped.
    // The quoted names, not the member names, tie the fields to existing saves; with a changed
    // spelling the stored value would no longer match.
    template <class V> void Fields(V& v)
    {
        v("ServerTimeStamp", ServerTimeStamp);
        v("UserID", UserID);
        v("PlayGameID", PlayGameID);
        v("PlayGameUserName", PlayGameUserName);
        v("CreateVersion", CreateVersion);
        v("CreateVersionNumber", CreateVersionNumber);
        v("DataVersionNumber", DataVersionNumber);
        v("UseMapType", UseMapType);
        v("Gold", Gold);
        v("Chocolate", Chocolate);
        v("AdsSkipTicket", AdsSkipTicket);
        v("ContinueTicket", ContinueTicket);
        v("Watermelone", Watermelone);
        v("PiggyGold", PiggyGold);
        v("BestClearStageLevel", BestClearStageLevel);
        v("TotalEnterStageCount", TotalEnterStageCount);
        v("TotalClearStageCount", TotalClearStageCount);
        v("TotalStarCount", TotalStarCount);
        v("TotalDecoStarCount", TotalDecoStarCount);
        v("TotalPurchaseCount", TotalPurchaseCount);
        v("HeartModifyTimeSec", HeartModifyTimeSec);
        v("EndMaxUpHeartTimeSec", EndMaxUpHeartTimeSec);
        v("PremiumTicketEndTimeSec", PremiumTicketEndTimeSec);
        v("PremiumTicketNextRewardTimeSec", PremiumTicketNextRewardTimeSec);
        v("MusicPlayModifyTimeSec", MusicPlayModifyTimeSec);
        v("SaleShopOpenTimeSec", SaleShopOpenTimeSec);
        v("SaleShopOpenCount", SaleShopOpenCount);
        v("IsSaleShopNewOpen", IsSaleShopNewOpen);
        v("EquipCostumeUID01", EquipCostumeUID01);
        v("EquipCostumeUID02", EquipCostumeUID02);
        v("EquipGuitarUID01", EquipGuitarUID01);
        v("EquipGuitarUID02", EquipGuitarUID02);
        v("CurrAlbumUID", CurrAlbumUID);
        v("AlbumDecoTotalUseStar", AlbumDecoTotalUseStar);
        v("RuneCount01", RuneCount01);
        v("RuneCount02", RuneCount02);
        v("RuneCount03", RuneCount03);
        v("BoostCount01", BoostCount01);
        v("BoostCount02", BoostCount02);
        v("BoostCount03", BoostCount03);
        v("StarChestSeason", StarChestSeason);
        v("StarChestNextSeasonStartTimeSec", StarChestNextSeasonStartTimeSec);
        v("StarChestTicketState", StarChestTicketState);
        v("StarChestTicketSeasonRewardIndex", StarChestTicketSeasonRewardIndex);
        v("StarChestNormalAccumUseStar", StarChestNormalAccumUseStar);
        v("StarChestTicketAccumUseStar", StarChestTicketAccumUseStar);
        v("AppEvaluation", AppEvaluation);
        v("OnlyonePurchase01", OnlyonePurchase01);
    }

    // Takes 64 bits so that a sum beyond the int32_t range arrives intact; the limits themselves
    // are set by ZKClampedCount.
    static int32_t Clamped(int64_t value) { return ZKClampedCount(value); }
    // Widening Gold before the addition is what prevents overflow: 2147483000 + 1000 is
    // 2147484000, past the int32_t maximum of 2147483647. Added as int32_t, that would be
    // undefined behaviour before any clamp could act.
    void AddGold(int32_t n) { Gold = Clamped(int64_t{Gold} + n); }
    // Spending 50 from a balance of 30 hands -20 to Clamped, and the caller is not told. A
    // negative n works as an addition.
    void SpendGold(int32_t n) { Gold = Clamped(int64_t{Gold} - n); }
    void SpendChocolate(int32_t n) { Chocolate = Clamped(int64_t{Chocolate} - n); }
    void AddWatermelone(int32_t n) { Watermelone = Clamped(int64_t{Watermelone} + n); }
    void SpendWatermelone(int32_t n) { Watermelone = Clamped(int64_t{Watermelone} - n); }
    void AddContinueTicket(int32_t n) { ContinueTicket = Clamped(int64_t{ContinueTicket} + n); }
    void SpendContinueTicket(int32_t n) { ContinueTicket = Clamped(int64_t{ContinueTicket} - n); }

    // Does nothing, as the member initialisers are the defaults. Called on a used record it keeps
    // the gold and UserID; Clear is the one that resets them.
    void SetDefault() {}
    void Clear() { *this = ZKLocalUserData{}; }
    bool operator==(const ZKLocalUserData&) const = default;
};
