// The ladder's lane ends: each lane shows what a walk ending in it gives,
// whatever the length of the reward list and wherever a reward that names
// no single item (a mystery box) lies in it.

#include "ZKPopup_LadderGame.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

namespace
{
using P = ZKPopup_LadderGame;
using Lanes = std::array<uint32_t, P::Lanes>;

// Rewards 1 .. 9 name items 101 .. 109; 7 and 8 name none (a random or
// mixed drop).
uint32_t ItemOf(uint32_t reward)
{
    static const std::map<uint32_t, uint32_t> items = {{1, 101}, {2, 102}, {3, 103}, {4, 104},
                                                       {5, 105}, {6, 106}, {9, 109}};
    const auto it = items.find(reward);
    return it == items.end() ? 0 : it->second;
}

struct Case
{
    const char* name;
    std::vector<uint32_t> rewards;
    // A walk ends on the last row (cells 30 .. 34); the reward list is read
    // at that cell modulo its length.
    Lanes shown;
};

TEST(LadderLaneRewards, EveryLaneShowsTheItemItsWalkGivesOrAMysteryBoxOfItsOwn)
{
    const Case cases[] = {
        {"one named", {1}, {101, 101, 101, 101, 101}},
        {"one unnamed", {7}, {0, 0, 0, 0, 0}},
        {"gold then a mystery", {1, 7}, {101, 0, 101, 0, 101}},
        {"a mystery then gold", {7, 1}, {0, 101, 0, 101, 0}},
        {"three, the middle unnamed", {1, 7, 3}, {101, 0, 103, 101, 0}},
        {"four, the first unnamed", {7, 2, 3, 4}, {103, 104, 0, 102, 103}},
        {"five, one per lane", {1, 2, 8, 4, 5}, {101, 102, 0, 104, 105}},
        {"five, two unnamed apart", {7, 2, 3, 8, 5}, {0, 102, 103, 0, 105}},
        {"six", {1, 2, 3, 4, 5, 7}, {101, 102, 103, 104, 105}},
        {"seven, the tail unnamed", {1, 2, 3, 4, 5, 6, 8}, {103, 104, 105, 106, 0}},
        {"an empty id", {0, 9}, {0, 109, 0, 109, 0}},
        {"no list", {}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(P::LaneItems(c.rewards, ItemOf), c.shown) << c.name;
}
} // namespace
