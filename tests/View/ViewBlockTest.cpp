// The block views: one kind per layer, the footprint's collider and offset,
// the pool that makes nothing once warm, and a drag that becomes the play's
// swap command.

#include "ZKBlock.h"
#include "ZKBoardCoordinateMapper.h"
#include "ZKIngamePlayFixture.h"
#include "ZKSpriteRegistry.h"
#include "ZKUIBlock.h"
#include "ZKUIBlockPieces.h"
#include "ZKUIBoard.h"
#include "ZKUIUtil.h"

#include "engine/World.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using O = ZKUIBlockObjectType;

// Each test starts with a fresh world and an empty pool. The world is declared before the pool, so
// it is destroyed after it, and the cache is a plain pointer to an object the world created.
struct BlockView : ::testing::Test
{
    engine::World world;
    ZKBlockViewPool pool;
    engine::Object* cache = nullptr;
    BlockView()
    {
        world.MakeCurrent();
        cache = world.CreateObject("Cache");
        pool.Initialize(world, cache);
    }
    // The pool hands out its interface type, so the cast gives null for any other kind of view;
    // the first test asserts on that before it uses the result.
    ZKUIBlock* Take() { return dynamic_cast<ZKUIBlock*>(pool.CreateAndActive()); }
};
} // namespace

// Starts with three kinds shown and then changes one layer at a time, the way a layer's picture is
// replaced: clear the layer's number range, then show the new kind. Cement is checked after each
// step because neither range may reach it.
TEST_F(BlockView, EachLayerShowsOneKindAndTheOtherLayersAreLeftAlone)
{
    ZKUIBlock* view = Take();
    ASSERT_NE(view, nullptr);
    view->SetInfo(7);
    view->ShowBlockObjectType(O::Normal);
    view->ShowBlockObjectType(O::Jelly);
    view->ShowBlockObjectType(O::Cement);
    struct Step
    {
        O show;
        int32_t low, high;
    };
    // Stripe has to push out Normal, and Brick has to push out Stripe, as they share the range 1
    // to 63. Bubble works in 10000 to 10006 and so must leave Brick standing.
    const Step steps[] = {{O::Stripe, 1, 63}, {O::Brick, 1, 63}, {O::Bubble, 10000, 10006}};
    for (const Step& s : steps)
    {
        view->ClearBlockObjectExcludeTypeInRange(s.show, s.low, s.high);
        view->ShowBlockObjectType(s.show);
        // Walks every number of the range, both ends included, so a leftover counts too: if Stripe
        // survived the Brick step the sum would be 2, not 1.
        int shownInLayer = 0;
        for (int k = s.low; k <= s.high; ++k)
            shownInLayer += view->IsShowBlockObjectType(static_cast<O>(k)) ? 1 : 0;
        EXPECT_EQ(shownInLayer, 1);
        EXPECT_TRUE(view->IsShowBlockObjectType(s.show));
        EXPECT_TRUE(view->IsShowBlockObjectType(O::Cement));
    }
    // Brick was shown in the second step; the third cleared only 10000 to 10006, so it must still
    // be there.
    EXPECT_TRUE(view->IsShowBlockObjectType(O::Brick));
    // Kinds without a look of their own make nothing.
    for (const O none : {O::None, O::BlockEnd, O::PropEnd, O::PropExtEnd})
    {
        // The view already holds objects from the steps above, so the count is compared with
        // itself before the call and not with zero.
        const int before = view->GetBlockObjectCount();
        view->ShowBlockObjectType(none);
        EXPECT_EQ(view->GetBlockObjectCount(), before);
        EXPECT_TRUE(ZKUIBlockTemplatePathOf(none).empty());
    }
    EXPECT_EQ(ZKUIBlockTemplatePathOf(O::FireCracker), "Prefab/UI/Ingame/Block/UIBlock_FireCracker");
    EXPECT_EQ(ZKUIBlockTemplatePathOf(O::SpiderWeb), "Prefab/UI/Ingame/Block/UIBlock_SpiderWeb");
    // A new block starts from nothing.
    view->SetInfo(8);
    // The view still held the objects of block 7, so a count of zero shows that taking on block 8
    // dropped them.
    EXPECT_EQ(view->GetBlockObjectCount(), 0);
}

TEST_F(BlockView, EveryBlockKindShowsItsOwnSprite)
{
    ZKUIBlock* view = Take();
    view->SetInfo(1);
    // What a and b mean depends on the push: for SetBlockInfo a is the colour and b the block
    // type, for SetHP a is the hit points, and the balloon's SetBlockType takes a colour in a.
    struct Case
    {
        O kind;
        ZKBlockComponentPush push;
        int32_t a, b;
        std::string want;
    };
    const Case cases[] = {
        {O::Normal, ZKBlockComponentPush::SetBlockInfo, static_cast<int32_t>(ZKBlockColor::Red), 0,
         ZKUIUtil::GetColorBlockSpriteNameNormal(ZKBlockColor::Red)},
        {O::Stripe, ZKBlockComponentPush::SetBlockInfo, static_cast<int32_t>(ZKBlockColor::Green),
         static_cast<int32_t>(ZKBlockType::StripeX), "item_Green_StripeX"},
        {O::Brick, ZKBlockComponentPush::SetHP, 2, 0, ZKUIUtil::GetBrickSpriteName(2)},
        {O::Jelly, ZKBlockComponentPush::SetHP, 1, 0, ZKUIUtil::GetJellySpriteName(1)},
        {O::Cement, ZKBlockComponentPush::SetHP, 1, 0, ZKUIUtil::GetCementSpriteName(1)},
        {O::Balloon, ZKBlockComponentPush::SetBlockType, static_cast<int32_t>(ZKBlockColor::Sky), 0,
         ZKUIUtil::GetBalloonSpriteName(ZKBlockColor::Sky)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        view->ShowBlockObjectType(c.kind);
        view->PushComponentData(c.kind, c.push, c.a, c.b, 0, 0);
        ASSERT_NE(view->FindBlockObject(c.kind), nullptr);
        // Without this check an empty expected name would match a sprite that was never given one,
        // and the row would pass without proving anything.
        EXPECT_FALSE(c.want.empty());
        EXPECT_EQ(view->FindBlockObject(c.kind)->Sprite->GetSpriteName(), c.want);
    }
    // A value the rules give no picture for keeps the one shown.
    view->PushComponentData(O::Cement, ZKBlockComponentPush::SetHP, 3, 0, 0, 0);
    // The table last gave Cement 1 hit point, so after the push of 3 the name for 1 must still be
    // there.
    EXPECT_EQ(view->FindBlockObject(O::Cement)->Sprite->GetSpriteName(), ZKUIUtil::GetCementSpriteName(1));
    // A kind with no value of its own shows its type's picture.
    view->CalcOffsetPosition(ZKBlockType::G_Firecracker, 0);
    // Nothing is pushed to this kind. The only hint of its picture is the block type handed to
    // CalcOffsetPosition just before, so that call has to come first.
    view->ShowBlockObjectType(O::FireCracker);
    EXPECT_EQ(view->FindBlockObject(O::FireCracker)->Sprite->GetSpriteName(),
              ZKUIUtil::GetGimmickSpriteName(ZKBlockType::G_Firecracker));
}

// A gimmick with two states shows the picture of the one it is in, a counter
// its number, and nothing else carries a number; each value is pushed into
// the same view in turn, as the render block refreshes a block.
TEST_F(BlockView, GimmicksShowTheirStatesLookAndOnlyCountersCarryANumber)
{
    using P = ZKBlockComponentPush;
    const auto red = static_cast<int32_t>(ZKBlockColor::Red);
    const auto sky = static_cast<int32_t>(ZKBlockColor::Sky);
    // piece: what the kind draws over its picture (the jewel's ribbon, the
    // mirror's top icon): "" none, "-" hidden, else its sprite.
    using T = ZKBlockType;
    struct Case
    {
        T type;
        O kind;
        P push;
        int32_t a, b;
        std::string sprite, label, piece;
    };
    // The order of the rows matters, as one view runs through them all. Normal loses its "3"
    // again, Phone goes on, off and back on, the mirror's top icon disappears at 1 hit point, and
    // the jewel's ribbon changes with its block. Grade 13 shows the same picture as grade 12.
    const Case cases[] = {
        {T::Normal, O::Normal, P::SetBlockInfo, red, 2, "item_Red", "3", ""},
        {T::Normal, O::Normal, P::SetBlockInfo, red, 0, "item_Red", "", ""},
        {T::G_Phone, O::Phone, P::SetValue, 0, 0, "G_PhoneOn", "", ""},
        {T::G_Phone, O::Phone, P::SetValue, 1, 0, "G_PhoneOff", "", ""},
        {T::G_Phone, O::Phone, P::SetValue, 0, 0, "G_PhoneOn", "", ""},
        {T::G_Cuckoo, O::Cuckoo, P::SetHP, 1, 0, "G_CuckooOff", "", ""},
        {T::G_Cuckoo, O::Cuckoo, P::SetHP, 2, 0, "G_CuckooOn", "", ""},
        {T::G_Butterfly, O::ButterFly, P::SetValue, 1, 0, "G_CandyBox05", "", ""},
        {T::G_Butterfly, O::ButterFly, P::SetValue, 0, 0, "G_CandyBox05_Hide", "", ""},
        {T::G_Oven, O::Oven, P::SetHP, 0, 0, "G_OvenOn", "", ""},
        {T::G_Oven, O::Oven, P::SetHP, 1, 0, "G_OvenOff", "", ""},
        {T::G_Mirror, O::Mirror, P::SetHP, 2, 0, "G_catmirror01", "", "G_catmirror01_Top"},
        {T::G_Mirror, O::Mirror, P::SetHP, 1, 0, "G_catmirror01", "", "-"},
        {T::G_Mushroom, O::Mushroom, P::SetHP, 3, 0, "G_MushroomNormal", "", ""},
        {T::G_Jewel, O::Jewel, P::SetBlockInfo, sky, 0, "item_Sky", "", "G_JewelRibbon_Sky"},
        {T::G_Jewel, O::Jewel, P::SetBlockInfo, red, 0, "item_Red", "", "G_JewelRibbon_Red"},
        {T::G_RainbowBomb, O::RainbowBomb, P::SetHP, 3, 0, "G_RainbowBomb_Red", "3", ""},
        {T::G_Clock, O::Clock, P::SetValue01, 4, 0, "G_Clock", "4", ""},
        // A garden piece wears its grade's picture, not the shadow under it.
        {T::G_MergeMatch, O::MergeMatch, P::SetMergeMatchType, 1, 0, "G_MergeMatch01", "", ""},
        {T::G_MergeMatch, O::MergeMatch, P::SetMergeMatchType, 5, 0, "G_MergeMatch05", "", ""},
        {T::G_MergeMatch, O::MergeMatch, P::SetMergeMatchType, 12, 0, "G_MergeMatch12", "", ""},
        {T::G_MergeMatch, O::MergeMatch, P::SetMergeMatchType, 13, 0, "G_MergeMatch12", "", ""},
    };
    ZKUIBlock* view = Take();
    view->SetInfo(1);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.kind) << " " << c.a << " " << c.b);
        view->CalcOffsetPosition(c.type, 0);
        view->ShowBlockObjectType(c.kind);
        view->PushComponentData(c.kind, c.push, c.a, c.b, 0, 0);
        const ZKUIBlockObject* o = view->FindBlockObject(c.kind);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->Sprite->GetSpriteName(), c.sprite);
        // Matching the expected name does not prove that the picture exists, so the name must also
        // be known to the registry.
        EXPECT_TRUE(ZKSpriteRegistry::Get().HasName(c.sprite));
        // An inactive label counts as no label, whatever text it still holds from an earlier row.
        const bool labelled = o->Value->GetObject().IsActiveSelf();
        EXPECT_EQ(labelled ? o->Value->GetText() : std::string(), c.label);
        const ZKUIBlockPieces* pieces = view->FindShownPieces(c.kind);
        // The view must have pieces exactly when the row names one. A hidden piece is written "-",
        // which is not empty, so its pieces must still be found. The assert also ends the test
        // before a null could be used below.
        ASSERT_EQ(pieces != nullptr, !c.piece.empty());
        if (!pieces)
            continue;
        const engine::ui::Sprite* piece = pieces->GetPieces().at(0);
        // A piece can be out of sight in two ways, by an inactive object or a disabled sprite;
        // either one reads as "-".
        const bool shown = piece->GetObject().IsActiveSelf() && piece->IsEnabled();
        EXPECT_EQ(shown ? piece->GetSpriteName() : std::string("-"), c.piece);
        if (shown)
        {
            EXPECT_TRUE(ZKSpriteRegistry::Get().HasName(c.piece));
        }
    }
    // A grey jewel greys its block and leaves the ribbon's colour.
    view->ShowBlockObjectType(O::Jewel);
    // Grey is switched for the whole view, so 1 on the block beside 0 on the ribbon shows that the
    // ribbon is left out of it.
    view->SetGrayMode(true);
    EXPECT_EQ(view->FindBlockObject(O::Jewel)->Sprite->GetGreyIntensity(), 1.0f);
    EXPECT_EQ(view->FindShownPieces(O::Jewel)->GetPieces().at(0)->GetGreyIntensity(), 0.0f);
    view->SetGrayMode(false);
    EXPECT_EQ(view->FindBlockObject(O::Jewel)->Sprite->GetGreyIntensity(), 0.0f);
}

TEST_F(BlockView, AFootprintSizesTheColliderAndOffsetsTheBlock)
{
    // The collider is 68 per cell, so three cells give 204 and two give 136. The offset leads from
    // the top-left cell's centre to the footprint's centre, half a 78 cell for each extra cell: 39
    // for two, 78 for three, with y negative because rows run downward. A footprint of several
    // cells lies one depth lower, at 20. With a non-zero owner even a 3x3 type is sized as a
    // single cell.
    struct Case
    {
        ZKBlockType type;
        uint32_t owner;
        float w, h;
        int depth;
        engine::Vector2 offset;
    };
    const Case cases[] = {
        {ZKBlockType::Normal, 0, 68, 68, 21, {0, 0}},
        {ZKBlockType::G_Light3x3, 0, 204, 204, 20, {78, -78}},
        {ZKBlockType::G_LockBox2x2, 0, 136, 136, 20, {39, -39}},
        {ZKBlockType::G_Ticket2x1, 0, 136, 68, 20, {39, 0}},
        {ZKBlockType::G_Ticket1x2, 0, 68, 136, 20, {0, -39}},
        {ZKBlockType::G_Light3x3, 5, 68, 68, 21, {0, 0}},
    };
    ZKUIBlock* view = Take();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The same view takes every row, so each footprint must fully replace the last: the final
        // row has to come back from 68 by 136 to 68 by 68.
        view->SetInfo(3);
        view->CalcOffsetPosition(c.type, c.owner);
        EXPECT_EQ(view->GetCollider()->Widget->GetWidth(), c.w);
        EXPECT_EQ(view->GetCollider()->Widget->GetHeight(), c.h);
        EXPECT_EQ(view->GetCollider()->Widget->GetDepth(), c.depth);
        EXPECT_EQ(view->GetOffsetPosition(), c.offset);
    }
}

// On the turned board the rows run upward, so an offset that always pointed down would push the
// block off its cells. A 3x3 block needs y -78 on the plain board and +78 on the turned one.
// Normal covers one cell and is the control with no offset.
TEST_F(BlockView, OnTheTurnedBoardABlockOfSeveralCellsStillCoversItsOwnCells)
{
    ZKBoardCoordinateMapper mapper;
    mapper.SetSize(9, 9, 78, 78);
    // The test gives the mapper to the pool only, before the first view is taken, so the views
    // have to get it from there.
    pool.SetMapper(&mapper);
    for (const ZKBoardMirrorType mirror : {ZKBoardMirrorType::None, ZKBoardMirrorType::TopBottom})
        for (const ZKBlockType type :
             {ZKBlockType::G_Light3x3, ZKBlockType::G_LockBox2x2, ZKBlockType::G_Ticket2x1,
              ZKBlockType::G_Ticket1x2, ZKBlockType::Normal})
        {
            SCOPED_TRACE(::testing::Message()
                         << static_cast<int>(type) << " mirror " << static_cast<int>(mirror));
            // The mirror must be set before CalcOffsetPosition, which works out the offset for the
            // board as it is turned at that moment.
            mapper.SetMirrorType(mirror);
            ZKUIBlock* view = Take();
            view->SetInfo(4);
            view->CalcOffsetPosition(type, 0);
            // Where the render block puts it: its top-left cell plus the offset.
            const engine::Vector2 drawn = mapper.CellToLocal(3, 2) + view->GetOffsetPosition();
            const engine::Vector2 want = mapper.CellAnchorToWorld(type, 3, 2);
            EXPECT_FLOAT_EQ(drawn.x, want.x);
            EXPECT_FLOAT_EQ(drawn.y, want.y);
            // Handing the view back lets the next round take it again with the previous footprint
            // still behind it, so the offset must be worked out anew each time.
            pool.EnqueueCache(view);
        }
}

TEST_F(BlockView, AWarmPoolMakesNoViewAndKeepsItsViewsActiveButHidden)
{
    std::vector<ZKIBlockView*> views;
    for (int i = 0; i < 81; ++i)
        views.push_back(pool.CreateAndActive());
    EXPECT_EQ(pool.GetCreatedCount(), 81);
    for (ZKIBlockView* v : views)
    {
        // Each view is made visible before it is parked; otherwise finding it hidden later would
        // prove nothing about the pool.
        v->SetVisible(true);
        pool.EnqueueCache(v);
    }
    EXPECT_EQ(pool.GetCount(), 81);
    for (int i = 0; i < 81; ++i)
    {
        auto* v = dynamic_cast<ZKUIBlock*>(pool.CreateAndActive());
        // A reused view is hidden by where its visible node stands, not by deactivating it: the
        // object stays active and the node sits at the hidden position until the view is shown.
        EXPECT_TRUE(v->IsActive());
        EXPECT_FALSE(v->IsVisible());
        EXPECT_EQ(v->GetVisibleNode()->GetTransform().GetLocalPosition(), ZKUIBlock::kHiddenPosition);
    }
    // The total is unchanged after 81 more requests, so each of them was served by a parked view.
    EXPECT_EQ(pool.GetCreatedCount(), 81);
}

namespace
{
// A play of the first sample stage waiting for the player's move, with a
// board view and one block view per block of its board.
struct DraggedPlay : ZKIngamePlayTest::Play
{
    // The world is the first member and is therefore destroyed after the pool. The play is the
    // base class and outlives both, which matters because the board view and the pool are given
    // pointers to its board and input controller.
    engine::World world;
    engine::Object* uiRootObject = nullptr;
    engine::ui::UIRoot* uiRoot = nullptr;
    ZKUIBoard* board = nullptr;
    ZKBoardCoordinateMapper mapper;
    ZKBlockViewPool pool;
    // Plain pointers to views taken from the pool, kept so that a test can change them all, such
    // as their swap angle.
    std::vector<ZKUIBlock*> views;

    DraggedPlay()
    {
        world.MakeCurrent();
        // An expectation and not an assert, because GoogleTest's fatal asserts cannot be used in a
        // constructor. Setup therefore carries on after a failure.
        EXPECT_TRUE(Setup(MakeStart(101), 4711, false).ok());
        context.Start();
        // The play must have come to rest before the views are made: they are placed once from the
        // model's cells, and nothing in this fixture moves them afterwards.
        RunToEnd(2000, [this] { return Kind() == ZKIngameProcessKind::InputIdle; });
        uiRootObject = world.CreateObject("UI Root");
        uiRoot = uiRootObject->AddComponent<engine::ui::UIRoot>();
        world.CreateObject("Camera", uiRootObject)->AddComponent<engine::ui::UICamera>();
        board = ZKUIBoard::Create(world, uiRootObject);
        // The fixture never sizes the mapper itself, so the board view has to be set up before the
        // mapper is used to place blocks.
        board->Initialize(&mapper, &context.GetBoard(), false);
        board->SetBoardInfo();
        pool.Initialize(world, world.CreateObject("Cache"));
        pool.SetBoardParents(board->GetBlockParent(), board->GetHighBlockParent());
        pool.SetInputController(&context.GetInputController());
        const ZKBoardModel& model = context.GetBoard();
        for (int y = 0; y < model.GetHeight(); ++y)
            for (int x = 0; x < model.GetWidth(); ++x)
                if (const ZKBlock* b = model.GetBlock(x, y); b && b->Uid != 0)
                {
                    // Empty cells and blocks with a uid of 0 are passed over and get no view.
                    auto* v = dynamic_cast<ZKUIBlock*>(pool.CreateAndActive());
                    v->SetInfo(b->Uid);
                    v->CalcOffsetPosition(b->Type, 0);
                    v->SetLocalPosition(mapper.CellToLocal(x, y));
                    v->SetVisible(true);
                    views.push_back(v);
                }
        world.RunFrame(1.0 / 60);
    }
    // The screen pixel of a cell's centre on the 720 x 1280 screen.
    engine::Vector2 Screen(ZKGridPoint p) const
    {
        const engine::Vector2 w = mapper.CellToWorld(p.x, p.y);
        // The world's origin is the middle of the screen and its y runs up, while pixels run down:
        // a world point (78, 78) becomes (438, 562).
        return {360 + w.x, 640 - w.y};
    }
    void Pointer(engine::ui::UIInput& input, engine::InputEvent::Kind kind, engine::Vector2 at, double& t)
    {
        engine::InputEvent e;
        e.kind = kind;
        e.position = at;
        // The caller's clock moves on by 0.05 before the event is sent, so the first event comes
        // at 0.05 and a whole drag of eight events ends at 0.40.
        input.Process(e, t += 0.05);
    }
    // Presses a, moves the pointer in steps onto b and lets go.
    void Drag(ZKGridPoint a, ZKGridPoint b, engine::Vector2 bend = {})
    {
        // A new input for each drag carries over no pointer state from an earlier one.
        engine::ui::UIInput input(*uiRootObject, *uiRoot);
        double t = 0;
        const engine::Vector2 from = Screen(a);
        // The bend moves only the end point, in screen pixels with y down, so the whole path tilts
        // while the press stays on the cell's centre.
        const engine::Vector2 to = Screen(b) + bend;
        Pointer(input, engine::InputEvent::Kind::PointerDown, from, t);
        // Six equal steps, the last exactly on the end point. The cast matters: in whole numbers i
        // / 6 would be 0 for the first five steps and the pointer would jump on the sixth.
        for (int i = 1; i <= 6; ++i)
            Pointer(input, engine::InputEvent::Kind::PointerMove,
                    from + (to - from) * (static_cast<float>(i) / 6), t);
        Pointer(input, engine::InputEvent::Kind::PointerUp, to, t);
    }
    // Press and release on the same pixel. Each tap has its own input, so a selection that lasts
    // from one tap to the next must be kept outside it.
    void Tap(ZKGridPoint p)
    {
        engine::ui::UIInput input(*uiRootObject, *uiRoot);
        double t = 0;
        Pointer(input, engine::InputEvent::Kind::PointerDown, Screen(p), t);
        Pointer(input, engine::InputEvent::Kind::PointerUp, Screen(p), t);
        // Taps reach the play with its next frame.
        const ZKIngameFrame frame;
        context.Update(frame);
    }
    // The first pair of neighbours, from the top left, whose swap matches.
    std::optional<std::pair<ZKGridPoint, ZKGridPoint>> MatchingPair()
    {
        ZKBoardModel& model = context.GetBoard();
        ZKMatchFinder& finder = context.GetMatchFinder();
        // Only right-hand neighbours are tried, row by row, so the first cell of the result is the
        // left one and a drag along the pair runs right. The bound x + 1 keeps the neighbour on
        // the board.
        for (int y = 0; y < model.GetHeight(); ++y)
            for (int x = 0; x + 1 < model.GetWidth(); ++x)
            {
                const ZKBlock* l = model.GetBlock(x, y);
                const ZKBlock* r = model.GetBlock(x + 1, y);
                // Merging pairs and special swap pairs are left out, so the swap found is one that
                // goes through by matching. When no pair fits, the result is empty and the tests
                // assert on that.
                if (l && r && l->IsMovable() && r->IsMovable() &&
                    !finder.IsMergePairAny({x, y}, {x + 1, y}) && !finder.IsSwapPairAny({x, y}, {x + 1, y}) &&
                    finder.CanSwap({x, y}, {x + 1, y}))
                    return std::pair{ZKGridPoint{x, y}, ZKGridPoint{x + 1, y}};
            }
        return std::nullopt;
    }
};
} // namespace

TEST(ViewInput, DraggingABlockOntoItsNeighbourSendsTheSwapToThePlay)
{
    DraggedPlay play;
    ASSERT_EQ(play.Kind(), ZKIngameProcessKind::InputIdle);
    const auto pair = play.MatchingPair();
    ASSERT_TRUE(pair);
    // Read before the drag, because afterwards another block stands on the first cell.
    const uint32_t moved = play.context.GetBoard().GetBlock(pair->first)->Uid;
    play.Drag(pair->first, pair->second);
    // The assert guards the next line, which reads the first recorded command.
    ASSERT_EQ(play.CountRecorded(ZKPlayCommandKind::SwapBlock), 1);
    EXPECT_EQ(play.context.GetCommandQueue().GetRecorded()[0].Value01, moved);
    EXPECT_EQ(play.context.GetBoard().GetBlock(pair->second)->Uid, moved);
}

// A view handed back to the pool after standing on a cell (a block that
// went) must not catch that cell's touches.
TEST(ViewInput, AViewBackInThePoolCatchesNoTouch)
{
    DraggedPlay play;
    const auto pair = play.MatchingPair();
    ASSERT_TRUE(pair);
    auto* gone = dynamic_cast<ZKUIBlock*>(play.pool.CreateAndActive());
    gone->SetInfo(999999);
    // Puts the spare view exactly over the real block's view, on the cell the drag will press.
    gone->SetLocalPosition(play.mapper.CellToLocal(pair->first.x, pair->first.y));
    gone->SetVisible(true);
    play.pool.EnqueueCache(gone);
    play.world.RunFrame(1.0 / 60);
    // The parent is checked as well as the touch, so that a parked view is shown to have left the
    // board's block parent.
    EXPECT_NE(gone->GetObject().GetTransform().GetParent(), &play.board->GetBlockParent()->GetTransform())
        << "a parked view stays off the board";
    play.Drag(pair->first, pair->second);
    EXPECT_EQ(play.CountRecorded(ZKPlayCommandKind::SwapBlock), 1);
}

TEST(ViewInput, ADragThatLeavesTheSwapAngleSwapsNothing)
{
    DraggedPlay play;
    const auto pair = play.MatchingPair();
    ASSERT_TRUE(pair);
    // Inside the neighbour's cell a drag is at most 45 degrees off, so a
    // narrower swap angle shows the test: 28 degrees off is refused.
    for (ZKUIBlock* v : play.views)
        v->SetSwapAngle(20);
    // With neighbours 78 apart the drag ends at (56, 30) from the press, about 28 degrees off.
    // That point is still inside the neighbour's cell, whose edges are 39 from its centre, so only
    // the angle can refuse the swap.
    play.Drag(pair->first, pair->second, {-22, 30});
    EXPECT_EQ(play.CountRecorded(ZKPlayCommandKind::SwapBlock), 0);
    EXPECT_EQ(play.Kind(), ZKIngameProcessKind::InputIdle);
}

TEST(ViewInput, TappingABlockSelectsItAndTappingItsNeighbourSwapsThem)
{
    DraggedPlay play;
    const auto pair = play.MatchingPair();
    ASSERT_TRUE(pair);
    const uint32_t moved = play.context.GetBoard().GetBlock(pair->first)->Uid;
    play.Tap(pair->first);
    // The first tap must only select; a swap already recorded here would make the count after the
    // second tap meaningless.
    EXPECT_EQ(play.CountRecorded(ZKPlayCommandKind::SwapBlock), 0);
    play.Tap(pair->second);
    ASSERT_EQ(play.CountRecorded(ZKPlayCommandKind::SwapBlock), 1);
    EXPECT_EQ(play.context.GetBoard().GetBlock(pair->second)->Uid, moved);
}

// The swap's direction runs from where the block was pressed, including the
// first stretch before the pointer counts as dragging.
TEST(ViewInput, TheDragDirectionIsMeasuredFromThePressPoint)
{
    // The last two paths give opposite answers if measured from the low point (0, 10). Ending at
    // (45, -15) is 18 degrees from the press but 29 from the low point; ending at (45, 18) is 22
    // from the press but only 10 from the low point. With the limit at 20, only measuring from the
    // press gives 1 and 0 swaps.
    const struct
    {
        const char* name;
        // Screen pixels from the press point (y down), in order.
        std::vector<engine::Vector2> path;
        int swaps;
    } cases[] = {
        {"straight across", {{15, 0}, {30, 0}, {45, 0}, {55, 0}}, 1},
        // Down a little, then up onto the neighbour: 18 degrees from the press.
        {"down, then up and across", {{0, 5}, {0, 10}, {15, 5}, {30, -5}, {45, -15}}, 1},
        // Down a little, then across and down: 22 degrees from the press.
        {"down, then across and down", {{0, 5}, {0, 10}, {15, 12}, {30, 15}, {45, 18}}, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A swap changes the board, so each case needs a play of its own.
        DraggedPlay play;
        const auto pair = play.MatchingPair();
        ASSERT_TRUE(pair);
        for (ZKUIBlock* v : play.views)
            v->SetSwapAngle(20);
        engine::ui::UIInput input(*play.uiRootObject, *play.uiRoot);
        double t = 0;
        const engine::Vector2 from = play.Screen(pair->first);
        play.Pointer(input, engine::InputEvent::Kind::PointerDown, from, t);
        // Each step is added to the press point, not to the step before it, so the table's numbers
        // are places and not movements.
        for (const engine::Vector2 step : c.path)
            play.Pointer(input, engine::InputEvent::Kind::PointerMove, from + step, t);
        play.Pointer(input, engine::InputEvent::Kind::PointerUp, from + c.path.back(), t);
        EXPECT_EQ(play.CountRecorded(ZKPlayCommandKind::SwapBlock), c.swaps);
    }
}
