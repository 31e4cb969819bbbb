/*
 * Checks a cell's own bookkeeping: its layer and pipe counters, the reversal of its portal and
 * what a reset keeps.
 */
#include "ZKBoardCell.h"

#include <gtest/gtest.h>

TEST(ZKBoardCell, CountersNeverGoBelowZero)
{
    ZKBoardCell c;
    c.SetRemainCount(1);
    // The result tells whether something was taken: 1 to 0 gives true, a further call gives false
    // and stays at 0. RemainCountStart keeps the original 1.
    EXPECT_TRUE(c.DecreaseCount());
    EXPECT_EQ(c.RemainCount, 0);
    EXPECT_FALSE(c.DecreaseCount());
    EXPECT_EQ(c.RemainCount, 0);
    EXPECT_TRUE(c.IsCountDone());
    EXPECT_EQ(c.RemainCountStart, 1);
    EXPECT_FALSE(c.TakePipeLoad());
    EXPECT_EQ(c.PipeLoad, 0);
    c.AddPipeLoad();
    EXPECT_TRUE(c.HasPipeLoad());
    EXPECT_TRUE(c.TakePipeLoad());
    EXPECT_FALSE(c.HasPipeLoad());
}

TEST(ZKBoardCell, PortalReversal)
{
    struct Case
    {
        ZKPortalRole role;
        bool reversed;
        ZKPortalRole current;
    } const cases[] = {{ZKPortalRole::None, true, ZKPortalRole::None},
                       {ZKPortalRole::Src, true, ZKPortalRole::Dest},
                       {ZKPortalRole::Dest, true, ZKPortalRole::Src},
                       {ZKPortalRole::Dest, false, ZKPortalRole::Dest}};
    for (const Case& c : cases)
    {
        ZKBoardCell cell;
        cell.SetPortal(c.role, {4, 5});
        // Reverses first, so the row with false proves that the original role comes back. Reversal
        // changes CurrentPortalRole and leaves PortalRole alone.
        cell.SetPortalReversed(true);
        cell.SetPortalReversed(c.reversed);
        EXPECT_EQ(cell.CurrentPortalRole, c.current);
        EXPECT_EQ(cell.PortalRole, c.role);
    }
}

TEST(ZKBoardCell, ResetKeepsUsableStateAndLinks)
{
    ZKBoardCell c;
    EXPECT_EQ(c.FallTo, ZKGridPoint::None());
    c.Usable = ZKCellUsable::Unusable;
    c.SetPosition(2, 3);
    c.SetPortal(ZKPortalRole::Src, {7, 7});
    c.SetPathNeighbours({1, 1}, {2, 2});
    c.Floor = ZKCellFloor::Jam;
    c.Walls = ZKCellWall::Both;
    c.FallTo = {2, 4};
    c.SetRemainCount(3);
    // Position, usable state, portal link and path neighbours stay, while the portal role goes
    // back to None. A link alone therefore does not mean the cell is a portal.
    c.Reset();
    EXPECT_EQ(c.Usable, ZKCellUsable::Unusable);
    EXPECT_EQ(c.Position, ZKGridPoint(2, 3));
    EXPECT_EQ(c.PortalLink, ZKGridPoint(7, 7));
    EXPECT_EQ(c.PathNext, ZKGridPoint(2, 2));
    EXPECT_EQ(c.PortalRole, ZKPortalRole::None);
    EXPECT_EQ(c.Floor, ZKCellFloor::None);
    EXPECT_EQ(c.Walls, ZKCellWall::None);
    EXPECT_EQ(c.FallTo, ZKGridPoint::None());
    EXPECT_EQ(c.RemainCount, 0);
    EXPECT_EQ(c.FillOrderMark, -1);
}
