#pragma once

#include "ZKRequestRecord.h"
#include "ZKRequestShared.h"

#include "engine/Texture.h"

#include <string>

// Character, album, SNS post, shop, ad and item records.

#define ZK_EQUIP_RECORDS(Stem)                                                                               \
    ZK_RECORD(ZK##Stem##Request)                                                                             \
    {                                                                                                        \
        uint32_t ItemID = 0;                                                                                 \
    };                                                                                                       \
    ZK_RECORD(ZK##Stem##Response)                                                                            \
    {                                                                                                        \
        enum class Error : int32_t                                                                           \
        {                                                                                                    \
            AlreadyEquip = 0,                                                                                \
            CantEquipable = 1,                                                                               \
        };                                                                                                   \
        Error ErrorCode = Error{};                                                                           \
        uint32_t ItemID = 0;                                                                                 \
    };
ZK_EQUIP_RECORDS(EquipCharacterCostume)
ZK_EQUIP_RECORDS(EquipCharacterGuitar)
ZK_EQUIP_RECORDS(EquipCharacterAccessory)
#undef ZK_EQUIP_RECORDS

ZK_RECORD(ZKChangeAlbumRequest)
{
    uint32_t AlbumUID = 0;
};
ZK_RECORD(ZKChangeAlbumResponse)
{
    enum class Error : int32_t
    {
        DataError = 0,
    };
    Error ErrorCode = Error{};
    uint32_t AlbumUID = 0;
    // The new album stands after the old one in the album table.
    bool IsForward = false;
};

ZK_RECORD(ZKBuyAlbumDecoRequest)
{
    uint32_t AlbumID = 0;
    uint32_t DecoID = 0;
};
ZK_RECORD(ZKBuyAlbumDecoResponse)
{
    enum class Error : int32_t
    {
        IsNotEnoughStar = 0,
        DataError = 1,
    };
    uint32_t AlbumID = 0;
    uint32_t DecoID = 0;
    int32_t SelectItemOrder = 0;
    int32_t UseStar = 0;
    // The album that completing this one opens; 0 for none.
    uint32_t NextAlbumUID = 0;
    bool IsAlbumComplete = false;
    ZKRewardResultPtr Reward;
    ZKSNSServerItemPtr NewSNSPost;
    Error ErrorCode = Error{};
};

ZK_RECORD(ZKChangeSNSImageRequest)
{
    ZKSNSPostType SNSType = ZKSNSPostType::StarTicket;
    int64_t SNSUID = 0;
    std::shared_ptr<engine::Texture> Image;
};
ZK_RECORD(ZKChangeSNSImageResponse)
{
    ZKSNSPostType SNSType = ZKSNSPostType::StarTicket;
    int64_t SNSUID = 0;
    std::shared_ptr<engine::Texture> Image;
};

ZK_RECORD(ZKGetCashShopItemListRequest){};
ZK_RECORD(ZKGetCashShopItemListResponse)
{
    // The in-app shop entries marked usable.
    ZKOptionalList<uint32_t> ProductUIDList;
};

ZK_RECORD(ZKBuyHeartRequest){};
ZK_RECORD(ZKBuyHeartResponse)
{
    int32_t GoldChange = 0; // minus the price
    int32_t HeartAdded = 0;
    int64_t HeartModifyTimeSec = 0;
};

ZK_RECORD(ZKBuyCashItemRequest)
{
    uint32_t ProductUID = 0;
    uint32_t ItemUID = 0;
    std::string ProductID;
    int32_t ProductType = 0;
    // What the store handed over: the receipt, its signature and its
    // purchase data (which names the order).
    std::string Receipt;
    std::string Signature;
    std::string PurchaseData;
};
ZK_RECORD(ZKBuyCashItemResponse)
{
    // Why a purchase was not granted; the first two and SaveFailed are worth
    // another try later, the others are not. A refusal from nobody answering
    // reads as NetworkOffline.
    enum class Error : int32_t
    {
        NetworkOffline = 0,
        ConnectTimeOut = 1,
        NotExistProductItem = 2,
        GameServerDataError = 6,
        AlreadyBuyOnceShopItem = 7,
        FailOperation = 8,
        // The goods could not be written to the device.
        SaveFailed = 9,
    };
    Error ErrorCode = Error{};
    uint32_t ProductUID = 0;
    uint32_t ItemUID = 0;
    std::string ProductID;
    // A buy-once product was bought for the first time.
    bool IsFirstOnceBuy = false;
    ZKRewardResultPtr Reward;
    ZKRewardResultPtr PremiumTicketReward;
};

ZK_RECORD(ZKRestoreCashItemRequest)
{
    uint32_t ProductUID = 0;
};
ZK_RECORD(ZKRestoreCashItemResponse){};

ZK_RECORD(ZKBuyShopItemRequest)
{
    ZKShopBuyType BuyType = ZKShopBuyType::Consume;
    uint32_t ItemUID = 0;
};
ZK_RECORD(ZKBuyShopItemResponse)
{
    enum class Error : int32_t
    {
        DataError = 0,
        NotEnoughNeedLevel = 1,
        NotEnoughGoods = 2,
    };
    Error ErrorCode = Error{};
    uint32_t ItemUID = 0;
    // Minus the price in the paying currency.
    int32_t GoldChange = 0;
    int32_t ChocolateChange = 0;
    int32_t WatermeloneChange = 0;
    uint32_t ShopRewardID = 0;
    ZKShopBuyType BuyType = ZKShopBuyType::Consume;
    ZKRewardResultPtr Reward;
};

ZK_RECORD(ZKRewardAdsHeartRequest){};
ZK_RECORD(ZKRewardAdsHeartResponse)
{
    int64_t HeartModifyTimeSec = 0;
    int32_t HeartAdded = 0;
};

ZK_RECORD(ZKRewardAdsPuzzleTicketRequest){};
ZK_RECORD(ZKRewardAdsPuzzleTicketResponse)
{
    int32_t PuzzleTicket = 0; // after the refill
};

ZK_RECORD(ZKRewardAdsTriPeaksTicketRequest){};
ZK_RECORD(ZKRewardAdsTriPeaksTicketResponse)
{
    int32_t Ticket = 0;
};

ZK_RECORD(ZKRewardAdsMergeMatchTicketRequest){};
ZK_RECORD(ZKRewardAdsMergeMatchTicketResponse)
{
    int32_t Ticket = 0;
};

ZK_RECORD(ZKUseConsumeItemRequest)
{
    uint32_t ConsumeItemUID = 0;
};
ZK_RECORD(ZKUseConsumeItemResponse)
{
    enum class Error : int32_t
    {
        NotEnoughCount = 0,
    };
    Error ErrorCode = Error{};
    uint32_t ConsumeItemUID = 0;
};
