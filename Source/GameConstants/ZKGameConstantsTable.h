#pragma once

#include <cstdint>
#include <vector>

// What the post-load pass fills. All of it is reset before every load,
// so a table that lost a row never leaves the old id behind.
struct ZKGameConstantsTable
{
    // Money items, by money type.
    uint32_t StaminaItemUID = 0;
    uint32_t GoldItemUID = 0;
    uint32_t StarTicketItemUID = 0;
    uint32_t AdsSkipTicketItemUID = 0;
    uint32_t ChocolateItemUID = 0;
    uint32_t PuzzleTicketItemUID = 0;
    uint32_t WatermeloneItemUID = 0;
    uint32_t HalloweenCandyItemUID = 0;
    uint32_t ContinueTicketItemUID = 0;

    // In-app shop entries: (shop id, entry id).
    uint32_t OnceShopUID = 0;
    uint32_t OnceShopItemUID = 0;
    uint32_t SaleShopUID = 0;
    uint32_t SaleShopItemUID = 0;
    uint32_t StarTicketShopUID = 0;
    uint32_t StarTicketShopItemUID = 0;
    uint32_t SummerEventShopUID = 0;
    uint32_t SummerEventShopItemUID = 0;
    uint32_t HalloweenEventShopUID = 0;
    uint32_t HalloweenEventShopItemUID = 0;
    uint32_t PiggyBankShopUID = 0;
    uint32_t PiggyBankShopItemUID = 0;
    uint32_t PremiumTicketShopUID = 0;
    uint32_t PremiumTicketShopItemUID = 0;
    uint32_t EventShopUID = 0;

    std::vector<uint32_t> EventShopItemUIDs;
    std::vector<uint32_t> GoldAdsShopItemUIDs;
    std::vector<uint32_t> CostumeItemUIDs;
    std::vector<uint32_t> GuitarItemUIDs;
    std::vector<uint32_t> AccessoryItemUIDs;
    std::vector<uint32_t> ConsumeItemUIDs;
    std::vector<uint32_t> BoostItemUIDs;
    std::vector<uint32_t> TriPeaksConsumeItemUIDs;
    std::vector<uint32_t> WeaponItemUIDs;
    std::vector<uint32_t> PortraitItemUIDs;
    std::vector<uint32_t> EmotionItemUIDs;
    std::vector<uint32_t> AlbumUIDs;

    // The first item or album of each avatar state.
    uint32_t FirstSitCostumeUID = 0;
    uint32_t FirstStandCostumeUID = 0;
    uint32_t FirstSitGuitarUID = 0;
    uint32_t FirstStandGuitarUID = 0;
    uint32_t FirstSitAccessoryUID = 0;
    uint32_t FirstStandAccessoryUID = 0;
    uint32_t FirstAlbumUID = 0;
    uint32_t FirstSitAlbumUID = 0;
    uint32_t FirstStandAlbumUID = 0;

    // An empty quest or bot table leaves the range as "nothing seen".
    int32_t MinQuestGroupID = 2147483647;
    int32_t MaxQuestGroupID = 0;
    int32_t MinPvpRankBotValue = 2147483647;
    int32_t MaxPvpRankBotValue = 0;
    int32_t MaxNormalFieldLevel = 0;
    int32_t MaxPuzzleFieldLevel = 0;
    int32_t MaxTriPeaksFieldLevel = 0;
    int32_t MaxMergeMatchFieldLevel = 0;
    int32_t MaxPvpFieldLevel = 0;

    bool operator==(const ZKGameConstantsTable&) const = default;
};
