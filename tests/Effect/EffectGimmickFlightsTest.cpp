// The gimmicks and mission pieces that fly in perspective: each through its
// own play, on the tuning's own curves and arc, for its own time, landing
// in its own follow-up; and the in-game scene's board cameras.
#include "ZKEffectBoardPlays.h"
#include "ZKEffectTestKit.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameEffectScene.h"
#include "ZKUIEffectPersFlight.h"

#include "engine/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using V3 = engine::Vector3;
using K = ZKIngameEffectKind;
namespace P = ZKEffectBoardPlays;

namespace
{
// Sees the board from straight above and shows a point's rise as a shift
// up the screen, so how high a flight is shows in its y.
struct RiseCamera final : ZKIEffectPerspectiveCamera
{
    V3 BoardToUi(V3 point) const override { return {point.x, point.y - point.z, 0.0f}; }
};

struct Tuned : ZKEffectTest::Screen
{
    ZKGamePropertyData game;
    RiseCamera camera;
    Tuned()
    {
        game.m_GimmickBeeMoveMinSec = 0.5f;
        game.m_GimmickBeeMoveStandardDistance = 2.0f;
        game.m_GimmickBeeMoveDirectionTime = 0.4f;
        game.m_GimmickLightBottleMoveMinSec = 0.3f;
        game.m_GimmickLightBottleMoveStandardDistance = 1.0f;
        game.m_GimmickLightBottleMoveDirectionTime = 0.2f;
        game.m_GimmickFirecrackerHeight = 0.0f; // no swing: the picture is on the flight
        manager.SetProperties(&game, nullptr);
        manager.SetPerspectiveCameras({&camera, &camera, &camera});
    }
    const ZKUIEffectPerspectiveMove* Flight(K kind) const
    {
        for (const ZKUIEffect* e : pool.GetActiveList())
            if (e->GetKind() == kind)
                return dynamic_cast<const ZKUIEffectPerspectiveMove*>(e);
        return nullptr;
    }
    bool Shows(K kind) const
    {
        for (const ZKUIEffect* e : pool.GetActiveList())
            if (e->GetKind() == kind)
                return true;
        return false;
    }
};
} // namespace

TEST(EffectGimmickFlights, EachFliesOnItsOwnCurvesForItsTimeAndLandsInItsFollowUp)
{
    const V3 from{0, 0, 0}, to{3, 0, 0};
    struct Case
    {
        const char* name;
        K kind;
        std::function<float(ZKIngameEffectManager&)> play;
        ZKCurve ZKGamePropertyData::*gravity; // the kind's own rise
        float seconds;
        K landing; // the follow-up it lands in (MaxCount: none)
        bool landingSound;
        // Sounds as it sets off, whether effects are on or off (None: silent).
        ZKIngameSoundKind start = ZKIngameSoundKind::None;
    };
    const Case cases[] = {
        {"fish", K::BlockFish,
         [&](auto& m) { return P::PlayFishMoveTarget(m, from, to, 0.8f, ZKBlockColor::Green); },
         &ZKGamePropertyData::m_FishBlockMoveGravityAnim, 0.8f, K::Smoke, true,
         ZKIngameSoundKind::Block_FishTargetMoveStart},
        {"bee", K::GimmickBeeMoveTarget, [&](auto& m) { return P::PlayBeeMoveTarget(m, from, to, 0.8f); },
         &ZKGamePropertyData::m_GimmickBeeMoveGravityAnim, 0.8f, K::Smoke, true},
        {"firecracker", K::GimmickFirecrackerMoveTarget,
         [&](auto& m) { return P::PlayFirecrackerMoveTarget(m, from, to, 0.7f); },
         &ZKGamePropertyData::m_GimmickFirecrackerMoveGravityAnim, 0.7f, K::Smoke, true,
         ZKIngameSoundKind::Gimmick_Firecracker},
        // 3 units at 2 a standard distance: 3 / 2 x 0.4 + 0.5.
        {"ladybug", K::GimmickLadyBugMoveTarget,
         [&](auto& m) { return P::PlayFlockMoveTarget(m, K::GimmickLadyBugMoveTarget, from, to); },
         &ZKGamePropertyData::m_GimmickBeeMoveGravityAnim, 1.1f, K::MissionMoveEnd, false,
         ZKIngameSoundKind::Gimmick_LadyBugMoveTarget},
        {"firefly", K::GimmickFireFly,
         [&](auto& m) { return P::PlayFlockMoveTarget(m, K::GimmickFireFly, from, to); },
         &ZKGamePropertyData::m_GimmickBeeMoveGravityAnim, 1.1f, K::MissionMoveEnd, false,
         ZKIngameSoundKind::Gimmick_FireFlyMoveTarget},
        // 3 / 1 x 0.2 + 0.3.
        {"light bottle", K::GimmickLightBottle,
         [&](auto& m) { return P::PlayFlockMoveTarget(m, K::GimmickLightBottle, from, to); },
         &ZKGamePropertyData::m_GimmickLightBottleMoveGravityAnim, 0.9f, K::MissionMoveEnd, false,
         ZKIngameSoundKind::Gimmick_LightBottle},
        {"key to its car", K::KeyMoveToCar,
         [&](auto& m) { return P::PlayPerspectiveMoveTarget(m, K::KeyMoveToCar, from, to, 0.6f); },
         &ZKGamePropertyData::m_KeyMoveToCarGravityAnim, 0.6f, K::MaxCount, false},
        {"lock key to its box", K::LockKeyMoveToLockBox,
         [&](auto& m) { return P::PlayPerspectiveMoveTarget(m, K::LockKeyMoveToLockBox, from, to, 0.6f); },
         &ZKGamePropertyData::m_LockKeyMoveToLockBoxGravityAnim, 0.6f, K::MaxCount, false},
        {"rabbit candy", K::GimmickChangeRabbitCandyMoveTarget,
         [&](auto& m) { return P::PlayPerspectiveMoveTarget(m, K::GimmickChangeRabbitCandyMoveTarget, from, to, 0.6f); },
         &ZKGamePropertyData::m_GimmickChangeRabbitCandyMoveGravityAnim, 0.6f, K::MaxCount, false},
        // A perspective flight of 0 s flies a second.
        {"a key of 0 s", K::KeyMoveToCar,
         [&](auto& m) { return P::PlayPerspectiveMoveTarget(m, K::KeyMoveToCar, from, to, 0.0f); },
         &ZKGamePropertyData::m_KeyMoveToCarGravityAnim, 1.0f, K::MaxCount, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Tuned s;
        // Only this kind's own rise stands at its full height all the way;
        // every other curve stays a straight line, which is half-way up at
        // half the flight.
        s.game.*c.gravity = ZKCurve::Constant(1.0f);
        EXPECT_NEAR(c.play(s.manager), c.seconds, 1e-4f);
        const ZKUIEffectPerspectiveMove* flight = s.Flight(c.kind);
        ASSERT_NE(flight, nullptr);
        const float h = flight->GetArcHeight();
        ASSERT_GT(h, 0.0f);
        const int half = static_cast<int>(c.seconds / 2 / ZKEffectTest::Dt + 0.5f);
        for (int i = 0; i < half; ++i)
            s.pool.Update(ZKEffectTest::Dt);
        EXPECT_NEAR(flight->GetFlightPoint().y, h, 1e-3f);
        EXPECT_NEAR(flight->GetFlightPoint().x, 1.5f, 0.06f);
        for (int i = 0; i < half + 2 && flight->IsActive(); ++i)
            s.pool.Update(ZKEffectTest::Dt);
        EXPECT_TRUE(flight->HasArrived());
        EXPECT_FALSE(flight->IsActive());
        EXPECT_EQ(c.landing != K::MaxCount && s.Shows(c.landing), c.landing != K::MaxCount);
        // Each sound once: its start (if any), then its landing (if any).
        std::vector<ZKIngameSoundKind> sounds;
        if (c.start != ZKIngameSoundKind::None)
            sounds.push_back(c.start);
        const std::vector<ZKIngameSoundKind> startOnly = sounds;
        if (c.landingSound)
            sounds.push_back(ZKIngameSoundKind::Block_FishTargetMoveEnd);
        EXPECT_EQ(s.sound.played, sounds);

        // With effects off nothing flies and nothing is waited for.
        Tuned off;
        off.game.m_DebugDisableEffect = true;
        EXPECT_EQ(c.play(off.manager), 0.0f);
        EXPECT_EQ(off.pool.GetActiveCount(), 0u);
        EXPECT_EQ(off.sound.played, startOnly);
    }
}

TEST(EffectGimmickFlights, OnTheGameTuningsOwnCurvesEachRisesAndComesDownOnItsTarget)
{
    // Seen through the board's own cameras, in the board view's units: a
    // flight that is still risen at its end is seen beside its target.
    const V3 from{-200, -300, 0}, to{250, 300, 0};
    struct Case
    {
        const char* name;
        K kind;
        std::function<float(ZKIngameEffectManager&)> play;
    };
    const Case cases[] = {
        {"fish", K::BlockFish,
         [&](auto& m) { return P::PlayFishMoveTarget(m, from, to, 0.5f, ZKBlockColor::Red); }},
        {"bee", K::GimmickBeeMoveTarget, [&](auto& m) { return P::PlayBeeMoveTarget(m, from, to, 0.5f); }},
        {"firecracker", K::GimmickFirecrackerMoveTarget,
         [&](auto& m) { return P::PlayFirecrackerMoveTarget(m, from, to, 0.5f); }},
        {"ladybug", K::GimmickLadyBugMoveTarget,
         [&](auto& m) { return P::PlayFlockMoveTarget(m, K::GimmickLadyBugMoveTarget, from, to); }},
        {"firefly", K::GimmickFireFly,
         [&](auto& m) { return P::PlayFlockMoveTarget(m, K::GimmickFireFly, from, to); }},
        {"light bottle", K::GimmickLightBottle,
         [&](auto& m) { return P::PlayFlockMoveTarget(m, K::GimmickLightBottle, from, to); }},
        {"key to its car", K::KeyMoveToCar,
         [&](auto& m) { return P::PlayPerspectiveMoveTarget(m, K::KeyMoveToCar, from, to, 0.5f); }},
        {"lock key to its box", K::LockKeyMoveToLockBox,
         [&](auto& m) { return P::PlayPerspectiveMoveTarget(m, K::LockKeyMoveToLockBox, from, to, 0.5f); }},
        {"rabbit candy", K::GimmickChangeRabbitCandyMoveTarget,
         [&](auto& m) { return P::PlayPerspectiveMoveTarget(m, K::GimmickChangeRabbitCandyMoveTarget, from, to, 0.5f); }},
    };
    const auto cameras = ZKEffectPinholeCamera::BoardCameras();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKEffectTest::Screen s;
        const ZKGamePropertyData game;
        s.manager.SetProperties(&game, nullptr);
        s.manager.SetPerspectiveCameras({&cameras[0], &cameras[1], &cameras[2]});
        const float seconds = c.play(s.manager);
        ASSERT_GT(seconds, 0.0f);
        const ZKUIEffectPerspectiveMove* flight = nullptr;
        for (const ZKUIEffect* e : s.pool.GetActiveList())
            if (e->GetKind() == c.kind)
                flight = dynamic_cast<const ZKUIEffectPerspectiveMove*>(e);
        ASSERT_NE(flight, nullptr);
        // Half-way it is seen well off the board's straight line: risen.
        const int half = static_cast<int>(seconds / 2 / ZKEffectTest::Dt);
        for (int i = 0; i < half; ++i)
            s.pool.Update(ZKEffectTest::Dt);
        const V3 onBoard = from + (to - from) * (static_cast<float>(half) * ZKEffectTest::Dt / seconds);
        EXPECT_GT((flight->GetFlightPoint() - onBoard).xy().Length(), 10.0f);
        for (int i = 0; i < 2 * half + 4 && !flight->HasArrived(); ++i)
            s.pool.Update(ZKEffectTest::Dt);
        ASSERT_TRUE(flight->HasArrived());
        // It comes down on its target, a small part of a 78-unit cell off at most.
        EXPECT_NEAR(flight->GetFlightPoint().x, to.x, 1.0f);
        EXPECT_NEAR(flight->GetFlightPoint().y, to.y, 1.0f);
    }
}

TEST(EffectGimmickFlights, TheFishFadesOnItsOwnCurveInItsBlocksColour)
{
    struct Case
    {
        float curve;
        float alpha;
    };
    // A curve below 0 hides it, never more.
    for (const Case& c : {Case{0.25f, 0.25f}, Case{1.0f, 1.0f}, Case{-0.5f, 0.0f}})
    {
        SCOPED_TRACE(c.curve);
        Tuned s;
        s.game.m_FishBlockAlphaAnim = ZKCurve::Constant(c.curve);
        P::PlayFishMoveTarget(s.manager, {0, 0, 0}, {0, 3, 0}, 0.5f, ZKBlockColor::Red);
        const ZKUIEffectPerspectiveMove* fish = s.Flight(K::BlockFish);
        ASSERT_NE(fish, nullptr);
        EXPECT_FLOAT_EQ(fish->GetLook().Alpha, c.alpha) << "on its first frame";
        for (int i = 0; i < 10; ++i)
            s.pool.Update(ZKEffectTest::Dt);
        EXPECT_FLOAT_EQ(fish->GetLook().Alpha, c.alpha) << "in flight";
        EXPECT_EQ(fish->GetLook().Tint, ZKIngameEffectManager::GetColorTint(ZKBlockColor::Red));
    }
}

// The lock key flies as the lock it opens when given a whole picture, and
// as its own clip's picture otherwise, on every play of the pooled flight.
TEST(EffectGimmickFlights, TheLockKeyFliesAsTheGivenPictureOrElseItsOwn)
{
    struct Case
    {
        const char* name;
        const char* atlas;
        const char* sprite;
        bool given;
    };
    const std::string own = ZKEffectClipTable::Defaults().Get(K::LockKeyMoveToLockBox).Sprite;
    Tuned s;
    for (const Case& c : {Case{"a lock", "Atlas/IngameBlockAtlas1", "G_LockBox2x2_Lock", true},
                          Case{"no sprite", "Atlas/IngameBlockAtlas1", "", false},
                          Case{"no atlas", "", "G_LockBox2x2_Lock", false}})
    {
        SCOPED_TRACE(c.name);
        P::PlayPerspectiveMoveTarget(s.manager, K::LockKeyMoveToLockBox, {0, 0, 0}, {1, 1, 0}, 0.3f, c.atlas,
                                     c.sprite);
        const ZKUIEffectPerspectiveMove* key = s.Flight(K::LockKeyMoveToLockBox);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->GetLook().Atlas, c.given ? c.atlas : "Atlas/IngameEffectAtlas");
        EXPECT_EQ(key->GetLook().Sprite, c.given ? c.sprite : own);
        s.RunUntilIdle();
    }
}

TEST(EffectGimmickFlights, AFlocksTimeCountsItsRunInTheTuningsWorldUnits)
{
    // The board's cameras see 640 units to the world's one: three world
    // units of run are 1920 placed ones, and take 3 / 2 x 0.4 + 0.5.
    struct Case
    {
        const char* name;
        float unitsPerWorld;
        float run;
    };
    const Case cases[] = {{"the tests' units", 1.0f, 3.0f}, {"the board view's units", 640.0f, 1920.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Tuned s;
        ZKEffectPinholeCamera camera(10.0f * c.unitsPerWorld, 0.0f, 0.0f, c.unitsPerWorld);
        s.manager.SetPerspectiveCameras({&camera, &camera, &camera});
        EXPECT_NEAR(P::PlayFlockMoveTarget(s.manager, K::GimmickLadyBugMoveTarget, {0, 0, 0}, {c.run, 0, 0}), 1.1f,
                    1e-4f);
    }
}

TEST(EffectGimmickFlights, TheRabbitCandyRisesOnItsOwnArcTheOthersOnTheDestroyedBlocks)
{
    const V3 from{0, 0, 0}, to{0, 3, 0};
    for (K kind : {K::GimmickChangeRabbitCandyMoveTarget, K::KeyMoveToCar})
    {
        SCOPED_TRACE(ZKGetEffectKindName(kind));
        Tuned s;
        s.game.m_GimmickChangeRabbitCandyMoveMinGravityHeight = 2.0f;
        s.game.m_DestroyBlockMoveMinGravityHeight = 1.0f;
        P::PlayPerspectiveMoveTarget(s.manager, kind, from, to, 0.5f);
        const bool rabbit = kind == K::GimmickChangeRabbitCandyMoveTarget;
        const ZKEffectPerspectiveArc arc = rabbit ? ZKEffectPerspectiveArc::RabbitCandy(&s.game)
                                                  : ZKEffectPerspectiveArc::FromGame(&s.game);
        ASSERT_NE(s.Flight(kind), nullptr);
        EXPECT_FLOAT_EQ(s.Flight(kind)->GetArcHeight(), arc.Height(from, to));
    }
}

TEST(EffectGimmickFlights, AFirecrackerSwingsItsPictureBesideTheFlightWhileItsSmokeLandsOnTheTarget)
{
    // The swing turns the picture half a turn about a pivot 0.25 units
    // beside the run by the end: it hangs two pivot lengths off the line,
    // while the smoke still lands on the target.
    Tuned s;
    s.game.m_GimmickFirecrackerHeight = 0.25f * 1280.0f / 2.0f;
    s.game.m_GimmickFirecrackerAngle = 180.0f;
    s.game.m_GimmickFirecrackerMoveGravityAnim = ZKCurve::Constant(0.0f);
    const V3 from{0, 0, 0}, to{0, 2, 0};
    P::PlayFirecrackerMoveTarget(s.manager, from, to, 0.5f);
    const ZKUIEffectPerspectiveMove* shot = s.Flight(K::GimmickFirecrackerMoveTarget);
    ASSERT_NE(shot, nullptr);
    // At the start the picture is on the line: no turn yet.
    EXPECT_NEAR(shot->GetWorldPosition().x, 0.0f, 1e-4f);
    for (int i = 0; i < 29; ++i)
        s.pool.Update(ZKEffectTest::Dt);
    ASSERT_TRUE(shot->IsActive());
    EXPECT_NEAR(std::abs(shot->GetWorldPosition().x - shot->GetFlightPoint().x), 0.5f, 0.02f);
    s.pool.Update(ZKEffectTest::Dt);
    s.pool.Update(ZKEffectTest::Dt);
    bool smokeOnTarget = false;
    for (const ZKUIEffect* e : s.pool.GetActiveList())
        smokeOnTarget = smokeOnTarget || (e->GetKind() == K::Smoke && e->GetWorldPosition() == to);
    EXPECT_TRUE(smokeOnTarget);
}

TEST(EffectGimmickFlights, TheInGameSceneSeesItsFlightsThroughTheBoardsCameras)
{
    // Without cameras a perspective flight never arrives; the scene's do.
    engine::World world;
    world.MakeCurrent();
    ZKIngameEffectScene scene;
    scene.Initialize(nullptr, nullptr);
    ZKEffectPool& pool = ZKEffectPool::Shared();
    // A cell is 78 in the board view's units; one to the left, one right.
    for (float x : {-300.0f, 0.0f, 300.0f})
    {
        SCOPED_TRACE(x);
        const float seconds = P::PlayPerspectiveMoveTarget(scene.GetManager(), K::KeyMoveToCar, {0, -300, 0},
                                                           {x, 300, 0}, 0.5f);
        ASSERT_EQ(pool.GetActiveCount(), 1u);
        const auto* key = dynamic_cast<const ZKUIEffectPerspectiveMove*>(pool.GetActiveList().front());
        ASSERT_NE(key, nullptr);
        // The arc is the tuning's world height in the board's units.
        EXPECT_GT(key->GetArcHeight(), 78.0f);
        for (int i = 0; i < 40 && key->IsActive(); ++i)
            world.RunFrame(1.0 / 60.0);
        EXPECT_TRUE(key->HasArrived());
        EXPECT_FLOAT_EQ(seconds, 0.5f);
    }
    scene.Release();
    pool.Release();
}
