/*
 * Checks the path of a request through sender, processor, handler, sync, receiver and callback,
 * and what happens where that path is cut short. The fixture's handler and receiver step write to
 * a shared trace, so tests compare the order of events as text. Requests are answered before the
 * send call returns, so results can be checked on the next line; the save file is written later,
 * on the manager's Update. The dispatch tests check every kind, the compile-time type rules and
 * the log lines of refusals.
 */
#include "ZKRequestTestWorld.h"

#include "ZKLogCapture.h"
#include "ZKRequestSyncRule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Kind = ZKRequestKind;
using EnterResponse = ZKEnterNormalStageLevelResponse;

// A stage entry that costs 10 gold: refused without it, else it spends the
// gold, marks the save and echoes the level.
class ZKRequestFrameTest : public ::testing::Test
{
protected:
    ZKRequestTestWorld world;
    std::vector<std::string> trace;

    void SetUp() override
    {
        // Enough for two entries at 10 gold, with 5 left over.
        world.data->Account.UserData.Gold = 25;
        ASSERT_TRUE(world.processor->Register<Kind::EnterNormalStage_Level>(
            [this](ZKRequestFrame<Kind::EnterNormalStage_Level>& frame)
            {
                trace.push_back("handler " + std::to_string(frame.GetRequest().Level));
                auto& user = world.data->Account.UserData;
                // The gold check comes before the first change, because a refusal after the save
                // is marked is logged as a fault.
                if (user.Gold < 10)
                    return frame.Refuse(EnterResponse::Error::NotEnoughHeart);
                user.SpendGold(10);
                world.data->MarkAccountDirty();
                frame.GetResponse().Level = frame.GetRequest().Level;
                frame.GetResponse().UsedHeart = frame.GetRequest().UseHeart;
            }));
        ASSERT_TRUE(world.receiver.Register<Kind::EnterNormalStage_Level>(
            [this](const EnterResponse& response)
            {
                // The sync count goes into the trace to show that the sync has already run when
                // the receiver is called.
                trace.push_back("receiver " + std::to_string(response.Level) + " syncs " +
                                std::to_string(world.syncs));
            }));
    }

    // Only the level and the callback vary; the one flag that is true comes back from the handler
    // as UsedHeart.
    void Enter(int32_t level, ZKRequestCallback callback)
    {
        ZKRequestSender::EnterNormalStageLevel(level, true, false, false, {}, 0, callback);
    }
};

TEST_F(ZKRequestFrameTest, ARequestGoesSenderHandlerSyncReceiverCallback)
{
    const EnterResponse* seen = nullptr;
    // Keeps the record alive after the callback returns, since seen is a plain pointer into it.
    ZKRequestRecordPtr held;
    Enter(7,
          [&](const ZKRequestRecordPtr& record)
          {
              held = record;
              seen = ZKRecordAs<EnterResponse>(record);
              trace.push_back("callback gold " + std::to_string(world.data->Account.UserData.Gold));
          });

    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(seen->IsSuccess);
    EXPECT_EQ(seen->Level, 7);
    EXPECT_TRUE(seen->UsedHeart);
    EXPECT_EQ(trace, (std::vector<std::string>{"handler 7", "receiver 7 syncs 1", "callback gold 15"}));
    // Changed and marked, but the file waits for the manager's frame.
    EXPECT_TRUE(world.data->IsAccountDirty());
    // The rename count tells how often the save was written, and it stays at 0 until Update runs.
    EXPECT_EQ(world.store.renames, 0);
    world.data->Update();
    EXPECT_EQ(world.Saved().UserData.Gold, 15);
}

TEST_F(ZKRequestFrameTest, ARefusalCallsBackAtOnceAndChangesNothing)
{
    // One below the price, so the handler takes the refusal branch.
    world.data->Account.UserData.Gold = 9;
    const auto before = world.data->Account;
    const EnterResponse* seen = nullptr;
    ZKRequestRecordPtr held;
    Enter(3,
          [&](const ZKRequestRecordPtr& record)
          {
              held = record;
              seen = ZKRecordAs<EnterResponse>(record);
          });

    ASSERT_NE(seen, nullptr);
    EXPECT_FALSE(seen->IsSuccess);
    EXPECT_EQ(seen->ErrorCode, EnterResponse::Error::NotEnoughHeart);
    EXPECT_EQ(trace, std::vector<std::string>{"handler 3"}); // no receiver
    EXPECT_EQ(world.syncs, 0);
    EXPECT_FALSE(world.data->IsAccountDirty());
    // Compares the whole account with the copy taken before, so a change to a field other than
    // gold would show too.
    EXPECT_EQ(world.data->Account, before);
}

TEST_F(ZKRequestFrameTest, TwoRequestsInOneFrameMakeOneWrite)
{
    int answered = 0;
    Enter(1, [&](const ZKRequestRecordPtr& r) { answered += r->IsSuccess; });
    Enter(2, [&](const ZKRequestRecordPtr& r) { answered += r->IsSuccess; });
    EXPECT_EQ(answered, 2);
    // The first Update writes both changes at once; the second finds nothing marked and must not
    // write again. 25 - 10 - 10 leaves 5.
    world.data->Update();
    world.data->Update();
    EXPECT_EQ(world.store.renames, 1);
    EXPECT_EQ(world.Saved().UserData.Gold, 5);
}

TEST_F(ZKRequestFrameTest, ARequestFromACallbackIsHandledAtOnceNested)
{
    Enter(1,
          [&](const ZKRequestRecordPtr&)
          {
              // The depth is 1 here because the outer request still counts as open while its
              // callback runs.
              trace.push_back("outer callback, depth " + std::to_string(world.processor->NestingDepth()));
              Enter(2, [&](const ZKRequestRecordPtr&) { trace.push_back("inner callback"); });
              trace.push_back("outer callback ends");
          });
    // The inner request runs from handler to callback between two lines of the outer callback; it
    // is not queued until that one ends.
    EXPECT_EQ(trace, (std::vector<std::string>{"handler 1", "receiver 1 syncs 1", "outer callback, depth 1",
                                               "handler 2", "receiver 2 syncs 2", "inner callback",
                                               "outer callback ends"}));
    EXPECT_EQ(world.data->Account.UserData.Gold, 5);
}

TEST_F(ZKRequestFrameTest, CallbacksThatKeepSendingAreStoppedDeepDown)
{
    // Pays for 10000 entries, so that the nesting limit and not a lack of gold ends the chain.
    world.data->Account.UserData.Gold = 100000;
    ZKLogCapture log;
    int answered = 0, refused = 0;
    // The callback captures itself by reference. That works because it has a declared type and
    // outlives the chain: the nested calls finish before the outermost Enter returns.
    ZKRequestCallback again = [&](const ZKRequestRecordPtr& r)
    {
        (r->IsSuccess ? answered : refused)++;
        // Sending again only after a success ends the chain at the first refusal.
        if (r->IsSuccess)
            Enter(0, again);
    };
    Enter(0, again);
    // Each callback nests one level deeper, so the successes equal the limit and the next request
    // is the one refused.
    EXPECT_EQ(answered, ZKLocalRequestProcessor::MaxNestingDepth);
    EXPECT_EQ(refused, 1);
    // Each level has to give its depth back, or later requests would meet the limit too early.
    EXPECT_EQ(world.processor->NestingDepth(), 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("nested"), std::string::npos);
}

TEST_F(ZKRequestFrameTest, ANullCallbackStillAppliesTheRequest)
{
    Enter(4, nullptr);
    EXPECT_EQ(trace, (std::vector<std::string>{"handler 4", "receiver 4 syncs 1"}));
    EXPECT_EQ(world.data->Account.UserData.Gold, 15);
}

TEST_F(ZKRequestFrameTest, AHandlerThatThrowsIsAnsweredAsRefused)
{
    // The exception must not reach the sender's caller, who gets an ordinary refusal while the
    // exception's text goes to the log.
    ASSERT_TRUE(world.processor->Register<Kind::BuyHeart>([](ZKRequestFrame<Kind::BuyHeart>&)
                                                          { throw std::runtime_error("no price row"); }));
    ZKLogCapture log;
    // Starts as true, so only a callback with a refusal can turn it false.
    bool success = true;
    ZKRequestSender::BuyHeart([&](const ZKRequestRecordPtr& r) { success = r->IsSuccess; });
    EXPECT_FALSE(success);
    EXPECT_EQ(world.syncs, 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("no price row"), std::string::npos);
}

TEST_F(ZKRequestFrameTest, ARefusalAfterAChangeIsReportedAsAFault)
{
    ASSERT_TRUE(world.processor->Register<Kind::BuyHeart>(
        [this](ZKRequestFrame<Kind::BuyHeart>& frame)
        {
            // The mark alone is enough for the processor to report the fault; no field of the
            // account is changed here.
            world.data->MarkAccountDirty();
            frame.Refuse();
        }));
    ZKLogCapture log;
    ZKRequestSender::BuyHeart(nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("refused after it changed the save"), std::string::npos);
}

TEST(ZKRequestDispatch, ANullRequestIsDroppedWithoutAnAnswer)
{
    ZKRequestTestWorld world;
    bool called = false;
    // Both entry points are tried, the processor's and the receiver's. A null record has no kind
    // to build an answer for, so the callback stays uncalled.
    world.processor->Dispatch(nullptr, [&](const ZKRequestRecordPtr&) { called = true; });
    world.receiver.ApplyResponse(nullptr, [&](const ZKRequestRecordPtr&) { called = true; });
    EXPECT_FALSE(called);
}

// Every kind: a fresh response is successful with ErrorCode 0; a kind without
// a handler is refused with the response of its own kind, logged as not built.
template <class R> int32_t ErrorValue(const R& r)
{
    // Not every response class has an ErrorCode. The compile-time branch keeps the access out of
    // those that lack it, and they count as 0.
    if constexpr (ZKHasErrorCode<R>)
        return static_cast<int32_t>(r.ErrorCode);
    else
        return 0;
}

TEST(ZKRequestDispatch, EveryKindWithoutAHandlerIsRefusedAsNotBuiltYet)
{
    ZKRequestTestWorld world;
    int kinds = 0;
    // A lambda with a template parameter, because the request and response classes are picked from
    // K at compile time.
    const auto visit = [&]<Kind K>()
    {
        SCOPED_TRACE(std::string(ZKRequestKindName(K)));
        const ZKResponseOfKind<K> fresh;
        EXPECT_TRUE(fresh.IsSuccess);
        EXPECT_EQ(ErrorValue(fresh), 0);
        EXPECT_EQ(fresh.RequestKind, K);
        EXPECT_TRUE(fresh.IsResponse());

        // A new capture for each kind, so one line is expected each time and not a growing total.
        ZKLogCapture log;
        int answers = 0;
        world.processor->Dispatch(std::make_shared<ZKRequestOfKind<K>>(),
                                  [&](const ZKRequestRecordPtr& r)
                                  {
                                      ++answers;
                                      const auto* response = ZKRecordAs<ZKResponseOfKind<K>>(r);
                                      // A failure here leaves only this callback; the checks after
                                      // Dispatch still run.
                                      ASSERT_NE(response, nullptr);
                                      EXPECT_FALSE(response->IsSuccess);
                                  });
        EXPECT_EQ(answers, 1);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(std::string(ZKRequestKindName(K)) + " refused: not built yet"),
                  std::string::npos);
        ++kinds;
    };
// Turns each row of the kind list into one call. The kind is given explicitly, as the call has no
// argument to deduce it from; only the member column is used.
#define ZK_VISIT_KIND(value, member, stem) visit.template operator()<Kind::member>();
    ZK_REQUEST_KINDS(ZK_VISIT_KIND)
#undef ZK_VISIT_KIND
    EXPECT_EQ(kinds, ZKRequestKindCount - 1);
    EXPECT_EQ(world.syncs, 0);
    EXPECT_FALSE(world.data->IsAccountDirty());
}

TEST(ZKRequestDispatch, KindNamesAndValuesFollowTheList)
{
    // Pins numeric values from the start, the middle and the end of the list, so an edit that
    // renumbers these kinds fails here.
    EXPECT_EQ(static_cast<int32_t>(Kind::Login), 1);
    EXPECT_EQ(static_cast<int32_t>(Kind::EnterNormalStage_Level), 16);
    EXPECT_EQ(static_cast<int32_t>(Kind::CheatKey), 65);
    EXPECT_EQ(ZKRequestKindName(Kind::RevivalNormalStage_Infinite), "RevivalNormalStage_Infinite");
    EXPECT_EQ(ZKRequestKindName(Kind::None), "");
    // 0 and 66 lie just outside the valid range of 1 to 65.
    EXPECT_FALSE(ZKIsRequestKind(0));
    EXPECT_TRUE(ZKIsRequestKind(65));
    EXPECT_FALSE(ZKIsRequestKind(66));
}

// A handler or receiver step of another kind's record does not compile; a
// second registration for a kind is refused at run time.
using EnterFrame = ZKRequestFrame<Kind::EnterNormalStage_Level>;
using LoginFrame = ZKRequestFrame<Kind::Login>;
// The accepting checks guard the refusing ones: if Accepts were false for everything, the negative
// checks alone would still pass.
static_assert(ZKLocalRequestProcessor::Handlers::Accepts<Kind::Login, void (*)(LoginFrame&)>);
static_assert(!ZKLocalRequestProcessor::Handlers::Accepts<Kind::Login, void (*)(EnterFrame&)>);
static_assert(ZKRequestReceiver::Table::Accepts<Kind::Login, void (*)(const ZKLoginResponse&)>);
static_assert(!ZKRequestReceiver::Table::Accepts<Kind::Login, void (*)(const ZKCreateAccountResponse&)>);
// The kind matches here, but the class is the request and not the response.
static_assert(!ZKRequestReceiver::Table::Accepts<Kind::Login, void (*)(const ZKLoginRequest&)>);
// A record's kind comes from its class; no other class can be one.
static_assert(ZKLoginRequest::Kind == Kind::Login &&
              ZKRevivalNormalStageInfiniteResponse::Kind == Kind::RevivalNormalStage_Infinite);
static_assert(std::is_final_v<ZKLoginRequest> && std::is_final_v<ZKCheatKeyResponse>);
// The base cannot be created by itself from outside; a record comes into being through its
// concrete class.
static_assert(!std::is_default_constructible_v<ZKRecordOf<ZKLoginRequest>>);

TEST(ZKRequestDispatch, ASecondHandlerOrStepForAKindIsRefused)
{
    ZKRequestTestWorld world;
    int first = 0;
    EXPECT_TRUE(world.processor->Register<Kind::BuyHeart>([&](ZKRequestFrame<Kind::BuyHeart>&) { ++first; }));
    ZKLogCapture log;
    // This handler refuses, so the success further down proves that the first one stayed in place.
    EXPECT_FALSE(
        world.processor->Register<Kind::BuyHeart>([](ZKRequestFrame<Kind::BuyHeart>& f) { f.Refuse(); }));
    EXPECT_TRUE(world.receiver.Register<Kind::BuyHeart>([](const ZKBuyHeartResponse&) {}));
    EXPECT_FALSE(world.receiver.Register<Kind::BuyHeart>([](const ZKBuyHeartResponse&) {}));
    // One line for the refused handler and one for the refused receiver step.
    EXPECT_EQ(log.Lines().size(), 2u);
    bool success = false;
    ZKRequestSender::BuyHeart([&](const ZKRequestRecordPtr& r) { success = r->IsSuccess; });
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(success);
}

TEST(ZKRequestDispatch, AResponseSentAsARequestNeverReachesTheHandler)
{
    ZKRequestTestWorld world;
    int handled = 0;
    ASSERT_TRUE(world.processor->Register<Kind::Login>([&](LoginFrame&) { ++handled; }));
    ZKLogCapture log;
    bool refused = false;
    // The record has the registered kind but is a response. The kind alone must not be enough to
    // reach the handler, and the sender still gets a failed response back.
    world.processor->Dispatch(std::make_shared<ZKLoginResponse>(), [&](const ZKRequestRecordPtr& r)
                              { refused = !r->IsSuccess && r->IsResponse(); });
    EXPECT_EQ(handled, 0);
    EXPECT_TRUE(refused);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(ZKRequestDispatch, RecordAsTellsClassesApart)
{
    const ZKRequestRecordPtr login = std::make_shared<ZKLoginResponse>();
    EXPECT_NE(ZKRecordAs<ZKLoginResponse>(login), nullptr);
    EXPECT_EQ(ZKRecordAs<ZKLoginRequest>(login), nullptr);
    EXPECT_EQ(ZKRecordAs<ZKCreateAccountResponse>(login), nullptr);
    // A null record gives null, so a caller can test the result without checking the record first.
    EXPECT_EQ(ZKRecordAs<ZKLoginResponse>(ZKRequestRecordPtr{}), nullptr);
}

TEST(ZKRequestDispatch, WithoutAProcessorTheSenderRefusesAndLogs)
{
    // The sender's processor is static state shared between tests, so it is cleared here and does
    // not depend on what ran before.
    ZKRequestSender::SetProcessor(nullptr);
    ZKLogCapture log;
    const ZKGetMailListResponse* seen = nullptr;
    ZKRequestRecordPtr held;
    ZKRequestSender::GetMailList(
        [&](const ZKRequestRecordPtr& r)
        {
            held = r;
            seen = ZKRecordAs<ZKGetMailListResponse>(r);
        });
    ASSERT_NE(seen, nullptr);
    EXPECT_FALSE(seen->IsSuccess);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(ZKRequestDispatch, TheKindsKeptLocalDoNotSync)
{
    const std::vector<Kind> local = {
        Kind::CreateAccount,       Kind::GetMailList,           Kind::RemoveMail,    Kind::UpdateQuest,
        Kind::GetBeginUserReward,  Kind::GetBugFixReward,       Kind::StartTutorial, Kind::ClearTutorial,
        Kind::GetCashShopItemList, Kind::GetFreeWeaponAdsReward};
    // Starts at 1, since 0 is not a request kind, and checks both ways: the ten listed kinds must
    // not sync and the others must.
    for (int32_t v = 1; v < ZKRequestKindCount; ++v)
    {
        const auto kind = static_cast<Kind>(v);
        const bool isLocal = std::find(local.begin(), local.end(), kind) != local.end();
        EXPECT_EQ(ZKRequestSyncs(kind), !isLocal) << ZKRequestKindName(kind);
    }
}

TEST(ZKRequestDispatch, AKindKeptLocalIsAnsweredWithoutASync)
{
    ZKRequestTestWorld world;
    // An empty handler counts as a success, because a response starts out successful.
    ASSERT_TRUE(world.processor->Register<Kind::StartTutorial>([](ZKRequestFrame<Kind::StartTutorial>&) {}));
    ASSERT_TRUE(world.processor->Register<Kind::SaveLocalData>([](ZKRequestFrame<Kind::SaveLocalData>&) {}));
    ZKRequestSender::StartTutorial(3, nullptr);
    EXPECT_EQ(world.syncs, 0);
    // The counterpart shows that the counter moves for a syncing kind, so the 0 above does not
    // come from a sync that never fires.
    ZKRequestSender::SaveLocalData(ZKSaveKind::AppEvaluation, nullptr);
    EXPECT_EQ(world.syncs, 1);
}
} // namespace
