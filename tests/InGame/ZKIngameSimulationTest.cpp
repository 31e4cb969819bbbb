// The simulation entry and the resume of a stored play: both must replay
// exactly, or the designer's numbers and the player's resumed board drift.

#include "ZKIngameSimulation.h"
#include "ZKFieldData.h"
#include "ZKIngameEvents.h"
#include "ZKIngamePlayFixture.h"
#include "ZKPlayRecordSerializer.h"
#include "ZKTableStartInfoSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using ZKIngamePlayTest::Play;
using ZKIngamePlayTest::Tables;

namespace
{
// The world only borrows: both fields point into objects that Tables::Get() owns, so those tables
// must outlive every simulation made from this world.
ZKIngameSimulation::World SampleWorld()
{
    ZKIngameSimulation::World world;
    world.Stages = &Tables::Get().Source;
    world.AITable = Tables::Get().AI.get();
    return world;
}
} // namespace

// Plays one start and seed three ways: twice on a shared simulation and once through the static
// Play on a world of its own. All the stages run on `reused`, so state left behind by an earlier
// play or an earlier stage shows up as a difference from `again` or `fresh`.
TEST(IngameSimulation, APlayIsTheSameWhetherRepeatedOrOnAFreshSimulation)
{
    ZKIngameSimulation reused(SampleWorld());
    ASSERT_TRUE(reused.IsReady());
    for (const auto& [stage, pvp] : {std::pair{102u, false}, std::pair{103u, false}, std::pair{112u, true}})
    {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const ZKIngameStartInfo start = Play::MakeStart(stage, 0, pvp);
        const auto first = reused.PlayStage(start, 4711);
        ASSERT_TRUE(first.ok()) << first.error().message;
        const auto again = reused.PlayStage(start, 4711);
        const auto fresh = ZKIngameSimulation::Play(SampleWorld(), start, 4711);
        ASSERT_TRUE(again.ok() && fresh.ok());
        // These checks keep the comparison from passing on nothing: two results that never got
        // past the first frame would also be equal.
        EXPECT_TRUE(first->Finished);
        EXPECT_GT(first->TurnsUsed, 0);
        EXPECT_EQ(first->FrameErrors, 0);
        EXPECT_EQ(*again, *first);
        EXPECT_EQ(*fresh, *first);
    }
}

// Plays one stage that clears and one that fails. The exact numbers hold for these stages with
// these seeds and the sample tables, so a change to the tables or to the order of random draws
// moves them.
TEST(IngameSimulation, TheCountersFollowThePlay)
{
    ZKIngameSimulation sim(SampleWorld());
    const auto clear = sim.PlayStage(Play::MakeStart(102), 4711);
    ASSERT_TRUE(clear.ok());
    EXPECT_TRUE(clear->Cleared);
    ASSERT_EQ(clear->Missions.size(), 2u);
    // On a clear each mission ends exactly at its target; progress counted past the target would
    // fail here.
    for (const ZKSimulationResult::Mission& m : clear->Missions)
        EXPECT_EQ(m.Current, m.Target);
    EXPECT_LT(clear->TurnsUsed, 22);
    EXPECT_GT(clear->Cascades, 0);

    const auto fail = sim.PlayStage(Play::MakeStart(103), 999);
    ASSERT_TRUE(fail.ok());
    // Finished and Cleared are separate answers: a lost play is finished but not cleared, while
    // the play cut short in the next test is neither.
    EXPECT_TRUE(fail->Finished);
    EXPECT_FALSE(fail->Cleared);
    EXPECT_EQ(fail->TurnsUsed, 24);
    ASSERT_EQ(fail->Missions.size(), 1u);
    EXPECT_LT(fail->Missions[0].Current, fail->Missions[0].Target);
}

TEST(IngameSimulation, SeedsChangeThePlayAndAFrameLimitEndsItUnfinished)
{
    ZKIngameSimulation sim(SampleWorld());
    const ZKIngameStartInfo start = Play::MakeStart(101);
    const auto a = sim.PlayStage(start, 11);
    const auto b = sim.PlayStage(start, 12);
    ASSERT_TRUE(a.ok() && b.ok());
    // The claim holds for this pair of seeds on this stage, not for any two seeds.
    EXPECT_NE(a->BoardChecksum, b->BoardChecksum);
    // The last argument caps the frames. Reaching the cap is no error: the call still succeeds and
    // reports the 5 frames it ran.
    const auto cut = sim.PlayStage(start, 11, 5);
    ASSERT_TRUE(cut.ok());
    EXPECT_FALSE(cut->Finished);
    EXPECT_FALSE(cut->Cleared);
    EXPECT_EQ(cut->Frames, 5);
}

namespace
{
// Uses EXPECT because the fatal ASSERT macros need a function that returns void. A failed checksum
// gives 0, but the test is already marked as failed by then, so two zeros comparing equal cannot
// hide it.
uint32_t Checksum(const ZKBoardModel& board)
{
    const engine::Result<uint32_t> c = board.ComputeChecksum();
    EXPECT_TRUE(c.ok());
    return c.ok() ? *c : 0;
}

// A play of the failing sample stage, stopped when the stored record holds
// `turns` turns; its board then, once it has settled for the next input.
struct DroppedPlay
{
    std::vector<uint8_t> record;
    uint32_t checksum = 0;
    std::vector<ZKPlayCommand> commands;
};

// The play is local and gone on return, so whatever the resume tests compare against is copied out
// here, all of it at the same stopping point.
DroppedPlay PlayAndDrop(uint32_t stage, int32_t turns)
{
    DroppedPlay dropped;
    Play play;
    EXPECT_TRUE(play.Setup(Play::MakeStart(stage), 4711).ok());
    play.context.Start();
    // The turn number alone would leave the state open. InputIdle pins the board to the state in
    // which the resumed play is stopped too, so the two checksums compare like with like.
    play.RunToEnd(
        20000, [&]
        { return play.context.GetInfo().Turn == turns && play.Kind() == ZKIngameProcessKind::InputIdle; });
    dropped.record = play.host.LastStage;
    dropped.checksum = Checksum(play.context.GetBoard());
    dropped.commands = play.context.GetCommandQueue().GetRecorded();
    return dropped;
}
} // namespace

// Follows a stored play all the way round: drop it, build a start from the record's bytes, replay
// the commands by fast-forward, then compare turn, commands and board with the dropped play. One
// turn checks the shortest record, six a longer chain in which an early difference has room to
// grow.
TEST(IngameResume, APlayRebuiltFromItsRecordFastForwardsToTheSameBoard)
{
    for (const int32_t turns : {1, 6})
    {
        SCOPED_TRACE(std::to_string(turns) + " turns");
        const DroppedPlay dropped = PlayAndDrop(103, turns);
        ASSERT_FALSE(dropped.record.empty());
        ZKIngamePlayTest::AnyFieldSource source;
        auto start = ZKIngameStartInfoBuilder::BuildFromRecord(source, ZKIngameLoadType::LoadLastStage,
                                                               dropped.record);
        ASSERT_TRUE(start.ok()) << start.error().message;
        EXPECT_EQ(start->Commands.size(), dropped.commands.size());

        Play resumed(&source);
        // The seed comes out of the record, not from the literal used in PlayAndDrop, so a record
        // that lost it would deal another board. With false as the last argument the recorded
        // commands are the only moves made; PlayAndDrop leaves it out, and its play takes turns
        // without input from the test.
        ASSERT_TRUE(resumed.Setup(*start, start->RandomSeed, false).ok());
        // A counter instead of a flag, so that a callback run twice fails as well.
        int done = 0;
        ASSERT_TRUE(resumed.context.StartWithCallback([&done] { ++done; }));
        EXPECT_TRUE(resumed.context.IsFastForwarding());
        EXPECT_TRUE(resumed.context.FastForward(100000));
        // The fast-forward may end before the play waits for input, so it runs on until it does.
        resumed.RunToEnd(20000, [&] { return resumed.Kind() == ZKIngameProcessKind::InputIdle; });
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(resumed.context.IsFastForwarding());
        EXPECT_EQ(resumed.context.GetInfo().Turn, turns);
        // The replay records its commands again. The list must match in full, or a second drop
        // would store a different play from the first.
        EXPECT_EQ(resumed.context.GetCommandQueue().GetRecorded(), dropped.commands);
        EXPECT_EQ(Checksum(resumed.context.GetBoard()), dropped.checksum);
        EXPECT_EQ(resumed.context.GetFrameErrorCount(), 0);
    }
}

// Spoils the first command of a valid record and checks the way out: the stored stage is cleared,
// one event is sent and the stage ends once.
TEST(IngameResume, ARecordThatDoesNotReplayIsDroppedAndThePlayLeaves)
{
    const DroppedPlay dropped = PlayAndDrop(103, 2);
    ZKIngamePlayTest::AnyFieldSource source;
    auto start =
        ZKIngameStartInfoBuilder::BuildFromRecord(source, ZKIngameLoadType::LoadLastStage, dropped.record);
    ASSERT_TRUE(start.ok());
    ASSERT_FALSE(start->Commands.empty());
    // A swap of one block with itself can never be played.
    start->Commands[0].Value02 = start->Commands[0].Value01;

    Play resumed(&source);
    // Set by hand so that the false expected later proves the stored stage was dropped, not that
    // it was missing from the start.
    resumed.host.HasLastStage = true;
    // Gives the event known values: the second entry comes back as InstallerName and the third as
    // InstallMode.
    resumed.host.AppIdentity = {"2.4.1", "store.one", "Release"};
    ASSERT_TRUE(resumed.Setup(*start, start->RandomSeed, false).ok());
    int done = 0;
    ASSERT_TRUE(resumed.context.StartWithCallback([&done] { ++done; }));
    resumed.RunToEnd(2000);
    // The start callback runs once even though the replay fails, so a caller waiting on it is not
    // left hanging.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(resumed.host.HasLastStage);
    // The event names the command it stopped at, so a failed resume can be told apart in the field.
    const ZKAnalytics::Parameters* event = resumed.host.FindEvent("dev_FailedLoadLastStage");
    ASSERT_NE(event, nullptr);
    // Value01 and Value02 share this text because the command was changed to swap a block with
    // itself.
    const std::string from = std::to_string(start->Commands[0].Value01);
    const ZKAnalytics::Parameters expected = {
        {"FieldUID", std::to_string(start->FieldUID)},
        {"FieldLevel", ZKIngameEvents::Digits(start->FieldLevel, 4)},
        {"TotalFSDCount", std::to_string(resumed.context.GetState().SwapPointCount)},
        {"CommandType", "SwapBlock"},
        {"Value01", from},
        {"Value02", from},
        {"Value03", std::to_string(start->Commands[0].Value03)},
        {"InstallerName", "store.one"},
        {"InstallMode", "Release"}};
    EXPECT_EQ(*event, expected);
    ASSERT_EQ(resumed.host.EndStages.size(), 1u);
    EXPECT_TRUE(resumed.host.EndStages[0].WaitForLoading);
    EXPECT_EQ(std::count(resumed.host.Events.begin(), resumed.host.Events.end(), "dev_FailedLoadLastStage"),
              1);
}

// Runs the round trip over table data in place of the source that the other resume tests use, so
// the record has to find its field and stage again through the same tables.
TEST(IngameResume, AFieldStartOverTheTablesIsStoredAndAcceptedBackByTheSameTables)
{
    auto fields = ZKIngamePlayTest::ReadTable<ZKFieldCategory>("TagRoot_FieldCategory.txt");
    ASSERT_NE(fields, nullptr);
    // The source is given raw pointers, so `fields` has to stay alive as long as it does; being
    // declared first, it is destroyed last.
    ZKTableStartInfoSource source(Tables::Get().Stages.get(), fields.get());
    const std::optional<ZKIngameFieldRecord> field = source.FindFieldByLevel(ZKIngameGameKind::Normal, 1);
    ASSERT_TRUE(field);
    auto start = ZKIngameStartInfoBuilder::BuildFromField(source, 0, false, *field, field->StageMapUID, {}, 0,
                                                          ZKIngameGameKind::Normal);
    ASSERT_TRUE(start.ok()) << start.error().message;

    Play play(&source);
    ASSERT_TRUE(play.Setup(*start, 99).ok());
    play.context.Start();
    play.RunToEnd(
        20000, [&play]
        { return play.context.GetInfo().Turn == 2 && play.Kind() == ZKIngameProcessKind::InputIdle; });
    ASSERT_TRUE(play.host.HasLastStage);
    auto resumed = ZKIngameStartInfoBuilder::BuildFromRecord(source, ZKIngameLoadType::LoadLastStage,
                                                             play.host.LastStage);
    ASSERT_TRUE(resumed.ok()) << resumed.error().message;
    EXPECT_EQ(resumed->Setting.StageUID, field->StageMapUID);
    EXPECT_EQ(resumed->StageChecksum, start->StageChecksum);
    // Two turns were played with one command each, so two commands are stored.
    EXPECT_EQ(resumed->Commands.size(), 2u);
    // The record keeps the seed that was played.
    EXPECT_EQ(resumed->RandomSeed, play.context.GetPlaySeed());
}
