// Bomb gimmicks and black blocks going off, against the recording ports.

#include "ZKRenderKindScript.h"
#include "ZKRenderProcessors.h"

#include <gmock/gmock.h>

using namespace ZKRenderTest;
using ::testing::ElementsAreArray;

namespace
{
using C = ZKBlockColor;

// The same 4 by 3 board as for the other specials; the bombs here all go off at (1,2), in its last
// row.
class RenderKindsBomb : public KindScript
{
protected:
    void SetUp() override { StartKinds(4, 3); }
};

TEST_F(RenderKindsBomb, EachBombBlastsAtItsCellAtItsFirstStepAndEndsAtTheNext)
{
    // Value and flag reach only the kinds that carry cell fields. For the wing, stripe and big
    // bombs, which carry a snapshot, they are placeholders.
    struct Case
    {
        const char* name;
        ZKRenderKind kind;
        int32_t value; // the black block's neighbour mask
        bool flag;     // a large diamond bomb; a listed black block
        std::vector<std::string> log;
    } cases[] = {
        {"a wing bomb", ZKRenderKind::ProcessGimmickWingBomb, 0, false,
         {"wing boom (1,2)", "shock 1 (1,2)", "board quake"}},
        {"a stripe bomb", ZKRenderKind::ProcessGimmickStripeBomb, 0, false,
         {"boom 5 (1,2)", "shock 2 (1,2)", "board quake"}},
        {"a big bomb", ZKRenderKind::ProcessGimmickBigBomb, 0, false,
         {"boom 5 (1,2) extended", "shock 2 (1,2) extended", "board quake"}},
        {"a large diamond bomb", ZKRenderKind::ProcessGimmickDiamondBomb, 0, true,
         {"diamond boom 9 (1,2)", "shock 2 (1,2) extended", "board quake"}},
        {"a small diamond bomb", ZKRenderKind::ProcessGimmickDiamondBomb, 0, false,
         {"small diamond boom 9 (1,2)", "shock 2 (1,2) extended", "board quake"}},
        {"a lone black block", ZKRenderKind::ProcessSpecialBlackBlock, 0, false,
         {"black boom G_BlackBoom_0 (1,2)", "shock 1 (1,2)", "board quake"}},
        {"a black block in the middle of its group", ZKRenderKind::ProcessSpecialBlackBlock, 15, true,
         {"black boom G_BlackBoom_4 (1,2) listed", "shock 1 (1,2)", "board quake"}},
        {"a black block open at the bottom", ZKRenderKind::ProcessSpecialBlackBlock, 7, false,
         {"black boom G_BlackBoom_3D (1,2)", "shock 1 (1,2)", "board quake"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        ZKRenderData* r = Manager.CreateRenderData(c.kind);
        // The cast tells the two families of data apart: it gives null for data without a
        // snapshot, which is then taken to be cell data. The second cast is unchecked, so a kind
        // with a third sort of fields would need its own branch.
        if (auto* snap = dynamic_cast<ZKRenderFields_Snapshot*>(r))
            snap->Record = Snap(1, 2);
        else
        {
            auto* cell = static_cast<ZKRenderFields_Cell*>(r);
            cell->Cell = {1, 2};
            cell->Color = C::Sky;
            cell->Value = c.value;
            cell->Flag = c.flag;
        }
        Enqueue(r);
        // Three ticks, three stages: the first logs nothing, the second at 0.017 logs the whole
        // blast, and the third leaves nothing running.
        Tick();
        EXPECT_TRUE(Log.Lines.empty());
        Tick();
        std::vector<std::string> expected;
        for (const std::string& line : c.log)
            expected.push_back("0.017 " + line);
        EXPECT_THAT(Log.Lines, ElementsAreArray(expected));
        EXPECT_EQ(Running(), 1) << "it finishes at the step after its blast";
        Tick();
        EXPECT_EQ(Running(), 0);
    }
}

// The mask has a bit per neighbour: 1 left, 2 right, 4 up, 8 down. Sprites with one or two
// neighbours are named after those present, so 5 = 1 + 4 gives 2LT. Those with three are named
// after the side that is open: 7 = 1 + 2 + 4 lacks the one below and gives 3D. The values 16 and
// -1 check that the range is tested and not just the low bits, since -1 cut to four bits would be
// 15 and pick G_BlackBoom_4.
TEST(RenderKindsBlackBlock, EveryMaskHasItsSpriteAndAMaskOutsideTheSixteenIsALoneBlock)
{
    const std::pair<int32_t, const char*> cases[] = {
        {0, "G_BlackBoom_0"},    {1, "G_BlackBoom_1L"},   {2, "G_BlackBoom_1R"},   {3, "G_BlackBoom_2RL"},
        {4, "G_BlackBoom_1U"},   {5, "G_BlackBoom_2LT"},  {6, "G_BlackBoom_2RT"},  {7, "G_BlackBoom_3D"},
        {8, "G_BlackBoom_1D"},   {9, "G_BlackBoom_2LB"},  {10, "G_BlackBoom_2RB"}, {11, "G_BlackBoom_3U"},
        {12, "G_BlackBoom_2UD"}, {13, "G_BlackBoom_3R"},  {14, "G_BlackBoom_3L"},  {15, "G_BlackBoom_4"},
        {16, "G_BlackBoom_0"},   {-1, "G_BlackBoom_0"}};
    for (const auto& [mask, sprite] : cases)
        EXPECT_EQ(ZKBlackBlockBoomSprite(mask), sprite) << mask;
}
} // namespace
