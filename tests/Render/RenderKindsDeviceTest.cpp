// Clocks, mushrooms, ovens, cuckoos, flips, blackouts, 3x3 lights, cannons
// and made firecrackers against the recording ports.

#include "ZKRenderKindScript.h"

#include <gmock/gmock.h>

using namespace ZKRenderTest;
using ::testing::Contains;
using ::testing::ElementsAreArray;

namespace
{
using T = ZKBlockType;
using C = ZKBlockColor;
using K = ZKRenderKind;

// Most of these gimmicks do nothing in the tick that starts them and all their work in the next;
// the cannons and the made bombs act at once. A flight outlives its processor: a busy counter in
// the game info stays raised until it lands, so Running() can be 0 while something is still
// moving.
class RenderKindsDevice : public KindScript
{
protected:
    void SetUp() override { StartKinds(4, 3); }
    // The data is queued before it is returned, and the tests go on filling it. That works because
    // nothing is processed before the next Tick(). The cast is unchecked, so the kind must be one
    // whose data derives from ZKRenderFields_Snapshot.
    ZKRenderFields_Snapshot* QueueAt(K kind, int x, int y)
    {
        auto* r = static_cast<ZKRenderFields_Snapshot*>(Manager.CreateRenderData(kind));
        r->Record = Snap(x, y);
        Enqueue(r);
        return r;
    }
    std::string Block(int x, int y, const std::string& what) { return "block " + U(x, y) + " " + what; }
};

// The stage mode only decides whether the turns are added. In the other two modes the clock flies,
// holds the counter and plays its landing sound just the same.
TEST_F(RenderKindsDevice, AClockAddsItsTurnsOnlyWhenTheyLandAndOnlyInAMoveTurnStage)
{
    // The flight needs a length here, or the counter could not be seen raised before the landing.
    KindFx.FlightTimes = {{ZKGimmickEffect::ClockMoveToTarget, 0.05f}};
    struct Case
    {
        ZKStageMode mode;
        bool counted;
    } cases[] = {{ZKStageMode::MoveTurn, true}, {ZKStageMode::Pvp, false}, {ZKStageMode::MergeMatch, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Restart();
        Info.StageMode = c.mode;
        auto* r = QueueAt(K::GimmickClock, 2, 1);
        r->Value = 5;
        Tick();
        EXPECT_TRUE(Log.Lines.empty()); // its work is in its first step
        Tick();
        EXPECT_THAT(Log.Lines, ElementsAreArray<std::string>({"0.017 fx MissionMoveStart (2.0,1.0)",
                                                 "0.017 fx ClockMoveToTarget (2.0,1.0)->(0.0,-2.0) value 5"}));
        EXPECT_EQ(Info.TargetMoveBusy, 1);
        EXPECT_EQ(Running(), 0);
        Log.Lines.clear();
        int frames = 0;
        // The cap of 30 turns a counter that never comes down into a failed check instead of an
        // endless loop.
        while (Info.TargetMoveBusy > 0 && frames < 30)
        {
            Tick();
            ++frames;
        }
        EXPECT_EQ(frames, 2);
        std::vector<std::string> landed;
        if (c.counted)
            landed.push_back("hud MoveTurns 0 5");
        landed.push_back("sound Gimmick_ClockIncTurn");
        EXPECT_THAT(Shown(), ElementsAreArray(landed));
    }
}

// Both are still visible after the tick that starts them. The log is not cleared in between, so
// the last check sees the mushroom's lines followed by the oven's.
TEST_F(RenderKindsDevice, MushroomsAndOvensGoAtTheirFirstStep)
{
    auto* mushroom = QueueAt(K::GimmickDestroyMushRoom, 1, 1);
    mushroom->Record->Color = C::Gimmick;
    Tick();
    EXPECT_TRUE(At(1, 1).Visible);
    Tick();
    EXPECT_FALSE(At(1, 1).Visible);
    auto* oven = QueueAt(K::GimmickDestroyOven, 3, 2);
    oven->Record->Color = C::Gimmick;
    Ticks(2);
    EXPECT_FALSE(At(3, 2).Visible);
    EXPECT_THAT(Shown(), ElementsAreArray<std::string>({"fx MushroomDestroy (1.0,1.0)", "destroyed (1,1) 19 0.1",
                                           "sound Gimmick_OvenDestroy", "destroyed (3,2) 19 0.1"}));
    EXPECT_EQ(Running(), 0);
}

// The index names the mission to count. With -1 the block still goes idle and the icon still
// rises, but no mission count changes. A cuckoo adds the arrival sound. No flight time is set, so
// the target counter is already back at 0 after two ticks.
TEST_F(RenderKindsDevice, AnOvenOrCuckooThatCountsRaisesItsIconWhereItStands)
{
    struct Case
    {
        K kind;
        int mission;
        std::vector<std::string> log;
    } cases[] = {
        {K::GimmickMissionOven, 1, {"idle", "fx MissionMoveStart (0.0,2.0)", "hud MissionCount 1 1"}},
        {K::GimmickMissionOven, -1, {"idle", "fx MissionMoveStart (0.0,2.0)"}},
        {K::GimmickMissionCuckoo, 0,
         {"idle", "fx MissionMoveStart (0.0,2.0)", "hud MissionCount 0 1", "sound Mission_MoveToEnd"}},
    };
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.mission);
        Restart();
        // The block's uid is put in front only now, which is why the loop takes its cases by
        // non-const reference.
        c.log[0] = Block(0, 2, c.log[0]);
        QueueAt(c.kind, 0, 2)->Index = c.mission;
        Ticks(2);
        EXPECT_THAT(Shown(), ElementsAreArray(c.log));
        EXPECT_EQ(Info.TargetMoveBusy, 0);
        EXPECT_EQ(Running(), 0);
    }
}

// Butterflies and phones read the record's Progress, a cuckoo reads its Hp, and in each case
// exactly 1 means shown. A cuckoo with 2 hit points therefore hides although its number is higher.
TEST_F(RenderKindsDevice, FlipsShowAtValueOneAndHideOtherwise)
{
    struct Case
    {
        const char* name;
        K kind;
        int value; // value 1, or the HP of a cuckoo
        bool shown;
        bool rings;
    } cases[] = {
        {"a butterfly comes out", K::GimmickFlipButterFly, 1, true, false},
        {"a butterfly hides", K::GimmickFlipButterFly, 0, false, false},
        {"a phone starts ringing", K::GimmickFlipPhone, 1, true, true},
        {"a phone stops, silently", K::GimmickFlipPhone, 0, false, false},
        {"a cuckoo with one HP shows", K::GimmickFlipCuckoo, 1, true, false},
        {"a cuckoo with two hides", K::GimmickFlipCuckoo, 2, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        FakeRenderBlock& block = At(1, 0);
        // Starting from no state, a GimmickShow found afterwards can only come from this flip.
        block.State = ZKRenderBlockStateId::None;
        auto* r = static_cast<ZKRenderFields_Snapshot*>(Manager.CreateRenderData(c.kind));
        r->Record = Snap(1, 0);
        if (c.kind == K::GimmickFlipCuckoo)
            r->Record->Hp = c.value;
        else
            r->Record->Progress = c.value;
        Enqueue(r);
        Ticks(2);
        EXPECT_EQ(block.State == ZKRenderBlockStateId::GimmickShow, c.shown);
        // The value must also arrive in the field it came from: hit points for a cuckoo, the
        // current value for the others.
        EXPECT_EQ(c.kind == K::GimmickFlipCuckoo ? block.Hp : block.CurrentValue, c.value);
        std::vector<std::string> expected;
        if (!c.shown)
            expected.push_back(Block(1, 0, "hide"));
        if (c.rings)
            expected.push_back("sound Gimmick_PhoneRinning");
        EXPECT_THAT(Shown(), ElementsAreArray(expected));
        EXPECT_EQ(Running(), 0);
    }
}

// The blackout goes to the board's view and needs no render block. The light has to read its old
// value before the record overwrites it: the tween runs from 2 to 4, and reading it too late would
// give 4 to 4.
TEST_F(RenderKindsDevice, ABlackoutFlipsOnTheBoardViewAndALightTweensFromItsOldValue)
{
    auto* blackout = Manager.Create<ZKRenderData_FlipBlackOut>();
    blackout->Uid = 3;
    blackout->Flag = true;
    Enqueue(blackout);
    FakeRenderBlock& light = At(2, 2);
    light.Objects = {ZKUIBlockObjectType::Light3x3};
    light.CurrentValue = 2;
    QueueAt(K::GimmickChangeTypeLight3x3, 2, 2)->Record->Progress = 4;
    Tick();
    EXPECT_TRUE(Log.Lines.empty());
    Tick();
    EXPECT_EQ(light.CurrentValue, 4);
    EXPECT_THAT(Shown(), ElementsAreArray<std::string>({"board BlackoutState value 3 flag", Block(2, 2, "light 2 4")}));
    EXPECT_EQ(Running(), 0);
}

// The counter follows the moving shot and not the thunder. The cannon lands after 2 ticks although
// its thunder lasts 0.3 s, which would be 18. A plain cannon holds the attack counter and changes
// hit points, an SP cannon holds the skill counter and fills the gauge.
TEST_F(RenderKindsDevice, ACannonShotLandsOnThePanelAfterItsFlightHoldingItsCounter)
{
    Properties.m_GimmickCannonMoveTargetDuration = 0.05f;
    Properties.m_GimmickCannonDuration = 0.3f;
    Properties.m_GimmickSPCannonMoveTargetDuration = 0.1f;
    Properties.m_GimmickSPCannonDuration = 0.4f;
    struct Case
    {
        const char* name;
        K kind;
        int amount;
        std::vector<std::string> shot;
        // A pointer to member lets one loop watch a different counter per row. In Info.*c.counter
        // the dot binds tighter than the .* operator, so c.counter is read first.
        int32_t ZKIngameInfoData::*counter;
        int frames;
        std::string landing;
    } cases[] = {
        {"a cannon", K::GimmickCannon, 30,
         {"fx CannonSphere (1.0,1.0) for 0.050", "fx CannonThunder (1.0,-3.0)->(1.0,1.0) for 0.300",
          "fx CannonMoveTarget (1.0,1.0)->(1.0,-3.0) for 0.050"},
         &ZKIngameInfoData::AttackMoveBusy, 2, "hud ActorHp 2 30"},
        // A refused charge still flies and adds nothing.
        {"an SP cannon whose charge was refused", K::GimmickSPCannon, 0,
         {"fx SPCannonSphere (1.0,1.0) for 0.100", "fx SPCannonThunder (1.0,-4.0)->(1.0,1.0) for 0.400",
          "fx SPCannonMoveTarget (1.0,1.0)->(1.0,-4.0) for 0.100"},
         &ZKIngameInfoData::SkillCollectMoveBusy, 6, "hud SkillGauge 2 0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        // Player 2 plays the enemy's side: the shots aim at its panel.
        KindFx.EnemyActors[2] = true;
        auto* r = QueueAt(c.kind, 1, 1);
        r->Value = c.amount;
        r->ActorId = 2;
        Tick();
        EXPECT_THAT(Shown(), ElementsAreArray(c.shot));
        EXPECT_EQ(Info.*c.counter, 1);
        // The shot's own lines are dropped, so that the check after the loop sees the landing
        // alone.
        Log.Lines.clear();
        int frames = 0;
        while (Info.*c.counter > 0 && frames < 60)
        {
            Tick();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_THAT(Shown(), ElementsAreArray<std::string>({c.landing}));
        EXPECT_EQ(Running(), 0);
    }
}

// A shot aims at the panel of the side its player plays on: the HUD's
// places are kept by side (Me 0, Enemy 1), not by the player's id.
TEST_F(RenderKindsDevice, ACannonShotAimsAtThePanelOfItsPlayersSide)
{
    // ActorId is the player who receives the shot, not the one who fired it. Player 2 on the enemy
    // side gives x 1.0 and player 1 on mine gives 0.0; using the id itself as the index would give
    // 2.0 and 1.0.
    struct Case
    {
        const char* name;
        K kind;
        int32_t player;
        bool enemy;
        std::string flight;
    } cases[] = {
        {"my cannon hits the rival", K::GimmickCannon, 2, true, "fx CannonMoveTarget (1.0,1.0)->(1.0,-3.0) for 0.300"},
        {"the rival's cannon hits me", K::GimmickCannon, 1, false,
         "fx CannonMoveTarget (1.0,1.0)->(0.0,-3.0) for 0.300"},
        {"my special cannon fills my gauge", K::GimmickSPCannon, 1, false,
         "fx SPCannonMoveTarget (1.0,1.0)->(0.0,-4.0) for 0.300"},
        {"the rival's special cannon fills its gauge", K::GimmickSPCannon, 2, true,
         "fx SPCannonMoveTarget (1.0,1.0)->(1.0,-4.0) for 0.300"},
    };
    Properties.m_GimmickCannonMoveTargetDuration = 0.3f;
    Properties.m_GimmickSPCannonMoveTargetDuration = 0.3f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        KindFx.EnemyActors = {{1, false}, {2, true}};
        auto* r = QueueAt(c.kind, 1, 1);
        r->Value = 5;
        r->ActorId = c.player;
        Tick();
        EXPECT_THAT(Shown(), Contains(c.flight));
        // Both the processor and the busy counters have to run out, or this shot would land in the
        // next case.
        for (int frame = 0; frame < 120 && (Running() > 0 || Info.IsAnyDirectBusy()); ++frame)
            Tick();
    }
}

// The new type comes from the record and is on the block after the first tick. The two kinds
// differ only in their effect and share the sound.
TEST_F(RenderKindsDevice, AMadeFirecrackerOrOutletBombTakesItsLookWithTheFirecrackerSound)
{
    struct Case
    {
        K kind;
        const char* effect;
    } cases[] = {{K::GimmickMakeFireCracker, "fx MakeFirecracker (3.0,0.0)"},
                 {K::GimmickPowerOutlet, "fx MakePowerOutlet (3.0,0.0)"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.effect);
        Restart();
        auto* r = QueueAt(c.kind, 3, 0);
        r->Record->Type = T::G_WingBomb;
        Tick();
        EXPECT_EQ(At(3, 0).Type, T::G_WingBomb);
        EXPECT_THAT(Shown(), ElementsAreArray<std::string>({"sound Block_MakeFirecracker", c.effect}));
        Tick();
        EXPECT_EQ(Running(), 1); // it waits for its empty block list a step
        Tick();
        EXPECT_EQ(Running(), 0);
    }
}

// An unknown uid must neither stop the processor from ending nor lead to a call on some other
// block, so no logged line may mention one.
TEST_F(RenderKindsDevice, AGimmickWithoutItsRenderBlockIsSkippedAndSaidOnce)
{
    for (K kind : {K::GimmickMissionOven, K::GimmickFlipPhone, K::GimmickChangeTypeLight3x3})
    {
        SCOPED_TRACE(ZKRenderKindName(kind));
        Restart();
        auto* r = QueueAt(kind, 0, 0);
        r->Record->Uid = 999999u;
        r->Record->Progress = 1;
        Ticks(2);
        for (const std::string& line : Shown())
            EXPECT_EQ(line.find("block"), std::string::npos) << line;
        EXPECT_EQ(Running(), 0);
    }
}
} // namespace

namespace
{
// The board must reach past the redrawn area, so that column 6 and row 6 exist to be checked.
class RenderKindsMushroom : public KindScript
{
protected:
    void SetUp() override { StartKinds(8, 7); }
};

// The area is lopsided: three cells back from the gone mushroom but only two forward.
TEST_F(RenderKindsMushroom, AGoneMushroomRedrawsTheLinksOfTheMushroomsAroundItOnly)
{
    // Around (3, 3): columns 0 to 5 and rows 0 to 5.
    const ZKGridPoint inside[] = {{0, 0}, {5, 5}, {0, 5}};
    // Each lies one cell past the edge on one axis and inside on the other, so both limits are
    // tested separately.
    const ZKGridPoint outside[] = {{6, 3}, {3, 6}};
    for (ZKGridPoint c : inside)
        At(c.x, c.y).Type = T::G_Mushroom;
    // These are mushrooms too, so only their distance can keep them from being redrawn.
    for (ZKGridPoint c : outside)
        At(c.x, c.y).Type = T::G_Mushroom;
    auto* r = static_cast<ZKRenderFields_Snapshot*>(Manager.CreateRenderData(K::GimmickDestroyMushRoom));
    r->Record = Snap(3, 3);
    Enqueue(r);
    Ticks(2);
    for (ZKGridPoint c : inside)
        EXPECT_NE(At(c.x, c.y).Background, "unset") << c.x << "," << c.y;
    for (ZKGridPoint c : outside)
        EXPECT_EQ(At(c.x, c.y).Background, "unset") << c.x << "," << c.y;
}
} // namespace
