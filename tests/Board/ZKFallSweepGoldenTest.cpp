/*
 * Replays refills on many stages and compares one line of text per play with a stored golden file.
 * Play fills a stage, then punches holes and lets the blocks fall over and over, while AddBoard
 * feeds the board after every fall into one running Digest. PlayAll joins the lines of the
 * fixtures, the shipped stages and the sample stages, and the test either rewrites the file on
 * request or compares it line by line. The hash depends on order, so adding, dropping or moving a
 * hashed field, a stage or a seed changes the expected text.
 */
#include "ZKBoardSetupReader.h"
#include "ZKGameDataTypes.h"
#include "ZKGoldenFile.h"
#include "ZKStageCategory.h"
#include "ZKStageFixture.h"
#include "ZKTagTextReader.h"
#include "ZKTestPlay.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

// Falls on filled stages (the fixtures, every shipped stage, the sample
// stage files) after holes of every shape: scattered cells, runs
// of a row or a column, a square. Each stage's line digests every refill's
// outcome, down to the move steps the board shows and the marks a fall
// leaves, so a faster sweep that moves or records anything differently
// shows here. The file was written by the sweep that visited every cell of
// every path at every pass.
namespace
{

// A running 64-bit hash that xors in a byte and then multiplies, as FNV-1a does. The start value
// and the multiplier are part of every stored digest.
struct Digest
{
    uint64_t h = 1469598103934665603ull;
    void Add(int64_t v)
    {
        // Takes eight bytes from the lowest up, whatever the type of the argument, so the result
        // does not depend on the byte order of the machine. A small value such as 1 still adds
        // seven zero bytes, and each of them multiplies the hash again.
        for (int i = 0; i < 8; ++i)
        {
            h ^= static_cast<uint64_t>(v >> (i * 8)) & 0xffu;
            h *= 1099511628211ull;
        }
    }
    void Add(ZKGridPoint p)
    {
        Add(p.x);
        Add(p.y);
    }
};

void AddBoard(Digest& d, const ZKBoardModel& board)
{
    const auto crc = board.ComputeChecksum();
    // A failed checksum counts as 0, so the fields that follow keep their place in the hashed
    // stream.
    d.Add(crc.ok() ? *crc : 0);
    for (const ZKBlock* b : board.GetBlocks())
    {
        d.Add(b->Position);
        d.Add(ZKToInt(b->Color.Get()));
        d.Add(static_cast<int>(b->Type.Get()));
        d.Add(b->HasLeftCell);
        d.Add(b->IsFillMarked);
        d.Add(b->LeaveStep);
        d.Add(b->FirstFillOrder);
        d.Add(b->FillCount);
        d.Add(b->LastMoveStep);
        // The count goes in ahead of the steps and marks where one block's steps end, so a step
        // that passes from one block to its neighbour shows.
        d.Add(b->GetMoveStepCount());
        for (const ZKBlockMoveStep& s : b->MoveSteps)
        {
            d.Add(s.Time);
            d.Add(s.RecordedTime);
            d.Add(s.From);
            d.Add(s.To);
            d.Add(static_cast<int>(s.FromDirection));
            d.Add(static_cast<int>(s.ToDirection));
            // Packs the flags into one number: a slide with the side flag set gives 1 + 4 = 5.
            d.Add(s.IsSlide + 2 * s.IsPortal + 4 * s.SideFlag);
            d.Add(static_cast<int>(s.PipeRole));
            d.Add(s.WaitCount);
            d.Add(s.SlideUntil);
        }
    }
    for (const ZKBoardCell* c : board.GetCells())
    {
        d.Add(c->FillOrderMark);
        d.Add(c->FillQueueCount);
        d.Add(c->PipeLoad);
        d.Add(c->IsFillVisited);
    }
}

std::string Play(const ZKBoardSetup& setup, ZKStageMode mode, int32_t seed, const std::string& name)
{
    ZKTestPlay play(seed, mode);
    if (!play.Fill(setup).ok())
        return name + " build failed\n";
    play.info.HasPlayStarted = true;
    ZKRandom holes;
    // The holes draw from their own generator, so the draw count printed below belongs to the play
    // alone. Seed 11 gives 11 * 31 + 7 = 348.
    holes.SetSeed(seed * 31 + 7);
    Digest d;
    int moved = 0;
    for (int round = 0; round < 24; ++round)
    {
        // The rounds build on one another without a new fill, so a difference in an early round
        // carries into the later ones. The digest tells that a stage differs, not in which round.
        ZKPunchHoles(play.board, holes);
        const bool changed = play.gen.StepDownAll();
        d.Add(changed);
        AddBoard(d, play.board);
        for (const ZKBlock* b : play.board.GetBlocks())
            moved += b->GetMoveStepCount();
    }
    // Sixteen hex digits and the closing null.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(d.h));
    std::ostringstream out;
    out << name << " seed " << seed << " digest=" << hex << " draws=" << play.rng.GetDrawCount()
        << " steps=" << moved << "\n";
    return out.str();
}

std::string PlayAll()
{
    std::string got;
    for (const char* stage :
         {"classic-9x9.stage", "bricks-and-portal.stage", "tall-pvp.stage", "tall-scroll.stage"})
    {
        // Two seeds for each of the four fixtures put eight lines at the head of the file.
        const ZKBoardSetup setup = zkstage::Load(stage);
        const ZKStageMode mode = setup.IsPvp ? ZKStageMode::Pvp : ZKStageMode::MoveTurn;
        for (int32_t seed : {11, 12345})
            got += Play(setup, mode, seed, stage);
    }
    // Every stage the game ships, through its own file form as the table
    // compiler splits it out.
    ZKRegisterGameDataTypes();
    const std::filesystem::path file =
        std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources" / "Tag" / "TagRoot_StageCategory.txt";
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto table = ZKTagTextReader().ReadCategory(text, file.string());
    if (!table.ok())
        return "stage table failed\n";
    // The pointer is borrowed from table, which must outlive the loop below. A category of another
    // class gives null.
    const auto* stages = dynamic_cast<const ZKStageCategory*>(table->get());
    if (stages == nullptr)
        return "stage table failed\n";
    for (const auto& [uid, authored] : stages->Datas)
    {
        auto written = ZKStageCategory::WriteStageFile(*authored);
        ZKStageData stage;
        if (!written.ok() || !ZKStageCategory::CreateByMemoryStream(stage, *written).ok())
        {
            // A broken stage leaves a line and the loop goes on, so one run names them all. The
            // word "failed" is what the test searches for at its end.
            got += "stage " + std::to_string(uid) + " failed to load\n";
            continue;
        }
        got += Play(ZKBoardSetupReader::FromStage(stage), stage.StageMode, static_cast<int32_t>(uid),
                    "stage " + std::to_string(uid));
    }
    ForEachSampleStage(
        [&got](const ZKStageData& stage, const std::filesystem::path& path)
        {
            const ZKBoardSetup setup = ZKBoardSetupReader::FromStage(stage);
            for (int32_t seed : {5, 4242})
                got += Play(setup, stage.StageMode, seed, path.filename().string());
        });
    return got;
}

} // namespace

TEST(FallSweepGolden, RefillsAfterHolesOfEveryShapeOnFixtureShippedAndSampleStages)
{
    const std::string path = ZKGoldenFile::PathOf("fall-sweeps.txt");
    const std::string got = PlayAll();
    if (ZKGoldenFile::RewriteIfAsked(path, got))
        GTEST_SKIP() << "rewrote " << path;
    const std::optional<std::string> want = ZKGoldenFile::Read(path);
    // Stops here when the file could not be read, since want is dereferenced below.
    ASSERT_TRUE(want) << path;
    const auto gotLines = ZKGoldenFile::Lines(got);
    const auto wantLines = ZKGoldenFile::Lines(*want);
    // Both lists are indexed together below, so unequal lengths must end the test first.
    ASSERT_EQ(gotLines.size(), wantLines.size());
    for (size_t i = 0; i < gotLines.size(); ++i)
        EXPECT_EQ(gotLines[i], wantLines[i]);
    // A failure line that had been written into the golden file would match itself above; this
    // check still reports it.
    EXPECT_EQ(got.find("failed"), std::string::npos);
}
