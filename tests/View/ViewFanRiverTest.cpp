// Fans where a fall path starts, on the edge its blocks come through, and
// the river at the ends of the fall paths of a play that collects ducks.

#include "ZKBoardTextFixture.h"
#include "ZKIngameInfoData.h"
#include "ZKUIBoard.h"

#include "engine/World.h"

#include <gtest/gtest.h>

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
