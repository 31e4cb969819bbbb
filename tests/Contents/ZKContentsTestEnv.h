/*
 * Gives the contents tests a fixture that owns everything the rules read: account, ranks, clocks,
 * switches and tables. SetUp pins the time and the random seed, builds the tables and then hands
 * pointers to all of it to ZKContentsRules through one shared context. Tests change these members
 * and call the rules, which see the change through the same pointers. As the context, the
 * constants table and the collection effects live outside the fixture, TearDown has to reset them,
 * or one test would leak into the next.
 */
#pragma once

// The contents rules over an account of the test's own and small tables
// built in memory, with every clock pinned: a manual device clock the test
// sets, its zone fixed at UTC+9 (so 09:00 local is 00:00 UTC), the unbiased
// clock a fake that follows the device clock unless told otherwise.

#include "ZKContentsRules.h"
#include "ZKDeviceClock.h"
#include "ZKGameConstants.h"
#include "ZKSharedRandom.h"
#include "ZKTimeUtil.h"

#include "ZKAchievementData.h"
#include "ZKAlbumData.h"
#include "ZKChestData.h"
#include "ZKCollectionData.h"
#include "ZKContentsCommonData.h"
#include "ZKFieldData.h"
#include "ZKItemData.h"
#include "ZKQuestData.h"
#include "ZKRewardData.h"
#include "ZKTutorialData.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace ZKContentsTestIds
{
// Items.
inline constexpr uint32_t SitCostume = 101;
inline constexpr uint32_t Guitar = 102;
inline constexpr uint32_t TicketAccessory = 103;
inline constexpr uint32_t Music = 104;
inline constexpr uint32_t Weapon = 105;
inline constexpr uint32_t Booster = 106;
inline constexpr uint32_t Consume = 107;
inline constexpr uint32_t HeartMoney = 108;
inline constexpr uint32_t GoldMoney = 110;
inline constexpr uint32_t ChocoMoney = 111;
// Paid by AlbumCompleteDrop, which both the finished album and puzzle level 1 use, so owning it
// can come from either.
inline constexpr uint32_t AlbumAccessory = 113;
inline constexpr uint32_t Portrait = 120;
inline constexpr uint32_t Emotion1 = 130;
inline constexpr uint32_t Emotion2 = 131;
inline constexpr uint32_t TicketCostume = 140;
inline constexpr uint32_t ChocoCostume = 150;
// Reward drops.
inline constexpr uint32_t AlbumCompleteDrop = 9001;
inline constexpr uint32_t TicketSeasonDrop = 9101;
inline constexpr uint32_t ChestTicketDrop = 9201;
// Others.
inline constexpr uint32_t Album = 801;
inline constexpr uint32_t Achievement = 7001;
inline constexpr uint32_t Tutorial = 1001;
inline constexpr uint32_t Quest1 = 301;
inline constexpr uint32_t Quest2 = 302;
} // namespace ZKContentsTestIds

// Seconds since 0001-01-01 of a wall-clock date and time.
inline int64_t ZKContentsSeconds(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    // Applies no zone, so a local time turned into seconds here still needs the zone taken off to
    // become UTC. The parts must form a real date, as the result is used without a check.
    const auto t = ZKDateTime::FromParts(y, mo, d, h, mi, s, 0, ZKDateTimeKind::Utc);
    return ZKTimeUtil::TicksToSeconds(t->Ticks());
}

// Keeps a reference to the device clock, which must outlive it. Setting Utc cuts it loose, so a
// test can make the two clocks disagree, as when the device time is changed.
class ZKFakeUnbiasedClock final : public ZKIUnbiasedClock
{
public:
    explicit ZKFakeUnbiasedClock(const ZKIDeviceClock& device) : m_device(device) {}
    // Separate from the time: the clock still returns seconds while this is false.
    bool Available = true;
    // Unset: the device clock.
    std::optional<int64_t> Utc;
    bool IsAvailable() const override { return Available; }
    // A value in Utc counts seconds since year 1, like the device clock's, and not Unix seconds.
    int64_t UtcSeconds() const override { return Utc ? *Utc : ZKTimeUtil::TicksToSeconds(m_device.UtcNowTicks()); }
    // The same nine hours as ZKContentsTest::Zone; the two have to change together. An override in
    // Utc moves this value too.
    int64_t LocalSeconds() const override { return UtcSeconds() + 9 * 3600; }

private:
    const ZKIDeviceClock& m_device;
};

// All switches start on, so a test turns off just the one it is about. They reach the rules only
// after m_useSwitches is set and Bind has run again.
class ZKFakeSwitches final : public ZKIRemoteSwitches
{
public:
    bool Pvp = true;
    bool MergeMatch = true;
    bool PeriodEvent = true;
    bool IsPvpOn() const override { return Pvp; }
    bool IsMergeMatchOn() const override { return MergeMatch; }
    bool IsPeriodEventOn() const override { return PeriodEvent; }
};

class ZKContentsTest : public ::testing::Test
{
protected:
    static constexpr int64_t Zone = 9 * 3600;

    void SetUp() override
    {
        // Saved before BuildTables replaces the table, so TearDown can put the earlier constants
        // back.
        m_savedConstants = ZKGameConstants::Table;
        m_clock.SetZoneOffsetSeconds(Zone);
        // Noon local time, which is 03:00 UTC on the same date.
        SetLocal(2024, 5, 10, 12, 0, 0);
        // The same seed for each test makes random draws repeat, whatever ran before.
        ZKSharedRandom::Seed(ZKSharedRandom::DefaultSeed);
        // Must come before Bind, which copies the raw pointers of the tables made here.
        BuildTables();
        Bind();
    }

    void TearDown() override
    {
        // Drops the context while the fixture still exists, so the rules keep no pointers to
        // members about to be destroyed.
        ZKContentsRules::SetContext({});
        // The effects are kept outside the context. Computing them again after it is emptied
        // clears what this test's account had given.
        ZKContentsRules::RecomputeCollectionEffects();
        ZKGameConstants::Table = m_savedConstants;
    }

    // Installs the context again, after a test changed a table or a fake.
    void Bind()
    {
        // Holds plain pointers, so rows edited in place are seen at once. A table object that is
        // replaced, or a changed m_useSwitches, needs another Bind.
        ZKContentsContext c;
        c.Account = &m_account;
        // Counts the marks instead of saving, so a test can check whether a rule changed the
        // account.
        c.MarkAccountDirty = [this] { ++m_dirty; };
        c.Clock = &m_clock;
        c.MMRank = &m_mmRank;
        c.PvpRank = &m_pvpRank;
        c.Unbiased = &m_unbiased;
        // Null unless a test asks for the switches, so by default the rules run without any.
        c.Switches = m_useSwitches ? &m_switches : nullptr;
        c.BuildVersion = "1.2.3";
        c.BuildNumber = 123;
        c.Common = m_common.get();
        c.Items = m_items.get();
        c.Chests = m_chests.get();
        c.Quests = m_quests.get();
        c.Drops = m_drops.get();
        c.Tutorials = m_tutorials.get();
        c.Achievements = m_achievements.get();
        c.Albums = m_albums.get();
        c.Collections = m_collections.get();
        c.Fields = m_fields.get();
        ZKContentsRules::SetContext(std::move(c));
    }

    // The device clocks, by local (UTC+9) wall time or by UTC.
    void SetLocal(int y, int mo, int d, int h, int mi, int s) { SetUtcSeconds(ZKContentsSeconds(y, mo, d, h, mi, s) - Zone); }
    // Takes seconds since year 1. A Unix time passed here would land in the first century.
    void SetUtcSeconds(int64_t utcSecondsSinceYear1) { m_clock.SetUtcTicks(ZKTimeUtil::SecondsToTicks(utcSecondsSinceYear1)); }
    // The unbiased clock moves along, unless a test has set its Utc.
    void Advance(int64_t seconds) { m_clock.AdvanceSeconds(seconds); }
    int64_t UnixNow() const { return m_clock.UnixNow(); }
    int64_t LocalNow() const { return m_clock.LocalNowSeconds(); }

    // Makes a row of type T in a table of its base V and writes the key into the row's UID, so the
    // two can't differ. The table owns the row; the caller gets a reference to fill in the rest.
    template <class T, class K, class V> static T& Put(ZKTagMap<K, std::unique_ptr<V>>& map, K key)
    {
        auto row = std::make_unique<T>();
        // Taken before the move. The row itself stays where it is, so the reference is still good
        // after the insert.
        T& ref = *row;
        ref.UID = key;
        // A key already put is replaced: the row handed back is the one kept.
        map.Erase(key);
        map.Insert(key, std::move(row));
        return ref;
    }
    template <class T> static T& Add(std::vector<std::unique_ptr<T>>& list)
    {
        // The list stores pointers, so references handed out earlier survive when it grows.
        list.push_back(std::make_unique<T>());
        return *list.back();
    }
    static void AddInit(std::vector<std::unique_ptr<ZKInitGiveItemData>>& list, uint32_t uid, int32_t count)
    {
        auto& e = Add(list);
        e.ItemLinkUID = uid;
        e.Count = count;
    }
    // Builds the smallest possible drop: one group with one entry and a count of exactly 1. It
    // therefore pays a known item with nothing left to chance.
    ZKRewardDropAssign& Drop(uint32_t uid, uint32_t itemUID)
    {
        auto& drop = Put<ZKRewardDropAssign>(m_drops->Datas, uid);
        // The inner Add makes the group and the outer one the entry inside it.
        auto& entry = Add(Add(drop.Datas).Datas);
        entry.ItemRefUID = itemUID;
        entry.MinCount = entry.MaxCount = 1;
        return drop;
    }

    void BuildTables()
    {
        using namespace ZKContentsTestIds;
        m_common = std::make_unique<ZKContentsCommonCategory>("ContentsCommonCategory");
        auto& c = *m_common;
        c.HeartFillIntervalSec = 1800;
        c.HeartMaxCount = 5;
        c.HeartMaxUpCount = 3;
        c.MaxRewardAdsHeartCount = 3;
        c.RewardAdsHeartFillIntervalTimeSec = 600;
        c.PiggyBankMaxSaveGoldAmount = 1000;
        c.PiggyBankRewardGoldMulFactor_Normal = 2;
        c.PiggyBankRewardGoldMulFactor_Hard = 3;
        c.PiggyBankRewardGoldMulFactor_Super = 4;
        c.PiggyBankStartClearLevel = 20;
        c.LadderMaxRewardAdsCount = 3;
        c.LadderRewardAdsFillIntervalTimeSec = 300;
        c.LadderRewardStartStageLevel = 10;
        c.PvpFreeWeaponMaxRewardAdsCount = 2;
        // The opening levels differ from feature to feature: quests 5, ladder 10, piggy bank 20,
        // merge match 25 and PvP 30. An account's level thus decides which of them are open.
        c.SaleShopOpenLevelInterval = 10;
        c.PvpOpenClearLevel = 30;
        c.MMOpenClearLevel = 25;
        AddInit(c.InitGiveNormalItemDataList, HeartMoney, 5);
        AddInit(c.InitGiveNormalItemDataList, GoldMoney, 300);
        AddInit(c.InitGiveNormalItemDataList, ChocoMoney, 20);
        AddInit(c.InitGiveNormalItemDataList, Booster, 2);
        AddInit(c.InitGiveNormalItemDataList, SitCostume, 1);
        AddInit(c.InitGiveMusicItemDataList, Music, 1);
        AddInit(c.InitGiveWeaponItemDataList, Weapon, 1);
        AddInit(c.InitGivePortraitItemDataList, Portrait, 1);
        AddInit(c.InitGiveEmotionItemDataList, Emotion1, 1);
        AddInit(c.InitGiveEmotionItemDataList, Emotion2, 1);

        m_items = std::make_unique<ZKItemCategory>("ItemCategory");
        auto& items = m_items->Datas;
        Put<ZKItemData_Costume>(items, SitCostume).AvatarStateType = ZKAvatarStateType::Sit;
        Put<ZKItemData_Guitar>(items, Guitar);
        Put<ZKItemData_Accessory>(items, TicketAccessory);
        Put<ZKItemData_Music>(items, Music);
        Put<ZKItemData_Weapon>(items, Weapon);
        Put<ZKItemData_Boost>(items, Booster);
        Put<ZKItemData_Consume>(items, Consume);
        Put<ZKItemData_Money>(items, HeartMoney).MoneyType = ZKMoneyType::Stamina;
        Put<ZKItemData_Money>(items, GoldMoney).MoneyType = ZKMoneyType::Gold;
        Put<ZKItemData_Money>(items, ChocoMoney).MoneyType = ZKMoneyType::Chocolate;
        Put<ZKItemData_Accessory>(items, AlbumAccessory);
        Put<ZKItemData_Portrait>(items, Portrait);
        Put<ZKItemData_Emotion>(items, Emotion1);
        Put<ZKItemData_Emotion>(items, Emotion2);
        Put<ZKItemData_Costume>(items, TicketCostume);
        auto& choco = Put<ZKItemData_Costume>(items, ChocoCostume);
        choco.SetGetterItemLink(ZKGetterOwnType::Shop, 1, 0);
        // Costs more than the 20 chocolate in the starting items, so a purchase needs some added
        // first.
        choco.SetPriceInfo(ZKBuyPriceType::Chocolate, 30);
        // Clears all constants before the few needed here are set, so nothing carries over from
        // outside. A test that needs another constant sets it after SetUp.
        ZKGameConstants::Table = {};
        ZKGameConstants::Table.BoostItemUIDs = {Booster};
        ZKGameConstants::Table.ConsumeItemUIDs = {Consume};
        ZKGameConstants::Table.FirstAlbumUID = Album;
        // Covers groups 1 and 2, the ones the two quests below belong to.
        ZKGameConstants::Table.MinQuestGroupID = 1;
        ZKGameConstants::Table.MaxQuestGroupID = 2;
        ZKGameConstants::Table.MaxPuzzleFieldLevel = 100;
        ZKGameConstants::Table.MaxTriPeaksFieldLevel = 100;

        m_drops = std::make_unique<ZKRewardDropCategory>("RewardDropCategory");
        Drop(AlbumCompleteDrop, AlbumAccessory);
        Drop(TicketSeasonDrop, TicketCostume);
        Drop(ChestTicketDrop, TicketAccessory);

        // Three chests: 10, 20, 30 stars in season 0, then 15, 30, 40.
        m_chests = std::make_unique<ZKChestCategory>("ChestCategory");
        m_chests->StarTicketChestData->TicketSeasonRewardIDList = {TicketSeasonDrop};
        const int counts[][2] = {{10, 15}, {20, 30}, {30, 40}};
        for (const auto& n : counts)
        {
            auto& chest = Add(m_chests->StarChestList);
            chest.MaxStarCount = n[0];
            chest.MaxStarCount02 = n[1];
            // All three chests offer the same accessory, so only the first ticket chest opened has
            // something new to give.
            chest.TicketSeasonRewardIDList = {ChestTicketDrop};
        }

        m_quests = std::make_unique<ZKQuestCategory>("QuestCategory");
        m_quests->QuestStartStageLevel = 5;
        auto& q1 = Add(m_quests->QuestList);
        q1.UID = Quest1;
        q1.GroupID = 1;
        // Each group holds a single quest, so the pick is known in advance: Quest1 with goal 4 in
        // group 1 and Quest2 with goal 6 in group 2.
        q1.Rate = 1.0f;
        q1.CompleteValue01 = 4;
        auto& q2 = Add(m_quests->QuestList);
        q2.UID = Quest2;
        q2.GroupID = 2;
        q2.Rate = 1.0f;
        q2.CompleteValue01 = 6;

        m_tutorials = std::make_unique<ZKTutorialCategory>("TutorialCategory");
        m_tutorials->Datas.push_back(std::make_unique<ZKTutorialData>());
        m_tutorials->Datas.back()->UID = Tutorial;

        m_achievements = std::make_unique<ZKAchievementCategory>();
        auto& a = Put<ZKAchievementData>(m_achievements->Datas, Achievement);
        a.StartValue = 10;
        a.DefaultAddValue = 5;

        // One album: 811 open from the start, 812 under it, 813 after 812.
        m_albums = std::make_unique<ZKAlbumDataCategory>();
        auto& album = Add(m_albums->AlbumDataList);
        album.UID = Album;
        album.CompleteRewardUID = AlbumCompleteDrop;
        // Each pair is a decoration and its parent, with 0 for none. 813 has no parent and waits
        // for 812 through the list set after the loop, so both kinds of link are present.
        const uint32_t decos[][2] = {{811, 0}, {812, 811}, {813, 0}};
        for (const auto& d : decos)
        {
            auto& deco = Add(album.AlbumDecoDataList);
            deco.UID = d[0];
            deco.ParentUID = d[1];
            Add(deco.AlbumDecoItemDataList);
        }
        // The last decoration added is 813, so a new row at the end of the pairs would move this
        // condition to another decoration.
        album.AlbumDecoDataList.back()->PreOpenDecoIDList = {812};
        // Has to run after the parents and the opening list are set, since the links are built
        // from them.
        m_albums->BuildDecoLinks();

        // Present but without rows. A test about collections adds its own.
        m_collections = std::make_unique<ZKCollectionCategory>("CollectionCategory");

        // Puzzle levels 1 and 2 of map A: the first gives the album accessory.
        m_fields = std::make_unique<ZKFieldCategory>("FieldCategory");
        // Only puzzle levels are built here. Tests that play normal levels add those lists
        // themselves.
        auto& puzzle = Add(m_fields->PuzzleFieldLists);
        for (int32_t level = 1; level <= 2; ++level)
        {
            auto& field = Add(puzzle.FieldList);
            field.Level = level;
            // Level 2 gets 0, which means no reward, so both cases can be tested.
            field.RewardID = level == 1 ? AlbumCompleteDrop : 0;
        }
    }

    ZKLocalData_Account m_account;
    ZKLocalData_MMRank m_mmRank;
    ZKLocalData_PvpRank m_pvpRank;
    ZKManualDeviceClock m_clock;
    // Refers to m_clock, so it is declared after it.
    ZKFakeUnbiasedClock m_unbiased{m_clock};
    ZKFakeSwitches m_switches;
    bool m_useSwitches = false;
    // Grows with each mark and is never reset here, so compare it with its value before the call
    // when a test makes several.
    int m_dirty = 0;

    // The fixture owns the tables and the context only borrows them. Each test gets a new fixture,
    // so changed rows don't reach the next one.
    std::unique_ptr<ZKContentsCommonCategory> m_common;
    std::unique_ptr<ZKItemCategory> m_items;
    std::unique_ptr<ZKChestCategory> m_chests;
    std::unique_ptr<ZKQuestCategory> m_quests;
    std::unique_ptr<ZKRewardDropCategory> m_drops;
    std::unique_ptr<ZKTutorialCategory> m_tutorials;
    std::unique_ptr<ZKAchievementCategory> m_achievements;
    std::unique_ptr<ZKAlbumDataCategory> m_albums;
    std::unique_ptr<ZKCollectionCategory> m_collections;
    std::unique_ptr<ZKFieldCategory> m_fields;
    ZKGameConstantsTable m_savedConstants;
};
