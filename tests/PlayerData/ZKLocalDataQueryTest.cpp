#include "ZKLocalDataQuery.h"
#include "ZKChestData.h"
#include "ZKContentsCommonData.h"
#include "ZKDailyRewardData.h"
#include "ZKGameConstants.h"
#include "ZKLocalDataManager.h"
#include "ZKLogCapture.h"
#include "ZKMemoryFileStore.h"
#include "ZKOptionSystem.h"
#include "ZKQuestData.h"
#include "ZKRewardData.h"
#include "ZKSNSState.h"
#include "ZKScopedTz.h"
#include "ZKShopData.h"
#include "ZKUserAccountInfo.h"
#include "ZKUserAlbumState.h"
#include "ZKUserDataRegistry.h"
#include "ZKUserQuestList.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace
{
constexpr int64_t Now = 1'767'139'200;

struct HeartRules final : ZKIHeartRules
{
    int64_t UnixNow() const override { return Now; }
    int32_t HeartFillIntervalSec() const override { return 600; }
    int32_t HeartMaxCount() const override { return 5; }
};

ZKLocalDataManager::Settings SaveSettings(ZKMemoryFileStore& store)
{
    ZKLocalDataManager::Settings s;
    s.DataFolder = "/data";
    s.Store = &store;
    s.UnixNow = [] { return Now; };
    return s;
}

class ZKLocalDataQueryTest : public ::testing::Test
{
protected:
    ZKLocalDataQueryTest()
    {
        clock.SetUnixSeconds(Now);
        m_savedConstants = ZKGameConstants::Table;
        ZKGameConstants::Table.MaxNormalFieldLevel = 300;
        ZKGameConstants::Table.WeaponItemUIDs = {9001, 9002};

        common.DailyRewardStartStageLevel = 5;
        common.UseBoostStartLevel = 8;
        common.AppEvaluateFirstShowClearStageLevel = 20;
        common.AppEvaluateAfterShowDelayHour = 24;
        common.RewardAdsHeartFillIntervalTimeSec = 600;
        quests.QuestStartStageLevel = 10;
        for (uint32_t uid : {1u, 2u, 3u})
        {
            auto album = std::make_unique<ZKAlbumData>();
            album->UID = uid;
            album->UseAvatarStateType = uid == 2 ? ZKAvatarStateType::Stand : ZKAvatarStateType::Sit;
            for (int32_t price : {0, 5, 3})
            {
                auto deco = std::make_unique<ZKAlbumDecoData>();
                deco->UID = uid * 10 + static_cast<uint32_t>(album->AlbumDecoDataList.size());
                deco->Price = price;
                album->AlbumDecoDataList.push_back(std::move(deco));
            }
            albums.AlbumDataList.push_back(std::move(album));
        }
        for (int32_t stars : {10, 30})
        {
            auto chest = std::make_unique<ZKChestData>();
            chest->MaxStarCount = stars;
            chest->MaxStarCount02 = stars * 2;
            chests.StarChestList.push_back(std::move(chest));
        }
        auto weapon = ZKItemDataFactory::CreateItemData(ZKItemType::Weapon);
        weapon->UID = 9002;
        items.Datas.Insert(9002u, std::move(weapon));
        auto boost = ZKItemDataFactory::CreateItemData(ZKItemType::Boost);
        boost->UID = 6;
        items.Datas.Insert(6u, std::move(boost));

        ZKUserDataTables tables;
        tables.Common = &common;
        tables.Quests = &quests;
        tables.Albums = &albums;
        tables.Chests = &chests;
        registry.SetTables(tables);
        registry.CreateAllModules();
        registry.ResetAll();
    }
    ~ZKLocalDataQueryTest() override { ZKGameConstants::Table = m_savedConstants; }

    ZKLocalData_Account& Save() { return saves.Account; }
    ZKUserAlbumState& Albums() { return *registry.GetModuleByType<ZKUserAlbumState>(); }
    void AddCostume(uint32_t uid)
    {
        auto costume = ZKItemDataFactory::CreateItemData(ZKItemType::Costume);
        costume->UID = uid;
        items.Datas.Insert(uid, std::move(costume));
    }
    void UseTables(const ZKRewardDropCategory* drops, const ZKDailyRewardCategory* daily)
    {
        ZKUserDataTables tables = registry.GetTables();
        tables.Drops = drops;
        tables.Daily = daily;
        registry.SetTables(tables);
    }

    ZKManualDeviceClock clock;
    HeartRules heartRules;
    ZKItemCategory items;
    ZKContentsCommonCategory common;
    ZKQuestCategory quests;
    ZKAlbumDataCategory albums;
    ZKChestCategory chests;
    ZKMemoryFileStore store;
    ZKLocalDataManager saves{SaveSettings(store)};
    ZKUserDataRegistry registry{{clock, heartRules, items, saves.Account}};
    ZKLocalDataQuery query{saves, registry, clock};

private:
    ZKGameConstantsTable m_savedConstants;
};
} // namespace

TEST_F(ZKLocalDataQueryTest, LevelsAreHeldToTheStageTable)
{
    ZKLogCapture log;
    const struct
    {
        int32_t saved, best, next;
    } cases[] = {{0, 0, 1}, {41, 41, 42}, {299, 299, 300}, {300, 300, 300}, {301, 300, 300}, {-4, 0, 1}};
    for (const auto& c : cases)
    {
        Save().UserData.BestClearStageLevel = c.saved;
        EXPECT_EQ(query.GetBestClearStageLevel(), c.best) << c.saved;
        EXPECT_EQ(query.GetNextStageLevel(), c.next) << c.saved;
    }
    // Each unknown level is logged once, however often it is asked.
    EXPECT_EQ(log.Lines().size(), 2u);

    Save().UserData.BestClearStageLevel = 8;
    EXPECT_TRUE(query.CanUseBoost());
    EXPECT_FALSE(query.IsQuestUnlocked());
    EXPECT_FALSE(query.IsDailyRewardAvailable()); // nothing to take yet
}

TEST_F(ZKLocalDataQueryTest, AnUnknownSavedAlbumFallsBackToTheFirst)
{
    ZKLogCapture log;
    Save().UserData.CurrAlbumUID = 2;
    EXPECT_EQ(query.GetCurrentAlbumUID(), 2u);
    EXPECT_EQ(query.GetAlbumAvatarStateType(), ZKAvatarStateType::Stand);
    EXPECT_TRUE(log.Lines().empty());

    Save().UserData.CurrAlbumUID = 77;
    EXPECT_EQ(query.GetCurrentAlbumUID(), 1u);
    EXPECT_EQ(query.GetAlbumAvatarStateType(), ZKAvatarStateType::Sit);
    EXPECT_EQ(log.Lines().size(), 1u);

    Save().UserData.CurrAlbumUID = 0; // a new account: the first album, nothing to log
    EXPECT_EQ(query.GetCurrentAlbumUID(), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);
}

// The weapon a new account starts with, as the login repair selects it, and
// not merely the first weapon of the game.
TEST_F(ZKLocalDataQueryTest, AnUnknownSavedWeaponFallsBackToTheInitialWeapon)
{
    auto weapon = ZKItemDataFactory::CreateItemData(ZKItemType::Weapon);
    weapon->UID = 9003;
    items.Datas.Insert(9003u, std::move(weapon));
    for (uint32_t uid : {6u, 9003u, 9002u})
    {
        common.InitGiveWeaponItemDataList.push_back(std::make_unique<ZKInitGiveItemData>());
        common.InitGiveWeaponItemDataList.back()->ItemLinkUID = uid;
    }
    ZKLogCapture log;
    const struct
    {
        uint32_t saved, used;
    } cases[] = {
        {9002, 9002}, {0, 9003}, {6, 9003} /* a booster, not a weapon */, {4444, 9003}, {4444, 9003}};
    for (const auto& c : cases)
    {
        Save().WeaponData.SelectWeaponID = c.saved;
        EXPECT_EQ(query.GetSelectedWeaponUID(), c.used) << c.saved;
    }
    EXPECT_EQ(log.Lines().size(), 2u);
    // Without initial weapons there is none to fall back to.
    common.InitGiveWeaponItemDataList.clear();
    Save().WeaponData.SelectWeaponID = 4445;
    EXPECT_EQ(query.GetSelectedWeaponUID(), 0u);
}

TEST_F(ZKLocalDataQueryTest, AFreeWeaponGoesOnlyToAKnownWeaponThePlayerHolds)
{
    Save().WeaponData.AddItem({9002, 1, 1, 0, false, {}});
    Save().WeaponData.AddItem({4444, 1, 1, 0, false, {}});
    registry.GetModuleByType<ZKInventoryState>()->AddItemCount(9002, 1);

    EXPECT_TRUE(query.GrantFreeWeapon(9002));
    EXPECT_EQ(Save().WeaponData.FindItem(9002)->Count, 2);
    EXPECT_EQ(registry.GetModuleByType<ZKInventoryState>()->FindItemByUID(9002)->GetCount(), 2);
    EXPECT_TRUE(saves.IsAccountDirty());

    ZKLogCapture log;
    EXPECT_FALSE(query.GrantFreeWeapon(4444)); // not in the item table
    EXPECT_EQ(Save().WeaponData.FindItem(4444)->Count, 1);
    EXPECT_FALSE(query.GrantFreeWeapon(9001)); // not held
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(ZKLocalDataQueryTest, AdHeartRefillNeverGoesBelowZero)
{
    const struct
    {
        int64_t ago;
        int32_t interval;
        int64_t remain;
    } cases[] = {{0, 600, 600},  {1, 600, 599}, {600, 600, 600}, {1234, 600, 566},
                 {-5, 600, 605}, {100, 0, 0},   {-100, 0, 0},    {100, -60, 0}};
    for (const auto& c : cases)
    {
        Save().OnlyClientData.RewardAdsHeartModifyTimeSec = Now - c.ago;
        common.RewardAdsHeartFillIntervalTimeSec = c.interval;
        EXPECT_EQ(query.GetAdsHeartRefillRemainSec(), c.remain) << c.ago << " / " << c.interval;
    }
}

TEST_F(ZKLocalDataQueryTest, MailPresenceNeedsASecondLeft)
{
    auto& mails = Save().MailData.MailItemList;
    EXPECT_FALSE(query.HasValidMail());
    mails.push_back({1, 0, Now - 100, 100, 1, "5", true, {}}); // expires now
    EXPECT_FALSE(query.HasValidMail());
    EXPECT_FALSE(query.HasNewMail());
    mails.push_back({2, 0, Now - 100, 101, 1, "5", false, {}});
    EXPECT_TRUE(query.HasValidMail());
    EXPECT_FALSE(query.HasNewMail());
    mails.push_back({3, 0, Now, 1, 1, "5", true, {}});
    EXPECT_TRUE(query.HasNewMail());
    query.MarkAllMailRead();
    EXPECT_FALSE(query.HasNewMail());
    EXPECT_TRUE(saves.IsAccountDirty());
}

TEST_F(ZKLocalDataQueryTest, LastOpenAlbumAndDecorationSale)
{
    EXPECT_EQ(query.GetLastOpenAlbumUID(), 1u);
    EXPECT_EQ(query.GetLastOpenAlbumIndex(), 0);
    Albums().GetAlbumAt(0)->State = ZKAlbumState::Lock;
    EXPECT_EQ(query.GetLastOpenAlbum(), nullptr);
    EXPECT_EQ(query.GetLastOpenAlbumIndex(), 0);
    EXPECT_EQ(query.GetOpenDecoCount(), 0);
    EXPECT_FALSE(query.CanBuySaleDeco());

    Albums().GetAlbumAt(0)->State = ZKAlbumState::Open;
    Albums().GetAlbumAt(2)->State = ZKAlbumState::Open;
    EXPECT_EQ(query.GetLastOpenAlbumIndex(), 2);
    ZKAlbumItemState* album = Albums().GetAlbumAt(2);
    Save().UserData.TotalDecoStarCount = 13;
    Save().UserData.AlbumDecoTotalUseStar = 10; // 3 free

    album->GetDecoAt(0)->State = ZKAlbumDecoState::ReadyForSale; // price 0
    EXPECT_FALSE(query.CanBuySaleDeco());
    album->GetDecoAt(1)->State = ZKAlbumDecoState::ReadyForSale; // 5
    EXPECT_FALSE(query.CanBuySaleDeco());
    album->GetDecoAt(2)->State = ZKAlbumDecoState::ReadyForSale; // 3
    EXPECT_TRUE(query.CanBuySaleDeco());
    Save().UserData.AlbumDecoTotalUseStar = 20; // fewer free stars than 0
    EXPECT_EQ(query.GetFreeDecoStars(), 0);
    EXPECT_FALSE(query.CanBuySaleDeco());
}

TEST_F(ZKLocalDataQueryTest, StarChestRateFromThePreviousChest)
{
    EXPECT_FLOAT_EQ(query.GetStarChestRate(5, 10, 0), 0.5f);  // no chest before: base 0
    EXPECT_FLOAT_EQ(query.GetStarChestRate(20, 30, 1), 0.5f); // base 10
    EXPECT_FLOAT_EQ(query.GetStarChestRate(10, 10, 1), 0.0f); // goal is the base: no division by 0
    registry.GetModuleByType<ZKStarChestState>()->Season = 1;
    EXPECT_FLOAT_EQ(query.GetStarChestRate(30, 40, 1), 0.5f); // season 1 counts: base 20
}

TEST_F(ZKLocalDataQueryTest, QuestsDailyRewardAndFeed)
{
    Save().UserData.BestClearStageLevel = 10;
    Save().OnlyClientData.QuestEndTimeSec = clock.LocalNowSeconds() + 60;
    quests.QuestList.push_back(std::make_unique<ZKQuestData>());
    quests.QuestList.back()->UID = 5;
    quests.QuestList.back()->CompleteValue01 = 3;
    auto* list = registry.GetModuleByType<ZKUserQuestList>();
    list->SetQuest(1, 5, 3, false);
    EXPECT_TRUE(query.AreQuestsActive());
    EXPECT_TRUE(query.HasQuestRewardReady());
    Save().OnlyClientData.QuestEndTimeSec = clock.LocalNowSeconds(); // the quest day is over
    EXPECT_FALSE(query.HasQuestRewardReady());

    registry.GetModuleByType<ZKUserAccountInfo>()->SetDailyRewardState(0, clock.LocalNowSeconds() + 5, false);
    EXPECT_TRUE(query.IsDailyRewardAvailable());
    Save().UserData.BestClearStageLevel = 4;
    EXPECT_FALSE(query.IsDailyRewardAvailable());

    EXPECT_FALSE(query.HasSNSPosts());
    auto* feed = registry.GetModuleByType<ZKSNSState>();
    auto post = feed->NewItem();
    post->Set(1, ZKSNSPostType::MG_PuzzleContents, 0, 0, Now, Now, false);
    feed->AddItem(std::move(post));
    EXPECT_TRUE(query.HasSNSPosts());
}

TEST_F(ZKLocalDataQueryTest, ReviewPrompt)
{
    Save().UserData.BestClearStageLevel = 20;
    const int64_t dayAgo = clock.UtcNowTicks() - 24 * 36'000'000'000LL;
    const struct
    {
        int32_t type;
        std::string start;
        bool show;
    } cases[] = {
        {0, "", true},
        {2, "", false},
        {1, std::to_string(dayAgo), true},
        {1, std::to_string(dayAgo + 1), false},
        {1, "not a number", false},
        {7, "", true},
    };
    for (const auto& c : cases)
    {
        ZKAppEvaluateOptionData option;
        option.AppEvaluateShowType = c.type;
        option.AfterShowCheckStartUtcTicks = c.start;
        EXPECT_EQ(query.ShouldShowAppReview(option), c.show) << c.type << " " << c.start;
    }
    ZKAppEvaluateOptionData first;
    Save().UserData.BestClearStageLevel = 19;
    EXPECT_FALSE(query.ShouldShowAppReview(first));
    Save().UserData.AppEvaluation = 1;
    Save().UserData.BestClearStageLevel = 50;
    EXPECT_FALSE(query.ShouldShowAppReview(first));
}

namespace
{
// An assign drop whose groups hold one item each.
std::unique_ptr<ZKRewardDropBase> FixedDrop(uint32_t uid, std::initializer_list<uint32_t> groupItems)
{
    auto drop = ZKRewardDropFactory::CreateDrop(uid, ZKRewardDropType::Assign);
    auto* assign = static_cast<ZKRewardDropAssign*>(drop.get());
    for (uint32_t item : groupItems)
    {
        auto group = ZKRewardDropFactory::CreateAssignGroup();
        if (item != 0)
        {
            group->Datas.push_back(ZKRewardDropFactory::CreateAssignItem());
            group->Datas.back()->ItemRefUID = item;
        }
        assign->Datas.push_back(std::move(group));
    }
    return drop;
}
} // namespace

TEST_F(ZKLocalDataQueryTest, DailyRewardShownAvoidsAnOwnedAvatar)
{
    AddCostume(501);
    ZKRewardDropCategory drops;
    drops.Datas.Insert(100u, FixedDrop(100, {6}));       // one group
    drops.Datas.Insert(101u, FixedDrop(101, {6, 501}));  // an avatar in the second group
    drops.Datas.Insert(102u, FixedDrop(102, {6, 6}));    // no avatar
    drops.Datas.Insert(103u, FixedDrop(103, {6, 0}));    // an empty second group
    drops.Datas.Insert(104u, FixedDrop(104, {6, 4040})); // an item the table lacks
    drops.Datas.Insert(105u, ZKRewardDropFactory::CreateDrop(105, ZKRewardDropType::Random));
    ZKDailyRewardCategory daily;
    daily.AlternativeRewardID = 999;
    for (uint32_t reward : {100u, 101u, 102u, 103u, 104u, 105u, 106u})
    {
        daily.RewardList.push_back(std::make_unique<ZKDailyRewardData>());
        daily.RewardList.back()->RewardID = reward;
    }
    UseTables(&drops, &daily);

    const uint32_t notOwned[] = {100, 101, 102, 999, 999, 999, 999, 999, 999};
    for (int32_t day = 0; day < 9; ++day)
        EXPECT_EQ(query.GetDailyRewardShownID(day), notOwned[day]) << day;
    EXPECT_EQ(query.GetDailyRewardShownID(-1), 999u);

    Save().AvatarData.AvatarItemList.push_back({501, 0, false, {}});
    EXPECT_EQ(query.GetDailyRewardShownID(1), 999u);
    EXPECT_EQ(query.GetDailyRewardShownID(2), 102u);
}

TEST_F(ZKLocalDataQueryTest, ChestRewardOfTheSeasonWhileItHoldsSomethingNew)
{
    AddCostume(501);
    ZKRewardDropCategory drops;
    drops.Datas.Insert(200u, FixedDrop(200, {501}));  // one avatar
    drops.Datas.Insert(201u, FixedDrop(201, {0, 6})); // an empty group, then a booster
    drops.Datas.Insert(202u, FixedDrop(202, {4040})); // an item the table lacks only
    UseTables(&drops, nullptr);

    ZKChestData chest;
    chest.NormalDefaultRewardID = 1;
    chest.TicketDefaultRewardID = 2;
    chest.NormalSeasonRewardIDList = {200, 201, 202};
    chest.TicketSeasonRewardIDList = {201, 200};
    const struct
    {
        int32_t season;
        bool owned, force;
        uint32_t normal;
    } normalCases[] = {{0, false, false, 200}, {0, true, false, 1},  {0, true, true, 200},
                       {1, true, false, 201},  {2, false, false, 1}, {2, false, true, 202},
                       {3, false, true, 1},    {-1, false, true, 1}};
    for (const auto& c : normalCases)
    {
        Save().UserData.StarChestSeason = c.season;
        Save().AvatarData.AvatarItemList.clear();
        if (c.owned)
            Save().AvatarData.AvatarItemList.push_back({501, 0, false, {}});
        EXPECT_EQ(query.GetNormalChestRewardID(&chest, c.force), c.normal) << c.season << c.owned << c.force;
    }
    const struct
    {
        int32_t index;
        uint32_t ticket;
    } ticketCases[] = {{-1, 2}, {0, 201}, {1, 2} /* the avatar is owned */, {2, 2}};
    Save().AvatarData.AvatarItemList.push_back({501, 0, false, {}});
    for (const auto& c : ticketCases)
    {
        Save().UserData.StarChestTicketSeasonRewardIndex = c.index;
        EXPECT_EQ(query.GetTicketChestRewardID(&chest, false), c.ticket) << c.index;
    }
    EXPECT_EQ(query.GetNormalChestRewardID(nullptr, true), 0u);
    EXPECT_EQ(query.GetTicketChestRewardID(nullptr, true), 0u);
}

TEST_F(ZKLocalDataQueryTest, ShopAvatarsByLevelOwnershipCollectionAndStance)
{
    ZKShopCategory shops;
    auto shop = std::make_unique<ZKShopData>();
    shop->UID = 1;
    shop->ShopItemDatas.push_back(std::make_unique<ZKShopItemData>());
    shop->ShopItemDatas.back()->UID = 70;
    shop->ShopItemDatas.back()->BuyNeedLevel = 15;
    shops.Datas.Insert(1u, std::move(shop));
    ZKUserDataTables tables = registry.GetTables();
    tables.Shops = &shops;
    auto group = std::make_unique<ZKCollectionData>();
    group->UID = 800;
    ZKCollectionCategory collections;
    collections.DataList.push_back(std::move(group));
    collections.Initialize();
    tables.Collections = &collections;
    registry.SetTables(tables);
    registry.ResetAll();

    const auto costume = [](uint32_t uid, ZKGetterOwnType getter, ZKAvatarStateType stance)
    {
        auto item = std::make_unique<ZKItemData_Costume>();
        item->UID = uid;
        item->AvatarStateType = stance;
        item->SetGetterItemLink(getter, 70, ZKBuyNeedLevelType::BestClearStageLevel, 0);
        return item;
    };
    auto sittingRow = costume(501, ZKGetterOwnType::Shop, ZKAvatarStateType::Sit);
    auto standingRow = costume(502, ZKGetterOwnType::Shop, ZKAvatarStateType::Stand);
    auto fromChestRow = costume(503, ZKGetterOwnType::StarChestFree, ZKAvatarStateType::Sit);
    ZKItemData_Costume& sitting = *sittingRow;
    ZKItemData_Costume& standing = *standingRow;
    ZKItemData_Costume& fromChest = *fromChestRow;

    Save().UserData.BestClearStageLevel = 14;
    EXPECT_TRUE(query.IsShopAvatarLevelLocked(&sitting));
    EXPECT_FALSE(query.IsShopAvatarBuyable(&sitting));
    EXPECT_FALSE(query.IsShopAvatarLevelLocked(&fromChest));
    EXPECT_FALSE(query.IsShopAvatarLevelLocked(nullptr));

    Save().UserData.BestClearStageLevel = 15;
    EXPECT_FALSE(query.IsShopAvatarLevelLocked(&sitting));
    EXPECT_TRUE(query.IsShopAvatarBuyable(&sitting));
    EXPECT_FALSE(query.IsShopAvatarBuyable(&fromChest));
    EXPECT_FALSE(query.IsShopAvatarBuyable(&standing)); // only the first album is open
    Albums().GetAlbumAt(1)->State = ZKAlbumState::Open;
    EXPECT_TRUE(query.IsShopAvatarBuyable(&standing));

    sitting.SetLockCollecionUID(800); // its collection is open, not complete
    EXPECT_FALSE(query.IsShopAvatarBuyable(&sitting));
    Save().AvatarCollectionData.AddItem(800);
    registry.GetModuleByType<ZKUserCollectionState>()->RefreshAll();
    EXPECT_TRUE(query.IsShopAvatarBuyable(&sitting));
    Save().AvatarData.AvatarItemList.push_back({501, 0, false, {}});
    EXPECT_FALSE(query.IsShopAvatarBuyable(&sitting)); // owned already
}

TEST_F(ZKLocalDataQueryTest, DatesInTheLocalZoneAtThatInstant)
{
    query.SetTextLookup([](uint32_t id) { return id == 634882 ? "y" : id == 635138 ? "m" : "d"; });
    clock.SetZoneOffsetSeconds(9 * 3600);
    const int64_t newYearUtc = 1'798'761'600; // 2027-01-01 00:00 UTC
    EXPECT_EQ(query.FormatDate(newYearUtc, true), "2027-01-01");
    EXPECT_EQ(query.FormatDate(newYearUtc - 9 * 3600, true), "2027-01-01"); // 09:00 earlier, UTC+9
    EXPECT_EQ(query.FormatDate(newYearUtc - 9 * 3600 - 1, false), "2026y 12m 31d");
    EXPECT_EQ(query.FormatDate(std::numeric_limits<int64_t>::max(), true), "9999-12-31");
    EXPECT_EQ(query.FormatDate(std::numeric_limits<int64_t>::min(), true), "1-01-01");

    // A summer date seen in winter takes the summer offset.
    ZKScopedTz tz("EST5EDT,M3.2.0,M11.1.0");
    clock.SetZoneOffsetSeconds(std::nullopt);
    clock.SetLocal(2026, 12, 1, 12, 0, 0);
    const int64_t july2Utc0330 = 1'782'963'000; // 2026-07-02 03:30 UTC = 23:30 EDT on 1 July
    EXPECT_EQ(query.FormatDate(july2Utc0330, true), "2026-07-01");
}

TEST_F(ZKLocalDataQueryTest, EventAndShopRewardOrTheirAlternative)
{
    AddCostume(501);
    auto music = ZKItemDataFactory::CreateItemData(ZKItemType::Music);
    music->UID = 601;
    items.Datas.Insert(601u, std::move(music));
    ZKRewardDropCategory drops;
    drops.Datas.Insert(300u, FixedDrop(300, {501, 6})); // judged by its first item only
    drops.Datas.Insert(301u, FixedDrop(301, {601}));
    drops.Datas.Insert(302u, FixedDrop(302, {6}));
    drops.Datas.Insert(303u, FixedDrop(303, {0}));
    ZKDailyRewardCategory daily;
    daily.AlternativeRewardID = 999;
    for (auto [reward, alternative] : {std::pair{300u, 310u}, {301u, 311u}, {302u, 312u}, {303u, 313u}})
    {
        daily.SummerEventRewardList.push_back(std::make_unique<ZKDailyRewardData>());
        daily.SummerEventRewardList.back()->RewardID = reward;
        daily.SummerEventRewardList.back()->AlternativeRewardID = alternative;
    }
    daily.HalloweenEventRewardList.push_back(std::make_unique<ZKDailyRewardData>());
    daily.HalloweenEventRewardList.back()->RewardID = 302;
    daily.HalloweenEventRewardList.back()->AlternativeRewardID = 320;
    UseTables(&drops, &daily);

    auto& event = Save().SummerEventData;
    event.EventType = 1;
    event.EventState = 1;
    EXPECT_EQ(query.GetEventDailyRewardID(0), 300u);
    EXPECT_EQ(query.GetEventDailyRewardID(1), 301u);
    EXPECT_EQ(query.GetEventDailyRewardID(2), 302u);
    EXPECT_EQ(query.GetEventDailyRewardID(3), 313u); // nothing to judge: the alternative
    EXPECT_EQ(query.GetEventDailyRewardID(4), 999u); // past the list
    Save().AvatarData.AvatarItemList.push_back({501, 0, false, {}});
    Save().MusicData.MusicItemList.push_back({601, false, {}});
    EXPECT_EQ(query.GetEventDailyRewardID(0), 310u);
    EXPECT_EQ(query.GetEventDailyRewardID(1), 311u);
    event.BuyAlternativeRewardIdList = {300, 312};
    EXPECT_EQ(query.GetEventDailyRewardID(0), 300u); // bought: stays, owned or not
    EXPECT_EQ(query.GetEventDailyRewardID(2), 312u); // its alternative was bought

    event.EventType = 2; // Halloween
    EXPECT_EQ(query.GetEventDailyRewardID(0), 302u);
    EXPECT_EQ(query.GetEventDailyRewardID(1), 999u);
    event.EventState = 0; // no event runs: the summer calendar
    EXPECT_EQ(query.GetEventDailyRewardID(1), 311u);

    ZKShopItemData entry;
    entry.RewardID = 301;
    entry.AlternativeRewardID = 330;
    EXPECT_EQ(query.GetShopRewardID(&entry), 330u);
    entry.RewardID = 302;
    EXPECT_EQ(query.GetShopRewardID(&entry), 302u);
    EXPECT_EQ(query.GetShopRewardID(nullptr), 0u);
}

TEST_F(ZKLocalDataQueryTest, StarChestStarsTicketAndGuideIcon)
{
    auto& user = Save().UserData;
    auto* chest = registry.GetModuleByType<ZKStarChestState>();
    for (int32_t state : {0, 1, 2, 3, 4})
    {
        user.StarChestTicketState = state;
        EXPECT_EQ(query.IsStarChestTicketActive(), state >= 1 && state <= 3) << state;
    }
    user.TotalStarCount = 25;
    EXPECT_EQ(query.GetStarChestStars(), 25);
    user.StarChestSeason = 1; // season 1's last chest needs 60
    user.TotalStarCount = 70;
    EXPECT_EQ(query.GetStarChestStars(), 10);
    user.StarChestSeason = 0;

    const struct
    {
        int32_t ticketState, total, normalUsed, ticketUsed, normalIndex, ticketIndex;
        bool ready;
    } cases[] = {
        {2, 0, 0, 0, 0, 0, true},                                  // the ticket reward waits
        {0, 12, 0, 0, 0, 0, true},                                 // the first chest reached
        {0, 9, 0, 0, 0, 0, false},    {0, 12, 10, 0, 1, 0, false}, // its reward taken; the next needs 30
        {1, 12, 0, 0, 0, 0, true},                                 // with a ticket, both chests level
        {1, 12, 10, 0, 1, 0, true},                                // the ticket chest still to take
        {1, 12, 10, 10, 1, 1, false}, {1, 31, 10, 10, 1, 1, true}, // the second chest reached
    };
    for (const auto& c : cases)
    {
        user.StarChestTicketState = c.ticketState;
        user.TotalStarCount = c.total;
        user.StarChestNormalAccumUseStar = c.normalUsed;
        user.StarChestTicketAccumUseStar = c.ticketUsed;
        chest->NormalIndex = c.normalIndex;
        chest->TicketIndex = c.ticketIndex;
        EXPECT_EQ(query.HasStarChestRewardReady(), c.ready)
            << c.ticketState << " " << c.total << " " << c.normalUsed << " " << c.ticketUsed;
    }
    // A season waiting to start shows nothing.
    user.StarChestTicketState = 2;
    user.StarChestNextSeasonStartTimeSec = clock.LocalNowSeconds() + 100;
    EXPECT_FALSE(query.HasStarChestRewardReady());
    user.StarChestNextSeasonStartTimeSec = clock.LocalNowSeconds();
    EXPECT_TRUE(query.HasStarChestRewardReady());
}

TEST_F(ZKLocalDataQueryTest, StarChestRewardItemsOfThisSeason)
{
    AddCostume(501);
    ZKRewardDropCategory drops;
    drops.Datas.Insert(200u, FixedDrop(200, {6, 501}));
    drops.Datas.Insert(201u, FixedDrop(201, {6}));
    UseTables(&drops, nullptr);
    chests.StarChestList[1]->NormalSeasonRewardIDList = {200};
    chests.StarChestList[1]->NormalDefaultRewardID = 201;

    EXPECT_TRUE(query.IsStarChestRewardItem(501));
    EXPECT_TRUE(query.IsStarChestRewardItem(6));
    EXPECT_FALSE(query.IsStarChestRewardItem(7));
    Save().UserData.StarChestSeason = 1; // no season reward listed: the default drop
    EXPECT_FALSE(query.IsStarChestRewardItem(501));
    EXPECT_TRUE(query.IsStarChestRewardItem(6));
    Save().UserData.StarChestNextSeasonStartTimeSec = clock.LocalNowSeconds() + 1;
    EXPECT_FALSE(query.IsStarChestRewardItem(6));
}

namespace
{
struct Screens final : ZKIShortageScreens
{
    int heartShortage = 0;
    int goldShop = 0;
    void OpenHeartShortage() override { ++heartShortage; }
    void OpenGoldShop() override { ++goldShop; }
};
} // namespace

TEST_F(ZKLocalDataQueryTest, GoodsChecksOpenAScreenOnlyWhenShort)
{
    EXPECT_FALSE(query.CheckGoldOrOpenShop(1)); // no screens yet: just the answer
    Screens screens;
    query.SetShortageScreens(&screens);
    auto* goods = registry.GetModuleByType<ZKGoodsState>();
    goods->SetGold(10);
    goods->SetChocolate(3);
    goods->SetWatermelone(0);
    EXPECT_TRUE(query.CheckGoldOrOpenShop(10));
    EXPECT_FALSE(query.CheckGoldOrOpenShop(11));
    EXPECT_TRUE(query.CheckChocolateOrOpenShop(3));
    EXPECT_FALSE(query.CheckChocolateOrOpenShop(4));
    EXPECT_TRUE(query.CheckWatermelonOrOpenShop(0));
    EXPECT_FALSE(query.CheckWatermelonOrOpenShop(1));
    EXPECT_EQ(screens.goldShop, 3);
    EXPECT_EQ(goods->GetGold(), 10);

    goods->SetHeartChargeTime(Now - 2 * 600); // two hearts
    EXPECT_TRUE(query.CheckHeartsOrShowShortage(2));
    EXPECT_FALSE(query.CheckHeartsOrShowShortage(3));
    EXPECT_EQ(screens.heartShortage, 1);
    Save().OnlyClientData.EndHeartFreeTimeSec = Now + 1; // unlimited hearts
    EXPECT_TRUE(query.CheckHeartsOrShowShortage(5));
    Save().OnlyClientData.EndHeartFreeTimeSec = Now;
    EXPECT_FALSE(query.CheckHeartsOrShowShortage(5));
    EXPECT_EQ(screens.heartShortage, 2);
    EXPECT_EQ(screens.goldShop, 3);
}
