/*
 * Checks how the game's UI root is built from its template and how anchored widgets find a target
 * and take its place and size. The fixture adds a controller builder to the shared UI test world,
 * which already has its own root, camera and panel. Controllers do their work during a frame, so
 * each test sets them up, runs a frame and then reads the widget. Some tests use the fixture's
 * root and others create the game root, and the two have separate screen sizes.
 */
#include "ZKUITestSupport.h"

#include "ZKScreenScaler.h"
#include "ZKTargetWidgetAssigner.h"
#include "ZKUIRoot.h"
#include "ZKUIWidgetAnchorController.h"

namespace
{
class UIRootTest : public ZKUITest
{
protected:
    // The instance and the screen scaler are shared between tests, so both are put back here. This
    // body runs before the base class destroys the world, so the root is freed while its world
    // still exists. It also runs when a test made no root or has already freed it.
    ~UIRootTest() override
    {
        ZKUIRoot::FreeInstance();
        ZKScreenScaler::Reset();
    }
    // A controller on its own widget under `parent`.
    ZKUIWidgetAnchorController* Controller(engine::Object* parent, ZKAnchorTargetType type, bool all)
    {
        engine::Object* o = world.CreateObject("Anchored", parent);
        auto* widget = o->AddComponent<engine::ui::Widget>();
        // A starting size of 50 x 50 matches none of the targets, so a side still at 50 was left
        // alone.
        widget->SetDimensions(50, 50);
        auto* c = o->AddComponent<ZKUIWidgetAnchorController>();
        c->m_Widget = widget;
        c->m_FindTargetType = type;
        c->m_IsSetAnchorAll = all;
        return c;
    }
};

TEST_F(UIRootTest, TheRootIsMadeFromItsTemplateWithEveryParent)
{
    ZKUIRoot* root = ZKUIRoot::Create();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ZKUIRoot::Instance(), root);
    EXPECT_EQ(root->GetObject().GetName(), "UI Root");
    for (engine::Object* parent :
         {root->UIParent(), root->GoodsParent(), root->IconPropParent(), root->FieldUIParent(),
          root->IngameParent(), root->PopupParent(), root->TutorialParent(), root->CacheParent()})
        ASSERT_NE(parent, nullptr);
    EXPECT_NE(root->UIRoot(), nullptr);
    // The root's place is checked after a frame has run, not straight after Create.
    Frames(1);
    EXPECT_EQ(root->GetTransform().GetLocalPosition(), (engine::Vector3{0, 1000, 0}));
    ZKUIRoot::FreeInstance();
    EXPECT_EQ(ZKUIRoot::Instance(), nullptr);
}

TEST_F(UIRootTest, FarModeSetsTheCameraFarClip)
{
    ZKUIRoot* root = ZKUIRoot::Create();
    root->SetCameraFarMode(true);
    EXPECT_EQ(root->UICamera()->GetFarClip(), 2.0f);
    root->SetCameraFarMode(false);
    EXPECT_EQ(root->UICamera()->GetFarClip(), 0.0f);
}

TEST_F(UIRootTest, ATopNotchMovesOnlyTopAnchoredObjects)
{
    // 1080 x 2340 pixels is a UI 1560 units high; a 90 pixel notch is 60 units.
    uiRoot->SetScreenSize(1080, 2340);
    ZKScreenScaler::Initialize(2340, {0, 90, 1080, 2250});
    for (const bool bottom : {false, true})
    {
        ZKUIWidgetAnchorController* c = Controller(rootObject, ZKAnchorTargetType::Root, true);
        engine::Object* adjusted = world.CreateObject("Adjusted", &c->GetObject());
        // The starting place shows that the adjustment replaces the position instead of adding to
        // it: y ends at -60, not 34 - 60 = -26, and x and z end at 0.
        adjusted->GetTransform().SetLocalPosition({12, 34, 5});
        c->m_AdjustTargetObject = adjusted;
        c->m_AdjustIPhoneXPos = true;
        c->m_IsBottomAnchor = bottom;
        Frames(1);
        EXPECT_EQ(adjusted->GetTransform().GetLocalPosition(),
                  (engine::Vector3{0, bottom ? 0.0f : -60.0f, 0}))
            << bottom;
    }
}

TEST_F(UIRootTest, ARootControllerOutsideAnyRootAnchorsToTheGameRoot)
{
    ZKUIRoot* game = ZKUIRoot::Create();
    // The game root has its own UIRoot, so the size is set on that one. 2340 pixels x 720 / 1080
    // gives the 1560 units expected below.
    game->UIRoot()->SetScreenSize(1080, 2340);
    ZKUIWidgetAnchorController* c = Controller(nullptr, ZKAnchorTargetType::Root, true);
    Frames(1);
    EXPECT_EQ(c->GetAnchorTarget(), &game->GetObject());
    EXPECT_EQ(c->m_Widget->GetWidth(), 720.0f);
    EXPECT_EQ(c->m_Widget->GetHeight(), 1560.0f);
    EXPECT_EQ(c->m_Widget->GetTransform().GetPosition(), game->GetTransform().GetPosition());
}

TEST_F(UIRootTest, ColumnAnchoringFollowsTheHeightAndLeavesTheWidth)
{
    engine::Object* frame = world.CreateObject("Frame", &panel->GetObject());
    frame->GetTransform().SetLocalPosition({100, 50, 0});
    auto* target = frame->AddComponent<engine::ui::Widget>();
    target->SetDimensions(300, 500);
    // With `all` false the height follows the target and the width stays at 50; with it true the
    // width becomes 300 too.
    for (const bool all : {false, true})
    {
        ZKUIWidgetAnchorController* c = Controller(frame, ZKAnchorTargetType::Widget, all);
        Frames(1);
        EXPECT_EQ(c->GetAnchorTarget(), frame);
        EXPECT_EQ(c->m_Widget->GetHeight(), 500.0f);
        EXPECT_EQ(c->m_Widget->GetWidth(), all ? 300.0f : 50.0f) << all;
        target->SetHeight(600); // followed every frame
        Frames(1);
        EXPECT_EQ(c->m_Widget->GetHeight(), 600.0f);
        EXPECT_EQ(c->m_Widget->GetTransform().GetPosition().y, 50.0f);
        // Puts the height back, as the second pass expects 500 again after its first frame.
        target->SetHeight(500);
    }
    // Placed beside the panel, not under it, so the search upwards finds nothing. The target stays
    // null and the widget keeps its size.
    ZKUIWidgetAnchorController* lost = Controller(rootObject, ZKAnchorTargetType::Panel, true);
    Frames(1);
    EXPECT_EQ(lost->GetAnchorTarget(), nullptr) << "no panel above it";
    EXPECT_EQ(lost->m_Widget->GetWidth(), 50.0f);
}

TEST_F(UIRootTest, TheAssignerCopiesTheTargetsPlaceAndHeight)
{
    engine::ui::Widget* target = HitWidget("Target", {30, 40, 0});
    // Differs from the 100 that HitWidget gives both widgets, so a copied height is visible while
    // the width stays 100.
    target->SetHeight(222);
    engine::ui::Widget* source = HitWidget("Source");
    auto* assigner = world.CreateObject("Assigner")->AddComponent<ZKTargetWidgetAssigner>();
    assigner->m_TargetWidget = target;
    assigner->m_SrcWidget = source;
    Frames(1);
    EXPECT_EQ(source->GetTransform().GetPosition(), target->GetTransform().GetPosition());
    EXPECT_EQ(source->GetHeight(), 222.0f);
    EXPECT_EQ(source->GetWidth(), 100.0f);
}
} // namespace
