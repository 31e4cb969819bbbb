// A headless play of a sample stage inside the in-game scene's host, with the
// game's request processor behind it: the flow's clear reaches the handlers
// and its reward ends in the saved account.

#include "ZKIngamePlayFixture.h"
#include "ZKLogCapture.h"
#include "ZKIngameRequestBridge.h"
#include "ZKIngameSceneHost.h"
#include "ZKRequestTestWorld.h"
#include "ZKStageHandlers.h"
#include "ZKStageTestRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using ZKIngamePlayTest::ClearingStage;
using ZKIngamePlayTest::Play;
using ZKIngamePlayTest::Seed;

namespace
{
struct StagePlay
{
    ZKRequestTestWorld world;
    ZKStageTestRules rules;
    ZKIngameStartInfo start = Play::MakeStart(ClearingStage);
    ZKIngameSceneHost sceneHost{start};
    Play play{[this](ZKIngameContext::Services& s) { s.Host = &sceneHost; }};

    StagePlay()
    {
        rules.data = world.data.get();
        ZKStageHandlers::Register(*world.processor, rules);
        rules.SetHearts(5);
        world.data->Update();
    }
    // The lobby's entry of level 1, then the play until its clear popup.
    bool EnterAndPlay(bool enter = true)
    {
        bool entered = !enter;
        auto entry = std::make_shared<ZKEnterNormalStageLevelRequest>();
        entry->Level = 1;
        entry->UseHeart = true;
        if (enter)
            ZKRequestSender::Send(entry, [&](const ZKRequestRecordPtr& r) { entered = r && r->IsSuccess; });
        if (!entered || !play.Setup(start, Seed).ok() || !play.context.Start())
            return false;
        play.RunToEnd(20000, [this] { return sceneHost.GetAnswers().ClearPopups > 0; });
        return sceneHost.GetAnswers().ClearPopups == 1;
    }
};
} // namespace

TEST(IngameRequestBridge, AHeadlessPlayOfASampleStageEndsWithItsClearRewardInTheSavedAccount)
{
    StagePlay p;
    ASSERT_TRUE(p.EnterAndPlay());
    const int32_t playGold = p.play.context.GetState().Gold;
    p.world.data->Update();
    const ZKLocalData_Account saved = p.world.Saved();
    EXPECT_EQ(saved.UserData.BestClearStageLevel, 1);
    EXPECT_EQ(saved.UserData.TotalClearStageCount, 1);
    EXPECT_EQ(saved.UserData.TotalStarCount, 2) << "level 1 gives two stars";
    EXPECT_EQ(saved.UserData.Gold, playGold);
    EXPECT_EQ(saved.UserData.Chocolate, 1);
    EXPECT_EQ(saved.OnlyClientData.LastTryStageLevel, 0);
    EXPECT_EQ(p.rules.HeartCount(), 5) << "the entry heart came back with the clear";
    // The request went to the processor, not to the stand-in answers.
    EXPECT_TRUE(p.sceneHost.GetAnswers().Requests.empty());
}

TEST(IngameRequestBridge, TheFlowsValuesBecomeTheRecordOfTheirKindAndTheRevivalRefusalItsCode)
{
    const ZKIngameRequest clear{ZKIngameRequestKind::ClearNormalStage_Level, {1, 7, 2, 4, 22, 130, 61}};
    const ZKRequestRecordPtr clearRecord = ZKIngameRequestBridge::MakeRecord(clear);
    const auto* r = ZKRecordAs<ZKClearNormalStageLevelRequest>(clearRecord);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->IsCleanClear);
    EXPECT_EQ(r->Level, 7);
    EXPECT_EQ(r->StageType, ZKStageType::Super);
    EXPECT_EQ(r->RemainMoveCount, 4);
    EXPECT_EQ(r->MoveLimit, 22);
    EXPECT_EQ(r->Gold, 130);
    EXPECT_FLOAT_EQ(r->PlayTimeSec, 61.0f);

    // A short list reads 0 where the flow sent nothing.
    const ZKIngameRequest fail{ZKIngameRequestKind::FailedNormalStage_Infinite, {1, 0, 12}};
    const ZKRequestRecordPtr failRecord = ZKIngameRequestBridge::MakeRecord(fail);
    const auto* f = ZKRecordAs<ZKFailedNormalStageInfiniteRequest>(failRecord);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->IsGiveUp);
    EXPECT_FALSE(f->HasMoved);
    EXPECT_EQ(f->Level, 12);
    EXPECT_EQ(f->MoveLimit, 0);

    const ZKRequestRecordPtr puzzleRecord =
        ZKIngameRequestBridge::MakeRecord({ZKIngameRequestKind::FailedPuzzleStage_Level, {1, 0, 3, 9, 40}});
    const auto* puzzle = ZKRecordAs<ZKFailedPuzzleStageLevelRequest>(puzzleRecord);
    ASSERT_TRUE(puzzle);
    EXPECT_TRUE(puzzle->IsGiveUp);
    EXPECT_EQ(puzzle->Level, 3);
    EXPECT_EQ(puzzle->RemainBlockCount, 9);

    // A PvP result carries its stage, the bot flag and win, lose or draw; a
    // result the flow cannot send makes no record.
    const ZKRequestRecordPtr pvpRecord = ZKIngameRequestBridge::MakeRecord({ZKIngameRequestKind::ResultPvp, {301, 1, 2}});
    const auto* pvp = ZKRecordAs<ZKResultPvpRequest>(pvpRecord);
    ASSERT_TRUE(pvp);
    EXPECT_EQ(pvp->StageMapUID, 301u);
    EXPECT_TRUE(pvp->IsAI);
    EXPECT_EQ(pvp->Result, ZKPvpResult::Draw);
    EXPECT_FALSE(ZKIngameRequestBridge::MakeRecord({ZKIngameRequestKind::ResultPvp, {301, 1, 3}}));

    const ZKRequestRecordPtr mergeRecord =
        ZKIngameRequestBridge::MakeRecord({ZKIngameRequestKind::ClearMergeMatch, {4, 11, 2500, 12, 90}});
    const auto* merge = ZKRecordAs<ZKClearMergeMatchRequest>(mergeRecord);
    ASSERT_TRUE(merge);
    EXPECT_EQ(merge->BestNumber, 11);
    EXPECT_EQ(merge->Score, 2500);
    EXPECT_EQ(merge->Gold, 12);

    ZKRevivalNormalStageLevelResponse refused;
    refused.IsSuccess = false;
    refused.ErrorCode = ZKRevivalNormalStageLevelResponse::Error::IsNotEnoughGold;
    const ZKIngameResponse answer = ZKIngameRequestBridge::MakeResponse(&refused);
    EXPECT_FALSE(answer.Success);
    EXPECT_EQ(answer.ErrorCode, 0);
    EXPECT_FALSE(ZKIngameRequestBridge::MakeResponse(nullptr).Success);
}

// A clear the processor refuses (no entry opened the play) pays nothing, and
// the flow says so in the log rather than passing it over.
TEST(IngameRequestBridge, ARefusedClearPaysNothingAndIsLoggedAsAnError)
{
    StagePlay p;
    ZKLogCapture log;
    ASSERT_TRUE(p.EnterAndPlay(false));
    p.world.data->Update();
    EXPECT_EQ(p.world.Saved().UserData.BestClearStageLevel, 0);
    EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [](const std::string& line)
                            { return line.find("refused; nothing was paid") != std::string::npos; }));
}
