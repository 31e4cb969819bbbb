// Flights to the HUD against the recording ports: what leaves the board,
// how it flies, when it lands, the busy counter it holds meanwhile, and
// what lands at once when the presentation is cut off.

#include "ZKRenderKindScript.h"

#include "ZKRenderProcessors.h"

#include <gmock/gmock.h>

#include <functional>

using namespace ZKRenderTest;
using ::testing::ElementsAreArray;

namespace
{
using T = ZKBlockType;
using C = ZKBlockColor;

// Sends blocks, gold and points from the board to the HUD and checks what the start logs, which
// busy counter is held in the air and what the landing logs. The table cases restart the script,
// fill a record, tick and compare the log; many then clear it and tick on until the landing line
// appears. The counters in Info have to be back at zero after the landing, because a flight that
// kept one would go on holding the turn.
class RenderKindsFlight : public KindScript
{
protected:
    void SetUp() override
    {
        StartKinds(4, 3);
        Properties.m_curtainDestroyDurationPerLine = 0.25f;
        Properties.m_GradePointDirectValueList = {100, 200, 300, 400};
    }
    // Ticks until the log holds the line (the line's frame included), at
    // most two seconds.
    void TickUntilLogged(const std::string& what)
    {
        // Searches the whole log after a tick, so a matching line from before the call ends the
        // wait after one frame; clear Log.Lines first if there may be one. When nothing matches it
        // returns silently and leaves it to the caller's next expectation to fail. It looks for a
        // part of the line, since stored lines begin with their time.
        for (int i = 0; i < 120; ++i)
        {
            Tick();
            for (const std::string& line : Log.Lines)
                if (line.find(what) != std::string::npos)
                    return;
        }
    }
    // Sums the four counters, so that one check after a cut covers whichever of them was left
    // raised.
    int32_t Busy() const
    {
        return Info.TargetMoveBusy + Info.SkillCollectMoveBusy + Info.CarpetMissionMoveBusy +
               Info.AttackMoveBusy;
    }
    // Overwrites the type in the snapshot of the block at (x, y), so a case can fly a kind of
    // block without placing one on the board. The index picks the mission icon, and complete marks
    // a target that needs nothing more.
    ZKRenderData_MoveTargetMissionBlock* Mission(int x, int y, T type, int index = 0, bool complete = false)
    {
        auto* r = Queue<ZKRenderData_MoveTargetMissionBlock>();
        r->Record = Snap(x, y);
        r->Record->Type = type;
        r->Index = index;
        r->Flag = complete;
        return r;
    }
};

TEST_F(RenderKindsFlight, ACollectedBlockFliesAsItsKindAndLandsOnItsIcon)
{
    struct Case
    {
        const char* name;
        T type;
        ZKBlockCover cover;
        ZKBlockOverlay overlay;
        std::vector<std::string> begin;
    } cases[] = {
        {"a plain block flies from its anchor with its current values",
         T::Normal,
         ZKBlockCover::None,
         ZKBlockOverlay::None,
         {"start anchor (1,1) of 1 (0.0,0.0) x1",
          "flight 0 anchor (1,1) of 1 -> mission 0/2 draws 5/1/0/0/0 7,8"}},
        {"cement makes any block the general flight, with no duck sound",
         T::G_Duck1x1,
         ZKBlockCover::Cement,
         ZKBlockOverlay::None,
         {"start anchor (1,1) of 27 (0.0,0.0) x1",
          "flight 0 anchor (1,1) of 27 -> mission 0/2 draws 5/27/0/1/0 7,8"}},
        {"a colour box flies in the colour of its third value",
         T::G_Duck1x1,
         ZKBlockCover::None,
         ZKBlockOverlay::ColorBox,
         {"start centre (1,1) (0.0,0.0) x1", "flight 0 centre (1,1) -> mission 0/2 draws 3/27/5/0/0 0,0"}},
        {"a small duck quacks first",
         T::G_Duck1x1,
         ZKBlockCover::None,
         ZKBlockOverlay::None,
         {"sound Gimmick_DuckMoveToMission", "start anchor (1,1) of 27 (0.0,0.0) x1",
          "flight 0 anchor (1,1) of 27 -> mission 0/2 draws 5/27/0/0/0 7,8"}},
        {"a big duck leaves from its corner, larger",
         T::G_Duck2x2,
         ZKBlockCover::None,
         ZKBlockOverlay::None,
         {"sound Gimmick_DuckMoveToMission", "start corner (1,1) (0.0,0.0) x1.2",
          "flight 0 corner (1,1) -> mission 0/2 draws 5/28/0/0/0 0,0"}},
        {"a balloon shows its colour value",
         T::G_Balloon,
         ZKBlockCover::None,
         ZKBlockOverlay::None,
         {"start centre (1,1) (0.0,0.0) x1", "flight 0 centre (1,1) -> mission 0/2 draws 6/37/0/0/0 0,0"}},
        {"a harp drums and puffs its own way",
         T::G_Harp,
         ZKBlockCover::None,
         ZKBlockOverlay::None,
         {"sound Gimmick_DrumHit", "start2 centre (1,1) (0.0,0.0) x1",
          "flight 4 centre (1,1) -> mission 0/2 draws 5/43/0/0/0 0,0"}},
        {"a gingerbread flies as itself",
         T::G_Gingerbread,
         ZKBlockCover::None,
         ZKBlockOverlay::None,
         {"start centre (1,1) (0.0,0.0) x1", "flight 2 centre (1,1) -> mission 0/2 draws 0/0/0/0/0 0,0"}},
        {"a lock box rattles from its corner",
         T::G_LockBox2x2,
         ZKBlockCover::None,
         ZKBlockOverlay::None,
         {"sound Gimmick_Gingerbread", "start corner (1,1) (0.0,0.0) x1.2",
          "flight 0 corner (1,1) -> mission 0/2 draws 5/60/0/0/0 7,0"}},
        {"a rabbit candy box flies a rabbit candy",
         T::G_RabbitCandyBox,
         ZKBlockCover::None,
         ZKBlockOverlay::None,
         {"start centre (1,1) (0.0,0.0) x1", "flight 0 centre (1,1) -> mission 0/2 draws 19/40/0/0/0 0,0"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        auto* r = Mission(1, 1, c.type, 2);
        r->Record->Cover = c.cover;
        r->Record->Overlay = c.overlay;
        // Four different numbers, so that the draws part of a line shows which field was read. The
        // colour box starts with 3 from ValueCInitial and the balloon with 6 from CarriedValue. An
        // anchored block ends in 7,8 from Progress and ValueB, the lock box in 7,0, and the others
        // in 0,0.
        r->Record->CarriedValue = 6;
        r->Record->ValueCInitial = 3;
        r->Record->Progress = 7;
        r->Record->ValueB = 8;
        Enqueue(r);
        Tick();
        EXPECT_THAT(Shown(), ElementsAreArray(c.begin));
        EXPECT_EQ(Info.TargetMoveBusy, 1) << "the flight holds the turn";
        // The processor and its flight end at different times: the flight goes on with the counter
        // raised after the processor has left the scheduler. Code that waits for the board to
        // settle has to look at the counter and not at Running alone.
        EXPECT_EQ(Running(), 1) << "the processor ends at its next step";
        EXPECT_EQ(KindFx.MissionCounts[2], 0) << "the icon waits for the landing";
        Log.Lines.clear();
        TickUntilLogged("hud mission");
        EXPECT_THAT(Shown(), ElementsAreArray({"hud mission 2+1", "sound Mission_MoveToEnd"}));
        EXPECT_NEAR(Now, KindFx.FlightSeconds, Dt) << "it lands when its flight's seconds have passed";
        EXPECT_EQ(Info.TargetMoveBusy, 0);
        EXPECT_EQ(Running(), 0);
        KindFx.MissionCounts.clear();
    }
}

TEST_F(RenderKindsFlight, ACompleteTargetShowsOnlyThePuffButALadyBugStillFlies)
{
    struct Case
    {
        const char* name;
        T type;
        std::vector<std::string> log;
        // The lady bug raises the counter although its landing adds nothing, so the counter has to
        // come down on a path that logs neither the icon nor the landing sound. The plain block
        // starts no flight and leaves the counter at zero.
        int32_t busyInTheAir;
    } cases[] = {
        {"a plain block", T::Normal, {"start anchor (1,1) of 1 (0.0,0.0) x1"}, 0},
        {"a lady bug",
         T::G_LadyBug,
         {"start centre (1,1) (0.0,0.0) x1", "flight 1 centre (1,1) -> mission 0/0 draws 0/0/0/0/0 0,0"},
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        Enqueue(Mission(1, 1, c.type, 0, true));
        Tick();
        EXPECT_THAT(Shown(), ElementsAreArray(c.log));
        EXPECT_EQ(Info.TargetMoveBusy, c.busyInTheAir);
        Ticks(60);
        EXPECT_EQ(Shown().size(), c.log.size()) << "the icon never rises";
        EXPECT_EQ(Info.TargetMoveBusy, 0);
    }
}

TEST_F(RenderKindsFlight, TwoFlightsToOneTargetLandOneAfterTheOtherAndCountTheAir)
{
    // Both flights aim at mission 1 in the same frame. The counter has to go up and down in single
    // steps: a mere flag would be cleared by the first landing, even with another flight still in
    // the air.
    Enqueue(Mission(0, 0, T::Normal, 1));
    Enqueue(Mission(1, 0, T::Normal, 1));
    Tick();
    EXPECT_EQ(Info.TargetMoveBusy, 2) << "the counter is the number of flights in the air";
    Ticks(60);
    EXPECT_EQ(KindFx.MissionCounts[1], 2);
    EXPECT_EQ(Info.TargetMoveBusy, 0);
    int sounds = 0;
    for (const std::string& l : Shown())
        sounds += l == "sound Mission_MoveToEnd" ? 1 : 0;
    EXPECT_EQ(sounds, 2);
}

TEST_F(RenderKindsFlight, AFlightOfNoSecondsLandsOnTheNextFrame)
{
    KindFx.FlightSeconds = 0.0f;
    Enqueue(Mission(1, 1, T::Normal, 0));
    Tick();
    EXPECT_EQ(KindFx.MissionCounts[0], 1) << "the routine host lands it in the frame it started";
    EXPECT_EQ(Info.TargetMoveBusy, 0);
}

TEST_F(RenderKindsFlight, PuzzleBlocksAndOtherMissionFlightsStartWhereTheirKindSays)
{
    // Piece 1 is where the cases with Value 1 must start. Piece 0 stands far off at (9,9), so that
    // taking the wrong entry shows in the log. Value 4 is past the end of these two, and the
    // cookie-box flight then falls back to the centre of its cell.
    KindFx.Pieces = {{9.0f, 9.0f}, {1.5f, 0.5f}};
    // Snapshot kinds carry the block at (x, y), the others its uid and the
    // piece in their value.
    struct Case
    {
        const char* name;
        ZKRenderKind kind;
        int x, y;
        T type;
        int32_t value;
        int32_t index;
        // The big duck starts here from its anchor at normal size and without a sound, whereas
        // MoveTargetMissionBlock starts the same type from its corner at 1.2 with the duck's
        // sound.
        std::vector<std::string> begin;
    } cases[] = {
        {"a big duck in the puzzle mode is a plain anchored flight",
         ZKRenderKind::MoveTargetMissionPuzzleContentsBlock,
         1,
         1,
         T::G_Duck2x2,
         0,
         0,
         {"start anchor (1,1) of 28 (0.0,0.0) x1",
          "flight 0 anchor (1,1) of 28 -> mission 0/0 draws 5/28/0/0/0 0,0"}},
        {"a 4x2 animal puffs right and down of its cell, twice as big",
         ZKRenderKind::MoveTargetMissionAnimal,
         0,
         0,
         T::Normal,
         static_cast<int32_t>(ZKAnimalSize::Animal_4x2),
         1,
         {"start centre (0,0) (39.0,-117.0) x2",
          "flight 7 centre (0,0) -> mission 0/1 draws 0/0/0/0/0 0,0 animal 6", "hide animal (0,0)"}},
        {"a frog flies from its cell",
         ZKRenderKind::MoveTargetMissionTrain,
         2,
         1,
         T::Normal,
         0,
         0,
         {"start centre (2,1) (0.0,0.0) x1", "flight 8 centre (2,1) -> mission 0/0 draws 0/0/0/0/0 0,0"}},
        {"a car flies from its cell",
         ZKRenderKind::MoveTargetMissionCar,
         2,
         1,
         T::Normal,
         0,
         0,
         {"start centre (2,1) (0.0,0.0) x1", "flight 9 centre (2,1) -> mission 0/0 draws 0/0/0/0/0 0,0"}},
        {"a cookie-box piece flies from where its view draws it",
         ZKRenderKind::MoveTargetMissionCookieBox2x2,
         1,
         0,
         T::Normal,
         1,
         0,
         {"start at (1.5,0.5) (0.0,0.0) x1", "flight 0 at (1.5,0.5) -> mission 0/0 draws 19/33/0/0/0 0,0",
          "sound Gimmick_2x2CookieBoxDestroy"}},
        {"a box piece its view does not draw flies from the cell",
         ZKRenderKind::MoveTargetMissionCookieBox2x2,
         1,
         0,
         T::Normal,
         4,
         0,
         {"start centre (1,0) (0.0,0.0) x1", "flight 0 centre (1,0) -> mission 0/0 draws 19/33/0/0/0 0,0",
          "sound Gimmick_2x2CookieBoxDestroy"}},
        {"a light-bottle piece flies as a bottle",
         ZKRenderKind::MoveTargetMissionLightBottle,
         1,
         0,
         T::Normal,
         1,
         0,
         {"start at (1.5,0.5) (0.0,0.0) x1", "flight 6 at (1.5,0.5) -> mission 0/0 draws 19/61/0/0/0 0,0"}},
        {"a 3x3 light's piece leaves its anchor with a larger puff",
         ZKRenderKind::MoveTargetMissionLight3x3,
         0,
         0,
         T::Normal,
         2,
         0,
         {"start anchor (0,0) of 57 (0.0,0.0) x1.4",
          "flight 0 anchor (0,0) of 57 -> mission 0/0 draws 19/57/0/0/0 0,0",
          "sound Gimmick_2x2CookieBoxDestroy"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        ZKRenderData* r = Manager.CreateRenderData(c.kind);
        // The records come in two layouts, and this cast finds out which one the manager made. The
        // else branch casts without a check and relies on the table holding no kind of a third
        // layout; such a kind would need a branch of its own.
        if (auto* piece = dynamic_cast<ZKRenderFields_Cell*>(r))
        {
            piece->Uid = UidAt(c.x, c.y);
            piece->Value = c.value;
            piece->Index = c.index;
        }
        else
        {
            auto* snap = static_cast<ZKRenderFields_Snapshot*>(r);
            snap->Record = Snap(c.x, c.y);
            snap->Record->Type = c.type;
            snap->Value = c.value;
            snap->Index = c.index;
        }
        Enqueue(r);
        Tick();
        EXPECT_THAT(Shown(), ElementsAreArray(c.begin));
        EXPECT_EQ(Info.TargetMoveBusy, 1);
        Log.Lines.clear();
        TickUntilLogged("hud mission");
        EXPECT_THAT(Shown(), ElementsAreArray({"hud mission " + std::to_string(c.index) + "+1",
                                               std::string("sound Mission_MoveToEnd")}));
        EXPECT_EQ(Info.TargetMoveBusy, 0);
    }
}

TEST_F(RenderKindsFlight, AnAnimalLeavesItsCellAfterTheShowDelayWhateverItsFlightTakes)
{
    struct Case
    {
        // Two clocks that must not depend on each other. With a delay of 0.25 s the picture goes
        // at 0.25 s, whether the flight lands at once or takes 0.5 s. With no delay it goes in the
        // first frame, long before the landing.
        float showDelay, flight;
    } cases[] = {
        {0.25f, 0.0f}, // the flight lands at once, the picture stays its delay
        {0.25f, 0.5f},
        {0.0f, 0.5f},  // no delay: it leaves as the flight starts
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.showDelay) + " s, flight " + std::to_string(c.flight) + " s");
        Restart();
        BlockTuning.m_AnimalShowDelayTime = c.showDelay;
        KindFx.FlightSeconds = c.flight;
        auto* r = Queue<ZKRenderData_MoveTargetMissionAnimal>();
        r->Record = Snap(1, 1);
        r->Value = static_cast<int32_t>(ZKAnimalSize::Animal_2x2);
        r->Index = 0;
        Enqueue(r);
        Ticks(60);
        // Shown gives the lines without their times, so the raw log is read here: the text up to
        // the first blank is the moment in seconds.
        std::vector<float> hidden;
        for (const std::string& line : Log.Lines)
            if (line.find("hide animal (1,1)") != std::string::npos)
                hidden.push_back(std::stof(line.substr(0, line.find(' '))));
        // This has to be an ASSERT, because hidden[0] is read next and an empty vector would be
        // read out of bounds. A picture hidden twice fails here too.
        ASSERT_EQ(hidden.size(), 1u);
        EXPECT_GE(hidden[0], c.showDelay - 1e-3f);
        // The hide falls on the first frame at or after the delay, so it may come up to one frame
        // late; the extra 0.001 s allows for rounding in the times.
        EXPECT_LT(hidden[0], c.showDelay + Dt + 1e-3f);
        EXPECT_EQ(Info.TargetMoveBusy, 0);
    }
}

TEST_F(RenderKindsFlight, PvpBlocksFillTheGaugeHealOrHitAndThePanelChangesOnlyOnLanding)
{
    struct Case
    {
        const char* name;
        ZKRenderKind kind;
        std::string flight;
        std::string landing;
        std::string sound;
        // A pointer to member, so that the case can name the counter its flight holds. The potion
        // shares AttackMoveBusy with the attack although it heals; the gauge flight uses
        // SkillCollectMoveBusy.
        int32_t ZKIngameInfoData::*counter;
    } cases[] = {
        {"a heart fills its own actor's gauge", ZKRenderKind::MoveTargetSkillCollectBlock,
         "flight 10 centre (2,1) -> gauge 7/-1 draws 5/0/0/0/0 0,0", "hud gauge 7+3",
         "sound MoveTargetHealBlock", &ZKIngameInfoData::SkillCollectMoveBusy},
        {"a potion heals its own actor", ZKRenderKind::MoveTargetHealBlock,
         "flight 10 centre (2,1) -> hit 7/-1 draws 5/0/0/0/0 0,0", "hud hp 7+3", "sound MoveTargetHealBlock",
         &ZKIngameInfoData::AttackMoveBusy},
        {"any other block hits the opponent", ZKRenderKind::MoveTargetAttackBlock,
         "flight 10 centre (2,1) -> hit 7/-1 draws 5/0/0/0/0 0,0", "hud hp 7-3",
         "sound MoveTargetAttackBlock", &ZKIngameInfoData::AttackMoveBusy},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        auto* r = static_cast<ZKRenderFields_Snapshot*>(Manager.CreateRenderData(c.kind));
        r->Record = Snap(2, 1);
        // ActorId is the actor whose panel changes, which in an attack is the one who is hit.
        // Value is positive in all three cases and the kind decides the sign: 7+3 for the potion,
        // 7-3 for the attack.
        r->ActorId = 7;
        r->Value = 3;
        Enqueue(r);
        Tick();
        EXPECT_THAT(Shown(), ElementsAreArray({c.flight})) << "no start puff";
        EXPECT_EQ(Info.*c.counter, 1);
        EXPECT_TRUE(KindFx.Hp.empty() && KindFx.Gauge.empty()) << "the panel waits for the landing";
        Log.Lines.clear();
        TickUntilLogged("hud");
        EXPECT_THAT(Shown(), ElementsAreArray({c.landing, c.sound}));
        EXPECT_EQ(Info.*c.counter, 0);
        KindFx.Hp.clear();
        KindFx.Gauge.clear();
    }
}

TEST_F(RenderKindsFlight, AnAttackOfNoSecondsStillHitsAndSounds)
{
    KindFx.FlightSeconds = 0.0f;
    auto* r = Queue<ZKRenderData_MoveTargetAttackBlock>();
    r->Record = Snap(0, 0);
    r->ActorId = 2;
    r->Value = 4;
    Enqueue(r);
    Tick();
    EXPECT_EQ(KindFx.Hp[2], -4);
    EXPECT_THAT(Shown().back(), "sound MoveTargetAttackBlock");
}

TEST_F(RenderKindsFlight, CarpetFlightsLandOnTheCarpetAndTheCarpetFoldsOverItsLines)
{
    auto* flight = Queue<ZKRenderData_MoveToCarpetMission>();
    flight->Color = C::Sky;
    flight->Cell = {2, 2};
    flight->Uid = 4;
    flight->Index = 1;
    Enqueue(flight);
    Tick();
    EXPECT_THAT(Shown(), ElementsAreArray({"flight 0 centre (2,2) -> carpet 4/1 draws 9/0/0/0/0 0,0"}));
    EXPECT_EQ(Info.CarpetMissionMoveBusy, 1) << "the carpet check waits for this";
    TickUntilLogged("hud carpet");
    EXPECT_EQ(Shown().back(), "hud carpet 4/1+1");
    EXPECT_EQ(Info.CarpetMissionMoveBusy, 0);

    struct Case
    {
        int lines;
        // The fold takes 0.25 s for each line, and the number of lines travels in the y of
        // SecondCell: three lines give 0.75 s, or 45 frames. With no lines there is nothing to
        // wait for and the carpet goes about one frame on. The tick that starts the record is not
        // counted.
        int framesToHide;
    } cases[] = {{3, 45}, {0, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.lines);
        Restart();
        auto* clear = Queue<ZKRenderData_CompleteCarpetMission>();
        clear->Uid = 4;
        clear->SecondCell = {5, c.lines};
        Enqueue(clear);
        Tick();
        EXPECT_THAT(Shown(), ElementsAreArray({"carpet clear 4 for " +
                                                   KindEffects::Num(0.25f * static_cast<float>(c.lines)),
                                               std::string("sound Gimmick_CurtainClear")}));
        int frames = 0;
        while (Running() > 0 && frames < 100)
        {
            Tick();
            ++frames;
        }
        EXPECT_EQ(Shown().back(), "hide carpet 4");
        EXPECT_NEAR(frames, c.framesToHide, 1) << "the scheduler is held while it folds";
    }

    SCOPED_TRACE("cut off while it folds");
    Restart();
    auto* clear = Queue<ZKRenderData_CompleteCarpetMission>();
    clear->Uid = 4;
    clear->SecondCell = {5, 3};
    Enqueue(clear);
    // Five ticks are well inside the 45 frames of the fold, so the clearing itself has to hide the
    // carpet. The 60 ticks after it run past the moment the fold would have ended, and a routine
    // that lived on would add a second hide line.
    Ticks(5);
    Manager.ClearRenderWork();
    Ticks(60);
    EXPECT_THAT(Shown(),
                ElementsAreArray({"carpet clear 4 for 0.75", "sound Gimmick_CurtainClear", "hide carpet 4"}))
        << "hidden at once, and once";
}

TEST_F(RenderKindsFlight, GoldAndPointsShowInTheirFirstStep)
{
    Info.StageMode = ZKStageMode::MoveTurn;
    struct Case
    {
        const char* name;
        // A function instead of a ready record, so that the record is made after Restart, when its
        // case comes up, and not while the table is being built.
        std::function<ZKRenderData*()> make;
        std::vector<std::string> firstStep;
        std::vector<std::string> landing;
    } cases[] = {
        {"gold for a left-over move rises from the move-turn icon",
         [&]
         {
             auto* r = Queue<ZKRenderData_MakeRewardGold>();
             r->Flag = true;
             r->Cell = {1, 1};
             r->Value = 30;
             return r;
         },
         {"flight 11 move-turn icon -> gold 0/-1 draws 0/0/0/0/0 0,0"},
         {"hud gold+30"}},
        {"gold of a special rises from its cell",
         [&]
         {
             auto* r = Queue<ZKRenderData_MakeRewardGold>();
             r->Cell = {1, 1};
             r->Value = 5;
             return r;
         },
         {"flight 11 centre (1,1) -> gold 0/-1 draws 0/0/0/0/0 0,0"},
         {"hud gold+5"}},
        {"Merge Match points fly, land and pop up",
         [&]
         {
             auto* r = Queue<ZKRenderData_AddMergeMatchGradePoint>();
             r->Cell = {2, 0};
             r->Value = 40;
             return r;
         },
         {"flight 12 centre (2,0) -> gold 0/-1 draws 0/0/0/0/0 0,0"},
         {"hud points+40", "score pop-up 40"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        Enqueue(c.make());
        Tick();
        EXPECT_TRUE(Shown().empty()) << "nothing in the frame it starts";
        Tick();
        EXPECT_THAT(Shown(), ElementsAreArray(c.firstStep));
        EXPECT_EQ(Info.TargetMoveBusy, 1);
        Log.Lines.clear();
        TickUntilLogged("hud");
        EXPECT_THAT(Shown(), ElementsAreArray(c.landing));
        // The landing line does not mean that the counter is free, as the pop-up may still be
        // running. Twenty ticks, a third of a second, leave room for it to finish.
        Ticks(20);
        EXPECT_EQ(Info.TargetMoveBusy, 0) << "the counter covers the pop-up too";
    }
}

TEST_F(RenderKindsFlight, GradePointsCountOnlyInASoloGame)
{
    struct Case
    {
        ZKStageMode mode;
        int64_t shown;
    } cases[] = {{ZKStageMode::MoveTurn, 25}, {ZKStageMode::Pvp, 0}, {ZKStageMode::MergeMatch, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Restart();
        KindFx.GradePoints = 0;
        Info.StageMode = c.mode;
        // The points are added in the second tick, in which the record also ends. In PvP and Merge
        // Match it runs its course in the same way but adds nothing, so whoever queues it need not
        // ask for the mode.
        auto* r = Queue<ZKRenderData_GradePointPlus>();
        r->Value = 25;
        Enqueue(r);
        Tick();
        EXPECT_EQ(KindFx.GradePoints, 0);
        Tick();
        EXPECT_EQ(KindFx.GradePoints, c.shown);
        EXPECT_EQ(Running(), 0);
    }
}

TEST_F(RenderKindsFlight, TheGradePointBalloonSpeaksByTheLevelOfTheTotal)
{
    struct Case
    {
        int32_t total;
        // The level is the place of the last threshold not above the total, or -1 below the first.
        // With 100, 200, 300 and 400, a total of 200 just meets the second and gives 1, 399 stays
        // at 2 and 90 gives -1. Levels 0, 1 and 2 have a sound and a talk of their own; 3 and -1
        // use those of level 0.
        int32_t level;
        std::vector<std::string> log;
    } cases[] = {
        {150, 0, {"sound Common_GradePointAddSound01", "talk 614914"}},
        {200, 1, {"sound Common_GradePointAddSound02", "talk 615170"}},
        {399, 2, {"sound Common_GradePointAddSound03", "talk 615426"}},
        {400, 3, {"sound Common_GradePointAddSound01", "talk 614914"}},
        {90, -1, {"sound Common_GradePointAddSound01", "talk 614914"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.total);
        Restart();
        EXPECT_EQ(ZKGradePointDirectLevel(Properties.m_GradePointDirectValueList, c.total), c.level);
        auto* r = Queue<ZKRenderData_GradePointAddDirect>();
        r->Value = c.total;
        Enqueue(r);
        Ticks(2);
        EXPECT_THAT(Shown(), ElementsAreArray(c.log));
    }
}

TEST_F(RenderKindsFlight, QuestsAndRaisedTargetsShowWhereTheyHappen)
{
    // Progress gathered since the last notice, the goal reached.
    Info.QuestValueAccum = 7;
    Info.QuestValueCompletes = true;
    // The record carries the quest and the cell but no amount. The +7 and the word complete come
    // from Info, which therefore has to be filled before the notice shows.
    auto* quest = Queue<ZKRenderData_AddQuestValue>();
    quest->Uid = 31;
    quest->Cell = {3, 2};
    Enqueue(quest);
    auto* max = Queue<ZKRenderData_IncMaxMissionCount>();
    max->Index = 2;
    Enqueue(max);
    auto* none = Queue<ZKRenderData_IncMaxMissionCount>();
    none->Index = -1;
    Enqueue(none);
    // The quest was handed in first and yet shows second, because its notice comes a tick after
    // the start. The index of -1 names no mission and leaves no line.
    Tick();
    EXPECT_THAT(Shown(), ElementsAreArray({"hud mission max 2+1"})) << "a required count rises at its start";
    Tick();
    EXPECT_THAT(Shown(), ElementsAreArray({"hud mission max 2+1", "quest 31 (3,2) +7 complete"}));
    EXPECT_EQ(Running(), 0);
    EXPECT_EQ(Info.QuestValueAccum, 0) << "the notice clears what it showed";
    EXPECT_FALSE(Info.QuestValueCompletes);
    // The next notice shows only what was gathered after.
    Info.QuestValueAccum = 2;
    auto* next = Queue<ZKRenderData_AddQuestValue>();
    next->Uid = 31;
    next->Cell = {4, 2};
    Enqueue(next);
    Ticks(2);
    EXPECT_EQ(Shown().back(), "quest 31 (4,2) +2");
}

// The HUD after a play cut off at any moment: everything in the air, running
// or still waiting for its delay lands at once, and records handed in while
// the presentation is off land at the next frame; nothing lands twice.
TEST_F(RenderKindsFlight, ACutOffPresentationLandsEverythingAtOnce)
{
    Info.StageMode = ZKStageMode::MoveTurn;
    // Six kinds of record with six different amounts, so that a mix-up shows in the tallies. The 7
    // grade points and the 5 Merge Match points go to one total, hence the 12 expected below. A
    // delay above zero covers records that are still waiting when the cut comes.
    auto queueAll = [&](float delay)
    {
        auto* m = Queue<ZKRenderData_MoveTargetMissionBlock>(delay);
        m->Record = Snap(0, 0);
        m->Index = 1;
        Enqueue(m);
        auto* hp = Queue<ZKRenderData_MoveTargetAttackBlock>(delay);
        hp->Record = Snap(1, 0);
        hp->ActorId = 2;
        hp->Value = 3;
        Enqueue(hp);
        auto* gold = Queue<ZKRenderData_MakeRewardGold>(delay);
        gold->Value = 10;
        Enqueue(gold);
        auto* points = Queue<ZKRenderData_GradePointPlus>(delay);
        points->Value = 7;
        Enqueue(points);
        auto* merge = Queue<ZKRenderData_AddMergeMatchGradePoint>(delay);
        merge->Value = 5;
        Enqueue(merge);
        auto* gauge = Queue<ZKRenderData_MoveTargetSkillCollectBlock>(delay);
        gauge->Record = Snap(2, 0);
        gauge->ActorId = 1;
        gauge->Value = 2;
        Enqueue(gauge);
    };
    for (const CutMoment& c : CutMoments)
    {
        SCOPED_TRACE(c.name);
        Restart();
        KindFx.MissionCounts.clear();
        KindFx.Hp.clear();
        KindFx.Gauge.clear();
        KindFx.Gold = KindFx.GradePoints = 0;
        queueAll(c.delay);
        Ticks(c.ticksBeforeCut);
        Manager.ClearRenderWork();
        // Checked without a tick in between, so ClearRenderWork has to do the landings before it
        // returns.
        EXPECT_EQ(KindFx.MissionCounts[1], 1);
        EXPECT_EQ(KindFx.Hp[2], -3);
        EXPECT_EQ(KindFx.Gauge[1], 2);
        EXPECT_EQ(KindFx.Gold, 10);
        EXPECT_EQ(KindFx.GradePoints, 12);
        EXPECT_EQ(Busy(), 0);
        // Ninety ticks, a second and a half, give a leftover routine time to land again; doubles
        // would show as 2 for the mission or as more than 12 points.
        Ticks(90);
        EXPECT_EQ(KindFx.MissionCounts[1], 1) << "nothing lands twice";
        EXPECT_EQ(KindFx.GradePoints, 12);
    }

    SCOPED_TRACE("handed in while the presentation is off");
    // The two switches are tried one at a time, since either alone must turn the presentation off.
    // The records are then not queued at all, but their amounts are not dropped: the next tick
    // brings them to the HUD.
    for (const bool disabled : {false, true})
    {
        Restart();
        KindFx.MissionCounts.clear();
        KindFx.Hp.clear();
        KindFx.Gauge.clear();
        KindFx.Gold = KindFx.GradePoints = 0;
        (disabled ? Manager.RenderDisabled : Manager.SkipRender) = true;
        queueAll(0.0f);
        EXPECT_FALSE(Manager.HasQueuedWork());
        Tick();
        EXPECT_EQ(KindFx.MissionCounts[1], 1);
        EXPECT_EQ(KindFx.Hp[2], -3);
        EXPECT_EQ(KindFx.Gauge[1], 2);
        EXPECT_EQ(KindFx.Gold, 10);
        EXPECT_EQ(KindFx.GradePoints, 12);
        EXPECT_EQ(Busy(), 0);
        EXPECT_TRUE(Manager.GetProcessManager().IsPoolBalanced());
        // Both flags go back to false, so that the second round runs with RenderDisabled alone and
        // not together with SkipRender.
        Manager.RenderDisabled = Manager.SkipRender = false;
    }
}
} // namespace
