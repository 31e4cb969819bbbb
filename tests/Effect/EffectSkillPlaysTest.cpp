// The skill, counter and TriPeaks plays and the tambourine's bolt and hit:
// what each answers, how long what it shows stays, the sounds it plays and
// when its callback runs, with effects on and switched off.
#include "ZKEffectTestKit.h"

#include "ZKGamePropertyData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using ZKEffectTest::Screen;
using V3 = engine::Vector3;
using S = ZKIngameSoundKind;

namespace
{
// Every answer is kept as a float, so plays that answer seconds and plays that answer a bool fit
// one table; B turns the latter into 1 or 0.
struct Row
{
    const char* name;
    // Takes the manager as an argument, so one row can be run on any number of fresh screens.
    std::function<float(ZKIngameEffectManager&)> play;
    // What it answers with effects on and with them off.
    float on;
    float off;
    // Seconds until nothing it showed is left (effects on).
    float lasts;
    // False: it shows the same with effects off.
    bool switchApplies;
    // The sounds with effects on, and with them off.
    std::vector<S> soundsOn;
    // Sounds are compared as whole lists, so an extra, missing or reordered sound fails the row;
    // an empty list means silence.
    std::vector<S> soundsOff;
};

float B(bool b)
{
    return b ? 1.0f : 0.0f;
}

// The default clips: a flight moves 0.5 s (its own time where the play
// gives one) and plays a 0.3 s arrival clip; skill looks last 1.5 s.
std::vector<Row> Rows()
{
    using M = ZKIngameEffectManager;
    // The lambdas below must capture these by value: the rows outlive this function, and a
    // reference to a or b would dangle once it returns.
    const V3 a{0, -1, 0}, b{1, 2, 0};
    // A flight's time on screen is its move plus 0.3 s of arrival: 0.5 + 0.3 = 0.8 by default, 0.7
    // + 0.3 = 1.0 for the curve, 0.9 + 0.3 = 1.2 for the gold. The answer, where it is in seconds,
    // covers the move alone. A skill look with a hold time stays for the longer of hold and clip:
    // 2.5 against 1.5 gives 2.5, while 0.2 still gives 1.5.
    return {
        {"SkillCollectMoveTarget",
         [=](M& m) { return m.PlaySkillCollectMoveTarget(a, b, ZKBlockColor::Red); },
         0.5f,
         0,
         0.8f,
         true,
         {},
         {}},
        {"SkillActorDirect", [=](M& m) { return B(m.PlaySkillActorDirect(a)); }, 1, 1, 1.5f, false, {}, {}},
        {"SkillMoveTarget",
         [=](M& m)
         { return B(m.PlaySkillMoveTarget(a, b, ZKEnemyRotate::RotateZ180, ZKBlockColor::Sky, 2, 1)); },
         1,
         1,
         1.3f,
         false,
         {},
         {}},
        {"SkillMoveTargetCurve",
         [=](M& m) { return B(m.PlaySkillMoveTargetCurve(a, b, true, 0.7f)); },
         1,
         1,
         1.0f,
         true,
         {},
         {}},
        {"SkillPaletteMoveTarget",
         [=](M& m) { return B(m.PlaySkillPaletteMoveTarget(ZKBlockColor::Green, a, b, 1, -1)); },
         1,
         1,
         0.8f,
         false,
         {},
         {}},
        {"SkillNormal held past its clip",
         [=](M& m) { return B(m.PlaySkillNormal(a, 1, ZKEnemyRotate::None, 2.5f)); },
         1,
         1,
         2.5f,
         false,
         {},
         {}},
        {"SkillNormal never before its clip",
         [=](M& m) { return B(m.PlaySkillNormal(a, 1, ZKEnemyRotate::None, 0.2f)); },
         1,
         1,
         1.5f,
         false,
         {},
         {}},
        {"SkillThunder01",
         [=](M& m) { return B(m.PlaySkillThunder(a, b, 0, false)); },
         1,
         1,
         1.5f,
         false,
         {},
         {}},
        {"SkillThunder02",
         [=](M& m) { return B(m.PlaySkillThunder(a, b, 2, true)); },
         1,
         1,
         2.0f,
         false,
         {},
         {}},
        {"SkillBlockChangeComplete",
         [=](M& m) { return B(m.PlaySkillBlockChangeComplete(a)); },
         1,
         1,
         1.5f,
         true,
         {},
         {}},
        {"SkillAutoSwapUpward",
         [=](M& m) { return m.PlaySkillAutoSwapUpward(a, false); },
         1.5f,
         0,
         1.5f,
         true,
         {S::Skill_MirrorRotate},
         {}},
        {"SkillRotateBoard", [=](M& m) { return B(m.PlaySkillRotateBoard(a)); }, 1, 1, 2.0f, true, {}, {}},
        // Without block tuning: the clip's 0.2 s flight and its 0.3 s landing.
        {"ReadyForActiveSkill",
         [=](M& m) { return m.PlayReadyForActiveSkill(a, b, nullptr); },
         0.2f,
         0,
         0.5f,
         true,
         {},
         {}},
        {"AIFinger", [=](M& m) { return B(m.PlayAIFinger(a, b, 0)); }, 1, 1, 1.5f, false, {}, {}},
        {"SkillFinger",
         [=](M& m) { return B(m.PlaySkillFinger(a, b, ZKEnemyRotate::RotateY180, 3)); },
         1,
         1,
         3.0f,
         false,
         {},
         {}},
        {"AddScoreDirect", [=](M& m) { return m.PlayAddScoreDirect(a, 300); }, 1.0f, 0, 1.0f, true, {}, {}},
        {"QuestAddValue", [=](M& m) { return B(m.PlayQuestAddValue(a, 3)); }, 1, 1, 1.5f, false, {}, {}},
        // The game tuning's 0.6 s flight.
        {"MergeMatchIncScore",
         [=](M& m) { return m.PlayMergeMatchIncScore(a, b); },
         0.6f,
         0,
         0.9f,
         true,
         {S::Gimmick_FrogOnGoal},
         {}},
        {"TriPeaksMoveBoardCard",
         [=](M& m)
         {
             // MoveTime replaces the default flight of 0.5 s, so the card is gone after 0.4 + 0.3
             // = 0.7 s. The fields not set here keep the struct's defaults.
             ZKTriPeaksCardMove move;
             move.Start = a;
             move.Target = b;
             move.MoveTime = 0.4f;
             return B(m.PlayTriPeaksMoveBoardCard(move));
         },
         1,
         1,
         0.7f,
         false,
         {},
         {}},
        {"TriPeaksAddCombo",
         [=](M& m) { return B(m.PlayTriPeaksAddCombo(3, a, b, 0)); },
         1,
         1,
         1.5f,
         false,
         {},
         {}},
        {"TriPeaksAddGold",
         [=](M& m) { return m.PlayTriPeaksAddGold(ZKEffectSide::Random, a, b, 0.9f); },
         0.9f,
         0.9f,
         1.2f,
         false,
         {},
         {}},
        {"TambourineLightning",
         [=](M& m) { return B(m.PlayTambourineLightning(a, b)); },
         1,
         1,
         0.5f,
         true,
         {S::Block_CandyLightning},
         {}},
        {"TambourineHit held",
         [=](M& m) { return B(m.PlayTambourineHit(a, 1.0f)); },
         1,
         1,
         1.0f,
         true,
         {},
         {}},
    };
}

// The frame a play's effects are all gone, in seconds.
float SecondsUntilIdle(Screen& s)
{
    // RunUntilIdle gives -1 when something is still active after its limit of 3600 frames. That is
    // passed on as -1 s, which no row expects, so an effect that never ends fails the check;
    // otherwise 30 frames make 0.5 s.
    const int frames = s.RunUntilIdle();
    return frames < 0 ? -1.0f : static_cast<float>(frames) * ZKEffectTest::Dt;
}
} // namespace

// Runs each row twice, effects on and then off, checking the answer and sounds right after the
// call and the duration by stepping the pool.
TEST(EffectSkillPlays, AnswerLastAndSoundWithEffectsOnAndOff)
{
    for (const bool off : {false, true})
        for (const Row& row : Rows())
        {
            SCOPED_TRACE(std::string(row.name) + (off ? " (effects off)" : " (effects on)"));
            // A new screen for each run keeps recorded sounds and active effects of one row out of
            // the next.
            Screen s;
            ZKGamePropertyData game;
            // The switch is set before the manager gets the properties, and the play comes after
            // both, so the play already sees it.
            game.m_DebugDisableEffect = off;
            s.manager.SetProperties(&game, nullptr);
            EXPECT_NEAR(row.play(s.manager), off ? row.off : row.on, 1e-4f);
            // No frame has run yet, so this covers the sounds made by the call itself, not ones
            // that would come later in the effect.
            EXPECT_EQ(s.sound.played, off ? row.soundsOff : row.soundsOn);
            // Only plays that heed the switch stop here. The others fall through and must show and
            // last exactly as they do with effects on.
            if (off && row.switchApplies)
            {
                EXPECT_EQ(s.pool.GetActiveCount(), 0u);
                continue;
            }
            // Tells a play that showed nothing apart from one that ended too early. The duration
            // below may be off by one and a half frames, 0.025 s, since time is counted in whole
            // frames.
            EXPECT_GT(s.pool.GetActiveCount(), 0u);
            // Ends on its time: within the frame it is due.
            EXPECT_NEAR(SecondsUntilIdle(s), row.lasts, 1.5f * ZKEffectTest::Dt);
        }
}

TEST(EffectSkillPlays, WithTheirEffectMissingTheyAnswerTheSkipAndShowNothing)
{
    for (const Row& row : Rows())
    {
        SCOPED_TRACE(row.name);
        Screen s;
        // Refuses every template name, so no play finds its effect. The effects switch is not
        // touched here, which leaves the missing template as the one reason to skip.
        s.manager.SetTemplateCheck([](std::string_view) { return false; });
        const float answer = row.play(s.manager);
        // Plays that answer seconds answer 0; the others still report done.
        EXPECT_TRUE(answer == 0.0f || answer == 1.0f) << answer;
        // Checked without stepping a frame: the effect must never have become active, not merely
        // have ended quickly.
        EXPECT_EQ(s.pool.GetActiveCount(), 0u);
    }
}

TEST(EffectSkillPlays, ScoreAndComboCountersAreSilencedByTheirOwnSwitchToo)
{
    Screen s;
    ZKGamePropertyData game;
    // This switch is separate from m_DebugDisableEffect, which keeps its default here, so the test
    // shows which plays heed the narrower one.
    game.m_DebugDisableCommon2DEffect = true;
    s.manager.SetProperties(&game, nullptr);
    // Skipped plays answer by their type: the score counter gives 0 seconds, while the combo
    // counter still reports true although nothing is shown.
    EXPECT_EQ(s.manager.PlayAddScoreDirect({}, 100), 0.0f);
    EXPECT_TRUE(s.manager.PlayComboPlus({}, 3));
    EXPECT_EQ(s.pool.GetActiveCount(), 0u);
    // Other skill effects still show.
    EXPECT_EQ(s.manager.PlaySkillAutoSwapUpward({}, false), 1.5f);
    // The pool was empty one step earlier, so this single effect can only be the auto swap's.
    EXPECT_EQ(s.pool.GetActiveCount(), 1u);
}

TEST(EffectSkillPlays, TheReadyCallbackRunsOnceAtTheEndOrAtOnceWhenNothingShows)
{
    struct Case
    {
        const char* name;
        bool off;
        bool missing;
        bool takenOff;
        // Both counts are running totals, not runs per phase: 1 and 1 means the callback ran
        // inside the call and not again later, 0 and 1 that it waited for the end.
        int ranAtOnce;
        int ranAtEnd;
    };
    const Case cases[] = {
        {"shown to its end", false, false, false, 0, 1},
        {"taken off screen first", false, false, true, 0, 0},
        {"effects off", true, false, false, 1, 1},
        {"effect missing", false, true, false, 1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Screen s;
        ZKGamePropertyData game;
        game.m_DebugDisableEffect = c.off;
        s.manager.SetProperties(&game, nullptr);
        if (c.missing)
            s.manager.SetTemplateCheck([](std::string_view) { return false; });
        int ran = 0;
        // The callback writes to a local of this loop pass, so it must not run after the pass
        // ends; the steps below finish or drop the effect first.
        s.manager.PlayReadyForActiveSkill({}, {1, 1, 0}, [&] { ++ran; });
        EXPECT_EQ(ran, c.ranAtOnce);
        // Taking the flight down early drops its callback, so code that must go on after the
        // flight cannot rely on it once the pool has been cleared.
        if (c.takenOff)
            s.pool.DeactivateAll();
        // With nothing active this returns before any update, so the cases that showed nothing
        // gain no further run from it.
        s.RunUntilIdle();
        EXPECT_EQ(ran, c.ranAtEnd);
    }
}

// The ready flight carries the weapon's own picture; one without a whole
// picture, and the next play of the pooled flight, shows the clip's ring.
TEST(EffectSkillPlays, TheReadyFlightShowsTheWeaponsPictureOrElseItsRing)
{
    struct Case
    {
        const char* name;
        const char* atlas;
        const char* sprite;
        const char* shownAtlas;
        const char* shownSprite;
    };
    // Read from the default clip table, so a changed ring sprite needs no edit here. It is a named
    // string because the cases keep its c_str(), which stays valid only while ring lives
    // unchanged.
    const std::string ring =
        ZKEffectClipTable::Defaults().Get(ZKIngameEffectKind::ReadyForActiveSkill).Sprite;
    const Case cases[] = {
        {"the weapon's picture", "Atlas/SkillAtlas", "skill_hammer", "Atlas/SkillAtlas", "skill_hammer"},
        {"no sprite", "Atlas/SkillAtlas", "", "Atlas/IngameEffectAtlas", ring.c_str()},
        {"no atlas", "", "skill_hammer", "Atlas/IngameEffectAtlas", ring.c_str()},
    };
    // One screen serves all cases on purpose, and the hammer goes first: a pooled flight that kept
    // its old look would show the hammer again in the ring cases.
    Screen s;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        s.manager.PlayReadyForActiveSkill({}, {1, 1, 0}, nullptr, c.atlas, c.sprite);
        // Must be an ASSERT, since front() on an empty list is undefined.
        ASSERT_EQ(s.pool.GetActiveCount(), 1u);
        const ZKEffectLook& look = s.pool.GetActiveList().front()->GetLook();
        EXPECT_EQ(look.Atlas, c.shownAtlas);
        EXPECT_EQ(look.Sprite, c.shownSprite);
        // Lets the flight end and go back to the pool, so the next case can reuse it and again
        // finds exactly one active effect.
        s.RunUntilIdle();
    }
}

TEST(EffectSkillPlays, TheSkillFingerIsNeverTheHintFingerWhateverItsRotation)
{
    struct Case
    {
        const char* name;
        std::function<void(ZKIngameEffectManager&)> play;
        ZKIngameEffectKind kind;
    };
    using M = ZKIngameEffectManager;
    using K = ZKIngameEffectKind;
    const V3 a{0, 0, 0}, b{1, 0, 0};
    // The hint row is the counterpart: it shows that the two kinds really differ, so the three
    // skill rows cannot pass by sharing one kind.
    const Case cases[] = {
        {"hint", [=](M& m) { m.PlayAIFinger(a, b, 1); }, K::AIFinger},
        {"skill upright", [=](M& m) { m.PlaySkillFinger(a, b, ZKEnemyRotate::None, 1); }, K::SkillFinger},
        {"skill turned", [=](M& m) { m.PlaySkillFinger(a, b, ZKEnemyRotate::RotateZ180, 1); }, K::SkillFinger},
        {"skill mirrored", [=](M& m) { m.PlaySkillFinger(a, b, ZKEnemyRotate::RotateY180, 1); }, K::SkillFinger},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Screen s;
        c.play(s.manager);
        ASSERT_EQ(s.pool.GetActiveCount(), 1u);
        EXPECT_EQ(s.pool.GetActiveList().front()->GetKind(), c.kind);
    }
}

TEST(EffectSkillPlays, TurnsAndMirrorsFollowTheRotationMode)
{
    struct Case
    {
        const char* name;
        std::function<void(ZKIngameEffectManager&)> play;
        float angle;
        float scaleX;
    };
    using M = ZKIngameEffectManager;
    // A turn about z shows as an angle of 180 with the scale left positive; a mirror about y keeps
    // angle 0 and negates x, so scale 2 becomes -2. A scale of 0 counts as 1, as it would
    // otherwise shrink the effect to nothing.
    const Case cases[] = {
        {"auto swap upright", [](M& m) { m.PlaySkillAutoSwapUpward({}, false); }, 0, 1},
        {"auto swap flipped", [](M& m) { m.PlaySkillAutoSwapUpward({}, true); }, 180, 1},
        {"normal turned about z", [](M& m) { m.PlaySkillNormal({}, 2, ZKEnemyRotate::RotateZ180, 0); }, 180,
         2},
        {"normal mirrored about y", [](M& m) { m.PlaySkillNormal({}, 2, ZKEnemyRotate::RotateY180, 0); }, 0,
         -2},
        {"finger of the opponent",
         [](M& m) {
             m.PlaySkillFinger({}, {1, 0, 0}, ZKEnemyRotate::RotateZ180, 0);
         },
         180, 1},
        {"a scale of 0 keeps 1", [](M& m) { m.PlaySkillNormal({}, 0, ZKEnemyRotate::None, 0); }, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Screen s;
        c.play(s.manager);
        ASSERT_EQ(s.pool.GetActiveCount(), 1u);
        const ZKUIEffect& effect = *s.pool.GetActiveList().front();
        // Exact comparison is fine for floats here, as the expected values are small whole
        // numbers.
        EXPECT_EQ(effect.GetLook().Angle, c.angle);
        EXPECT_EQ(effect.GetLocalScale().x, c.scaleX);
    }
}

TEST(EffectSkillPlays, TriPeaksGoldBowsToItsSideAndRandomPicksOne)
{
    // The run lies on x = 0, so the sign of x at its middle tells the side by itself.
    const V3 a{0, 0, 0}, b{0, 4, 0};
    // Plays the gold on a screen of its own and gives x halfway along its path; no frame has to
    // run, as the path is known once the play returns.
    const auto midX = [&](ZKEffectSide side)
    {
        Screen s;
        s.manager.PlayTriPeaksAddGold(side, a, b, 1.0f);
        const auto* gold = dynamic_cast<const ZKUIEffectMove*>(s.pool.GetActiveList().front());
        return gold->PathPoint(0.5f).x;
    };
    // Straight up, the left of the run is -x.
    EXPECT_LT(midX(ZKEffectSide::Left), 0.0f);
    EXPECT_GT(midX(ZKEffectSide::Right), 0.0f);
    // Drawn once and kept, because a second call could pick the other side. The exact match below
    // relies on Left and Right giving the same bow each time; a single draw does not show that
    // both sides occur.
    const float random = midX(ZKEffectSide::Random);
    EXPECT_TRUE(random == midX(ZKEffectSide::Left) || random == midX(ZKEffectSide::Right)) << random;
}
