#pragma once

#include <vector>

class ZKMatchedGroup;

// The fall and refill that follow a block step. The block generator answers
// it in a play; tests stand in with a plain straight fall.
class ZKIBoardRefill
{
public:
    virtual ~ZKIBoardRefill() = default;
    // Lets every block fall and fills the emptied places; true when anything
    // moved or appeared.
    virtual bool StepDownAll() = 0;
    // Gives the new blocks of groups a fall lined up another colour, where
    // the refill tuning asks for it; true when a block changed.
    virtual bool RerollMatchedGroups(const std::vector<ZKMatchedGroup*>&) { return false; }
};
