// Fans where a fall path starts, on the edge its blocks come through, and
// the river at the ends of the fall paths of a play that collects ducks.

#include "ZKBoardTextFixture.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameInfoData.h"
#include "ZKSpriteRegistry.h"
#include "ZKUIBoard.h"
#include "ZKUIFulldownArrow.h"

#include "engine/World.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace
{
using D = ZKBoardDirection;
using K = ZKCellTypeObjectType;

struct FanRiver : ::testing::Test
{
    engine::World world;
    ZKBoardModel model;
    ZKBoardCoordinateMapper mapper;
    ZKIngameInfoData info;
    ZKUIBoard* board = nullptr;

    FanRiver()
    {
        world.MakeCurrent();
        board = ZKUIBoard::Create(world, nullptr);
    }
    // Every column falls the one way; a cell whose source is off the board
    // starts its path, as the generator marks it.
    void Draw(const std::vector<std::string>& rows, D from)
    {
        ZKBoardSettings settings;
        settings.HasFallDirections = true;
        DrawBoard(model, rows, 0, settings);
        const ZKGridPoint step = from == D::Top      ? ZKGridPoint{0, -1}
                                 : from == D::Bottom ? ZKGridPoint{0, 1}
                                 : from == D::Left   ? ZKGridPoint{-1, 0}
                                                     : ZKGridPoint{1, 0};
        for (int y = 0; y < model.GetHeight(); ++y)
            for (int x = 0; x < model.GetWidth(); ++x)
            {
                ZKBoardCell* c = model.GetCell(x, y);
                c->FallDirection = from;
                c->FallFrom = {x + step.x, y + step.y};
                if (ZKBoardCell* source = model.GetCell(c->FallFrom))
                    source->FallTo = {x, y};
                c->IsFanCell = model.GetCell(c->FallFrom) == nullptr;
            }
    }
    void Build(ZKBoardMirrorType mirror = ZKBoardMirrorType::None)
    {
        mapper.SetMirrorType(mirror);
        board->Initialize(&mapper, &model, mirror != ZKBoardMirrorType::None, nullptr, &info);
        board->SetBoardInfo();
    }
    void CollectDucks()
    {
        ZKMissionTarget duck;
        duck.Init(3, ZKBlockColor::Gimmick, ZKBlockType::G_Duck1x1, ZKBlockOverlay::None, ZKBlockCover::None,
                  ZKCellFloor::None, false, false);
        info.AddMissionTarget(duck);
    }
    // The cells showing a kind, as "x,y" in row order.
    std::vector<std::string> Showing(K kind) const
    {
        std::vector<std::string> out;
        for (int y = 0; y < model.GetHeight(); ++y)
            for (int x = 0; x < model.GetWidth(); ++x)
                if (board->GetCellObject(x, y)->IsShowCellTypeObjectType(kind))
                    out.push_back(std::to_string(x) + "," + std::to_string(y));
        return out;
    }
    // Where a piece is drawn from its cell's centre, in world units, and its turn.
    engine::Vector3 Offset(int x, int y, K kind) const
    {
        ZKUICellObject* v = board->GetCellObject(x, y);
        return v->GetCellTypeObject(kind)->Object->GetTransform().GetPosition() - v->GetTransform().GetPosition();
    }
    std::string SpriteOf(int x, int y, K kind) const
    {
        return board->GetCellObject(x, y)->GetCellTypeObject(kind)->Sprite->GetSpriteName();
    }
};

bool Near(engine::Vector3 a, engine::Vector3 b)
{
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
}
} // namespace

TEST_F(FanRiver, AFanSitsOnTheEdgeItsPathStartsFrom)
{
    struct Case
    {
        D from;
        ZKBoardMirrorType mirror;
        std::vector<std::string> fans;
        engine::Vector3 offset;
        const char* sprite;
        float width, height;
    };
    const auto none = ZKBoardMirrorType::None;
    const auto turned = ZKBoardMirrorType::TopBottom;
    const Case cases[] = {
        {D::Top, none, {"0,0", "1,0", "2,0"}, {0, 36, 0}, "G_Fan_T", 70, 26},
        {D::Bottom, none, {"0,2", "1,2", "2,2"}, {0, -36, 0}, "G_Fan_B", 70, 26},
        {D::Left, none, {"0,0", "0,1", "0,2"}, {-36, 0, 0}, "G_Fan_L", 26, 70},
        {D::Right, none, {"2,0", "2,1", "2,2"}, {36, 0, 0}, "G_Fan_R", 26, 70},
        // Seen from the other side the top edge is the lower one.
        {D::Top, turned, {"0,0", "1,0", "2,0"}, {0, -36, 0}, "G_Fan_B", 70, 26},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.from));
        Draw({"RGB", "GBR", "BRG"}, c.from);
        Build(c.mirror);
        EXPECT_EQ(Showing(K::Fan), c.fans);
        const int x = std::stoi(c.fans[0].substr(0, 1));
        const int y = std::stoi(c.fans[0].substr(2, 1));
        EXPECT_TRUE(Near(Offset(x, y, K::Fan), c.offset))
            << Offset(x, y, K::Fan).x << " " << Offset(x, y, K::Fan).y;
        // Sprites draw upright: the picture, not a turn, points the way.
        const engine::ui::Sprite* fan = board->GetCellObject(x, y)->GetCellTypeObject(K::Fan)->Sprite;
        EXPECT_EQ(fan->GetSpriteName(), c.sprite);
        EXPECT_EQ(fan->GetWidth(), c.width);
        EXPECT_EQ(fan->GetHeight(), c.height);
        // Every cell of a custom path still shows its arrow.
        EXPECT_EQ(Showing(K::Indicator).size(), 9u);
    }
}

TEST_F(FanRiver, NoFanWhereASupplyStandsOrWithoutCustomFalls)
{
    Draw({"RGB", "GBR", "BRG"}, D::Top);
    model.GetCell(1, 0)->GeneratorItem = ZKGeneratorItem::Duck;
    Build();
    EXPECT_EQ(Showing(K::Fan), (std::vector<std::string>{"0,0", "2,0"}));

    // A rebuild of a board without custom falls hides the old fans.
    DrawBoard(model, {"RGB", "GBR", "BRG"});
    Build();
    EXPECT_TRUE(Showing(K::Fan).empty());
    EXPECT_TRUE(Showing(K::Indicator).empty());
}

TEST_F(FanRiver, TheRiverRunsOnlyAtTheEndsOfTheFallsOfADuckPlay)
{
    // Column 1 ends over an unusable cell, column 2's end holds a harp.
    Draw({"RGB", "GBR", "B#G"}, D::Top);
    model.GetBlock(2, 2)->Setup(ZKBlockColor::Gimmick, ZKBlockType::G_Harp, ZKBlockOverlay::None,
                                ZKBlockCover::None, 1, 0, 0, 0, 0, 0);
    Build();
    EXPECT_TRUE(Showing(K::River).empty()) << "no duck to collect, no river";

    CollectDucks();
    Build();
    EXPECT_EQ(Showing(K::River), (std::vector<std::string>{"1,1", "0,2"}));
    EXPECT_EQ(SpriteOf(0, 2, K::River), "G_River_T");

    // Falling sideways the river turns with the flow.
    Draw({"RGB", "GBR", "BRG"}, D::Left);
    Build();
    EXPECT_EQ(Showing(K::River), (std::vector<std::string>{"2,0", "2,1", "2,2"}));
    EXPECT_EQ(SpriteOf(2, 1, K::River), "G_River_L");
    Build(ZKBoardMirrorType::TopBottom);
    EXPECT_EQ(SpriteOf(2, 1, K::River), "G_River_R");
}

TEST(DuckPlay, IsAPlayWhoseMissionsCountDucks)
{
    ZKIngameInfoData info;
    EXPECT_FALSE(IsDuckPlay(nullptr));
    EXPECT_FALSE(IsDuckPlay(&info));
    ZKMissionTarget red;
    red.Init(5, ZKBlockColor::Red, ZKBlockType::Normal, ZKBlockOverlay::None, ZKBlockCover::None,
             ZKCellFloor::None, false, false);
    info.AddMissionTarget(red);
    EXPECT_FALSE(IsDuckPlay(&info));
    ZKMissionTarget big;
    big.Init(1, ZKBlockColor::Gimmick, ZKBlockType::G_Duck2x2, ZKBlockOverlay::None, ZKBlockCover::None,
             ZKCellFloor::None, false, false);
    info.AddMissionTarget(big);
    EXPECT_TRUE(IsDuckPlay(&info));
}

TEST_F(FanRiver, APortalTakesThePictureOfItsSideInsteadOfATurn)
{
    struct Case
    {
        D from;
        ZKBoardMirrorType mirror;
        const char* in;
        const char* out;
        float width, height;
        engine::Vector3 inOffset;
    };
    const auto none = ZKBoardMirrorType::None;
    const auto turned = ZKBoardMirrorType::TopBottom;
    const Case cases[] = {
        {D::Top, none, "Portal_In", "Portal_Out", 78, 30, {0, -30, 0}},
        {D::Bottom, none, "Portal_In", "Portal_Out", 78, 30, {0, 30, 0}},
        {D::Left, none, "Portal_In_L", "Portal_Out_L", 30, 78, {30, 0, 0}},
        {D::Right, none, "Portal_In_R", "Portal_Out_R", 30, 78, {-30, 0, 0}},
        // Seen from the other side a fall from the left comes from the right.
        {D::Left, turned, "Portal_In_R", "Portal_Out_R", 30, 78, {-30, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.from));
        Draw({"RGB", "GBR", "BRG"}, c.from);
        model.GetCell(1, 1)->SetPortal(ZKPortalRole::Src, {1, 2});
        model.GetCell(1, 2)->SetPortal(ZKPortalRole::Dest, {1, 1});
        Build(c.mirror);
        for (const auto& [kind, y, name] : {std::tuple{K::PortalSrc, 1, c.in}, std::tuple{K::PortalDest, 2, c.out}})
        {
            const ZKUICellPiece* p = board->GetCellObject(1, y)->GetCellTypeObject(kind);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->Sprite->GetSpriteName(), name);
            // Drawn upright in the box it is seen in: nothing squeezed.
            const engine::Rect box = p->Sprite->GetWorldBounds();
            EXPECT_NEAR(box.width, c.width, 0.01f);
            EXPECT_NEAR(box.height, c.height, 0.01f);
        }
        EXPECT_TRUE(Near(Offset(1, 1, K::PortalSrc), c.inOffset))
            << Offset(1, 1, K::PortalSrc).x << " " << Offset(1, 1, K::PortalSrc).y;
    }
}

TEST_F(FanRiver, AFallArrowPointsFromTheSideItsBlocksComeFromToTheCellTheyFallInto)
{
    struct Case
    {
        D own;
        std::optional<D> link;
        ZKBoardMirrorType mirror;
        const char* name;
    };
    const auto none = ZKBoardMirrorType::None;
    const auto turned = ZKBoardMirrorType::TopBottom;
    const Case cases[] = {
        {D::Top, D::Top, none, "farrowforward_TB"},
        {D::Top, std::nullopt, none, "farrowforward_TB"},
        {D::Left, D::Left, none, "farrowforward_LR"},
        {D::Bottom, D::Bottom, none, "farrowforward_BT"},
        // In from the top, on into a cell fed from its left: out to the right.
        {D::Top, D::Left, none, "farrowturn_TR"},
        {D::Right, D::Top, none, "farrowturn_RB"},
        // A link straight back up makes no turn.
        {D::Top, D::Bottom, none, "farrowforward_TB"},
        // The turned board sees every side the other way.
        {D::Top, D::Top, turned, "farrowforward_BT"},
        {D::Top, D::Left, turned, "farrowturn_BL"},
    };
    Draw({"RGB"}, D::Top);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        mapper.SetMirrorType(c.mirror);
        board->Initialize(&mapper, &model, c.mirror != ZKBoardMirrorType::None, nullptr, &info);
        EXPECT_EQ(board->SeenFulldownArrowName(c.own, c.link ? &*c.link : nullptr), c.name);
    }
    // On a board every shown cell gets its arrow, upright and out of sight
    // until the wave plays.
    Draw({"RGB", "GBR", "BRG"}, D::Top);
    Build();
    const ZKUICellPiece* arrow = board->GetCellObject(1, 1)->GetCellTypeObject(K::Indicator);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->Sprite->GetSpriteName(), "farrowforward_TB");
    EXPECT_EQ(arrow->Object->GetTransform().GetLocalRotation().z, 0.0f);
    EXPECT_EQ(arrow->Sprite->GetAlpha(), 0.0f);
}

TEST_F(FanRiver, TheFallArrowsWaveDownEachSupplysPathOneIntervalACell)
{
    // Column 0 is fed from the top row; column 2 has a portal half-way down.
    Draw({"RGB", "GBR", "BRG", "RGB"}, D::Top);
    for (int x = 0; x < 3; ++x)
        model.GetCell(x, 0)->Generator = ZKCellGeneratorKind::Normal;
    model.GetCell(2, 1)->SetPortal(ZKPortalRole::Dest, {2, 0});
    Build();
    std::vector<std::string> delays;
    for (int y = 0; y < 4; ++y)
    {
        std::string row;
        for (int x = 0; x < 3; ++x)
            row += std::to_string(board->GetFulldownArrow(x, y)->GetDelay());
        delays.push_back(row);
    }
    // The chain stops past a portal without numbering the cells after it.
    EXPECT_EQ(delays, (std::vector<std::string>{"000", "110", "220", "330"}));
    EXPECT_EQ(board->GetFulldownArrow(0, 0)->GetIndicatorDurationFactor(), 3);
    EXPECT_FALSE(board->GetFulldownArrow(0, 0)->IsStartByHalfIndex());
    EXPECT_TRUE(board->GetFulldownArrow(1, 0)->IsStartByHalfIndex());

    // The tuning's interval is 0.1 s and its fade 2 s (a straight line).
    board->PlayFulldownArrowDirect();
    ZKUIFulldownArrow* first = board->GetFulldownArrow(0, 0);
    ZKUIFulldownArrow* fourth = board->GetFulldownArrow(0, 3);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(first->IsAlphaShown()) << "delay 0 shows at once";
    EXPECT_FALSE(fourth->IsAlphaShown());
    world.RunFrame(0.1);
    world.RunFrame(0.1);
    EXPECT_FALSE(fourth->IsAlphaShown());
    world.RunFrame(0.11);
    EXPECT_TRUE(fourth->IsAlphaShown()) << "delay 3 shows after 0.3 s";
    const float firstAlpha = board->GetCellObject(0, 0)->GetCellTypeObject(K::Indicator)->Sprite->GetAlpha();
    const float fourthAlpha = board->GetCellObject(0, 3)->GetCellTypeObject(K::Indicator)->Sprite->GetAlpha();
    EXPECT_NEAR(firstAlpha, 0.31f / 2.0f, 0.01f);
    EXPECT_GT(firstAlpha, fourthAlpha);
    // Every arrow loops for 3 intervals and the fade (2.3 s), then ends its
    // run and goes out of sight.
    for (int f = 0; f < 20; ++f)
        world.RunFrame(0.1);
    EXPECT_TRUE(first->IsPlaying()) << "2.31 s: still looping";
    for (int f = 0; f < 10; ++f)
        world.RunFrame(0.1);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_FALSE(fourth->IsPlaying());
    EXPECT_EQ(board->GetCellObject(0, 0)->GetCellTypeObject(K::Indicator)->Sprite->GetAlpha(), 0.0f);
}

TEST(FallArrow, WithNoChainToWaitForItStopsAfterItsFade)
{
    engine::World world;
    world.MakeCurrent();
    engine::Object* o = world.CreateObject("Arrow");
    auto* sprite = o->AddComponent<engine::ui::Sprite>();
    auto* arrow = o->AddComponent<ZKUIFulldownArrow>();
    arrow->Reset(sprite);
    EXPECT_FALSE(arrow->IsPlaying());
    arrow->PlayAnimation(nullptr);
    EXPECT_FLOAT_EQ(arrow->GetRemainLoopTime(), 2.0f);
    world.RunFrame(1.0);
    world.RunFrame(0.9);
    EXPECT_TRUE(arrow->IsPlaying());
    EXPECT_NEAR(sprite->GetAlpha(), 0.95f, 0.01f);
    // Out of loop time, the run under way (26 frames at 30 a second) ends.
    world.RunFrame(0.2);
    world.RunFrame(0.9);
    EXPECT_FALSE(arrow->IsPlaying());
    EXPECT_EQ(sprite->GetAlpha(), 0.0f);
}

// The arrow's run steps through its pictures at the tuning's frame rate
// (here one run a second), from its first picture or from half-way on odd
// cells, wrapping while it loops; stopped, it shows its way's still picture.
TEST(FallArrow, ItsRunStepsThroughItsPicturesAtTheTuningsRate)
{
    ZKGamePropertyData tuning;
    tuning.m_FullstepdownArrowFps = 26;
    tuning.m_FullstepdownArrowAlphaDuration = 5;
    struct Case
    {
        bool halfway;
        double seconds;
        int frame;
        const char* picture;
    };
    const Case cases[] = {
        {false, 0.0, 0, "farrowturn_TR_1"},   {false, 0.5, 13, "farrowturn_TR_4"},
        {false, 0.9, 23, "farrowturn_TR_6"},  {false, 1.1, 2, "farrowturn_TR_1"},
        {true, 0.0, 13, "farrowturn_TR_4"},   {true, 0.3, 20, "farrowturn_TR_5"},
        {true, 0.5, 0, "farrowturn_TR_1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.seconds) + (c.halfway ? " from half-way" : " from the start"));
        engine::World world;
        world.MakeCurrent();
        engine::Object* o = world.CreateObject("Arrow");
        auto* sprite = o->AddComponent<engine::ui::Sprite>();
        sprite->SetSpriteName("farrowturn_TR");
        auto* arrow = o->AddComponent<ZKUIFulldownArrow>();
        arrow->Reset(sprite);
        arrow->SetStartByHalfIndex(c.halfway);
        arrow->PlayAnimation(&tuning);
        world.RunFrame(0.0);
        if (c.seconds > 0)
            world.RunFrame(c.seconds);
        EXPECT_EQ(arrow->GetFrameIndex(), c.frame);
        EXPECT_EQ(sprite->GetSpriteName(), c.picture);
        arrow->StopAnimation();
        EXPECT_EQ(sprite->GetSpriteName(), "farrowturn_TR");
    }
    // Every picture of every way's run is drawn in the atlases.
    for (const char* way : {"farrowforward_TB", "farrowforward_BT", "farrowforward_LR", "farrowforward_RL",
                            "farrowturn_TL", "farrowturn_TR", "farrowturn_BL", "farrowturn_BR", "farrowturn_LT",
                            "farrowturn_LB", "farrowturn_RT", "farrowturn_RB"})
        for (int frame = 0; frame < ZKUIFulldownArrow::kFrameCount; ++frame)
            EXPECT_TRUE(ZKSpriteRegistry::Get().HasName(ZKUIFulldownArrow::FrameName(way, frame)))
                << ZKUIFulldownArrow::FrameName(way, frame);
}
