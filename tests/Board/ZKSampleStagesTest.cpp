// Every stage the game ships, compiled as the build compiles it, builds its
// board and fills it without error and without a ready match.

#include "ZKBoardSetupReader.h"
#include "ZKGameDataTypes.h"
#include "ZKStageCategory.h"
#include "ZKTagTextReader.h"
#include "ZKTestPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace
{
std::vector<uint8_t> ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stage table straight from its shipped text.
std::unique_ptr<ZKTagCategory> ReadShippedStages()
{
    ZKRegisterGameDataTypes();
    const std::filesystem::path file =
        std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources" / "Tag" / "TagRoot_StageCategory.txt";
    const std::vector<uint8_t> bytes = ReadAll(file);
    auto table = ZKTagTextReader().ReadCategory(std::string(bytes.begin(), bytes.end()), file.string());
    EXPECT_TRUE(table.ok()) << table.error().ToString();
    return table.ok() ? std::move(*table) : nullptr;
}

// What a stage puts on its board or makes during play, as the board builder
// and the generator read it.
struct StageMaterial
{
    struct Block
    {
        ZKBlockColor Color;
        ZKBlockKind Kind;
        ZKBlockOverlay Overlay;
        ZKBlockCover Cover;
    };
    std::vector<Block> Placed;
    std::vector<Block> Supplied;
    std::vector<ZKCellFloor> Floors;
    bool BalloonSpawns = false;
    bool FrogRoad = false;
    bool CarRoad = false;

    explicit StageMaterial(const ZKStageData& s)
    {
        const ZKLayerData& l = *s.LayerData;
        for (const auto& b : l.BlockList)
            if (b && !l.IsDroppedBlock(*b))
                Placed.push_back({b->BlockType, b->BlockTypeExt, b->BlockPropType, b->BlockPropTypeExt});
        const auto supply = [this](const auto& list)
        {
            for (const auto& g : list)
                if (g && g->Rate > 0)
                    Supplied.push_back(
                        {g->BlockType, g->BlockTypeExt, g->BlockPropType, g->BlockPropTypeExt});
        };
        supply(s.GenInfo->GenList);
        supply(s.SupplyGenQueueList);
        for (const auto& cell : l.SupplyList)
            if (cell)
                supply(cell->GenList);
        for (const auto& c : l.CellList)
            if (c)
                Floors.push_back(c->CellType);
        BalloonSpawns = !l.BalloonGenInfoList.empty();
        FrogRoad = !l.TrainRoadInfoList.empty();
        CarRoad = !l.CarRoadInfoList.empty();
    }

    template <class Pred> int Count(const std::vector<Block>& list, Pred pred) const
    {
        return static_cast<int>(std::count_if(list.begin(), list.end(), pred));
    }
};

// Why a mission can never be met on its stage; empty when it can.
std::string WhyUnmet(const ZKStageData& s, const ZKStageMissionData& m)
{
    using Block = StageMaterial::Block;
    const StageMaterial have(s);
    const int need = m.Count + m.AddCount;
    const auto enough = [need](int placed, int supplied, const std::string& what)
    {
        return supplied > 0 || placed >= need
                   ? std::string()
                   : what + " placed " + std::to_string(placed) + ", none supplied";
    };
    if (m.CellType != ZKCellFloor::None)
    {
        const int cells = static_cast<int>(std::count(have.Floors.begin(), have.Floors.end(), m.CellType));
        return cells >= need
                   ? ""
                   : "floor " + std::to_string(ZKToInt(m.CellType)) + ": " + std::to_string(cells) + " cells";
    }
    if (m.BlockPropType != ZKBlockOverlay::None)
    {
        const auto has = [&m](const Block& b) { return b.Overlay == m.BlockPropType; };
        return enough(have.Count(have.Placed, has), have.Count(have.Supplied, has), "overlay");
    }
    if (m.BlockPropTypeExt != ZKBlockCover::None)
    {
        const auto has = [&m](const Block& b) { return b.Cover == m.BlockPropTypeExt; };
        return enough(have.Count(have.Placed, has), have.Count(have.Supplied, has), "cover");
    }
    if (m.BlockType != ZKBlockColor::Gimmick)
    {
        const auto has = [&m](const Block& b) { return b.Color == m.BlockType; };
        return enough(have.Count(have.Placed, has), have.Count(have.Supplied, has),
                      "colour " + std::to_string(ZKToInt(m.BlockType)));
    }
    const auto kind = [](ZKBlockKind k) { return [k](const Block& b) { return b.Kind == k; }; };
    const int placed = have.Count(have.Placed, kind(m.BlockTypeExt));
    switch (m.BlockTypeExt)
    {
    case ZKBlockKind::G_Frog:
        return placed > 0 && have.FrogRoad ? "" : "a frog mission without a frog on a road";
    case ZKBlockKind::G_Car:
        // A car moves only when a key flies to it.
        if (placed == 0 || !have.CarRoad)
            return "a car mission without a car on a road";
        return have.Count(have.Placed, kind(ZKBlockKind::G_Key)) +
                           have.Count(have.Supplied, kind(ZKBlockKind::G_Key)) >
                       0
                   ? ""
                   : "a car mission but no key is placed or supplied";
    case ZKBlockKind::G_Balloon:
        return have.BalloonSpawns ? "" : enough(placed, 0, "balloon");
    case ZKBlockKind::G_Chocolate:
        // Chocolate grows during play: one piece is enough to start.
        return placed > 0 || have.Count(have.Supplied, kind(m.BlockTypeExt)) > 0 ? "" : "no chocolate";
    default:
        return enough(placed, have.Count(have.Supplied, kind(m.BlockTypeExt)),
                      "gimmick " + std::to_string(ZKToInt(m.BlockTypeExt)));
    }
}
} // namespace

// The stage table is read straight from its text and each stage goes through
// its own file form, as the table compiler splits it out.
TEST(SampleStages, EveryShippedStageBuildsAndFills)
{
    const auto table = ReadShippedStages();
    const auto* stages = dynamic_cast<const ZKStageCategory*>(table.get());
    ASSERT_TRUE(stages);

    std::set<ZKStageMode> modes;
    for (const auto& [uid, authored] : stages->Datas)
    {
        SCOPED_TRACE("stage " + std::to_string(uid) + " " + authored->NameTool);
        auto written = ZKStageCategory::WriteStageFile(*authored);
        ASSERT_TRUE(written.ok()) << written.error().ToString();
        ZKStageData stage;
        const engine::Status read = ZKStageCategory::CreateByMemoryStream(stage, *written);
        ASSERT_TRUE(read.ok()) << read.error().ToString();
        modes.insert(stage.StageMode);
        const ZKBoardSetup setup = ZKBoardSetupReader::FromStage(stage);
        // The content writes only entries meant for the board; a lone overlay
        // or cover written with the wrong colour would be dropped here.
        const auto entries =
            std::count_if(stage.LayerData->BlockList.begin(), stage.LayerData->BlockList.end(),
                          [](const auto& b) { return b != nullptr; });
        EXPECT_EQ(setup.Blocks.size(), static_cast<size_t>(entries)) << "entries the board builder dropped";
        ZKTestPlay play(4242, stage.StageMode);
        const engine::Status filled = play.Fill(setup);
        EXPECT_TRUE(filled.ok()) << (filled.ok() ? "" : filled.error().ToString());
        if (filled.ok())
        {
            EXPECT_FALSE(play.gen.HasAnyMatch());
        }
    }
    EXPECT_GE(stages->Datas.Size(), 12u);
    EXPECT_EQ(modes.size(), 4u) << "every stage mode has a sample";
}

// A mission the board can never meet leaves a stage that no play clears.
TEST(SampleStages, EveryMissionCanBeMetWithWhatTheStagePlacesOrSupplies)
{
    const auto table = ReadShippedStages();
    const auto* stages = dynamic_cast<const ZKStageCategory*>(table.get());
    ASSERT_TRUE(stages);
    std::vector<std::string> unmet;
    for (const auto& [uid, stage] : stages->Datas)
        for (size_t i = 0; i < stage->MissionDataList.size(); ++i)
            if (const auto& m = stage->MissionDataList[i]; m)
                if (std::string why = WhyUnmet(*stage, *m); !why.empty())
                    unmet.push_back("stage " + std::to_string(uid) + " mission " + std::to_string(i) + ": " +
                                    why);
    EXPECT_TRUE(unmet.empty()) << ::testing::PrintToString(unmet);
}

// zk-sim finds a stage by its name as well as by its uid, and takes the first
// of that name: two stages of one name would hide the second.
TEST(SampleStages, EveryStageHasANameOfItsOwn)
{
    const auto table = ReadShippedStages();
    const auto* stages = dynamic_cast<const ZKStageCategory*>(table.get());
    ASSERT_TRUE(stages);
    std::map<std::string, uint32_t> byName;
    for (const auto& [uid, stage] : stages->Datas)
    {
        EXPECT_FALSE(stage->NameTool.empty()) << "stage " << uid;
        const auto [at, added] = byName.try_emplace(stage->NameTool, uid);
        EXPECT_TRUE(added) << "stages " << at->second << " and " << uid << " are both \"" << stage->NameTool
                           << "\"";
    }
}
