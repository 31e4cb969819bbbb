// The side modes in the game as the boot puts it together: a puzzle level, a
// TriPeaks level, a Merge Match play and a PvP result go through the request
// processor over the contents rules, and what they pay is in the saved
// account.

#include "ZKBackendBridge.h"
#include "ZKBootServices.h"
#include "ZKContentsCommonData.h"
#include "ZKContentsRules.h"
#include "ZKFieldData.h"
#include "ZKGameRequestBoot.h"
#include "ZKLoginServices.h"
#include "ZKRequestTestWorld.h"
#include "ZKSingleton.h"
#include "ZKTriPeaksData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>

namespace
{
// Boots the request services over a test account and small rule tables, then plays the side modes
// by sending the same requests the game does. Handlers change the live account at once; the data
// manager's Update writes it, and Saved reads the file back for the final checks. Scores meant for
// the rank servers are caught in two lists instead. The boot works through process-wide
// singletons, so only one of these objects may exist at a time, and its destructor undoes the boot
// for the next test.
struct BootedSideModes
{
    ZKRequestTestWorld world;
    ZKContentsCommonCategory common{"ContentsCommonCategory"};
    ZKFieldCategory fields{"FieldCategory"};
    ZKTriPeaksFieldCategory triPeaks{"TriPeaksFieldCategory"};
    std::vector<int64_t> mergeMatchScores;
    std::vector<ZKIPvpRules::RankScore> pvpScores;

    BootedSideModes()
    {
        // The data manager goes in before the boot steps, which run over it.
        ZKSingleton<ZKLocalDataManager>::SetInstance(world.data.get());
        ZKGameRequestBoot::Register();
        ZKBootServices::Run(ZKBootStep::ContentsManagers);
        ZKBootServices::Run(ZKBootStep::PlayerLogic);
        // Both senders capture this object, so the destructor has to take them out again.
        ZKGameRequestBoot::SetRankScoreSenders(
            [this](int32_t, const std::string&, const std::string&, int64_t score, int32_t)
            { mergeMatchScores.push_back(score); },
            [this](const ZKIPvpRules::RankScore& s) { pvpScores.push_back(s); });

        // The gold rewards all differ (20, 30 and 50), so a wrong total at the end of a test hints
        // at which reward is missing or paid twice.
        common.PuzzleContentsUseTicketCount = 1;
        common.PuzzleContentsClearLevelRewardGold = 20;
        // Two levels make a theme, and the table below has just levels 1 and 2, so clearing level
        // 2 finishes the first theme.
        common.PuzzleContentsLevelCountPerTheme = 2;
        common.PuzzleContentsResetIntervalDay = 1;
        common.TriPeaksUseTicketCount = 1;
        common.TriPeaksClearLevelRewardGold = 30;
        common.TriPeaksLevelCountPerTheme = 5;
        common.MMUseTicketCount = 1;
        common.IngamePvpWinRewardGold = 50;
        auto& puzzle = *fields.PuzzleFieldLists.emplace_back(std::make_unique<ZKFieldListData>());
        for (int32_t level = 1; level <= 2; ++level)
        {
            auto& row = *puzzle.FieldList.emplace_back(std::make_unique<ZKFieldData>());
            row.Level = level;
            // The map follows from the level: level 2 gets 7002, which the puzzle test expects.
            row.StageMapUID = 7000u + static_cast<uint32_t>(level);
        }
        auto& mm = *fields.MergeMatchFieldList.emplace_back(std::make_unique<ZKFieldData>());
        mm.Level = 1;
        mm.StageMapUID = 9001;
        auto& tp = *triPeaks.TriPeaksFieldList.emplace_back(std::make_unique<ZKTriPeaksFieldData>());
        tp.Level = 1;
        // One level with two layouts: entering it may deal either, so a test must use the one in
        // the answer.
        for (uint32_t layout : {8101u, 8102u})
        {
            auto& link = *tp.LinkStageMapList.emplace_back(std::make_unique<ZKTriPeaksLinkStageData>());
            link.StageMapUID = layout;
        }
        // The context keeps pointers to these tables, so they have to live as long as requests are
        // sent.
        ZKContentsRules::Context().Common = &common;
        ZKContentsRules::Context().Fields = &fields;
        ZKContentsRules::Context().TriPeaksFields = &triPeaks;
    }
    ~BootedSideModes()
    {
        // Taken down in reverse: first the senders that point into this object, then the services,
        // and the data manager they ran over last.
        ZKGameRequestBoot::SetRankScoreSenders(nullptr, nullptr);
        ZKBootServices::ReleaseAll();
        ZKBootServices::UnregisterAll();
        ZKLoginServices::Reset();
        ZKSingleton<ZKLocalDataManager>::ClearInstance();
    }
    // A copy would share the senders' pointer to the first object and tear the same boot down a
    // second time.
    BootedSideModes(const BootedSideModes&) = delete;
    BootedSideModes& operator=(const BootedSideModes&) = delete;

    // The live account, not a copy: what a test sets here is what the next request sees.
    ZKLocalData_Account& Account() { return world.data->Account; }
    template <class Resp> std::shared_ptr<const Resp> Send(const ZKRequestRecordPtr& q)
    {
        return ZKRequestTestWorld::SendFor<Resp>(q);
    }
    void CreateAccount()
    {
        ZKILoginService& login = ZKLoginServices::Login();
        login.CreateAccount([](bool) {});
        login.Login([](const ZKILoginService::LoginResult&) {});
        // Set after the login; the PvP rank score later carries this id.
        Account().UserData.PlayGameID = "g1";
        Account().UserData.PlayGameUserName = "Me";
    }
};
} // namespace

TEST(GameSideModeRequests, APuzzleLevelAndATriPeaksLevelAreEnteredForTicketsAndPaidIntoTheSave)
{
    BootedSideModes g;
    g.CreateAccount();
    auto& account = g.Account();
    auto& puzzle = account.PuzzleContentsData;
    // One ticket and level 1 already cleared, so level 2 is the next level and can be entered just
    // once.
    puzzle.PuzzleTicket = 1;
    puzzle.CurrEnterTheme = 1;
    puzzle.BestClearLevel = 1;
    account.TriPeaksData.Ticket = 2;
    account.TriPeaksData.CurrEnterTheme = 1;
    const int32_t gold = account.UserData.Gold;

    auto enterPuzzle = std::make_shared<ZKEnterPuzzleStageLevelRequest>();
    enterPuzzle->Level = 2;
    const auto entered = g.Send<ZKEnterPuzzleStageLevelResponse>(enterPuzzle);
    ASSERT_TRUE(entered && entered->IsSuccess);
    EXPECT_EQ(entered->StageMapUID, 7002u);
    EXPECT_EQ(puzzle.PuzzleTicket, 0);
    EXPECT_FALSE(g.Send<ZKEnterPuzzleStageLevelResponse>(enterPuzzle)->IsSuccess) << "no ticket left";

    auto clearPuzzle = std::make_shared<ZKClearPuzzleStageLevelRequest>();
    clearPuzzle->Level = 2;
    const auto cleared = g.Send<ZKClearPuzzleStageLevelResponse>(clearPuzzle);
    ASSERT_TRUE(cleared && cleared->IsSuccess);
    EXPECT_TRUE(cleared->NewSNSPost) << "the first theme is cleared";

    auto enterTriPeaks = std::make_shared<ZKEnterTriPeaksStageLevelRequest>();
    enterTriPeaks->Level = 1;
    const auto dealt = g.Send<ZKEnterTriPeaksStageLevelResponse>(enterTriPeaks);
    ASSERT_TRUE(dealt && dealt->IsSuccess);
    EXPECT_TRUE(dealt->StageMapUID == 8101u || dealt->StageMapUID == 8102u) << dealt->StageMapUID;
    // The clear names the layout that was dealt; the same id must then be in the saved list of
    // entered layouts.
    auto clearTriPeaks = std::make_shared<ZKClearTriPeaksStageLevelRequest>();
    clearTriPeaks->Level = 1;
    clearTriPeaks->StageMapUID = dealt->StageMapUID;
    // Gold picked up during play, paid on top of the fixed reward for the level.
    clearTriPeaks->Gold = 7;
    ASSERT_TRUE(g.Send<ZKClearTriPeaksStageLevelResponse>(clearTriPeaks)->IsSuccess);

    // The requests changed only the account in memory; this writes it, and the checks below read
    // the written copy.
    g.world.data->Update();
    const ZKLocalData_Account saved = g.world.Saved();
    EXPECT_EQ(saved.PuzzleContentsData.PuzzleTicket, 1) << "the clear gave the ticket back";
    EXPECT_EQ(saved.PuzzleContentsData.BestClearLevel, 2);
    EXPECT_GT(saved.PuzzleContentsData.NextOpenTimeSec, ZKContentsRules::LocalNow()) << "the mode rests";
    EXPECT_EQ(saved.SNSData.SNSItemList.size(), 1u);
    // Back at the 2 it started with, although entering costs one: as in the puzzle mode, a clear
    // returns the ticket.
    EXPECT_EQ(saved.TriPeaksData.Ticket, 2);
    EXPECT_EQ(saved.TriPeaksData.BestClearLevel, 1);
    EXPECT_EQ(saved.TriPeaksData.BestEnteredLevel, 1);
    EXPECT_EQ(saved.OnlyClientData.EnterTPSStageList, std::vector<uint32_t>{dealt->StageMapUID});
    // 20 for the puzzle level, 30 for the TriPeaks level and the 7 picked up: 57 more than at the
    // start.
    EXPECT_EQ(saved.UserData.Gold, gold + 20 + 30 + 7);
}

TEST(GameSideModeRequests, AMergeMatchPlayAndAPvpWinMoveTheSeasonIntoTheSaveAndTheRankLines)
{
    BootedSideModes g;
    g.CreateAccount();
    auto& account = g.Account();
    account.MergeMatchData.Ticket = 2;
    const int32_t gold = account.UserData.Gold;

    auto enter = std::make_shared<ZKEnterMergeMatchRequest>();
    enter->Level = 1;
    const auto entered = g.Send<ZKEnterMergeMatchResponse>(enter);
    ASSERT_TRUE(entered && entered->IsSuccess);
    EXPECT_EQ(entered->StageMapUID, 9001u);
    // Entering marks the level as being tried; the clear sets it back to 0, which the saved
    // account shows below.
    EXPECT_EQ(account.OnlyClientData.LastTryMergeMatchLevel, 1);
    auto clear = std::make_shared<ZKClearMergeMatchRequest>();
    clear->Level = 1;
    clear->Score = 500;
    clear->BestNumber = 7;
    clear->Gold = 10;
    ASSERT_TRUE(g.Send<ZKClearMergeMatchResponse>(clear)->IsSuccess);
    EXPECT_EQ(g.mergeMatchScores, std::vector<int64_t>{500});

    auto meet = std::make_shared<ZKEnterPvpRequest>();
    meet->EnemyScore = 1100;
    ASSERT_TRUE(g.Send<ZKEnterPvpResponse>(meet)->IsSuccess);
    // The opponent's score is kept from the meeting until the result, which needs it for the score
    // change and then sets it back to 0.
    EXPECT_EQ(account.PvpData.PlayerEnemyScore, 1100);
    auto result = std::make_shared<ZKResultPvpRequest>();
    result->Result = ZKPvpResult::Win;
    const auto won = g.Send<ZKResultPvpResponse>(result);
    ASSERT_TRUE(won && won->IsSuccess);
    // Only the sign is checked, since the amount depends on the Elo values; the next test checks
    // exact amounts.
    EXPECT_GT(won->ScoreChange, 0);
    ASSERT_EQ(g.pvpScores.size(), 1u);
    EXPECT_EQ(g.pvpScores[0].ID, "g1");
    EXPECT_EQ(g.pvpScores[0].WinCount, 1);

    g.world.data->Update();
    const ZKLocalData_Account saved = g.world.Saved();
    // Here a clear does not return the ticket: 2 less the 1 for entering.
    EXPECT_EQ(saved.MergeMatchData.Ticket, 1);
    EXPECT_EQ(saved.MergeMatchData.Score, 500);
    EXPECT_EQ(saved.MergeMatchData.BestNumber, 7);
    EXPECT_EQ(saved.OnlyClientData.LastTryMergeMatchLevel, 0);
    // A new player's first PvP game counts from 1000, so the saved score is 1000 plus the change.
    EXPECT_EQ(saved.PvpData.Score, 1000 + won->ScoreChange);
    EXPECT_EQ(saved.PvpData.TotalWinCount, 1);
    EXPECT_EQ(saved.PvpData.PlayerEnemyScore, 0);
    // The 10 picked up in Merge Match and the 50 for the PvP win.
    EXPECT_EQ(saved.UserData.Gold, gold + 10 + 50);
    ASSERT_EQ(g.world.data->MMRank.CurrRankInfo.UserList.size(), 1u);
    EXPECT_EQ(g.world.data->MMRank.CurrRankInfo.UserList[0].Score, 500);
    ASSERT_EQ(g.world.data->PvpRank.CurrRankInfo.UserList.size(), 1u);
    EXPECT_EQ(g.world.data->PvpRank.CurrRankInfo.UserList[0].Score, saved.PvpData.Score);
    EXPECT_FALSE(g.world.data->IsMMRankDirty() || g.world.data->IsPvpRankDirty()) << "the rank files were written";
}

// The score change of a PvP game follows the remote Elo values the backend
// loaded, not only the game's defaults.
TEST(GameSideModeRequests, APvpResultTakesTheRemoteEloValues)
{
    BootedSideModes g;
    g.CreateAccount();
    // Stands in for the loaded remote values: two keys have one, and the empty answer means there
    // is none for the others.
    ZKBackendBridge::Get().LoadRemoteConfigs(
        [](std::string_view key) -> std::optional<int64_t>
        {
            if (key == "pvpelov2_r")
                return 120;
            if (key == "pvpelov3_r")
                return 4;
            return std::nullopt;
        });
    const auto play = [&](ZKPvpResult outcome)
    {
        auto meet = std::make_shared<ZKEnterPvpRequest>();
        // Meets an opponent of equal score each time. Before the first game the stored score is
        // still 0 but counts as 1000, so the opponent gets 1000; after the win both stand at 1060.
        meet->EnemyScore = g.Account().PvpData.Score == 0 ? 1000 : g.Account().PvpData.Score;
        EXPECT_TRUE(g.Send<ZKEnterPvpResponse>(meet)->IsSuccess);
        auto result = std::make_shared<ZKResultPvpRequest>();
        result->Result = outcome;
        const auto answer = g.Send<ZKResultPvpResponse>(result);
        // A failed request gives a value no real score change has, so the comparison below fails
        // instead of passing by chance.
        return answer && answer->IsSuccess ? answer->ScoreChange : INT64_MIN;
    };
    // Equal scores give an expected result of one half: a win is 120 * (1 - 0.5) = 60, and a loss
    // is 120 * (0 - 0.5) + 4 = -56.
    EXPECT_EQ(play(ZKPvpResult::Win), 60) << "equal scores, factor 120";
    EXPECT_EQ(play(ZKPvpResult::Lose), -56) << "equal scores again, loss addend 4";
    // The bridge is shared and the fixture's destructor does not reset it, so the remote values
    // would carry over into later tests.
    ZKBackendBridge::Get().Reset();
}

// The own rank a Merge Match clear and a PvP result found is the signed-in
// player's: a restart through the intro forgets it, so the next account's
// rank screens never show the last one's.
TEST(GameSideModeRequests, ARestartThroughTheIntroForgetsTheOwnRanks)
{
    BootedSideModes g;
    g.CreateAccount();
    auto& account = g.Account();
    account.MergeMatchData.Ticket = 2;
    // The second play reads the rank the first one gave the player's line.
    for (int64_t score : {500, 600})
    {
        auto enter = std::make_shared<ZKEnterMergeMatchRequest>();
        enter->Level = 1;
        ASSERT_TRUE(g.Send<ZKEnterMergeMatchResponse>(enter)->IsSuccess);
        auto clear = std::make_shared<ZKClearMergeMatchRequest>();
        clear->Level = 1;
        clear->Score = score;
        ASSERT_TRUE(g.Send<ZKClearMergeMatchResponse>(clear)->IsSuccess);
        auto meet = std::make_shared<ZKEnterPvpRequest>();
        meet->EnemyScore = 1100;
        ASSERT_TRUE(g.Send<ZKEnterPvpResponse>(meet)->IsSuccess);
        auto result = std::make_shared<ZKResultPvpRequest>();
        result->Result = ZKPvpResult::Win;
        ASSERT_TRUE(g.Send<ZKResultPvpResponse>(result)->IsSuccess);
    }
    // Both ranks must be known first; otherwise the zeros at the end would prove nothing.
    ASSERT_GT(ZKGameRequestBoot::MergeMatchOwnRank(), 0);
    ASSERT_GT(ZKGameRequestBoot::PvpOwnRank(), 0);

    // The boot leaves its cleanup in the intro's set-up hook. Calling the hook directly does that
    // part of a restart without loading a scene.
    const auto& setUp = ZKLoginServices::GetIntroHooks().SetUp;
    ASSERT_TRUE(setUp);
    setUp();
    EXPECT_EQ(ZKGameRequestBoot::MergeMatchOwnRank(), 0);
    EXPECT_EQ(ZKGameRequestBoot::PvpOwnRank(), 0);
}
