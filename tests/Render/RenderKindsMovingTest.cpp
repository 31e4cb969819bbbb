// The moving gimmicks against the recording ports: moving walks and
// balloons, trains and cars hop by hop to their goals, their railroads and
// road cells, and keys flying to cars.

#include "ZKRenderKindScript.h"

#include "ZKBlock.h"
#include "ZKBoardCell.h"
#include "ZKRenderProcessors.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace ZKRenderTest;
using ::testing::ElementsAreArray;

namespace
{
using T = ZKBlockType;
using C = ZKBlockColor;
using D = ZKBoardDirection;

// Each test fills one render data, enqueues it, ticks frames and then reads Log.Lines, where a
// line starts with its clock stamp and a space. The helpers either measure from those stamps or
// strip them, so a change to the stamp's format breaks them all.
class RenderKindsMoving : public KindScript
{
protected:
    void SetUp() override { StartKinds(5, 3); }
    // The steps go onto the board's block, not onto the render block. (x, y) is the cell the block
    // already stands in, which in these tests is the step's destination: AddStep(1, 0, 0, {0, 0},
    // {1, 0}) gives the block at (1,0) the way it came.
    void AddStep(int x, int y, int time, ZKGridPoint from, ZKGridPoint to, bool jump = false)
    {
        Board.GetBlock(x, y)->AddMoveStep(time, from, to, D::Left, D::Left, jump, 0, 0, false, false,
                                          ZKPipeRole::None);
    }
    // The stamp of the first line that holds the text, or -1.
    float TimeOf(const std::string& text) const
    {
        // The search stops at the first match, so a text that is part of an earlier line returns
        // that earlier time. Stamps are not negative, which lets the tests read "below 0" as "was
        // not logged" and "0 or more" as "was logged".
        for (const std::string& line : Log.Lines)
            if (line.find(text) != std::string::npos)
                return std::stof(line.substr(0, line.find(' ')));
        return -1.0f;
    }
    // Strips the stamp from lines logged at that time and puts "at " before the others with their
    // stamp left on. A line logged in another frame therefore fails an exact comparison instead of
    // passing by its text alone.
    std::vector<std::string> Without(const std::string& stamp) const
    {
        std::vector<std::string> out;
        for (const std::string& line : Log.Lines)
            out.push_back(line.rfind(stamp, 0) == 0 ? line.substr(stamp.size()) : "at " + line);
        return out;
    }
    // Returns the number of frames ticked. A process that does not end stops the loop at the
    // limit, so a test then fails on its expectations rather than hanging.
    int RunToEnd(int limit = 600)
    {
        int n = 0;
        // Pending processes and running routines count as well as active processes. With Running()
        // alone the loop could stop while a routine still had lines to log.
        while ((Running() > 0 || Manager.GetProcessManager().GetPendingCount() > 0 ||
                Manager.GetProcessManager().GetRoutineHost().GetRunningCount() > 0) &&
               n < limit)
        {
            Tick();
            ++n;
        }
        return n;
    }
    // A train's or a car's path of snapshots along row 1, from column 0.
    std::vector<ZKBlockRecord*> Path(const std::vector<T>& types)
    {
        std::vector<ZKBlockRecord*> path;
        for (size_t i = 0; i < types.size(); ++i)
        {
            ZKBlockRecord* r = Snap(static_cast<int>(i), 1);
            r->Type = types[i];
            // The record and the render block are separate objects, so the type is written to
            // both; otherwise the path would say one thing and the block on screen another.
            At(static_cast<int>(i), 1).Type = types[i];
            path.push_back(r);
        }
        return path;
    }
};

TEST_F(RenderKindsMoving, AMovingWalkHandsEachMovedBlockItsStepsAndSoundsOnce)
{
    struct Case
    {
        const char* name;
        bool steps;         // the blocks carry their steps
        bool missingBlock;  // one block of the record has no render block
        std::vector<std::string> log;
    } cases[] = {
        // The walk sounds for its record, however many blocks still move.
        {"a walk whose one block has no steps left", false, false, {"sound Gimmick_MovingMovingwalk"}},
        {"two blocks, one through the jump back to the start", true, false,
         {"block " + U(1, 0) + " walk far 0/0 0:(0,0)->(1,0)",
          "block " + U(0, 0) + " walk far 2/1 0:(4,0)->(0,0)", "sound Gimmick_MovingMovingwalk"}},
        {"a block without a render block is left out", true, true,
         {"block " + U(1, 0) + " walk far 0/0 0:(0,0)->(1,0)", "sound Gimmick_MovingMovingwalk"}},
    };
    // The log prints this pair as "far 2/1" for the block at (0,0). The cell (1,0) has no entry
    // and prints "far 0/0", so the table tells a looked-up pair from the default one.
    KindFx.FarTypes[{0, 0}] = {ZKMovingWalkFarType::Right, ZKMovingWalkFarType::Left};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        // The cases share one board, so each has to begin without steps; the first case depends on
        // there being none at all.
        Board.ResetMoveStates();
        auto* r = Queue<ZKRenderData_MovingWalkDirect>();
        if (c.steps)
        {
            AddStep(1, 0, 0, {0, 0}, {1, 0});
            AddStep(0, 0, 0, {4, 0}, {0, 0}, true);
            r->Records.push_back(Snap(0, 0));
            r->Records.push_back(Snap(1, 0));
        }
        // The records stand as (0,0), (1,0) here. With missingBlock the first gets uid 999, which
        // belongs to no render block, and only (1,0) is logged. Otherwise the two are swapped, so
        // the expected log has (1,0) before (0,0): lines come in record order, not in column
        // order.
        if (c.missingBlock)
            r->Records.front()->Uid = 999;
        else if (c.steps)
            std::swap(r->Records.front(), r->Records.back());
        // A block whose steps are gone stands in its cell at once.
        r->Records.push_back(Snap(2, 0));
        // A position far from the cell is planted on purpose. X can only be 2 afterwards if the
        // processor put the block back, even though this block logs no walk line.
        At(2, 0).Position = {9.0f, 9.0f};
        Enqueue(r);
        Tick();
        EXPECT_THAT(Without("0.000 "), ElementsAreArray(c.log));
        EXPECT_FLOAT_EQ(At(2, 0).Position.X, 2.0f);
        // The first frame hands out the steps and logs the sound; this second one lets the process
        // leave the running list. The walk itself is played by the blocks, so the process does not
        // wait for it.
        Tick();
        EXPECT_EQ(Running(), 0) << "the walk's processor ends at its first step";
        if (c.steps)
        {
            EXPECT_EQ(At(0, 0).Grid, ZKGridPoint(0, 0));
        }
    }
}

// The board has rows 0 to 2, so a step from (1,3) starts outside it and one from (3,2) starts
// inside. The first block is expected to log a dummy and then a hidden, entering move; the second
// logs a plain move and stays visible.
TEST_F(RenderKindsMoving, ABalloonFromBelowTheBoardComesInHiddenBehindItsDummyAndARisingOneShows)
{
    Board.ResetMoveStates();
    // A new balloon on the bottom row, from below the board; one rising
    // from (3,2) to (3,1), swapping with the block above.
    AddStep(1, 2, 0, {1, 3}, {1, 2});
    AddStep(3, 1, 0, {3, 2}, {3, 1});
    auto* r = Queue<ZKRenderData_MoveBalloonDirect>();
    ZKBlockRecord* spawned = Snap(1, 2);
    spawned->Type = T::G_Balloon;
    spawned->Color = C::Gimmick;
    r->Records.push_back(spawned);
    r->Records.push_back(Snap(3, 1));
    // The render block starts with a type that differs from the record's. The later check for
    // G_Balloon would otherwise hold even if the processor never copied the type over.
    At(1, 2).Type = T::G_WingBomb;
    Enqueue(r);
    Tick();
    EXPECT_THAT(Without("0.000 "),
                ElementsAreArray(std::vector<std::string>{
                    "dummy balloon 5/9 (1,2)<-(1,3) wing 7",
                    "block " + U(1, 2) + " balloon hidden entering 0:(1,3)->(1,2)",
                    "block " + U(3, 1) + " balloon 0:(3,2)->(3,1)"}));
    EXPECT_EQ(At(1, 2).Type, T::G_Balloon) << "the render block shows the new balloon";
    EXPECT_FALSE(At(1, 2).Visible);
    EXPECT_TRUE(At(3, 1).Visible);
    Tick();
    EXPECT_EQ(Running(), 0);
}

// The speed is the factor raised to the number of hops still to come, and the time is the length,
// capped at the longest hop, divided by that speed. With 1.1 and two hops to come, 1.1 * 1.1 =
// 1.21 and 0.5 / 1.21 = 0.4132; a length of 3 is cut to 2 before dividing.
TEST_F(RenderKindsMoving, HopTimesSpeedUpTheEarlyHopsAndNeverDivideByABadFactor)
{
    struct Case
    {
        float length, factor;
        int after;
        float max, speed, time;
    } cases[] = {
        {0.5f, 1.1f, 0, 2.0f, 1.0f, 0.5f},      // the last hop plays unsped
        {0.5f, 1.1f, 2, 2.0f, 1.21f, 0.4132f},  // two hops still to come
        {3.0f, 1.0f, 0, 2.0f, 1.0f, 2.0f},      // never above the longest hop
        {0.5f, 0.0f, 2, 2.0f, 1.0f, 0.5f},      // a factor of 0 plays unsped
        {0.5f, -2.0f, 2, 2.0f, 1.0f, 0.5f},     // so does one below 0, even squared
        {0.5f, -1.1f, 1, 2.0f, 1.0f, 0.5f},
        {0.5f, NAN, 1, 2.0f, 1.0f, 0.5f},       // so does one that is no number
        {NAN, 1.1f, 0, 2.0f, 1.0f, 0.0f},       // a length that is no number is no hop
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.factor);
        // The factor has to be judged before it is raised to a power: -2 with two hops to come
        // would give 4, a speed that looks valid, while the table expects 1.
        const float k = ZKRenderHopSpeed(c.factor, c.after);
        // EXPECT_NEAR fails when the difference is NaN, so these two lines also prove that a NaN
        // factor or length does not leak into the speed or the time.
        EXPECT_NEAR(k, c.speed, 1e-4f);
        EXPECT_NEAR(ZKRenderHopTime(c.length, k, c.max), c.time, 1e-4f);
    }
}

TEST_F(RenderKindsMoving, ATrainHopsToItsGoalPassingOneBlockAndRunningOverAnotherThenFliesToItsMission)
{
    auto* r = Queue<ZKRenderData_GimmickMoveTrain>();
    // Four cells make three hops. The frog starts in column 0, the block in column 1 is passed,
    // the one in column 2 is run over, and the goal stands in column 3.
    r->Records = Path({T::G_Frog, T::Normal, T::Normal, T::G_FrogGoal});
    r->Records[2]->IsRunOver = true;
    r->RecordA = Snap(0, 1);
    r->RecordA->Type = T::G_Frog;
    // RecordB, Cell and Flag describe the arrival at the goal. The test of vehicles that stop
    // short leaves them unset and expects no goal sound.
    r->RecordB = Snap(3, 1);
    r->RecordB->Type = T::G_FrogGoal;
    r->Cell = {3, 1};
    r->Index = 2;
    r->Flag = true;
    const std::string passed = U(1, 1), runOver = U(2, 1), goal = U(3, 1);
    // Gives the cell (1,1) a next cell on the fake road. The log is expected to bring back that
    // cell's floor with "side 2" once the train has left it.
    KindFx.RoadNext[{1, 1}] = {2, 1};
    Enqueue(r);
    RunToEnd();
    const float start = 2 * Properties.m_GimmickTrainMoveStartDelay;
    // Three hops of a 0.5 s base length, sped up by 1.1 for each hop still to come: 0.5 / 1.21 =
    // 0.413, 0.5 / 1.1 = 0.455, then 0.5 unsped. The expected start of a hop is the start delay
    // plus the hops before it.
    const float h1 = 0.5f / (1.1f * 1.1f), h2 = 0.5f / 1.1f, h3 = 0.5f;
    // Each phase change takes a frame of its own.
    EXPECT_NEAR(TimeOf("train hop (0,1)->(1,1) speed 1.210 for 0.413"), start, 3 * Dt);
    // The tolerance grows by three frames with each hop, because the frames lost at phase changes
    // add up along the path. A fixed tolerance would be too tight for the last check or too loose
    // for the first.
    EXPECT_NEAR(TimeOf("train hop (1,1)->(2,1) speed 1.100 for 0.455 ran over"), start + h1, 6 * Dt);
    EXPECT_NEAR(TimeOf("train hop (2,1)->(3,1) speed 1.000 for 0.500 last"), start + h1 + h2, 9 * Dt);
    EXPECT_NEAR(TimeOf("sound Gimmick_FrogOnGoal"), start + h1 + h2 + h3, 12 * Dt);
    // The passed block slides back behind the train; the run-over one stays.
    EXPECT_GE(TimeOf("block " + passed + " swap (1,1)->(0,1) after 0.083 for 0.248"), 0.0f);
    // In the passed block's swap, the wait of 0.083 and the length of 0.248 are 0.2 and 0.6 of the
    // 0.413 s hop, so the block is back in place before the hop ends. The run-over block must have
    // no swap line at all, hence the comparison with a negative time.
    EXPECT_LT(TimeOf("block " + runOver + " swap"), 0.0f);
    EXPECT_GE(TimeOf("block " + goal + " goal mark off"), 0.0f);
    EXPECT_GE(TimeOf("rail floor (1,1) side 2"), 0.0f) << "the cell left behind shows its floor again";
    // The cell the train started from is hidden only after its floor animation has played, so the
    // two lines lie one FloorLength apart. At the goal cell the hide comes in the same frame as
    // the shock.
    EXPECT_NEAR(TimeOf("rail hide (0,1)"), TimeOf("rail floor anim 1 (0,1)") + KindFx.FloorLength, 2 * Dt);
    const float shock = TimeOf("shock 1 (3,1)");
    EXPECT_NEAR(TimeOf("rail hide (3,1)"), shock, 1e-4f);
    EXPECT_GE(TimeOf("-> mission"), shock) << "the train flies to its mission from its goal";
    // UidAt still finds the train under its starting cell (0,1), because it asks the board; what
    // moved is the render block's Grid. The train's ends at the goal, and the passed block's ends
    // one cell back, where the train began.
    EXPECT_EQ(Blocks.Find(UidAt(0, 1))->Grid, ZKGridPoint(3, 1));
    EXPECT_EQ(Blocks.Find(UidAt(1, 1))->Grid, ZKGridPoint(0, 1));
}

TEST_F(RenderKindsMoving, APathBlockWithoutARenderBlockIsLeftOutAndTheTrainHopsOn)
{
    auto* r = Queue<ZKRenderData_GimmickMoveTrain>();
    r->Records = Path({T::G_Frog, T::Normal, T::Normal});
    // No render block has uid 999, so nothing can be slid for this cell. The hops over (1,1) must
    // still be logged, and the next block must still slide from (2,1) to (1,1).
    r->Records[1]->Uid = 999;
    r->RecordA = Snap(0, 1);
    r->RecordA->Type = T::G_Frog;
    Enqueue(r);
    RunToEnd();
    EXPECT_GE(TimeOf("train hop (0,1)->(1,1)"), 0.0f);
    EXPECT_GE(TimeOf("train hop (1,1)->(2,1)"), 0.0f);
    EXPECT_GE(TimeOf("block " + U(2, 1) + " swap (2,1)->(1,1)"), 0.0f);
    EXPECT_LT(TimeOf(" swap (1,1)->(0,1)"), 0.0f);
}

// Three cells give two hops. No goal record is set, so the run ends in the end delay and the
// switching off of the rails, with neither goal sound.
TEST_F(RenderKindsMoving, TrainsAndCarsThatStopShortWaitTheirEndDelayAndSwitchTheirRailsOff)
{
    struct Case
    {
        ZKRenderKind kind;
        std::string vehicle, sound, rail;
        T type;
    } cases[] = {
        {ZKRenderKind::GimmickMoveTrain, "train", "", "rail", T::G_Frog},
        {ZKRenderKind::GimmickMoveCar, "car", "sound Gimmick_CarMove", "road", T::G_Car},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.vehicle);
        Restart();
        ZKRenderData* r = Manager.CreateRenderData(c.kind);
        std::vector<ZKBlockRecord*> path = Path({c.type, T::Normal, T::Normal});
        ZKBlockRecord* vehicle = Snap(0, 1);
        vehicle->Type = c.type;
        // The train's data holds its records in the pair type and the car's in the triple type, so
        // Records and RecordA are filled through different types. The static_cast in the other
        // branch holds only while the table lists just these two kinds.
        if (auto* pair = dynamic_cast<ZKRenderFields_Pair*>(r))
        {
            pair->Records = path;
            pair->RecordA = vehicle;
        }
        else
        {
            auto* triple = static_cast<ZKRenderFields_Triple*>(r);
            triple->Records = path;
            triple->RecordA = vehicle;
        }
        Enqueue(r);
        RunToEnd();
        int hops = 0, sounds = 0;
        for (const std::string& line : Log.Lines)
        {
            hops += line.find(c.vehicle + " hop") != std::string::npos ? 1 : 0;
            // Finding an empty text succeeds in every line, so a vehicle without a sound has to be
            // ruled out before the search; otherwise every logged line would be counted as a
            // sound.
            sounds += !c.sound.empty() && line.find(c.sound) != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(hops, 2);
        EXPECT_EQ(sounds, c.sound.empty() ? 0 : 2) << "a car sounds at every hop";
        EXPECT_EQ(TimeOf("sound Gimmick_FrogOnGoal"), -1.0f);
        EXPECT_EQ(TimeOf("sound Gimmick_CarOnGoal"), -1.0f);
        // The end delay, then every rail of the path off.
        const float off = TimeOf(c.rail + " off (2,1)");
        // The last hop is unsped and takes 0.5 s, so rails switched off right at landing would sit
        // at about this bound. The strict comparison asks for some of the end delay on top.
        EXPECT_GT(off, TimeOf(c.vehicle + " hop (1,1)->(2,1)") + 0.5f);
    }
}

TEST_F(RenderKindsMoving, ACarReachingItsGoalFliesToItsMissionFromTheGoalCell)
{
    auto* r = Queue<ZKRenderData_GimmickMoveCar>();
    r->Records = Path({T::G_Car, T::G_CarGoal});
    r->RecordA = Snap(0, 1);
    r->RecordB = Snap(1, 1);
    // RecordC is a second snapshot of the car's own block, but placed at the goal cell (1,1)
    // instead of at its starting cell, while RecordA keeps the start.
    r->RecordC = Snap(0, 1);
    r->RecordC->Position = {1, 1};
    r->Flag = true;
    r->Index = 0;
    Enqueue(r);
    RunToEnd();
    // The path has two cells, so its only hop is also the last: no hop is still to come, the speed
    // is 1.000 and the full 0.5 s is played.
    const float hop = TimeOf("car hop (0,1)->(1,1) speed 1.000 for 0.500 last");
    EXPECT_NEAR(hop, 2 * Properties.m_GimmickCarMoveStartDelay, 3 * Dt);
    EXPECT_NEAR(TimeOf("sound Gimmick_CarMove"), hop, 1e-4f) << "the sound comes before the hop";
    EXPECT_NEAR(TimeOf("sound Gimmick_CarOnGoal"), hop + 0.5f, 4 * Dt);
    EXPECT_GE(TimeOf("road hide (1,1)"), 0.0f);
    EXPECT_GE(TimeOf("-> mission"), hop) << "the car flies to its mission from its goal";
}

TEST_F(RenderKindsMoving, ARailroadLightsTheComingMoveThenRedrawsTheWholeRoad)
{
    // Each road begins at the cell of its vehicle, the frog at (0,2) and the car at (0,0). The two
    // roads lie on separate rows, so a refresh of the wrong road shows up as a wrong cell in the
    // log.
    Board.GetBlock(0, 2)->Type = T::G_Frog;
    Board.GetBlock(0, 0)->Type = T::G_Car;
    ASSERT_TRUE(Board.AddFrogRoad({{0, 2}, {1, 2}, {2, 2}}));
    ASSERT_TRUE(Board.AddCarRoad({{0, 0}, {1, 0}}));
    struct Case
    {
        ZKRenderKind kind;
        std::vector<std::string> lit;
        float startDelay;
    } cases[] = {
        {ZKRenderKind::GimmickMoveTrainRailroad,
         {"rail on (1,2)", "rail refresh (0,2)", "rail refresh (1,2)", "rail refresh (2,2)"},
         Properties.m_GimmickRailroadMoveStartDelay},
        {ZKRenderKind::GimmickMoveCarRailroad, {"road on (1,0)", "road refresh (0,0)", "road refresh (1,0)"},
         Properties.m_GimmickCarRailroadMoveStartDelay},
    };
    // The table above has already copied the property's earlier value, so changing the property
    // does not change the case. The case's startDelay must be set to the same 0.3 by hand.
    Properties.m_GimmickCarRailroadMoveStartDelay = 0.3f;
    cases[1].startDelay = 0.3f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.lit.front());
        Restart();
        auto* r = static_cast<ZKRenderFields_Cell*>(Manager.CreateRenderData(c.kind));
        r->Value = 0;
        // One coming cell is lit, yet the expected log refreshes every cell of the road, the
        // vehicle's own included: lighting (1,2) redraws (0,2), (1,2) and (2,2).
        r->Cells = {c.kind == ZKRenderKind::GimmickMoveCarRailroad ? ZKGridPoint(1, 0) : ZKGridPoint(1, 2)};
        Enqueue(r);
        const int frames = RunToEnd();
        // The size is asserted first because front() on an empty vector is undefined. An ASSERT
        // leaves the test here, where an EXPECT would go on into that call.
        ASSERT_EQ(Log.Lines.size(), c.lit.size());
        // A stamp such as "0.600 " is six characters long with its space, which holds for times
        // below 10 s. Stripping the first line's stamp from all the lines proves that they were
        // logged in one frame.
        const std::string stamp = Log.Lines.front().substr(0, 6);
        EXPECT_THAT(Without(stamp), ElementsAreArray(c.lit));
        EXPECT_NEAR(std::stof(stamp), 2 * c.startDelay, 3 * Dt) << "the start delay runs twice";
        // The process outlives its lines by 0.1 s. For the car, the road lights at 2 * 0.3 = 0.6 s
        // and the process ends at about 0.7 s.
        EXPECT_NEAR(frames * Dt, 2 * c.startDelay + 0.1f, 4 * Dt);
    }
}

TEST_F(RenderKindsMoving, AnOpenedRoadCellLightsAndRedrawsItsLaidNeighbours)
{
    Board.GetBlock(0, 1)->Type = T::G_Frog;
    Board.GetBlock(0, 0)->Type = T::G_Car;
    ASSERT_TRUE(Board.AddFrogRoad({{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
    ASSERT_TRUE(Board.AddCarRoad({{0, 0}, {1, 0}, {2, 0}}));
    // Only some cells of each road are marked: (1,1) and (2,1) of the frog's, (0,0) and (1,0) of
    // the car's. Opening (2,1) therefore redraws (1,1) but not (3,1), which is a neighbour on the
    // road but not marked.
    Board.GetCell(1, 1)->IsRoadMarked = true;
    Board.GetCell(2, 1)->IsRoadMarked = true;
    Board.GetCell(0, 0)->IsRoadMarked = true;
    Board.GetCell(1, 0)->IsRoadMarked = true;
    struct Case
    {
        ZKRenderKind kind;
        ZKGridPoint cell;
        float at; // a car's cell opens once the key has reached the car
        std::vector<std::string> log;
    } cases[] = {
        {ZKRenderKind::DestroyTrainRailroadCell, {2, 1}, 0.0f,
         {"rail on (2,1)", "rail refresh (2,1)", "rail refresh (1,1)"}},
        {ZKRenderKind::DestroyTrainRailroadCell, {4, 2}, 0.0f, {"rail on (4,2)"}}, // on no road
        {ZKRenderKind::DestroyCarRailroadCell, {1, 0}, Properties.m_KeyMoveTocarDuration,
         {"road on (1,0)", "road refresh (1,0)", "road refresh (0,0)"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(KindLog::Cell(c.cell));
        Restart();
        auto* r = static_cast<ZKRenderFields_Cell*>(Manager.CreateRenderData(c.kind));
        r->Cell = c.cell;
        Enqueue(r);
        Tick();
        // A train's cell opens at once and leaves the busy counter at 0. A car's cell waits for
        // the key and holds the counter at 1 until it opens; the check at the end of the loop
        // makes sure the counter is given back.
        EXPECT_EQ(Info.GimmickMoveBusy, c.at > 0.0f ? 1 : 0);
        RunToEnd();
        ASSERT_FALSE(Log.Lines.empty());
        const std::string stamp = Log.Lines.front().substr(0, 6);
        EXPECT_THAT(Without(stamp), ElementsAreArray(c.log));
        EXPECT_NEAR(std::stof(stamp), c.at, 2 * Dt);
        EXPECT_EQ(Info.GimmickMoveBusy, 0);
    }
}

TEST_F(RenderKindsMoving, AKeyFliesToItsCarWhichThenTakesItsHit)
{
    struct Case
    {
        const char* name;
        bool carThere;
        std::vector<std::string> log;
    } cases[] = {
        {"a car", true, {"0.000 key (0,0)->(3,1) for 1.000", "1.000 block " + U(3, 1) + " hit 1"}},
        {"a car that is gone", false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        auto* r = Queue<ZKRenderData_GimmickMoveKeyToCar>();
        r->Cell = {0, 0};
        r->SecondCell = {3, 1};
        // Uid 999 matches no render block and stands for a car that is gone. Then nothing is
        // logged, and the counter is not raised even for the first frame, so nothing is left to
        // release.
        r->Uid = c.carThere ? UidAt(3, 1) : 999;
        Enqueue(r);
        Tick();
        EXPECT_EQ(Info.GimmickMoveBusy, c.carThere ? 1 : 0) << "the counter is held while the key flies";
        RunToEnd();
        EXPECT_THAT(Log.Lines, ElementsAreArray(c.log));
        EXPECT_EQ(Info.GimmickMoveBusy, 0);
        // The hit stays on the render block, so its count is put back to 0 before the loop goes
        // on.
        At(3, 1).HitCount = 0;
    }
}

// The flights are timed in cells, as every flight of the play is, whatever
// the screen's scale.
TEST_F(RenderKindsMoving, TwoFishMergedHitEveryTargetOnceItsFlightIsOver)
{
    Properties.m_DestroyBlockMoveStandardDistance = 10.0f;
    Properties.m_FishDirectionTime = 0.5f;
    Properties.m_FishDirectionMinTime = 0.1f;
    struct Case
    {
        const char* name;
        // A flight takes distance / standard * 0.5 + 0.1 seconds. With a standard of 1 that is 0.6
        // for one cell and 2.1 for four; with 2 it is 0.35 and 1.1. A standard of 0 cannot be
        // divided by, so only the least time of 0.1 is left.
        float standard;
        std::vector<float> times; // one target at (1,0), one at (4,0), from (0,0)
    } cases[] = {
        {"one cell and four cells away, the standard distance a cell", 1.0f, {0.6f, 2.1f}},
        {"a standard distance of two cells", 2.0f, {0.35f, 1.1f}},
        {"a standard distance of 0 flies the least time", 0.0f, {0.1f, 0.1f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        Properties.m_DestroyBlockMoveStandardDistance = c.standard;
        auto* r = Queue<ZKRenderData_ProcessFishFish>();
        r->Cell = {0, 0};
        // The far target is listed first while its shock is expected later, so each hit has to be
        // timed by its own distance and not by its place in the list.
        r->Records = {Snap(4, 0), Snap(1, 0)};
        Enqueue(r);
        RunToEnd();
        EXPECT_NEAR(TimeOf("shock 1 (1,0)"), c.times[0], 2 * Dt);
        EXPECT_NEAR(TimeOf("shock 1 (4,0)"), c.times[1], 2 * Dt);
    }
}
} // namespace

// The render-block states the moving gimmicks play, on recording views.
#include "States/ZKRenderBlockState_Moving.h"
#include "ZKBridgeRenderBlocks.h"
#include "ZKRenderBlockFixture.h"

namespace
{
class MovingStates : public ZKRenderBlockFixture
{
protected:
    // The states under test come from the bridge's factory. The pointer is set in the
    // constructor's body, which runs after the members are built, so bridge already exists
    // although it is declared last.
    MovingStates() { factory = &bridge; }
    static ZKBlockMoveStep Step(int time, ZKGridPoint from, ZKGridPoint to, bool jump = false)
    {
        ZKBlockMoveStep s;
        s.Time = s.RecordedTime = time;
        s.From = from;
        s.To = to;
        // A direction names the side the block comes from, so a move to the right gets Left.
        // Everything else gets Right, vertical moves too, which is why the balloon tests set
        // Bottom themselves.
        s.FromDirection = s.ToDirection = to.x > from.x ? D::Left : D::Right;
        s.IsSlide = jump;
        return s;
    }
    // A straight walk of n steps to the right along row 0, from column 0.
    static std::vector<ZKBlockMoveStep> Walk(int n)
    {
        std::vector<ZKBlockMoveStep> steps;
        for (int i = 0; i < n; ++i)
            steps.push_back(Step(i, {i, 0}, {i + 1, 0}));
        return steps;
    }
    static bool At(const ZKRenderBlock& rb, float x, float y)
    {
        // Grid rows count downwards while the engine's y axis points up, so the view's y is the
        // negated row. A block in cell (2,7) stands at (2,-7), and p.y + y is then 0.
        const engine::Vector2 p = View(rb).position;
        return std::fabs(p.x - x) < 1e-4f && std::fabs(p.y + y) < 1e-4f;
    }
    ZKBridgeStateFactory bridge;
};

TEST_F(MovingStates, EveryBlockOfAWalkArrivesTogetherWhateverItsStepCount)
{
    const int counts[] = {1, 3, 8};
    std::vector<ZKRenderBlock*> blocks;
    for (uint32_t i = 0; i < 3; ++i)
    {
        ZKRenderBlock& rb = Bind(i + 1, 0, static_cast<int32_t>(i));
        std::vector<ZKBlockMoveStep> steps = Walk(counts[i]);
        Change<ZKRenderBlockStateParam_MovingwalkMove>(rb, false, &steps, ZKMovingWalkFarType::None,
                                                       ZKMovingWalkFarType::None);
        // The record is refilled by the next walk while the block moves.
        steps.assign(3, Step(0, {5, 5}, {6, 6}));
        blocks.push_back(&rb);
    }
    // The arrival time does not contain the step count: a walk of 8 steps gets the same single
    // turn as a walk of 1, so the longer walk moves faster.
    const float arrival = game.m_BlockMovingwalkWaitTime + game.m_BlockMovingwalkMoveSecondPerTurn;
    std::vector<int> arrived(3, -1);
    for (int f = 1; f < 200; ++f)
    {
        Frame();
        // The first frame at the target cell is kept, and only while the walk state still runs. A
        // block put on its cell by leaving the state would not count as having arrived.
        for (size_t i = 0; i < 3; ++i)
            if (arrived[i] < 0 && blocks[i]->GetCurrentStateKind() == ZKRenderBlockStateKind::MovingwalkMove &&
                At(*blocks[i], static_cast<float>(counts[i]), 0.0f))
                arrived[i] = f;
    }
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(counts[i]);
        EXPECT_NEAR(arrived[i] * Dt, arrival, 2 * Dt);
        EXPECT_NE(blocks[i]->GetCurrentStateKind(), ZKRenderBlockStateKind::MovingwalkMove) << "the end delay is over";
    }
}

TEST_F(MovingStates, ASecondWalkHandedToAMovingBlockDoesNotReplaceItsSteps)
{
    ZKRenderBlock& rb = Bind(1, 0, 0);
    std::vector<ZKBlockMoveStep> first = Walk(2);
    Change<ZKRenderBlockStateParam_MovingwalkMove>(rb, false, &first, ZKMovingWalkFarType::None,
                                                   ZKMovingWalkFarType::None);
    Frames(3);
    std::vector<ZKBlockMoveStep> second = {Step(0, {0, 0}, {0, 2})};
    Change<ZKRenderBlockStateParam_MovingwalkMove>(rb, false, &second, ZKMovingWalkFarType::None,
                                                   ZKMovingWalkFarType::None);
    // Both vectors are emptied while the block is moving. The walk can only finish at (2,0) if the
    // state took its own copy of the first steps, and the (0,2) target of the second walk must not
    // show up.
    first.clear();
    second.clear();
    engine::Vector2 last;
    while (rb.GetCurrentState())
    {
        // The position is read before each frame, so the last value kept belongs to a moment when
        // the state was still active, not to whatever happens when it ends.
        last = View(rb).position;
        Frame();
    }
    EXPECT_FLOAT_EQ(last.x, 2.0f);
    EXPECT_FLOAT_EQ(last.y, 0.0f);
}

TEST_F(MovingStates, AJumpLeavesByTheFarEndAndComesBackInFromTheFarStart)
{
    const ZKBlockMoveStep jump = Step(0, {4, 0}, {0, 0}, true);
    // The board here is a row of five columns, 0 to 4, and both points lie one cell outside it.
    // The first half of the jump runs from 4 to 5 and the second from -1 to 0: at 0.25 x is 4.5,
    // at 0.75 it is -0.5. At exactly 0.5 the block is still at the exit, and beyond 1 it stays at
    // its goal.
    const ZKFloatPoint exit{5.0f, 0.0f}, entry{-1.0f, 0.0f};
    struct Case
    {
        float f, x;
    } cases[] = {{0.0f, 4.0f}, {0.25f, 4.5f}, {0.5f, 5.0f}, {0.75f, -0.5f}, {1.0f, 0.0f}, {1.5f, 0.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.f);
        const ZKFloatPoint p = ZKMovingWalkJumpPosition(jump, c.f, exit, entry);
        EXPECT_NEAR(p.X, c.x, 1e-5f);
        EXPECT_NEAR(p.Y, 0.0f, 1e-5f);
    }
}

TEST_F(MovingStates, ANewBalloonShowsOnlyAsItRisesAndARisingOneIsDrawnInFront)
{
    ZKRenderBlock& spawned = Bind(1, 1, 8, ZKBlockType::G_Balloon);
    ZKRenderBlock& rising = Bind(2, 2, 7, ZKBlockType::G_Balloon);
    std::vector<ZKBlockMoveStep> in = {Step(0, {1, 9}, {1, 8})};
    std::vector<ZKBlockMoveStep> up = {Step(0, {2, 8}, {2, 7})};
    up[0].FromDirection = up[0].ToDirection = D::Bottom;
    in[0].FromDirection = in[0].ToDirection = D::Bottom;
    // The new balloon is hidden before its state starts, as the direct leaves it. The state has to
    // make it visible itself once the wait is over.
    spawned.SetVisible(false);
    Change<ZKRenderBlockStateParam_BalloonMove>(spawned, false, &in, true);
    Change<ZKRenderBlockStateParam_BalloonMove>(rising, false, &up, false);
    EXPECT_TRUE(At(spawned, 1.0f, 9.0f)) << "it waits below its cell";
    EXPECT_EQ(View(spawned).modDepth, 0);
    EXPECT_EQ(View(rising).modDepth, ZKRenderBlock::FrontDepth);
    int shownAt = -1;
    // Records only the first frame in which the balloon is seen. If it never shows, shownAt stays
    // -1 and the comparison with the wait time fails.
    for (int f = 1; f < 200 && spawned.GetCurrentState(); ++f)
    {
        Frame();
        if (shownAt < 0 && View(spawned).visible)
            shownAt = f;
    }
    EXPECT_NEAR(shownAt * Dt, game.m_BlockBalloonMoveWaitTime, 2 * Dt);
    EXPECT_EQ(View(spawned).Count("PlayAlphaShowDirect"), 1);
    EXPECT_TRUE(At(spawned, 1.0f, 8.0f));
    RunUntilNoState(rising);
    EXPECT_EQ(View(rising).modDepth, 0) << "back to its row depth";
    EXPECT_TRUE(At(rising, 2.0f, 7.0f));
}

TEST_F(MovingStates, OnlyABalloonRisingStepByStepIsDrawnInFront)
{
    struct Case
    {
        const char* name;
        D from;
        bool jump;
        int depth;
    };
    // A balloon goes to the front depth when its step comes from the bottom and is no jump. Each
    // of the other two rows changes one of these conditions and expects depth 0, and every case
    // must end at depth 0.
    const Case cases[] = {
        {"a rise from below", D::Bottom, false, ZKRenderBlock::FrontDepth},
        {"a jump from below, already on the board", D::Bottom, true, 0},
        {"a step from the side", D::Left, false, 0},
    };
    uint32_t uid = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKRenderBlock& rb = Bind(uid++, 2, 5, ZKBlockType::G_Balloon);
        std::vector<ZKBlockMoveStep> steps = {Step(0, {2, 7}, {2, 5}, c.jump)};
        steps[0].FromDirection = steps[0].ToDirection = c.from;
        steps[0].SlideUntil = 1; // hidden through the first turn: not a new balloon
        Change<ZKRenderBlockStateParam_BalloonMove>(rb, false, &steps, false);
        ASSERT_EQ(rb.GetCurrentStateKind(), ZKRenderBlockStateKind::BalloonMove);
        EXPECT_EQ(View(rb).modDepth, c.depth);
        RunUntilNoState(rb);
        EXPECT_EQ(View(rb).modDepth, 0);
    }
}

TEST_F(MovingStates, AHopEndsByItsCurveOrByItsTimeWhicheverComesFirst)
{
    struct Case
    {
        const char* name;
        // A hop can end when its curve reaches 1 or when its time is up. The constant curve stays
        // at 0.5 and never gets there, so only the time ends it: 0.5 s is 30 frames. A time of 0
        // must land within one frame.
        ZKCurve curve;
        float moveTime;
        bool extended, last;
        int frames; // until the hop has landed
        std::string particles;
    } cases[] = {
        {"the plain curve", ZKCurve::Linear(), 0.5f, false, false, 30, "PlayJumpParticles"},
        {"a curve that ends below 1 ends when the time is up", ZKCurve::Constant(0.5f), 0.5f, true, true, 30,
         "PlayJumpParticleExs"},
        {"a hop of no time lands at once", ZKCurve::Linear(), 0.0f, false, false, 1, "PlayJumpParticles"},
    };
    uint32_t uid = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        block.m_FrogMoveAnimCurve = c.curve;
        ZKRenderBlock& rb = Bind(uid++, 0, 1, ZKBlockType::G_Frog);
        // Gives the block a hit so that the 0 expected after the state starts proves a reset
        // rather than an untouched count.
        rb.IncreaseHitCount();
        Change<ZKRenderBlockStateParam_FrogMove>(rb, true, 0.0f, 1.0f, 3.0f, 1.0f, 1.2f, c.moveTime, c.last,
                                                 c.extended);
        EXPECT_EQ(rb.GetHitCount(), 0);
        EXPECT_EQ(View(rb).modDepth, ZKRenderBlock::FrontDepth);
        const int frames = RunUntilNoState(rb, 200);
        EXPECT_NEAR(frames, c.frames, 1);
        // The landing point is exact in every case, even for the curve that stops at 0.5, so the
        // state must place the block on its goal and not leave it where the curve ended.
        EXPECT_TRUE(At(rb, 3.0f, 1.0f));
        EXPECT_EQ(View(rb).Count(c.particles), 1);
        const bool longMove = !View(rb).anims.empty() && View(rb).anims.back().anim == ZKBlockObjectAnimKind::MoveLong;
        EXPECT_EQ(longMove, c.last);
        EXPECT_EQ(View(rb).modDepth, 0);
    }
}
TEST_F(MovingStates, ABlockThroughAPipeShrinksGoingInAndGrowsBackComingOut)
{
    struct Case
    {
        const char* name;
        ZKBlockType type;
        float pipe;
    } cases[] = {
        {"a plain block", ZKBlockType::Normal, game.m_FullstepdownPipeScale},
        {"a duck, with its big sprite", ZKBlockType::G_Duck1x1, game.m_FullstepdownPipeScaleForBigSprite},
    };
    uint32_t uid = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKRenderBlock& rb = Bind(uid++, 0, 0, c.type);
        std::vector<ZKBlockMoveStep> steps = Walk(3);
        // The three steps go into a pipe, on through one and out of it. The block is scaled to the
        // pipe's size for the first two and back to 1 for the last, which gives the tween list
        // expected below; a big sprite takes its own pipe scale.
        steps[0].PipeRole = ZKPipeRole::PipeDest;
        steps[1].PipeRole = ZKPipeRole::PipeAll;
        steps[2].PipeRole = ZKPipeRole::PipeSrc;
        Change<ZKRenderBlockStateParam_MovingwalkMove>(rb, false, &steps, ZKMovingWalkFarType::None,
                                                       ZKMovingWalkFarType::None);
        RunUntilNoState(rb);
        // One tween a step: in, still in, out.
        EXPECT_EQ(View(rb).scaleTweens, (std::vector<float>{c.pipe, c.pipe, 1.0f}));
        EXPECT_FLOAT_EQ(View(rb).scale, 1.0f);
    }
}

// The bridge's render-block port starts the real states.
TEST_F(MovingStates, TheBridgePortStartsTheWalkBalloonAndHopStates)
{
    ZKBridgeRenderBlocks ports{manager};
    ZKRenderBlock& walker = Bind(1, 0, 0);
    ZKRenderBlock& balloon = Bind(2, 1, 0, ZKBlockType::G_Balloon);
    ZKRenderBlock& car = Bind(3, 2, 0, ZKBlockType::G_Car);
    // The fake view gets a length for the car's short move, and the port must return this 0.7
    // instead of a fixed time. The hop below uses the same length as its MoveTime.
    View(car).lengthsOf[{ZKUIBlockObjectType::Car, ZKBlockObjectAnimKind::MoveShort}] = 0.7f;
    std::vector<ZKBlockMoveStep> steps = Walk(1);
    EXPECT_TRUE(ports.GetById(1)->StartMovingwalkMove(steps, ZKMovingWalkFarType::None, ZKMovingWalkFarType::None));
    EXPECT_TRUE(ports.GetById(2)->StartBalloonMove(steps, false));
    ZKIRenderBlock* carPort = ports.GetById(3);
    EXPECT_FLOAT_EQ(carPort->GetVehicleMoveShortLength(), 0.7f);
    ZKRenderVehicleHop hop;
    hop.From = {2, 0};
    hop.To = {3, 0};
    hop.MoveTime = 0.7f;
    hop.IsCar = true;
    EXPECT_TRUE(carPort->StartVehicleHop(hop));
    EXPECT_EQ(walker.GetCurrentStateKind(), ZKRenderBlockStateKind::MovingwalkMove);
    EXPECT_EQ(balloon.GetCurrentStateKind(), ZKRenderBlockStateKind::BalloonMove);
    EXPECT_EQ(car.GetCurrentStateKind(), ZKRenderBlockStateKind::CarMove);
    EXPECT_EQ(walker.GetStateParam<ZKRenderBlockStateParam_MovingwalkMove>()->steps, nullptr)
        << "the record borrows the steps for the call only";
    // Clearing the caller's vector after the start must not disturb the walk: the walker still
    // ends at (1,0). Together with the null pointer checked above, this shows that the state keeps
    // its own steps.
    steps.clear();
    RunUntilNoState(walker);
    EXPECT_TRUE(At(walker, 1.0f, 0.0f));
    RunUntilNoState(car);
    EXPECT_TRUE(At(car, 3.0f, 0.0f));
}
} // namespace
