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

// A swap that makes a match shows before the match does: the two blocks
// slide to each other's cells, the dragged one over the other, and only
// then do the matched blocks go.
TEST(ViewBridge, ASwapThatMatchesSlidesBothBlocksBeforeTheMatchPlays)
{
    ZKViewTest::ViewPlay view;
    ASSERT_TRUE(view.Start(101, 4711));
    ASSERT_TRUE(view.RunToInput());
    ZKIngameContext& context = view.play.context;
    const auto pair = ZKIngamePlayTest::FindSwapPair(context, true);
    ASSERT_TRUE(pair);
    const ZKBoardModel& model = context.GetBoard();
    const uint32_t uidA = model.GetBlock(pair->first)->Uid;
    const uint32_t uidB = model.GetBlock(pair->second)->Uid;
    const ZKRenderBlock* a = view.manager.GetById(uidA);
    const ZKRenderBlock* b = view.manager.GetById(uidB);
    ASSERT_TRUE(a && b);
    const auto at = [&](const ZKRenderBlock& r)
    {
        auto* v = dynamic_cast<ZKUIBlock*>(r.GetView());
        const engine::Vector3 p = v->GetTransferRoot()->GetTransform().GetLocalPosition();
        return engine::Vector2{p.x, p.y} - v->GetOffsetPosition();
    };
    const engine::Vector2 cellA = view.mapper.CellToLocal(pair->first.x, pair->first.y);
    const engine::Vector2 cellB = view.mapper.CellToLocal(pair->second.x, pair->second.y);
    context.GetInputController().OnPressBlock(uidA);
    context.GetInputController().OnDragToBlock(uidB);
    int sliding = 0;
    bool halfWay = false;
    const auto others = [&]
    {
        // Any other block of the window that changed state: the match went.
        for (int i = 0; i < view.manager.GetCount(); ++i)
            if (const ZKRenderBlock* r = view.manager.GetByIndex(i); r && r != a && r != b && r->IsActive() &&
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
        const engine::Vector2 pa = at(*a);
        const engine::Vector2 pb = at(*b);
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
    ZKViewTest::ViewPlay view;
    ASSERT_TRUE(view.Start(101, 4711));
    ASSERT_TRUE(view.RunToInput());
    ZKIngameContext& context = view.play.context;
    const auto pair = ZKIngamePlayTest::FindSwapPair(context, false);
    ASSERT_TRUE(pair);
    const ZKBoardModel& model = context.GetBoard();
    const ZKBlock* blocks[] = {model.GetBlock(pair->first), model.GetBlock(pair->second)};
    const ZKRenderBlock* rbs[] = {view.manager.GetById(blocks[0]->Uid), view.manager.GetById(blocks[1]->Uid)};
    ASSERT_TRUE(rbs[0] && rbs[1]);
    const ZKUIBlock* views[] = {dynamic_cast<const ZKUIBlock*>(rbs[0]->GetView()),
                                dynamic_cast<const ZKUIBlock*>(rbs[1]->GetView())};
    ASSERT_TRUE(views[0] && views[1]);
    context.GetInputController().OnPressBlock(blocks[0]->Uid);
    context.GetInputController().OnDragToBlock(blocks[1]->Uid);
    float farthest[2] = {0, 0};
    bool refused = false;
    for (int frame = 0; frame < 120; ++frame)
    {
        view.Frame();
        refused |= rbs[0]->GetCurrentStateKind() == ZKRenderBlockStateKind::SwapFailed;
        for (int i = 0; i < 2; ++i)
        {
            const engine::Vector3 n = NudgeOf(*views[i]);
            farthest[i] = std::max(farthest[i], std::hypot(n.x, n.y));
        }
    }
    ASSERT_TRUE(refused);
    EXPECT_EQ(model.GetBlock(pair->first), blocks[0]) << "the rules did not swap";
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_GT(farthest[i], 10.0f) << "it swung toward the other block";
        const engine::Vector3 n = NudgeOf(*views[i]);
        EXPECT_FLOAT_EQ(n.x, 0.0f);
        EXPECT_FLOAT_EQ(n.y, 0.0f);
        EXPECT_FALSE(views[i]->IsReserveSwapPlaying());
        EXPECT_NE(rbs[i]->GetCurrentStateKind(), ZKRenderBlockStateKind::SwapFailed);
    }
}
