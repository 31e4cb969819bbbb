// Off-screen pictures of the board views, to look at: the first board of
// every sample stage (and one from the top PvP seat), a board holding every
// block kind with every cover, one whose cell layers break and spread in a
// play, and a tutorial's focus. Written to <build>/screens/ as PNGs; each
// test also checks that every block's cell is drawn on.

#include "ZKAtlasLibrary.h"
#include "ZKBlock.h"
#include "ZKBlockRecord.h"
#include "ZKBoardTestSupport.h"
#include "ZKBoardTextFixture.h"
#include "ZKCurve.h"
#include "ZKCurtainMissionInfo.h"
#include "ZKEffectLookView.h"
#include "ZKEffectTestKit.h"
#include "ZKIngameUtil.h"
#include "ZKIngameViewPorts.h"
#include "ZKUIBlockObjectClips.h"
#include "ZKUIIngameCurtainInfo.h"
#include "ZKUIIngameCurtainMissionIconObject.h"
#include "ZKUIBlockPieces.h"
#include "ZKUIUtil.h"
#include "ZKViewPlayFixture.h"

#include "SdlTestSupport.h"
#include "engine-sdl/SdlPlatform.h"
#include "engine/AtomicFile.h"
#include "engine/DrawList.h"
#include "engine/ui/EffectDraw.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextMetrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>

namespace
{
const engine::Color32 kClear{24, 30, 48, 255};

class ViewScreens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform = MakeOffscreenPlatform();
        ASSERT_NE(platform, nullptr);
        platform->SetFont("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0);
        atlases = std::make_unique<ZKAtlasLibrary>(*platform);
        ASSERT_TRUE(atlases->LoadFolder(ZK_BUILD_ASSETS_DIR).ok());
        ASSERT_GT(atlases->GetAtlasCount(), 0u);
    }
    // Draws the view's UI, writes it and answers the picture.
    engine::Texture2D Shoot(ZKViewTest::ViewPlay& view, const std::string& name)
    {
        engine::ui::PlatformTextMetrics metrics(*platform);
        engine::DrawList list;
        list.SetClearColor(kClear);
        engine::ui::DrawScene(*view.uiRootObject, *view.uiRoot, {}, list, *atlases, metrics);
        platform->Render(list);
        auto frame = platform->Capture();
        EXPECT_TRUE(frame.ok());
        if (!frame.ok())
            return engine::Texture2D(1, 1);
        const std::filesystem::path folder =
            std::filesystem::path(ZK_BUILD_ASSETS_DIR).parent_path() / "screens";
        std::filesystem::create_directories(folder);
        const auto file = folder / (name + ".png");
        EXPECT_TRUE(engine::AtomicFile::Write(file, frame->EncodeToPng()).ok());
        std::cout << "screen written to " << file.string() << "\n";
        return std::move(frame).value();
    }
    // Every cell of the play window that holds a block is drawn on, and
    // every picture its view shows is one the atlases hold.
    void ExpectBlocksDrawn(const ZKViewTest::ViewPlay& view, const ZKBoardModel& model,
                           const engine::Texture2D& picture)
    {
        for (int y = model.GetTop(); y < model.GetBottom(); ++y)
            for (int x = 0; x < model.GetWidth(); ++x)
            {
                const ZKBlock* b = model.GetBlock(x, y);
                if (!b || b->Color == ZKBlockColor::Empty || b->Color == ZKBlockColor::Unusable)
                    continue;
                const engine::Vector2 w = view.mapper.CellToWorld(x, y);
                const int px = static_cast<int>(360 + w.x);
                const int py = static_cast<int>(640 - w.y);
                if (px < 0 || py < 0 || px >= picture.GetWidth() || py >= picture.GetHeight())
                    continue;
                const engine::Color32 c = picture.GetPixel(px, py);
                EXPECT_FALSE(c.r == kClear.r && c.g == kClear.g && c.b == kClear.b) << x << "," << y;
                // The other cells of a block of several are drawn by their head.
                if (b->OwnerUid != 0)
                    continue;
                const ZKUIBlock* v = view.ViewAt(model, x, y);
                ASSERT_NE(v, nullptr) << x << "," << y;
                // A gimmick or a coloured block is never a blank cell.
                const bool shown = b->Type > ZKBlockType::Normal ||
                                   GetBlockObjectType(b->Color, b->Type) != ZKUIBlockObjectType::None;
                int pictures = 0;
                for (const ZKUIBlockObjectType kind :
                     {GetBlockObjectType(b->Color, b->Type), GetOverlayObjectType(b->Overlay),
                      GetCoverObjectType(b->Cover)})
                {
                    const ZKUIBlockObject* o = v->FindBlockObject(kind);
                    if (kind == ZKUIBlockObjectType::None || !o || !o->IsActive())
                        continue;
                    std::vector<const engine::ui::Sprite*> drawn{o->Sprite};
                    if (o->Pieces)
                        for (const engine::ui::Sprite* piece : o->Pieces->GetPieces())
                            if (piece->GetObject().IsActiveInHierarchy() && piece->IsEnabled())
                                drawn.push_back(piece);
                    for (const engine::ui::Sprite* s : drawn)
                    {
                        engine::ui::SpriteFrame frame;
                        EXPECT_TRUE(atlases->FindSprite(s->GetAtlas(), s->GetSpriteName(), frame))
                            << "kind " << static_cast<int>(kind) << " at " << x << "," << y << ": "
                            << s->GetAtlas() << " / " << s->GetSpriteName();
                        pictures += s->IsEnabled() && !s->GetSpriteName().empty();
                    }
                }
                if (shown)
                {
                    EXPECT_GT(pictures, 0) << "type " << static_cast<int>(b->Type) << " at " << x << "," << y
                                           << " draws nothing";
                }
            }
    }

    std::unique_ptr<engine::SdlPlatform> platform;
    std::unique_ptr<ZKAtlasLibrary> atlases;
};
} // namespace

TEST_F(ViewScreens, TheFirstBoardOfEverySampleStage)
{
    const auto& stages = ZKIngamePlayTest::Tables::Get().Stages->Datas;
    int shot = 0;
    for (const auto& [uid, stage] : stages)
    {
        // A PvP map starts only as a match of two players (stage 107 from
        // the top seat stands for the turned board).
        if (stage->StageMode == ZKStageMode::Pvp)
            continue;
        SCOPED_TRACE("stage " + std::to_string(uid));
        ZKViewTest::ViewPlay view;
        ASSERT_TRUE(view.Start(uid, 4711));
        ASSERT_TRUE(view.RunToInput());
        const engine::Texture2D picture = Shoot(view, "stage-" + std::to_string(uid));
        ExpectBlocksDrawn(view, view.play.context.GetBoard(), picture);
        ++shot;
    }
    EXPECT_GT(shot, 0);
}

TEST_F(ViewScreens, ABoardOfEveryBlockKindAndCover)
{
    ZKBoardModel model;
    SetUpBoard(model, 9, 13);
    std::vector<std::pair<ZKBlockColor, ZKBlockType>> kinds;
    for (const ZKBlockColor c :
         {ZKBlockColor::HpHeart, ZKBlockColor::Red, ZKBlockColor::Green, ZKBlockColor::Purple,
          ZKBlockColor::Yellow, ZKBlockColor::Sky, ZKBlockColor::Orange, ZKBlockColor::Black})
        kinds.emplace_back(c, ZKBlockType::Normal);
    for (const ZKBlockType t : {ZKBlockType::Fish, ZKBlockType::StripeX, ZKBlockType::StripeY,
                                ZKBlockType::Diagonal, ZKBlockType::CandyBomb, ZKBlockType::CandyBombExt})
        kinds.emplace_back(t == ZKBlockType::CandyBombExt ? ZKBlockColor::Gimmick : ZKBlockColor::Purple, t);
    for (int t = static_cast<int>(ZKBlockType::CandyBombExt) + 1; t < static_cast<int>(ZKBlockType::G_End);
         ++t)
        if (!ZKBlock::IsMultiCellType(static_cast<ZKBlockType>(t)))
            kinds.emplace_back(ZKBlockColor::Gimmick, static_cast<ZKBlockType>(t));
    size_t next = 0;
    for (int y = 0; y < model.GetHeight() && next < kinds.size(); ++y)
        for (int x = 0; x < model.GetWidth() && next < kinds.size(); ++x, ++next)
            model.GetBlock(x, y)->Setup(kinds[next].first, kinds[next].second, ZKBlockOverlay::None,
                                        ZKBlockCover::None, 1, 0, 0, 5, 0, 0);
    // The covers, each over a plain block on the last row.
    const ZKBlockOverlay overlays[] = {ZKBlockOverlay::SpiderWeb, ZKBlockOverlay::Jelly,
                                       ZKBlockOverlay::Freeze,    ZKBlockOverlay::Bubble,
                                       ZKBlockOverlay::ColorBox,  ZKBlockOverlay::IceBrick};
    const int last = model.GetHeight() - 1;
    for (int i = 0; i < 6; ++i)
        model.GetBlock(i, last)->Setup(ZKBlockColor::Green, ZKBlockType::Normal, overlays[i],
                                       ZKBlockCover::None, 1, 1, 0, 0, 0,
                                       static_cast<int>(ZKBlockColor::Orange));
    model.GetBlock(6, last)->Setup(ZKBlockColor::Yellow, ZKBlockType::Normal, ZKBlockOverlay::None,
                                   ZKBlockCover::Cement, 1, 0, 1, 0, 0, 0);
    ASSERT_LE(next, static_cast<size_t>(model.GetWidth() * 8)) << "the board is too small for every kind";
    // The blocks of several cells below them, each head owning its other cells.
    // Values that show their pieces: a red light of four lamps, three
    // cookies, six ice bricks, the marks of red and yellow, three locks.
    struct Large
    {
        ZKBlockType type;
        ZKGridPoint at;
        int hp, a, b;
    };
    const Large large[] = {
        {ZKBlockType::G_Light3x3, {0, 8}, 4, 1, 0},     {ZKBlockType::G_Duck2x2, {3, 8}, 2, 3, 0},
        {ZKBlockType::G_CookieBox2x2, {5, 8}, 3, 3, 0}, {ZKBlockType::G_IceBrickBox2x2, {7, 8}, 2, 3, 0},
        {ZKBlockType::G_BigCandy2x2, {3, 10}, 2, 0, 5}, {ZKBlockType::G_LockBox2x2, {5, 10}, 2, 1, 0},
        {ZKBlockType::G_Ticket1x2, {7, 10}, 2, 3, 0},   {ZKBlockType::G_Ticket2x1, {0, 11}, 2, 3, 0},
    };
    for (const auto& [type, at, hp, a, b] : large)
    {
        ZKBlock* head = model.GetBlock(at);
        head->Setup(ZKBlockColor::Gimmick, type, ZKBlockOverlay::None, ZKBlockCover::None, hp, 0, 0, a, b, 0);
        const ZKGridPoint size = GetBlockFootprint(type);
        for (int dy = 0; dy < size.y; ++dy)
            for (int dx = 0; dx < size.x; ++dx)
                if (dx != 0 || dy != 0)
                {
                    ZKBlock* part = model.GetBlock(at.x + dx, at.y + dy);
                    ZKIngameUtil::CopyBlock(part, head);
                    part->OwnerUid = head->Uid;
                    head->AddLinkedId(part->Uid);
                }
    }
    // On the free row under the kinds: a car road from its car to its goal,
    // a curtain and a portal's two ends.
    Put(model, 1, 7, ZKBlockColor::Gimmick, ZKBlockType::G_Car, 1);
    Put(model, 4, 7, ZKBlockColor::Gimmick, ZKBlockType::G_CarGoal, 1);
    ASSERT_TRUE(model.AddCarRoad({{1, 7}, {2, 7}, {3, 7}, {4, 7}}));
    auto curtain = std::make_unique<ZKCurtainMissionInfo>();
    curtain->Set(1, 5, 7, 2, 1);
    curtain->AddRequirement(ZKBlockColor::Sky, 4);
    model.AddCurtain(std::move(curtain));
    model.GetCell(7, 7)->SetPortal(ZKPortalRole::Src, {8, 7});
    model.GetCell(8, 7)->SetPortal(ZKPortalRole::Dest, {7, 7});
    // Floors under some of them.
    model.GetCell(7, last)->Floor = ZKCellFloor::Jam;
    model.GetCell(8, last)->Floor = ZKCellFloor::Ice;
    model.GetCell(8, last)->SetRemainCount(1);
    ZKIngameInfoData info;
    ZKViewTest::ViewPlay view;
    ASSERT_TRUE(view.Attach(model, info));
    view.world.RunFrame(ZKViewTest::ViewPlay::Dt);
    const engine::Texture2D picture = Shoot(view, "every-block-kind");
    ExpectBlocksDrawn(view, model, picture);
}

TEST_F(ViewScreens, AFirstBoardSeenFromTheTopPvpSeat)
{
    // A stage with two-by-two blocks, so the turned footprints show.
    ZKViewTest::ViewPlay view;
    view.mapper.SetMirrorType(ZKBoardMirrorType::TopBottom);
    ASSERT_TRUE(view.Start(107, 4711));
    ASSERT_TRUE(view.RunToInput());
    const engine::Texture2D picture = Shoot(view, "stage-107-turned");
    ExpectBlocksDrawn(view, view.play.context.GetBoard(), picture);
}

// A tutorial's focus on three cells of the first sample stage: the rest of
// the board and what lies around it dimmed; written to tutorial-focus.png.
TEST_F(ViewScreens, ATutorialFocusDimsAllButItsCells)
{
    ZKViewTest::ViewPlay view;
    ASSERT_TRUE(view.Start(101, 4711));
    ASSERT_TRUE(view.RunToInput());
    const int row = view.play.context.GetBoard().GetTop() + 4;
    // The picture's brightness at a point: at a focus cell's centre, at a
    // cell away from the focus and above the board's outline.
    const auto light = [&](const engine::Texture2D& picture, engine::Vector2 w)
    {
        const engine::Color32 c = picture.GetPixel(static_cast<int>(360 + w.x), static_cast<int>(640 - w.y));
        return c.r + c.g + c.b;
    };
    const engine::Vector2 focus = view.mapper.CellToWorld(4, row);
    const engine::Vector2 away = view.mapper.CellToWorld(0, row - 3);
    const engine::Vector2 beyond =
        view.mapper.CellToWorld(4, view.play.context.GetBoard().GetTop()) + engine::Vector2{0, 85};
    const engine::Texture2D before = Shoot(view, "tutorial-focus");
    view.board->ShowTutorialFocusLockerAll({{3, row}, {4, row}, {5, row}, {4, row + 1}});
    view.world.RunFrame(ZKViewTest::ViewPlay::Dt);
    const engine::Texture2D after = Shoot(view, "tutorial-focus");
    EXPECT_EQ(light(after, focus), light(before, focus));
    EXPECT_LT(light(after, away) * 2, light(before, away));
    EXPECT_LT(light(after, beyond), light(before, beyond));

    // The dim's pieces are see-through: a pixel two of them cover is dimmed
    // twice (a darker line), one none covers not at all. Counted on the
    // pixels the back end cuts each piece's quad to.
    engine::ui::PlatformTextMetrics metrics(*platform);
    engine::DrawList list;
    engine::ui::DrawScene(*view.uiRootObject, *view.uiRoot, {}, list, *atlases, metrics);
    const engine::Color32 shade{8, 10, 26, 179};
    std::vector<uint8_t> covered(720 * 1280, 0);
    int pieces = 0;
    for (const auto& c : list.GetCommands())
    {
        if (c.kind != engine::DrawList::Kind::Quad || !(c.color == shade))
            continue;
        ++pieces;
        const int x0 = std::max(0, static_cast<int>(c.rect.x)), y0 = std::max(0, static_cast<int>(c.rect.y));
        const int x1 = std::min(720, static_cast<int>(c.rect.x) + static_cast<int>(c.rect.width));
        const int y1 = std::min(1280, static_cast<int>(c.rect.y) + static_cast<int>(c.rect.height));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                ++covered[static_cast<size_t>(y) * 720 + static_cast<size_t>(x)];
    }
    EXPECT_GT(pieces, 80) << "the board's corners and the four edges";
    const ZKBoardModel& model = view.play.context.GetBoard();
    const auto pixelOf = [](engine::Vector2 w) { return engine::Vector2{360 + w.x, 640 - w.y}; };
    const engine::Vector2 topLeft = pixelOf(view.mapper.CellToWorld(0, model.GetTop()));
    const engine::Vector2 bottomRight =
        pixelOf(view.mapper.CellToWorld(model.GetWidth() - 1, model.GetBottom() - 1));
    const engine::Vector2 focusTopLeft = pixelOf(view.mapper.CellToWorld(3, row));
    const engine::Vector2 focusBottomRight = pixelOf(view.mapper.CellToWorld(5, row + 1));
    const float half = static_cast<float>(ZKUIBoard::kUICellSize) / 2;
    int twice = 0, bare = 0;
    for (int y = 0; y < 1280; ++y)
        for (int x = 0; x < 720; ++x)
        {
            const uint8_t n = covered[static_cast<size_t>(y) * 720 + static_cast<size_t>(x)];
            twice += n > 1 ? 1 : 0;
            const auto inside = [&](engine::Vector2 a, engine::Vector2 b)
            { return x >= a.x - half && x < b.x + half && y >= a.y - half && y < b.y + half; };
            bare += n == 0 && inside(topLeft, bottomRight) && !inside(focusTopLeft, focusBottomRight) ? 1 : 0;
        }
    EXPECT_EQ(twice, 0) << "pixels dimmed twice";
    EXPECT_EQ(bare, 0) << "pixels of the board left out of the dim";
}

// The first board of stage 110 caught mid-clip: a row of blocks hit once,
// twice and three times (punch, shake and flash), two with damage looks
// of two and three hits, one popping up with its show flash and one ducking
// with its hide flash; written to block-clips.png to look at.
TEST_F(ViewScreens, BlocksCaughtInTheirStateClips)
{
    using A = ZKBlockObjectAnimKind;
    ZKViewTest::ViewPlay view;
    ASSERT_TRUE(view.Start(110, 4711));
    ASSERT_TRUE(view.RunToInput());
    const ZKBoardModel& model = view.play.context.GetBoard();
    const int row = model.GetTop() + 1;
    struct Shot
    {
        int x;
        A clip;
        int hits;
        int looks;
    };
    for (const Shot& s : {Shot{0, A::Hit01, 1, 0}, Shot{1, A::Hit02, 2, 0}, Shot{2, A::Hit03, 3, 0},
                         Shot{3, A::HitIdle02, 0, 2}, Shot{4, A::HitIdle03, 0, 3}, Shot{5, A::Show, 0, 0},
                         Shot{6, A::Hide, 0, 0}})
    {
        ZKUIBlock* v = view.ViewAt(model, s.x, row);
        ASSERT_NE(v, nullptr) << s.x;
        v->PlayBlockObjectAnimationAll(s.clip, 1, true);
        if (s.hits > 0)
            v->PlayHitEffect(s.hits);
        for (int h = 1; h <= s.looks; ++h)
            v->PlayHitIdleEffect(h);
        if (s.clip == A::Show)
            v->PlayShowEffect();
        if (s.clip == A::Hide)
            v->PlayHideEffect();
    }
    // Near the middle of the clips.
    for (int i = 0; i < 6; ++i)
        view.world.RunFrame(1.0 / 60.0);
    const engine::Texture2D picture = Shoot(view, "block-clips");
    ExpectBlocksDrawn(view, model, picture);
    for (const char* name : {"G_BlockHitFlash", "G_BlockShowFlash", "G_BlockHideFlash", "G_BlockDamage"})
    {
        engine::ui::SpriteFrame frame;
        EXPECT_TRUE(atlases->FindSprite("Atlas/IngameBlockAtlas1", name, frame)) << name;
    }
}

// The first board of stage 110 with a row caught in the middle of the other
// state clips: the possible-swap nudge, the making-special swell under its
// glow, the emotion's hop, the damage shake, the execute punch, the short and
// long moves' stretch and the show-idle breath, and a stripe twinkling at the
// row's end; written to block-clips-more.png to look at.
TEST_F(ViewScreens, BlocksCaughtInTheOtherStateClips)
{
    using A = ZKBlockObjectAnimKind;
    ZKViewTest::ViewPlay view;
    ASSERT_TRUE(view.Start(110, 4711));
    ASSERT_TRUE(view.RunToInput());
    const ZKBoardModel& model = view.play.context.GetBoard();
    const int row = model.GetTop() + 5;
    constexpr float kMiddle = 0.15f;
    const A clips[] = {A::PossibleSwap, A::MakeSpecialBlock, A::Emotion,  A::Damage,
                       A::Execute,      A::MoveShort,        A::MoveLong, A::ShowIdle};
    std::vector<ZKUIBlock*> views;
    for (int x = 0; x < 8; ++x)
    {
        ZKUIBlock* v = view.ViewAt(model, x, row);
        ASSERT_NE(v, nullptr) << x;
        // Each at a speed that brings it to its middle at the same moment.
        v->PlayBlockObjectAnimationAll(clips[x], v->GetBlockObjectAnimationLength(clips[x]) / (2 * kMiddle),
                                       true);
        views.push_back(v);
    }
    ZKUIBlock* special = view.ViewAt(model, 8, row);
    ASSERT_NE(special, nullptr);
    special->ClearBlockObjectExcludeTypeInRange(ZKUIBlockObjectType::Stripe, 1, 63);
    special->ShowBlockObjectType(ZKUIBlockObjectType::Stripe);
    special->PushComponentData(ZKUIBlockObjectType::Stripe, ZKBlockComponentPush::SetBlockInfo,
                               static_cast<int32_t>(ZKBlockColor::Sky), static_cast<int32_t>(ZKBlockType::StripeX),
                               0, 0);
    for (int i = 0; i < static_cast<int>(kMiddle * 60 + 0.5f); ++i)
        view.world.RunFrame(1.0 / 60.0);
    // Nothing of the play stopped them before the picture.
    for (int x = 0; x < 8; ++x)
    {
        const ZKBlock* b = model.GetBlock(x, row);
        const ZKUIBlockObject* o = views[static_cast<size_t>(x)]->FindBlockObject(GetBlockObjectType(b->Color, b->Type));
        ASSERT_NE(o, nullptr) << x;
        EXPECT_EQ(o->Clips->GetPlaying(), clips[x]) << x;
    }
    Shoot(view, "block-clips-more");
    engine::ui::SpriteFrame frame;
    EXPECT_TRUE(atlases->FindSprite("Atlas/IngameBlockAtlas1", "G_BlockSparkle", frame));
}

TEST_F(ViewScreens, EverySupplyImageIsAPictureOfTheAtlases)
{
    // One supply of each kind, on every cell of a 4 x 4 board.
    ZKBoardModel model;
    SetUpBoard(model, 4, 4);
    for (int item = 1; item <= 16; ++item)
        model.SetGenerator((item - 1) % 4, (item - 1) / 4, ZKCellGeneratorKind::Normal,
                           static_cast<ZKGeneratorItem>(item));
    ZKIngameInfoData info;
    ZKViewTest::ViewPlay view;
    ASSERT_TRUE(view.Attach(model, info));
    view.world.RunFrame(ZKViewTest::ViewPlay::Dt);
    Shoot(view, "supply-images");
    for (int item = 1; item <= 16; ++item)
    {
        SCOPED_TRACE(item);
        const engine::ui::Sprite* s = view.board->GetSupplyImage((item - 1) % 4, (item - 1) / 4);
        ASSERT_NE(s, nullptr);
        engine::ui::SpriteFrame frame;
        EXPECT_TRUE(atlases->FindSprite(s->GetAtlas(), s->GetSpriteName(), frame))
            << s->GetAtlas() << " / " << s->GetSpriteName();
    }
}

// A play's cell layers through the game's view ports, as the render bridge's
// kinds play them: an ice floor of one hit point breaks, one of two is hit
// once, jam spreads to a cell, a cell loses one of its two walls and an
// animal is freed. Written to cell-layers-before.png and -after.png.
TEST_F(ViewScreens, CellLayersBreakAndSpreadOnScreenThroughTheGamesPorts)
{
    ZKBoardModel model;
    // Empty cells where the ice lies, so the floor is seen.
    DrawBoard(model, {"RGPYSO", "GPYSOR", "P.Y.OG", "YSORGP", "SORGPY", "ORGPYS"});
    model.GetCell(1, 2)->Floor = ZKCellFloor::Ice;
    model.GetCell(1, 2)->SetRemainCount(1);
    model.GetCell(3, 2)->Floor = ZKCellFloor::Ice;
    model.GetCell(3, 2)->SetRemainCount(2);
    model.GetCell(0, 5)->Floor = ZKCellFloor::Jam;
    model.GetCell(3, 0)->Walls = ZKCellWall::Both;
    model.GetCell(5, 3)->AnimalSize = ZKAnimalSize::Animal_1x1;
    ZKIngameInfoData info;
    ZKViewTest::ViewPlay view;
    ZKIngameViewPorts::Targets targets;
    targets.Board = [&view] { return view.board; };
    targets.Mapper = &view.mapper;
    ZKIngameViewPorts ports(targets);
    view.effects = &ports;
    ASSERT_TRUE(view.Attach(model, info));
    view.world.RunFrame(ZKViewTest::ViewPlay::Dt);
    Shoot(view, "cell-layers-before");

    ZKRenderManager& bridge = view.bridge.GetManager();
    for (const ZKGridPoint at : {ZKGridPoint{1, 2}, ZKGridPoint{3, 2}})
    {
        auto* ice = bridge.Create<ZKRenderData_CellIceDestroy>();
        ice->Record = ZKBlockRecord::Create(*model.GetBlock(at), 0.0f);
        ice->Record->Floor = ZKCellFloor::Ice;
        bridge.EnqueueRenderData(ice);
    }
    auto* jam = bridge.Create<ZKRenderData_MakeCellJam>();
    jam->Cell = {1, 5};
    bridge.EnqueueRenderData(jam);
    auto* wall = bridge.Create<ZKRenderData_WallDestroy>();
    wall->Cell = {3, 0};
    wall->Value = static_cast<int32_t>(ZKCellWall::LeftRight);
    bridge.EnqueueRenderData(wall);
    for (int i = 0; i < 30; ++i)
    {
        view.clock.Step(ZKViewTest::ViewPlay::Dt);
        view.bridge.Update(ZKIngameFrame{ZKViewTest::ViewPlay::Dt, ZKViewTest::ViewPlay::Dt, 1.0f});
        view.world.RunFrame(ZKViewTest::ViewPlay::Dt);
    }
    ports.HideCellAnimal({5, 3});
    view.world.RunFrame(ZKViewTest::ViewPlay::Dt);
    const engine::Texture2D after = Shoot(view, "cell-layers-after");
    ExpectBlocksDrawn(view, model, after);

    const ZKUIBoard& board = *view.board;
    EXPECT_FALSE(board.GetCellObject(1, 2)->IsShowCellTypeObjectType(ZKCellTypeObjectType::Ice));
    EXPECT_EQ(board.GetCellObject(3, 2)->GetCellTypeObject(ZKCellTypeObjectType::Ice)->Sprite->GetSpriteName(),
              ZKUIUtil::GetFloorSpriteName(ZKCellFloor::Ice, 1));
    EXPECT_TRUE(board.GetCellObject(1, 5)->IsJam);
    ZKUICellObjectEx* between = board.GetCellObjectEx(1, 5);
    ASSERT_TRUE(between->IsShowCellTypeObjectType(ZKCellTypeObjectExType::Jam));
    EXPECT_EQ(between->GetCellTypeObject(ZKCellTypeObjectExType::Jam)->Sprite->GetSpriteName(), "Jam_LTRT");
    EXPECT_EQ(board.GetCellObject(3, 0)->WallType, ZKCellWall::TopBottom);
    EXPECT_FALSE(board.GetCellObject(5, 3)->IsShowCellTypeObjectType(ZKCellTypeObjectType::Animal));
}

// A board of custom falls on both seats: sideways rows with their portals,
// columns falling from the top, a turn from a row into a column, two animals
// of several cells and a cell with both walls, the fall arrows caught in
// their wave; written to cell-pieces.png and cell-pieces-turned.png.
TEST_F(ViewScreens, CellPiecesOfACustomFallBoardOnBothSeats)
{
    for (const ZKBoardMirrorType mirror : {ZKBoardMirrorType::None, ZKBoardMirrorType::TopBottom})
    {
        ZKBoardModel model;
        ZKBoardSettings settings;
        settings.HasFallDirections = true;
        DrawBoard(model, {"RGBRGBR", "GBRGBRG", "BRGBRGB", "RGBRGBR", "GBRGBRG", "BRGBRGB", "RGBRGBR"}, 0,
                  settings);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
            {
                ZKBoardCell* c = model.GetCell(x, y);
                const bool sideways = y < 3;
                c->FallDirection = sideways ? ZKBoardDirection::Left : ZKBoardDirection::Top;
                c->FallFrom = sideways ? ZKGridPoint{x - 1, y} : ZKGridPoint{x, y == 3 ? -1 : y - 1};
                if (ZKBoardCell* source = model.GetCell(c->FallFrom))
                    source->FallTo = {x, y};
                c->IsFanCell = model.GetCell(c->FallFrom) == nullptr;
                if ((sideways && x == 0) || (y == 3 && x < 6))
                    c->Generator = ZKCellGeneratorKind::Normal;
            }
        // The last sideways row turns down into the last column.
        model.GetCell(6, 2)->FallTo = {6, 3};
        model.GetCell(6, 3)->FallFrom = {6, 2};
        model.GetCell(6, 3)->IsFanCell = false;
        model.GetCell(2, 1)->SetPortal(ZKPortalRole::Src, {4, 1});
        model.GetCell(4, 1)->SetPortal(ZKPortalRole::Dest, {2, 1});
        model.GetCell(0, 5)->AnimalSize = ZKAnimalSize::Animal_1x2;
        model.GetCell(2, 5)->AnimalSize = ZKAnimalSize::Animal_2x4;
        model.GetCell(6, 5)->Walls = ZKCellWall::Both;
        ZKIngameInfoData info;
        ZKViewTest::ViewPlay view;
        view.mapper.SetMirrorType(mirror);
        ASSERT_TRUE(view.Attach(model, info));
        view.board->PlayFulldownArrowDirect();
        for (int f = 0; f < 70; ++f)
            view.world.RunFrame(ZKViewTest::ViewPlay::Dt);
        const engine::Texture2D picture =
            Shoot(view, mirror == ZKBoardMirrorType::None ? "cell-pieces" : "cell-pieces-turned");
        ExpectBlocksDrawn(view, model, picture);
        // Every picture a cell shows is one the atlases hold.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                for (const ZKCellTypeObjectType kind :
                     {ZKCellTypeObjectType::Indicator, ZKCellTypeObjectType::PortalSrc,
                      ZKCellTypeObjectType::PortalDest, ZKCellTypeObjectType::Animal, ZKCellTypeObjectType::Fan})
                {
                    ZKUICellObject* v = view.board->GetCellObject(x, y);
                    if (!v->IsShowCellTypeObjectType(kind))
                        continue;
                    const engine::ui::Sprite* s = v->GetCellTypeObject(kind)->Sprite;
                    engine::ui::SpriteFrame frame;
                    EXPECT_TRUE(atlases->FindSprite(s->GetAtlas(), s->GetSpriteName(), frame))
                        << x << "," << y << ": " << s->GetSpriteName();
                }
    }
}

// A red block that a curtain counts flies from its cell to the curtain's
// counter through the game's view ports and the play's effects (hung in the
// board's effect layer as the scene hangs them): caught on its way, over the
// blocks and the cloth, and as it lands, when the curtain's burst plays on
// the counter. Written to
// curtain-flight-way.png and curtain-flight-lands.png.
TEST_F(ViewScreens, ACurtainsBlockFliesToItsCounter)
{
    ZKViewTest::ViewPlay view;
    ASSERT_TRUE(view.Start(101, 4711));
    ASSERT_TRUE(view.RunToInput());
    ZKBoardModel& model = view.play.context.GetBoard();
    const int top = model.GetTop();
    auto curtain = std::make_unique<ZKCurtainMissionInfo>();
    curtain->Set(5, 2, top + 1, 3, 2);
    curtain->AddRequirement(ZKBlockColor::Red, 6);
    ASSERT_TRUE(model.AddCurtain(std::move(curtain)));
    view.board->SetBoardInfo();
    view.world.RunFrame(ZKViewTest::ViewPlay::Dt);
    const ZKUIIngameCurtainInfo* overlay = view.board->FindCurtain(5);
    ASSERT_NE(overlay, nullptr);

    ZKEffectTest::Screen fx;
    ZKEffectLookView looks(1.0f);
    looks.SetParent(view.board->GetEffectParent());
    ZKIngameViewPorts ports(
        [&]
        {
            ZKIngameViewPorts::Targets t;
            t.Effects = [&fx] { return &fx.manager; };
            t.Mapper = &view.mapper;
            t.Board = [&view] { return view.board; };
            return t;
        }());
    ZKRenderFlight flight;
    flight.Color = ZKBlockColor::Red;
    flight.From.Cell = {6, top + 6};
    flight.End = ZKRenderFlightEnd::CarpetIcon;
    flight.Owner = 5;
    const float seconds = ports.PlayFlight(flight);
    ASSERT_GT(seconds, 0.0f);
    const engine::Vector3 counter =
        view.board->GetCellGrid()->GetTransform().InverseTransformPoint(overlay->GetMissionIconObjectWorldPos());

    const auto step = [&]
    {
        fx.pool.Update(ZKViewTest::ViewPlay::Dt);
        looks.Draw(fx.pool.GetActiveList());
        view.world.RunFrame(ZKViewTest::ViewPlay::Dt);
    };
    const ZKUIEffect* burst = nullptr;
    bool wayShot = false;
    for (int frame = 0; frame < 600 && !burst; ++frame)
    {
        step();
        if (!wayShot && static_cast<float>(frame) * ZKViewTest::ViewPlay::Dt >= seconds * 0.7f)
        {
            Shoot(view, "curtain-flight-way");
            wayShot = true;
        }
        for (const ZKUIEffect* e : fx.pool.GetActiveList())
            if (e->GetKind() == ZKIngameEffectKind::CurtainMoveEnd)
                burst = e;
    }
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(wayShot);
    EXPECT_NEAR(burst->GetWorldPosition().x, counter.x, 0.5f);
    EXPECT_NEAR(burst->GetWorldPosition().y, counter.y, 0.5f);
    for (int i = 0; i < 4; ++i)
        step();
    Shoot(view, "curtain-flight-lands");
    fx.pool.DeactivateAll();
}

// Stage 111's tall board scrolling to its next round as the render bridge
// plays it: the rows it passes kept alive, the floors' fade following the
// scroll; then settled on the new window. Written to tall-board-scroll.png
// (mid-way) and tall-board-settled.png.
TEST_F(ViewScreens, ATallBoardMidScrollAndSettledOnItsNextWindow)
{
    ZKViewTest::ViewPlay view;
    ASSERT_TRUE(view.Start(111, 4711));
    ASSERT_TRUE(view.RunToInput());
    ZKBoardModel& model = view.play.context.GetBoard();
    const int oldTop = model.GetTop();
    ASSERT_LT(model.GetBottom(), model.GetHeight()) << "the play starts on the upper round";
    model.ScrollPage();
    view.board->UpdateCellActive(oldTop, model.GetBottom());
    view.bridge.GetManager().SetVisibleRowRange(oldTop, model.GetBottom());
    const float seconds = view.board->PlayMultiRoundBoardDirect(ZKCurve::Linear(), 1.0f);
    for (float t = 0; t < seconds * 0.5f; t += ZKViewTest::ViewPlay::Dt)
    {
        view.world.RunFrame(ZKViewTest::ViewPlay::Dt);
        view.board->MovingCellGradientColor();
    }
    Shoot(view, "tall-board-scroll");
    for (float t = 0; t < seconds * 0.5f + 0.1f; t += ZKViewTest::ViewPlay::Dt)
        view.world.RunFrame(ZKViewTest::ViewPlay::Dt);
    view.board->UpdateCellGradiantColor(0, static_cast<float>(model.GetWidth()), static_cast<float>(model.GetTop()),
                                        static_cast<float>(model.GetBottom()));
    view.board->UpdateCellActive(model.GetTop(), model.GetBottom());
    view.bridge.GetManager().SetVisibleRowRange(model.GetTop(), model.GetBottom());
    view.world.RunFrame(ZKViewTest::ViewPlay::Dt);
    const engine::Texture2D settled = Shoot(view, "tall-board-settled");
    ExpectBlocksDrawn(view, model, settled);
}

// A carpet laid along a row rolling on into its next cells, one rolling in
// from the right on a row below, both caught half-way: written to
// carpet-roll.png.
TEST_F(ViewScreens, ACarpetRollCaughtHalfWayAcrossItsCell)
{
    ZKBoardModel model;
    // The carpet rows are empty, so the floor shows.
    DrawBoard(model, {"RGPRGPR", "GPRGPRG", ".......", "RGPRGPR", ".......", "PRGPRGP", "RGPRGPR"}, 0);
    for (int x = 0; x < 4; ++x)
        model.GetCell(x, 2)->Floor = ZKCellFloor::Carpet;
    for (int x = 4; x < 7; ++x)
        model.GetCell(x, 4)->Floor = ZKCellFloor::Carpet;
    ZKIngameInfoData info;
    ZKViewTest::ViewPlay view;
    ASSERT_TRUE(view.Attach(model, info));
    // A roll reaches cell 4 of row 2 from the left and ends there; one
    // reaches cell 4 of row 4 from the right, where no carpet lies past it.
    model.GetCell(4, 2)->Floor = ZKCellFloor::Carpet;
    view.board->GetCellObject(4, 2)->SetCellInfo(ZKCellFloor::Carpet, 1);
    view.board->UpdateCellCarpetSprite(4, 2);
    view.board->UpdateCarpetTypeWithAnimation(4, 2, false);
    view.board->UpdateCarpetTypeWithAnimation(4, 4, true);
    for (float t = 0; t < ZKUIBoard::kCarpetRollSeconds * 0.5f; t += 0.025f)
        view.world.RunFrame(0.025f);
    const engine::Texture2D picture = Shoot(view, "carpet-roll");
    ExpectBlocksDrawn(view, model, picture);
    for (const ZKGridPoint cell : {ZKGridPoint{4, 2}, ZKGridPoint{4, 4}})
    {
        std::vector<ZKCellCarpetAnimObject*> rolls;
        view.board->GetCellObject(cell.x, cell.y)
            ->GetCellTypeObject(ZKCellTypeObjectType::Carpet)
            ->Object->GetComponentsInChildren<ZKCellCarpetAnimObject>(rolls, true);
        ASSERT_EQ(rolls.size(), 1u);
        for (const engine::ui::Sprite* s : {rolls[0]->GetCarpetSprite(), rolls[0]->GetRollSprite()})
        {
            engine::ui::SpriteFrame frame;
            EXPECT_TRUE(atlases->FindSprite(s->GetAtlas(), s->GetSpriteName(), frame)) << s->GetSpriteName();
            EXPECT_GT(s->GetAlpha(), 0.0f);
        }
    }
}

namespace
{
// The game's view ports over a play's views, the shock waves included.
ZKIngameViewPorts::Targets PlayTargets(ZKViewTest::ViewPlay& view)
{
    ZKIngameViewPorts::Targets t;
    t.Board = [&view] { return view.board; };
    t.Mapper = &view.mapper;
    t.Render = [&view] { return &view.bridge.GetManager(); };
    return t;
}

// What a still board holds of each block: its look and the hits its layers
// have left.
struct Held
{
    ZKBlockType Type = ZKBlockType::None;
    int32_t Hits = 0;
};
std::map<uint32_t, Held> HeldBlocks(const ZKBoardModel& model)
{
    std::map<uint32_t, Held> held;
    for (int y = model.GetTop(); y < model.GetBottom(); ++y)
        for (int x = 0; x < model.GetWidth(); ++x)
            if (const ZKBlock* b = model.GetBlock(x, y); b && b->Uid != 0 && b->Color != ZKBlockColor::Empty)
                held[b->Uid] = {b->Type, b->Hp + b->SubHp + b->ThirdHp};
    return held;
}
} // namespace

// The PvP rotate skill's half turn caught at a quarter: the board, its
// blocks and a row of sideways pipes drawn turned with it while the power
// outlets take the counter-turn and stay upright; written to
// rotate-board-quarter.png.
TEST_F(ViewScreens, ARotatingBoardDrawsItsBlocksAndSidewaysPipesTurned)
{
    ZKBoardModel model;
    DrawBoard(model, {"RGPRGPR", "GPRGPRG", "PRGPRGP", "RGPRGPR", "GPRGPRG", "PRGPRGP", "RGPRGPR"}, 0);
    for (int x = 1; x < 6; ++x)
    {
        model.GetCell(x, 3)->Floor = ZKCellFloor::Pipe;
        model.GetCell(x, 3)->FallDirection = ZKBoardDirection::Left;
    }
    model.GetCell(1, 1)->Floor = ZKCellFloor::PowerOutlet;
    model.GetCell(5, 5)->Floor = ZKCellFloor::PowerOutlet;
    ZKIngameInfoData info;
    ZKViewTest::ViewPlay view;
    view.game._SkillBoardChangeDuration = 1.0f;
    ASSERT_TRUE(view.Attach(model, info));
    ZKIngameViewPorts ports(PlayTargets(view));
    ports.PlayRotationBoardDirect();
    for (float t = 0; t < 0.5f - 0.5f * ZKViewTest::ViewPlay::Dt; t += ZKViewTest::ViewPlay::Dt)
    {
        view.world.RunFrame(ZKViewTest::ViewPlay::Dt);
        // The render bridge counters the turn every frame.
        ports.SetCellRotateZ(-ports.GetBoardRotationRotateZ());
    }
    ASSERT_NEAR(ports.GetBoardRotationRotateZ(), 90.0f, 3.0f);
    const engine::Texture2D picture = Shoot(view, "rotate-board-quarter");
    ExpectBlocksDrawn(view, model, picture);
}

// A swap caught on its way, written to a picture: one that matches nothing
// while it swings back (refused-swap.png), one that makes a match half-way
// through its slide (swap-slide.png).
TEST_F(ViewScreens, ASwapCaughtOnItsWay)
{
    const struct
    {
        const char* file;
        bool matching;
        ZKRenderBlockStateKind state;
        int frames; // after the state starts
    } cases[] = {{"refused-swap", false, ZKRenderBlockStateKind::SwapFailed, 8},
                 {"swap-slide", true, ZKRenderBlockStateKind::SwapSuccess, 2}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        ZKViewTest::ViewPlay view;
        ZKIngameViewPorts ports(PlayTargets(view));
        view.effects = &ports;
        ASSERT_TRUE(view.Start(101, 4711));
        ASSERT_TRUE(view.RunToInput());
        ZKIngameContext& context = view.play.context;
        const auto pair = ZKIngamePlayTest::FindSwapPair(context, c.matching);
        ASSERT_TRUE(pair);
        const ZKBlock* a = context.GetBoard().GetBlock(pair->first);
        context.GetInputController().OnPressBlock(a->Uid);
        context.GetInputController().OnDragToBlock(context.GetBoard().GetBlock(pair->second)->Uid);
        const ZKRenderBlock* moving = view.manager.GetById(a->Uid);
        ASSERT_NE(moving, nullptr);
        int frames = 0;
        for (; frames < 30 && moving->GetCurrentStateKind() != c.state; ++frames)
            view.Frame();
        ASSERT_EQ(moving->GetCurrentStateKind(), c.state) << "after " << frames;
        for (int i = 0; i < c.frames; ++i)
            view.Frame();
        Shoot(view, c.file);
        EXPECT_EQ(moving->GetCurrentStateKind(), c.state) << "still on its way";
        if (!c.matching)
        {
            EXPECT_EQ(context.GetBoard().GetBlock(pair->first), a) << "the board did not swap";
        }
    }
}

// The bot plays the sample stages; the first still board holding a special
// block the last one did not is written to special-made.png (and a hit
// gimmick, cover or overlay that still stands, when a play meets one, to
// gimmick-hit-in-play.png).
TEST_F(ViewScreens, ASpecialJustMadeInABotsPlay)
{
    bool special = false;
    bool hit = false;
    for (const auto& [stage, data] : ZKIngamePlayTest::Tables::Get().Stages->Datas)
    {
        if (data->StageMode == ZKStageMode::Pvp)
            continue;
        SCOPED_TRACE("stage " + std::to_string(stage));
        ZKViewTest::ViewPlay view;
        ZKIngameViewPorts ports(PlayTargets(view));
        view.effects = &ports;
        ASSERT_TRUE(view.Start(stage, 4711, true));
        std::map<uint32_t, Held> before;
        for (int move = 0; move < 25 && !(special && hit) && view.RunToInput(); ++move)
        {
            const ZKBoardModel& model = view.play.context.GetBoard();
            const std::map<uint32_t, Held> now = HeldBlocks(model);
            for (const auto& [uid, held] : now)
            {
                const auto old = before.find(uid);
                const bool made = held.Type >= ZKBlockType::Fish && held.Type <= ZKBlockType::G_CandyRainbow &&
                                  held.Type != ZKBlockType::G_Brick &&
                                  (old == before.end() || old->second.Type != held.Type);
                const bool lost = old != before.end() && old->second.Type == held.Type &&
                                  held.Hits < old->second.Hits &&
                                  (held.Hits > 0 || ZKBlock::IsGimmickType(held.Type));
                if (!before.empty() && made && !special)
                {
                    special = true;
                    Shoot(view, "special-made");
                }
                if (lost && !hit)
                {
                    hit = true;
                    Shoot(view, "gimmick-hit-in-play");
                }
                if ((made || lost) && !before.empty())
                {
                    const ZKRenderBlock* rb = view.manager.GetById(uid);
                    ASSERT_NE(rb, nullptr);
                    EXPECT_TRUE(rb->IsVisible()) << uid;
                    EXPECT_EQ(rb->GetType(), held.Type) << uid;
                }
            }
            before = now;
            for (int i = 0; i < 600 && view.play.Kind() == ZKIngameProcessKind::InputIdle &&
                            !view.play.host.HasLeft();
                 ++i)
                view.Frame();
        }
        if (special && hit)
            break;
    }
    EXPECT_TRUE(special) << "no special block was made";
}

// A brick and a cement cover each take one of their two hits from a
// match's destroy list: both stay drawn with a hit left; written to
// gimmick-hit.png.
TEST_F(ViewScreens, AHitBrickAndCementStayDrawn)
{
    ZKBoardModel model;
    SetUpBoard(model, 6, 6);
    const ZKBlockColor colours[] = {ZKBlockColor::Red, ZKBlockColor::Green, ZKBlockColor::Purple,
                                    ZKBlockColor::Yellow, ZKBlockColor::Sky, ZKBlockColor::Orange};
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            model.GetBlock(x, y)->Setup(colours[(x + 2 * y) % 6], ZKBlockType::Normal, ZKBlockOverlay::None,
                                        ZKBlockCover::None, 0, 0, 0, 0, 0, 0);
    model.GetBlock(2, 2)->Setup(ZKBlockColor::Gimmick, ZKBlockType::G_Brick, ZKBlockOverlay::None,
                                ZKBlockCover::None, 2, 0, 0, 0, 0, 0);
    model.GetBlock(3, 2)->Setup(ZKBlockColor::Red, ZKBlockType::Normal, ZKBlockOverlay::None, ZKBlockCover::Cement,
                                0, 0, 2, 0, 0, 0);
    ZKIngameInfoData info;
    ZKViewTest::ViewPlay view;
    ZKIngameViewPorts ports(PlayTargets(view));
    view.effects = &ports;
    ASSERT_TRUE(view.Attach(model, info));
    view.world.RunFrame(ZKViewTest::ViewPlay::Dt);
    ZKRenderManager& bridge = view.bridge.GetManager();
    auto* list = bridge.Create<ZKRenderData_MatchedBlockDestroyList>();
    ZKBlockRecord* brick = ZKBlockRecord::Create(*model.GetBlock(2, 2), 0.0f);
    brick->Hp = 1;
    ZKBlockRecord* cement = ZKBlockRecord::Create(*model.GetBlock(3, 2), 0.0f);
    cement->ThirdHp = 1;
    list->Records = {brick, cement};
    model.GetBlock(2, 2)->SetHp(1);
    model.GetBlock(3, 2)->SetThirdHp(1);
    bridge.EnqueueRenderData(list);
    for (int i = 0; i < 6; ++i)
    {
        view.clock.Step(ZKViewTest::ViewPlay::Dt);
        view.bridge.Update(ZKIngameFrame{ZKViewTest::ViewPlay::Dt, ZKViewTest::ViewPlay::Dt, 1.0f});
        view.world.RunFrame(ZKViewTest::ViewPlay::Dt);
    }
    const engine::Texture2D picture = Shoot(view, "gimmick-hit");
    ExpectBlocksDrawn(view, model, picture);
    for (const ZKGridPoint at : {ZKGridPoint{2, 2}, ZKGridPoint{3, 2}})
    {
        const ZKRenderBlock* rb = view.manager.GetById(model.GetBlock(at)->Uid);
        ASSERT_NE(rb, nullptr);
        EXPECT_TRUE(rb->IsVisible()) << at.x;
    }
    EXPECT_EQ(view.manager.GetById(model.GetBlock(2, 2)->Uid)->GetHp(), 1);
    EXPECT_EQ(view.manager.GetById(model.GetBlock(3, 2)->Uid)->GetCoverHp(), 1);
}

// The Merge Match garden, played by the bot: after every merge each piece of
// the window shows the grade the rules hold, the merged one among them;
// the first board after a merge is written to merge-match-merged.png.
TEST_F(ViewScreens, AMergedPieceShowsTheGradeItMade)
{
    const uint32_t garden = 115;
    ZKViewTest::ViewPlay view;
    ZKIngameViewPorts ports(PlayTargets(view));
    view.effects = &ports;
    ASSERT_TRUE(view.Start(garden, 4711, true));
    int merges = 0;
    std::map<uint32_t, int32_t> before;
    for (int move = 0; move < 25 && view.RunToInput(); ++move)
    {
        const ZKBoardModel& model = view.play.context.GetBoard();
        std::map<uint32_t, int32_t> now;
        std::string wrong;
        bool merged = false;
        for (int y = model.GetTop(); y < model.GetBottom(); ++y)
            for (int x = 0; x < model.GetWidth(); ++x)
            {
                const ZKBlock* b = model.GetBlock(x, y);
                if (!b || b->Type != ZKBlockType::G_MergeMatch || b->OwnerUid != 0 || b->Uid == 0)
                    continue;
                now[b->Uid] = b->CarriedValue;
                const auto old = before.find(b->Uid);
                merged = merged || (!before.empty() && (old == before.end() || old->second < b->CarriedValue));
                const ZKRenderBlock* rb = view.manager.GetById(b->Uid);
                const ZKUIBlock* v = view.ViewAt(model, x, y);
                const ZKUIBlockObject* piece = v ? v->FindBlockObject(ZKUIBlockObjectType::MergeMatch) : nullptr;
                const std::string cell = std::to_string(x) + "," + std::to_string(y);
                if (!rb || !rb->IsVisible())
                    wrong += cell + " hidden; ";
                else if (!piece || !piece->IsActive())
                    wrong += cell + " no piece; ";
                else if (piece->Sprite->GetSpriteName() != ZKUIUtil::GetGradeSpriteName(b->CarriedValue))
                    wrong += cell + " shows " + piece->Sprite->GetSpriteName() + " for grade " +
                             std::to_string(b->CarriedValue) + "; ";
            }
        EXPECT_EQ(wrong, "") << "still board " << move;
        if (merged && merges++ == 0)
            Shoot(view, "merge-match-merged");
        before = now;
        for (int i = 0; i < 600 && view.play.Kind() == ZKIngameProcessKind::InputIdle && !view.play.host.HasLeft();
             ++i)
            view.Frame();
    }
    EXPECT_GT(merges, 0) << "the bot merged no pieces";
}

// A quest's progress played through the game's ports shows its words over
// the board where its blocks went: what it gathered, or that it is done.
// Written to quest-progress.png.
TEST_F(ViewScreens, AQuestsProgressShowsItsWordsOverTheBoard)
{
    ZKViewTest::ViewPlay view;
    ASSERT_TRUE(view.Start(101, 4711));
    ASSERT_TRUE(view.RunToInput());
    const int top = view.play.context.GetBoard().GetTop();
    ZKEffectTest::Screen fx;
    ZKEffectLookView looks(1.0f);
    looks.SetParent(view.board->GetEffectParent());
    ZKIngameViewPorts ports(
        [&]
        {
            ZKIngameViewPorts::Targets t;
            t.Effects = [&fx] { return &fx.manager; };
            t.Mapper = &view.mapper;
            t.Board = [&view] { return view.board; };
            return t;
        }());
    ports.PlayQuestAddValue(1, {2, top + 3}, 3, false);
    ports.PlayQuestAddValue(2, {6, top + 5}, 12, true);
    for (int frame = 0; frame < 20; ++frame)
    {
        fx.pool.Update(ZKViewTest::ViewPlay::Dt);
        looks.Draw(fx.pool.GetActiveList());
        view.world.RunFrame(ZKViewTest::ViewPlay::Dt);
    }
    std::vector<std::string> words;
    for (size_t i = 0; i < looks.GetWidgetCount(); ++i)
        if (const engine::ui::Label* label = looks.GetTextWidget(i); label && label->GetObject().IsActiveInHierarchy())
            words.push_back(label->GetText());
    std::sort(words.begin(), words.end());
    EXPECT_EQ(words, (std::vector<std::string>{"+3", "Done!"}));
    Shoot(view, "quest-progress");
    fx.pool.DeactivateAll();
}
