#pragma once

#include <string>

class ZKGamePropertyData;

// The game-property values the board dynamics read, with their shipped
// defaults; the game-data layer may fill them from the tuning record. The
// editor error text is the one value written here.
struct ZKBoardTuning
{
    int MaxRefulldownCheckCount = 50;                     // m_MaxRefulldownCheckCount
    float CheckCandyrainbowPlacementRate = 0.5f;          // m_CheckCandyrainbowPlacementRate
    bool DebugDisableOneMoreMode = false;                 // m_DebugDisableOneMoreMode
    float FallGravity = 1.0f;                             // m_BlockFulldownstepGravity
    float FallPowFactor = 1.9f;                           // m_BlockFulldownStraightPowFactor
    float DiagonalPow = 1.6f;                             // m_BlockFulldownstepDiagonalPow
    float MoveSecondPerTurn = 0.16f;                      // m_BlockFulldownstepMoveSecondPerTurn
    float CandyDirectionPerTime = 0.12f;                  // m_CandyBlockDirectionPerTime
    float CandyDirectionPerTimeAcceleration = 0.01f;      // m_CandyBlockDirectionPerTimeAcceleration
    float TambourineDirectionPerTime = 0.12f;             // m_GimmickTambourineDirectionPerTime
    float TambourineDirectionPerTimeAcceleration = 0.01f; // m_GimmickTambourineDirectionPerTimeAcceleration
    std::string StageEditorErrorString;                   // m_StageEditorErrorString

    static ZKBoardTuning From(const ZKGamePropertyData& properties);
};
