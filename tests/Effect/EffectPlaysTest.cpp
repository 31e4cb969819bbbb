// The plays: what each shows, what it returns and when its callback runs,
// with effects on and switched off, and with its effect missing.
#include "ZKEffectTestKit.h"

#include "ZKBlockPropertyData.h"
#include "ZKGamePropertyData.h"
#include "ZKUIEffectPersFlight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using ZKEffectTest::Screen;
using V3 = engine::Vector3;

namespace
{
// One play with its expected results. Plays that return a bool and plays that return seconds share
// the float fields, so a single test body can check both.
struct PlayRow
{
    const char* name;
    std::function<float(ZKIngameEffectManager&)> play;
    // What the play returns with effects on, and with them off.
    float on;
    // The two sorts of play differ here: a bool play still reports success with effects off, while
    // a flight returns 0 so that its caller waits for nothing. For a play that ignores the switch
    // this value is not read.
    float off;
    // Effects it shows with effects on; with them off it shows none unless
    // it ignores the switch.
    size_t shown;
    bool ignoresSwitch = false;
};

// Maps a bool play's result onto the table's float: 1 for true, 0 for false.
float B(bool b)
{
    return b ? 1.0f : 0.0f;
}

// A flight of 3 units on the default tuning: 3 / 1.5 * 0.4 + 0.5 = 1.3
// seconds until it arrives; its 0.3 second arrival clip plays after the
// caller's wait.
constexpr float Flight = 1.3f;
constexpr float ArrivalClip = 0.3f;
const V3 Start{0.0f, -1.0f, 0.0f};
const V3 Icon{0.0f, 2.0f, 0.0f};

// The table behind the parameterized test. A new play gets its checks, with effects on and off, by
// adding a row here. The row's name becomes part of a test name, so it has to be unique and made
// of letters, digits and underscores.
std::vector<PlayRow> Rows()
{
    using M = ZKIngameEffectManager;
    return {
        {"BlockDestroyed", [](M& m) { return B(m.PlayBlockDestroyed(ZKBlockColor::Red, {}, 1.0f)); }, 1, 1,
         1},
        {"BlockStripe", [](M& m) { return B(m.PlayBlockStripe(ZKBlockColor::Red, {}, true)); }, 1, 1, 1},
        {"BlockDiagonal", [](M& m) { return B(m.PlayBlockDiagonal(ZKBlockColor::Sky, {})); }, 1, 1, 2},
        {"BlockBoom", [](M& m) { return B(m.PlayBlockBoom(ZKBlockColor::Red, {}, false)); }, 1, 1, 1},
        {"BlockFish", [](M& m) { return B(m.PlayBlockFish(Start, Icon, ZKBlockColor::Green, 0.5f)); }, 1, 1,
         1},
        {"CandyLightning",
         [](M& m) {
             return B(m.PlayBlockCandyLightning({}, {1, 1, 0}));
         },
         1, 1, 1},
        {"SwapMove",
         [](M& m) {
             return B(m.PlayBlockSwapMove({}, {1, 0, 0}, 0.2f));
         },
         1, 1, 1},
        {"IngameMakeGold", [](M& m) { return m.PlayIngameMakeGold(Start, Icon); }, 0.5f, 0, 1},
        {"GeneralMoveToMission",
         [](M& m) { return m.PlayGeneralMoveToMission(ZKBlockColor::Red, Start, Icon); }, Flight, 0, 1},
        {"FrogMoveToMission", [](M& m) { return m.PlayFrogMoveToMission(Start, Icon); }, Flight, 0, 1},
        {"FrogOffScreenIcon",
         [](M& m) {
             // An icon with x and y both 0 counts as not on screen, whatever its z: nothing flies
             // and there is no wait.
             return m.PlayFrogMoveToMission(Start, {0, 0, 5});
         },
         0, 0, 0},
        {"FrogNearlyOrigin",
         [](M& m) {
             // Just 0.01 away from the origin the icon counts as present. The run from y -1 is
             // 1.01 units, so the wait is 1.01 / 1.5 * 0.4 + 0.5, about 0.77 seconds.
             return m.PlayFrogMoveToMission(Start, {0, 0.01f, 0});
         },
         1.01f / 1.5f * 0.4f + 0.5f, 0, 1},
        {"GingerbreadMoveToMission", [](M& m) { return m.PlayGingerbreadMoveToMission(Start, Icon); }, Flight,
         0, 1},
        {"MissionMoveStart", [](M& m) { return B(m.PlayMissionMoveStart({}, {}, 1.0f)); }, 1, 1, 1, true},
        {"OneMoreTime", [](M& m) { return B(m.PlayOneMoreTime({}, 10.0f)); }, 1, 1, 1, true},
        {"RulerDestroy", [](M& m) { return B(m.PlayRulerDestroy({})); }, 1, 1, 1, true},
        {"JellyDecreaseHP", [](M& m) { return B(m.PlayJellyDecreaseHP({})); }, 1, 1, 1, true},
        {"WallDestroy", [](M& m) { return B(m.PlayWallDestroy({})); }, 1, 1, 1},
        {"AnimalIceDestroy", [](M& m) { return B(m.PlayAnimalIceDestroy(ZKAnimalSize::Animal_2x2, {})); }, 1,
         1, 1},
    };
}

// A row paired with one position of the effects switch.
struct PlayCase
{
    PlayRow row;
    bool effectsOff;
};

class Plays : public ::testing::TestWithParam<PlayCase>
{
};
} // namespace

// Runs one play on a new screen and checks its result, the effects it shows at once, and that the
// screen empties again.
TEST_P(Plays, ReturnWhatTheyShowAndEveryEffectEnds)
{
    const PlayCase& c = GetParam();
    ZKGamePropertyData game;
    game.m_DebugDisableEffect = c.effectsOff;
    ZKBlockPropertyData block;
    Screen s;
    s.manager.SetProperties(&game, &block);

    const float result = c.row.play(s.manager);
    // A play that ignores the switch is held to its values for effects on, even in the run with
    // effects off.
    const bool shows = !c.effectsOff || c.row.ignoresSwitch;
    EXPECT_NEAR(result, shows ? c.row.on : c.row.off, 1e-5f);
    // Counted before the first Update, so bursts that follow an arrival are not in the number.
    EXPECT_EQ(s.pool.GetActiveCount(), shows ? c.row.shown : 0u);

    // Whatever it returned, it is over by then (the follow-up bursts too).
    const float seconds = std::max(result, 2.5f);
    const int frames = s.RunUntilIdle(static_cast<int>(std::ceil(seconds / ZKEffectTest::Dt)) + 60);
    EXPECT_GE(frames, 0);
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, Plays,
                         ::testing::ValuesIn(
                             []
                             {
                                 // Crosses each row with both switch positions, so one row yields
                                 // two tests, such as BlockBoom_On and BlockBoom_Off.
                                 std::vector<PlayCase> cases;
                                 for (const PlayRow& row : Rows())
                                     for (bool off : {false, true})
                                         cases.push_back({row, off});
                                 return cases;
                             }()),
                         [](const auto& row) {
                             return std::string(row.param.row.name) + (row.param.effectsOff ? "_Off" : "_On");
                         });

TEST(EffectPlays, AFlightsWaitEndsAsItArrivesAndItsBurstFollowsAtTheIcon)
{
    ZKBlockPropertyData block;
    // The delay is part of the wait the play returns: 0.25 + 1.3 = 1.55 seconds, about 93 frames.
    block.m_AnimalShowDelayTime = 0.25f;
    Screen s;
    s.manager.SetProperties(nullptr, &block);
    const float seconds = s.manager.PlayCarMoveToMission(Start, Icon);
    EXPECT_NEAR(seconds, 0.25f + Flight, 1e-5f);

    // Nothing else is on screen yet, so the front of the list is the flight. The burst that joins
    // later is found at the back.
    ZKUIEffect* flight = s.pool.GetActiveList().front();
    int frame = 0;
    // Runs while the flight is alone; the count of 2 marks the frame in which the burst starts.
    for (; s.pool.GetActiveCount() == 1 && frame < 600; ++frame)
        s.pool.Update(ZKEffectTest::Dt);
    // The end burst starts where the icon is, once the item is there: when
    // the caller's wait is over.
    ASSERT_EQ(s.pool.GetActiveCount(), 2u);
    EXPECT_NEAR(frame * ZKEffectTest::Dt, seconds, 2 * ZKEffectTest::Dt);
    ZKUIEffect* burst = s.pool.GetActiveList().back();
    EXPECT_EQ(burst->GetKind(), ZKIngameEffectKind::MissionMoveEnd);
    EXPECT_NEAR(burst->GetWorldPosition().y, Icon.y, 1e-5f);
    EXPECT_NEAR(flight->GetWorldPosition().y, Icon.y, 1e-5f);
    // The arrival clip still plays at the icon after the wait.
    for (; flight->IsActive() && frame < 600; ++frame)
        s.pool.Update(ZKEffectTest::Dt);
    EXPECT_NEAR(frame * ZKEffectTest::Dt, seconds + ArrivalClip, 2 * ZKEffectTest::Dt);
    EXPECT_GE(s.RunUntilIdle(), 0);
}

TEST(EffectPlays, AnAnimalsFlightBreaksItsIceWhereItEndsAtItsSize)
{
    struct Case
    {
        ZKAnimalSize size;
        float scale;
    };
    // The ice is drawn at single size for animals up to 2x2 and doubled for those with a side of
    // 4, whichever way they lie.
    for (const Case& c : {Case{ZKAnimalSize::Animal_1x2, 1.0f}, Case{ZKAnimalSize::Animal_2x2, 1.0f},
                          Case{ZKAnimalSize::Animal_2x4, 2.0f}, Case{ZKAnimalSize::Animal_4x2, 2.0f}})
    {
        SCOPED_TRACE(static_cast<int>(c.size));
        ZKBlockPropertyData block;
        Screen s;
        s.manager.SetProperties(nullptr, &block);
        EXPECT_NEAR(s.manager.PlayAnimalMoveToMission(Start, Icon, c.size), Flight, 1e-5f);
        const ZKUIEffect* ice = nullptr;
        int frame = 0;
        // Searches by kind because other effects may be on screen as well. The count goes up once
        // more after the ice is found, so it equals the number of Updates run.
        for (; !ice && frame < 600; ++frame)
        {
            s.pool.Update(ZKEffectTest::Dt);
            for (const ZKUIEffect* e : s.pool.GetActiveList())
                if (e->GetKind() == ZKIngameEffectKind::AnimalIceDestroy)
                    ice = e;
        }
        // The ice breaks as the animal's flight ends, at the icon.
        ASSERT_NE(ice, nullptr);
        // Unlike the end burst, which starts with the arrival, the ice waits for the arrival clip
        // too: 1.3 + 0.3 = 1.6 seconds, about 96 frames.
        EXPECT_NEAR(frame * ZKEffectTest::Dt, Flight + ArrivalClip, 2 * ZKEffectTest::Dt);
        EXPECT_NEAR(ice->GetWorldPosition().x, Icon.x, 1e-4f);
        EXPECT_NEAR(ice->GetWorldPosition().y, Icon.y, 1e-4f);
        EXPECT_FLOAT_EQ(ice->GetLocalScale().x, c.scale);
        EXPECT_FLOAT_EQ(ice->GetLocalScale().y, c.scale);
        EXPECT_GE(s.RunUntilIdle(), 0);
    }
}

TEST(EffectPlays, CallbacksRunOnceWhenTheEffectEndsOrAtOnceWhenNothingShows)
{
    struct Case
    {
        const char* name;
        bool effectsOff;
        bool missing;
        bool atOnce;
    };
    // With nothing to show, no effect will ever end, so the play has to run the callback itself,
    // or a caller waiting for it would be stuck.
    for (const Case& c : {Case{"shown", false, false, false}, Case{"switched off", true, false, true},
                          Case{"template missing", false, true, true}})
    {
        SCOPED_TRACE(c.name);
        ZKGamePropertyData game;
        game.m_DebugDisableEffect = c.effectsOff;
        Screen s;
        s.manager.SetProperties(&game, nullptr);
        if (c.missing)
            s.manager.SetTemplateCheck([](std::string_view) { return false; });
        int mirror = 0, carpet = 0, grass = 0;
        // The play returns true in the three cases alike, so the result does not tell a caller
        // whether an effect is on screen.
        EXPECT_TRUE(s.manager.PlayMirrorChange({}, ZKBlockColor::Red, [&] { ++mirror; }));
        EXPECT_TRUE(s.manager.PlayCarpetBundleDestroy({}, [&] { ++carpet; }));
        EXPECT_TRUE(s.manager.PlayMakeCellGrass({"fx_grass"}, {}, [&] { ++grass; }));
        const int expectedNow = c.atOnce ? 1 : 0;
        // Read before any Update: a shown effect has not called back yet, a skipped one already
        // has.
        EXPECT_EQ(mirror, expectedNow);
        EXPECT_EQ(carpet, expectedNow);
        EXPECT_EQ(grass, expectedNow);
        // A missing flight is a skipped flight.
        EXPECT_EQ(s.manager.PlayFrogMoveToMission(Start, Icon) == 0.0f, c.atOnce);
        EXPECT_GE(s.RunUntilIdle(), 0);
        // Still 1 after everything has ended, so a callback that ran at once does not run a second
        // time.
        EXPECT_EQ(mirror, 1);
        EXPECT_EQ(carpet, 1);
        EXPECT_EQ(grass, 1);
        // The sounds that sound before the switch still do.
        EXPECT_NE(
            std::find(s.sound.played.begin(), s.sound.played.end(), ZKIngameSoundKind::Gimmick_MirrorChange),
            s.sound.played.end());
    }
}

TEST(EffectPlays, AClipWhoseEndEventNeverComesEndsOnItsLengthAndCallsBack)
{
    ZKEffectClipTable clips;
    // A length of 0.5 seconds, and an event time below 0, which stands for an event that never
    // comes. The length then has to end the effect, or its callback would never run.
    clips.Set(ZKIngameEffectKind::GimmickCarpetBundleDestroy, {0.5f, -1.0f, 0.0f});
    Screen s;
    s.manager.SetClipTable(&clips);
    int called = 0;
    s.manager.PlayCarpetBundleDestroy({}, [&] { ++called; });
    const int frames = s.RunUntilIdle();
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(frames * ZKEffectTest::Dt, 0.5f, 2 * ZKEffectTest::Dt);
}

TEST(EffectPlays, AFlightThatNeverMovesArrivesAtOnceAndStillEnds)
{
    // Zero, negative and NaN move times are treated alike: the caller waits 0 seconds, the item
    // stands at the icon after one step, and its 0.3 second clip still runs out.
    for (float moveTime : {0.0f, -1.0f, NAN})
    {
        ZKEffectClipTable clips;
        clips.Set(ZKIngameEffectKind::IngameMakeGold, {0.3f, -1.0f, moveTime});
        Screen s;
        s.manager.SetClipTable(&clips);
        const float seconds = s.manager.PlayIngameMakeGold(Start, Icon);
        // A NaN passed on into the result would fail this check too, since NaN is near no number.
        EXPECT_NEAR(seconds, 0.0f, 1e-5f) << moveTime;
        s.pool.Update(ZKEffectTest::Dt);
        EXPECT_NEAR(s.pool.GetActiveList().front()->GetWorldPosition().y, Icon.y, 1e-5f);
        EXPECT_GE(s.RunUntilIdle(), 0);
    }
}

TEST(EffectPlays, ASwapTrailRunsItsMoveTimeAndWithoutOneArrivesAtOnce)
{
    Screen s;
    s.manager.PlayBlockSwapMove({0, 0, 0}, {1, 0, 0}, 0.2f);
    ZKUIEffect* trail = s.pool.GetActiveList().front();
    // The 13th frame is at about 0.217 seconds, where an unlimited move would have reached 1.08.
    // The largest x seen shows that the trail stops at its target.
    float furthest = 0.0f;
    int frames = 0;
    while (trail->IsActive() && frames < 100)
    {
        s.pool.Update(ZKEffectTest::Dt);
        furthest = std::max(furthest, trail->GetWorldPosition().x);
        ++frames;
    }
    EXPECT_FALSE(trail->IsActive());
    EXPECT_EQ(frames, 13); // the first frame past 0.2 seconds
    EXPECT_LE(furthest, 1.0f);

    // With no usable time the trail is finished inside the play call, so the screen is empty
    // without an Update.
    for (float moveTime : {0.0f, -0.1f, NAN})
    {
        s.manager.PlayBlockSwapMove({0, 0, 0}, {1, 0, 0}, moveTime);
        EXPECT_EQ(s.pool.GetActiveCount(), 0u) << moveTime;
        // Kept on screen a moment, it shows where it ended: at its target.
        auto* shown = s.manager.GetEffect<ZKUIEffect_BlockSwapMove>(ZKIngameEffectKind::BlockSwapMove);
        // With a delay before hiding, the finished trail stays active and its position can be
        // read; with the delay at 0 it would be gone at once.
        shown->m_HideDelayTime = 1.0f;
        shown->Set({0, 0, 0}, {1, 0, 0}, moveTime);
        EXPECT_TRUE(shown->IsHiding());
        EXPECT_FLOAT_EQ(shown->GetWorldPosition().x, 1.0f);
        // The same pooled effect can serve the next round, whose play expects an empty screen
        // straight away, so the delay is put back before it is switched off.
        shown->m_HideDelayTime = 0.0f;
        shown->SetActive(false);
    }
}

TEST(EffectPlays, TheMissionStartOffsetMovesOnlyFromItsThresholdOn)
{
    struct Case
    {
        float x;
        bool moves;
    };
    // The threshold itself, 0.00001, already moves the effect; a value just below it leaves x at
    // exactly the start's 2.
    for (const Case& c : {Case{0.0f, false}, Case{0.0000099f, false}, Case{0.00001f, true}})
    {
        Screen s;
        s.manager.PlayMissionMoveStart({2, 3, 0}, {c.x, 0, 0}, 1.0f);
        const float x = s.pool.GetActiveList().front()->GetWorldPosition().x;
        EXPECT_EQ(x != 2.0f, c.moves) << c.x;
    }
}

TEST(EffectPlays, PerspectiveFlightsPickTheCameraByTheirTargetsX)
{
    // The middle zone includes its edge: 0.1 to either side is still the centre, and 0.1001 is the
    // first to go right.
    EXPECT_EQ(ZKIngameEffectManager::GetPerspectiveCamera(0.1f), ZKEffectCamera::Centre);
    EXPECT_EQ(ZKIngameEffectManager::GetPerspectiveCamera(-0.1f), ZKEffectCamera::Centre);
    EXPECT_EQ(ZKIngameEffectManager::GetPerspectiveCamera(0.1001f), ZKEffectCamera::Right);
    EXPECT_EQ(ZKIngameEffectManager::GetPerspectiveCamera(-0.5f), ZKEffectCamera::Left);
}

TEST(EffectPlays, DiagonalAndBoomPickTheirKindsAndAngles)
{
    Screen s;
    s.manager.PlayBlockDiagonal(ZKBlockColor::Red, {1, 1, 0});
    ASSERT_EQ(s.pool.GetActiveCount(), 2u);
    // One diagonal play makes two effects of the same kind, turned 45 degrees to either side,
    // which together form a cross.
    EXPECT_FLOAT_EQ(s.pool.GetActiveList()[0]->GetLook().Angle, 45.0f);
    EXPECT_FLOAT_EQ(s.pool.GetActiveList()[1]->GetLook().Angle, -45.0f);
    // Empties the list, so that the two bombs below stand at indices 0 and 1.
    s.pool.DeactivateAll();
    s.manager.PlayBlockBoom(ZKBlockColor::Red, {}, false);
    s.manager.PlayBlockBoom(ZKBlockColor::Red, {}, true);
    EXPECT_EQ(s.pool.GetActiveList()[0]->GetKind(), ZKIngameEffectKind::BlockBoom);
    EXPECT_EQ(s.pool.GetActiveList()[1]->GetKind(), ZKIngameEffectKind::BlockBoomExtend);
}

TEST(EffectPlays, CuckooSoundsByItsFlagBeforeTheSwitch)
{
    ZKGamePropertyData game;
    game.m_DebugDisableEffect = true;
    Screen s;
    s.manager.SetProperties(&game, nullptr);
    // With effects off nothing is shown, yet both hits sound: the flag picks the hit sound when
    // true and the destroy sound when false.
    s.manager.PlayCuckooHit({}, true);
    s.manager.PlayCuckooHit({}, false);
    EXPECT_EQ(s.sound.played, (std::vector{ZKIngameSoundKind::Gimmick_CuckooHitOn,
                                           ZKIngameSoundKind::Gimmick_CuckooDestroy}));
    // The gingerbread sounds only when it flies.
    s.manager.PlayGingerbreadMoveToMission(Start, Icon);
    EXPECT_EQ(s.sound.played.size(), 2u);
    EXPECT_EQ(s.pool.GetActiveCount(), 0u);
}

TEST(EffectPlays, AMissionFlightBowsUpwardWhicheverWayItRunsByTheTuningsCurveFactor)
{
    struct Case
    {
        const char* name;
        V3 target;
        // Where the path is halfway, from (0, 1): the control points stand
        // off the line by the curve factor, so the middle by 3/4 of it.
        V3 middlePerFactor;
        V3 middleOnLine;
    };
    // At halfway the two control points of a cubic curve weigh 3/8 each, hence the 3/4. Up right
    // runs (3, 4), length 5; the unit vector across it is (-0.8, 0.6), and 3/4 of that is (-0.6,
    // 0.45). With factor 2.5 the middle moves from (1.5, 3) to (0, 4.125). Down left uses the same
    // upward side. A vertical run has no upward side: going up it bows left, going down it bows
    // right.
    const Case cases[] = {
        {"right", {3, 1, 0}, {0, 0.75f, 0}, {1.5f, 1, 0}},
        {"left", {-3, 1, 0}, {0, 0.75f, 0}, {-1.5f, 1, 0}},
        {"up right", {3, 5, 0}, {-0.6f, 0.45f, 0}, {1.5f, 3, 0}},
        {"down left", {-3, -3, 0}, {-0.6f, 0.45f, 0}, {-1.5f, -1, 0}},
        {"straight up", {0, 4, 0}, {-0.75f, 0, 0}, {0, 2.5f, 0}},
        {"straight down", {0, -2, 0}, {0.75f, 0, 0}, {0, -0.5f, 0}},
    };
    for (float factor : {1.0f, 2.5f})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << c.name << ", factor " << factor);
            ZKBlockPropertyData block;
            block.m_AnimalCurveFactor = factor;
            Screen s;
            s.manager.SetProperties(nullptr, &block);
            ASSERT_GT(s.manager.PlayFrogMoveToMission({0, 1, 0}, c.target), 0.0f);
            auto* flight = dynamic_cast<ZKUIEffectMove*>(s.pool.GetActiveList().back());
            ASSERT_NE(flight, nullptr);
            const V3 middle = flight->PathPoint(0.5f);
            EXPECT_NEAR(middle.x, c.middleOnLine.x + c.middlePerFactor.x * factor, 1e-4f);
            EXPECT_NEAR(middle.y, c.middleOnLine.y + c.middlePerFactor.y * factor, 1e-4f);
            // Checked apart from the exact value: a bow to the wrong side of the line would dip
            // below it.
            EXPECT_GE(middle.y, c.middleOnLine.y - 1e-5f);
        }
}

TEST(EffectPlays, AMissionFlightAndTheFishCountTheirRunsInTheTuningsWorldUnits)
{
    // The board's cameras see 640 placed units to the tuning's one. In
    // world units: the mission piece runs 3 to the right (3 / 1.5 x 0.4 +
    // 0.5 s) and bows up by 3/4 of the curve factor half-way; the fish
    // rises on the destroyed blocks' arc of its run in world units.
    struct Case
    {
        const char* name;
        float units; // placed units a world unit
    };
    const Case cases[] = {{"the tests' units", 1.0f}, {"the board view's units", 640.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const float u = c.units;
        // Distance and units grow together, so the view keeps its proportions. At 640, the mission
        // run below is 1920 placed units long and still takes the time of 3 world units.
        const ZKEffectPinholeCamera camera(10.0f * u, 0.0f, 0.0f, u);
        ZKBlockPropertyData block;
        Screen s;
        s.manager.SetProperties(nullptr, &block);
        s.manager.SetPerspectiveCameras({&camera, &camera, &camera});

        EXPECT_NEAR(s.manager.PlayFrogMoveToMission(V3{0, 1, 0} * u, V3{3, 1, 0} * u), 1.3f, 1e-4f);
        const auto* piece = dynamic_cast<const ZKUIEffectMove*>(s.pool.GetActiveList().back());
        ASSERT_NE(piece, nullptr);
        // The margin is scaled as well, since float errors grow with the size of the coordinates.
        EXPECT_NEAR(piece->PathPoint(0.5f).y, (1.0f + 0.75f * block.m_AnimalCurveFactor) * u, 1e-3f * u);

        // A vertical run of 4 units, so the arc is not lowered: 0.5 + 0.7 * 4 / 1.5, about 2.37
        // world units, is then expected times the placed units.
        const V3 from{-0.05f, -2, 0}, to{-0.05f, 2, 0};
        s.manager.PlayBlockFish(from * u, to * u, ZKBlockColor::Green, 0.5f);
        const auto* fish = dynamic_cast<const ZKUIEffectPerspectiveMove*>(s.pool.GetActiveList().back());
        ASSERT_NE(fish, nullptr);
        // The mission piece is still flying, so the newest effect at the back has to be shown to
        // be the fish.
        ASSERT_EQ(fish->GetKind(), ZKIngameEffectKind::BlockFish);
        EXPECT_NEAR(fish->GetArcHeight(), ZKEffectPerspectiveArc::FromGame(nullptr).Height(from, to) * u,
                    1e-3f * u);
    }
}

namespace
{
// Seconds until nothing is on screen any more.
float SecondsUntilIdle(Screen& s)
{
    const int frames = s.RunUntilIdle();
    return frames < 0 ? -1.0f : static_cast<float>(frames) * ZKEffectTest::Dt;
}
} // namespace

TEST(EffectPlays, ASphereGivenATimeThatIsNoNumberOrEndlessEndsOnItsClip)
{
    // The gimmick spheres' clips are 2 seconds.
    using Play = bool (ZKIngameEffectManager::*)(V3, float);
    for (Play play : {&ZKIngameEffectManager::PlayCannonSphere, &ZKIngameEffectManager::PlayTambourineSphere})
        for (float seconds : {INFINITY, -INFINITY, NAN, -0.5f})
        {
            SCOPED_TRACE(testing::Message() << "time " << seconds);
            Screen s;
            EXPECT_TRUE((s.manager.*play)({}, seconds));
            ASSERT_EQ(s.pool.GetActiveCount(), 1u);
            EXPECT_NEAR(SecondsUntilIdle(s), 2.0f, 2 * ZKEffectTest::Dt);
        }
}

TEST(EffectPlays, ALightningHitHoldsItsTimeButNeverEndsBeforeItsClip)
{
    // The hit's clip is 0.5 seconds.
    struct Case
    {
        float hold;
        float ends;
    };
    // For a usable hold the longer of hold and clip wins: 0.2 still ends at 0.5, and 3 ends at 3.
    // Negative, NaN and infinite holds fall back to the clip; an endless one would otherwise never
    // leave the screen.
    for (const Case& c : {Case{0.0f, 0.5f}, Case{0.2f, 0.5f}, Case{0.5f, 0.5f}, Case{3.0f, 3.0f},
                          Case{-1.0f, 0.5f}, Case{NAN, 0.5f}, Case{INFINITY, 0.5f}})
    {
        SCOPED_TRACE(testing::Message() << "hold " << c.hold);
        Screen s;
        EXPECT_TRUE(s.manager.PlayCandyLightningHit({}, c.hold));
        ASSERT_EQ(s.pool.GetActiveCount(), 1u);
        EXPECT_NEAR(SecondsUntilIdle(s), c.ends, 2 * ZKEffectTest::Dt);
    }
}

TEST(EffectPlays, ALightningSphereLoopsItsTimeThenFadesOut)
{
    struct Case
    {
        const char* name;
        bool rainbowBomb;
        bool tuned;
        float loop;
        float fade;
    };
    for (const Case& c : {Case{"candy, default fade", false, false, 1.0f, 0.7f},
                          Case{"candy, tuned fade", false, true, 2.0f, 0.3f},
                          Case{"rainbow bomb, tuned fade", true, true, 0.5f, 0.3f}})
    {
        SCOPED_TRACE(c.name);
        ZKGamePropertyData game;
        // The rows that are not tuned leave the property at its default, which the first row
        // expects to be 0.7 seconds.
        if (c.tuned)
            game.m_CandyDirectEndDelayTimeForEffect = c.fade;
        Screen s;
        s.manager.SetProperties(&game, nullptr);
        if (c.rainbowBomb)
            s.manager.PlayRainbowBombLightningSphere({}, "fx_sphere", c.loop);
        else
            s.manager.PlayCandyLightningSphere({}, c.loop);
        ASSERT_EQ(s.pool.GetActiveCount(), 1u);
        ZKUIEffect* sphere = s.pool.GetActiveList().front();
        // Fully shown while it loops, half gone halfway through its fade.
        const int loopFrames = static_cast<int>(std::lround(c.loop / ZKEffectTest::Dt));
        const int fadeFrames = static_cast<int>(std::lround(c.fade / ZKEffectTest::Dt));
        // Stops one frame short of the loop's end, so rounding cannot let the fade begin before
        // the alpha is checked.
        for (int f = 0; f < loopFrames - 1; ++f)
            s.pool.Update(ZKEffectTest::Dt);
        EXPECT_FLOAT_EQ(sphere->GetLook().Alpha, 1.0f);
        // The frame held back above, then half of the fade. For the first row that is 1 + 21
        // frames, which lands 0.35 seconds into a fade of 0.7.
        for (int f = 0; f < 1 + fadeFrames / 2; ++f)
            s.pool.Update(ZKEffectTest::Dt);
        EXPECT_TRUE(sphere->IsActive());
        EXPECT_NEAR(sphere->GetLook().Alpha, 0.5f, 0.05f);
        const float rest = SecondsUntilIdle(s);
        // The time run so far plus what was left must give loop and fade together: 1 + 0.35 +
        // about 0.35 against 1.7 in the first row.
        EXPECT_NEAR(c.loop + (fadeFrames / 2) * ZKEffectTest::Dt + rest, c.loop + c.fade,
                    2 * ZKEffectTest::Dt);
    }
}

TEST(EffectPlays, TheStripeBombSoundsAtItsEventAndTheFishAsItLands)
{
    Screen s;
    s.manager.PlayBlockStripeBombNew({}, "fx_stripe", "fx_stripe");
    const float event = ZKEffectClipTable::Defaults().Get(ZKIngameEffectKind::BlockStripeBombNew).EventTime;
    // An event time below 0 would mean that the event never comes, and the wait for its sound
    // would prove nothing.
    ASSERT_GE(event, 0.0f);
    int frame = 0;
    for (; s.sound.played.empty() && frame < 600; ++frame)
        s.pool.Update(ZKEffectTest::Dt);
    EXPECT_EQ(s.sound.played, std::vector{ZKIngameSoundKind::Block_StripeBomb});
    EXPECT_NEAR(frame * ZKEffectTest::Dt, event, 2 * ZKEffectTest::Dt);
    EXPECT_GE(s.RunUntilIdle(), 0);
    // Once a play.
    EXPECT_EQ(s.sound.played.size(), 1u);
    // Taken off screen before its beams fire, it stays silent.
    s.manager.PlayBlockStripeBombNew({}, "fx_stripe", "fx_stripe");
    // No Update has run since the play, so the event is still ahead; taking the effect off must
    // not set it off.
    s.pool.DeactivateAll();
    EXPECT_EQ(s.sound.played.size(), 1u);

    // Starts the fish with an empty list, so the comparisons below hold its own sounds and their
    // order.
    s.sound.played.clear();
    // The fish flies in perspective: seen through a camera, it lands.
    const ZKEffectPinholeCamera camera(10.0f, 0.0f, 0.0f, 1.0f);
    s.manager.SetPerspectiveCameras({&camera, &camera, &camera});
    s.manager.PlayBlockFish(Start, Icon, ZKBlockColor::Green, 0.5f);
    EXPECT_EQ(s.sound.played, std::vector{ZKIngameSoundKind::Block_FishTargetMoveStart});
    // Runs until a second sound joins the start sound, and so stops in the frame of the landing,
    // while the smoke is still on screen.
    for (frame = 0; s.sound.played.size() == 1 && frame < 600; ++frame)
        s.pool.Update(ZKEffectTest::Dt);
    // It lands: the smoke, then the landing sound.
    bool smoke = false;
    for (const ZKUIEffect* e : s.pool.GetActiveList())
        smoke = smoke || e->GetKind() == ZKIngameEffectKind::Smoke;
    EXPECT_TRUE(smoke);
    EXPECT_EQ(s.sound.played, (std::vector{ZKIngameSoundKind::Block_FishTargetMoveStart,
                                           ZKIngameSoundKind::Block_FishTargetMoveEnd}));
    EXPECT_GE(s.RunUntilIdle(), 0);
    EXPECT_EQ(s.sound.played.size(), 2u);
}
