#pragma once

// Small move-turn stages drawn as rows, for plays that end in a way the
// sample stages never do (a stuck board, a failed puzzle).

#include "ZKInGameTestSource.h"
#include "ZKIngameStartInfoBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ZKIngamePlayTest
{
// A move-turn stage drawn as rows: '.' left to the fill, R and G fixed
// colours, B a brick, # an unusable cell; generators on the top row.
inline std::unique_ptr<ZKStageData> DrawStage(uint32_t uid, const std::vector<std::string>& rows,
                                              int visibleRows, ZKBlockKind missionType,
                                              ZKBlockColor missionColor, bool generators)
{
    auto stage = std::make_unique<ZKStageData>();
    stage->UID = uid;
    stage->StageMode = ZKStageMode::MoveTurn;
    stage->MaxMoveTurnCountNormal = 10;
    for (const ZKBlockColor c : {ZKBlockColor::Red, ZKBlockColor::Green, ZKBlockColor::Purple})
        ZKInGameTest::AddGen(stage->GenInfo->GenList, c, 1);
    ZKLayerData& layer = *stage->LayerData;
    layer.SizeX = static_cast<int32_t>(rows[0].size());
    layer.SizeY = static_cast<int32_t>(rows.size());
    layer.MaxBoardSizeYPerRound = visibleRows;
    layer.BlockFillType = ZKBlockFillMode::FullStepDown;
    for (int y = 0; y < layer.SizeY; ++y)
        for (int x = 0; x < layer.SizeX; ++x)
        {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            if (c == '.')
                continue;
            ZKBlockInfo& b = ZKInGameTest::Add(layer.BlockList);
            b.X = x;
            b.Y = y;
            b.BlockTypeExt = ZKBlockKind::Normal;
            b.BlockType = c == 'R'   ? ZKBlockColor::Red
                          : c == 'G' ? ZKBlockColor::Green
                                     : ZKBlockColor::Unusable;
            if (c == 'B' || c == 'D')
            {
                b.BlockType = ZKBlockColor::Gimmick;
                b.BlockTypeExt = c == 'B' ? ZKBlockKind::G_Brick : ZKBlockKind::G_LineDecreaser;
                b.GimmickHP = c == 'B' ? 1 : 3;
            }
        }
    if (generators)
        for (int x = 0; x < layer.SizeX; ++x)
        {
            ZKSupplyInfo& g = ZKInGameTest::Add(layer.SupplyList);
            g.X = x;
            g.SupplyType = ZKGeneratorKind::Normal;
        }
    ZKStageMissionData& m = ZKInGameTest::Add(stage->MissionDataList);
    m.Count = 5;
    m.BlockType = missionColor;
    m.BlockTypeExt = missionType;
    return stage;
}

inline ZKIngameStartInfo StartOf(const ZKStageData& stage)
{
    ZKIngameStartInfo start;
    EXPECT_TRUE(ZKIngameStartInfoBuilder::FillSetting(start.Setting, stage, 10).ok());
    ZKIngamePlayerInfo me;
    me.ActorId = 1;
    start.Players.push_back(me);
    return start;
}
} // namespace ZKIngamePlayTest
