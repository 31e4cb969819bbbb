/*
 * Supplies made-up game data to tests through the interface the real lookups use. MakeStage fills
 * a stage with fixed values, and Source keeps such stages, field records and items in public
 * containers that a test fills or changes before it runs the code under test. Looking up a key
 * that was not put in gives null or an empty optional, not an error.
 */
#pragma once

// A stage table, field table and inventory in memory, and a stage builder
// for the start-info and play-record tests.

#include "ZKIStartInfoSource.h"
#include "ZKStageData.h"

#include <map>
#include <memory>
#include <vector>

namespace ZKInGameTest
{
// The reference stays good while the list grows, because the vector moves its pointers and not the
// objects they own. MakeStage relies on this when it holds one entry and adds another.
template <class T> T& Add(std::vector<std::unique_ptr<T>>& list)
{
    list.push_back(std::make_unique<T>());
    return *list.back();
}

inline ZKGenDataInfo& AddGen(std::vector<std::unique_ptr<ZKGenDataInfo>>& list, ZKBlockColor color,
                             int32_t rate)
{
    ZKGenDataInfo& g = Add(list);
    g.BlockType = color;
    g.BlockTypeExt = ZKBlockKind::Normal;
    g.Rate = rate;
    return g;
}

// A 6 x 7 move-turn stage with two missions and a little of every list the
// tests look at.
inline std::unique_ptr<ZKStageData> MakeStage(uint32_t uid)
{
    auto s = std::make_unique<ZKStageData>();
    s->UID = uid;
    // The version follows the id, so stage 7 has version 5007 and two stages can be told apart by
    // it.
    s->Version = 5000 + uid;
    s->RandomSeed = 4242;
    s->SubRandomSeedList = {11, 22, 33};
    s->StageMode = ZKStageMode::MoveTurn;
    s->MaxMoveTurnCountNormal = 25;
    s->MaxMoveTurnCountInfinite = 99;
    s->PlayerReFulldownRate = 0.25f;
    s->FinishTimeDropMatchingCheckRate = 0.5f;
    ZKLayerData& l = *s->LayerData;
    l.SizeX = 6;
    l.SizeY = 7;
    l.BlockFillType = ZKBlockFillMode::PlacementNotMatch;
    AddGen(s->GenInfo->GenList, ZKBlockColor::Red, 1);
    AddGen(s->GenInfo->GenList, ZKBlockColor::Green, 3);
    ZKBlockInfo& b = Add(l.BlockList);
    b.X = 1;
    b.Y = 2;
    b.BlockType = ZKBlockColor::Red;
    b.BlockTypeExt = ZKBlockKind::Normal;
    ZKBlockInfo& empty = Add(l.BlockList);
    empty.X = 2;
    empty.BlockType = ZKBlockColor::Empty;
    ZKStageMissionData& m = Add(s->MissionDataList);
    m.Count = 20;
    m.AddCount = 2;
    m.BlockType = ZKBlockColor::Red;
    // Two walks of different length, 2 and 3 places, show which of them a reader has picked.
    ZKLayerMovingwalkInfo& shortWalk = Add(l.MovingWalkInfoList);
    for (int i = 0; i < 2; ++i)
        Add(shortWalk.CoordInfoList).X = i;
    ZKLayerMovingwalkInfo& walk = Add(l.MovingWalkInfoList);
    for (int i = 0; i < 3; ++i)
        Add(walk.CoordInfoList).X = i;
    ZKLayerRandomAnimalInfo& ra = Add(l.RandomAnimalList);
    // The lists have different lengths, three and two, so they cannot be read as pairs of X and Y.
    ra.CoordXList = {1, 2, 3};
    ra.CoordYList = {4, 5};
    return s;
}

class Source final : public ZKIStartInfoSource
{
public:
    std::map<uint32_t, std::unique_ptr<ZKStageData>> Stages;
    std::map<std::pair<ZKIngameGameKind, int32_t>, ZKIngameFieldRecord> Fields;
    std::map<uint32_t, ZKIngameFieldRecord> PvpFields;
    // The second count, 70000, does not fit in 16 bits.
    std::vector<ZKPlayerItemEntry> Items{{501, 3}, {502, 70000}};
    int32_t BuildNumber = 321;

    // Adding an id a second time destroys the earlier stage, and references to that one must not
    // be used any more.
    ZKStageData& AddStage(uint32_t uid)
    {
        Stages[uid] = MakeStage(uid);
        return *Stages[uid];
    }

    // The source keeps ownership; the pointer is good as long as the stage stays in the map.
    const ZKStageData* FindStage(uint32_t stageUid) const override
    {
        auto it = Stages.find(stageUid);
        return it == Stages.end() ? nullptr : it->second.get();
    }
    engine::Result<uint32_t> GetStageLayoutHash(const ZKStageData& stage) const override
    {
        // Derived from the number of blocks alone: a layout with two blocks gives 0xC0DE0002.
        // Moving or recolouring a block leaves it unchanged.
        return static_cast<uint32_t>(0xC0DE0000u + stage.LayerData->BlockList.size());
    }
    std::optional<ZKIngameFieldRecord> FindFieldByLevel(ZKIngameGameKind kind, int32_t level) const override
    {
        auto it = Fields.find({kind, level});
        return it == Fields.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<ZKIngameFieldRecord> FindPvpField(uint32_t fieldUid) const override
    {
        auto it = PvpFields.find(fieldUid);
        return it == PvpFields.end() ? std::nullopt : std::optional(it->second);
    }
    std::vector<ZKPlayerItemEntry> GetConsumeItems() const override { return Items; }
    int32_t GetAppBuildNumber() const override { return BuildNumber; }
};
} // namespace ZKInGameTest
