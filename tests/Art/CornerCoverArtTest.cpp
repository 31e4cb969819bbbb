// The corner pieces of the covers: the families whose names list the open
// corners around a corner point are drawn over the other quadrants, so a
// cover's piece lands on the covered cells and not on their neighbours.

#include "ZKSpriteRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
const ZKSpriteEntry* FindByName(const std::string& name)
{
    for (const ZKSpriteEntry& e : ZKSpriteRegistry::Get().GetEntries())
        if (e.name == name)
            return &e;
    return nullptr;
}

struct Named
{
    const char* suffix;
    int quadrants; // 1 left-top, 2 right-top, 4 left-bottom, 8 right-bottom
};
constexpr Named kNames[] = {{"LT", 1},      {"RT", 2},     {"LTRT", 3},    {"LB", 4},     {"LTLB", 5},
                            {"RTLB", 6},    {"RTLTLB", 7}, {"RB", 8},      {"LTRB", 9},   {"RTRB", 10},
                            {"LTRTRB", 11}, {"LBRB", 12},  {"LTLBRB", 13}, {"RTRBLB", 14}};
} // namespace

TEST(CornerCoverArt, OpenCornerFamiliesCoverTheOtherQuadrants)
{
    for (const char* family : {"Cement_", "Oil_", "Jam_", "Grass_", "LinkBrick_", "Brick_", "Chocolate_"})
    {
        for (const Named& n : kNames)
        {
            const ZKSpriteEntry* e = FindByName(std::string(family) + n.suffix);
            ASSERT_NE(e, nullptr) << family << n.suffix;
            EXPECT_EQ(e->drawing.mask, ~n.quadrants & 15) << family << n.suffix;
        }
        // No open corner: the whole cell pattern.
        const ZKSpriteEntry* all = FindByName(std::string(family) + "All");
        ASSERT_NE(all, nullptr) << family;
        EXPECT_EQ(all->drawing.mask, 15) << family;
    }
}

TEST(CornerCoverArt, CoveredCornerFamiliesDrawTheirNamedQuadrants)
{
    for (const char* family : {"Cement2_", "White_", "CellDeco_"})
        for (const Named& n : kNames)
        {
            const ZKSpriteEntry* e = FindByName(std::string(family) + n.suffix);
            ASSERT_NE(e, nullptr) << family << n.suffix;
            EXPECT_EQ(e->drawing.mask, n.quadrants) << family << n.suffix;
        }
}
