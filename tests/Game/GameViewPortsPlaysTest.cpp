// The game's view ports hand the bridge's gimmick, flight and skill calls to
// the in-game effects: each answers the seconds its effect takes, a
// completion runs when its effect ends, and without effects nothing shows,
// nothing takes time and every completion runs at once.
#include "ZKGameEffectsFixture.h"
#include "ZKUIEffectPersFlight.h"

#include "ZKBoardTextFixture.h"
#include "ZKGamePropertyData.h"
#include "ZKUIBlock.h"
#include "ZKUIBoard.h"
#include "ZKUIIngameCurtainInfo.h"
#include "ZKUIIngameCurtainMissionIconObject.h"
#include "ZKUIUtil.h"

#include "engine/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Effects = ZKGameTest::PortsOverEffects;

// Builds a call with fixed ends, cell (1, 1) to cell (4, 2), so a case needs to name just its
// effect and duration. Fields not set here keep their defaults; tests that care about the place or
// the colour overwrite From, To or Color on the returned call.
ZKGimmickEffectCall Call(ZKGimmickEffect effect, float duration)
{
    ZKGimmickEffectCall c;
    c.Effect = effect;
    c.From = {1, 1};
    c.To = {4, 2};
    c.Duration = duration;
    return c;
}

// Has the signature ZKRenderCompletion takes: a plain function and an untyped context pointer. The
// context has to point to an int that is still alive when the effect ends.
void Count(void* n, uint32_t /*ticket*/)
{
    // The cast is unchecked, so a context of another type would compile and corrupt memory.
    // Counting instead of setting a flag lets a test tell a completion that ran twice from one
    // that ran once.
    ++*static_cast<int*>(n);
}
} // namespace

TEST(GameViewPortsPlays, GimmickEffectsAnswerTheirSeconds)
{
    using G = ZKGimmickEffect;
    using K = ZKIngameEffectKind;
    const struct
    {
        const char* name;
        ZKGimmickEffectCall call;
        K kind;
        // The expected answer, which is not simply the duration asked for: the heart ring is given
        // 0.5 and answers 0.4, the decreaser focus is given 1.0 and answers 1.1, and the dryer is
        // given 0 and still answers 1.0.
        float seconds;
    } cases[] = {
        {"bee", Call(G::BeeMoveTarget, 0.8f), K::GimmickBeeMoveTarget, 0.8f},
        {"heart ring", Call(G::HeartRingBoxMoveTarget, 0.5f), K::GimmickHeartRingBoxMoveTarget, 0.4f},
        {"special cannon", Call(G::SPCannonMoveTarget, 0.3f), K::GimmickSPCannonMoveTarget, 0.2f},
        {"red brick", Call(G::RedBrickMoveToTarget, 0.45f), K::GimmickRedbrickMoveToTarget, 0.45f},
        {"decreaser focus", Call(G::LineDecreaserFocus, 1.0f), K::GimmickLineDecreaserFocus, 1.1f},
        {"dryer", Call(G::Dryer, 0.0f), K::GimimckDryer, 1.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case, so the single active effect checked below can only be the
        // one this case started.
        Effects on(true);
        EXPECT_NEAR(on.ports.PlayGimmickEffect(c.call), c.seconds, 1e-4f);
        // Has to be an ASSERT: the next line takes front() of the active list, which is undefined
        // on an empty list.
        ASSERT_EQ(on.pool.GetActiveCount(), 1u);
        EXPECT_EQ(on.pool.GetActiveList().front()->GetKind(), c.kind);
        Effects off(false);
        // Compared exactly, not within a tolerance: without effects the answer is a plain zero,
        // whatever duration the call carries.
        EXPECT_EQ(off.ports.PlayGimmickEffect(c.call), 0.0f);
    }
}

TEST(GameViewPortsPlays, ACompletionRunsWhenItsEffectEndsEvenWithoutItsEndEvent)
{
    using G = ZKGimmickEffect;
    const struct
    {
        G effect;
        ZKIngameEffectKind kind;
    } effects[] = {{G::MirrorChange, ZKIngameEffectKind::GimmickMirrorChange},
                   {G::CarpetBundleDestroy, ZKIngameEffectKind::GimmickCarpetBundleDestroy},
                   {G::MakeCellGrass, ZKIngameEffectKind::GimmickMakeCellGrass}};
    for (const auto& e : effects)
        for (const bool raisesEvent : {true, false})
        {
            SCOPED_TRACE(::testing::Message() << ZKGimmickEffectName(e.effect) << (raisesEvent ? ", event" : ", none"));
            // A clip of 1 s whose end event comes at 0.6 s, or never.
            ZKEffectClipTable clips;
            // Starts from the kind's existing clip, so that just the length and the event time
            // differ from what the table holds for it.
            ZKEffectClip clip = clips.Get(e.kind);
            clip.Length = 1.0f;
            clip.EventTime = raisesEvent ? 0.6f : -1.0f;
            clips.Set(e.kind, clip);
            Effects on(true);
            // The table is passed by address and is declared before the fixture, so it is
            // destroyed after the manager that was given it. It has to be in place before the
            // effect is played, or the effect would not run on the clip prepared above.
            on.manager.SetClipTable(&clips);
            int done = 0;
            on.ports.PlayGimmickEffect(Call(e.effect, 0.0f), ZKRenderCompletion{&Count, &done});
            ASSERT_EQ(on.pool.GetActiveCount(), 1u);
            // The completion must not run inside PlayGimmickEffect while an effect is showing; it
            // has to wait for the updates below.
            EXPECT_EQ(done, 0);
            int frames = 0;
            // The limit of 600 frames is 10 s at 60 frames a second, far beyond the 1 s clip. An
            // effect that does not end then fails the checks below instead of hanging the test.
            for (; frames < 600 && on.pool.GetActiveCount() > 0; ++frames)
                on.pool.Update(1.0f / 60.0f);
            // Exactly one: an effect that raises its end event must not report a second time when
            // it leaves the pool.
            EXPECT_EQ(done, 1);
            // With the event the effect is over at 0.6 s, about 36 frames, and does not play out
            // its clip; without it the effect lasts the full 1 s, about 60 frames. Two frames of
            // slack absorb the rounding of the summed steps.
            EXPECT_NEAR(static_cast<float>(frames) / 60.0f, raisesEvent ? 0.6f : 1.0f, 2.0f / 60.0f);

            Effects off(false);
            int atOnce = 0;
            off.ports.PlayGimmickEffect(Call(e.effect, 0.0f), ZKRenderCompletion{&Count, &atOnce});
            // No pool update comes before this check, so the completion has to have run within the
            // PlayGimmickEffect call itself.
            EXPECT_EQ(atOnce, 1);
        }
}

TEST(GameViewPortsPlays, FlightsWithoutATargetOnScreenTakeNoTime)
{
    // One fixture and one flight serve all three steps; each step changes just the end and the
    // look, so the count checks below build on one another.
    Effects on(true);
    ZKRenderFlight flight;
    flight.From.Cell = {2, 2};
    // No HUD: the mission icon and the reward counter are nowhere.
    flight.End = ZKRenderFlightEnd::MissionIcon;
    EXPECT_EQ(on.ports.PlayFlight(flight), 0.0f);
    flight.End = ZKRenderFlightEnd::RewardGold;
    flight.Look = ZKRenderFlightLook::Gold;
    EXPECT_EQ(on.ports.PlayFlight(flight), 0.0f);
    // A zero answer alone could hide an effect that shows but reports no time, so the pool is
    // checked to be empty after both flights. This also makes the count of 1 at the end belong to
    // the flock alone.
    EXPECT_EQ(on.pool.GetActiveCount(), 0u);
    // A flock flies to the gauge's place whatever it is, for its distance's time.
    flight.End = ZKRenderFlightEnd::ActorGauge;
    flight.Look = ZKRenderFlightLook::LadyBug;
    EXPECT_GT(on.ports.PlayFlight(flight), 0.0f);
    EXPECT_EQ(on.pool.GetActiveCount(), 1u);
}

namespace
{
// The ports over a board view and its mapper, with the effects of on.
ZKIngameViewPorts::Targets BoardTargets(Effects& on, ZKBoardCoordinateMapper& mapper, ZKUIBoard* board)
{
    ZKIngameViewPorts::Targets t;
    // Captures the fixture by reference, so it has to outlive the ports built from these targets.
    // The tests declare the fixture first, which makes it the last of the two to be destroyed.
    t.Effects = [&on] { return &on.manager; };
    t.Mapper = &mapper;
    // The board pointer is captured by value and may be null: tests that need just the mapper pass
    // nullptr, and the ports then get null when they ask for the board.
    t.Board = [board]() -> ZKUIBoard* { return board; };
    return t;
}

// A 4 x 4 board view with carpets over it, each waiting for three blocks of
// its colour.
struct CarpetBoard
{
    struct Carpet
    {
        // The id is free to choose and is not the carpet's index. The rest is the area in cells,
        // with y counted from the top: {3, 0, 3, 4, 1} is id 3 at column 0, row 3, four wide and
        // one high, the bottom row of the 4 x 4 board.
        int id, x, y, w, h;
        ZKBlockColor color = ZKBlockColor::Red;
    };
    engine::World world;
    ZKBoardModel model;
    ZKBoardCoordinateMapper mapper;
    ZKUIBoard* board = nullptr;

    explicit CarpetBoard(std::initializer_list<Carpet> carpets)
    {
        world.MakeCurrent();
        board = ZKUIBoard::Create(world, nullptr);
        DrawBoard(model, {"RRRR", "RRRR", "RRRR", "RRRR"}, 0);
        for (const Carpet& c : carpets)
        {
            auto carpet = std::make_unique<ZKCurtainMissionInfo>();
            carpet->Set(c.id, c.x, c.y, c.w, c.h);
            carpet->AddRequirement(c.color, 3);
            // The model takes ownership, so the carpet pointer is empty afterwards. EXPECT is used
            // because GoogleTest's ASSERT macros return from the function and cannot be used in a
            // constructor.
            EXPECT_TRUE(model.AddCurtain(std::move(carpet)));
        }
        // The curtains are already in the model when the view is set up from it. The tests read
        // positions from the mapper only after this constructor, and unlike those without a board
        // they do not size it themselves.
        board->Initialize(&mapper, &model, false);
        board->SetBoardInfo();
    }
};
} // namespace

TEST(GameViewPortsPlays, ACarpetFlightLandsOnItsCarpetsIconOnTheBoard)
{
    // Two carpets: id 7 over the top left 2x2 cells, id 3 over the bottom row.
    CarpetBoard b({{7, 0, 0, 2, 2}, {3, 0, 3, 4, 1}});
    ZKBoardModel& model = b.model;
    ZKBoardCoordinateMapper& mapper = b.mapper;
    ZKUIBoard* board = b.board;

    Effects on(true);
    ZKIngameViewPorts ports(BoardTargets(on, mapper, board));
    struct Case
    {
        const char* name;
        int32_t carpet;
        bool flies;
    };
    const Case cases[] = {{"the first carpet", 7, true}, {"the second carpet", 3, true}, {"no such carpet", 5, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The fixture is shared by the cases here, so the previous case's flight is removed first;
        // otherwise the counts below would include it.
        on.pool.DeactivateAll();
        ZKRenderFlight flight;
        flight.Color = ZKBlockColor::Red;
        flight.From.Cell = {3, 1};
        flight.End = ZKRenderFlightEnd::CarpetIcon;
        // Owner is the carpet's id, while GetCurtain below takes an index in the order the carpets
        // were added: id 7 is index 0 and id 3 is index 1.
        flight.Owner = c.carpet;
        const float seconds = ports.PlayFlight(flight);
        if (!c.flies)
        {
            EXPECT_EQ(seconds, 0.0f);
            EXPECT_EQ(on.pool.GetActiveCount(), 0u);
            // Without a flight there is no active effect to inspect, so the checks on its start
            // and target are skipped.
            continue;
        }
        EXPECT_GT(seconds, 0.0f);
        ASSERT_EQ(on.pool.GetActiveCount(), 1u);
        const auto* move = dynamic_cast<const ZKUIEffectMove*>(on.pool.GetActiveList().front());
        // The target and start can be read only through ZKUIEffectMove; a flight shown as another
        // effect type gives null here and stops the test before it is dereferenced.
        ASSERT_NE(move, nullptr);
        // It lands on the middle of the carpet's cloth, where its icon is.
        const auto& area = *model.GetCurtain(c.carpet == 7 ? 0 : 1);
        const engine::Vector2 icon =
            GetCurtainPlacement(mapper, area.X, area.Y, area.Width, area.Height).Centre;
        EXPECT_NEAR(move->GetTarget().x, icon.x, 1e-3f);
        EXPECT_NEAR(move->GetTarget().y, icon.y, 1e-3f);
        EXPECT_NEAR(move->GetStart().x, mapper.CellToLocal(3.0f, 1.0f).x, 1e-3f);
    }
}

// A piece a curtain counts lands on the curtain's counter where the cloth
// holds it now (half slid up, it rides higher), and bursts with the
// curtain's own arrival, not the mission icon's.
TEST(GameViewPortsPlays, ACurtainsPieceLandsOnItsCounterWithTheCurtainsBurst)
{
    using K = ZKIngameEffectKind;
    struct Case
    {
        const char* name;
        ZKRenderFlightLook look;
        bool sliding;
    };
    const Case cases[] = {{"a block, cloth at rest", ZKRenderFlightLook::General, false},
                          {"a harp's note, cloth at rest", ZKRenderFlightLook::Harp, false},
                          {"a block, cloth sliding up", ZKRenderFlightLook::General, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new board for each case, because the sliding case moves the cloth and would leave it
        // displaced for the next one.
        CarpetBoard b({{7, 0, 0, 2, 3}});
        engine::World& world = b.world;
        ZKBoardCoordinateMapper& mapper = b.mapper;
        ZKUIBoard* board = b.board;
        const ZKUIIngameCurtainInfo* overlay = board->FindCurtain(7);
        ASSERT_NE(overlay, nullptr);
        // The middle of the two by three cell cloth at rest, kept as the reference that tells a
        // resting target from a raised one.
        const engine::Vector2 centre = GetCurtainPlacement(mapper, 0, 0, 2, 3).Centre;
        if (c.sliding)
        {
            // The slide takes 0.5 s and the loop runs 15 frames of 1/60 s, which is 0.25 s, so the
            // cloth is caught half way up.
            board->PlayCurtainHide(7, 0.5f);
            for (int i = 0; i < 15; ++i)
                world.RunFrame(1.0 / 60.0);
        }
        // The icon's position is in world space, while the flight's target is compared in the cell
        // grid's own space, hence the inverse transform. It is read after the slide frames, and
        // the world runs no further frames, so the cloth stays where it was measured.
        const engine::Vector3 counter =
            board->GetCellGrid()->GetTransform().InverseTransformPoint(overlay->GetMissionIconObjectWorldPos());

        Effects on(true);
        ZKIngameViewPorts ports(BoardTargets(on, mapper, board));
        ZKRenderFlight flight;
        flight.Look = c.look;
        flight.Color = ZKBlockColor::Red;
        flight.From.Cell = {3, 3};
        flight.End = ZKRenderFlightEnd::CarpetIcon;
        flight.Owner = 7;
        EXPECT_GT(ports.PlayFlight(flight), 0.0f);
        ASSERT_EQ(on.pool.GetActiveCount(), 1u);
        const auto* move = dynamic_cast<const ZKUIEffectMove*>(on.pool.GetActiveList().front());
        ASSERT_NE(move, nullptr);
        EXPECT_NEAR(move->GetTarget().x, counter.x, 1e-3f);
        EXPECT_NEAR(move->GetTarget().y, counter.y, 1e-3f);
        if (c.sliding)
        {
            // Guards against a target taken from the cloth's resting place: it has to be clearly
            // higher than the centre, by more than one unit, and not just equal to the counter
            // read above.
            EXPECT_GT(move->GetTarget().y, centre.y + 1.0f);
        }
        else
        {
            EXPECT_NEAR(move->GetTarget().y, centre.y, 1e-3f);
        }
        bool curtainBurst = false;
        bool missionBurst = false;
        for (int frame = 0; frame < 600 && on.pool.GetActiveCount() > 0; ++frame)
        {
            // Updates the effects alone and not the world, so the flight can arrive while the half
            // raised cloth stands still.
            on.pool.Update(1.0f / 60.0f);
            for (const ZKUIEffect* e : on.pool.GetActiveList())
            {
                // The flags accumulate over the frames because a burst is itself an effect that
                // ends and leaves the active list, possibly well before the loop finishes.
                curtainBurst = curtainBurst || e->GetKind() == K::CurtainMoveEnd;
                missionBurst = missionBurst || e->GetKind() == K::MissionMoveEnd;
            }
        }
        EXPECT_TRUE(curtainBurst);
        EXPECT_FALSE(missionBurst);
    }
}

TEST(GameViewPortsPlays, TheCannonsShowTheirOwnThunderAndSphereForTheShotsTime)
{
    using G = ZKGimmickEffect;
    using K = ZKIngameEffectKind;
    // A shot of 1.5 s: longer than a bolt's clip, shorter than a sphere's.
    constexpr float Shot = 1.5f;
    const struct
    {
        const char* name;
        G effect;
        K kind;
    } cases[] = {
        {"cannon thunder", G::CannonThunder, K::GimmickCannonThunder},
        {"special cannon thunder", G::SPCannonThunder, K::GimmickSPCannonThunder},
        {"cannon sphere", G::CannonSphere, K::GimmickCannonSphere},
        {"special cannon sphere", G::SPCannonSphere, K::GimmickSPCannonSphere},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Effects on(true);
        on.ports.PlayGimmickEffect(Call(c.effect, Shot));
        EXPECT_EQ(on.Shown(), c.kind);
        // The cannons' shots are silent: their own sounds come with their flights.
        EXPECT_TRUE(on.sound.played.empty());
        const int frames = on.RunUntilIdle();
        // The shot's 1.5 s has to override the clip's own length in both directions, stretching
        // the bolts and cutting the spheres short. The slack is one and a half frames.
        EXPECT_NEAR(frames * ZKEffectTest::Dt, Shot, 1.5f * ZKEffectTest::Dt);
    }
}

TEST(GameViewPortsPlays, TheFishLandsWhenTheBridgeHitsItsTarget)
{
    const struct
    {
        float moveTime;
        // Seconds until the smoke is due. It equals the move time except in the last case, where a
        // move time of 0 gives a flight of 1 s and not an instant landing.
        float lands;
    } cases[] = {{0.2f, 0.2f}, {1.2f, 1.2f}, {0.5f, 0.5f}, {0.0f, 1.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "move time " << c.moveTime);
        Effects on(true);
        // The fish flies in perspective, seen through the board's cameras.
        const ZKEffectPinholeCamera camera(10.0f, 0.0f, 0.0f, 1.0f);
        // The same camera fills all three places, and it is set before the fish is launched, since
        // the flight is seen through it.
        on.manager.SetPerspectiveCameras({&camera, &camera, &camera});
        ZKRenderFishFlight fish;
        fish.From = {1, 1};
        fish.To = {6, 6};
        fish.FishColor = ZKBlockColor::Red;
        fish.MoveTime = c.moveTime;
        on.ports.PlayBlockFishMove(fish);
        ASSERT_EQ(on.Shown(), ZKIngameEffectKind::BlockFish);
        // The smoke is an effect of its own in the pool, so landing is detected by looking for its
        // kind in the active list and not by asking the fish.
        const auto smoke = [&]
        {
            for (const ZKUIEffect* e : on.pool.GetActiveList())
                if (e->GetKind() == ZKIngameEffectKind::Smoke)
                    return true;
            return false;
        };
        int frame = 0;
        // The smoke is looked for before each update, so frame ends up as the number of updates
        // run when it first appears, and frame times the step is the landing time. Reaching 600
        // frames without smoke fails the ASSERT that follows.
        for (; !smoke() && frame < 600; ++frame)
            on.pool.Update(ZKEffectTest::Dt);
        // It lands in a puff of smoke.
        ASSERT_TRUE(smoke());
        EXPECT_NEAR(frame * ZKEffectTest::Dt, c.lands, 1.5f * ZKEffectTest::Dt);
    }
}

// The shots and carried pieces that set off with a sound of their own: each
// sounds once as it starts, and not at all while effects are off.
TEST(GameViewPortsPlays, ShotsAndCarriedPiecesSoundAsTheySetOff)
{
    using G = ZKGimmickEffect;
    using S = ZKIngameSoundKind;
    const struct
    {
        const char* name;
        // A function of the ports and not a ready call, so that the very same action can be played
        // twice: once on the live fixture and once on the one with effects disabled.
        std::function<void(ZKIngameViewPorts&)> play;
        S sound;
    } cases[] = {
        {"red brick", [](ZKIngameViewPorts& p) { p.PlayGimmickEffect(Call(G::RedBrickMoveToTarget, 0.45f)); },
         S::Gimmick_RedbrickTargetMoveStart},
        {"heart ring", [](ZKIngameViewPorts& p) { p.PlayGimmickEffect(Call(G::HeartRingBoxMoveTarget, 0.5f)); },
         S::Gimmick_HeartRingMoveToTarget},
        {"cannon", [](ZKIngameViewPorts& p) { p.PlayGimmickEffect(Call(G::CannonMoveTarget, 0.5f)); },
         S::Gimmick_CannonMoveToTarget},
        {"special cannon", [](ZKIngameViewPorts& p) { p.PlayGimmickEffect(Call(G::SPCannonMoveTarget, 0.5f)); },
         S::Gimmick_SPCannonMoveToTarget},
        {"upward swap", [](ZKIngameViewPorts& p) { p.PlaySkillAutoSwapUpward({2.0f, 2.0f}, false); },
         S::Skill_MirrorRotate},
        {"merge match score",
         [](ZKIngameViewPorts& p)
         {
             ZKRenderFlight flight;
             flight.Look = ZKRenderFlightLook::MergeScore;
             // Uses the actor gauge as its end because a flight there shows without a HUD, unlike
             // one to the mission icon or the reward counter.
             flight.End = ZKRenderFlightEnd::ActorGauge;
             flight.From.Cell = {2, 2};
             p.PlayFlight(flight);
         },
         S::Gimmick_FrogOnGoal},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Effects on(true);
        c.play(on.ports);
        // Comparing the whole list checks three things at once: a sound was played, it was the
        // right one, and it was played just once.
        EXPECT_EQ(on.sound.played, std::vector<S>{c.sound});
        EXPECT_EQ(on.pool.GetActiveCount(), 1u);

        ZKGamePropertyData off;
        off.m_DebugDisableEffect = true;
        // Differs from Effects(false): here the effects exist and are switched off by the property
        // m_DebugDisableEffect. The properties are passed by address and declared first, so they
        // outlive the manager.
        Effects quiet(true);
        quiet.manager.SetProperties(&off, nullptr);
        c.play(quiet.ports);
        EXPECT_TRUE(quiet.sound.played.empty());
        EXPECT_EQ(quiet.pool.GetActiveCount(), 0u);
    }
}

// A cannon's shot and bolt run between its cell and the panel it hits: the
// panel's place comes as it stands on screen, not as a cell.
TEST(GameViewPortsPlays, ACannonsShotAndBoltRunFromItsCellToThePanel)
{
    using G = ZKGimmickEffect;
    using K = ZKIngameEffectKind;
    const struct
    {
        const char* name;
        G shot, bolt;
        K boltKind;
    } cases[] = {{"cannon", G::CannonMoveTarget, G::CannonThunder, K::GimmickCannonThunder},
                 {"special cannon", G::SPCannonMoveTarget, G::SPCannonThunder, K::GimmickSPCannonThunder}};
    engine::World world;
    world.MakeCurrent();
    ZKBoardCoordinateMapper mapper;
    mapper.SetSize(9, 9, 78, 78);
    // Already in the space the effects are placed in, so it has to pass through the ports
    // unchanged, while the cannon's cell goes through the mapper. Mapping both ends, or neither,
    // would fail the checks below.
    const ZKFloatPoint panel{-310.0f, 385.0f};
    const engine::Vector2 cell = mapper.CellToLocal(1.0f, 1.0f);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Effects on(true);
        ZKIngameViewPorts ports(BoardTargets(on, mapper, nullptr));
        ZKGimmickEffectCall shot = Call(c.shot, 0.5f);
        shot.From = {1.0f, 1.0f};
        shot.To = panel;
        ports.PlayGimmickEffect(shot);
        ASSERT_EQ(on.pool.GetActiveCount(), 1u);
        const auto* move = dynamic_cast<const ZKUIEffectMove*>(on.pool.GetActiveList().front());
        ASSERT_NE(move, nullptr);
        EXPECT_NEAR(move->GetStart().x, cell.x, 1e-3f);
        EXPECT_NEAR(move->GetStart().y, cell.y, 1e-3f);
        EXPECT_NEAR(move->GetTarget().x, panel.X, 1e-3f);
        EXPECT_NEAR(move->GetTarget().y, panel.Y, 1e-3f);
        // Removes the shot so that the bolt is the only active effect when its kind and position
        // are read.
        on.pool.DeactivateAll();

        ZKGimmickEffectCall bolt = Call(c.bolt, 0.5f);
        // The bolt's ends are the other way round from the shot's: here From is the panel's place
        // and To is the cannon's cell, so the ports must choose which end to map by the effect.
        bolt.From = panel;
        bolt.To = {1.0f, 1.0f};
        ports.PlayGimmickEffect(bolt);
        ASSERT_EQ(on.Shown(), c.boltKind);
        const engine::Vector3 middle = on.pool.GetActiveList().front()->GetWorldPosition();
        // A bolt does not travel but stands across the gap, so its position is the midpoint of its
        // two ends. An error in either end shifts this point.
        EXPECT_NEAR(middle.x, (panel.X + cell.x) * 0.5f, 1e-3f);
        EXPECT_NEAR(middle.y, (panel.Y + cell.y) * 0.5f, 1e-3f);
    }
}

// The rainbow bomb's sphere holds a block of the bomb's colour.
TEST(GameViewPortsPlays, TheRainbowSphereShowsABlockOfItsColour)
{
    // Several colours are tried so that a fixed sprite, right for one of them by chance, cannot
    // pass.
    for (const ZKBlockColor color : {ZKBlockColor::Red, ZKBlockColor::Green, ZKBlockColor::Purple})
    {
        SCOPED_TRACE(static_cast<int>(color));
        Effects on(true);
        ZKGimmickEffectCall call = Call(ZKGimmickEffect::RainbowBombLightningSphere, 0.5f);
        call.Color = color;
        on.ports.PlayGimmickEffect(call);
        ASSERT_EQ(on.Shown(), ZKIngameEffectKind::GimmickRainbowBombLightningSphere);
        const std::string& sprite = on.pool.GetActiveList().front()->GetLook().Sprite;
        // Without this check the comparison below would also succeed if both names were empty.
        EXPECT_FALSE(sprite.empty());
        EXPECT_EQ(sprite, ZKUIUtil::GetColorBlockSpriteNameNormal(color));
    }
}

// A piece leaving a block of several cells starts from the middle of the
// block's footprint, one of a single cell from its cell.
TEST(GameViewPortsPlays, AFlightFromABlocksAnchorStartsAtTheMiddleOfItsFootprint)
{
    engine::World world;
    world.MakeCurrent();
    ZKBoardCoordinateMapper mapper;
    mapper.SetSize(9, 9, 78, 78);
    const struct
    {
        const char* name;
        ZKBlockType type;
        // The expected start in cells for an anchor at (2, 2), which is the anchor plus half of
        // the size less one: a 3x3 block gives 2 + 1 = 3 both ways, and a 2x1 ticket gives 2.5
        // across and 2 down.
        float x, y;
    } cases[] = {{"a plain block", ZKBlockType::Normal, 2.0f, 2.0f},
                 {"a 3x3 light", ZKBlockType::G_Light3x3, 3.0f, 3.0f},
                 {"a 2x1 ticket", ZKBlockType::G_Ticket2x1, 2.5f, 2.0f},
                 {"a 1x2 ticket", ZKBlockType::G_Ticket1x2, 2.0f, 2.5f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Effects on(true);
        ZKIngameViewPorts ports(BoardTargets(on, mapper, nullptr));
        ZKRenderBoardPoint from;
        from.Kind = ZKRenderBoardPointKind::Anchor;
        from.Cell = {2, 2};
        from.Type = c.type;
        ports.PlayMissionMoveStart(from, {}, 1.0f, false);
        ASSERT_EQ(on.pool.GetActiveCount(), 1u);
        const engine::Vector3 at = on.pool.GetActiveList().front()->GetWorldPosition();
        // The mapper takes fractional cells, so a footprint with an even side maps to the line
        // between two cells.
        const engine::Vector2 expected = mapper.CellToLocal(c.x, c.y);
        EXPECT_NEAR(at.x, expected.x, 1e-3f);
        EXPECT_NEAR(at.y, expected.y, 1e-3f);
    }
}

// A light bottle's piece starts at the light it lost, as a cookie box's
// does at its cookie; a block without pieces gives none.
TEST(GameViewPortsPlays, ABoxOrBottlesPieceStartsWhereItsViewDrawsIt)
{
    using O = ZKUIBlockObjectType;
    engine::World world;
    world.MakeCurrent();
    ZKBlockViewPool pool;
    ZKBoardCoordinateMapper mapper;
    engine::Object* cache = world.CreateObject("Cache");
    engine::Object* boardNode = world.CreateObject("Board");
    mapper.SetParent(boardNode);
    mapper.SetSize(9, 9, 78, 78);
    pool.Initialize(world, cache);
    pool.SetBoardParents(boardNode, boardNode);
    pool.SetMapper(&mapper);
    const struct
    {
        const char* name;
        ZKBlockType type;
        O kind;
        bool pieces;
    } cases[] = {{"light bottle", ZKBlockType::G_LightBottle, O::LightBottle, true},
                 {"cookie box", ZKBlockType::G_CookieBox2x2, O::CookieBox2x2, true},
                 {"plain block", ZKBlockType::Normal, O::Normal, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto* view = dynamic_cast<ZKUIBlock*>(pool.CreateAndActive());
        ASSERT_NE(view, nullptr);
        view->SetInfo(11);
        view->CalcOffsetPosition(c.type, 0);
        view->ShowBlockObjectType(c.kind);
        // The offset is read only after CalcOffsetPosition has been given the type, so that a
        // block of several cells is placed by its own offset and not by one from an earlier use of
        // the view.
        view->SetLocalPosition(mapper.CellToLocal(2, 3) + view->GetOffsetPosition());
        view->SetVisible(true);
        ZKIngameViewPorts::Targets t;
        // Answers for the number given to SetInfo above and null for others. No effects, mapper or
        // board are set, so the piece's position has to come from the view itself.
        t.BlockView = [view](uint32_t uid) -> const ZKIBlockView* { return uid == 11 ? view : nullptr; };
        ZKIngameViewPorts ports(std::move(t));
        for (const int32_t piece : {1, 2})
        {
            ZKFloatPoint at, drawn;
            // For the plain block the expected answer is false, and the point is then not looked
            // at.
            ASSERT_EQ(ports.GetBlockPiecePosition(11, piece, at), c.pieces) << piece;
            if (!c.pieces)
                continue;
            // The ports count pieces from 1 and the view counts its sprites from 0, so piece 1 is
            // compared with sprite 0 and piece 2 with sprite 1.
            ASSERT_TRUE(view->GetBlockObjectSpritePosition(c.kind, piece - 1, drawn));
            EXPECT_NEAR(at.X, drawn.X, 1e-4f);
            EXPECT_NEAR(at.Y, drawn.Y, 1e-4f);
        }
        // Hands the view back to the pool, which may give it out again for the next case; that is
        // why each case sets the number, offset, kind and position anew.
        pool.EnqueueCache(view);
    }
}

// A cleared carpet bursts at its counter with a burst of its colour's
// block, and its cloth slides away.
TEST(GameViewPortsPlays, AClearedCarpetBurstsAtItsCounter)
{
    using K = ZKIngameEffectKind;
    CarpetBoard b({{7, 0, 0, 2, 2, ZKBlockColor::Purple}});
    engine::Vector2 counter;
    // The counter's place is read before the clear, because the cloth it sits on starts to slide
    // away with PlayCurtainClear.
    ASSERT_TRUE(b.board->GetCurtainMissionIconPosition(7, counter));

    Effects on(true);
    ZKIngameViewPorts ports(BoardTargets(on, b.mapper, b.board));
    ports.PlayCurtainClear(7, 0.5f);
    bool carpetBurst = false, blockBurst = false;
    // Both bursts have to stand at the counter, so the position is checked for each active effect.
    // The loop would pass on an empty pool; the two flags checked after it rule that out.
    for (const ZKUIEffect* e : on.pool.GetActiveList())
    {
        EXPECT_NEAR(e->GetWorldPosition().x, counter.x, 1e-3f);
        EXPECT_NEAR(e->GetWorldPosition().y, counter.y, 1e-3f);
        carpetBurst = carpetBurst || e->GetKind() == K::CurtainDestroy;
        blockBurst = blockBurst || e->GetKind() == K::JewelDestroy;
    }
    EXPECT_TRUE(carpetBurst);
    EXPECT_TRUE(blockBurst);
    // No carpet of that id: nothing bursts.
    on.pool.DeactivateAll();
    ports.PlayCurtainClear(5, 0.5f);
    EXPECT_EQ(on.pool.GetActiveCount(), 0u);
}

// A big candy bursts with its own burst in the middle of its four cells.
TEST(GameViewPortsPlays, ABigCandyBurstsAtTheMiddleOfItsFourCells)
{
    engine::World world;
    world.MakeCurrent();
    ZKBoardCoordinateMapper mapper;
    mapper.SetSize(9, 9, 78, 78);
    Effects on(true);
    ZKIngameViewPorts ports(BoardTargets(on, mapper, nullptr));
    ports.PlayBigCandyDestroy({3, 4});
    ASSERT_EQ(on.Shown(), ZKIngameEffectKind::BlockBoomBigCandy);
    const engine::Vector3 at = on.pool.GetActiveList().front()->GetWorldPosition();
    // The cell given is the candy's top left one, so the middle of its two by two cells is half a
    // cell further each way: (3, 4) gives (3.5, 4.5).
    const engine::Vector2 middle = mapper.CellToLocal(3.5f, 4.5f);
    EXPECT_NEAR(at.x, middle.x, 1e-3f);
    EXPECT_NEAR(at.y, middle.y, 1e-3f);
}

// A general mission flight carries the picture of what was collected, as
// the HUD's mission icon draws it; a harp's note waits its show delay first.
TEST(GameViewPortsPlays, AMissionFlightCarriesThePictureOfWhatWasCollected)
{
    const struct
    {
        const char* name;
        ZKRenderFlightLook look;
        ZKBlockColor color;
        ZKBlockType type;
        ZKBlockOverlay overlay;
        // The seconds this flight takes beyond a plain block's flight over the same route; for the
        // harp it is the show delay set in the tuning below.
        float extraDelay;
    } cases[] = {
        {"a red block", ZKRenderFlightLook::General, ZKBlockColor::Red, ZKBlockType::Normal, ZKBlockOverlay::None, 0.0f},
        {"a cookie box's cookie", ZKRenderFlightLook::General, ZKBlockColor::Gimmick, ZKBlockType::G_CookieBox2x2,
         ZKBlockOverlay::None, 0.0f},
        {"an ice brick", ZKRenderFlightLook::General, ZKBlockColor::None, ZKBlockType::Normal,
         ZKBlockOverlay::IceBrick, 0.0f},
        {"a harp's note", ZKRenderFlightLook::Harp, ZKBlockColor::Gimmick, ZKBlockType::G_Harp, ZKBlockOverlay::None,
         0.4f},
    };
    ZKGamePropertyData tuning;
    tuning.m_HarpShowDelayTime = 0.4f;
    // It lands on a carpet's counter: a place on screen without a HUD.
    CarpetBoard b({{7, 0, 0, 2, 2}});
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Effects on(true);
        on.manager.SetProperties(&tuning, nullptr);
        ZKIngameViewPorts ports(BoardTargets(on, b.mapper, b.board));
        ZKRenderFlight flight;
        flight.Look = c.look;
        flight.Color = c.color;
        flight.Type = c.type;
        flight.Overlay = c.overlay;
        flight.From.Cell = {3, 3};
        flight.End = ZKRenderFlightEnd::CarpetIcon;
        flight.Owner = 7;
        const float seconds = ports.PlayFlight(flight);
        ASSERT_EQ(on.Shown(), ZKIngameEffectKind::GeneralMoveToMission);
        const auto* move = dynamic_cast<const ZKUIEffectMove*>(on.pool.GetActiveList().front());
        ASSERT_NE(move, nullptr);
        const std::string sprite =
            ZKUIUtil::GetMissionIconSpriteName(c.color, c.type, c.overlay, ZKBlockCover::None, ZKCellFloor::None,
                                               ZKAnimalSize::None);
        // An unknown combination could give an empty name, which would make the comparison with
        // the effect's sprite meaningless.
        ASSERT_FALSE(sprite.empty());
        EXPECT_EQ(move->GetLook().Sprite, sprite);
        EXPECT_EQ(move->GetLook().Atlas, ZKUIUtil::GetBlockAtlasPath(c.color, c.type, c.overlay, ZKBlockCover::None,
                                                                    ZKCellFloor::None));
        // Comes after the last use of move, which points into the pool and must not be read once
        // its effect is deactivated and may be reused.
        on.pool.DeactivateAll();
        flight.Look = ZKRenderFlightLook::General;
        flight.Type = ZKBlockType::Normal;
        // The second flight has the same start and end, so the travel time cancels out and the
        // difference is the delay alone: 0.4 s for the harp's note and 0 for the others.
        EXPECT_NEAR(seconds - ports.PlayFlight(flight), c.extraDelay, 1e-4f);
    }
}
