#include "ZKHudBuild.h"
#include "ZKHudPictureSupport.h"
#include "ZKIngameSceneParts.h"
#include "ZKIngameSkillExplain.h"
#include "ZKSkillExplainTestTables.h"
#include "ZKUIBoard.h"
#include "ZKUISkillExplainSystem.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using ZKSkillExplainTest::Tables;

constexpr float Frame = 1.0f / 30.0f;

// A popup's place for the demonstration: a UI root with the view on it, the
// driver, and which popup is on top.
class ZKSkillExplainViewTest : public ::testing::Test
{
public:
    ZKSkillExplainViewTest()
    {
        world.MakeCurrent();
        root = world.CreateObject("SkillExplainPopup");
        uiRoot = root->AddComponent<engine::ui::UIRoot>();
        uiRoot->SetScreenSize(720, 1280);
        root->AddComponent<engine::ui::Panel>();
        ZKHudBuild::AddSprite(*root, "Frame", ZKHudBuild::CommonAtlas, "UI_Frame", {600, 640}, {0, 20, 0},
                              -20);
        view = std::make_unique<ZKUISkillExplainSystem>(world, root);
        // The board view sits where the in-game layout wants it; the popup
        // lifts it onto its frame.
        view->GetRoot()->GetTransform().SetLocalScale({0.7f, 0.7f, 1});
        view->GetRoot()->GetTransform().SetLocalPosition({0, 90, 0});
        driver = std::make_unique<ZKIngameSkillExplain>(*view);
        ZKIngameSkillExplain::Services services;
        services.Play = Tables::Get().Services();
        services.TopmostPopup = [this] { return topmost; };
        EXPECT_TRUE(driver->Initialize(services));
    }
    ~ZKSkillExplainViewTest() override
    {
        driver.reset();
        view.reset();
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            world.RunFrame(Frame);
            driver->Update(Frame);
        }
    }
    // Frames until the stage has been built builds times; false when that
    // takes longer than any turn can.
    bool RunUntilBuilt(int builds)
    {
        for (int frame = 0; frame < builds * 3000; ++frame)
        {
            if (driver->GetContext().GetBuildCount() >= builds)
                return true;
            Frames(1);
        }
        return false;
    }
    ZKTurnProcessKind Current()
    {
        const ZKSkillExplainStateMachine* m = driver->GetContext().GetStateMachine();
        return m != nullptr ? m->GetCurrentKind() : ZKTurnProcessKind::None;
    }

    engine::World world;
    engine::Object* root = nullptr;
    engine::ui::UIRoot* uiRoot = nullptr;
    std::unique_ptr<ZKUISkillExplainSystem> view;
    std::unique_ptr<ZKIngameSkillExplain> driver;
    ZKPopupType topmost = ZKPopupType::ConsumeItemExplain;
};

// What the views hold at a build: every view made so far, and what is out.
struct ViewCounts
{
    int cells = 0;
    int covers = 0;
    int blockViews = 0;
    int renderBlocks = 0;
    bool operator==(const ViewCounts&) const = default;
};

ViewCounts CountViews(const ZKUISkillExplainSystem& view)
{
    ViewCounts c;
    const ZKViewPresentation& p = view.GetPresentation();
    c.cells = p.GetBoardView()->GetCreatedCellObjects();
    c.covers = p.GetBoardView()->GetCreatedCellObjectExs();
    c.blockViews = p.GetBlockViewPool().GetCreatedCount();
    c.renderBlocks = p.GetBlockManager().GetCount() + p.GetBlockManager().GetPooledCount();
    return c;
}
} // namespace

// A hundred turns of every sample skill on the views: every turn ends and
// the stage is built again, the bridge is balanced at each rebuild, and no
// view or render block is made after the first turn.
TEST_F(ZKSkillExplainViewTest, EverySampleSkillRepeatsAHundredTurnsWithoutLeaking)
{
    constexpr int Loops = 100;
    for (const uint32_t skill : Tables::Get().SkillUids())
    {
        SCOPED_TRACE("skill " + std::to_string(skill));
        driver->Setup(skill, 0);
        const int first = driver->GetContext().GetBuildCount();
        ASSERT_TRUE(driver->GetContext().IsBuilt());
        ASSERT_TRUE(RunUntilBuilt(first + 1));
        const ViewCounts afterFirstTurn = CountViews(*view);
        ASSERT_TRUE(RunUntilBuilt(first + Loops));
        EXPECT_TRUE(view->GetPresentation().IsBalanced());
        EXPECT_EQ(CountViews(*view), afterFirstTurn);
        EXPECT_EQ(driver->GetContext().GetFrameErrorCount(), 0);
        driver->Clear();
    }
}

// Only the popups that show a skill run it; any other popup on top holds
// it where it stands, and it goes on once its own popup is on top again.
TEST_F(ZKSkillExplainViewTest, ItRunsOnlyUnderItsOwnPopup)
{
    const uint32_t skill = Tables::Get().SkillUids().front();
    const struct
    {
        ZKPopupType top;
        bool runs;
    } cases[] = {{ZKPopupType::ConsumeItemExplain, true},
                 {ZKPopupType::WeaponInfo, true},
                 {ZKPopupType::MaxCount, false},
                 {ZKPopupType::None, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.top));
        topmost = ZKPopupType::ConsumeItemExplain;
        driver->Setup(skill, 0);
        // The rest, then the turn's start.
        for (int i = 0; i < 100 && Current() == ZKTurnProcessKind::None; ++i)
            Frames(1);
        ASSERT_EQ(Current(), ZKTurnProcessKind::StartGame);
        topmost = c.top;
        Frames(60);
        EXPECT_EQ(Current() == ZKTurnProcessKind::StartGame, !c.runs);
        topmost = ZKPopupType::ConsumeItemExplain;
        const int builds = driver->GetContext().GetBuildCount();
        EXPECT_TRUE(RunUntilBuilt(builds + 1));
        driver->Clear();
    }
}

// A popup closed during the rest or in the middle of a turn keeps nothing
// running: no turn, no rebuild after Clear, and no render block left.
TEST_F(ZKSkillExplainViewTest, ClosingThePopupStopsTheDemonstrationAndEmptiesTheBoard)
{
    const uint32_t skill = Tables::Get().SkillUids().front();
    for (const ZKTurnProcessKind closedIn : {ZKTurnProcessKind::None, ZKTurnProcessKind::ProcessBlockLoop})
    {
        SCOPED_TRACE(static_cast<int>(closedIn));
        driver->Setup(skill, 0);
        ASSERT_TRUE(RunUntilBuilt(driver->GetContext().GetBuildCount() + 1));
        for (int i = 0; i < 200 && Current() != closedIn; ++i)
            Frames(1);
        ASSERT_EQ(Current(), closedIn);
        const int builds = driver->GetContext().GetBuildCount();
        driver->Clear();
        Frames(600);
        EXPECT_EQ(Current(), ZKTurnProcessKind::None);
        EXPECT_EQ(driver->GetContext().GetBuildCount(), builds);
        EXPECT_EQ(view->GetPresentation().GetBlockManager().GetCount(), 0);
    }
}

// An item whose skill the table does not hold shows an empty view, not the
// board of the item shown before.
TEST_F(ZKSkillExplainViewTest, AnUnknownSkillShowsNoBoard)
{
    driver->Setup(Tables::Get().SkillUids().front(), 0);
    Frames(90);
    ASSERT_TRUE(view->GetPresentation().IsAttached());
    driver->Setup(999999, 0);
    EXPECT_TRUE(view->IsActive());
    EXPECT_FALSE(view->GetPresentation().IsAttached());
    Frames(300);
    EXPECT_FALSE(driver->GetContext().IsBuilt());
    EXPECT_EQ(Current(), ZKTurnProcessKind::None);
}

// The demonstration in the middle of a turn, drawn off-screen at 720 x 1280
// into the build's hud-shots folder (skill-explain.png), for a person to
// look at.
TEST_F(ZKSkillExplainViewTest, DrawsAPictureOfATurn)
{
    ZKHudPicture picture;
    ASSERT_TRUE(picture.IsReady());
    driver->Setup(Tables::Get().SkillUids().front(), 0);
    // Past the rest, into the settling of the board.
    for (int i = 0; i < 200 && Current() != ZKTurnProcessKind::ProcessBlockLoop; ++i)
        Frames(1);
    ASSERT_EQ(Current(), ZKTurnProcessKind::ProcessBlockLoop);
    Frames(2);
    engine::DrawList list;
    ZKHudPicture::Background(list);
    engine::ui::DrawUI(*root, *uiRoot, {}, list, picture.Atlases(), picture.Metrics());
    picture.Save(list, "skill-explain.png");
}

namespace
{
// What the demonstration makes for itself, told to a log.
struct DemoSound final : ZKIIngameSound
{
    std::vector<std::string>* Log = nullptr;
    bool Initialize() override
    {
        Log->push_back("sound made");
        return true;
    }
    void Release() override { Log->push_back("sound released"); }
};
struct DemoEffects final : ZKIIngameEffectManager
{
    std::vector<std::string>* Log = nullptr;
    void Initialize(ZKIIngameSound* sound, ZKIIngameMainScreen*) override
    {
        Log->push_back(sound != nullptr ? "effects made on its sound" : "effects made silent");
    }
    void HideAllActive() override { Log->push_back("effects hidden"); }
    void Release() override { Log->push_back("effects released"); }
};
} // namespace

// The demonstration plays on an effect manager and a sound system of its
// own, joined to its board's presentation; closing the popup hides what
// still plays, and the driver's end releases both.
TEST(ZKSkillExplainDemo, HasItsOwnEffectsAndSoundJoinedToItsBoard)
{
    std::vector<std::string> log;
    ZKIngameSceneParts::Get().Sound = [&log]
    {
        auto s = std::make_unique<DemoSound>();
        s->Log = &log;
        return s;
    };
    ZKIngameSceneParts::Get().EffectManager = [&log]
    {
        auto e = std::make_unique<DemoEffects>();
        e->Log = &log;
        return e;
    };
    const ZKIIngamePresentation* joined = nullptr;
    ZKIngameSceneParts::Get().JoinDemoPresentation =
        [&](ZKIIngamePresentation& presentation, ZKIIngameEffectManager&, ZKIIngameSound&)
    {
        joined = &presentation;
        log.push_back("joined");
    };
    {
        engine::World world;
        world.MakeCurrent();
        engine::Object* root = world.CreateObject("SkillExplainPopup");
        ZKUISkillExplainSystem view(world, root);
        ZKIngameSkillExplain driver(view);
        ZKIngameSkillExplain::Services services;
        services.Play = Tables::Get().Services();
        ASSERT_TRUE(driver.Initialize(services));
        EXPECT_EQ(joined, &view.GetPresentation());
        EXPECT_NE(driver.GetEffects(), nullptr);
        EXPECT_NE(driver.GetSound(), nullptr);
        driver.Clear();
        driver.Release();
    }
    ZKIngameSceneParts::Reset();
    EXPECT_EQ(log, (std::vector<std::string>{"sound made", "effects made on its sound", "joined", "effects hidden",
                                             "effects released", "sound released"}));
}
