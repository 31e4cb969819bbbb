// Specials merged into each other against the recording ports.

#include "ZKRenderKindScript.h"

#include <gmock/gmock.h>

using namespace ZKRenderTest;
using ::testing::ElementsAreArray;

namespace
{
using T = ZKBlockType;
using C = ZKBlockColor;

// Merges two specials and checks which effects, shocks and board shakes are logged, in what order
// and in which frame. Tests queue the merge's render data, tick it and compare the time-stamped
// log. Most merges do their work in one go at their first step, one tick after the start. The
// others keep a timetable: a stripe bomb with a diamond bomb pauses between row and column, a
// rainbow strikes its targets one by one, and two rainbows blast in the starting frame.
class RenderKindsCombo : public KindScript
{
protected:
    void SetUp() override { StartKinds(4, 3); }
};

// One table serves data of three shapes, so the target record goes wherever the kind expects it.
// The pair's cell is (1,1) and the target's is (2,2), which makes the log tell whose place is
// used: a fish blasts at its target, two stripes at the merge's own cell. Colours differ for the
// same reason: red shows as 5, green as 6.
TEST_F(RenderKindsCombo, EveryOneShotMergePlaysBothPartsAtItsCellAtItsFirstStep)
{
    const auto O = ZKBlockOverlay::None;
    struct Case
    {
        const char* name;
        ZKRenderKind kind;
        T type;        // the carried stripe, the stripe's type
        T targetType;  // the fish's target
        std::vector<std::string> log;
    } cases[] = {
        {"a fish carrying a row stripe", ZKRenderKind::ProcessFishStripe, T::G_StripeBomb_X, T::Normal,
         {"shock 1 (2,2)", "stripe 5 (2,2)", "shock 3 (2,2)", "board scale"}},
        {"a fish carrying a column stripe", ZKRenderKind::ProcessFishStripe, T::G_StripeBomb_Y, T::Normal,
         {"shock 1 (2,2)", "stripe 5 (2,2) rotated", "shock 4 (2,2)", "board scale"}},
        {"a fish carrying a stripe onto a gift box", ZKRenderKind::ProcessFishStripe, T::G_StripeBomb_X,
         T::G_GiftBox, {"stripe 5 (2,2)", "shock 3 (2,2)", "board scale"}},
        {"a fish carrying a diagonal", ZKRenderKind::ProcessFishDiagonal, T::Diagonal, T::Normal,
         {"shock 1 (2,2)", "diagonal 5 (2,2)", "shock diagonal (2,2)", "board scale"}},
        {"a fish carrying a diamond bomb", ZKRenderKind::ProcessFishCandyBomb, T::G_DiamondBomb, T::Normal,
         {"shock 1 (2,2)", "diamond boom 6 (2,2)", "shock 2 (2,2) extended", "board quake"}},
        {"two stripes", ZKRenderKind::ProcessStripeStripe, T::None, T::Normal,
         {"stripe 5 (1,1)", "shock 3 (1,1)", "stripe 5 (1,1) rotated", "shock 4 (1,1)", "board scale"}},
        // The same rule as a stripe going off: only the Y kinds are columns.
        {"a row stripe bomb and a diagonal", ZKRenderKind::ProcessStripeDiagonal, T::G_StripeBomb_X, T::Normal,
         {"stripe 5 (1,1)", "shock 3 (1,1)", "diagonal 5 (1,1)", "shock diagonal (1,1)", "board scale"}},
        {"a column stripe bomb and a diagonal", ZKRenderKind::ProcessStripeDiagonal, T::G_StripeBomb_Y, T::Normal,
         {"stripe 5 (1,1) rotated", "shock 4 (1,1)", "diagonal 5 (1,1)", "shock diagonal (1,1)", "board scale"}},
        {"a row stripe and a diagonal", ZKRenderKind::ProcessStripeDiagonal, T::StripeX, T::Normal,
         {"stripe 5 (1,1)", "shock 3 (1,1)", "diagonal 5 (1,1)", "shock diagonal (1,1)", "board scale"}},
        {"a column stripe and a diagonal", ZKRenderKind::ProcessStripeDiagonal, T::StripeY, T::Normal,
         {"stripe 5 (1,1) rotated", "shock 4 (1,1)", "diagonal 5 (1,1)", "shock diagonal (1,1)", "board scale"}},
        {"two diagonals", ZKRenderKind::ProcessDiagonalDiagonal, T::None, T::Normal,
         {"diagonal 5 (1,1)", "shock diagonal (1,1)", "stripe 5 (1,1) rotated", "shock 4 (1,1)",
          "stripe 5 (1,1)", "shock 3 (1,1)", "board scale"}},
        {"a diagonal and a diamond bomb, one more cell", ZKRenderKind::ProcessDiagonalCandyBomb, T::None, T::Normal,
         {"diagonal 5 (1,1)", "shock diagonal (1,1)", "diagonal 5 (2,2)", "shock diagonal (2,2)", "board scale"}},
        {"two diamond bombs", ZKRenderKind::ProcessCandyBombCandyBomb, T::None, T::Normal,
         {"boom 6 (2,2) extended", "shock 2 (2,2) extended", "board quake"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        ZKRenderData* r = Manager.CreateRenderData(c.kind);
        ZKBlockRecord* target = Snap(2, 2);
        target->Color = C::Green;
        target->Type = c.targetType;
        target->Overlay = O;
        // The kind alone decides the shape of its data, so the casts find out which fields there
        // are to fill.
        if (auto* snap = dynamic_cast<ZKRenderFields_Snapshot*>(r))
            snap->Record = target;
        else if (auto* cell = dynamic_cast<ZKRenderFields_Cell*>(r))
        {
            // This shape has no place for the record, and with no data to take it over it must be
            // released here.
            ZKBlockRecord::Release(target);
            cell->Cell = {1, 1};
            cell->Color = C::Red;
        }
        else
        {
            auto* pair = static_cast<ZKRenderFields_Pair*>(r);
            pair->Cell = {1, 1};
            pair->Color = C::Red;
            pair->Type = c.type;
            // The diamond bomb is the first record here, and its cell (2,2) is where the second
            // diagonal goes off.
            if (c.kind == ZKRenderKind::ProcessDiagonalCandyBomb)
                pair->RecordA = target;
            else if (c.kind == ZKRenderKind::ProcessStripeDiagonal || c.kind == ZKRenderKind::ProcessDiagonalDiagonal)
                ZKBlockRecord::Release(target);
            else
                pair->RecordB = target;
        }
        // Only the difference is checked, since the count may already be above 0 from an earlier
        // case.
        const int applied = At(2, 2).Applied;
        Enqueue(r);
        Tick();
        EXPECT_TRUE(Log.Lines.empty()) << "the work waits for the first step";
        Tick();
        std::vector<std::string> expected;
        // Every line of a one-shot merge carries the stamp of the second frame, so the table
        // leaves it out.
        for (const std::string& line : c.log)
            expected.push_back("0.017 " + line);
        EXPECT_THAT(Log.Lines, ElementsAreArray(expected));
        const bool fish = c.kind == ZKRenderKind::ProcessFishStripe || c.kind == ZKRenderKind::ProcessFishDiagonal ||
                          c.kind == ZKRenderKind::ProcessFishCandyBomb;
        if (fish)
        {
            // No destroy list carries the fish's target: the merge shows it as
            // the board left it (a gift box opens by its own presentation).
            EXPECT_EQ(At(2, 2).Applied - applied, c.targetType == T::G_GiftBox ? 0 : 1);
        }
        Ticks(2);
        EXPECT_EQ(Running(), 0);
    }
}

// The row goes first even though the stripe bomb is a column kind. The merge effect plays at the
// diamond bomb's cell (2,2), both shocks at the data's cell (1,1). A colourless diamond bomb puts
// 0 in both colour places of the merge's line, though the stripe is still red.
TEST_F(RenderKindsCombo, AStripeBombAndADiamondBombBlastTheRowThenTheColumn)
{
    struct Case
    {
        C diamondColor;
        // The block tuning's pause before the column, between two frames so
        // that the clock's rounding cannot pick the frame.
        float pause;
        std::string merge;
    } cases[] = {
        {C::Green, 1.19f, "stripe bomb merge (2,2) 6/12 5/11"},
        {C::Gimmick, 1.19f, "stripe bomb merge (2,2) 0/12 0/11"}, // colourless
        {C::Green, 0.51f, "stripe bomb merge (2,2) 6/12 5/11"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.merge + " after " + std::to_string(c.pause));
        Restart();
        BlockTuning.m_StripeBombVStartTime = c.pause;
        auto* r = Queue<ZKRenderData_ProcessStripeCandyBomb>();
        r->RecordA = Snap(1, 1);
        r->RecordB = Snap(2, 2);
        r->Color = C::Red;
        r->SecondColor = c.diamondColor;
        r->Type = T::G_StripeBomb_Y;
        r->Cell = {1, 1};
        Enqueue(r);
        // The first tick only starts the merge; the second logs the effect, the quake and the row,
        // all at 0.017.
        Ticks(2);
        EXPECT_THAT(Log.Lines, ElementsAreArray({"0.017 " + c.merge, std::string("0.017 board quake"),
                                                 std::string("0.017 shock 3 (1,1) extended")}));
        // The pause counts from the merge's start: the column goes off in
        // the first frame at or after it.
        while (Log.Lines.size() < 5u && Now < 3.0f)
            Tick();
        // Stops the test here if the column never came, because the next lines index into the log.
        ASSERT_EQ(Log.Lines.size(), 5u);
        EXPECT_EQ(Log.Lines[3].substr(6), "board quake");
        EXPECT_EQ(Log.Lines[4].substr(6), "shock 4 (1,1) extended");
        // The stamp is the first five characters; the text of the line starts at the seventh.
        const float column = std::stof(Log.Lines[4].substr(0, 5));
        // Together the two bounds allow exactly one frame: with a pause of 1.19 s the frame at
        // 1.183 is too early, 1.200 fits and 1.217 is too late. The small margin takes up the
        // rounding of the stamp to three decimals.
        EXPECT_GE(column, c.pause - 1e-3f);
        EXPECT_LT(column, c.pause + Dt - 1e-3f);
        Ticks(2);
        EXPECT_EQ(Running(), 0);
    }
}

// Each target is struck in the first frame at or after its MoveTime, but not before the first
// step: the untouched record at 0.017, the one with 0.04 at 0.050. A plain merge obeys the flag
// that leaves out the sphere; a merge with a special shows the sphere in spite of it.
TEST_F(RenderKindsCombo, RainbowMergesRunTheLightningTimetableAndTurnTheirTargets)
{
    struct Case
    {
        const char* name;
        ZKRenderKind kind;
        bool skipSphere;
        std::vector<std::string> log;
    } cases[] = {
        {"a rainbow and a plain block", ZKRenderKind::ProcessCandyRainbowNormal, false,
         {"0.000 sphere (3,2) for 0.230", "0.017 lightning (0,0)->(3,2)", "0.017 lightning hit (0,0)",
          "0.017 shock 5 (0,0)", "0.017 block A jam off", "0.050 lightning (1,0)->(3,2)",
          "0.050 lightning hit (1,0)", "0.050 shock 5 (1,0)", "0.050 block B jam on"}},
        {"without the sphere", ZKRenderKind::ProcessCandyRainbowNormal, true,
         {"0.017 lightning (0,0)->(3,2)", "0.017 lightning hit (0,0)", "0.017 shock 5 (0,0)",
          "0.017 block A jam off", "0.050 lightning (1,0)->(3,2)", "0.050 lightning hit (1,0)",
          "0.050 shock 5 (1,0)", "0.050 block B jam on"}},
        {"a rainbow and a special", ZKRenderKind::ProcessCandyRainbowOther, true,
         {"0.000 sphere (3,2) for 0.230", "0.017 lightning (0,0)->(3,2)", "0.017 lightning hit (0,0)",
          "0.017 shock 5 (0,0)", "0.017 block A jam off", "0.050 lightning (1,0)->(3,2)",
          "0.050 lightning hit (1,0)", "0.050 shock 5 (1,0)", "0.050 block B highlight", "0.050 block B jam on"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        auto* r = static_cast<ZKRenderFields_Pair*>(Manager.CreateRenderData(c.kind));
        r->Cell = {3, 2};
        r->Flag = c.skipSphere;
        ZKBlockRecord* first = Snap(0, 0);
        ZKBlockRecord* second = Snap(1, 0);
        second->MoveTime = 0.04f;
        second->CarriesJam = true;
        // Both kinds get a record that was made a stripe, but only the merge with a special
        // highlights the block and turns it into a StripeY.
        second->IsMadeStripe = true;
        second->Type = T::StripeY;
        r->Records = {first, second};
        Enqueue(r);
        // Covers the frames from 0.000 to 0.050, just enough for both strikes.
        Ticks(4);
        std::vector<std::string> expected;
        // Takes a copy of each line, because the block's real uid is put in for the letter: " A "
        // becomes the uid at (0,0), " B " the one at (1,0).
        for (std::string line : c.log)
        {
            for (auto [mark, uid] : {std::pair{" A ", U(0, 0)}, std::pair{" B ", U(1, 0)}})
                if (const size_t at = line.find(mark); at != std::string::npos)
                    line.replace(at, 3, " " + uid + " ");
            expected.push_back(line);
        }
        EXPECT_THAT(Log.Lines, ElementsAreArray(expected));
        EXPECT_EQ(At(1, 0).Type, c.kind == ZKRenderKind::ProcessCandyRainbowOther ? T::StripeY : T::Normal);
        Ticks(3);
        EXPECT_EQ(Running(), 0);
        // Undoes the turn into a stripe, so that a case added after this one would start from a
        // normal block again.
        At(1, 0).Type = T::Normal;
    }
}

// One tick is enough here: the blast is stamped 0.000, where the one-shot merges log nothing until
// 0.017.
TEST_F(RenderKindsCombo, TwoRainbowsBlastAsTheMergeStarts)
{
    auto* r = Queue<ZKRenderData_ProcessCandyRainbowCandyRainbow>();
    r->Cell = {2, 1};
    Enqueue(r);
    Tick();
    EXPECT_THAT(Log.Lines, ElementsAreArray({"0.000 big boom (2,1)"}));
    Ticks(2);
    EXPECT_EQ(Running(), 0);
}
} // namespace
