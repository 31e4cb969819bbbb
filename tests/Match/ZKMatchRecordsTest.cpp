/*
 * Checks the small records of the match code: pooled results are filled, compared and given back,
 * and a group and a make info are filled and read again, also outside their contents. What a test
 * acquires it releases at its end.
 */
#include "ZKBlockMakeInfo.h"
#include "ZKBlockRecord.h"
#include "ZKMatchResult.h"
#include "ZKMatchedBlock.h"
#include "ZKMatchedGroup.h"

#include <gtest/gtest.h>

TEST(MatchRecords, ResultsCompareWithoutShapeAndKeepTheirMadeBlock)
{
    const std::vector<ZKGridPoint> a = {{1, 0}, {2, 0}};
    const std::vector<ZKGridPoint> b = {{0, 1}, {0, 2}};
    ZKMatchedBlock wing;
    wing.Setup(ZKBlockColor::Gimmick, ZKBlockType::G_WingBomb, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0,
               0, 0, 0, 0);
    ZKMatchResult* r = ZKMatchResult::Acquire();
    ZKMatchResult* s = ZKMatchResult::Acquire();
    r->Setup(ZKMatchPatternKind::Line3, &wing, 5, {0, 0}, {1, 0}, &a);
    s->Setup(ZKMatchPatternKind::Line3, nullptr, 5, {0, 0}, {1, 0}, &b);
    // The shapes differ, a row against a column, and only r has a made block, yet the two are
    // equal because kind, value and both points agree. Changing the value from 5 to 6 below is
    // enough to part them.
    EXPECT_TRUE(r->Equals(*s));
    EXPECT_EQ(r->GetAnchor(), (ZKGridPoint{1, 0}));
    wing.Type = ZKBlockType::G_DiamondBomb; // the result holds its own copy
    ASSERT_NE(r->GetMadeBlock(), nullptr);
    EXPECT_EQ(r->GetMadeBlock()->Type, ZKBlockType::G_WingBomb);
    EXPECT_EQ(s->GetMadeBlock(), nullptr);
    s->SetValue(6);
    EXPECT_FALSE(r->Equals(*s));
    EXPECT_TRUE(ZKMatchResult::Release(r));
    EXPECT_TRUE(ZKMatchResult::Release(s));
    EXPECT_FALSE(ZKMatchResult::Release(nullptr));
}

TEST(MatchRecords, GroupsAndMakeInfos)
{
    ZKMatchedGroup g;
    EXPECT_EQ(g.GetKind(), ZKMatchPatternKind::MaxCount);
    for (int i = 0; i < 5; ++i)
        g.AddCell({i + 1, 1});
    EXPECT_EQ(g.GetCellAt(4), (ZKGridPoint{5, 1}));
    // Five cells fill indices 0 to 4, so 5 and -1 both miss. A miss reads as {0, 0}, which a
    // caller can't tell from a real corner cell.
    EXPECT_EQ(g.GetCellAt(5), (ZKGridPoint{0, 0}));
    EXPECT_EQ(g.GetCellAt(-1), (ZKGridPoint{0, 0}));
    g.Reset();
    EXPECT_EQ(g.GetCellCount(), 0);

    ZKBlockRecord* record = ZKBlockRecord::Acquire();
    record->Position = {3, 3};
    ZKBlockMakeInfo info;
    info.Setup(ZKMatchPatternKind::Line4, record, ZKMatchedBlock(), {}, {2, 3}, {3, 3});
    // The record stands on {3, 3}, one of the two cells passed; the answer is the one it does not
    // stand on.
    EXPECT_EQ(info.GetOtherCell(), (ZKGridPoint{2, 3}));
    info.Setup(ZKMatchPatternKind::Line4, record, ZKMatchedBlock(), {}, ZKGridPoint::None(),
               ZKGridPoint::None());
    EXPECT_EQ(info.GetOtherCell(), ZKGridPoint::None());
    ZKBlockRecord::Release(record);
}
