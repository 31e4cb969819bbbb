#include "ZKContentsTestEnv.h"

#include "ZKContentsHeartRules.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalDataQuery.h"
#include "ZKLogCapture.h"
#include "ZKSaveJson.h"
#include "ZKUserDataRegistry.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace ZKContentsTestIds;

namespace
{
class ZKContentsAccountTest : public ZKContentsTest
{
protected:
    bool HasAvatar(uint32_t uid) { return m_account.AvatarData.HasItem(uid); }

    static ZKLocalData_Account LoadSave(const std::string& name)
    {
        std::ifstream in(std::filesystem::path(ZK_CONTENTS_DATA_DIR) / "saves" / name);
        std::stringstream text;
        text << in.rdbuf();
        auto account = ZKSaveJson::Read<ZKLocalData_Account>(text.str());
        EXPECT_TRUE(account.ok()) << name << ": " << (account.ok() ? "" : account.error().ToString());
        return account.ok() ? account.value() : ZKLocalData_Account{};
    }
};
} // namespace

TEST_F(ZKContentsAccountTest, AFreshAccountGetsItsInitialGrants)
{
    // Whatever was there before (a debug reset) is gone.
    m_account.UserData.Gold = 99999;
    m_account.MusicData.AddItem(999u, true);
    ZKContentsRules::InitNewAccount("n0000000001");

    const ZKLocalUserData& u = m_account.UserData;
    EXPECT_EQ(u.UserID, "n0000000001");
    EXPECT_EQ(u.CreateVersion, "1.2.3");
    EXPECT_EQ(u.CreateVersionNumber, 123);
    EXPECT_EQ(u.DataVersionNumber, 10);
    EXPECT_EQ(u.UseMapType, 0);
    EXPECT_EQ(u.CurrAlbumUID, Album);
    // The five initial hearts come from a reference time of now.
    EXPECT_EQ(ZKContentsRules::GetHeartCount(), 5);
    EXPECT_EQ(u.HeartModifyTimeSec, UnixNow() - 5 * 1800);
    EXPECT_EQ(u.Gold, 300);
    EXPECT_EQ(u.Chocolate, 20);
    EXPECT_EQ(u.BoostCount01, 2);
    ASSERT_TRUE(HasAvatar(SitCostume));
    EXPECT_FALSE(ZKContentsRules::IsAvatarItemNew(SitCostume));
    EXPECT_EQ(m_account.MusicData.MusicItemCount(), 1);
    EXPECT_TRUE(ZKContentsRules::HasMusic(Music));
    EXPECT_FALSE(ZKContentsRules::IsMusicNew(Music));
    EXPECT_EQ(m_account.WeaponData.SelectWeaponID, Weapon);
    ASSERT_NE(m_account.WeaponData.FindItem(Weapon), nullptr);
    EXPECT_EQ(m_account.WeaponData.FindItem(Weapon)->Count, 1);
    EXPECT_EQ(m_account.PortraitData.EquipID, Portrait);
    EXPECT_TRUE(m_account.PortraitData.HasItem(Portrait));
    EXPECT_EQ(m_account.EmotionData.EquipIDList, (std::vector<uint32_t>{Emotion1, Emotion2}));
    EXPECT_TRUE(m_account.EmotionData.HasItem(Emotion2));
    // The chocolate avatars of level 0 are offered from the start.
    EXPECT_TRUE(ZKContentsRules::IsChocoUnlockedAvatar(ChocoCostume));
    EXPECT_GT(m_dirty, 0);
}

TEST_F(ZKContentsAccountTest, NewUserIdsAreTheLastTenDigitsOfTheMillisecondClock)
{
    SetUtcSeconds(ZKContentsSeconds(2024, 5, 10, 3, 4, 5));
    const std::string id = ZKContentsRules::MakeNewUserID();
    const std::string ms = std::to_string(UnixNow() * 1000);
    EXPECT_EQ(id, "n" + ms.substr(ms.size() - 10));
}

TEST_F(ZKContentsAccountTest, EmotionSlotsHoldDistinctEmotions)
{
    ZKContentsRules::InitNewAccount("n1");
    for (int login = 0; login < 3; ++login)
    {
        ZKContentsRules::RefreshOnLogin();
        EXPECT_EQ(m_account.EmotionData.EquipIDList, (std::vector<uint32_t>{Emotion1, Emotion2})) << login;
    }
    // More initial emotions than slots: the first five, each once.
    auto& list = m_common->InitGiveEmotionItemDataList;
    for (uint32_t uid = 132; uid < 137; ++uid)
    {
        Put<ZKItemData_Emotion>(m_items->Datas, uid);
        AddInit(list, uid, 1);
    }
    ZKContentsRules::RefreshOnLogin();
    EXPECT_EQ(m_account.EmotionData.EquipIDList, (std::vector<uint32_t>{Emotion1, Emotion2, 132, 133, 134}));
    EXPECT_TRUE(m_account.EmotionData.HasItem(136));
}

TEST_F(ZKContentsAccountTest, ALoginOnTheNextDayRenewsOnlyWhatRenewsAtNine)
{
    SetLocal(2024, 5, 10, 10, 0, 0);
    ZKContentsRules::InitNewAccount("n1");
    ZKContentsRules::RefreshOnLogin();
    ZKLocalOnlyClientData& o = m_account.OnlyClientData;
    ASSERT_EQ(o.QuestList.size(), 2u);
    EXPECT_EQ(o.QuestEndTimeSec, ZKContentsSeconds(2024, 5, 11, 9, 0, 0));

    // A day of play: a quest done, hearts and ladder plays spent.
    o.QuestList[0].QuestValue = 4;
    o.QuestList[0].IsComplete = true;
    o.QuestList[0].IsNewCanGetReward = true;
    o.QuestList[1].QuestValue = 2;
    m_account.UserData.BestClearStageLevel = 12;
    ZKContentsRules::AddHearts(-1);
    ZKContentsRules::UseLadderAdsPlay();
    ZKContentsRules::UseLadderAdsPlay();
    const ZKLocalData_Account played = m_account;

    SetLocal(2024, 5, 11, 8, 59, 0);
    ZKContentsRules::RefreshOnLogin();
    EXPECT_EQ(m_account, played) << "before 09:00 nothing renews";

    SetLocal(2024, 5, 11, 9, 1, 0);
    ZKContentsRules::RefreshOnLogin();
    ZKLocalData_Account expected = played;
    expected.OnlyClientData.QuestEndTimeSec = ZKContentsSeconds(2024, 5, 12, 9, 0, 0);
    for (ZKLocalQuestData& q : expected.OnlyClientData.QuestList)
    {
        q.QuestValue = 0;
        q.IsComplete = false;
        q.IsNewCanGetReward = false;
    }
    EXPECT_EQ(m_account, expected);
    // Stocks that count from their own times are as they were.
    EXPECT_EQ(ZKContentsRules::GetHeartCount(), 5);
    EXPECT_EQ(ZKContentsRules::GetLadderAdsPlayCount(), 3);
}

TEST_F(ZKContentsAccountTest, AQuestLeavingTheTableIsReplacedInItsGroup)
{
    SetLocal(2024, 5, 10, 10, 0, 0);
    ZKLocalOnlyClientData& o = m_account.OnlyClientData;
    o.QuestEndTimeSec = ZKContentsSeconds(2024, 5, 11, 9, 0, 0);
    o.QuestList = {{1, 399, 7, true, true, {}}, {2, 398, 5, false, true, {}}, {9, Quest1, 1, false, false, {}}};
    ZKContentsRules::RefreshQuests();
    ASSERT_EQ(o.QuestList.size(), 2u);
    // Complete stays complete, at the new quest's goal; the other starts over.
    EXPECT_EQ(o.QuestList[0], (ZKLocalQuestData{1, Quest1, 4, true, true, {}}));
    EXPECT_EQ(o.QuestList[1], (ZKLocalQuestData{2, Quest2, 0, false, false, {}}));
}

TEST_F(ZKContentsAccountTest, LoginRepairsTutorialsAchievementsAlbumsAndMusic)
{
    ZKLocalData_Account& a = m_account;
    a.TutorialData.CompleteTutorialIDList = {Tutorial, 4040};
    // A decoration that needs 812 (and so 811); one the table lost; an outfit
    // choice beyond the decoration's items.
    a.AlbumCollectionData.AlbumList = {{Album, 0, 0, 0, 0.0f, 0.0f, {{813, 5, {}}, {870, 0, {}}}, {}}};
    a.MusicData.AddItem(Music, false);
    a.OnlyClientData.UseMusicItemIDList = {777, Weapon};
    ZKContentsRules::RefreshOnLogin();

    EXPECT_EQ(a.TutorialData.CompleteTutorialIDList, (std::vector<uint32_t>{Tutorial}));
    ASSERT_NE(a.AchievementData.FindItem(Achievement), nullptr);
    ZKLocalAlbumData* album = a.AlbumCollectionData.FindAlbum(Album);
    ASSERT_NE(album, nullptr);
    EXPECT_TRUE(album->HasDeco(811));
    EXPECT_TRUE(album->HasDeco(812));
    EXPECT_FALSE(album->HasDeco(870));
    EXPECT_EQ(album->FindDeco(813)->SelectItemOrder, 0);
    // The play list only ever holds owned music.
    EXPECT_EQ(a.OnlyClientData.UseMusicItemIDList, (std::vector<uint32_t>{Music}));
    EXPECT_EQ(a.OnlyClientData.CurrMusicItemID, Music);
}

TEST_F(ZKContentsAccountTest, EverySaveVersionMigratesToTheCurrentOne)
{
    SetLocal(2024, 5, 10, 12, 0, 0);
    const int64_t inTenMinutes = LocalNow() + 600;
    for (int v = 0; v <= 9; ++v)
    {
        SCOPED_TRACE("version " + std::to_string(v));
        m_account = LoadSave("v" + std::to_string(v) + ".json");
        ASSERT_EQ(m_account.UserData.DataVersionNumber, v);
        m_dirty = 0;
        EXPECT_TRUE(ZKContentsRules::MigrateDataVersion());
        const ZKLocalData_Account& a = m_account;
        EXPECT_EQ(a.UserData.DataVersionNumber, 10);
        EXPECT_GT(m_dirty, 0);
        // Album and star-ticket accessories, the puzzle's first opening.
        EXPECT_EQ(HasAvatar(AlbumAccessory), v < 2);
        EXPECT_EQ(HasAvatar(TicketAccessory), v < 2);
        EXPECT_EQ(a.PuzzleContentsData.NextOpenTimeSec, v < 2 ? inTenMinutes : 0);
        // Achievement progress from its step.
        EXPECT_EQ(a.AchievementData.AchievementDataList.at(0).AccumUseValue, v < 3 ? 20 : 0);
        // TriPeaks' first opening and the sale shop openings of the level.
        EXPECT_EQ(a.TriPeaksData.NextOpenTimeSec, v < 4 ? inTenMinutes : 0);
        EXPECT_EQ(a.UserData.SaleShopOpenCount, v < 4 ? 3 : 0);
        // The summer event starts over.
        EXPECT_EQ(a.UserData.Watermelone, 0);
        EXPECT_EQ(a.SummerEventData, ZKLocalSummerEventData{});
        // Stage counts from the best level.
        EXPECT_EQ(a.UserData.TotalEnterStageCount, v < 6 ? 45 : 50);
        EXPECT_EQ(a.UserData.TotalClearStageCount, v < 6 ? 45 : 50);
        // The PvP compensation for players of three plays.
        EXPECT_EQ(a.OnlyClientData.PvpForceLoseRewardCount, v < 7 ? 1 : 0);
        // What no step touches is kept.
        EXPECT_EQ(a.UserData.Gold, 1250);
        EXPECT_EQ(a.PvpData.Score, 1180);
        EXPECT_EQ(a.UserData.CreateVersion, "0.9." + std::to_string(v));
    }
}

TEST_F(ZKContentsAccountTest, CurrentNewerAndDamagedVersions)
{
    const ZKLocalData_Account current = LoadSave("v10.json");
    m_account = current;
    m_dirty = 0;
    EXPECT_TRUE(ZKContentsRules::MigrateDataVersion());
    EXPECT_EQ(m_account, current);
    EXPECT_EQ(m_dirty, 0);

    // A save of a newer build is set back to this version and nothing else.
    const ZKLocalData_Account newer = LoadSave("v11.json");
    m_account = newer;
    EXPECT_FALSE(ZKContentsRules::MigrateDataVersion());
    ZKLocalData_Account expected = newer;
    expected.UserData.DataVersionNumber = 10;
    EXPECT_EQ(m_account, expected);
    EXPECT_GT(m_dirty, 0);

    // A negative version runs every step once and reports the damage.
    m_account = LoadSave("v-3.json");
    EXPECT_FALSE(ZKContentsRules::MigrateDataVersion());
    EXPECT_EQ(m_account.UserData.DataVersionNumber, 10);
    EXPECT_EQ(m_account.OnlyClientData.PvpForceLoseRewardCount, 1);
    EXPECT_TRUE(HasAvatar(AlbumAccessory));
    m_account.UserData.DataVersionNumber = INT32_MIN;
    EXPECT_FALSE(ZKContentsRules::MigrateDataVersion());
    EXPECT_EQ(m_account.UserData.DataVersionNumber, 10);
    EXPECT_FALSE(ZKContentsRules::RunMigrationStep(11));
    EXPECT_FALSE(ZKContentsRules::RunMigrationStep(-1));
}

TEST_F(ZKContentsAccountTest, UnknownSavedIdsFallBackToTheirDefaultsAndAreLoggedOnce)
{
    auto& normal = Add(m_fields->NormalFieldLists);
    Add(normal.FieldList).Level = 1;
    ZKContentsRules::InitNewAccount("n1");
    // Ids of their own each run: the log remembers what it has reported.
    static uint32_t run = 0;
    const uint32_t unknown = 90000 + 10 * ++run;
    Put<ZKItemData_Music>(m_items->Datas, unknown + 2);
    ZKLogCapture log;
    for (int login = 0; login < 2; ++login)
    {
        m_account.UserData.CurrAlbumUID = unknown;
        m_account.WeaponData.SelectWeaponID = unknown + 1;
        // Known, but not a portrait.
        m_account.PortraitData.EquipID = unknown + 2;
        m_account.OnlyClientData.InfiniteStageLevel = static_cast<int32_t>(unknown + 3);
        ZKContentsRules::RefreshOnLogin();
        EXPECT_EQ(m_account.UserData.CurrAlbumUID, Album);
        EXPECT_EQ(m_account.WeaponData.SelectWeaponID, Weapon);
        EXPECT_EQ(m_account.PortraitData.EquipID, Portrait);
        EXPECT_EQ(m_account.OnlyClientData.InfiniteStageLevel, 0);
    }
    EXPECT_EQ(log.Lines().size(), 4u);
    // Known ids stay.
    m_account.OnlyClientData.InfiniteStageLevel = 1;
    ZKContentsRules::RefreshOnLogin();
    EXPECT_EQ(m_account.OnlyClientData.InfiniteStageLevel, 1);
    EXPECT_EQ(log.Lines().size(), 4u);
}

// Saves of older builds filled the slots with the initial emotions over and
// over; bringing one up to date leaves each emotion in one slot.
TEST_F(ZKContentsAccountTest, RepeatedEmotionsOfAnOldSaveAreClearedByTheMigrationAndTheLogin)
{
    m_account = LoadSave("v9-repeated-emotions.json");
    ASSERT_EQ(m_account.EmotionData.EquipIDList,
              (std::vector<uint32_t>{Emotion1, Emotion2, Emotion1, Emotion2, Emotion1}));
    EXPECT_TRUE(ZKContentsRules::MigrateDataVersion());
    EXPECT_EQ(m_account.EmotionData.EquipIDList, (std::vector<uint32_t>{Emotion1, Emotion2}));
    ZKContentsRules::RefreshOnLogin();
    EXPECT_EQ(m_account.EmotionData.EquipIDList, (std::vector<uint32_t>{Emotion1, Emotion2}));

    // The first of each stays where it was; freed slots take the initial
    // emotions not yet equipped, and stay empty when none is left.
    constexpr uint32_t Emotion3 = 132, Bought = 135;
    const struct
    {
        bool thirdInitial;
        int32_t version;
        std::vector<uint32_t> saved, after;
    } cases[] = {
        {false, 10, {Emotion2, Emotion1, Emotion2, Emotion1, Emotion2}, {Emotion2, Emotion1}},
        {false, 4, {Bought, Bought, Bought, Bought, Bought}, {Bought, Emotion1, Emotion2}},
        {true, 9, {Emotion1, Emotion1, Emotion1, Emotion2, Emotion2}, {Emotion1, Emotion2, Emotion3}},
        {true, 10, {Bought, Emotion2, Bought, Emotion1, Emotion3}, {Bought, Emotion2, Emotion1, Emotion3}},
    };
    for (const bool login : {false, true})
        for (const auto& c : cases)
        {
            // A version-10 save runs no step: only the login mends it.
            if (!login && c.version == 10)
                continue;
            SCOPED_TRACE(::testing::Message()
                         << (login ? "login" : "migration") << " of " << ::testing::PrintToString(c.saved));
            BuildTables();
            if (c.thirdInitial)
            {
                Put<ZKItemData_Emotion>(m_items->Datas, Emotion3);
                AddInit(m_common->InitGiveEmotionItemDataList, Emotion3, 1);
            }
            Put<ZKItemData_Emotion>(m_items->Datas, Bought);
            Bind();
            m_account = LoadSave("v9-repeated-emotions.json");
            m_account.UserData.DataVersionNumber = c.version;
            m_account.EmotionData.EquipIDList = c.saved;
            m_dirty = 0;
            if (login)
                ZKContentsRules::RefreshOnLogin();
            else
                ZKContentsRules::MigrateDataVersion();
            EXPECT_EQ(m_account.EmotionData.EquipIDList, c.after);
            EXPECT_GT(m_dirty, 0);
        }
}

// A screen may read the saved weapon before the login repairs it: both give
// the weapon a new account starts with, and the id is logged once. An album
// not chosen yet is no damage.
TEST_F(ZKContentsAccountTest, TheQueriesAndTheLoginRepairShareTheDefaultsAndTheLog)
{
    // The first weapon of the game is not the one a new account starts with.
    constexpr uint32_t OtherWeapon = 160;
    Put<ZKItemData_Weapon>(m_items->Datas, OtherWeapon);
    ZKGameConstants::Table.WeaponItemUIDs = {OtherWeapon, Weapon};
    ZKLocalDataManager saves({});
    Bind();
    ZKContentsRules::Context().Account = &saves.Account;
    ZKContentsRules::Context().UnknownIds = &saves.UnknownIds;
    const ZKContentsHeartRules heartRules;
    ZKUserDataRegistry registry{{m_clock, heartRules, *m_items, saves.Account}};
    ZKUserDataTables tables;
    tables.Common = m_common.get();
    tables.Albums = m_albums.get();
    registry.SetTables(tables);
    const ZKLocalDataQuery query(saves, registry, m_clock);
    ZKContentsRules::InitNewAccount("n1");

    // Its own unknown id each run: the rules' log outlives a test.
    static uint32_t run = 0;
    const uint32_t unknown = 95000 + ++run;
    ZKLogCapture log;
    saves.Account.WeaponData.SelectWeaponID = unknown;
    saves.Account.UserData.CurrAlbumUID = 0;
    EXPECT_EQ(query.GetSelectedWeaponUID(), Weapon);
    EXPECT_EQ(query.GetCurrentAlbumUID(), Album);
    ZKContentsRules::RefreshOnLogin();
    EXPECT_EQ(saves.Account.WeaponData.SelectWeaponID, Weapon);
    EXPECT_EQ(saves.Account.UserData.CurrAlbumUID, Album);
    saves.Account.WeaponData.SelectWeaponID = unknown;
    EXPECT_EQ(query.GetSelectedWeaponUID(), Weapon);
    ZKContentsRules::RefreshOnLogin();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(std::to_string(unknown)), std::string::npos) << log.Lines()[0];
}
