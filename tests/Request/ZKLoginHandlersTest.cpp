/*
 * Tests what a login repairs, books and reports, and how a new account comes to be. The fixture
 * registers the login handlers with fake rules and a welcome-back ledger, and Login() sends one
 * request and returns its answer. A test prepares a damaged or unusual save, logs in and then
 * reads the repaired save, the answer, the calls the rules recorded and the analytics events. Many
 * tests log in twice, since a repair or a penalty must not be applied again. The analytics sink is
 * shared state outside the fixture, so it is swapped for a recorder and put back after each test.
 */
#include "ZKLoginHandlers.h"
#include "ZKLoginRules.h"
#include "ZKRequestTestWorld.h"
#include "ZKWelcomeBackLedger.h"

#include "ZKAnalytics.h"
#include "ZKLogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace
{
using Kind = ZKRequestKind;
// Fixed, so that repaired times can be compared for equality.
constexpr int64_t Now = 1798675200;

// Contents rules of a test: fixed clocks and tables, and a record of what
// the login asked.
struct FakeRules final : ZKILoginRules
{
    // Must be set before the first request: the score, season and new-account rules read the save
    // through it.
    ZKLocalDataManager* data = nullptr;
    ZKGameConstantsTable constants;
    bool pvpFloor = true; // false: the score rule keeps no floor of its own
    int32_t maxNormalLevel = 300;
    // A value of 0 stands for a season without a threshold, a case the login must handle without
    // dividing by it.
    int32_t lastChestStars = 90; // every season's last threshold
    int32_t ticketRewards = 3;
    int32_t nextTicketIndex = 0;
    bool canChangeSeason = false;
    // Albums without an entry here have no table row, which is not the same as state 0.
    std::map<uint32_t, int32_t> albumStates;
    // Costume, guitar and accessory come in pairs, sit first and stand second, followed by the
    // default album. So a standing album gets 102, 202 and 302.
    Outfit outfit{101, 102, 201, 202, 301, 302, 7};
    // Holds the calls in the order they came, since the order of the upkeep steps is itself
    // tested.
    std::vector<std::string> upkeep;
    // A lambda that does nothing rather than an empty std::function, which would throw when the
    // login calls it.
    std::function<void()> mmRankLines = [] {};
    std::function<void()> pvpRankLines = [] {};
    std::vector<std::string> created;

    int64_t UnixNow() const override { return Now; }
    // This clock is ahead of UnixNow by a fixed offset. The last login time is kept on this scale
    // while the heart and music times use UnixNow, so stamps of the two must not be compared with
    // each other.
    int64_t UtcNowSeconds() const override { return Now + 62135596800; }
    void RefreshOnLogin() override { upkeep.push_back("refresh"); }
    void MigrateDataVersion() override { upkeep.push_back("migrate"); }
    void RecomputeAchievementSteps() override { upkeep.push_back("achievements"); }
    void RegrantAchievementAvatars() override { upkeep.push_back("avatars"); }
    void RecomputeCollectionEffects() override { upkeep.push_back("collections"); }
    const ZKGameConstantsTable& Constants() const override { return constants; }
    int32_t MaxNormalLevel() const override { return maxNormalLevel; }
    int64_t CalcEloModPoint(int64_t score, int64_t enemy, bool won) const override
    {
        // A loss costs more against a stronger enemy. With 1000 points against 1200 it is -(20 +
        // 200 / 20) = -30. The division drops the remainder: 10 against 1000 gives -(20 + 49) =
        // -69.
        return won ? 20 : -(20 + (enemy - score) / 20);
    }
    int64_t AddPvpScore(int64_t change) override
    {
        auto& score = data->Account.PvpData.Score;
        const int64_t before = score;
        score = pvpFloor ? std::max<int64_t>(0, score + change) : score + change;
        // Returns the change that took effect, not the one asked for. A score of 10 with a change
        // of -69 stops at the floor of 0 and gives -10.
        return score - before;
    }
    void AddPvpPlayAchievement() override { upkeep.push_back("pvp achievement"); }
    std::optional<int32_t> AlbumAvatarState(uint32_t album) const override
    {
        auto it = albumStates.find(album);
        // No row gives an empty optional, so that the login can leave such an album alone instead
        // of taking it for state 0.
        return it == albumStates.end() ? std::nullopt : std::optional<int32_t>(it->second);
    }
    Outfit DefaultOutfit() const override { return outfit; }
    std::vector<ZKQuestServerItem> QuestList() const override { return {{3, 3001, 2, false, false, 0}}; }
    int32_t LastStarChestMaxStarCount(int32_t) const override { return lastChestStars; }
    int32_t TicketSeasonRewardCount() const override { return ticketRewards; }
    int32_t FindNextTicketSeasonRewardIndex() const override { return nextTicketIndex; }
    bool CanChangeStarChestSeason() const override { return canChangeSeason; }
    int32_t StarChestSeason() const override { return data->Account.UserData.StarChestSeason; }
    int32_t StarChestNormalIndex() const override { return 1; }
    int32_t StarChestTicketIndex() const override { return 2; }
    void UpdateMergeMatchRankLines() override { mmRankLines(); }
    void UpdatePvpRankLines() override { pvpRankLines(); }
    std::string MakeNewUserID() const override { return "n8675200000"; }
    void InitNewAccount(const std::string& id) override
    {
        // Clears first, because the new id would otherwise be wiped along with the old account.
        data->Account.Clear();
        data->Account.UserData.UserID = id;
        data->MarkAccountDirty();
        created.push_back(id);
    }
    // Recorded in the same list as the new id, so a test can check that the account is made before
    // the preferences are reset.
    void ResetLocalPrefs() override { created.push_back("prefs"); }
};

class ZKLoginHandlersTest : public ::testing::Test
{
protected:
    ZKRequestTestWorld world;
    FakeRules rules;
    ZKWelcomeBackLedger welcomeBack;
    std::shared_ptr<ZKAnalytics::Recorder> events = std::make_shared<ZKAnalytics::Recorder>();
    std::shared_ptr<ZKAnalytics::Sink> previousSink;

    void SetUp() override
    {
        rules.data = world.data.get();
        // The handlers are given the addresses of the fixture's rules and ledger, so a test can
        // change either between two logins.
        ZKLoginHandlers::Register(*world.processor, rules, &welcomeBack);
        // A login needs a user id. Tests of a missing account clear it again.
        Account().UserData.UserID = "n0000000001";
        // SetSink hands back the sink it replaces, which TearDown needs to restore it.
        previousSink = ZKAnalytics::SetSink(events);
    }
    // Runs after a failed assert too, so later tests do not report into this recorder.
    void TearDown() override { ZKAnalytics::SetSink(previousSink); }

    ZKLocalData_Account& Account() { return world.data->Account; }
    std::shared_ptr<const ZKLoginResponse> Login()
    {
        // Stays null if no login answer arrives, which is why the tests assert the result before
        // they use it.
        std::shared_ptr<const ZKLoginResponse> seen;
        ZKRequestSender::Login(
            [&](const ZKRequestRecordPtr& r)
            {
                // Records of another type are passed over, and the cast is done once the type is
                // known.
                if (ZKRecordAs<ZKLoginResponse>(r))
                    seen = std::static_pointer_cast<const ZKLoginResponse>(r);
            });
        return seen;
    }
};

TEST_F(ZKLoginHandlersTest, WithoutAnAccountTheLoginIsRefusedAndNothingChanges)
{
    Account().UserData.UserID.clear();
    // A heart time in the future is something a login repairs. Finding it unchanged shows that the
    // account check comes before the repairs.
    Account().UserData.HeartModifyTimeSec = Now + 500;
    // A full copy, so the comparison covers the whole account and not just the fields named here.
    const auto before = Account();
    auto response = Login();
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->IsSuccess);
    EXPECT_EQ(response->ErrorCode, ZKLoginResponse::Error::NetworkLoginFailed);
    EXPECT_EQ(Account(), before);
    EXPECT_FALSE(world.data->IsAccountDirty());
    EXPECT_EQ(world.syncs, 0);
    EXPECT_TRUE(rules.upkeep.empty());
}

// The welcome-back gift is owed by a login a week or more after the previous
// one, as the save keeps it; a login again before it is taken keeps it owed.
TEST_F(ZKLoginHandlersTest, ALoginAWeekAfterThePreviousOneBooksTheWelcomeBackGift)
{
    const int64_t now = rules.UtcNowSeconds();
    const int64_t week = ZKWelcomeBackLedger::AbsenceSec;
    // The limit is inclusive: exactly one week away is owed, one second less is not. A last login
    // of 0 means there was none, so it owes nothing, however large the difference would be.
    const struct
    {
        const char* what;
        int64_t lastLogin;
        bool owed;
    } cases[] = {
        {"a first login", 0, false},
        {"a day away", now - 86400, false},
        {"a second short of a week", now - week + 1, false},
        {"a week away", now - week, true},
        {"a month away", now - 4 * week, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The login does not take back a gift already owed, so each row has to start from false.
        welcomeBack.Owed = false;
        Account().OnlyClientData.LastLoginGlobalUtcNowTimeSec = c.lastLogin;
        ASSERT_TRUE(Login()->IsSuccess);
        EXPECT_EQ(welcomeBack.Owed, c.owed);
        EXPECT_EQ(Account().OnlyClientData.LastLoginGlobalUtcNowTimeSec, now);
        // The first login has stamped the present time, so this one sees no absence. It must
        // neither book a gift nor drop the one still owed.
        ASSERT_TRUE(Login()->IsSuccess);
        EXPECT_EQ(welcomeBack.Owed, c.owed) << "a login again keeps what is owed";
    }
}

TEST_F(ZKLoginHandlersTest, ALoginRepairsTheClocksAndLevels)
{
    struct Case
    {
        const char* name;
        int64_t heart, music;
        int32_t infinite, best;
        int64_t heartAfter, musicAfter;
        int32_t infiniteAfter, bestAfter;
    };
    // With a last map of 300, an infinite level of 301 goes back to 0, while a best level of 400
    // is cut to 300. A heart time after Now is pulled back to Now and an earlier one is kept,
    // because it holds hearts still to be earned. A music time of 0 is started at Now.
    const Case cases[] = {
        {"heart time in the future", Now + 500, 5, 10, 20, Now, 5, 10, 20},
        {"earlier heart time stays", Now - 500, 5, 10, 20, Now - 500, 5, 10, 20},
        {"no music time", Now - 1, 0, 10, 0, Now - 1, Now, 10, 0},
        {"levels past the last map", Now - 1, 5, 301, 400, Now - 1, 5, 0, 300},
        {"the last map itself", Now - 1, 5, 300, 300, Now - 1, 5, 300, 300},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto& user = Account().UserData;
        user.HeartModifyTimeSec = c.heart;
        user.MusicPlayModifyTimeSec = c.music;
        user.BestClearStageLevel = c.best;
        Account().OnlyClientData.InfiniteStageLevel = c.infinite;
        // Ahead of Now in each row, so this time must be pulled back whatever the other fields
        // hold.
        Account().OnlyClientData.RewardAdsHeartModifyTimeSec = Now + 9;
        auto response = Login();
        ASSERT_TRUE(response && response->IsSuccess);
        EXPECT_EQ(user.HeartModifyTimeSec, c.heartAfter);
        // The answer carries the repaired time, so it has to be filled after the repair.
        EXPECT_EQ(response->HeartModifyTimeSec, c.heartAfter);
        EXPECT_EQ(user.MusicPlayModifyTimeSec, c.musicAfter);
        EXPECT_EQ(Account().OnlyClientData.InfiniteStageLevel, c.infiniteAfter);
        EXPECT_EQ(user.BestClearStageLevel, c.bestAfter);
        EXPECT_EQ(Account().OnlyClientData.RewardAdsHeartModifyTimeSec, Now);
    }
}

TEST_F(ZKLoginHandlersTest, TheUpkeepRunsInOrderAndTheNextSyncPulls)
{
    auto response = Login();
    ASSERT_TRUE(response && response->IsSuccess);
    // Compares the whole list, so a step that is missing, repeated or out of place fails.
    EXPECT_EQ(rules.upkeep,
              (std::vector<std::string>{"refresh", "migrate", "achievements", "avatars", "collections"}));
    // Makes the next sync fetch from the server; the mark is part of the save and therefore
    // outlives a restart.
    EXPECT_TRUE(Account().OnlyClientData.NeedSyncFromServer);
    EXPECT_EQ(Account().OnlyClientData.LastLoginGlobalUtcNowTimeSec, Now + 62135596800);
    EXPECT_TRUE(world.data->IsAccountDirty());
    EXPECT_EQ(world.syncs, 1);
    EXPECT_EQ(response->UserID, "n0000000001");
    ASSERT_TRUE(response->QuestList);
    EXPECT_EQ(response->QuestList->size(), 1u);
}

TEST_F(ZKLoginHandlersTest, AnUnfinishedPvpMatchIsLostOnce)
{
    auto& pvp = Account().PvpData;
    // An enemy score other than 0 marks a match that was begun and not finished.
    pvp.PlayerEnemyScore = 1200;
    pvp.Score = 1000;
    pvp.TotalWinCount = 4;
    Account().WeaponData.SelectWeaponID = 9001;
    Account().WeaponData.AddItem(9001, false, 3);
    Login();
    EXPECT_EQ(Account().WeaponData.FindItem(9001)->Count, 2);
    // 1000 - (20 + (1200 - 1000) / 20) = 970. The selected weapon also loses one copy, from 3 to
    // 2.
    EXPECT_EQ(pvp.Score, 970);
    // Back at 0, so the next login finds no open match and the loss is booked once.
    EXPECT_EQ(pvp.PlayerEnemyScore, 0);
    EXPECT_EQ(pvp.TotalLoseCount, 1);
    EXPECT_EQ(pvp.TotalPlayCount, 1);
    EXPECT_EQ(pvp.LoseCount, 1);
    EXPECT_EQ(pvp.PlayCount, 1);
    ASSERT_EQ(events->Count("pv_LosePvpWhenAppStart"), 1u);
    // The event reports the values after the loss: the change of -30, the new score of 970 and the
    // raised play and loss totals, next to the 4 wins that stay as they were.
    const auto& params = events->GetEvents().front().parameters;
    EXPECT_EQ(params, (ZKAnalytics::Parameters{
                          {"MODS", "-30"}, {"CURS", "970"}, {"TP", "1"}, {"TW", "4"}, {"TL", "1"}}));

    // A copy taken between the two logins; the second one must leave both the match record and the
    // weapons equal to it.
    const auto after = Account();
    Login();
    EXPECT_EQ(Account().PvpData, after.PvpData);
    EXPECT_EQ(Account().WeaponData, after.WeaponData);
    EXPECT_EQ(events->Count("pv_LosePvpWhenAppStart"), 1u);
}

TEST_F(ZKLoginHandlersTest, ALostMatchNeverTakesAWeaponBelowNoneNorNeedsTheEntry)
{
    Account().PvpData.PlayerEnemyScore = 1000;
    Account().PvpData.Score = 10;
    Account().WeaponData.SelectWeaponID = 9001;
    // The weapon is owned with a count of 0, so taking a copy for the loss would make it negative.
    Account().WeaponData.AddItem(9001, false, 0);
    Login();
    EXPECT_EQ(Account().WeaponData.FindItem(9001)->Count, 0);
    EXPECT_EQ(Account().PvpData.Score, 0); // the floor of the score rule
    Account().PvpData.PlayerEnemyScore = 1000;
    Account().WeaponData.SelectWeaponID = 9002; // not owned
    Login();
    // The loss is booked even though the selected weapon has no entry to take a copy from.
    EXPECT_EQ(Account().PvpData.TotalLoseCount, 2);

    // A score rule without a floor still leaves the settled score at 0, and
    // the logged change is the one the player got.
    rules.pvpFloor = false;
    Account().PvpData.PlayerEnemyScore = 1000;
    Account().PvpData.Score = 10;
    // The rule alone would leave 10 - 69 = -59. The login lifts the score to 0, and the logged
    // change has to be the 10 points really lost and not 69.
    Login();
    EXPECT_EQ(Account().PvpData.Score, 0);
    EXPECT_EQ(events->GetEvents().back().parameters.front(), (std::pair<std::string, std::string>{"MODS", "-10"}));
}

TEST_F(ZKLoginHandlersTest, AlbumsGetTheirOutfitAndTheDefaultsBecomeOwned)
{
    // State 1 is a standing album, 0 a sitting one and 5 neither. Album 4 is left out, so it has
    // no row at all.
    rules.albumStates = {{1, 1}, {2, 0}, {3, 5}};
    // The player's own choice for the sitting guitar goes before the default 201.
    Account().UserData.EquipGuitarUID01 = 250;
    for (uint32_t id : {1u, 2u, 3u, 4u})
        Account().AlbumCollectionData.AddAlbum({id, 0, 0, 0, 0.0f, 0.0f, {}, {}});
    // Already owned before the login, so granting the defaults must not add it a second time.
    Account().AvatarData.AddItem(302, false, 1);
    Login();
    const auto& albums = Account().AlbumCollectionData.AlbumList;
    EXPECT_EQ(albums[0].EquipCostumeUID, 102u); // stand, no chosen costume
    EXPECT_EQ(albums[0].EquipGuitarUID, 202u);
    EXPECT_EQ(albums[0].EquipAccessoryUID, 302u);
    EXPECT_EQ(albums[1].EquipCostumeUID, 101u);
    EXPECT_EQ(albums[1].EquipGuitarUID, 250u); // the player's sit guitar
    EXPECT_EQ(albums[2].EquipCostumeUID, 0u);  // neither sit nor stand
    EXPECT_EQ(albums[3].EquipCostumeUID, 0u);  // no table row
    for (uint32_t uid : {102u, 202u, 302u, 101u, 250u, 301u})
        EXPECT_TRUE(Account().AvatarData.HasItem(uid)) << uid;
    // Six different items: 302 is there once, and 201 is missing because the player's 250 took its
    // place.
    EXPECT_EQ(Account().AvatarData.AvatarItemList.size(), 6u);
    EXPECT_EQ(Account().UserData.CurrAlbumUID, 7u);
}

TEST_F(ZKLoginHandlersTest, TheItemSnapshotListsCountsAndOwnedItems)
{
    // A uid of 0 is an unused place. It is skipped together with its count, so the third item
    // still gets the third count and not the second.
    rules.constants.ConsumeItemUIDs = {11, 0, 13};
    // Four uids but three counts in the save: the fourth item is listed with 0.
    rules.constants.BoostItemUIDs = {21, 22, 23, 24};
    // Weapon 31 and portrait 41 are not owned. Such items are left out, while consume and boost
    // items are listed even at 0.
    rules.constants.WeaponItemUIDs = {31, 32};
    rules.constants.PortraitItemUIDs = {41, 42};
    rules.constants.EmotionItemUIDs = {51};
    auto& user = Account().UserData;
    user.RuneCount01 = 1;
    user.RuneCount02 = 2;
    user.RuneCount03 = 3;
    user.BoostCount01 = 4;
    user.BoostCount02 = 5;
    user.BoostCount03 = 6;
    Account().WeaponData.WeaponItemList.push_back({32, 7, 2, 1798000000, false, {}});
    Account().PortraitData.AddItem(42, false);
    Account().EmotionData.AddItem(51, false);
    auto response = Login();
    ASSERT_TRUE(response && response->ItemList);
    // The order is part of the check: consume items, boosts, weapons, portraits, emotions. The
    // weapon row also carries its 2 and its time, and owned portraits and emotions count as 1.
    const std::vector<ZKItemGrant> expected = {
        {11, 1}, {13, 3}, {21, 4}, {22, 5}, {23, 6}, {24, 0}, {32, 7, 2, 0, 1798000000}, {42, 1}, {51, 1}};
    EXPECT_EQ(*response->ItemList, expected);
}

TEST_F(ZKLoginHandlersTest, StarCountersAreCutToWhatThePlayerHas)
{
    auto& user = Account().UserData;
    // The player has 100 stars, so the three totals of used or decorated stars below, 120, 130 and
    // 150, cannot be right and are each cut to 100.
    user.TotalStarCount = 100;
    user.TotalDecoStarCount = 120;
    user.AlbumDecoTotalUseStar = 130;
    user.StarChestNormalAccumUseStar = 150;
    user.StarChestTicketAccumUseStar = 95;
    user.StarChestTicketSeasonRewardIndex = 3;
    // The save says 3 but the rules find 1 as the next reward, and the rules win.
    rules.nextTicketIndex = 1;
    auto response = Login();
    EXPECT_EQ(user.TotalDecoStarCount, 100);
    EXPECT_EQ(user.AlbumDecoTotalUseStar, 100);
    EXPECT_EQ(user.StarChestNormalAccumUseStar, 100);
    // The season comes from the already cut 100 stars: 100 / 90 = 1. The uncut 150 would give 1 as
    // well.
    EXPECT_EQ(user.StarChestSeason, 1); // 100 stars over 90 a season
    // The ticket counter has its own limit, the season's last threshold of 90, so 95 is cut
    // further than the total of 100 would cut it.
    EXPECT_EQ(user.StarChestTicketAccumUseStar, 90);
    EXPECT_EQ(user.StarChestTicketSeasonRewardIndex, 1);
    EXPECT_EQ(response->StarChestTicketAccumUseStar, 90);
    EXPECT_EQ(response->StarChestSeason, 1);
    EXPECT_EQ(response->StarChestNormalIndex, 1);
}

TEST_F(ZKLoginHandlersTest, WithoutAChestThresholdEverySeasonRepairGivesSeasonNone)
{
    // No threshold means nothing to divide the stars by. The season then becomes 0, and the ticket
    // state and its stars are cleared with it.
    rules.lastChestStars = 0;
    rules.canChangeSeason = true;
    auto& user = Account().UserData;
    user.TotalStarCount = 10;
    user.StarChestNormalAccumUseStar = 50;
    user.StarChestSeason = 4;
    user.StarChestTicketState = 2;
    user.StarChestTicketAccumUseStar = 5;
    Login();
    EXPECT_EQ(user.StarChestSeason, 0);
    EXPECT_EQ(user.StarChestTicketState, 0);
    EXPECT_EQ(user.StarChestTicketAccumUseStar, 0);
}

TEST_F(ZKLoginHandlersTest, RankLinesTheLoginChangedAreWrittenAndAFailingOneIsSkipped)
{
    // Changes the rank list without marking it dirty, so the login has to notice the change itself
    // for the list to be written.
    rules.mmRankLines = [this] { world.data->MMRank.CurrRankInfo.UserList.push_back({}); };
    // An exception from one rank update must not fail the login or undo the other list. It is
    // logged in a single line, and this list stays unmarked.
    rules.pvpRankLines = [] { throw std::runtime_error("no season table"); };
    ZKLogCapture log;
    auto response = Login();
    ASSERT_TRUE(response && response->IsSuccess);
    EXPECT_TRUE(world.data->IsMMRankDirty());
    EXPECT_FALSE(world.data->IsPvpRankDirty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("no season table"), std::string::npos);
}

TEST_F(ZKLoginHandlersTest, TheRepairedSaveSurvivesAReload)
{
    Account().UserData.HeartModifyTimeSec = Now + 500;
    Account().PvpData.PlayerEnemyScore = 1200;
    Account().PvpData.Score = 1000;
    Login();
    // Writes the repaired account and clears the dirty mark. The checks that follow read the
    // written save and not the one in memory.
    world.data->Update();
    EXPECT_FALSE(world.data->IsAccountDirty());
    const auto saved = world.Saved();
    EXPECT_EQ(saved.UserData.HeartModifyTimeSec, Now);
    EXPECT_EQ(saved.PvpData.PlayerEnemyScore, 0);
    EXPECT_EQ(saved.PvpData.TotalLoseCount, 1);
    EXPECT_TRUE(saved.OnlyClientData.NeedSyncFromServer);
}

TEST_F(ZKLoginHandlersTest, AccountCreationMakesTheAccountWithoutASync)
{
    // Creation has to work from a save without a user id, the same state in which a login is
    // refused.
    Account().UserData.UserID.clear();
    std::string id;
    ZKRequestSender::CreateAccount(
        [&](const ZKRequestRecordPtr& r)
        {
            if (const auto* response = ZKRecordAs<ZKCreateAccountResponse>(r))
                id = response->ID;
        });
    EXPECT_EQ(id, "n8675200000");
    // The account comes first and the preferences after it, each once.
    EXPECT_EQ(rules.created, (std::vector<std::string>{"n8675200000", "prefs"}));
    EXPECT_EQ(world.syncs, 0);
    // The new id is enough for the next login to be accepted.
    auto login = Login();
    ASSERT_TRUE(login && login->IsSuccess);
    EXPECT_EQ(login->UserID, "n8675200000");
}
} // namespace
