/*
 * Checks what hits do to gimmicks, lights, covers, overlays and walls. Most tests place a block by
 * hand at (2, 1), hit it through one of the process's hit methods and read its HP, its flags or
 * the queued render records. Where a layer has to come off, hitting and removing are separate
 * calls: the hit uses up HP, DestroyBlock or DestroySingle takes the cover off, and FinishStep
 * then runs the spread that was put off.
 */
#include "ZKProcessTestSupport.h"

#include "ZKIngameUtil.h"

namespace
{
using T = ZKBlockType;
using O = ZKBlockOverlay;
using C = ZKBlockCover;

const std::vector<std::string> Plain = {"RGPYR", "GPYRG", "PYRGP"};
} // namespace

TEST(ZKProcessHit, HitGimmickFollowsEachTypesRule)
{
    struct Case
    {
        const char* name;
        T type;
        int hp;
        bool colorHit;
        ZKBlockColor color;
        // True doesn't mean that HP was lost: the car answers true and keeps its 3 HP.
        bool answer;
        int hpAfter;
        // IsMatched after the call. In this table it is set where the hit takes HP from 1 to 0,
        // not for the brick that already starts at 0.
        bool marked;
        size_t shown; // GimmickHit records
    };
    const Case cases[] = {
        {"plain blocks take no gimmick hit", T::Normal, 0, false, ZKBlockColor::None, false, 0, false, 0},
        {"a brick loses one HP and shows it", T::G_Brick, 2, false, ZKBlockColor::None, true, 1, false, 1},
        {"a brick at its last HP is marked", T::G_Brick, 1, false, ZKBlockColor::None, true, 0, true, 1},
        {"a bomb is hit quietly", T::G_StripeBomb_X, 1, false, ZKBlockColor::None, true, 0, true, 0},
        {"a car takes nothing", T::G_Car, 3, false, ZKBlockColor::None, true, 3, false, 0},
        {"a pig refuses colour hits", T::G_Pig, 2, true, ZKBlockColor::Red, false, 2, false, 0},
        {"a pig takes a plain hit", T::G_Pig, 2, false, ZKBlockColor::None, true, 1, false, 1},
        {"a big candy ignores plain hits", T::G_BigCandy2x2, 3, false, ZKBlockColor::None, false, 3, false,
         0},
        {"a gimmick at 0 HP takes nothing", T::G_Brick, 0, false, ZKBlockColor::None, false, 0, false, 0},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        ZKBlock* b = play.Board.GetBlock(2, 1);
        b->Setup(c.type == T::Normal ? ZKBlockColor::Red : ZKBlockColor::Gimmick, c.type, O::None, C::None,
                 c.hp, 0, 0, 0, 0, 0);
        EXPECT_EQ(play.Process.HitGimmick(1, 9, b, 0.0f, false, c.colorHit, c.color), c.answer) << c.name;
        EXPECT_EQ(b->Hp, c.hpAfter) << c.name;
        EXPECT_EQ(b->IsMatched, c.marked) << c.name;
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickHit), c.shown) << c.name;
    }
}

TEST(ZKProcessHit, ALightIsHitOncePerSourceAndOnlyByItsColour)
{
    ZKProcessPlay play;
    play.Build(Plain);
    ZKBlock* light = play.Board.GetBlock(2, 1);
    light->Setup(ZKBlockColor::Gimmick, T::G_Light3x3, O::None, C::None, 3, 0, 0, 0, 0, 0);
    // The colour the light accepts comes from its Progress, so the test reads it instead of
    // assuming one. The other colour is green if the light wants red and red otherwise, so the two
    // can't be equal.
    const ZKBlockColor own = ZKIngameUtil::IndexToColor(light->Progress);
    const ZKBlockColor other = own == ZKBlockColor::Red ? ZKBlockColor::Green : ZKBlockColor::Red;
    // The wrong colour comes first, with the same source 5 as the right one. If a refused hit used
    // up the source, the next hit would cost nothing and HP would stay at 3.
    EXPECT_FALSE(play.Process.HitGimmick(1, 5, light, 0.0f, false, true, other));
    EXPECT_TRUE(play.Process.HitGimmick(1, 5, light, 0.0f, false, true, own));
    EXPECT_TRUE(play.Process.HitGimmick(1, 5, light, 0.0f, false, true, own));
    EXPECT_EQ(light->Hp, 2) << "the second hit of the same source is quiet";
    // Source 6 is new, so this hit counts and HP goes from 2 to 1. It is no colour hit, so the
    // light's colour plays no part.
    EXPECT_TRUE(play.Process.HitGimmick(1, 6, light, 0.0f, false, false, ZKBlockColor::None));
    EXPECT_EQ(light->Hp, 1);
}

TEST(ZKProcessHit, LayersComeOffOutsideIn)
{
    ZKProcessPlay play;
    play.Build(Plain);
    ZKBlock* b = play.Board.GetBlock(2, 1);
    // The overlay has 1 HP and the cover 2, so the two hits below use up the cover alone and leave
    // the overlay untouched.
    b->Setup(ZKBlockColor::Red, T::Normal, O::Jelly, C::Cement, 0, 1, 2, 0, 0, 0);
    EXPECT_TRUE(play.Process.HitBlock(0, b, 0.0f, false));
    EXPECT_EQ(b->ThirdHp, 1) << "the cover takes the hit";
    EXPECT_EQ(b->SubHp, 1) << "the overlay under it does not";
    EXPECT_TRUE(play.Process.HitBlock(0, b, 0.0f, false));
    EXPECT_TRUE(b->IsHeld) << "a layer broke in this step";
    EXPECT_TRUE(play.Process.DestroyBlock(b, 0.0f));
    EXPECT_FALSE(b->HasCover());
    EXPECT_TRUE(b->HasOverlay()) << "only the used-up cover came off";
}

TEST(ZKProcessHit, ALineHitCountsByType)
{
    struct Case
    {
        const char* name;
        T type;
        int hp;
        int hpAfter;
    };
    const Case cases[] = {
        {"a brick takes all its HP", T::G_Brick, 3, 0},
        {"a block of 100 HP or more takes none", T::G_Brick, 100, 100},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        ZKBlock* b = play.Board.GetBlock(2, 1);
        b->Setup(ZKBlockColor::Gimmick, c.type, O::None, C::None, c.hp, 0, 0, 0, 0, 0);
        ZKBlockListPool::RecordList& specials = play.Process.GetListPool()->AcquireRecordList();
        play.Process.HitBlockLayers(true, b, 0.0f, specials, false, 3);
        // At 0 HP the same call has already emptied the cell, so the colour is checked; no
        // DestroyBlock is needed after it. The block of 100 HP stays and keeps its full HP.
        if (c.hpAfter == 0)
        {
            EXPECT_EQ(b->Color, ZKBlockColor::Empty) << c.name;
        }
        else
        {
            EXPECT_EQ(b->Hp, c.hpAfter) << c.name;
        }
    }
}

TEST(ZKProcessHit, BrokenCementSpreadsOneRingAtTheEndOfTheStep)
{
    ZKProcessPlay play;
    play.Build({"RGPYR", "GPYRG", "PYRGP", "GRYPY"});
    // Three covers of 1 HP side by side: (3, 1) touches the one that is hit, (4, 1) touches only
    // (3, 1). One ring therefore reaches the second and not the third.
    for (ZKGridPoint p : {ZKGridPoint{2, 1}, ZKGridPoint{3, 1}, ZKGridPoint{4, 1}})
        play.Board.GetBlock(p)->Setup(ZKBlockColor::Red, T::Normal, O::None, C::Cement, 0, 0, 1, 0, 0, 0);
    ZKBlock* first = play.Board.GetBlock(2, 1);
    EXPECT_TRUE(play.Process.HitCover(first, 0.0f, true));
    play.Process.DestroySingle(first, 0.0f, false);
    EXPECT_FALSE(first->HasCover());
    EXPECT_TRUE(play.Board.GetBlock(3, 1)->HasCover()) << "the spread waits for the end of the step";
    // The cover on (3, 1) breaks during this call. It must not start a spread of its own, or (4,
    // 1) would lose its cover too.
    play.Process.FinishStep();
    EXPECT_FALSE(play.Board.GetBlock(3, 1)->HasCover()) << "its neighbour broke";
    EXPECT_TRUE(play.Board.GetBlock(4, 1)->HasCover()) << "the spread stops after one ring";
}

TEST(ZKProcessHit, AStripePassesWallsAndBreaksThem)
{
    ZKProcessPlay play;
    play.Build(Plain);
    // The walls stand on both sides of the stripe at (2, 1), so the blast has to run left and
    // right along the row. If it went one way only, one wall would stay and one record would be
    // queued instead of two.
    play.Board.SetWall(1, 1, ZKCellWall::LeftRight);
    play.Board.SetWall(3, 1, ZKCellWall::LeftRight);
    play.Special(2, 1, T::G_StripeBomb_X);
    ASSERT_TRUE(play.Process.HitCell(play.Board.GetBlock(2, 1), 0.0f, false, 0));
    EXPECT_FALSE(play.Board.HasWall(1, 1, ZKCellWall::LeftRight));
    EXPECT_FALSE(play.Board.HasWall(3, 1, ZKCellWall::LeftRight));
    EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::WallDestroy), 2u);
}
