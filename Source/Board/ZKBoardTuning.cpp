/*
 * Copies the game property record into a ZKBoardTuning, field by field and without range checks,
 * so the record's values replace all the defaults, the error text included. A new tuning field
 * needs its own line in From, or it silently keeps its default.
 */
#include "ZKBoardTuning.h"

#include "ZKGamePropertyData.h"

ZKBoardTuning ZKBoardTuning::From(const ZKGamePropertyData& p)
{
    ZKBoardTuning t;
    t.MaxRefulldownCheckCount = p.m_MaxRefulldownCheckCount;
    t.CheckCandyrainbowPlacementRate = p.m_CheckCandyrainbowPlacementRate;
    t.DebugDisableOneMoreMode = p.m_DebugDisableOneMoreMode;
    t.FallGravity = p.m_BlockFulldownstepGravity;
    t.FallPowFactor = p.m_BlockFulldownStraightPowFactor;
    t.DiagonalPow = p.m_BlockFulldownstepDiagonalPow;
    t.MoveSecondPerTurn = p.m_BlockFulldownstepMoveSecondPerTurn;
    t.CandyDirectionPerTime = p.m_CandyBlockDirectionPerTime;
    t.CandyDirectionPerTimeAcceleration = p.m_CandyBlockDirectionPerTimeAcceleration;
    t.TambourineDirectionPerTime = p.m_GimmickTambourineDirectionPerTime;
    t.TambourineDirectionPerTimeAcceleration = p.m_GimmickTambourineDirectionPerTimeAcceleration;
    t.StageEditorErrorString = p.m_StageEditorErrorString;
    return t;
}
