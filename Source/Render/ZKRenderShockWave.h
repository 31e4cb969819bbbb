#pragma once

#include "ZKGridPoint.h"
#include "ZKSkillPropertyData.h"

class ZKBoardModel;
class ZKGamePropertyData;
class ZKIRenderBlocks;

// The wave a blast sends through the blocks around it: each block of a
// playable cell swings away from the blast and pulses, weaker and later the
// farther it stands. Its reaches, strengths and intervals are the tuning's.
class ZKRenderShockWave final
{
public:
    ZKRenderShockWave(const ZKBoardModel& board, const ZKIRenderBlocks& blocks, const ZKGamePropertyData& tuning)
        : m_board(board), m_blocks(blocks), m_tuning(tuning)
    {
    }

    void Play(ZKGridPoint centre, ZKVirtualShockShape shape, bool isEx, float intervalScale) const;
    // Circle waves along the four diagonals, each from where the ray has
    // reached, until it leaves the play window.
    void PlayDiagonal(ZKGridPoint centre, float interval) const;

private:
    void PlaySquare(ZKGridPoint centre, int reach, bool circleCut, float push, float pulse, bool around,
                    float intervalScale) const;
    void PlayStripe(ZKGridPoint centre, bool alongRow, bool isEx) const;
    void PlayDiagonalRay(ZKGridPoint centre, int dx, int dy, float interval) const;
    void Touch(int x, int y, ZKGridPoint origin, float push, float pushDelay, float pulse, float pulseDelay) const;

    const ZKBoardModel& m_board;
    const ZKIRenderBlocks& m_blocks;
    const ZKGamePropertyData& m_tuning;
};
