// The pieces multi-cell gimmicks, the sweater and the ruler draw over their
// picture: what each shows for the block's values, the calls the render
// bridge makes on them, and where a piece is found on both boards.

#include "ZKBoardCoordinateMapper.h"
#include "ZKUIBlock.h"
#include "ZKUIBlockPieces.h"

#include "engine/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
using O = ZKUIBlockObjectType;
using P = ZKBlockComponentPush;
using T = ZKBlockType;

// Shared setup for the tests below: one world, one view pool and one 9 x 9 mapper with 78-unit
// cells. A test gets a placed view from Show, sends values or bridge calls to it, and reads the
// result through the pieces of its kind.
struct BlockPieces : ::testing::Test
{
    // Declared first, so it is destroyed last: the pool and the mapper, which are given objects of
    // this world, go before it does.
    engine::World world;
    ZKBlockViewPool pool;
    ZKBoardCoordinateMapper mapper;
    engine::Object* board = nullptr;
    BlockPieces()
    {
        world.MakeCurrent();
        engine::Object* cache = world.CreateObject("Cache");
        board = world.CreateObject("Board");
        // Both the mapper and the pool get the same board object, so the local positions the
        // mapper computes apply to the views placed under it. The constructor finishes this wiring
        // before a test can call Show.
        mapper.SetParent(board);
        mapper.SetSize(9, 9, 78, 78);
        pool.Initialize(world, cache);
        pool.SetBoardParents(board, board);
        pool.SetMapper(&mapper);
    }
    // A view showing the kind of a block of the type at cell (x, y), as the
    // render block binds and places it.
    ZKUIBlock* Show(T type, O kind, int x = 2, int y = 3)
    {
        auto* view = dynamic_cast<ZKUIBlock*>(pool.CreateAndActive());
        view->SetInfo(11);
        // Has to come before the position is set: the offset worked out here from the block type
        // is what GetOffsetPosition adds below. For a 2 x 2 or 3 x 3 picture, (x, y) is the
        // top-left cell and the offset moves the picture from there.
        view->CalcOffsetPosition(type, 0);
        view->ShowBlockObjectType(kind);
        // CellToLocal reads the mapper's mirror setting at this moment, so a test that wants the
        // mirrored board must call SetMirrorType before Show.
        view->SetLocalPosition(mapper.CellToLocal(x, y) + view->GetOffsetPosition());
        view->SetVisible(true);
        return view;
    }
    static ZKUIBlockPieces* PiecesOf(ZKUIBlock* view, O kind) { return view->FindShownPieces(kind); }
    // Writes one character per piece, '1' only if the piece's own object is active and its sprite
    // is enabled; an inactive parent is not noticed. Nothing checks count against the list, so it
    // must not exceed the number of pieces.
    static std::string ShownMask(const std::vector<engine::ui::Sprite*>& pieces, int count)
    {
        std::string s;
        for (int i = 0; i < count; ++i)
            s += pieces[i]->GetObject().IsActiveSelf() && pieces[i]->IsEnabled() ? '1' : '0';
        return s;
    }
    // Runs the world at 60 frames a second, with one frame beyond the truncated product, so that
    // the time run ends just past the time asked for. Step(0.5f) gives 30 + 1 = 31 frames.
    void Step(float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i)
            world.RunFrame(1.0f / 60.0f);
    }
};
} // namespace

// Covers the three kinds whose value is a count, and which end of the list gives way: cookies and
// bricks keep the first pieces up to the value, while locks lose the first ones.
TEST_F(BlockPieces, CountingGimmicksShowThePiecesTheirValuesLeave)
{
    struct Case
    {
        T type;
        O kind;
        P push;
        // The meaning depends on the push. For SetHP on cookies, 2 leaves two pieces, "1100"; on
        // locks, 1 removes one, "0111"; for SetValue on bricks the number is already the brick
        // count, so 6 leaves six of twelve.
        int32_t value;
        // Its length also tells ShownMask how many pieces to read, so a row has one character for
        // each piece of its kind.
        std::string shown; // piece by piece, in the list's order
    };
    const Case cases[] = {
        {T::G_CookieBox2x2, O::CookieBox2x2, P::SetHP, 2, "1100"},
        {T::G_CookieBox2x2, O::CookieBox2x2, P::SetHP, 4, "1111"},
        {T::G_CookieBox2x2, O::CookieBox2x2, P::SetHP, 0, "0000"},
        // The lock value counts the opened locks: the first ones go.
        {T::G_LockBox2x2, O::LockBox2x2, P::SetHP, 1, "0111"},
        {T::G_LockBox2x2, O::LockBox2x2, P::SetHP, 4, "0000"},
        {T::G_LockBox2x2, O::LockBox2x2, P::SetHP, 0, "1111"},
        // Three bricks per hit point.
        {T::G_IceBrickBox2x2, O::IceBrickBox2x2, P::SetValue, 6, "111111000000"},
        {T::G_IceBrickBox2x2, O::IceBrickBox2x2, P::SetValue, 12, "111111111111"},
    };
    for (const Case& c : cases)
    {
        ZKUIBlock* view = Show(c.type, c.kind);
        view->PushComponentData(c.kind, c.push, c.value, 0, 0, 0);
        ZKUIBlockPieces* pieces = PiecesOf(view, c.kind);
        ASSERT_NE(pieces, nullptr);
        EXPECT_EQ(ShownMask(pieces->GetPieces(), static_cast<int>(c.shown.size())), c.shown)
            << static_cast<int>(c.kind) << " value " << c.value;
        // No number is drawn over the pieces.
        EXPECT_FALSE(view->FindBlockObject(c.kind)->Value->GetObject().IsActiveSelf());
        // Handing the view back lets the pool use it for a later row, so the rows also check that
        // a shown kind does not carry over pieces hidden by an earlier value.
        pool.EnqueueCache(view);
    }
}

TEST_F(BlockPieces, TheLightBottleAndTheRabbitCandyBoxShowTheirHitPointsAsPictures)
{
    // Hit points sent one after another; a value the pictures do not cover
    // keeps what the one before showed.
    struct Case
    {
        const char* what;
        T type;
        O kind;
        // Sent in order to the same view, without a reset in between. That is what makes {2, 0}
        // meaningful: 2 gives "110", and 0 leaves it as it was.
        std::vector<int32_t> hps;
        std::string shown; // piece by piece, the first at the bottom / on the left
    };
    // The two kinds empty from opposite ends. A bottle keeps its first pieces, so 1 gives "100"; a
    // box keeps its last, so 1 gives "001". Values 1 to 3 have a picture; 0, 7 and 9 do not and
    // change nothing.
    const Case cases[] = {
        {"a full bottle", T::G_LightBottle, O::LightBottle, {3}, "111"},
        {"a bottle of one light", T::G_LightBottle, O::LightBottle, {1}, "100"},
        {"a bottle hit twice", T::G_LightBottle, O::LightBottle, {3, 2, 1}, "100"},
        {"an emptied bottle keeps its last light", T::G_LightBottle, O::LightBottle, {2, 0}, "110"},
        {"more hit points than lights", T::G_LightBottle, O::LightBottle, {1, 7}, "100"},
        {"a full box", T::G_RabbitCandyBox, O::RabbitCandyBox, {3}, "111"},
        {"a box hit once loses its first candy", T::G_RabbitCandyBox, O::RabbitCandyBox, {3, 2}, "011"},
        {"a box of one candy", T::G_RabbitCandyBox, O::RabbitCandyBox, {1}, "001"},
        {"an emptied box keeps its last candy", T::G_RabbitCandyBox, O::RabbitCandyBox, {1, 0}, "001"},
        {"more hit points than candies", T::G_RabbitCandyBox, O::RabbitCandyBox, {2, 9}, "011"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ZKUIBlock* view = Show(c.type, c.kind);
        for (const int32_t hp : c.hps)
            view->PushComponentData(c.kind, P::SetHP, hp, 0, 0, 0);
        ZKUIBlockPieces* pieces = PiecesOf(view, c.kind);
        ASSERT_NE(pieces, nullptr);
        // An assert rather than an expect, because ShownMask on the next line indexes the list by
        // the length of the expected string.
        ASSERT_EQ(pieces->GetPieces().size(), c.shown.size());
        EXPECT_EQ(ShownMask(pieces->GetPieces(), static_cast<int>(c.shown.size())), c.shown);
        EXPECT_FALSE(view->FindBlockObject(c.kind)->Value->GetObject().IsActiveSelf()) << "no number over them";
        // Shown again, the kind starts full.
        pool.EnqueueCache(view);
        // No hit points are pushed this time, so the full mask must come from showing the kind
        // itself and not from a value.
        ZKUIBlock* again = Show(c.type, c.kind);
        EXPECT_EQ(ShownMask(PiecesOf(again, c.kind)->GetPieces(), static_cast<int>(c.shown.size())),
                  std::string(c.shown.size(), '1'));
        pool.EnqueueCache(again);
    }
}

TEST_F(BlockPieces, TheLightShowsALampPerHitPointInItsValuesColour)
{
    struct Case
    {
        // hp is the number of lit lamps, counted from the first; value picks their picture. Both
        // travel in one InitValue push, and a value without a picture lights nothing: {4, 3} shows
        // no lamp in spite of its four hit points.
        int32_t hp, value;
        std::string lamps;
        std::string sprite; // empty: no lamp picture at all
    };
    const Case cases[] = {
        {4, 1, "111100000", "G_Balloon_Red"},
        {9, 5, "111111111", "G_Balloon_Sky"},
        {4, 3, "000000000", ""},
        {2, 2, "110000000", "G_Balloon_Green"},
    };
    for (const Case& c : cases)
    {
        ZKUIBlock* view = Show(T::G_Light3x3, O::Light3x3);
        view->PushComponentData(O::Light3x3, P::InitValue, c.hp, c.value, 0, 0);
        ZKUIBlockPieces* light = PiecesOf(view, O::Light3x3);
        ASSERT_NE(light, nullptr);
        std::vector<engine::ui::Sprite*> current;
        // GetCurrPlateSprite counts lamps from 1, so lamp k lands at index k - 1 of the list that
        // ShownMask reads. Going through it picks the lamps of the current colour, as the piece
        // list can also hold those of an old one.
        for (int k = 1; k <= ZKUIBlockPieces::kLamps; ++k)
            current.push_back(light->GetCurrPlateSprite(k));
        EXPECT_EQ(ShownMask(current, ZKUIBlockPieces::kLamps), c.lamps) << c.hp << "/" << c.value;
        if (!c.sprite.empty())
        {
            EXPECT_EQ(current[0]->GetSpriteName(), c.sprite);
        }
        pool.EnqueueCache(view);
    }
}

TEST_F(BlockPieces, ALightsLostLampsAreTheFlightOriginsAndAColourChangeFadesTheOldLamps)
{
    ZKUIBlock* view = Show(T::G_Light3x3, O::Light3x3, 3, 3);
    view->PushComponentData(O::Light3x3, P::InitValue, 4, 1, 0, 0);
    ZKUIBlockPieces* light = PiecesOf(view, O::Light3x3);
    // Lamps 3 and 4 of the 3 x 3 grid stand over the last cell of the top
    // row and the first of the middle row.
    struct Lamp
    {
        int32_t index; // from 0, as the render bridge asks
        float x, y;
    };
    // With the light's top-left cell at (3, 3), index i lies at column 3 + i % 3 and row 3 + i /
    // 3: index 2 gives (5, 3) and index 3 gives (3, 4). These indices start at 0, while
    // GetCurrPlateSprite starts at 1. Positions come back in cells, not in units of 78.
    for (const Lamp& l : {Lamp{2, 5, 3}, Lamp{3, 3, 4}, Lamp{0, 3, 3}})
    {
        ZKFloatPoint at;
        ASSERT_TRUE(view->GetBlockObjectSpritePosition(O::Light3x3, l.index, at));
        EXPECT_NEAR(at.X, l.x, 1e-3f) << l.index;
        EXPECT_NEAR(at.Y, l.y, 1e-3f) << l.index;
    }
    // Outside 1..9 the first lamp answers.
    EXPECT_EQ(light->GetCurrPlateSprite(0), light->GetCurrPlateSprite(1));
    EXPECT_EQ(light->GetCurrPlateSprite(12), light->GetCurrPlateSprite(1));

    // The view was red from value 1. The current lamp must be green, the picture of value 2, as
    // soon as the call returns, with no frame run in between.
    ASSERT_TRUE(view->PlayBlockObject(ZKBlockObjectCall::Light3x3Value, 1, 2));
    EXPECT_EQ(light->GetCurrPlateSprite(1)->GetSpriteName(), "G_Balloon_Green");
    const engine::ui::Sprite* old = nullptr;
    // The fading lamps are separate sprites in the same list, still active under the old picture
    // name. The loop keeps the last match; any one of them serves for the depth and fade checks.
    for (const engine::ui::Sprite* s : light->GetPieces())
        if (s->GetObject().IsActiveSelf() && s->GetSpriteName() == "G_Balloon_Red")
            old = s;
    ASSERT_NE(old, nullptr) << "the old colour's lamps show while they fade";
    // The old lamp has to be drawn above the new one, or its fade would be covered by the lamp
    // that replaces it.
    EXPECT_GT(old->GetDepth(), light->GetCurrPlateSprite(1)->GetDepth());
    Step(ZKUIBlockPieces::kLightFade + 0.1f);
    EXPECT_FALSE(old->GetObject().IsActiveSelf());
}

// Bit n of the mask stands for mark n. The list holds the marks of a four-colour candy at 0 to 3
// and those of a five-colour candy at 4 to 8; the type argument chooses between them, 0 for four
// and 1 for five.
TEST_F(BlockPieces, TheBigCandyShowsTheMarksOfItsMaskAndALaterTargetOnlyAddsMarks)
{
    ZKUIBlock* view = Show(T::G_BigCandy2x2, O::BigCandy2x2);
    // Red + Yellow on a candy of four colours: marks 0 and 2.
    view->PushComponentData(O::BigCandy2x2, P::InitBigCandyValueType, 0, 5, 0, 0);
    ZKUIBlockPieces* candy = PiecesOf(view, O::BigCandy2x2);
    ASSERT_NE(candy, nullptr);
    const std::vector<engine::ui::Sprite*>& marks = candy->GetPieces();
    ASSERT_EQ(marks.size(), 9u); // four, then five
    // Unlike ShownMask this asks for activity in the hierarchy, so a mark also counts as hidden
    // when a parent of it is switched off.
    auto shown = [&](size_t from, size_t count)
    {
        std::string s;
        for (size_t i = from; i < from + count; ++i)
            s += marks[i]->GetObject().IsActiveInHierarchy() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(shown(0, 4), "1010");
    EXPECT_EQ(shown(4, 5), "00000");
    // 7 is binary 111, which adds mark 1 to the 0 and 2 already shown. The mask 0 that follows
    // takes none away, so a later target can't be used to clear marks.
    candy->SetBigCandyTargetType(0, 7);
    EXPECT_EQ(shown(0, 4), "1110");
    candy->SetBigCandyTargetType(0, 0);
    EXPECT_EQ(shown(0, 4), "1110");
    // A candy of five takes the other list; a type of neither changes nothing.
    view->PushComponentData(O::BigCandy2x2, P::InitBigCandyValueType, 1, 16 | 1, 0, 0);
    EXPECT_EQ(shown(4, 5), "10001");
    EXPECT_EQ(shown(0, 4), "0000");
    view->PushComponentData(O::BigCandy2x2, P::InitBigCandyValueType, 7, 63, 0, 0);
    EXPECT_EQ(shown(4, 5), "10001");
}

TEST_F(BlockPieces, TheRulerStretchesOverItsHitPointsTowardsItsDirectionOnBothBoards)
{
    struct Case
    {
        ZKBoardMirrorType mirror;
        // direction is the value in the model, shown the one the player sees. On the mirrored
        // board 3 becomes 2 and 1 becomes 0; a direction that is not valid, such as 9, is reported
        // as -1.
        int32_t hp, direction, shown;
        // The stretch is one cell of 78 for each hit point after the first, less 28: 3 hit points
        // give 2 * 78 - 28 = 128, and 2 give 50. With one hit point, or a direction that is not
        // valid, it is 0 and the end piece is hidden. Mirroring does not alter it.
        float center;
        bool end;
    };
    const Case cases[] = {
        {ZKBoardMirrorType::None, 3, 3, 3, -28.0f + 156.0f, true},
        {ZKBoardMirrorType::None, 2, 0, 0, -28.0f + 78.0f, true},
        {ZKBoardMirrorType::None, 1, 2, 2, 0.0f, false},
        {ZKBoardMirrorType::None, 3, 9, -1, 0.0f, false},
        // The top player sees a ruler reaching right as reaching left.
        {ZKBoardMirrorType::TopBottom, 3, 3, 2, -28.0f + 156.0f, true},
        {ZKBoardMirrorType::TopBottom, 2, 1, 0, -28.0f + 78.0f, true},
    };
    for (const Case& c : cases)
    {
        // Set before Show and the push, since the view's position and the direction shown both
        // depend on it.
        mapper.SetMirrorType(c.mirror);
        ZKUIBlock* view = Show(T::G_Ruler, O::Ruler);
        view->PushComponentData(O::Ruler, P::InitInfo, c.hp, c.direction, 0, 0);
        ZKUIBlockPieces* ruler = PiecesOf(view, O::Ruler);
        ASSERT_NE(ruler, nullptr);
        EXPECT_EQ(ruler->GetRulerDirectionShown(), c.shown) << c.hp << " dir " << c.direction;
        EXPECT_FLOAT_EQ(ruler->GetRulerCenterWidth(), c.center) << c.hp << " dir " << c.direction;
        EXPECT_EQ(ruler->IsRulerEndShown(), c.end) << c.hp << " dir " << c.direction;
        pool.EnqueueCache(view);
    }
}

TEST_F(BlockPieces, ARulerThatGivesUpACellShrinksToItsNewLength)
{
    ZKUIBlock* view = Show(T::G_Ruler, O::Ruler);
    view->PushComponentData(O::Ruler, P::InitInfo, 3, 3, 0, 0);
    ZKUIBlockPieces* ruler = PiecesOf(view, O::Ruler);
    // The first argument is the new length in cells. Going from 3 to 2, the middle part runs from
    // 128 down to 50, and the first check, made before a frame runs, must still read 128.
    ASSERT_TRUE(view->PlayBlockObject(ZKBlockObjectCall::RulerMoving, 2, 0));
    // It starts at its old length and ends at the new one.
    EXPECT_FLOAT_EQ(ruler->GetRulerCenterWidth(), -28.0f + 156.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(ruler->GetRulerCenterWidth(), -28.0f + 78.0f);
    // The ruler is shown, so its own call is accepted. PlayBlockObject returns false for the
    // sweater and light calls after it because this view shows neither kind.
    EXPECT_TRUE(view->PlayBlockObject(ZKBlockObjectCall::RulerHitTween, 0, 0));
    // Calls to a kind the view does not show find nothing.
    EXPECT_FALSE(view->PlayBlockObject(ZKBlockObjectCall::SweaterValue, 1, 0));
    EXPECT_FALSE(view->PlayBlockObject(ZKBlockObjectCall::Light3x3Value, 1, 2));
}

TEST_F(BlockPieces, TheSweaterShowsItsMouseForValueOneAndItRunsInFromTheSideThePlayerSees)
{
    struct Case
    {
        ZKBoardMirrorType mirror;
        int32_t hp, value;
        const char* sprite;
        bool mouse;
        // A step is one 78-unit cell. The model's right is the top player's left, so the same call
        // moves the mouse by -78 on the mirrored board.
        float stepX; // the mouse one step right in the model
    };
    const Case cases[] = {
        {ZKBoardMirrorType::None, 2, 1, "G_Sweater02", true, 78},
        {ZKBoardMirrorType::None, 3, 0, "G_Sweater03", false, 78},
        {ZKBoardMirrorType::TopBottom, 1, 1, "G_Sweater01", true, -78},
    };
    for (const Case& c : cases)
    {
        mapper.SetMirrorType(c.mirror);
        ZKUIBlock* view = Show(T::G_Sweater, O::Sweater);
        view->PushComponentData(O::Sweater, P::InitInfo, c.hp, c.value, 0, 0);
        ZKUIBlockObject* object = view->FindBlockObject(O::Sweater);
        // The hit points choose the sweater's picture, 2 giving "G_Sweater02", while value only
        // decides whether the mouse is there.
        EXPECT_EQ(object->Sprite->GetSpriteName(), c.sprite);
        ZKUIBlockPieces* sweater = PiecesOf(view, O::Sweater);
        EXPECT_EQ(sweater->IsMouseShown(), c.mouse);
        EXPECT_FALSE(object->Value->GetObject().IsActiveSelf());
        ASSERT_TRUE(view->PlayBlockObject(ZKBlockObjectCall::SweaterMouse, 1, 0));
        // The mouse's position is read from the parent of the first piece, which is what the call
        // moves. No frame has run since the call, so the position must already be set when it
        // returns.
        const engine::Vector3 root = sweater->GetPieces()[0]->GetObject().GetTransform().GetParent()->GetLocalPosition();
        EXPECT_FLOAT_EQ(root.x, c.stepX);
        // Matters most for the row that starts with value 0: its mouse was hidden, and value 1
        // sent through the bridge has to bring it out.
        EXPECT_TRUE(view->PlayBlockObject(ZKBlockObjectCall::SweaterValue, 1, 0));
        EXPECT_TRUE(sweater->IsMouseShown());
        pool.EnqueueCache(view);
    }
}

TEST_F(BlockPieces, ALockIsFoundOverItsOwnCellOnBothBoards)
{
    struct Case
    {
        ZKBoardMirrorType mirror;
        // Locks are numbered from 0 along the rows, two to a row. Unmirrored, lock 3 is at column
        // 2 + 1 and row 3 + 1, cell (3, 4). On the mirrored board both axes turn round, so lock 1
        // moves from (3, 3) to (2, 4).
        int32_t lock;
        int x, y; // the cell it is drawn over
    };
    // The box's top-left cell is (2, 3); its pieces stand upright, so the
    // top player sees lock 0 over the model's bottom-right cell.
    const Case cases[] = {
        {ZKBoardMirrorType::None, 0, 2, 3},
        {ZKBoardMirrorType::None, 3, 3, 4},
        {ZKBoardMirrorType::TopBottom, 0, 3, 4},
        {ZKBoardMirrorType::TopBottom, 1, 2, 4},
    };
    for (const Case& c : cases)
    {
        mapper.SetMirrorType(c.mirror);
        ZKUIBlock* view = Show(T::G_LockBox2x2, O::LockBox2x2, 2, 3);
        ZKFloatPoint at;
        std::string_view sprite;
        ASSERT_TRUE(view->FindLockBoxItem(c.lock, at, sprite));
        // The position is a fractional cell, so it is rounded to the nearest one; a plain cast
        // would turn 2.999 into 2.
        EXPECT_EQ(static_cast<int>(std::lround(at.X)), c.x) << c.lock;
        EXPECT_EQ(static_cast<int>(std::lround(at.Y)), c.y) << c.lock;
        EXPECT_EQ(sprite, "G_LockBox2x2_Lock");
        // The valid indices are 0 to 3; the neighbours on both sides must be refused.
        EXPECT_FALSE(view->FindLockBoxItem(4, at, sprite));
        EXPECT_FALSE(view->FindLockBoxItem(-1, at, sprite));
        pool.EnqueueCache(view);
    }
}

TEST_F(BlockPieces, AGoalHidesItsMarkUntilItIsShownAgainAndTheWingBombTellsItsFlap)
{
    ZKUIBlock* goal = Show(T::G_FrogGoal, O::FrogGoal);
    // This turns off the sprite and not the object that holds it, so the check looks at IsEnabled.
    goal->SetGoalMarkActive(false);
    EXPECT_FALSE(goal->FindBlockObject(O::FrogGoal)->Sprite->IsEnabled());
    // No kind is excluded, so the goal itself is cleared too, and the call after it is a real new
    // showing that must enable the mark again.
    goal->ClearBlockObjectExcludeTypeInRange(O::None, 1, 63);
    goal->ShowBlockObjectType(O::FrogGoal);
    EXPECT_TRUE(goal->FindBlockObject(O::FrogGoal)->Sprite->IsEnabled());

    // The starting 0 and -1 are values the last two checks reject, so those pass only if the
    // bomb's call really writes both outputs.
    int32_t hash = 0;
    float time = -1;
    EXPECT_FALSE(goal->GetWingBombAnimationState(hash, time));
    ZKUIBlock* bomb = Show(T::G_WingBomb, O::WingBomb);
    ASSERT_TRUE(bomb->GetWingBombAnimationState(hash, time));
    EXPECT_NE(hash, 0);
    EXPECT_GE(time, 0.0f);
}

TEST_F(BlockPieces, ACandyBombSwellsWithItsHighlightAndGoesBackToItsSizeWhenStopped)
{
    ZKUIBlock* view = Show(T::CandyBomb, O::CandyBomb);
    ZKUIBlockObject* bomb = view->FindBlockObject(O::CandyBomb);
    ASSERT_NE(bomb, nullptr);
    view->SetCandyBombTween(true);
    EXPECT_TRUE(bomb->HighlightSprite->GetObject().IsActiveSelf());
    // Ten frames, enough for the swelling to be measurable. The scale is compared with 1.01 and
    // not an exact size, as the tween is still on its way.
    Step(0.15f);
    EXPECT_GT(bomb->GetObject().GetTransform().GetLocalScale().x, 1.01f);
    // Stopping must restore the scale at once, without a frame. The step after it then shows that
    // no tween is left running to change it again.
    view->SetCandyBombTween(false);
    EXPECT_FLOAT_EQ(bomb->GetObject().GetTransform().GetLocalScale().x, 1.0f);
    Step(0.15f);
    EXPECT_FLOAT_EQ(bomb->GetObject().GetTransform().GetLocalScale().x, 1.0f) << "stopped, it stays still";
    // A view without the bomb ignores the call.
    ZKUIBlock* plain = Show(T::Normal, O::Normal);
    plain->SetCandyBombTween(true);
    EXPECT_FALSE(plain->FindBlockObject(O::Normal)->HighlightSprite->GetObject().IsActiveSelf());
}

// The cookies and locks rest for a random 5 to 15 seconds, hop once and rest
// again; a hidden piece never hops; a reset puts every piece back at rest.
TEST_F(BlockPieces, CookiesAndLocksHopAfterARandomRestAndAResetStillsThem)
{
    struct Case
    {
        T type;
        O kind;
        P push;
        int32_t value;
        // Index of the one piece hidden by the value: 3 cookies leave "1110", so piece 3; 1 opened
        // lock leaves "0111", so piece 0.
        int hidden; // the piece the value hides
    };
    for (const Case c : {Case{T::G_CookieBox2x2, O::CookieBox2x2, P::SetHP, 3, 3},
                         Case{T::G_LockBox2x2, O::LockBox2x2, P::SetHP, 1, 0}})
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        ZKUIBlock* view = Show(c.type, c.kind);
        ZKUIBlockPieces* pieces = PiecesOf(view, c.kind);
        ASSERT_NE(pieces, nullptr);
        view->PushComponentData(c.kind, c.push, c.value, 0, 0, 0);
        ASSERT_EQ(pieces->GetIdleCount(), 4);
        // A few frames let the pieces draw their random rests. They are far fewer than the
        // shortest rest, so the positions recorded next are those of pieces that have not hopped
        // yet.
        Step(0.05f);
        std::vector<engine::Vector3> rest;
        for (int k = 0; k < 4; ++k)
        {
            // Recorded before the hidden piece is skipped, so that rest stays indexed by piece
            // number for the later comparisons.
            rest.push_back(pieces->GetPieces()[static_cast<size_t>(k)]->GetObject().GetTransform().GetLocalPosition());
            if (k == c.hidden)
                continue;
            // The 0.1 allows for the four frames, about 0.07 seconds, that may already have been
            // counted off the rest. A clip of -1 means the piece is resting.
            EXPECT_GE(pieces->GetIdleCountdown(k), ZKUIBlockPieces::kIdleShortest - 0.1f);
            EXPECT_LE(pieces->GetIdleCountdown(k), ZKUIBlockPieces::kIdleLongest);
            EXPECT_EQ(pieces->GetIdleClip(k), -1);
        }
        // Within the longest rest every shown piece hops, lifted off its place.
        std::vector<bool> hopped(4, false);
        // Long enough for the longest rest to run out, with ten frames more for the hop to begin:
        // 15 seconds make 910 frames. Clip 0 is the hop, and it counts only in a frame where the
        // piece is also above its resting height.
        for (int f = 0; f < static_cast<int>(ZKUIBlockPieces::kIdleLongest * 60) + 10; ++f)
        {
            world.RunFrame(1.0f / 60.0f);
            for (int k = 0; k < 4; ++k)
                if (pieces->GetIdleClip(k) == 0 &&
                    pieces->GetPieces()[static_cast<size_t>(k)]->GetObject().GetTransform().GetLocalPosition().y >
                        rest[static_cast<size_t>(k)].y)
                    hopped[static_cast<size_t>(k)] = true;
        }
        // Checks both directions: the shown pieces must have hopped and the hidden one must not
        // have.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(hopped[static_cast<size_t>(k)], k != c.hidden) << k;
        EXPECT_EQ(pieces->GetIdleCountdown(c.hidden), 0.0f);

        // Shown again, every piece rests where it was made.
        view->ClearBlockObjectExcludeTypeInRange(O::None, 1, 63);
        view->ShowBlockObjectType(c.kind);
        for (int k = 0; k < 4; ++k)
        {
            EXPECT_EQ(pieces->GetIdleClip(k), -1);
            EXPECT_EQ(pieces->GetIdleCountdown(k), 0.0f);
            EXPECT_EQ(pieces->GetPieces()[static_cast<size_t>(k)]->GetObject().GetTransform().GetLocalPosition(),
                      rest[static_cast<size_t>(k)]);
        }
    }
}

// The light's lit lamps play one clip after another, never resting; an
// unlit lamp rests.
TEST_F(BlockPieces, TheLightsLitLampsPlayClipAfterClip)
{
    ZKUIBlock* view = Show(T::G_Light3x3, O::Light3x3);
    ZKUIBlockPieces* pieces = PiecesOf(view, O::Light3x3);
    ASSERT_NE(pieces, nullptr);
    view->PushComponentData(O::Light3x3, P::InitValue, 4, 1, 0, 0);
    ASSERT_EQ(pieces->GetIdleCount(), ZKUIBlockPieces::kLamps);
    // Indexed by clip number, 1 to 3, so slot 0 stays at zero. It counts frames in which a lit
    // lamp played the clip, not how often the clip was started.
    std::vector<int> clipsSeen(4, 0);
    for (int f = 0; f < 600; ++f)
    {
        world.RunFrame(1.0f / 60.0f);
        for (int k = 0; k < ZKUIBlockPieces::kLamps; ++k)
        {
            const int clip = pieces->GetIdleClip(k);
            if (k < 4)
            {
                // The four hit points light lamps 0 to 3, which must have a clip in each of the
                // 600 frames, the first included. Being asserts, these two also keep the index
                // below within the list.
                ASSERT_GE(clip, 1) << k;
                ASSERT_LE(clip, 3) << k;
                ++clipsSeen[static_cast<size_t>(clip)];
            }
            else
                ASSERT_EQ(clip, -1) << k;
        }
    }
    // Picked at random among the three.
    for (int clip = 1; clip <= 3; ++clip)
        EXPECT_GT(clipsSeen[static_cast<size_t>(clip)], 0) << clip;
}

// The render bridge's call breaks the bricks from an index on, as a hit
// takes them; a refresh after it, or a second call, breaks them no more.
TEST_F(BlockPieces, TheBridgesIceBrickBreakBreaksTheBricksFromItsIndexOnce)
{
    ZKUIBlock* view = Show(T::G_IceBrickBox2x2, O::IceBrickBox2x2);
    ZKUIBlockPieces* pieces = PiecesOf(view, O::IceBrickBox2x2);
    ASSERT_NE(pieces, nullptr);
    view->PushComponentData(O::IceBrickBox2x2, P::SetValue, 12, 0, 0, 0);
    const auto breaking = [pieces]
    {
        std::string b;
        for (int i = 0; i < ZKUIBlockPieces::kBricks; ++i)
            b += pieces->IsBrickBreaking(i) ? '1' : '0';
        return b;
    };
    struct Call
    {
        // First brick to break; those from it to the end go together. 9 takes bricks 9, 10 and 11,
        // and a negative index works like 0, so -4 takes whatever still stands.
        int32_t from;
        int32_t refresh; // < 0: none
        std::string breaking;
        std::string standing;
    };
    // The rows run on one view and build on each other. The first leaves nine bricks; the second
    // finds none left from 9 on, and its refresh to 9 agrees with what stands; the third breaks
    // the other nine; the last finds nothing to break.
    for (const Call& c : {Call{9, -1, "000000000111", "111111111000"}, Call{9, 9, "000000000000", "111111111000"},
                          Call{-4, -1, "111111111000", "000000000000"}, Call{0, 0, "000000000000", "000000000000"}})
    {
        SCOPED_TRACE(c.from);
        ASSERT_TRUE(view->PlayBlockObject(ZKBlockObjectCall::IceBrickBreak, c.from, 0));
        if (c.refresh >= 0)
            view->PushComponentData(O::IceBrickBox2x2, P::SetValue, c.refresh, 0, 0, 0);
        EXPECT_EQ(breaking(), c.breaking);
        // A breaking brick no longer counts as standing, even in the frame it breaks: after the
        // first call the two masks are exact opposites.
        EXPECT_EQ(ShownMask(pieces->GetPieces(), ZKUIBlockPieces::kBricks), c.standing);
        // Lets the shards finish, so that the next row sees only the breaks it causes itself.
        Step(ZKUIBlockPieces::kBreakTime);
        EXPECT_EQ(breaking(), "000000000000");
    }
    // A view without a box shown takes no call.
    view->ClearBlockObjectExcludeTypeInRange(O::None, 1, 63);
    EXPECT_FALSE(view->PlayBlockObject(ZKBlockObjectCall::IceBrickBreak, 0, 0));
}

// Bricks a refresh takes away break: a shard falls and fades where each
// stood; bricks gone before do not break again.
TEST_F(BlockPieces, IceBricksTakenAwayBreakOnceWhereTheyStood)
{
    ZKUIBlock* view = Show(T::G_IceBrickBox2x2, O::IceBrickBox2x2);
    ZKUIBlockPieces* pieces = PiecesOf(view, O::IceBrickBox2x2);
    ASSERT_NE(pieces, nullptr);
    // Sets the twelve standing bricks with which the refreshes below are compared.
    view->PushComponentData(O::IceBrickBox2x2, P::SetValue, 12, 0, 0, 0);
    struct Refresh
    {
        int32_t value;
        std::string breaking;
    };
    // Only bricks that stood before a refresh and are gone after it break: 12 to 9 breaks 9 to 11,
    // 9 to 6 breaks 6 to 8. Going up to 12 puts bricks back without a break, and those can break
    // again, so 0 then breaks all twelve.
    for (const Refresh& s : {Refresh{9, "000000000111"}, Refresh{9, "000000000000"}, Refresh{6, "000000111000"},
                            Refresh{12, "000000000000"}, Refresh{0, "111111111111"}})
    {
        SCOPED_TRACE(s.value);
        view->PushComponentData(O::IceBrickBox2x2, P::SetValue, s.value, 0, 0, 0);
        std::string breaking;
        for (int i = 0; i < ZKUIBlockPieces::kBricks; ++i)
            breaking += pieces->IsBrickBreaking(i) ? '1' : '0';
        EXPECT_EQ(breaking, s.breaking);
        Step(ZKUIBlockPieces::kBreakTime);
        for (int i = 0; i < ZKUIBlockPieces::kBricks; ++i)
            EXPECT_FALSE(pieces->IsBrickBreaking(i)) << i;
    }
}
