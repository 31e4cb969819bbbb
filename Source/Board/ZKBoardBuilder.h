#pragma once

#include "engine/Result.h"

class ZKBoardModel;
class ZKIBlockColorSource;
struct ZKBoardSetup;

// Builds a stage's board in the stage-build order: size and limits,
// generators, walls, portals, spawn cells, plates, floors, animals, placed
// blocks, frog and car paths, usable states, multi-cell links, curtains and
// blackouts. Fall links, the roads' own records, rulers, cell paths and the
// first fill are the generator's and come between BuildLayout and Finish.
//
// The whole setup is checked first: a point outside the board, a multi-cell
// block that leaves it or overlaps another, or a PvP board too large for the
// checksum is an error, and the board is left as it was.
class ZKBoardBuilder final
{
public:
    ZKBoardBuilder() = delete;

    static engine::Status Validate(const ZKBoardSetup& setup);
    static engine::Status BuildLayout(ZKBoardModel& board, const ZKBoardSetup& setup,
                                      ZKIBlockColorSource& colors);
    // Every matchable block on a plate cell takes the plate's colour.
    static void ApplyColorPlates(ZKBoardModel& board);
    // One cell path per moving walk of the stage, written into its cells.
    static void ApplyCellPaths(ZKBoardModel& board, const ZKBoardSetup& setup);
    // The lists from the grid, then the first window of rows.
    static void Finish(ZKBoardModel& board);
    static engine::Status Build(ZKBoardModel& board, const ZKBoardSetup& setup, ZKIBlockColorSource& colors);
};
