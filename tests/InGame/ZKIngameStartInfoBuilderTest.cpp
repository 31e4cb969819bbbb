/*
 * Checks how a play's start info is built from stage, field and player data, and how the seed to
 * play is then chosen. The fixture puts one stage and one PvP field into a test source; the tests
 * call the builder's static functions on it, some after changing the stage in place, and inspect
 * the returned info or error. The seed tests hand the selector a record store kept in memory,
 * whose contents carry over from call to call within a test. Both parts meet in the network PvP
 * test, where the built infos go on to the selector.
 */
#include "ZKIngameStartInfoBuilder.h"
#include "ZKIUsedSubSeedStore.h"
#include "ZKInGameTestSource.h"
#include "ZKIngameSeedSelector.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using namespace ZKInGameTest;
using Builder = ZKIngameStartInfoBuilder;

// GoogleTest makes a new fixture for each test, so a test may change the stage in `source` without
// affecting the others.
class StartInfoBuilder : public ::testing::Test
{
protected:
    Source source;
    // In order: the field's UID, its level and the UID of its stage. The stage UID must be one
    // that the constructor adds.
    const ZKIngameFieldRecord field{77, 12, 900};
    StartInfoBuilder()
    {
        source.AddStage(900);
        // The only PvP field in the source. Its key, 5, is what the network test passes as field,
        // and any other key is unknown.
        source.PvpFields[5] = {5, 3, 900};
    }
};

// Expected values come from two places: the call's own arguments, such as the field, the bonus of
// 4 and the start items, and the data that the test source supplies for stage 900.
TEST_F(StartInfoBuilder, NormalStageCopiesFieldStageAndInventory)
{
    const uint32_t startItems[] = {601, 602};
    // The 4 comes back as RevivalTurnBonus. The 0 near the end means that no turn limit is given,
    // so the stage's own 25 moves apply.
    auto info =
        Builder::BuildFromField(source, 4, false, field, 900, startItems, 0, ZKIngameGameKind::Normal);
    ASSERT_TRUE(info.ok()) << info.error().ToString();
    EXPECT_EQ(info->RandomSeed, 4242);
    EXPECT_EQ(info->SubRandomSeeds, (std::vector<int32_t>{11, 22, 33}));
    EXPECT_EQ(info->FieldUID, 77u);
    EXPECT_EQ(info->FieldLevel, 12);
    EXPECT_EQ(info->StageVersion, 5900);
    EXPECT_EQ(info->StageChecksum, 0xC0DE0002u);
    EXPECT_EQ(info->RevivalTurnBonus, 4);
    EXPECT_EQ(info->MyActorId, 1);
    EXPECT_EQ(info->FirstActorId, 1);
    EXPECT_EQ(info->Setting.MoveTurnCount, 25);
    ASSERT_EQ(info->Players.size(), 1u);
    EXPECT_EQ(info->Players[0].ActorId, 1);
    EXPECT_EQ(info->Players[0].ConsumeItems, source.Items);
    EXPECT_EQ(info->Players[0].StartItems, (std::vector<ZKPlayerStartItem>{{601}, {602}}));

    const ZKIngameSettingInfo& s = info->Setting;
    EXPECT_EQ(s.StageUID, 900u);
    EXPECT_EQ(s.SizeX, 6);
    EXPECT_EQ(s.SizeY, 7);
    ASSERT_EQ(s.MissionDataList.size(), 1u);
    // Only the sum is fixed, so how the target is split between the two counts is left open.
    EXPECT_EQ(s.MissionDataList[0].Count + s.MissionDataList[0].AddCount, 22);
    ASSERT_EQ(s.BlockList.size(), 1u) << "an empty block is a place to fill, not a start block";
    EXPECT_EQ(s.BlockList[0].X, 1);
    ASSERT_EQ(s.GenList.size(), 2u);
    // The rates come out as shares of the whole list, 0.25 + 0.75 = 1.
    EXPECT_FLOAT_EQ(s.GenList[0].Rate, 0.25f);
    EXPECT_FLOAT_EQ(s.GenList[1].Rate, 0.75f);
    ASSERT_EQ(s.MovingWalkList.size(), 1u) << "a walk of two cells is left out";
    EXPECT_EQ(s.MovingWalkList[0].Points.size(), 3u);
    ASSERT_EQ(s.RandomAnimalList.size(), 1u);
    EXPECT_EQ(s.RandomAnimalList[0].Points, (std::vector<ZKGridPoint>{{1, 4}, {2, 5}}));
    EXPECT_FLOAT_EQ(s.FinishTimeDropMatchingCheckRate, 0.5f);
}

// A limit of 0 counts as not given: a normal play then gets the stage's 25 turns and an infinite
// one 99. A given limit wins, so the infinite play with 40 gets 40, not 99.
TEST_F(StartInfoBuilder, TurnLimitComesFromTheVariantWhenNotGiven)
{
    struct Case
    {
        bool infinite;
        int32_t limit;
        int32_t expect;
    };
    for (const Case& c : {Case{false, 0, 25}, Case{true, 0, 99}, Case{true, 40, 40}})
    {
        auto info =
            Builder::BuildFromField(source, 0, c.infinite, field, 900, {}, c.limit, ZKIngameGameKind::Normal);
        ASSERT_TRUE(info.ok());
        EXPECT_EQ(info->Setting.MoveTurnCount, c.expect) << c.infinite << " " << c.limit;
        EXPECT_EQ(info->IsInfinite, c.infinite);
    }
}

// Every damaged list must be refused with an error that names it, since weights whose sum is not
// above zero cannot be turned into shares.
TEST_F(StartInfoBuilder, RefusesAMissingStageAndListsWhoseRatesDoNotSumAboveZero)
{
    // Stage 901 was never added to the source.
    EXPECT_FALSE(Builder::BuildFromField(source, 0, false, field, 901, {}, 0, ZKIngameGameKind::Normal).ok());

    struct Case
    {
        const char* name;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*damage)(ZKStageData&);
        const char* field;
    };
    // The second case shows that it is the sum that counts, not each weight: one entry keeps its
    // positive weight, and the -1 on the other cancels it.
    const Case cases[] = {
        {"zero weights",
         [](ZKStageData& s)
         {
             for (auto& g : s.GenInfo->GenList)
                 g->Rate = 0;
         },
         "GenList"},
        {"weights cancel out", [](ZKStageData& s) { s.GenInfo->GenList[1]->Rate = -1; }, "GenList"},
        {"random change list", [](ZKStageData& s) { AddGen(s.RandomChangeBlockList, ZKBlockColor::Red, 0); },
         "RandomChangeBlockList"},
        {"supply queue", [](ZKStageData& s) { AddGen(s.SupplyGenQueueList, ZKBlockColor::Red, 0); },
         "SupplyGenList"},
        {"generator with its own list",
         [](ZKStageData& s)
         {
             ZKSupplyInfo& sup = Add(s.LayerData->SupplyList);
             // Manual scope makes the generator use its own list, which is why its zero weight
             // counts here and is ignored in the last part of the test.
             sup.StageSupplyGenType = ZKSupplyScope::Manual;
             AddGen(sup.GenList, ZKBlockColor::Red, 0);
         },
         "SupplyList.GenList"},
    };
    for (const Case& c : cases)
    {
        // A new source for each case, so that the damage does not add up and the error can come
        // only from this case's list.
        Source damaged;
        c.damage(damaged.AddStage(900));
        auto info = Builder::BuildFromField(damaged, 0, false, field, 900, {}, 0, ZKIngameGameKind::Normal);
        ASSERT_FALSE(info.ok()) << c.name;
        EXPECT_EQ(info.error().field, c.field) << c.name;
    }

    // A generator that uses the global list keeps no list of its own, so its
    // unused weights are not checked.
    Source global;
    ZKSupplyInfo& sup = Add(global.AddStage(900).LayerData->SupplyList);
    AddGen(sup.GenList, ZKBlockColor::Red, 0);
    auto info = Builder::BuildFromField(global, 0, false, field, 900, {}, 0, ZKIngameGameKind::Normal);
    ASSERT_TRUE(info.ok());
    // The generator itself is kept and only its list is dropped; at(0) would throw if the
    // generator were missing.
    EXPECT_TRUE(info->Setting.SupplyList.at(0).GenList.empty());
}

// A failed fill must not leave a half-written setting. The whole struct is compared with a copy
// taken beforehand, so a single field written before the rates are checked would show.
TEST_F(StartInfoBuilder, FillSettingLeavesTheTargetAsItWasOnError)
{
    ZKIngameSettingInfo setting;
    // Pins the defaults of a new setting, which are also the values that the failed fill has to
    // leave in place.
    EXPECT_EQ(setting.SizeX, 8);
    EXPECT_EQ(setting.SizeY, 8);
    EXPECT_EQ(setting.BlockFillType, ZKBlockFillMode::PlacementNotMatch);
    const ZKIngameSettingInfo untouched = setting;
    ZKStageData& stage = *source.Stages[900];
    stage.GenInfo->GenList[0]->Rate = 0;
    stage.GenInfo->GenList[1]->Rate = 0;
    EXPECT_FALSE(Builder::FillSetting(setting, stage, 10).ok());
    EXPECT_EQ(setting, untouched);
}

// The stage has one filled and one empty start block, so a count of 1 means the empty one was left
// out and 2 that it was kept. The three flags are switches that the fill type turns on by itself.
TEST_F(StartInfoBuilder, FillTypeDecidesEmptyStartBlocksAndImpliedSwitches)
{
    struct Case
    {
        ZKBlockFillMode fill;
        size_t blocks;
        bool dontCheckRainbow, onemoreSwap, excludeQueue;
    };
    const Case cases[] = {
        {ZKBlockFillMode::PlacementNotMatch, 1, false, false, false},
        {ZKBlockFillMode::PlacementWithEmpty, 2, false, false, false},
        {ZKBlockFillMode::FullStepDownWithEmpty, 2, false, false, false},
        {ZKBlockFillMode::PlacementNotOnemoreSwapMatch, 1, true, true, false},
        {ZKBlockFillMode::PlacementNotMatchExcludeSupplyQueue, 2, false, false, true},
        {ZKBlockFillMode::FullStepDownDontCheckCandyRainbow, 1, true, false, false},
    };
    for (const Case& c : cases)
    {
        // All cases share this stage and overwrite only its fill type. The setting is new each
        // time, so a switch turned on by one case cannot carry over to the next.
        ZKStageData& stage = *source.Stages[900];
        stage.LayerData->BlockFillType = c.fill;
        ZKIngameSettingInfo s;
        ASSERT_TRUE(Builder::FillSetting(s, stage, 10).ok());
        EXPECT_EQ(s.BlockList.size(), c.blocks) << static_cast<int>(c.fill);
        EXPECT_EQ(s.DontCheckCandyRainbow, c.dontCheckRainbow) << static_cast<int>(c.fill);
        EXPECT_EQ(s.ReplacementOnemoreSwapMatch, c.onemoreSwap) << static_cast<int>(c.fill);
        EXPECT_EQ(s.ReplacementEmptyExcludeSupplyQueue, c.excludeQueue) << static_cast<int>(c.fill);
    }
}

// With the fifth argument true the seed decides who starts; with false the player, actor 1, does.
// A record of the seed is therefore enough to rebuild the same match.
TEST_F(StartInfoBuilder, PvpAgainstABotTakesItsFirstActorFromTheSeedAlone)
{
    ZKIngamePlayerInfo me;
    me.NickName = "me";
    // Two weapons go in, but the built player keeps one, as checked below.
    me.Weapons = {{10, 1}, {11, 2}};
    ZKIngamePlayerInfo bot;
    bot.NickName = "bot";
    bot.AIRefID = 0;
    std::set<int32_t> firstActors;
    for (int32_t seed = 1; seed <= 40; ++seed)
    {
        // Built twice from the same input: a first actor drawn from anything but the seed would
        // sooner or later differ between the two.
        auto a = Builder::BuildForPvpSingle(source, me, bot, field, true, seed);
        auto b = Builder::BuildForPvpSingle(source, me, bot, field, true, seed);
        ASSERT_TRUE(a.ok() && b.ok());
        EXPECT_EQ(a->FirstActorId, b->FirstActorId);
        firstActors.insert(a->FirstActorId);
    }
    // Both sides must come up within the 40 seeds, which rules out a choice that is repeatable but
    // always the same.
    EXPECT_EQ(firstActors, (std::set<int32_t>{1, 2}));

    auto info = Builder::BuildForPvpSingle(source, me, bot, field, false, 99);
    ASSERT_TRUE(info.ok());
    EXPECT_EQ(info->FirstActorId, 1);
    EXPECT_EQ(info->RandomSeed, 99);
    EXPECT_TRUE(info->SubRandomSeeds.empty()) << "PvP plays the one seed it was given";
    EXPECT_TRUE(info->IsBotMatch);
    EXPECT_EQ(info->GameKind, ZKIngameGameKind::PVP);
    ASSERT_EQ(info->Players.size(), 2u);
    // Actor ids follow the argument order, the player 1 and the bot 2; the test sets neither
    // beforehand.
    EXPECT_EQ(info->Players[0].ActorId, 1);
    EXPECT_EQ(info->Players[0].NickName, "me");
    EXPECT_EQ(info->Players[0].Weapons.size(), 1u);
    EXPECT_EQ(info->Players[1].ActorId, 2);
    EXPECT_EQ(info->Players[1].AIRefID, 20482u) << "an opponent without an AI record keeps the default bot";

    // A PvP seed has to be above zero; 0 and negative values are refused, not replaced.
    for (int32_t bad : {0, -5})
        EXPECT_FALSE(Builder::BuildForPvpSingle(source, me, bot, field, true, bad).ok()) << bad;
}

// Builds the same room once for each device. Only the actor id passed as its own differs, so
// MyActorId may differ while the setting and the players must be equal.
TEST_F(StartInfoBuilder, NetworkPvpGivesBothDevicesTheSameSeedAndLayout)
{
    ZKIngamePlayerInfo p1, p2;
    p1.ActorId = 1;
    p1.NickName = "one";
    p2.ActorId = 2;
    p2.NickName = "two";
    const std::vector<ZKIngamePlayerInfo> room{p1, p2};
    // After the source come the actor who starts, this device's own actor, the PvP field and the
    // room's seed.
    auto dev1 = Builder::BuildForPvpNetwork(source, 2, 1, 5, 777, room);
    auto dev2 = Builder::BuildForPvpNetwork(source, 2, 2, 5, 777, room);
    ASSERT_TRUE(dev1.ok()) << dev1.error().ToString();
    ASSERT_TRUE(dev2.ok());
    EXPECT_EQ(dev1->MyActorId, 1);
    EXPECT_EQ(dev2->MyActorId, 2);
    EXPECT_EQ(dev1->FirstActorId, 2);
    EXPECT_EQ(dev1->Setting, dev2->Setting);
    EXPECT_EQ(dev1->Players, dev2->Players);
    EXPECT_EQ(dev1->FieldUID, 5u);
    EXPECT_FALSE(dev1->IsBotMatch);

    // The stage has sub-seeds; each device keeps its own rotation of them, so
    // a pick on each side would split the boards. Both seed with the room's.
    struct Store final : ZKIUsedSubSeedStore
    {
        ZKUsedSubSeedRecord Record;
        ZKUsedSubSeedRecord& GetRecord() override { return Record; }
        engine::Status Save() override { return {}; }
    } store1, store2;
    // This device has already used 11 on stage 900 and the other has used nothing, so a rotation
    // would choose from different seeds on each side.
    store2.Record = {900, {11}};
    auto ticks = []() -> uint64_t { return 12345; };
    // 777 is none of the stage's sub-seeds 11, 22 and 33, so getting it back shows that no
    // sub-seed was picked.
    EXPECT_EQ(ZKIngameSeedSelector::Select(900, dev1->RandomSeed, dev1->SubRandomSeeds, store1, ticks), 777);
    EXPECT_EQ(ZKIngameSeedSelector::Select(900, dev2->RandomSeed, dev2->SubRandomSeeds, store2, ticks), 777);

    struct Bad
    {
        int32_t first, my;
        uint32_t field;
    };
    // The refusals in order: own actor 3 is not in the room, first actor 4 is not in the room,
    // field 0, and field 6, which the source does not have.
    for (const Bad& b : {Bad{2, 3, 5}, Bad{4, 1, 5}, Bad{2, 1, 0}, Bad{2, 1, 6}})
        EXPECT_FALSE(Builder::BuildForPvpNetwork(source, b.first, b.my, b.field, 777, room).ok())
            << b.first << " " << b.my << " " << b.field;
}

// The tutorial is built from a stage UID alone. With no field behind it the UID stays 0 and the
// level is set to 1; a stage that the source lacks, such as 1, is still refused.
TEST_F(StartInfoBuilder, MergeMatchTutorialIsASyntheticFirstLevel)
{
    auto info = Builder::BuildForMergeMatchTutorial(source, 900);
    ASSERT_TRUE(info.ok());
    EXPECT_EQ(info->FieldUID, 0u);
    EXPECT_EQ(info->FieldLevel, 1);
    EXPECT_EQ(info->GameKind, ZKIngameGameKind::MergeMatch);
    EXPECT_FALSE(Builder::BuildForMergeMatchTutorial(source, 1).ok());
}

class MemoryStore final : public ZKIUsedSubSeedStore
{
public:
    ZKUsedSubSeedRecord Record;
    int Saves = 0;
    // Hands out a reference, so the selector's changes land in Record, where the test reads them.
    ZKUsedSubSeedRecord& GetRecord() override { return Record; }
    engine::Status Save() override
    {
        ++Saves;
        return {};
    }
};

uint64_t g_ticks = 0;
uint64_t Ticks()
{
    return g_ticks += 7919;
}

// The store remembers one stage at a time, with the sub-seeds already used there. The steps build
// on each other through that record, so their order matters.
TEST(ZKIngameSeedSelector, AStageRotatesThroughItsSubSeedsBeforeAnyRepeats)
{
    MemoryStore store;
    const std::vector<int32_t> subs{11, 22, 33};
    std::set<int32_t> round;
    for (int i = 0; i < 3; ++i)
        round.insert(ZKIngameSeedSelector::Select(900, 4242, subs, store, Ticks));
    // Three picks that fill a set of three cannot contain a repeat.
    EXPECT_EQ(round, (std::set<int32_t>{11, 22, 33}));
    EXPECT_EQ(store.Record.IgnoreRandomSeedList.size(), 3u);

    const int32_t fourth = ZKIngameSeedSelector::Select(900, 4242, subs, store, Ticks);
    // All three seeds were used up, so the list is emptied before the pick and then holds just the
    // new one.
    EXPECT_EQ(store.Record.IgnoreRandomSeedList, (std::vector<int32_t>{fourth})) << "a new round starts";

    // Another stage with sub-seeds in between restarts the rotation.
    (void)ZKIngameSeedSelector::Select(901, 1, std::vector<int32_t>{5, 6}, store, Ticks);
    // Moving to stage 901 replaces the record for 900, so a return to 900 would start its rotation
    // from the beginning.
    EXPECT_EQ(store.Record.StageMapUID, 901u);
    EXPECT_EQ(store.Record.IgnoreRandomSeedList.size(), 1u);

    // A stage without sub-seeds plays its own seed and forgets the other's.
    EXPECT_EQ(ZKIngameSeedSelector::Select(902, 4242, {}, store, Ticks), 4242);
    EXPECT_EQ(store.Record.StageMapUID, 0u);
    EXPECT_TRUE(store.Record.IgnoreRandomSeedList.empty());
}
} // namespace
