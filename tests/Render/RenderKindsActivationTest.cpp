// Specials going off against the recording ports: lines, diagonals,
// bombs, fish flights and the target timetables of rainbows and
// tambourines.

#include "ZKRenderKindScript.h"

#include <gmock/gmock.h>

using namespace ZKRenderTest;
using ::testing::ElementsAreArray;

namespace
{
using T = ZKBlockType;
using C = ZKBlockColor;

// Shared ground for the specials: a board of 4 by 3 cells, whose last corner (3,2) holds the
// rainbow or tambourine in the tests further down.
class RenderKindsActivation : public KindScript
{
protected:
    void SetUp() override { StartKinds(4, 3); }
    // Frames until the scheduler has nothing running, at most a second.
    int FramesToEnd()
    {
        // Answers 0 when nothing runs. The cap of 60 keeps a processor that never ends from
        // hanging the test: the count then comes back as 60 and breaks the small upper bound each
        // caller sets.
        int n = 0;
        while (Running() > 0 && n < 60)
        {
            Tick();
            ++n;
        }
        return n;
    }
};

TEST_F(RenderKindsActivation, LinesDiagonalsAndBombsPlayTheirEffectShockAndBoardAnimation)
{
    // Only the candy bomb branch below reads skipSwell and bound; for stripes and diagonals their
    // values have no effect.
    struct Case
    {
        const char* name;
        ZKRenderKind kind;
        T type;
        bool skipSwell;
        bool bound;
        std::vector<std::string> log;
    } cases[] = {
        {"a row stripe bomb", ZKRenderKind::ProcessStripe, T::G_StripeBomb_X, false, true,
         {"stripe 5 (1,1)", "shock 3 (1,1)", "board scale"}},
        {"a column stripe bomb", ZKRenderKind::ProcessStripe, T::G_StripeBomb_Y, false, true,
         {"stripe 5 (1,1) rotated", "shock 4 (1,1)", "board scale"}},
        // The plain stripes agree with their bombs, as the stripe-diagonal
        // merge reads them.
        {"a row stripe", ZKRenderKind::ProcessStripe, T::StripeX, false, true,
         {"stripe 5 (1,1)", "shock 3 (1,1)", "board scale"}},
        {"a column stripe", ZKRenderKind::ProcessStripe, T::StripeY, false, true,
         {"stripe 5 (1,1) rotated", "shock 4 (1,1)", "board scale"}},
        {"a diagonal", ZKRenderKind::ProcessDiagonal, T::Diagonal, false, true,
         {"diagonal 5 (1,1)", "shock diagonal (1,1)", "board scale"}},
        {"a candy bomb", ZKRenderKind::ProcessCandyBomb, T::CandyBomb, false, true,
         {"block " + U(1, 1) + " bomb swell tween", "boom 5 (1,1)", "shock 2 (1,1)", "board quake"}},
        {"a powered-up candy bomb that already swelled", ZKRenderKind::ProcessCandyBomb, T::CandyBombExt, true,
         true, {"boom 5 (1,1) extended", "shock 2 (1,1)", "board quake"}},
        {"a candy bomb without a render block", ZKRenderKind::ProcessCandyBomb, T::CandyBomb, false, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case expects its lines stamped from 0.000, so it must begin on a restarted script
        // and not on the clock and log of the case before.
        Restart();
        ZKRenderData* r = Manager.CreateRenderData(c.kind);
        // The kind decides which fields the data carries. The static casts are unchecked, so a new
        // kind in the table must be sent to the branch that matches its real type: a snapshot for
        // the candy bomb, a cell for the lines.
        if (c.kind == ZKRenderKind::ProcessCandyBomb)
        {
            auto* bomb = static_cast<ZKRenderFields_Snapshot*>(r);
            bomb->Record = Snap(1, 1);
            bomb->Record->Type = c.type;
            // No block of this small board is bound under this number, so the bomb finds no render
            // block, and the case expects an empty log.
            if (!c.bound)
                bomb->Record->Uid = 999999u;
            bomb->Flag = c.skipSwell;
        }
        else
        {
            auto* line = static_cast<ZKRenderFields_Cell*>(r);
            line->Uid = UidAt(1, 1);
            line->Cell = {1, 1};
            line->Color = C::Red;
            line->Type = c.type;
        }
        // One tick must produce the whole log, which is why every expected line gets the stamp
        // 0.000. The processor then has at most two more frames to finish.
        Enqueue(r);
        Tick();
        std::vector<std::string> expected;
        for (const std::string& line : c.log)
            expected.push_back("0.000 " + line);
        EXPECT_THAT(Log.Lines, ElementsAreArray(expected));
        EXPECT_LE(FramesToEnd(), 2);
    }
}

TEST_F(RenderKindsActivation, AFishFlightOutlivesItsProcessorAndLandsAtItsOwnTime)
{
    // The first fish flies long; the second starts later on the same
    // processor and lands first.
    struct Fish
    {
        // The delay postpones the fish's start and the flight is its time in the air. The first is
        // due at 0 + 0.2 = 0.2 s, the second at about 0.05 + 0.05 = 0.1 s, so landing order is the
        // reverse of starting order.
        float delay;
        float flight;
        ZKGridPoint to;
        bool wingShot;
    } fish[] = {{0.0f, 0.2f, {3, 2}, false}, {0.05f, 0.05f, {2, 0}, true}};
    for (const Fish& f : fish)
    {
        auto* r = Queue<ZKRenderData_ProcessFish>(f.delay);
        r->Record = Snap(f.to.x, f.to.y);
        r->Record->SetSource(C::Green, {0, 0});
        r->Record->SourceType = T::Fish;
        r->Record->IsWingShot = f.wingShot;
        r->Time = f.flight;
        Enqueue(r);
    }
    // The busy counter must peak at 2 while both fish are in the air and return to 0 after the
    // last landing. The loop runs to 0.3 s, well past the later landing at 0.2 s.
    int busyMost = 0;
    while (Now < 0.3f)
    {
        Tick();
        busyMost = std::max(busyMost, Info.TargetMoveBusy);
    }
    EXPECT_EQ(busyMost, 2);
    EXPECT_EQ(Info.TargetMoveBusy, 0);
    // This has to be an assertion that stops the test, as the lines below index the log up to
    // entry 3.
    ASSERT_EQ(Log.Lines.size(), 4u);
    EXPECT_EQ(Log.Lines[0], "0.000 fish (0,0)->(3,2) 6 2 wing down for 0.200");
    // A log line is a five-character time, a space and the event. Taking the text from character 6
    // leaves out the time where it depends on the frame; the first five characters are read back
    // as seconds further down.
    EXPECT_EQ(Log.Lines[1].substr(6), "fish (0,0)->(2,0) 6 2 wing up for 0.050");
    EXPECT_EQ(Log.Lines[2].substr(6), "shock 1 (2,0)");
    EXPECT_EQ(Log.Lines[3].substr(6), "shock 1 (3,2)");
    // Each lands once its own flight has passed, within a frame.
    const float second = std::stof(Log.Lines[1].substr(0, 5));
    const float landed2 = std::stof(Log.Lines[2].substr(0, 5));
    const float landed1 = std::stof(Log.Lines[3].substr(0, 5));
    // A landing shows only at a frame, so it may come up to one Dt late. The extra 0.001 covers
    // the stamps, which carry three decimals: two rounded times can be off by 0.0005 each.
    EXPECT_NEAR(landed2 - second, 0.05f, Dt + 0.001f);
    EXPECT_NEAR(landed1, 0.2f, Dt + 0.001f);
}

// Adds a list of timed targets to the fixture, shared by the rainbow and the tambourine, which
// both work through such a list.
class RenderKindsTimetable : public RenderKindsActivation
{
protected:
    // Targets at the cells with their hit times; the second one may have
    // no render block.
    void AddTargets(std::vector<ZKBlockRecord*>& list, bool secondBound = true)
    {
        // Two targets share the time 0.04 so that their order within one frame is tested too. With
        // frames at 0.017, 0.033 and 0.050, both are hit at 0.050, the first frame not before
        // their time, and (1,0) comes ahead of (2,0) as in the list.
        const std::pair<ZKGridPoint, float> targets[] = {{{0, 0}, 0.0f}, {{1, 0}, 0.04f}, {{2, 0}, 0.04f}};
        for (const auto& [cell, at] : targets)
        {
            ZKBlockRecord* t = Snap(cell.x, cell.y);
            t->MoveTime = at;
            t->Type = T::StripeX; // what the logic turned it into
            list.push_back(t);
        }
        if (!secondBound)
            list[1]->Uid = 999999u;
    }
};

TEST_F(RenderKindsTimetable, ARainbowHitsEachTargetAtItsTimeInListOrder)
{
    struct Case
    {
        const char* name;
        bool secondBound;
    } cases[] = {{"every target bound", true}, {"a target without a render block", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        // Taken before any record of this case is made, so that the same count at the end shows
        // that none is still held.
        const int32_t pooled = ZKBlockRecord::GetPoolCount();
        auto* r = Queue<ZKRenderData_ProcessCandyRainbow>();
        r->RecordA = Snap(3, 2);
        AddTargets(r->Records, c.secondBound);
        Enqueue(r);
        const std::string a = U(0, 0), b = U(1, 0), d = U(2, 0);
        std::vector<std::string> expected = {
            "0.000 sphere (3,2) for 0.330", "0.000 destroyed (3,2) 5 0.1",
            "0.017 block " + a + " jam off", "0.017 lightning (0,0)->(3,2)", "0.017 lightning hit (0,0)",
            "0.017 shock 5 (0,0)"};
        // A missing render block costs only the line about the block itself. The lightning, its
        // hit and the shock at (1,0) are still expected, and the target after it is not held up.
        if (c.secondBound)
            expected.push_back("0.050 block " + b + " jam off");
        for (const std::string& line : std::vector<std::string>{"0.050 lightning (1,0)->(3,2)", "0.050 lightning hit (1,0)", "0.050 shock 5 (1,0)",
              "0.050 block " + d + " jam off", "0.050 lightning (2,0)->(3,2)", "0.050 lightning hit (2,0)",
              "0.050 shock 5 (2,0)"})
            expected.push_back(line);
        // The fourth tick is the one stamped 0.050, when the last two targets are hit.
        Ticks(4);
        EXPECT_THAT(Log.Lines, ElementsAreArray(expected));
        EXPECT_LE(FramesToEnd(), 3);
        EXPECT_EQ(ZKBlockRecord::GetPoolCount(), pooled) << "the rainbow and its three targets came back";
    }
}

TEST_F(RenderKindsTimetable, ARainbowOnItsBoomPathBurstsOnceAndHandsItsRecordBackOnce)
{
    const int32_t pooled = ZKBlockRecord::GetPoolCount();
    auto* r = Queue<ZKRenderData_ProcessCandyRainbow>();
    r->RecordA = Snap(3, 2);
    // The flag alone selects the boom here: the target list stays empty, the sphere lasts 0.000
    // and the burst follows one step later.
    r->Flag = true;
    Enqueue(r);
    Ticks(2);
    EXPECT_THAT(Log.Lines, ElementsAreArray({"0.000 sphere (3,2) for 0.000", "0.000 destroyed (3,2) 5 0.1",
                                             "0.017 boom 5 (3,2)"}));
    EXPECT_LE(FramesToEnd(), 2);
    EXPECT_EQ(ZKBlockRecord::GetPoolCount(), pooled) << "the rainbow came back once";
}

TEST_F(RenderKindsTimetable, AnEmptyRainbowGlowsForNoTimeAndEndsAtItsSecondStep)
{
    auto* r = Queue<ZKRenderData_ProcessCandyRainbow>();
    // Neither targets nor the flag are set, so the sphere gets 0.000 where three targets gave it
    // 0.330, and no boom is expected.
    r->RecordA = Snap(3, 2);
    Enqueue(r);
    Tick();
    EXPECT_THAT(Log.Lines, ElementsAreArray({"0.000 sphere (3,2) for 0.000", "0.000 destroyed (3,2) 5 0.1"}));
    Ticks(2);
    EXPECT_LE(FramesToEnd(), 1);
}

TEST_F(RenderKindsTimetable, ATambourineGathersItsTargetsThenWaitsItsEndDelay)
{
    // At sixty frames a second 0.09 s is 5.4 frames. Five ticks after the last hit only 0.083 s
    // have passed and the processor must still run; up to three more frames may then end it.
    Properties.m_GimmickTambourineEndDelay = 0.09f;
    auto* r = Queue<ZKRenderData_ProcessGimmickTambourine>();
    r->RecordA = Snap(3, 2);
    r->RecordA->Type = T::G_Tambourine;
    AddTargets(r->Records);
    Enqueue(r);
    Ticks(4);
    EXPECT_THAT(Log.Lines,
                ElementsAreArray({"0.000 tambourine sphere (3,2) for 0.330", "0.017 tambourine (0,0)->(3,2)",
                                  "0.017 tambourine hit (0,0)", "0.050 tambourine (1,0)->(3,2)",
                                  "0.050 tambourine hit (1,0)", "0.050 tambourine (2,0)->(3,2)",
                                  "0.050 tambourine hit (2,0)"}));
    // The test writes both types into the records only, so finding them on the render blocks shows
    // that the processor applied the records.
    EXPECT_EQ(At(0, 0).Type, T::StripeX) << "a gathered block takes the state the logic gave it";
    EXPECT_EQ(At(3, 2).Type, T::G_Tambourine);
    // The end delay counts from the last hit (the third step).
    Ticks(5);
    EXPECT_EQ(Running(), 1);
    EXPECT_LE(FramesToEnd(), 3);
}
} // namespace
