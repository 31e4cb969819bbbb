#pragma once

// The turns of the skill demonstration, one process per kind: kind, value
// and class. The enumeration, the factory and the tests expand from here.
#define ZK_TURN_PROCESSES(X)                                                                                 \
    X(StartGame, 1, ZKTurnProcess_StartGame)                                                                 \
    X(StartTurn, 2, ZKTurnProcess_StartTurn)                                                                 \
    X(ProcessBlockLoop, 3, ZKTurnProcess_ProcessBlockLoop)                                                   \
    X(ExecuteSkill, 4, ZKTurnProcess_ExecuteSkill)                                                           \
    X(EndTurn, 5, ZKTurnProcess_EndTurn)
