// The shipped stages with gimmicks, each played for a fixed number of turns
// with the first possible move in grid order, against a golden record of
// every turn: the move, the board checksum, a digest of every slot and the
// draw count. ZK_UPDATE_GOLDEN=1 rewrites it; a change to a gimmick's rules
// changes it on purpose, and the commit says so.

#include "ZKBoardSetupReader.h"
#include "ZKGameDataTypes.h"
#include "ZKGimmickTurnPlay.h"
#include "ZKStageCategory.h"
#include "ZKTagTextReader.h"

#include "ZKGoldenFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr int kTurns = 12;

bool HasGimmicks(const ZKBoardSetup& s)
{
    for (const ZKBlockPlacementData& b : s.Blocks)
        if ((ZKToInt(b.Type) >= ZKToInt(ZKBlockType::G_Brick) && b.Type != ZKBlockType::G_MergeMatch) ||
            b.Overlay != ZKBlockOverlay::None || b.Cover != ZKBlockCover::None)
            return true;
    return !s.Floors.empty() || !s.Plates.empty() || !s.SpawnCells.empty() || !s.FrogRoads.empty() ||
           !s.CarRoads.empty() || !s.Curtains.empty() || !s.Blackouts.empty() ||
           !s.MovingwalkInfoList.empty();
}

// Every slot: what the block is and holds, and the cell's layer under it.
uint32_t SlotDigest(const ZKBoardModel& board)
{
    uint32_t h = 2166136261u;
    const auto mix = [&h](int64_t v)
    {
        for (int i = 0; i < 8; ++i)
        {
            h ^= static_cast<uint32_t>((v >> (8 * i)) & 0xff);
            h *= 16777619u;
        }
    };
    for (int i = 0; i < board.GetBlockCount(); ++i)
    {
        const ZKBlock* b = board.GetBlockAt(i);
        const ZKBoardCell* c = board.GetCellAt(i);
        for (const int64_t v : {int64_t{b->Uid}, int64_t{ZKToInt(b->Color)}, int64_t{ZKToInt(b->Type)},
                                int64_t{ZKToInt(b->Overlay)}, int64_t{ZKToInt(b->Cover)}, int64_t{b->Hp},
                                int64_t{b->SubHp}, int64_t{b->ThirdHp}, int64_t{b->Progress},
                                int64_t{b->ValueB}, int64_t{ZKToInt(c->Floor)}, int64_t{c->RemainCount}})
            mix(v);
    }
    return h;
}

std::vector<uint8_t> ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One line per turn: "stage U turn T swap x,y x,y crc=.. digest=.. draws=..".
void PlayStage(uint32_t uid, const ZKStageData& stage, std::ostream& out)
{
    const ZKBoardSetup setup = ZKBoardSetupReader::FromStage(stage);
    ZKProcessTestPlay play(static_cast<int32_t>(7000 + uid), stage.StageMode);
    const std::string name = "stage " + std::to_string(uid);
    if (!play.Start(setup, setup.IsPvp))
    {
        out << name << " does not start\n";
        return;
    }
    for (const auto& m : stage.MissionDataList)
    {
        ZKMissionTarget target;
        target.Init(m->Count, m->BlockType, static_cast<ZKBlockType>(ZKToInt(m->BlockTypeExt)),
                    m->BlockPropType, m->BlockPropTypeExt, m->CellType, m->IsAnimal, false);
        play.parts.info.AddMissionTarget(target);
    }
    ZKGimmickTurnPlay turns(play);
    if (!turns.Init())
    {
        out << name << " has no gimmick system\n";
        return;
    }
    for (int turn = 1; turn <= kTurns; ++turn)
    {
        ZKGridPoint from, to;
        if (!turns.PlayTurn(from, to))
        {
            out << name << " turn " << turn << " no move\n";
            return;
        }
        const auto crc = play.parts.board.ComputeChecksum();
        char line[160];
        std::snprintf(line, sizeof line, "%s turn %d swap %d,%d %d,%d crc=%08x digest=%08x draws=%llu\n",
                      name.c_str(), turn, from.x, from.y, to.x, to.y, crc.ok() ? *crc : 0u,
                      SlotDigest(play.parts.board),
                      static_cast<unsigned long long>(play.parts.rng.GetDrawCount()));
        out << line;
    }
}

// Calls onStage(uid, stage) for every shipped stage with gimmicks, in uid
// order; what fails to load is written to out.
void ForEachGimmickStage(std::ostream& out, const std::function<void(uint32_t, const ZKStageData&)>& onStage)
{
    ZKRegisterGameDataTypes();
    const std::filesystem::path file =
        std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources" / "Tag" / "TagRoot_StageCategory.txt";
    const std::vector<uint8_t> bytes = ReadAll(file);
    auto table = ZKTagTextReader().ReadCategory(std::string(bytes.begin(), bytes.end()), file.string());
    if (!table.ok())
    {
        out << "stage table: " << table.error().ToString() << "\n";
        return;
    }
    const auto* stages = dynamic_cast<const ZKStageCategory*>(table->get());
    if (stages == nullptr)
    {
        out << "stage table: not a stage category\n";
        return;
    }
    for (const auto& [uid, authored] : stages->Datas)
    {
        // Through the stage's own file form, as the table compiler splits it out.
        auto written = ZKStageCategory::WriteStageFile(*authored);
        ZKStageData stage;
        if (!written.ok() || !ZKStageCategory::CreateByMemoryStream(stage, *written).ok())
        {
            out << "stage " << uid << " does not load\n";
            continue;
        }
        if (HasGimmicks(ZKBoardSetupReader::FromStage(stage)))
            onStage(uid, stage);
    }
}

std::string PlayAll(std::vector<uint32_t>& played)
{
    std::ostringstream out;
    ForEachGimmickStage(out,
                        [&](uint32_t uid, const ZKStageData& stage)
                        {
                            played.push_back(uid);
                            PlayStage(uid, stage, out);
                        });
    return out.str();
}

// "stage U turn T" of a record line.
std::string StageTurnOf(const std::string& line)
{
    const size_t swap = line.find(" swap");
    return swap == std::string::npos ? line : line.substr(0, swap);
}

} // namespace

TEST(GimmickGoldenPlay, EveryGimmickSampleStageReplaysItsRecordedTurns)
{
    std::vector<uint32_t> played;
    const std::string got = PlayAll(played);
    EXPECT_GE(played.size(), 6u) << "the samples show at least six kinds of gimmick stage";
    const std::string path = ZKGoldenFile::PathOf("gimmick-plays.txt");
    if (ZKGoldenFile::RewriteIfAsked(path, got))
        GTEST_SKIP() << "rewrote " << path;
    const std::optional<std::string> want = ZKGoldenFile::Read(path);
    ASSERT_TRUE(want) << "missing " << path << "; the plays give:\n" << got;
    const std::vector<std::string> w = ZKGoldenFile::Lines(*want);
    const std::vector<std::string> g = ZKGoldenFile::Lines(got);
    for (size_t i = 0; i < std::max(w.size(), g.size()); ++i)
    {
        const std::string wl = i < w.size() ? w[i] : "(nothing)";
        const std::string gl = i < g.size() ? g[i] : "(nothing)";
        ASSERT_EQ(gl, wl) << StageTurnOf(wl == "(nothing)" ? gl : wl) << " is the first to differ (line "
                          << i + 1 << "; ZK_UPDATE_GOLDEN=1 rewrites " << path
                          << " when the change is meant)";
    }
}

TEST(GimmickGoldenPlay, TheSamePlayGivesTheSameRecord)
{
    std::vector<uint32_t> first, second;
    EXPECT_EQ(PlayAll(first), PlayAll(second));
}

// The steps that look for one gimmick type skip the scan where the board never
// held it: through every turn of every gimmick stage, each type on the board
// must be one the board says it may hold.
TEST(GimmickGoldenPlay, EveryTypeOnTheBoardIsOneTheBoardMayHold)
{
    std::ostringstream failures;
    int turnsPlayed = 0;
    ForEachGimmickStage(failures,
                        [&](uint32_t uid, const ZKStageData& stage)
                        {
                            const ZKBoardSetup setup = ZKBoardSetupReader::FromStage(stage);
                            ZKProcessTestPlay play(static_cast<int32_t>(7000 + uid), stage.StageMode);
                            ASSERT_TRUE(play.Start(setup, setup.IsPvp)) << "stage " << uid;
                            ZKGimmickTurnPlay turns(play);
                            ASSERT_TRUE(turns.Init()) << "stage " << uid;
                            const ZKBoardModel& board = play.parts.board;
                            for (int turn = 0; turn <= kTurns; ++turn)
                            {
                                for (const ZKBlock* b : board.GetBlocks())
                                    ASSERT_TRUE(board.MayHoldType(b->Type))
                                        << "stage " << uid << " turn " << turn << " type "
                                        << ZKToInt(b->Type);
                                ZKGridPoint from, to;
                                if (turn == kTurns || !turns.PlayTurn(from, to))
                                    break;
                                ++turnsPlayed;
                            }
                        });
    EXPECT_EQ(failures.str(), "");
    EXPECT_GT(turnsPlayed, 50);
}
