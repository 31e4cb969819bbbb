// The render bridge onto the real views: a play's first board shows each of
// its blocks in its own view, on its cell, as the sprite of its kind; a tall
// board's specials twinkle inside its window only.

#include "ZKBlock.h"
#include "ZKBoardTestSupport.h"
#include "ZKIngameInfoData.h"
#include "ZKUIBlockObjectClips.h"
#include "ZKUIUtil.h"
#include "ZKViewPlayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

TEST(ViewBridge, TheFirstBoardOfAPlayShowsEveryBlockOnItsCell)
{
    ZKViewTest::ViewPlay view;
    ASSERT_TRUE(view.Start(101, 4711));
    ASSERT_TRUE(view.RunToInput());
    const ZKBoardModel& model = view.play.context.GetBoard();
    int shown = 0;
    for (int y = model.GetTop(); y < model.GetBottom(); ++y)
        for (int x = 0; x < model.GetWidth(); ++x)
        {
            const ZKBlock* b = model.GetBlock(x, y);
            if (!b || b->Uid == 0 || b->Color == ZKBlockColor::Empty || b->Color == ZKBlockColor::Unusable)
                continue;
            SCOPED_TRACE(::testing::Message() << x << "," << y);
            ZKUIBlock* v = view.ViewAt(model, x, y);
            ASSERT_NE(v, nullptr);
            EXPECT_TRUE(v->IsVisible());
            EXPECT_EQ(v->GetBlockId(), b->Uid);
            const engine::Vector3 p = v->GetTransferRoot()->GetTransform().GetLocalPosition();
            const engine::Vector2 want = view.mapper.CellToLocal(x, y) + v->GetOffsetPosition();
            EXPECT_NEAR(p.x, want.x, 0.01);
            EXPECT_NEAR(p.y, want.y, 0.01);
            const ZKUIBlockObjectType kind = GetBlockObjectType(b->Color, b->Type);
            ASSERT_TRUE(v->IsShowBlockObjectType(kind));
            const std::string& sprite = v->FindBlockObject(kind)->Sprite->GetSpriteName();
            EXPECT_FALSE(sprite.empty());
            if (kind == ZKUIBlockObjectType::Normal)
            {
                EXPECT_EQ(sprite, ZKUIUtil::GetColorBlockSpriteNameNormal(b->Color));
            }
            ++shown;
        }
    EXPECT_GE(shown, 40);
}

// A tall board's specials twinkle only inside the play window: the set-up
// switches the sparkles of the rows kept past its edge off.
TEST(ViewBridge, OnlyTheSpecialsInsideATallBoardsWindowTwinkle)
{
    ZKBoardModel model;
    SetUpBoard(model, 9, 13, 9);
    model.ClampBottom(); // the window on the top nine rows, as a stage starts
    ASSERT_TRUE(model.IsScrollable());
    for (int y = 0; y < model.GetHeight(); ++y)
        for (int x = 0; x < model.GetWidth(); ++x)
            Put(model, x, y, (x + y) % 2 ? ZKBlockColor::Red : ZKBlockColor::Green,
                x == 4 ? ZKBlockType::StripeX : ZKBlockType::Normal);
    ZKIngameInfoData info;
    ZKViewTest::ViewPlay view;
    ASSERT_TRUE(view.Attach(model, info));
    view.world.RunFrame(ZKViewTest::ViewPlay::Dt);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < model.GetHeight(); ++y)
    {
        SCOPED_TRACE(y);
        const ZKUIBlock* v = view.ViewAt(model, 4, y);
        ASSERT_NE(v, nullptr);
        const ZKUIBlockObject* stripe = v->FindBlockObject(ZKUIBlockObjectType::Stripe);
        ASSERT_TRUE(stripe && stripe->IsActive());
        const bool window = model.IsInPlayWindow(4, y);
        EXPECT_EQ(stripe->Clips->IsIdleParticleShown(), window);
        ++(window ? inside : outside);
    }
    EXPECT_GT(inside, 0);
    EXPECT_GT(outside, 0);
}

namespace
{
// Stage 101's first settled board and the first pair of neighbours whose swap
// matches (or is refused), with their render blocks and views.
struct SwapPlay
{
    ZKViewTest::ViewPlay view;
    std::pair<ZKGridPoint, ZKGridPoint> cells;
    const ZKBlock* blocks[2] = {};
    const ZKRenderBlock* renders[2] = {};
    ZKUIBlock* views[2] = {};

    ::testing::AssertionResult Start(bool matching)
    {
        if (!view.Start(101, 4711) || !view.RunToInput())
            return ::testing::AssertionFailure() << "the play did not come to the player's move";
        const auto pair = ZKIngamePlayTest::FindSwapPair(view.play.context, matching);
        if (!pair)
            return ::testing::AssertionFailure()
                   << "no pair whose swap " << (matching ? "matches" : "is refused");
        cells = *pair;
        const ZKBoardModel& model = view.play.context.GetBoard();
        blocks[0] = model.GetBlock(cells.first);
        blocks[1] = model.GetBlock(cells.second);
        for (int i = 0; i < 2; ++i)
        {
            renders[i] = view.manager.GetById(blocks[i]->Uid);
            views[i] = renders[i] ? dynamic_cast<ZKUIBlock*>(renders[i]->GetView()) : nullptr;
            if (!views[i])
                return ::testing::AssertionFailure() << "block " << i << " has no view";
        }
        return ::testing::AssertionSuccess();
    }
    // The player drags the first block onto the second.
    void Drag()
    {
        view.play.context.GetInputController().OnPressBlock(blocks[0]->Uid);
        view.play.context.GetInputController().OnDragToBlock(blocks[1]->Uid);
    }
};
} // namespace

// A swap that makes a match shows before the match does: the two blocks
// slide to each other's cells, the dragged one over the other, and only
// then do the matched blocks go.
TEST(ViewBridge, ASwapThatMatchesSlidesBothBlocksBeforeTheMatchPlays)
{
    SwapPlay swap;
    ASSERT_TRUE(swap.Start(true));
    ZKViewTest::ViewPlay& view = swap.view;
    const ZKRenderBlock* a = swap.renders[0];
    const ZKRenderBlock* b = swap.renders[1];
    const auto at = [](const ZKUIBlock& v)
    {
        const engine::Vector3 p = v.GetTransferRoot()->GetTransform().GetLocalPosition();
        return engine::Vector2{p.x, p.y} - v.GetOffsetPosition();
    };
    const engine::Vector2 cellA = view.mapper.CellToLocal(swap.cells.first.x, swap.cells.first.y);
    const engine::Vector2 cellB = view.mapper.CellToLocal(swap.cells.second.x, swap.cells.second.y);
    swap.Drag();
    int sliding = 0;
    bool halfWay = false;
    const auto others = [&]
    {
        // Any other block of the window that changed state: the match went.
        for (int i = 0; i < view.manager.GetCount(); ++i)
            if (const ZKRenderBlock* r = view.manager.GetByIndex(i);
                r && r != a && r != b && r->IsActive() &&
                r->GetCurrentStateKind() != ZKRenderBlockStateKind::Idle &&
                r->GetCurrentStateKind() != ZKRenderBlockStateKind::None)
                return true;
        return false;
    };
    for (int frame = 0; frame < 60; ++frame)
    {
        view.Frame();
        if (a->GetCurrentStateKind() != ZKRenderBlockStateKind::SwapSuccess)
        {
            if (sliding > 0)
                break;
            continue;
        }
        ++sliding;
        EXPECT_EQ(b->GetCurrentStateKind(), ZKRenderBlockStateKind::SwapSuccess) << "frame " << frame;
        EXPECT_FALSE(others()) << "the match waits for the swap, frame " << frame;
        const engine::Vector2 pa = at(*swap.views[0]);
        const engine::Vector2 pb = at(*swap.views[1]);
        // Each on the straight way between the cells, the two mirrored.
        EXPECT_NEAR(pa.x + pb.x, cellA.x + cellB.x, 0.5f);
        EXPECT_NEAR(pa.y + pb.y, cellA.y + cellB.y, 0.5f);
        const float doneA = (cellB - cellA).x != 0.0f ? (pa.x - cellA.x) / (cellB.x - cellA.x)
                                                      : (pa.y - cellA.y) / (cellB.y - cellA.y);
        halfWay = halfWay || (doneA > 0.25f && doneA < 0.75f);
    }
    EXPECT_GT(sliding, 2) << "the slide takes frames";
    EXPECT_TRUE(halfWay) << "caught between the cells";
}

namespace
{
engine::Vector3 NudgeOf(const ZKUIBlock& v)
{
    engine::Object* root = v.GetTransferRoot();
    for (size_t i = 0; i < root->GetChildCount(); ++i)
        if (root->GetChild(i)->GetName() == "ReserveSwapTransferRoot")
            return root->GetChild(i)->GetTransform().GetLocalPosition();
    ADD_FAILURE() << "no reserve-swap root";
    return {};
}
} // namespace

// A swap the rules refuse swings both blocks toward each other and back: once
// it is over, each is drawn on the cell the rules still hold it in.
TEST(ViewBridge, ARefusedSwapSwingsBothBlocksBackOntoTheirCells)
{
    SwapPlay swap;
    ASSERT_TRUE(swap.Start(false));
    const ZKBoardModel& model = swap.view.play.context.GetBoard();
    swap.Drag();
    float farthest[2] = {0, 0};
    bool refused = false;
    for (int frame = 0; frame < 120; ++frame)
    {
        swap.view.Frame();
        refused |= swap.renders[0]->GetCurrentStateKind() == ZKRenderBlockStateKind::SwapFailed;
        for (int i = 0; i < 2; ++i)
        {
            const engine::Vector3 n = NudgeOf(*swap.views[i]);
            farthest[i] = std::max(farthest[i], std::hypot(n.x, n.y));
        }
    }
    ASSERT_TRUE(refused);
    EXPECT_EQ(model.GetBlock(swap.cells.first), swap.blocks[0]) << "the rules did not swap";
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_GT(farthest[i], 10.0f) << "it swung toward the other block";
        const engine::Vector3 n = NudgeOf(*swap.views[i]);
        EXPECT_FLOAT_EQ(n.x, 0.0f);
        EXPECT_FLOAT_EQ(n.y, 0.0f);
        EXPECT_FALSE(swap.views[i]->IsReserveSwapPlaying());
        EXPECT_NE(swap.renders[i]->GetCurrentStateKind(), ZKRenderBlockStateKind::SwapFailed);
    }
}
