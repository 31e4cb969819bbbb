/*
 * Plays whole turns on a sample stage and checks that the block loop ends on a still board,
 * repeats exactly from the same seed and leaves no records or flights behind. The helpers build on
 * each other: a stage is loaded from text, the first accepted swap is played, and after it the
 * board checksum, a wider digest and the random draw count form one line of text per turn. Those
 * lines are compared with a golden file, so a change in rules, draw order or digest content shows
 * up at the first turn it affects. Two PvP cases use small boards made by hand.
 */
#include "ZKProcessTestSupport.h"

#include "ZKCrc32Stream.h"

#include <fstream>
#include <sstream>

namespace
{
using T = ZKBlockType;

// Blank lines and lines starting with '#' are skipped. Since '#' also stands for an unusable place
// in a row, no board row of a fixture may begin with one. A file that cannot be opened gives no
// rows and no error here.
std::vector<std::string> LoadStage(const std::string& name)
{
    std::ifstream in(std::string(ZK_FIXTURE_DIR) + "/process/" + name);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            rows.push_back(line);
    return rows;
}

// Tries every pattern at each block that can be recoloured, using the block's own match colour,
// and stops at the first shape found. The board is only read, so it can be called before and after
// a loop.
bool HasRestMatch(ZKProcessPlay& play)
{
    for (int p = 0; p < play.Patterns.GetPatternCount(); ++p)
        for (const ZKBlock* b : play.Board.GetBlocks())
            if (b->IsRecolorable() && play.Patterns.FindShapeAt(p, b->Position, b->GetMatchColor()))
                return true;
    return false;
}

// Every field a later turn depends on, beyond the PvP checksum's 16 bytes.
uint32_t StateDigest(const ZKProcessPlay& play)
{
    ZKCrc32Stream crc;
    for (const ZKBlock* b : play.Board.GetBlocks())
    {
        // All values are widened to 32-bit integers, so the checksum runs over an array without
        // padding. Their order, like that of the blocks, is part of the digest: adding or moving a
        // field changes every digest in the golden file.
        const int32_t v[] = {
            ZKToInt(b->Color), ZKToInt(b->Type), b->Hp,
            b->SubHp,          b->ThirdHp,       ZKToInt(play.Board.GetCell(b->Position)->Floor)};
        crc.Update(v, sizeof v);
    }
    for (const ZKMissionTarget& t : play.Info.MissionTargets)
        crc.Update(&t.CurrentCount, sizeof t.CurrentCount);
    crc.Update(&play.Info.Combo, sizeof play.Info.Combo);
    for (int c = 0; c < 16; ++c)
    {
        const int n = play.Process.GetDestroyedCount(static_cast<ZKBlockColor>(c));
        crc.Update(&n, sizeof n);
    }
    return crc.GetValue();
}

// The first swap, row by row, that the block loop accepts.
bool PlayFirstSwap(ZKProcessPlay& play, std::string& command)
{
    const int w = play.Board.GetWidth();
    const int h = play.Board.GetHeight();
    // Looking only right and down reaches each neighbouring pair once. A refused swap returns 0
    // and leaves board and draw count alone, so the failed tries do not affect the turn. An
    // accepted one has already been played to its end when the command text is written; false
    // means no swap on the board was accepted.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (const ZKGridPoint to : {ZKGridPoint{x + 1, y}, ZKGridPoint{x, y + 1}})
                if (play.Board.IsInGrid(to) && play.Process.RunBlockLoop({x, y}, to) > 0)
                {
                    command = "swap " + std::to_string(x) + "," + std::to_string(y) + " " +
                              std::to_string(to.x) + "," + std::to_string(to.y);
                    return true;
                }
    return false;
}

std::string PlayScript(int turns)
{
    ZKProcessPlay play;
    play.Build(LoadStage("sample-stage.txt"), 4242);
    play.Sink.SetMode(ZKRenderSink::Mode::Skip);
    ZKMissionTarget red;
    red.Init(40, ZKBlockColor::Red, T::Normal, ZKBlockOverlay::None, ZKBlockCover::None, ZKCellFloor::None,
             false, false);
    // The target's running count goes into the digest, so a miscounted red shows up even when the
    // board is right.
    play.Info.AddMissionTarget(red);
    std::ostringstream out;
    for (int turn = 1; turn <= turns; ++turn)
    {
        std::string command;
        // A board with no accepted swap ends the script early, leaving fewer lines than turns.
        if (!PlayFirstSwap(play, command))
            break;
        const auto crc = play.Board.ComputeChecksum();
        // The hex setting stays on the stream until std::dec undoes it. Without that, the draw
        // count and the next turn number would come out in hex, with turn 10 written as "a". A
        // checksum that fails is written as 0.
        out << turn << " " << command << " crc=" << std::hex << (crc.ok() ? crc.value() : 0u)
            << " digest=" << StateDigest(play) << std::dec << " draws=" << play.Rng.GetDrawCount() << "\n";
    }
    return out.str();
}
} // namespace

TEST(ZKProcessPlay, APlainSwapRunsTheBlockLoopToAStillBoard)
{
    ZKProcessPlay play;
    play.Build(LoadStage("sample-stage.txt"));
    ASSERT_EQ(play.Board.GetWidth(), 9);
    ZKMissionTarget red;
    red.Init(50, ZKBlockColor::Red, T::Normal, ZKBlockOverlay::None, ZKBlockCover::None, ZKCellFloor::None,
             false, false);
    play.Info.AddMissionTarget(red);
    // If the stage already held a match, the counts below would not come from the swap alone.
    ASSERT_FALSE(HasRestMatch(play));
    // (1, 2) and (2, 2) make a red three in row 2.
    const int steps = play.Process.RunBlockLoop({1, 2}, {2, 2});
    EXPECT_GE(steps, 1);
    EXPECT_TRUE(EmptyCells(play.Board).empty()) << "the refill closed every emptied place";
    EXPECT_FALSE(HasRestMatch(play)) << "the loop ends on a still board";
    // The swap gives three reds for certain; blocks that fall in may add more, so only a lower
    // bound can be checked.
    EXPECT_GE(play.Info.MissionTargets[0].CurrentCount, 3);
    EXPECT_EQ(play.Info.MissionTargets[0].CurrentCount, play.Process.GetDestroyedCount(ZKBlockColor::Red));
}

TEST(ZKProcessPlay, ASwapThatMatchesNothingGoesBackAndChangesNothing)
{
    ZKProcessPlay play;
    play.Build(LoadStage("sample-stage.txt"));
    const auto before = play.Snapshot();
    const uint64_t draws = play.Rng.GetDrawCount();
    EXPECT_EQ(play.Process.RunBlockLoop({0, 0}, {1, 0}), 0);
    EXPECT_TRUE(play.Changed(before).empty());
    // The script above tries refused swaps on its way to an accepted one, so a draw spent on any
    // of them would shift the rest of the play.
    EXPECT_EQ(play.Rng.GetDrawCount(), draws);
}

TEST(ZKProcessPlay, InPvpDestroyedBlocksHurtHealAndCharge)
{
    struct Case
    {
        const char* name;
        char color;
        int opponentHp;
        int myHp;
        int charge;
    };
    const Case cases[] = {
        {"red hurts the opponent", 'R', 97, 90, 0},
        {"a potion heals the current player", 'J', 100, 93, 0},
        {"an SP heart charges the current player's skill", 'H', 100, 90, 3},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        std::string row = "GPYGP";
        // The first three letters become the tested colour, for example "RRRGP", which is the only
        // run on the board.
        row[0] = row[1] = row[2] = c.color;
        play.Build({row, "YGPYG", "PYGPY"});
        play.Info.StageMode = ZKStageMode::Pvp;
        ZKActor* me = play.Actors.GetCurrentActor();
        me->SetupPlay(100, true, 0, 5, 0, 3);
        // Starting at 90 of 100 leaves room for the heal: three potions give 93. The opponent
        // starts full and goes from 100 to 97, one point per block.
        me->GetSkillSet().DecreaseHp(10);
        auto skill = std::make_unique<ZKSkillInstance>();
        skill->Setup(7, ZKBlockColor::SpHeart, 5);
        me->GetSkillSet().AddSkill(std::move(skill));
        auto other = std::make_unique<ZKActor>();
        other->Setup(ZKActorSide::Enemy, 2);
        other->SetupPlay(100, false, 0, 5, 0, 3);
        play.Actors.AddActor(std::move(other));
        ASSERT_TRUE(play.Process.RunMatchStep()) << c.name;
        EXPECT_EQ(play.Actors.FindActorById(2)->GetSkillSet().GetHp(), c.opponentHp) << c.name;
        EXPECT_EQ(me->GetSkillSet().GetHp(), c.myHp) << c.name;
        EXPECT_EQ(me->GetSkillSet().GetSkillAt(0)->GetCollected(), c.charge) << c.name;
    }
}

TEST(ZKProcessPlay, GradePointsAreNeverBookedForTheOpponentsMoves)
{
    ZKProcessPlay play;
    play.Build({"RRRG", "GPYP"});
    play.Info.StageMode = ZKStageMode::Pvp;
    auto other = std::make_unique<ZKActor>();
    other->Setup(ZKActorSide::Enemy, 2);
    other->SetupPlay(100, false, 0, 4, 0, 2);
    play.Actors.AddActor(std::move(other));
    // Makes the opponent the one who moves, so the same three reds now hurt actor 1, who goes from
    // 100 to 97.
    play.Actors.CurrentActorId = 2;
    ASSERT_TRUE(play.Process.RunMatchStep());
    EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GradePointPlus), 0u);
    EXPECT_EQ(play.Actors.FindActorById(1)->GetSkillSet().GetHp(), 97)
        << "the opponent's red hurts the Me actor";
}

TEST(ZKProcessPlay, AScriptedPlayMatchesItsGoldenTurnByTurn)
{
    const std::string got = PlayScript(20);
    const std::string path = std::string(ZK_GOLDEN_DIR) + "/process-play.txt";
    std::ifstream in(path);
    // When the golden file cannot be opened, the failure prints the whole play, which is the text
    // the file would hold.
    ASSERT_TRUE(in) << "missing " << path << "; the play gives:\n" << got;
    std::stringstream want;
    want << in.rdbuf();
    std::istringstream a(want.str()), b(got);
    int turn = 0;
    // The golden lines drive the loop, so a play that stops early fails at the first line it
    // lacks.
    for (std::string wl, gl; std::getline(a, wl);)
    {
        ++turn;
        ASSERT_TRUE(static_cast<bool>(std::getline(b, gl))) << "the play stopped before turn " << turn;
        ASSERT_EQ(gl, wl) << "first difference at turn " << turn;
    }
    // A golden file that is too short would pass the loop above, so the number of compared turns
    // is checked as well.
    EXPECT_EQ(turn, 20) << "the golden file holds every turn";
    EXPECT_EQ(PlayScript(20), got) << "the same seed and commands give the same play";
}

TEST(ZKProcessPlay, EverySnapshotAndRecordIsBackInItsPoolAfterEachTurn)
{
    ZKProcessPlay play;
    play.Build(LoadStage("sample-stage.txt"), 5);
    play.Sink.SetMode(ZKRenderSink::Mode::Skip);
    std::string command;
    // The first turn is played outside the loop so that the pool already holds records when the
    // baseline is taken; the loop therefore starts at turn 2.
    ASSERT_TRUE(PlayFirstSwap(play, command));
    int32_t pool = ZKBlockRecord::GetPoolCount();
    for (int turn = 2; turn <= 30 && PlayFirstSwap(play, command); ++turn)
    {
        // A snapshot kept by nobody would lower the waiting count turn by turn.
        EXPECT_GE(ZKBlockRecord::GetPoolCount(), pool) << "turn " << turn;
        // The baseline moves with each turn, so a loss is caught even after growth: counts of 40,
        // 45 and 44 fail at the third, although 44 is above the first.
        pool = ZKBlockRecord::GetPoolCount();
        EXPECT_EQ(play.Sink.GetOutstandingCount(), 0u) << "turn " << turn;
        EXPECT_EQ(play.Process.GetLandingFlightCount(), 0u) << "a still board has nothing in flight";
    }
}
