#pragma once

#include "ZKTriPeaksChoice.h"

#include <cstdint>
#include <vector>

class ZKTriPeaksBoard;

// A depth-first search over the player's board moves and slot pops (no
// items) for a sequence that clears the board. It walks back with the
// board's own undo: the board ends cleared when a plan is found, else as it
// was given. States already seen are not searched again.
class ZKTriPeaksSolver final
{
public:
    struct Result
    {
        bool cleared = false;
        std::vector<ZKTriPeaksChoice> plan; // from the given state on
        uint64_t nodes = 0;
        bool budgetSpent = false;
    };
    // The board must have made its first pop (the first pop cannot be undone).
    static Result Solve(ZKTriPeaksBoard& board, uint64_t nodeBudget = 2'000'000);
    // What a move may change, without the records: two paths to one state meet.
    static uint64_t StateKey(const ZKTriPeaksBoard& board);
};
