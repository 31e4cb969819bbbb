#pragma once

#include "ZKBlockValuePointEntry.h"
#include "ZKBoardTypes.h"

#include <span>
#include <vector>

class ZKBlock;
class ZKBoardCell;
class ZKBoardModel;
class ZKIngameInfoData;
class ZKRandom;

// Picks the block a flying wing bomb goes for: every eligible block of the
// play window is scored from the wing-target value points, the open mission
// targets and the board around it; one of the best is drawn with the play's
// generator (one number per answered pick).
class ZKBlockValueEvaluator final
{
public:
    using InPlayArea = bool (*)(const void* context, int x, int y);

    ZKBlockValueEvaluator();

    // False and nothing stored without a board. The play-area test answers
    // for the whole board (never only a PvP half); none means the window.
    bool Init(ZKIngameInfoData* info, ZKBoardModel* board, ZKRandom* rng,
              std::span<const ZKBlockValuePointEntry> valuePoints, int missionBonusPoint);
    void Release();

    ZKBlock* PickTarget(bool excludeWingBombs, bool countJam);
    bool IsTargetCandidate(bool excludeWingBombs, const ZKBlock* block) const;
    int ScoreBlock(bool countJam, const ZKBlock* block) const;

private:
    int ScoreAspect(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay, ZKBlockCover cover,
                    ZKCellFloor floor, ZKValuePointTargetKind kind, bool unbeatable, int value01,
                    bool& bonus) const;
    int GetAspectValue(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay, ZKBlockCover cover,
                       ZKCellFloor floor, ZKValuePointTargetKind kind, bool unbeatable, int value01) const;
    int Point(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay, ZKBlockCover cover,
              ZKCellFloor floor, ZKValuePointTargetKind kind, bool unbeatable, int value01) const;
    bool IsPvp() const;
    int ScoreDucksAbove(const ZKBoardCell& cell, bool unbeatable, bool& bonus) const;

    ZKIngameInfoData* m_info = nullptr;
    ZKBoardModel* m_board = nullptr;
    ZKRandom* m_random = nullptr;
    std::span<const ZKBlockValuePointEntry> m_points;
    int m_bonusPoint = 0;
    std::vector<ZKBlock*> m_lowTargets;
    std::vector<ZKBlock*> m_bestTargets;
};
