// The actor and skill directs against the recording ports: the sequence
// player's timing, what each info plays, the skill kinds' board changes,
// the board's spin, the turn-start emotion wave and the ready effect.

#include "ZKRenderKindScript.h"

#include "ZKRenderProcessors.h"
#include "ZKSkillPropertyData.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

using namespace ZKRenderTest;
using ::testing::ElementsAreArray;

namespace
{
using Target = ZKDirectTarget;
using Action = ZKSkillDirectAction;
using Effect = ZKSkillDirectEffect;

// Builds a sequence with only its timing, action and targets set. All other info fields keep their
// defaults, so a test has to add sounds, effects or curves itself.
ZKSkillDirectSequenceData Sequence(float startDelay, float duration, Action action = Action::Normal,
                                   Target from = Target::PlayerCurrCenter,
                                   Target to = Target::PlayerOtherCenter)
{
    ZKSkillDirectSequenceData s;
    s.m_StartDelayTime = startDelay;
    s.m_Duration = duration;
    s.m_SequenceInfoData.m_ActionType = action;
    s.m_SequenceInfoData.m_SrcTargetType = from;
    s.m_SequenceInfoData.m_DestTargetType = to;
    return s;
}

// Tests fill Direct, queue a skill data that points at it, and compare either the stamps of the
// logged lines or the lines without stamps. The data holds only a pointer, so Direct must not be
// changed while a process still plays it.
class RenderKindsSkill : public KindScript
{
protected:
    ZKSkillDirectData Direct;
    ZKSkillPropertyData SkillProperties;

    void SetUp() override
    {
        // The skill start delay is given its value and the port is set before StartKinds sets up
        // the play. The 0.25 s shows up only in cases that use UseSkill.
        SkillProperties.m_SkillDirectDelayTime = 0.25f;
        SkillPropertiesPort = &SkillProperties;
        StartKinds(4, 4);
    }
    // UseItem is the default because an item starts on the next frame, so the tests' expected
    // times need not include the skill start delay.
    template <class R> R* Skill(ZKSkillUseKind use = ZKSkillUseKind::UseItem)
    {
        auto* r = Queue<R>();
        r->UseKind = use;
        r->Direct = &Direct;
        return r;
    }
    // The clock's time at the frame that logged the line; -1 when none did.
    float When(const std::string& what) const
    {
        for (const std::string& l : Log.Lines)
            if (l.find(what) != std::string::npos)
                return std::strtof(l.c_str(), nullptr);
        // strtof above reads the number at the start of the line and stops at the space. The
        // result -1 marks a line not logged yet, which the spin test relies on while its loop is
        // still running.
        return -1.0f;
    }
    int TicksToEnd(int limit = 600)
    {
        int n = 0;
        // The loop ticks before it asks Running(), because a process that was just enqueued may
        // not count as running until the first frame. The returned count includes that frame.
        do
        {
            Tick();
            ++n;
        } while (Running() > 0 && n < limit);
        return n;
    }
};

TEST_F(RenderKindsSkill, SequencesRunOneAfterTheOtherThenTheEndHookThenTheEndDelay)
{
    // The three sequences end 0.3, 0.3 and 0.45 s after the start: 0.1 + 0.2, then nothing, then
    // 0.05 + 0.1. Sound 12 is therefore due together with the end of the first sequence, and the
    // 0.3 s end delay brings the whole direct to 0.75 s.
    Direct.m_SequenceDataList = {Sequence(0.1f, 0.2f), Sequence(0.0f, 0.0f), Sequence(0.05f, 0.1f)};
    // A different sound id for each sequence makes each start recognisable in the log, as the
    // sequences differ in nothing else that is printed.
    Direct.m_SequenceDataList[0].m_SequenceInfoData.m_SoundID = 11;
    Direct.m_SequenceDataList[1].m_SequenceInfoData.m_SoundID = 12;
    Direct.m_SequenceDataList[2].m_SequenceInfoData.m_SoundID = 13;
    Direct.m_EndDelayTime = 0.3f;
    struct Case
    {
        const char* name;
        ZKSkillUseKind use;
        float start; // the skill start delay, or the next frame
    } cases[] = {
        {"a skill waits the skill start delay", ZKSkillUseKind::UseSkill, 0.25f},
        {"an item starts on the next frame", ZKSkillUseKind::UseItem, 0.0f},
        {"a booster starts on the next frame", ZKSkillUseKind::UseBoost, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        Enqueue(Skill<ZKRenderData_SkillFishUpgrade>(c.use));
        const int frames = TicksToEnd();
        // Start delays count from the end of the sequence before; a 0 s
        // sequence hands over in the same frame.
        EXPECT_NEAR(When("skill sound 11"), c.start + 0.1f, 2 * Dt);
        EXPECT_NEAR(When("skill sound 12"), c.start + 0.3f, 2 * Dt);
        EXPECT_NEAR(When("skill sound 13"), c.start + 0.35f, 2 * Dt);
        EXPECT_NEAR(When("fish upgrade"), c.start + 0.45f, 2 * Dt)
            << "the end hook ends the last sequence's frame";
        EXPECT_NEAR(static_cast<float>(frames) * Dt, c.start + 0.75f + Dt, 3 * Dt) << "then the end delay";
    }
}

TEST_F(RenderKindsSkill, AnEmptyDirectEndsOnItsFirstFrame)
{
    // Queue is used in place of Skill so that no direct is set. The kind's own end hook must still
    // run, because it does the skill's work even when there is nothing to play.
    auto* r = Queue<ZKRenderData_SkillFishUpgrade>();
    r->UseKind = ZKSkillUseKind::UseItem;
    Enqueue(r);
    EXPECT_EQ(TicksToEnd(), 3) << "start, the end hook, the finish";
    EXPECT_THAT(Shown(), ElementsAreArray({"fish upgrade"}));
}

// The data always holds a sequence's main info: one left at its defaults
// plays once as a plain info, and the direct goes on and ends.
TEST_F(RenderKindsSkill, AMainInfoLeftAtItsDefaultsPlaysOnceAsAPlainInfo)
{
    Direct.m_SequenceDataList = {Sequence(0.0f, 0.1f)};
    auto* r = Queue<ZKRenderData_SkillBlockDestroy>();
    r->UseKind = ZKSkillUseKind::UseItem;
    r->Direct = &Direct;
    Enqueue(r);
    TicksToEnd();
    const std::vector<std::string> lines = Shown();
    // Counts the lines that begin with "skill normal ": rfind with position 0 matches at the start
    // only. The exact targets are left open, since this test is about playing once and ending.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("skill normal ", 0) == 0; }),
              1);
    EXPECT_EQ(Running(), 0);
}

TEST_F(RenderKindsSkill, EachInfoPlaysItsActionBetweenItsTargets)
{
    struct Case
    {
        const char* name;
        Action action;
        Effect effect;
        Target from, to;
        // In the log the two sides differ twice: the opponent's info starts from (0,-20) instead
        // of (0,-10), and it carries "rotate 1" because the info asks for a turn on the enemy's
        // side.
        bool enemy;
        bool mute;
        bool withBlockB;
        ZKCurveDirection curve;
        std::vector<std::string> log;
    } cases[] = {
        {"a plain info from the actor",
         Action::Normal,
         Effect::None,
         Target::PlayerCurrCenter,
         Target::Block01,
         false,
         false,
         true,
         ZKCurveDirection::Left,
         {"skill sound 7 after 0.5", "skill normal (0.0,-10.0)->(1.0,2.0) for 0.4 rotate 0 colour 0"}},
        {"the opponent's info is turned",
         Action::Normal,
         Effect::None,
         Target::PlayerCurrCenter,
         Target::Block01,
         true,
         false,
         true,
         ZKCurveDirection::Left,
         {"skill sound 7 after 0.5", "skill normal (0.0,-20.0)->(1.0,2.0) for 0.4 rotate 1 colour 0"}},
        {"muted: effects only",
         Action::Normal,
         Effect::None,
         Target::PlayerCurrCenter,
         Target::Block01,
         false,
         true,
         true,
         ZKCurveDirection::Left,
         {"skill normal (0.0,-10.0)->(1.0,2.0) for 0.4 rotate 0 colour 0"}},
        {"a flight to block one is red whatever the block",
         Action::MoveTarget,
         Effect::None,
         Target::PlayerCurrCenter,
         Target::Block01,
         false,
         true,
         true,
         ZKCurveDirection::Left,
         {"skill move (0.0,-10.0)->(1.0,2.0) for 5.81664 rotate 0 colour 5"}},
        {"a flight to block two shows its colour",
         Action::MoveTarget,
         Effect::None,
         Target::Block01,
         Target::Block02,
         false,
         true,
         true,
         ZKCurveDirection::Left,
         {"skill move (1.0,2.0)->(3.0,2.0) for 1.8 rotate 0 colour 8"}},
        {"a missing target block leaves the info out",
         Action::MoveTarget,
         Effect::None,
         Target::Block01,
         Target::Block02,
         false,
         false,
         false,
         ZKCurveDirection::Left,
         {}},
        {"a left curve flips",
         Action::MoveTargetCurve,
         Effect::None,
         Target::Block01,
         Target::Block02,
         false,
         true,
         true,
         ZKCurveDirection::Left,
         {"skill curve (1.0,2.0)->(3.0,2.0) for 1.8 rotate 0 colour 0 flipped"}},
        {"a curve by position bends by the way it goes",
         Action::MoveTargetCurve,
         Effect::None,
         Target::Block01,
         Target::Block0102WorldCenter,
         false,
         true,
         true,
         ZKCurveDirection::WorldPos,
         {"skill curve (1.0,2.0)->(2.0,2.0) for 1.4 rotate 0 colour 0"}},
        {"the second thunder",
         Action::Thunder02,
         Effect::None,
         Target::Block01,
         Target::Block02,
         false,
         true,
         true,
         ZKCurveDirection::Left,
         {"skill thunder2 (1.0,2.0)->(3.0,2.0) for 0.4 rotate 0 colour 0"}},
        {"a blast pushes the blocks around its source first",
         Action::Normal,
         Effect::BoomExtend,
         Target::Block01,
         Target::Block02,
         false,
         true,
         true,
         ZKCurveDirection::Left,
         {"shock 1 (1,2)", "skill boom 9 (1.0,2.0) extended"}},
        {"a column stripe",
         Action::Normal,
         Effect::StripeY,
         Target::Block01,
         Target::Block02,
         false,
         true,
         true,
         ZKCurveDirection::Left,
         {"shock 1 (1,2)", "skill stripe 9 (1.0,2.0) rotated"}},
        {"a changed block bursts in its colour",
         Action::Normal,
         Effect::ChangeComplete,
         Target::Block01,
         Target::Block02,
         false,
         true,
         true,
         ZKCurveDirection::Left,
         {"shock 1 (1,2)", "skill destroyed (1.0,2.0) 5 2", "change complete (1.0,2.0)"}},
        {"a palette flight carries block one's colour",
         Action::MoveTarget,
         Effect::SkillPalette,
         Target::Block01,
         Target::Block02,
         false,
         true,
         true,
         ZKCurveDirection::Left,
         {"skill palette (1.0,2.0)->(3.0,2.0) for 1.8 rotate 0 colour 5"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        // Flights and plain infos use the 0.4 s differently. A plain info or the thunder lasts 0.4
        // s as it stands, while for a flight 0.4 is the time for one standard distance.
        Direct.m_SequenceDataList = {Sequence(0.0f, 0.4f, c.action, c.from, c.to)};
        ZKSkillDirectSequenceInfoData& info = Direct.m_SequenceDataList[0].m_SequenceInfoData;
        info.m_SoundID = 7;
        info.m_SoundDelayPlayTime = 0.5f;
        info.m_EffectType = c.effect;
        // The 9 and the 2.0 are chosen to be recognised in the log: the blast and the stripe print
        // the 9. The change effect prints the colour of block one, 5, in its place, followed by
        // the 2.
        info.m_Value01 = 9;
        info.m_fValue1 = 2.0f;
        // With a shape set, the blast, the stripe and the change effect first log a shock at the
        // source cell (1,2) and only then the effect itself. The order matters, as the whole log
        // is compared line by line.
        info.m_VirtualPosEffectType = ZKVirtualShockShape::Circle;
        info.m_CurveDirectionType = c.curve;
        info._enemyRotateType = ZKEnemyRotate::RotateZ180;
        // A flight lasts distance / standard distance * duration + least time. From (1,2) to (3,2)
        // that is 2 * 0.4 + 1 = 1.8, and to the midpoint (2,2) it is 1.4. From the actor at
        // (0,-10) the distance is about 12.04, which gives 5.81664.
        info.m_MoveStandardDistance = 1.0f;
        info.m_MoveMinTime = 1.0f;
        // Written in every case, false included, so that the opponent's case does not leave its
        // mark on the ones after it.
        KindFx.EnemyActors[3] = c.enemy;
        auto* r = Skill<ZKRenderData_SkillBlockDestroy>();
        r->ActorId = 3;
        r->SecondFlag = c.mute;
        r->RecordA = Snap(1, 2);
        // Without RecordB the target Block02 has no position. That case is not muted, yet its log
        // is empty: the sound is dropped together with the flight.
        if (c.withBlockB)
        {
            r->RecordB = Snap(3, 2);
            r->RecordB->Color = ZKBlockColor::Yellow;
        }
        Enqueue(r);
        // Two frames are enough for the direct to start and play its info. The sound's 0.5 s delay
        // is handed over with the call and printed, not waited for.
        Ticks(2);
        EXPECT_THAT(Shown(), ElementsAreArray(c.log));
        // The direct is played to its end so that no process still reads Direct when the next case
        // replaces its sequences.
        TicksToEnd();
    }
}

// Between two neighbours the source is half a cell off any cell: a typed
// effect plays there, not at a cell it was rounded to.
TEST_F(RenderKindsSkill, TypedEffectsPlayAtTheirExactSourcePoint)
{
    struct Case
    {
        Action action;
        Effect effect;
        std::vector<std::string> log;
    } cases[] = {
        {Action::Normal, Effect::Boom, {"skill boom 9 (1.5,2.0)"}},
        {Action::Normal, Effect::BoomExtend, {"skill boom 9 (1.5,2.0) extended"}},
        {Action::MoveTarget, Effect::StripeX, {"skill stripe 9 (1.5,2.0)"}},
        {Action::Normal, Effect::BlockDestroy, {"skill destroyed (1.5,2.0) 9 2"}},
        {Action::Normal, Effect::ChangeComplete, {"skill destroyed (1.5,2.0) 5 2", "change complete (1.5,2.0)"}},
        {Action::Normal, Effect::CandyLightningHit, {"skill lightning hit (1.5,2.0)"}},
        {Action::Normal, Effect::CandyLightningSphere, {"skill sphere (1.5,2.0) for 2"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.log.front());
        Restart();
        // The source is the midpoint of the blocks at (1,2) and (2,2), which is (1.5,2.0).
        // Rounding to a cell would print a whole column, so each expected line would show it.
        Direct.m_SequenceDataList = {Sequence(0.0f, 0.4f, c.action, Target::Block0102WorldCenter, Target::Block01)};
        ZKSkillDirectSequenceInfoData& info = Direct.m_SequenceDataList[0].m_SequenceInfoData;
        info.m_EffectType = c.effect;
        info.m_Value01 = 9;
        info.m_fValue1 = 2.0f;
        auto* r = Skill<ZKRenderData_SkillBlockDestroy>();
        r->ActorId = 3;
        r->SecondFlag = true;
        r->RecordA = Snap(1, 2);
        r->RecordB = Snap(2, 2);
        Enqueue(r);
        Ticks(2);
        EXPECT_THAT(Shown(), ElementsAreArray(c.log));
        TicksToEnd();
    }
}

TEST_F(RenderKindsSkill, SkillKindsChangeTheBoardInTheirEndHook)
{
    struct Case
    {
        const char* name;
        ZKRenderKind kind;
        bool swapped;
        std::vector<std::string> log;
    } cases[] = {
        {"a type change refreshes its blocks", ZKRenderKind::SkillBlockTypeChange, false, {}},
        {"an auto match that did not swap shows only the finger",
         ZKRenderKind::SkillAutoMatch,
         false,
         {"finger (0.0,0.0)->(2.0,0.0) for 0.2"}},
        // The finger and the swap's effect start where the blocks now are.
        {"an auto match that swapped moves both blocks",
         ZKRenderKind::SkillAutoMatch,
         true,
         {"block " + U(0, 0) + " swap (0,0)->(2,0) after 0.000 for 0.200 front",
          "block " + U(2, 0) + " swap (2,0)->(0,0) after 0.000 for 0.200",
          "swap effect (2.000,0.000)->(0.000,0.000) for 0.200", "sound Common_SwapSuccess",
          "finger (2.0,0.0)->(0.0,0.0) for 0.2"}},
        {"a broomstick block slides along its steps",
         ZKRenderKind::SkillBroomstick,
         false,
         {"block " + U(1, 1) + " broomstick 2 steps target", "broom follower " + U(1, 1) + " for 0.25"}},
    };
    Properties.m_BlockSwapMoveTime = 0.2f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        auto* r = static_cast<ZKRenderFields_Skill*>(Manager.CreateRenderData(c.kind));
        r->UseKind = ZKSkillUseKind::UseItem;
        r->RecordA = Snap(0, 0);
        r->RecordB = Snap(2, 0);
        r->Swapped = c.swapped;
        // Only the broomstick reads a moving block and its steps. The two steps are left at their
        // defaults, because the log prints just how many there are.
        if (c.kind == ZKRenderKind::SkillBroomstick)
        {
            r->MoveRecord = Snap(1, 1);
            r->MoveSteps.resize(2);
        }
        Enqueue(r);
        TicksToEnd();
        std::vector<std::string> shown;
        // Lines about placing blocks are filtered out, since the table lists only what the skill
        // itself shows.
        for (const std::string& l : Shown())
            if (l.find("placed") == std::string::npos)
                shown.push_back(l);
        EXPECT_THAT(shown, ElementsAreArray(c.log));
        if (c.kind == ZKRenderKind::SkillBlockTypeChange)
        {
            // A type change logs nothing that the table could compare, so the proof is that both
            // recorded blocks had a snapshot applied.
            EXPECT_TRUE(At(0, 0).Applied > 0 && At(2, 0).Applied > 0);
        }
    }
}

TEST_F(RenderKindsSkill, AnUpwardSwapFiresAfterItsDirectAndShowsTheCopyAfterItsDuration)
{
    Properties.m_pvpSkillAutoSwapUpwardDuration = 0.5f;
    Properties.m_pvpSkillAutoSwapUpwardDelay = 0.25f;
    Direct.m_SequenceDataList = {Sequence(0.0f, 0.1f)};
    // The end delay is made far longer than the rest. The process is expected to end at about 0.85
    // s, which is 0.1 of direct, 0.5 of fire and 0.25 of delay, so waiting out these 5 s could not
    // go unnoticed.
    Direct.m_EndDelayTime = 5.0f;
    auto* r = Skill<ZKRenderData_SkillAutoSwapUpward>();
    r->RecordA = Snap(1, 2);
    r->RecordB = Snap(1, 1);
    r->Neighbour = Snap(1, 1);
    Enqueue(r);
    // Takes the count before the first frame, because snapshots may have been applied earlier. The
    // loop then notes the time of the first increase only.
    const int before = At(1, 1).Applied;
    float shown = -1.0f;
    int frames = 0;
    do
    {
        Tick();
        ++frames;
        if (shown < 0.0f && At(1, 1).Applied > before)
            shown = Now;
    } while (Running() > 0 && frames < 600);
    EXPECT_NEAR(When("swap upward (1.0,2.0)"), 0.1f + Dt, 2 * Dt)
        << "the direct's end delay is not waited for";
    EXPECT_NEAR(shown, 0.6f + 2 * Dt, 2 * Dt) << "the copy shows after the fire's duration";
    EXPECT_NEAR(static_cast<float>(frames) * Dt, 0.85f + Dt, 3 * Dt);
}

TEST_F(RenderKindsSkill, TheBoardSpinsWithItsBlocksUprightAndEndsEvenWhenTheViewNeverReports)
{
    Properties.m_pvpSkillrotateBoardStartDuration = 0.25f;
    Properties.m_pvpSkillrotateBoardEndDuration = 0.25f;
    Properties._SkillBoardChangeDuration = 0.5f;
    struct Case
    {
        const char* name;
        bool viewReports;
        // A view that reports ends the spin as soon as its tween is done, here after 0.2 s. A
        // silent view is cut off at 0.6 s, slightly later than the 0.5 s the spin is meant to
        // last, so the process cannot hang on it.
        float spin;
    } cases[] = {
        {"the view's tween reports its end", true, 0.2f},
        {"the view never reports", false, 0.6f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        KindFx.TweenFactor = 0.0f;
        KindFx.BoardAngle = 90.0f;
        Enqueue(Skill<ZKRenderData_SkillRotateBoard>());
        int frames = 0;
        do
        {
            // Plays the view's part: 0.2 s after the spin line the tween is reported as complete.
            // In the other case the factor stays 0 to the end.
            if (c.viewReports && When("spin") >= 0.0f && Now - When("spin") >= 0.2f)
                KindFx.TweenFactor = 1.0f;
            Tick();
            ++frames;
            // The angles are checked only between the spin line and its reset, leaving out the
            // first two frames so that the turn has been applied. A board at 90 degrees needs its
            // blocks and cells at -90 to look upright.
            if (When("spin") >= 0.0f && When("spin reset") < 0.0f && Now - When("spin") > 2 * Dt)
            {
                EXPECT_EQ(At(2, 1).RotateZ, -90.0f) << "a block keeps its screen orientation";
                EXPECT_EQ(KindFx.CellAngle, -90.0f);
            }
        } while (Running() > 0 && frames < 600);
        EXPECT_NEAR(When("rotate effect"), Dt, Dt);
        EXPECT_NEAR(When("spin"), 0.25f + Dt, 2 * Dt);
        EXPECT_NEAR(When("spin reset") - When("spin"), c.spin, 3 * Dt);
        EXPECT_EQ(At(2, 1).RotateZ, 0.0f);
        EXPECT_NEAR(static_cast<float>(frames) * Dt, When("spin reset") + 0.25f + Dt, 3 * Dt);
        EXPECT_THAT(Shown().back(), "supply 0..4 for 0.25");
    }
}

// A taller board, scrolled: the window holds rows 2 to 4, and the wave
// takes the row below it too.
class RenderKindsWave : public RenderKindsSkill
{
protected:
    // This replaces the base SetUp without calling it, so no skill properties are set here. The
    // board has 2 columns and 6 rows with a window of 3, and scrolling by 2 puts rows 2, 3 and 4
    // into view.
    void SetUp() override
    {
        StartKinds(2, 6, 3);
        Board.ClampBottom();
        Board.ScrollRows(2);
        // One block of the gimmick colour stands inside the window. The wave does not give it an
        // idle after a delay like its neighbour in row 3; it only has its idle timer reset.
        Board.GetBlock(1, 3)->Color = ZKBlockColor::Gimmick;
    }
};

TEST_F(RenderKindsWave, TheTurnStartWaveWalksTheWindowsRowsEitherWay)
{
    Properties.m_BlockTurnEndEmotionRenderDelayTime = 0.1f;
    struct Case
    {
        bool fromTop;
        std::vector<int> rows; // in the order the wave reaches them
    } cases[] = {{true, {2, 3, 4, 5}}, {false, {5, 4, 3, 2}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fromTop);
        Restart();
        auto* r = Queue<ZKRenderData_EmotionForcePlay>();
        r->Flag = c.fromTop;
        Enqueue(r);
        Tick();
        std::vector<std::string> expected;
        for (size_t i = 0; i < c.rows.size(); ++i)
        {
            const int row = c.rows[i];
            // The first row reached waits two steps and each further row one more: 0.2, 0.3, 0.4
            // and 0.5 s. The delay follows the order of the wave, not the row number, so row 5
            // waits 0.5 s from the top and 0.2 s from the bottom.
            const std::string delay = FakeRenderBlock::Text(0.1f * static_cast<float>(2 + i));
            expected.push_back("block " + U(0, row) + " idle after " + delay);
            expected.push_back("block " + U(1, row) +
                               (row == 3 ? " idle timer reset" : " idle after " + delay));
        }
        // All rows are logged in the first frame with their delays attached. The process does not
        // stay alive for the wave; the blocks wait on their own.
        EXPECT_THAT(Shown(), ElementsAreArray(expected));
        Tick();
    }
}

TEST_F(RenderKindsSkill, TheReadyEffectFliesFromMyPortraitToMySkillIconAndEndsInTheFrameItStarts)
{
    Enqueue(Queue<ZKRenderData_ReadyForActiveSkill>());
    Tick();
    // The script's HUD: x the side, y the place (portrait -6, skill icon -4).
    EXPECT_THAT(Shown(), ElementsAreArray({"skill ready (0.0,-6.0)->(0.0,-4.0)"}));
    // One more frame is enough to end the process, so the flight from the portrait to the icon
    // goes on without holding up what is queued behind it.
    Tick();
    EXPECT_EQ(Running(), 0);
}
} // namespace

namespace
{
// A play whose effects have no kind port: no board view to spin.
class RenderKindsNoBoardView : public FrameScript
{
protected:
    void SetUp() override { StartOnRedBoard(3, 3); }
};

TEST_F(RenderKindsNoBoardView, TheSpinIsSkippedAndStillEndsOnItsTimes)
{
    Properties.m_pvpSkillrotateBoardStartDuration = 0.25f;
    Properties.m_pvpSkillrotateBoardEndDuration = 0.25f;
    // The spin gets a duration well above the tolerance. If the process waited for it although
    // there is no view, the run would take about 1 s instead of the expected 0.5 s and a few
    // frames.
    Properties._SkillBoardChangeDuration = 0.5f;
    auto* r = Manager.Create<ZKRenderData_SkillRotateBoard>();
    r->UseKind = ZKSkillUseKind::UseItem;
    // Enqueueing returns the same pointer when the data is accepted. The assertion stops the test
    // here, as the frame count would mean nothing if no process had been queued.
    ASSERT_EQ(Manager.EnqueueRenderData(r), r);
    int frames = 0;
    do
    {
        Frame();
        ++frames;
    } while (Manager.GetProcessManager().GetActiveCount() > 0 && frames < 600);
    // The waits before and after the spin; the spin itself, with nothing
    // to turn, takes no time.
    EXPECT_NEAR(static_cast<float>(frames) * Dt, 0.25f + 0.25f + 2 * Dt, 2 * Dt);
    // Skipping the spin must not skip the work that follows it: the blocks are still put back on
    // their cells.
    EXPECT_EQ(At(1, 2).Grid, ZKGridPoint(1, 2)) << "every render block is back on its block's cell";
}
} // namespace
