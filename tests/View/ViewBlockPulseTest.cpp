// A block's highlight and warning: a rim over its picture that pulses while
// it is on and is gone, still, once stopped; and a picture of both to look at.

#include "ZKAtlasLibrary.h"
#include "ZKUIBlock.h"
#include "ZKViewPlayFixture.h"

#include "SdlTestSupport.h"
#include "engine-sdl/SdlPlatform.h"
#include "engine/AtomicFile.h"
#include "engine/DrawList.h"
#include "engine/World.h"
#include "engine/ui/EffectDraw.h"
#include "engine/ui/TextMetrics.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
using O = ZKUIBlockObjectType;
constexpr double kDt = 1.0 / 60.0;

struct BlockPulse : ::testing::Test
{
    engine::World world;
    ZKBlockViewPool pool;
    ZKUIBlock* view = nullptr;
    BlockPulse()
    {
        world.MakeCurrent();
        pool.Initialize(world, world.CreateObject("Cache"));
        view = dynamic_cast<ZKUIBlock*>(pool.CreateAndActive());
        view->SetInfo(5);
        view->ShowBlockObjectType(O::Normal);
        view->ShowBlockObjectType(O::Jelly);
    }
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
            world.RunFrame(kDt);
    }
    static bool On(const engine::ui::Sprite* rim) { return rim->GetObject().IsActiveInHierarchy(); }
};
} // namespace

TEST_F(BlockPulse, AHighlightPulsesOverEveryShownKindAndStopsStill)
{
    ZKUIBlockObject* block = view->FindBlockObject(O::Normal);
    ZKUIBlockObject* jelly = view->FindBlockObject(O::Jelly);
    view->ShowBlockObjectType(O::Brick);
    view->ClearBlockObjectExcludeTypeInRange(O::Normal, 1, 63);
    ZKUIBlockObject* hidden = view->FindBlockObject(O::Brick);
    ASSERT_TRUE(block && jelly && hidden);

    view->PlayHighlight();
    EXPECT_TRUE(On(block->HighlightSprite));
    EXPECT_TRUE(On(jelly->HighlightSprite));
    // A kind not shown is not lit.
    EXPECT_FALSE(hidden->HighlightSprite->GetObject().IsActiveSelf());
    // Over the picture, at every lift of the view.
    view->AddSpriteDepth(1000);
    EXPECT_GT(block->HighlightSprite->GetDepth(), block->Sprite->GetDepth());

    // It swings between faint and full, again and again.
    float low = 1, high = 0;
    for (int i = 0; i < 60; ++i)
    {
        Run(1);
        const float a = block->HighlightSprite->GetColor().a;
        low = std::min(low, a);
        high = std::max(high, a);
    }
    EXPECT_LT(low, 0.35f);
    EXPECT_GT(high, 0.9f);
    EXPECT_TRUE(block->HighlightTween->IsEnabled());

    view->StopHighlight();
    EXPECT_FALSE(block->HighlightSprite->GetObject().IsActiveSelf());
    EXPECT_FALSE(block->HighlightTween->IsEnabled());
    const engine::Color still = block->HighlightSprite->GetColor();
    Run(10);
    EXPECT_TRUE(block->HighlightSprite->GetColor() == still);

    // Played again, it starts from faint.
    view->PlayHighlight();
    EXPECT_NEAR(block->HighlightSprite->GetColor().a, 0.15f, 1e-4);
}

TEST_F(BlockPulse, AWarningGoesOnWhereItIsAndAShowAgainStopsBoth)
{
    ZKUIBlockObject* block = view->FindBlockObject(O::Normal);
    ZKUIBlockObject* jelly = view->FindBlockObject(O::Jelly);
    view->PlayBlockObjectWarning(O::Jelly);
    EXPECT_TRUE(On(jelly->WarningSprite));
    EXPECT_FALSE(block->WarningSprite->GetObject().IsActiveSelf());
    Run(5);
    const float factor = jelly->WarningTween->GetFactor();
    EXPECT_GT(factor, 0.0f);
    // A second warning while the first pulses does not start it over.
    view->PlayBlockObjectWarning(O::Jelly);
    EXPECT_FLOAT_EQ(jelly->WarningTween->GetFactor(), factor);

    // A kind the view never made is ignored.
    view->PlayBlockObjectWarning(O::Oven);
    EXPECT_EQ(view->FindBlockObject(O::Oven), nullptr);

    view->PlayBlockObjectHighlight(O::Normal);
    EXPECT_TRUE(On(block->HighlightSprite));
    EXPECT_FALSE(jelly->HighlightSprite->GetObject().IsActiveSelf());

    view->StopWarning();
    EXPECT_FALSE(jelly->WarningSprite->GetObject().IsActiveSelf());
    EXPECT_FALSE(jelly->WarningTween->IsEnabled());
    view->PlayBlockObjectWarning(O::Jelly);
    EXPECT_FLOAT_EQ(jelly->WarningTween->GetFactor(), 0.0f);

    // Shown again for another block, the kinds start unlit.
    view->ClearBlockObjectExcludeTypeInRange(O::None, 1, 63);
    view->ShowBlockObjectType(O::Normal);
    EXPECT_FALSE(block->HighlightSprite->GetObject().IsActiveSelf());
    EXPECT_FALSE(block->HighlightTween->IsEnabled());
    view->ClearBlockObjectExcludeTypeInRange(O::None, 10000, 10006);
    view->ShowBlockObjectType(O::Jelly);
    EXPECT_FALSE(jelly->WarningSprite->GetObject().IsActiveSelf());
    EXPECT_FALSE(jelly->WarningTween->IsEnabled());
}

// The first board of stage 101 with a highlighted block and a warning one,
// written to <build>/screens/block-pulse.png to look at; the rims are drawn.
TEST(BlockPulsePicture, ARowWithAHighlightAndAWarning)
{
    auto platform = MakeOffscreenPlatform();
    ASSERT_NE(platform, nullptr);
    platform->SetFont("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0);
    ZKAtlasLibrary atlases(*platform);
    ASSERT_TRUE(atlases.LoadFolder(ZK_BUILD_ASSETS_DIR).ok());
    ZKViewTest::ViewPlay view;
    ASSERT_TRUE(view.Start(101, 4711));
    ASSERT_TRUE(view.RunToInput());
    const ZKBoardModel& model = view.play.context.GetBoard();
    ZKUIBlock* lit = view.ViewAt(model, 3, 4);
    ZKUIBlock* warned = view.ViewAt(model, 5, 4);
    ASSERT_TRUE(lit && warned);
    lit->PlayHighlight();
    for (O kind : {O::Normal, O::Stripe, O::Fish, O::Diagonal, O::CandyBomb})
        warned->PlayBlockObjectWarning(kind);
    // Near the top of each swing.
    for (int i = 0; i < 12; ++i)
        view.world.RunFrame(kDt);

    engine::ui::PlatformTextMetrics metrics(*platform);
    engine::DrawList list;
    list.SetClearColor({24, 30, 48, 255});
    engine::ui::DrawScene(*view.uiRootObject, *view.uiRoot, {}, list, atlases, metrics);
    platform->Render(list);
    auto frame = platform->Capture();
    ASSERT_TRUE(frame.ok());
    const std::filesystem::path dir = std::filesystem::path(ZK_BUILD_ASSETS_DIR).parent_path() / "screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(engine::AtomicFile::Write(dir / "block-pulse.png", frame->EncodeToPng()).ok());
    engine::ui::SpriteFrame found;
    EXPECT_TRUE(atlases.FindSprite("Atlas/IngameBlockAtlas1", "G_BlockHighlight", found));
    EXPECT_TRUE(atlases.FindSprite("Atlas/IngameBlockAtlas1", "G_BlockWarning", found));
}
