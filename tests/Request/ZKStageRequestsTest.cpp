/*
 * Runs the main-stage, endless, side-mode and PvP requests through the processor and checks four
 * places at once: the answer, the save, the modules that mirror the save, and the recorded
 * analytics events. A handler changes the save and fills the response; the receiver then carries
 * that response into the goods, the inventory and the pending reward and tells the events. The
 * save and the modules hold separate counts, so a test that changes one by hand usually has to set
 * the other too. Where only the receiver matters, a test registers a handler of its own that gives
 * a fixed answer.
 */
#include "ZKContentsStates.h"
#include "ZKGameDataQuery.h"
#include "ZKGoodsState.h"
#include "ZKInventoryState.h"
#include "ZKRequestTestWorld.h"
#include "ZKStageHandlers.h"
#include "ZKStageReceivers.h"
#include "ZKStageTestRules.h"

#include "ZKAnalytics.h"
#include "ZKAnalyticsEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
using Kind = ZKRequestKind;
using EnterLevelResponse = ZKEnterNormalStageLevelResponse;
using EnterInfiniteResponse = ZKEnterNormalStageInfiniteResponse;
using ClearResponse = ZKClearNormalStageLevelResponse;

// Takes its clock, interval and maximum from ZKStageTestRules, so the goods module works out the
// same heart count from a stored time as the handlers do. Separate numbers here would make the two
// disagree.
struct HeartRules final : ZKIHeartRules
{
    int64_t UnixNow() const override { return ZKStageTestRules::Now; }
    int32_t HeartFillIntervalSec() const override { return ZKStageTestRules::Interval; }
    int32_t HeartMaxCount() const override { return ZKStageTestRules::MaxHearts; }
};

// Builds an item row as type T and hands it back through the base pointer, as the item table takes
// it. T must derive from ZKItemData; beyond the UID the row keeps its defaults.
template <class T> std::unique_ptr<ZKItemData> Row(uint32_t uid)
{
    auto row = std::make_unique<T>();
    row->UID = uid;
    return row;
}

// The main-stage requests through the real processor and receiver, over the
// plain test rules, the goods and inventory modules and the pending reward.
class ZKStageRequestsTest : public ::testing::Test
{
protected:
    ZKRequestTestWorld world;
    ZKStageTestRules rules;
    HeartRules heartRules;
    // Members are built in the order they are declared, so heartRules has to stay above goods,
    // which is constructed from it. The inventory is a pointer because it is created in SetUp,
    // after the item rows have been inserted.
    ZKItemCategory items;
    ZKGoodsState goods{heartRules};
    std::unique_ptr<ZKInventoryState> inventory;
    ZKContentsStateData states;
    int piggyFullMarks = 0;
    std::shared_ptr<ZKAnalytics::Recorder> events = std::make_shared<ZKAnalytics::Recorder>();
    std::shared_ptr<ZKAnalytics::Sink> previousSink;

    void SetUp() override
    {
        // The rules work on the world's account, so SetHearts() and HeartCount() act on the same
        // save that the handlers change.
        rules.data = world.data.get();
        for (uint32_t uid : {501u, 502u, 503u})
            items.Datas.Insert(uid, Row<ZKItemData_Boost>(uid));
        items.Datas.Insert(5u, Row<ZKItemData_Weapon>(5));
        inventory = std::make_unique<ZKInventoryState>(items);
        states.Init();
        ZKStageHandlers::Register(*world.processor, rules);
        // Most services are callables that look things up when a response arrives, so a test can
        // switch rules.heartFree halfway through and the receiver sees it. PiggyBankMaxGold is set
        // once here; a test that changes rules.piggyCap later would not reach the receiver.
        ZKStageReceivers::Services services;
        services.Goods = [this] { return &goods; };
        services.Inventory = [this] { return inventory.get(); };
        services.States = [this] { return &states; };
        services.Field = [this](int32_t level) { return rules.NormalField(level); };
        services.IsHeartFreeTime = [this] { return rules.heartFree; };
        // The 7 is the best level that events report, as "0007" in BestClearFieldLevel. It differs
        // from the 3 in the save on purpose of telling them apart: an event showing 0003 would
        // have bypassed this service.
        services.Player = [] { return ZKAnalyticsPlayer{"U-1", "A-1", 7}; };
        services.PiggyBankMaxGold = rules.piggyCap;
        services.MarkPiggyBankFull = [this] { ++piggyFullMarks; };
        ZKStageReceivers::Register(world.receiver, services);
        // The sink is shared by the whole process. The one it replaces is kept so that TearDown
        // can put it back, otherwise later tests would go on recording into this fixture's list.
        previousSink = ZKAnalytics::SetSink(events);

        // The starting goods are written twice, once into the save and once into the modules, and
        // the two must agree: 100 gold, one continue ticket, one booster 501, none of 502 and two
        // of 503. A best level of 3 makes level 4 the next open one and level 5 locked.
        auto& user = Account().UserData;
        user.Gold = 100;
        user.ContinueTicket = 1;
        user.BoostCount01 = 1;
        user.BoostCount02 = 0;
        user.BoostCount03 = 2;
        user.BestClearStageLevel = 3;
        rules.SetHearts(3);
        goods.SetGold(user.Gold);
        goods.SetContinueTicket(user.ContinueTicket);
        inventory->SetItem(501, 1, 0, 0);
        inventory->SetItem(503, 2, 0, 0);
        inventory->SetItem(5, 2, 0, 0);
        // Writes the starting values to the save, so that IsAccountDirty() in a test reports only
        // what its own requests changed.
        world.data->Update();
    }
    void TearDown() override { ZKAnalytics::SetSink(previousSink); }

    ZKLocalData_Account& Account() { return world.data->Account; }

    template <class Req> static std::shared_ptr<Req> Make() { return std::make_shared<Req>(); }

    template <class Resp> static std::shared_ptr<const Resp> Send(const ZKRequestRecordPtr& request)
    {
        return ZKRequestTestWorld::SendFor<Resp>(request);
    }
    std::shared_ptr<const EnterLevelResponse> Enter(int32_t level, bool useHeart = true,
                                                    std::vector<uint32_t> boosters = {}, uint32_t freeBooster = 0,
                                                    bool ignoreLock = false)
    {
        auto q = Make<ZKEnterNormalStageLevelRequest>();
        q->Level = level;
        q->UseHeart = useHeart;
        q->IgnoreLevelLock = ignoreLock;
        q->BoostIDList = std::move(boosters);
        q->FreeBoostID = freeBooster;
        return Send<EnterLevelResponse>(q);
    }
    std::shared_ptr<const ZKFailedNormalStageLevelResponse> Fail(int32_t level, bool giveUp, bool moved)
    {
        auto q = Make<ZKFailedNormalStageLevelRequest>();
        q->Level = level;
        q->IsGiveUp = giveUp;
        q->HasMoved = moved;
        return Send<ZKFailedNormalStageLevelResponse>(q);
    }
    std::shared_ptr<const ZKRevivalNormalStageLevelResponse> Revive(int32_t level, bool ads = false)
    {
        auto q = Make<ZKRevivalNormalStageLevelRequest>();
        q->Level = level;
        q->IsAds = ads;
        return Send<ZKRevivalNormalStageLevelResponse>(q);
    }
    std::shared_ptr<const ClearResponse> Clear(int32_t level, int32_t gold, ZKStageType type = ZKStageType::Normal,
                                               int32_t remainMoves = 0)
    {
        auto q = Make<ZKClearNormalStageLevelRequest>();
        q->Level = level;
        q->Gold = gold;
        q->StageType = type;
        q->RemainMoveCount = remainMoves;
        // Fixed for all clears. It has an effect on the watermelons of a summer clear, where 4
        // collected and 3 moves left make 7.
        q->PlayStats.CollectRed = 4;
        return Send<ClearResponse>(q);
    }
    std::vector<ZKAnalytics::Event> Named(const std::string& name) const
    {
        std::vector<ZKAnalytics::Event> found;
        for (const auto& e : events->GetEvents())
            if (e.name == name)
                found.push_back(e);
        return found;
    }
    static std::string Param(const ZKAnalytics::Event& e, const std::string& key)
    {
        for (const auto& [k, v] : e.parameters)
            if (k == key)
                return v;
        // A visible marker instead of an empty string, so a parameter that is missing cannot be
        // taken for one that was sent empty.
        return "<none>";
    }
    // The save written, then read back into memory as a new start would.
    void Reload()
    {
        world.data->Update();
        // Emptied first, so that a field the save does not carry cannot survive in memory and hide
        // the loss. Only the account is read back: goods, inventory and pending reward keep what
        // they hold.
        Account() = ZKLocalData_Account{};
        world.data->LoadAll();
    }
};

TEST_F(ZKStageRequestsTest, EntryRefusalsNameTheReasonAndChangeNothing)
{
    using E = EnterLevelResponse::Error;
    struct Case
    {
        const char* name;
        std::function<void(ZKStageTestRules&)> setUp;
        int32_t level;
        bool useHeart;
        std::vector<uint32_t> boosters;
        uint32_t freeBooster;
        bool ignoreLock;
        E error;
    };
    // Level 40 is sent with the lock ignored, which shows that a missing field refuses even a
    // debug entry. In the booster cases the list is refused as a whole: {501, 502} must not take
    // the 501 that is held, and {501, 501} asks for two where one is held.
    const Case cases[] = {
        {"level two past the best is locked", {}, 5, true, {}, 0, false, E::CannotJoinStage},
        {"a level without a field", {}, 40, true, {}, 0, true, E::CannotJoinStage},
        {"no heart left", [](ZKStageTestRules& r) { r.SetHearts(0); }, 2, true, {}, 0, false, E::NotEnoughHeart},
        {"a booster with none held", {}, 2, true, {501, 502}, 0, false, E::NotEnoughBoost},
        {"a booster the list names twice", {}, 2, true, {501, 501}, 0, false, E::NotEnoughBoost},
        {"an unknown booster", {}, 2, true, {777}, 0, false, E::NotEnoughBoost},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.setUp)
            c.setUp(rules);
        // Comes after the case's own set-up and before the copy, so neither the dirty flag nor the
        // comparison below picks up the change of hearts.
        world.data->Update();
        const ZKLocalData_Account before = Account();
        const auto r = Enter(c.level, c.useHeart, c.boosters, c.freeBooster, c.ignoreLock);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->IsSuccess);
        EXPECT_EQ(r->ErrorCode, c.error);
        EXPECT_FALSE(world.data->IsAccountDirty());
        // Compares the whole account as text, so a stray change in any field that is written to
        // the save shows up, not only in hearts and boosters.
        EXPECT_EQ(ZKSaveJson::Write(Account()), ZKSaveJson::Write(before));
        rules.SetHearts(3);
    }
}

TEST_F(ZKStageRequestsTest, EntriesThatPassSpendAHeartAndTheBoostersButNotTheFreeOne)
{
    struct Case
    {
        const char* name;
        int32_t level;
        bool useHeart;
        bool heartFree;
        bool ignoreLock;
        int32_t hearts;
        int32_t heartsAfter;
    };
    // The last two cases start with 0 hearts and still pass, since nothing has to be paid. They
    // also show that the count stays at 0 and does not turn negative.
    const Case cases[] = {
        {"the next level", 4, true, false, false, 3, 2},
        {"a level below the best", 1, true, false, false, 3, 2},
        {"a locked level from the debug console", 9, true, false, true, 3, 2},
        {"no heart asked", 2, false, false, false, 0, 0},
        {"during the unlimited-heart time", 2, true, true, false, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        rules.SetHearts(c.hearts);
        rules.heartFree = c.heartFree;
        Account().UserData.BoostCount01 = 1;
        Account().UserData.BoostCount03 = 2;
        const int32_t entries = Account().UserData.TotalEnterStageCount;
        // Booster 502 is the free one: none is held and none is asked.
        const auto r = Enter(c.level, c.useHeart, {501, 502, 503}, 502, c.ignoreLock);
        ASSERT_TRUE(r && r->IsSuccess);
        EXPECT_EQ(rules.HeartCount(), c.heartsAfter);
        EXPECT_EQ(Account().UserData.BoostCount01, 0);
        EXPECT_EQ(Account().UserData.BoostCount02, 0);
        EXPECT_EQ(Account().UserData.BoostCount03, 1);
        EXPECT_EQ(Account().UserData.TotalEnterStageCount, entries + 1);
        EXPECT_EQ(r->TotalEnterStageCount, entries + 1);
        EXPECT_EQ(Account().OnlyClientData.LastTryStageLevel, c.level);
        EXPECT_EQ(r->StageMapUID, 1000u + uint32_t(c.level));
        // UsedHeart repeats what the request asked for. In the unlimited-heart case it is true
        // although the count did not change, so it must not be read as proof that a heart was
        // spent.
        EXPECT_EQ(r->UsedHeart, c.useHeart);
        EXPECT_TRUE(world.data->IsAccountDirty());
    }
}

TEST_F(ZKStageRequestsTest, TheEndlessModeOpensAfterTheLastLevelAndKeepsItsLevelUntilCleared)
{
    using E = EnterInfiniteResponse::Error;
    auto enter = [&]
    {
        auto q = Make<ZKEnterNormalStageInfiniteRequest>();
        return Send<EnterInfiniteResponse>(q);
    };
    auto r = enter();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ErrorCode, E::CannotJoinStage);

    // Level 10 is the last normal level in the test rules, and the endless mode opens once it has
    // been cleared. The fixture's best level of 3 is why the first call was refused.
    Account().UserData.BestClearStageLevel = 10;
    rules.SetHearts(0);
    r = enter();
    EXPECT_EQ(r->ErrorCode, E::NotEnoughHeart);

    // Two hearts pay for exactly two entries. Pick 1 selects level 12 and pick 0 level 11, so the
    // second entry would answer 11 if it drew again instead of using the kept level.
    rules.SetHearts(2);
    rules.infinitePick = 1;
    r = enter();
    ASSERT_TRUE(r->IsSuccess);
    EXPECT_EQ(r->Level, 12);
    rules.infinitePick = 0;
    r = enter();
    EXPECT_EQ(r->Level, 12) << "the same endless level again until it is cleared";
    EXPECT_EQ(rules.HeartCount(), 0);

    auto clear = Make<ZKClearNormalStageInfiniteRequest>();
    clear->Level = 12;
    clear->Gold = 10;
    const auto c = Send<ZKClearNormalStageInfiniteResponse>(clear);
    ASSERT_TRUE(c && c->IsSuccess);
    EXPECT_EQ(c->Star, 3);
    EXPECT_EQ(Account().UserData.TotalDecoStarCount, 0) << "endless clears give no decoration stars";
    // Zero stands for no kept level, which makes the next entry draw afresh. The best level stays
    // at 10 although level 12 was cleared, because endless levels do not count towards it.
    EXPECT_EQ(Account().OnlyClientData.InfiniteStageLevel, 0);
    EXPECT_EQ(Account().UserData.BestClearStageLevel, 10);
    EXPECT_EQ(enter()->Level, 11) << "a new level is drawn after a clear";
}

// The lobby draws the endless level before its enter popup: the draw keeps
// the level and pays for nothing, the entry then plays that same level.
TEST_F(ZKStageRequestsTest, AnEndlessDrawKeepsTheLevelTheEntryThenPlays)
{
    auto draw = [&]
    {
        auto q = Make<ZKEnterNormalStageInfiniteRequest>();
        q->DrawOnly = true;
        return Send<EnterInfiniteResponse>(q);
    };
    EXPECT_FALSE(draw()->IsSuccess) << "no endless stage before the last level";
    EXPECT_EQ(Account().OnlyClientData.InfiniteStageLevel, 0);

    struct Case
    {
        const char* name;
        int32_t kept;
        size_t pick;
        int32_t expected;
    };
    // Three states of the kept level: 0 draws level 12 through pick 1, 11 is still valid and wins
    // over pick 1, and 99 is not among the endless levels, so pick 0 replaces it with 11.
    for (const Case c : {Case{"none kept: drawn", 0, 1, 12}, Case{"kept: the same", 11, 1, 11},
                         Case{"kept gone from the list: drawn", 99, 0, 11}})
    {
        SCOPED_TRACE(c.name);
        Account().UserData.BestClearStageLevel = 10;
        Account().UserData.TotalEnterStageCount = 5;
        Account().OnlyClientData.InfiniteStageLevel = c.kept;
        Account().OnlyClientData.LastTryStageLevel = 0;
        rules.SetHearts(0);
        rules.infinitePick = c.pick;
        world.data->Update();
        events->Clear();
        const auto r = draw();
        ASSERT_TRUE(r && r->IsSuccess) << "a draw needs no heart";
        EXPECT_TRUE(r->DrawOnly);
        EXPECT_EQ(r->Level, c.expected);
        EXPECT_EQ(r->StageMapUID, 1000u + uint32_t(c.expected));
        EXPECT_EQ(Account().OnlyClientData.InfiniteStageLevel, c.expected);
        EXPECT_EQ(Account().OnlyClientData.LastTryStageLevel, 0) << "nothing is in play";
        EXPECT_EQ(Account().UserData.TotalEnterStageCount, 5);
        EXPECT_EQ(events->Count("lvli_EnterInfiniteStage"), 0u);
        // Only a change of the kept level may touch the save. 0 to 12 and 99 to 11 do, while 11 to
        // 11 leaves the account as it was written.
        EXPECT_EQ(world.data->IsAccountDirty(), c.kept != c.expected) << "a new level is saved";

        rules.SetHearts(1);
        // The pick is moved on before the real entry, so the entry cannot match the draw merely by
        // using the same index again. The one heart is spent now, not at the draw.
        rules.infinitePick = c.pick + 1;
        const auto entered = Send<EnterInfiniteResponse>(Make<ZKEnterNormalStageInfiniteRequest>());
        ASSERT_TRUE(entered && entered->IsSuccess);
        EXPECT_FALSE(entered->DrawOnly);
        EXPECT_EQ(entered->Level, c.expected) << "the entry plays the drawn level";
        EXPECT_EQ(rules.HeartCount(), 0);
    }
}

TEST_F(ZKStageRequestsTest, AGiveUpBeforeTheFirstMoveAloneGivesTheHeartBack)
{
    struct Case
    {
        bool giveUp, moved, heartFree;
        int32_t heartsAfter;
    };
    // The entry takes the count from 3 to 2, and only the first case brings it back to 3. A move
    // made, a plain failure or the unlimited-heart time each keep it at 2.
    for (const Case c : {Case{true, false, false, 3}, {true, true, false, 2}, {false, true, false, 2},
                         {true, false, true, 2}})
    {
        SCOPED_TRACE(std::to_string(c.giveUp) + std::to_string(c.moved) + std::to_string(c.heartFree));
        rules.SetHearts(3);
        rules.heartFree = false;
        ASSERT_TRUE(Enter(4)->IsSuccess);
        // Switched on after the entry, so a heart was really paid. A give-up during the unlimited
        // time returns none, whatever the entry cost.
        rules.heartFree = c.heartFree;
        const auto r = Fail(4, c.giveUp, c.moved);
        ASSERT_TRUE(r && r->IsSuccess);
        EXPECT_EQ(rules.HeartCount(), c.heartsAfter);
        EXPECT_EQ(Account().OnlyClientData.LastTryStageLevel, 0);
        EXPECT_EQ(r->StageVersion, 20260004);
    }
}

TEST_F(ZKStageRequestsTest, ARevivalCostsATicketThenGoldOrNothingWithAnAdvert)
{
    using E = ZKRevivalNormalStageLevelResponse::Error;
    struct Case
    {
        const char* name;
        int32_t tickets, gold;
        bool ads, success;
        int32_t ticketsAfter, goldAfter, ticketChange, goldChange;
    };
    // A ticket is used before gold, and the price in gold is 90: 100 leaves 10, while 89 is one
    // short and stays untouched. None of the cases enters the level first, so a revival does not
    // depend on an entry as a clear does.
    const Case cases[] = {
        {"two tickets and no gold", 2, 0, false, true, 1, 0, -1, 0},
        {"no ticket, enough gold", 0, 100, false, true, 0, 10, 0, -90},
        {"no ticket, too little gold", 0, 89, false, false, 0, 89, 0, 0},
        {"an advert", 0, 0, true, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Account().UserData.ContinueTicket = c.tickets;
        Account().UserData.Gold = c.gold;
        // The module is set to the same amounts as the save, because the receiver's result is
        // compared with the save's count after the revival.
        goods.SetGold(c.gold);
        goods.SetContinueTicket(c.tickets);
        world.data->Update();
        const auto r = Revive(4, c.ads);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->IsSuccess, c.success);
        if (!c.success)
        {
            EXPECT_EQ(r->ErrorCode, E::IsNotEnoughGold);
        }
        EXPECT_EQ(Account().UserData.ContinueTicket, c.ticketsAfter);
        EXPECT_EQ(Account().UserData.Gold, c.goldAfter);
        EXPECT_EQ(r->ContinueTicketChange, c.ticketChange);
        EXPECT_EQ(r->GoldChange, c.goldChange);
        EXPECT_EQ(goods.GetGold(), c.goldAfter) << "the goods module follows the save";
        EXPECT_EQ(goods.GetContinueTicket(), c.ticketsAfter);
        // An advert revival succeeds without moving any goods, so like a refusal it leaves nothing
        // to save.
        EXPECT_EQ(world.data->IsAccountDirty(), c.success && !c.ads);
    }
}

TEST_F(ZKStageRequestsTest, AClearPaysByStageTypeAndCollectionEffects)
{
    struct Case
    {
        const char* name;
        int32_t level;
        ZKStageType type;
        std::map<std::pair<ZKStageEffect, bool>, int32_t> effects;
        int32_t gold, chocolate, stars, bonusGold;
    };
    // Effects on gold are percentages and the bonus is rounded up: 10 percent of 95 is 9.5 and
    // pays 10, 5 percent is 4.75 and pays 5. The two hard-effect cases share the same effects and
    // differ only in the stage type, so the step from 95 to 100 gold comes from the Super stage
    // alone.
    const Case cases[] = {
        {"level 1 gives two stars", 1, ZKStageType::Normal, {}, 95, 1, 2, 0},
        {"ten percent more gold rounds up", 2, ZKStageType::Normal, {{{ZKStageEffect::StageClearGold, true}, 10}}, 105,
         1, 3, 10},
        {"a normal stage ignores the hard effects", 2, ZKStageType::Normal,
         {{{ZKStageEffect::HardStageClearGold, false}, 5},
          {{ZKStageEffect::HardStageClearChoco, false}, 2},
          {{ZKStageEffect::HardStageClearStar, false}, 1}},
         95, 1, 3, 0},
        {"a super stage uses them", 2, ZKStageType::Super,
         {{{ZKStageEffect::HardStageClearGold, false}, 5},
          {{ZKStageEffect::HardStageClearChoco, false}, 2},
          {{ZKStageEffect::HardStageClearStar, false}, 1}},
         100, 7, 9, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        rules.effects = c.effects;
        // A copy, not a reference, since the checks below compare it with the live account. Totals
        // carry over from case to case, which is why differences are checked and not absolute
        // values.
        const ZKLocalUserData before = Account().UserData;
        ASSERT_TRUE(Enter(c.level)->IsSuccess);
        const auto r = Clear(c.level, 95, c.type);
        ASSERT_TRUE(r && r->IsSuccess);
        EXPECT_EQ(r->Gold, c.gold);
        EXPECT_EQ(r->BonusGold, c.bonusGold);
        EXPECT_EQ(r->Chocolate, c.chocolate);
        EXPECT_EQ(r->Star, c.stars);
        const auto& user = Account().UserData;
        EXPECT_EQ(user.Gold - before.Gold, c.gold);
        EXPECT_EQ(user.Chocolate - before.Chocolate, c.chocolate);
        EXPECT_EQ(user.TotalStarCount - before.TotalStarCount, c.stars);
        EXPECT_EQ(user.TotalDecoStarCount - before.TotalDecoStarCount, c.stars);
        EXPECT_EQ(user.TotalClearStageCount - before.TotalClearStageCount, 1);
        EXPECT_EQ(user.BestClearStageLevel, 3) << "a level at or below the best leaves it";
        EXPECT_FALSE(r->NewSNSPost);
    }
}

TEST_F(ZKStageRequestsTest, ANewBestLevelOnTheIntervalIsPostedAndWaitsInThePendingReward)
{
    // With 4 as the best level, clearing 5 is both a new best and a level on the posting interval.
    // The clears at or below the best in the test above give no post.
    Account().UserData.BestClearStageLevel = 4;
    rules.summer = true;
    ASSERT_TRUE(Enter(5)->IsSuccess);
    const auto r = Clear(5, 40, ZKStageType::Hard, 3);
    ASSERT_TRUE(r && r->IsSuccess);
    EXPECT_EQ(Account().UserData.BestClearStageLevel, 5);
    ASSERT_TRUE(r->NewSNSPost);
    EXPECT_EQ(r->NewSNSPost->TypeValue01, 5);
    EXPECT_EQ(r->Watermelone, 4 + 3);
    EXPECT_EQ(Account().UserData.Watermelone, 7);
    EXPECT_EQ(r->PiggyGoldAdded, 80);
    EXPECT_EQ(rules.chocoUnlocks, std::vector<int32_t>{5});
    ASSERT_TRUE(r->QuestUpdateList);
    EXPECT_EQ(r->QuestUpdateList->size(), 2u);

    // This points at the live entry inside states, so the checks after the second clear see its
    // new totals without asking for it again.
    const auto* pending = states.PendingReward();
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->RewardGold, r->Gold);
    EXPECT_EQ(pending->RewardStar, 5);
    EXPECT_EQ(pending->RewardChoco, 3);
    EXPECT_EQ(pending->RewardWatermelone, 7);
    EXPECT_EQ(pending->SnsUID, r->NewSNSPost->ItemUID);

    // A second clear without the lobby: totals add up, the last amounts and
    // the post are the second clear's.
    ASSERT_TRUE(Enter(2)->IsSuccess);
    // Level 2 is below the best of 5 and makes no post, so SnsUID must go back to 0. If the first
    // post's id stayed, the lobby would be told of it together with the wrong clear.
    const auto second = Clear(2, 10);
    EXPECT_EQ(pending->RewardGold, r->Gold + second->Gold);
    EXPECT_EQ(pending->LastGold, second->Gold);
    EXPECT_EQ(pending->LastStar, 3);
    EXPECT_EQ(pending->SnsUID, 0);
}

TEST_F(ZKStageRequestsTest, APiggyBankAtItsCapGainsNothingAndIsMarkedFullOnlyWhenItFilled)
{
    // The cap is 1000, so only 10 of what this clear would add still fit.
    Account().UserData.PiggyGold = 990;
    ASSERT_TRUE(Enter(2)->IsSuccess);
    auto r = Clear(2, 30);
    EXPECT_EQ(r->PiggyGoldAdded, 10);
    EXPECT_EQ(r->PiggyGold, 1000);
    EXPECT_EQ(piggyFullMarks, 1);
    // The bank is already full when this clear arrives. The mark must stay at 1, as it belongs to
    // the clear that reached the cap and not to each clear that finds it full.
    ASSERT_TRUE(Enter(2)->IsSuccess);
    r = Clear(2, 30);
    EXPECT_EQ(r->PiggyGoldAdded, 0);
    EXPECT_EQ(piggyFullMarks, 1);
}

TEST_F(ZKStageRequestsTest, AClearOfALevelWithoutAFieldIsRefused)
{
    // Set by hand because Enter() refuses level 40. With the level recorded as in play, the clear
    // cannot be turned down for lacking an entry, which leaves the missing field as the reason.
    Account().OnlyClientData.LastTryStageLevel = 40;
    world.data->Update();
    const auto r = Clear(40, 50);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->IsSuccess);
    EXPECT_FALSE(world.data->IsAccountDirty());
    EXPECT_EQ(Account().UserData.Gold, 100);
}

TEST_F(ZKStageRequestsTest, AClearSavedBeforeTheAppEndedIsNotPaidAgainWhenThePlayIsResumed)
{
    ASSERT_TRUE(Enter(4)->IsSuccess);
    ASSERT_TRUE(Clear(4, 50)->IsSuccess);
    Reload();
    // Taken after the reload, so it holds what was really written. The first clear ended the play
    // in the save as well, and that is what makes the repeated clear fail even after a new start.
    const ZKLocalUserData afterFirst = Account().UserData;
    EXPECT_EQ(afterFirst.BestClearStageLevel, 4);

    // The stored play of level 4 is replayed and ends in the same clear.
    const auto again = Clear(4, 50);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->IsSuccess);
    EXPECT_EQ(ZKSaveJson::Write(Account().UserData), ZKSaveJson::Write(afterFirst));
    EXPECT_FALSE(world.data->IsAccountDirty());
}

TEST_F(ZKStageRequestsTest, EnterFailReviveClearMovesTheGoodsTheSameWithAReloadBetweenAnyTwoSteps)
{
    // Hearts go 3, 2, 2, 1, 1, 2: each entry spends one, the moved failure returns none and the
    // clear gives one back. Booster 501 is used up by the first entry and 503 by both. The revival
    // takes the only ticket, so the 100 gold is untouched until the clear adds 60.
    const std::vector<std::function<bool()>> steps = {
        [&] { return Enter(4, true, {501, 503})->IsSuccess; },
        [&] { return Fail(4, false, true)->IsSuccess; },
        [&] { return Enter(4, true, {503})->IsSuccess; },
        [&] { return Revive(4)->IsSuccess; },
        [&] { return Clear(4, 60)->IsSuccess; },
    };
    const ZKLocalData_Account start = Account();
    std::string expected;
    // Round -1 never reloads and provides the text the others must match; rounds 0 to 4 reload
    // after that step. The casts to int matter: compared with an unsigned size, -1 would become a
    // huge value and the loop would not run at all.
    for (int reloadAfter = -1; reloadAfter < int(steps.size()); ++reloadAfter)
    {
        SCOPED_TRACE("reload after step " + std::to_string(reloadAfter));
        // Puts back the save and the pending reward, but not the goods and inventory modules,
        // which run on from round to round. For that reason the checks below leave those modules
        // out.
        Account() = start;
        states.Reset();
        for (int i = 0; i < int(steps.size()); ++i)
        {
            ASSERT_TRUE(steps[i]()) << "step " << i;
            if (i == reloadAfter)
                Reload();
        }
        const auto& user = Account().UserData;
        // Two hearts spent, one given back by the clear; one ticket for the revival.
        EXPECT_EQ(rules.HeartCount(), 2);
        EXPECT_EQ(user.BoostCount01, 0);
        EXPECT_EQ(user.BoostCount03, 0);
        EXPECT_EQ(user.ContinueTicket, 0);
        EXPECT_EQ(user.Gold, 100 + 60);
        EXPECT_EQ(user.TotalStarCount, 3);
        EXPECT_EQ(user.BestClearStageLevel, 4);
        EXPECT_EQ(user.TotalEnterStageCount, 2);
        EXPECT_EQ(user.TotalClearStageCount, 1);
        EXPECT_EQ(Account().OnlyClientData.LastTryStageLevel, 0);
        const auto* pending = states.PendingReward();
        EXPECT_EQ(pending->LastGold, 60);
        EXPECT_EQ(pending->LastStar, 3);
        EXPECT_EQ(pending->LastChoco, 1);
        // Brings every round to the same point, an account just read from the save, before its
        // text is compared.
        Reload();
        const std::string saved = ZKSaveJson::Write(Account());
        if (expected.empty())
            expected = saved;
        EXPECT_EQ(saved, expected);
    }
}

TEST_F(ZKStageRequestsTest, TheReceiverTakesEveryChosenBoosterItHoldsAndSkipsOnlyTheMissingOne)
{
    // The inventory lacks booster 502 although the save holds one.
    Account().UserData.BoostCount02 = 1;
    // The missing booster is named first on purpose of the check: a receiver that stopped at the
    // first one it cannot find would leave 501 and 503 uncounted.
    const auto r = Enter(4, true, {502, 501, 503});
    ASSERT_TRUE(r && r->IsSuccess);
    EXPECT_EQ(inventory->FindItemByUID(501)->GetCount(), 0);
    EXPECT_EQ(inventory->FindItemByUID(503)->GetCount(), 1);
    EXPECT_EQ(goods.GetHeartChargeTime(), Account().UserData.HeartModifyTimeSec);
    ASSERT_FALSE(events->GetEvents().empty());
    EXPECT_EQ(events->GetEvents().back().name, "lvlg_EnterGeneralStage");
}

TEST_F(ZKStageRequestsTest, AnEntryTellsEachBoosterAndTheHeartItSpent)
{

    // Two boosters chosen, one of them free: one booster and the heart are spent.
    ASSERT_TRUE(Enter(4, true, {501, 503}, 503)->IsSuccess);
    const auto boosters = Named("itemuse_Booster");
    ASSERT_EQ(boosters.size(), 1u);
    EXPECT_EQ(Param(boosters[0], "ItemName"), "booster_" + std::to_string(ZKGameDataQuery::GetBoosterItemIndex(501)));
    // Amounts are padded to six digits and levels to four. TotalAmount is what remains after the
    // spend, here 1 - 1 = 0, and Place joins mode, stage type and level.
    EXPECT_EQ(Param(boosters[0], "UseAmount"), "000001");
    EXPECT_EQ(Param(boosters[0], "TotalAmount"), "000000");
    EXPECT_EQ(Param(boosters[0], "Place"), "general_Normal_0004");
    EXPECT_EQ(Param(boosters[0], "UserID"), "U-1");
    EXPECT_EQ(Param(boosters[0], "BestClearFieldLevel"), "0007");
    auto hearts = Named("itemuse_Heart");
    ASSERT_EQ(hearts.size(), 1u);
    EXPECT_EQ(Param(hearts[0], "ItemName"), "heart");
    EXPECT_EQ(Param(hearts[0], "UseAmount"), "000001");
    EXPECT_EQ(Param(hearts[0], "TotalAmount"), ZKAnalyticsEvents::Padded(goods.GetHeartCount(), 6));
    EXPECT_EQ(Param(hearts[0], "Place"), "general_Normal_0004");
    EXPECT_EQ(events->GetEvents().back().name, "lvlg_EnterGeneralStage") << "after the spends";

    // No heart spent: none told, in or out of the free heart time.
    events->Clear();
    // The two calls reach the same result in different ways: the first does not ask for a heart,
    // the second asks for one while hearts are free. Judging by the request alone would report a
    // heart for the second.
    ASSERT_TRUE(Enter(2, false)->IsSuccess);
    rules.heartFree = true;
    ASSERT_TRUE(Enter(4, true)->IsSuccess);
    EXPECT_TRUE(Named("itemuse_Heart").empty());
    rules.heartFree = false;

    // The endless mode's entry spends one too, at its own place.
    events->Clear();
    Account().UserData.BestClearStageLevel = 10;
    rules.SetHearts(3);
    const auto endless = Send<EnterInfiniteResponse>(Make<ZKEnterNormalStageInfiniteRequest>());
    ASSERT_TRUE(endless && endless->IsSuccess);
    hearts = Named("itemuse_Heart");
    ASSERT_EQ(hearts.size(), 1u);
    EXPECT_EQ(Param(hearts[0], "Place"), ZKAnalyticsEvents::StagePlace("infinite", "Normal", endless->Level));
}

TEST_F(ZKStageRequestsTest, ARevivalTellsTheTicketOrTheGoldItSpentAtTheStagesPlace)
{
    struct Case
    {
        const char* name;
        bool endless, ads;
        int32_t tickets, gold;
        const char* event; // nullptr: nothing spent, nothing told
        const char* item;
        const char* used;
        const char* total;
        const char* place;
    };
    // The totals are those after the 90 gold or the one ticket is taken: 100 leaves 000010, 95
    // leaves 000005, and two tickets leave 000001. The gold cases hold no ticket, since a ticket
    // would be used first.
    const Case cases[] = {
        {"a ticket", false, false, 2, 0, "itemuse_ContinueTicket", "ContinueTicket", "000001", "000001",
         "general_Hard_0004"},
        {"gold", false, false, 0, 100, "itemuse_Gold", "gold", "000090", "000010", "general_Hard_0004"},
        {"an advert", false, true, 0, 100, nullptr, "", "", "", ""},
        {"a ticket, endless", true, false, 1, 0, "itemuse_ContinueTicket", "ContinueTicket", "000001",
         "000000", "infinite_Hard_0004"},
        {"gold, endless", true, false, 0, 95, "itemuse_Gold", "gold", "000090", "000005",
         "infinite_Hard_0004"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        events->Clear();
        Account().UserData.ContinueTicket = c.tickets;
        Account().UserData.Gold = c.gold;
        goods.SetGold(c.gold);
        goods.SetContinueTicket(c.tickets);
        world.data->Update();
        // A Hard level-4 revival of either mode.
        const auto revive = [&]<class Req, class Resp>()
        {
            auto q = Make<Req>();
            q->Level = 4;
            q->IsAds = c.ads;
            q->StageType = ZKStageType::Hard;
            const auto r = Send<Resp>(q);
            return r && r->IsSuccess;
        };
        const bool ok =
            c.endless
                ? revive.template
                  operator()<ZKRevivalNormalStageInfiniteRequest, ZKRevivalNormalStageInfiniteResponse>()
                : revive.template
                  operator()<ZKRevivalNormalStageLevelRequest, ZKRevivalNormalStageLevelResponse>();
        ASSERT_TRUE(ok);
        const auto tickets = Named("itemuse_ContinueTicket");
        const auto gold = Named("itemuse_Gold");
        // This case has to leave the loop here, because building a std::string from the null event
        // name further down would be undefined behaviour.
        if (!c.event)
        {
            EXPECT_TRUE(tickets.empty());
            EXPECT_TRUE(gold.empty());
            continue;
        }
        const auto& spent = std::string(c.event) == "itemuse_Gold" ? gold : tickets;
        // Counts both kinds together, so a revival paid with a ticket that also reported gold
        // would fail here.
        EXPECT_EQ(tickets.size() + gold.size(), 1u) << "one spend, one event";
        ASSERT_EQ(spent.size(), 1u);
        const auto& e = spent[0];
        EXPECT_EQ(Param(e, "UserID"), "U-1");
        EXPECT_EQ(Param(e, "AuthID"), "A-1");
        EXPECT_EQ(Param(e, "ItemName"), c.item);
        EXPECT_EQ(Param(e, "UseAmount"), c.used);
        EXPECT_EQ(Param(e, "TotalAmount"), c.total);
        EXPECT_EQ(Param(e, "Place"), c.place);
        EXPECT_EQ(Param(e, "BestClearFieldLevel"), "0007");
        // The seven are the parameters checked above, so an extra or a doubled one is noticed as
        // well.
        EXPECT_EQ(e.parameters.size(), 7u);
        EXPECT_NE(events->GetEvents().back().name, c.event)
            << "the revival's own event comes after the spend";
    }
}

TEST_F(ZKStageRequestsTest, AnEntryWithoutAHeartLogsOnlyOnLevelOne)
{
    // Without a heart, level 2 tells nothing at all, while level 1 still tells its entry. The size
    // check comes before the index, as an empty list has no element 0.
    ASSERT_TRUE(Enter(2, false)->IsSuccess);
    EXPECT_TRUE(events->GetEvents().empty());
    ASSERT_TRUE(Enter(1, false)->IsSuccess);
    ASSERT_EQ(events->GetEvents().size(), 1u);
    EXPECT_EQ(events->GetEvents()[0].name, "lvlg_EnterGeneralStage");
}

// The goods a clear or a won match pays are told as earned, at the play's
// place, with the totals after them; the ticket modes tell their gold last.
TEST_F(ZKStageRequestsTest, EveryPlayThatPaysGoodsTellsThemAsEarnedAtItsPlace)
{
    // Keeps just the events for earned goods and turns each into one line of name, item, amount,
    // total and place. Comparing whole lists then checks the order and the absence of extra events
    // along with the values.
    const auto earned = [&]
    {
        std::vector<std::string> lines;
        for (const auto& e : events->GetEvents())
            if (e.name.starts_with("itemern_"))
                lines.push_back(e.name + " " + Param(e, "ItemName") + " " + Param(e, "RewardAmount") + " " +
                                Param(e, "TotalAmount") + " " + Param(e, "Place"));
        return lines;
    };
    const auto pad = [](int64_t n) { return ZKAnalyticsEvents::Padded(n, 6); };

    // A main stage: its watermelons, gold and chocolate, in that order.
    ASSERT_TRUE(Enter(2)->IsSuccess);
    // Drops what the entry told, so the list starts with the clear.
    events->Clear();
    const auto clear = Clear(2, 30, ZKStageType::Hard);
    ASSERT_TRUE(clear && clear->IsSuccess);
    std::vector<std::string> expected;
    // A clear without watermelons must not report an amount of zero, so the line is expected only
    // when some were paid. The totals are read from goods after the clear and therefore include
    // it.
    if (clear->Watermelone > 0)
        expected.push_back("itemern_Watermelone melon " + pad(clear->Watermelone) + " " +
                           pad(goods.GetWatermelone()) + " general_Hard_0002");
    expected.push_back("itemern_Gold gold " + pad(clear->Gold) + " " + pad(goods.GetGold()) + " general_Hard_0002");
    expected.push_back("itemern_Choco choco " + pad(clear->Chocolate) + " " + pad(goods.GetChocolate()) +
                       " general_Hard_0002");
    EXPECT_EQ(earned(), expected);

    // The ticket modes and a won match, answered as the test says.
    world.processor->Register<Kind::ClearPuzzleStage_Level>(
        [](ZKRequestFrame<Kind::ClearPuzzleStage_Level>& f)
        {
            f.GetResponse().Level = 3;
            f.GetResponse().RewardGold = 25;
        });
    world.processor->Register<Kind::ClearTriPeaksStage_Level>(
        [](ZKRequestFrame<Kind::ClearTriPeaksStage_Level>& f)
        {
            f.GetResponse().Level = 6;
            f.GetResponse().RewardGold = 5;
        });
    world.processor->Register<Kind::ClearMergeMatch>(
        [](ZKRequestFrame<Kind::ClearMergeMatch>& f)
        {
            f.GetResponse().Level = 2;
            f.GetResponse().RewardGold = 15;
        });
    world.processor->Register<Kind::ResultPvp>([](ZKRequestFrame<Kind::ResultPvp>& f)
                                               { f.GetResponse().RewardGold = 20; });
    struct Case
    {
        const char* name;
        std::function<bool()> send;
        int32_t gold;
        const char* place;
        const char* playEvent; // told before the gold
    };
    // The fixed answers above touch no save, so the totals rise only because the receiver adds
    // RewardGold to goods. The level in each place comes from the answer, as the requests leave
    // theirs unset; PvP has neither stage type nor level in its place.
    const Case cases[] = {
        {"puzzle", [&] { return Send<ZKClearPuzzleStageLevelResponse>(Make<ZKClearPuzzleStageLevelRequest>())->IsSuccess; },
         25, "pzgeneral_Normal_0003", "pzlv_ClearPuzzleStageLevel"},
        {"TriPeaks",
         [&] { return Send<ZKClearTriPeaksStageLevelResponse>(Make<ZKClearTriPeaksStageLevelRequest>())->IsSuccess; },
         5, "tps_Normal_0006", "tplv_ClearTriPeaksStageLevel"},
        {"Merge Match", [&] { return Send<ZKClearMergeMatchResponse>(Make<ZKClearMergeMatchRequest>())->IsSuccess; },
         15, "mm_Normal_0002", "mm_ClearMergeMatch"},
        {"PvP", [&] { return Send<ZKResultPvpResponse>(Make<ZKResultPvpRequest>())->IsSuccess; }, 20, "pvp",
         nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        events->Clear();
        ASSERT_TRUE(c.send());
        EXPECT_EQ(earned(), std::vector<std::string>{"itemern_Gold gold " + pad(c.gold) + " " + pad(goods.GetGold()) +
                                                     " " + c.place});
        if (c.playEvent)
        {
            // This must stop the test, since with fewer than two events the unsigned size() - 2
            // below would wrap around to a huge index.
            ASSERT_GE(events->GetEvents().size(), 2u);
            EXPECT_EQ(events->GetEvents().back().name, "itemern_Gold");
            EXPECT_EQ(events->GetEvents()[events->GetEvents().size() - 2].name, c.playEvent);
        }
    }
}

TEST_F(ZKStageRequestsTest, ATicketModesClearWaitsInThePendingRewardWithItsBundle)
{
    world.processor->Register<Kind::ClearPuzzleStage_Level>(
        [](ZKRequestFrame<Kind::ClearPuzzleStage_Level>& f)
        {
            f.GetResponse().Level = 3;
            f.GetResponse().RewardGold = 0;
            f.GetResponse().ClearReward = std::make_shared<ZKRewardResult>();
            // Two more of booster 503 on top of the two from SetUp make the 4 expected below. With
            // RewardGold at 0 the bundle is the only thing this clear brings.
            f.GetResponse().ClearReward->ItemList = std::vector<ZKItemGrant>{{503, 2}};
        });
    world.processor->Register<Kind::ClearMergeMatch>(
        [](ZKRequestFrame<Kind::ClearMergeMatch>& f) { f.GetResponse().RewardGold = 0; });
    const int32_t gold = goods.GetGold();
    ASSERT_TRUE(Send<ZKClearPuzzleStageLevelResponse>(Make<ZKClearPuzzleStageLevelRequest>())->IsSuccess);
    const auto* pending = states.PendingReward();
    EXPECT_TRUE(pending->HasAny()) << "a bundle alone is something to show";
    EXPECT_TRUE(pending->RewardBundle);
    EXPECT_EQ(inventory->FindItemByUID(503)->GetCount(), 4);
    EXPECT_EQ(events->Count("pzlv_ClearPuzzleStageLevel"), 1u);

    ASSERT_TRUE(Send<ZKClearMergeMatchResponse>(Make<ZKClearMergeMatchRequest>())->IsSuccess);
    EXPECT_EQ(goods.GetGold(), gold) << "a Merge Match clear without gold changes none";

    // A season reward brings its grant into the modules.
    world.processor->Register<Kind::GetRankRewardMergeMatch>(
        [](ZKRequestFrame<Kind::GetRankRewardMergeMatch>& f)
        {
            f.GetResponse().Reward = std::make_shared<ZKRewardResult>();
            f.GetResponse().Reward->GoldChange = 40;
        });
    // The 40 gold reaches the goods module through the reward's GoldChange. It is not added to the
    // pending reward, whose gold stays at 0 below, so the lobby does not present it as clear gold.
    ASSERT_TRUE(Send<ZKGetRankRewardMergeMatchResponse>(Make<ZKGetRankRewardMergeMatchRequest>())->IsSuccess);
    EXPECT_EQ(goods.GetGold(), gold + 40);
    EXPECT_EQ(events->Count("mm_RewardMergeMatch"), 1u);
    EXPECT_EQ(pending->RewardGold, 0);
    EXPECT_EQ(events->Count("mm_ClearMergeMatch"), 1u);
}

TEST_F(ZKStageRequestsTest, APvpResultSetsTheWeaponCountAndOnlyAWinsGoldWaitsForTheLobby)
{
    struct
    {
        ZKPvpResult Result = ZKPvpResult::Win;
        uint32_t WeaponID = 0;
        int32_t WeaponCount = 0, RewardGold = 0;
    } answer;
    // The handler holds a reference to answer, so changing its fields between requests changes the
    // next result without registering again. The struct has to outlive every request sent here.
    world.processor->Register<Kind::ResultPvp>(
        [&answer](ZKRequestFrame<Kind::ResultPvp>& f)
        {
            auto& r = f.GetResponse();
            r.Result = answer.Result;
            r.WeaponID = answer.WeaponID;
            r.WeaponCount = answer.WeaponCount;
            r.RewardGold = answer.RewardGold;
        });
    const int32_t gold = goods.GetGold();
    answer.Result = ZKPvpResult::Lose;
    answer.WeaponID = 5;
    // The inventory held two of weapon 5, and after the answer it shows 1. A lost match still
    // brings its weapon count over, while leaving nothing for the lobby.
    answer.WeaponCount = 1;
    ASSERT_TRUE(Send<ZKResultPvpResponse>(Make<ZKResultPvpRequest>())->IsSuccess);
    EXPECT_EQ(inventory->FindItemByUID(5)->GetCount(), 1);
    EXPECT_FALSE(states.PendingReward()->HasAny());
    ASSERT_EQ(events->Count("pv_ResultPvp"), 1u);

    answer.Result = ZKPvpResult::Win;
    answer.RewardGold = 30;
    Send<ZKResultPvpResponse>(Make<ZKResultPvpRequest>());
    EXPECT_EQ(goods.GetGold(), gold + 30);
    EXPECT_EQ(states.PendingReward()->LastGold, 30);

    // A draw is told under its own event name. The other name therefore stays at 2, one for the
    // loss and one for the win.
    answer.Result = ZKPvpResult::Draw;
    answer.RewardGold = 0;
    Send<ZKResultPvpResponse>(Make<ZKResultPvpRequest>());
    EXPECT_EQ(events->Count("pv_DrawPvp"), 1u);
    EXPECT_EQ(events->Count("pv_ResultPvp"), 2u);
}

TEST(ZKContentsStatesTest, ThePendingRewardHoldsAnythingUntilReset)
{
    ZKContentsStateData states;
    states.Init();
    ASSERT_EQ(states.EntryCount(), 1u);
    auto* pending = states.PendingReward();
    ASSERT_TRUE(pending);
    EXPECT_FALSE(pending->HasAny());
    // The bundle is empty and the gold is 0, so HasAny() goes by the presence of a bundle and not
    // by what is in it.
    pending->AddGoldAndReward(0, std::make_shared<ZKRewardResult>());
    EXPECT_TRUE(pending->HasAny()) << "a bundle alone counts";
    pending->Reset();
    EXPECT_FALSE(pending->HasAny());
    // RewardGold adds up, 5 + 7 = 12, while LastGold holds only the latest amount.
    pending->AddGold(5);
    pending->AddGold(7);
    EXPECT_EQ(pending->RewardGold, 12);
    EXPECT_EQ(pending->LastGold, 7);
    // MaxCount is the bound of the kinds and not a kind itself, so no entry is made for it.
    EXPECT_FALSE(ZKContentsStateData::CreateEntry(ZKContentsStateKind::MaxCount));
    // Release drops the entries, so the pointer taken above must not be used from here on; asking
    // states again gives null.
    states.Release();
    EXPECT_EQ(states.EntryCount(), 0u);
    EXPECT_FALSE(states.PendingReward());
}

// A give-up gives back the heart of its own entry, once; without an entry
// of that level it gives nothing.
TEST_F(ZKStageRequestsTest, AGiveUpGivesBackOnlyTheHeartItsOwnEntrySpentAndOnlyOnce)
{
    struct Case
    {
        const char* name;
        bool enter;
        std::vector<int32_t> giveUps; // levels given up, before any move
        int32_t heartsAfter;
    };
    // With an entry the count goes 3, 2, 3 and the second give-up adds nothing. Giving up level 2
    // while level 4 is in play returns none and leaves 2. Level 0 matters because 0 also marks
    // that no level is in play: a plain comparison would match and hand out a heart.
    const Case cases[] = {
        {"an entry then two give-ups", true, {4, 4}, 3},
        {"two give-ups without an entry", false, {4, 4}, 3},
        {"a give-up of another level", true, {2}, 2},
        {"a give-up of level 0", false, {0}, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        rules.SetHearts(3);
        // The case that gives up another level can leave level 4 in play, so the mark is cleared
        // before each case.
        Account().OnlyClientData.LastTryStageLevel = 0;
        if (c.enter)
        {
            ASSERT_TRUE(Enter(4)->IsSuccess);
        }
        for (int32_t level : c.giveUps)
        {
            const auto r = Fail(level, true, false);
            ASSERT_TRUE(r && r->IsSuccess) << "a failure is always answered";
        }
        EXPECT_EQ(rules.HeartCount(), c.heartsAfter);
    }

    // The endless mode's give-up is bound to its entry the same way.
    Account().UserData.BestClearStageLevel = 10;
    rules.SetHearts(3);
    rules.infinitePick = 1;
    const auto entered = Send<EnterInfiniteResponse>(Make<ZKEnterNormalStageInfiniteRequest>());
    ASSERT_TRUE(entered && entered->IsSuccess);
    // The first round returns the heart the entry spent, 2 to 3, and the second finds no entry
    // left. Both are still answered with success, so only the count shows the difference.
    for (int n = 0; n < 2; ++n)
    {
        auto q = Make<ZKFailedNormalStageInfiniteRequest>();
        q->Level = entered->Level;
        q->IsGiveUp = true;
        ASSERT_TRUE(Send<ZKFailedNormalStageInfiniteResponse>(q)->IsSuccess);
    }
    EXPECT_EQ(rules.HeartCount(), 3);
}
} // namespace
