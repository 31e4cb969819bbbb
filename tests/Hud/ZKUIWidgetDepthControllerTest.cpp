/*
 * Shifts the draw depths of a group of sprites under one root and reads them back. The controller
 * collects the widgets in CalcWidgetList, which has to run before a shift can have an effect, and
 * then adds its two offsets to the depths the widgets started with.
 */
#include "ZKUIWidgetDepthController.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class ZKUIWidgetDepthControllerTest : public ::testing::Test
{
protected:
    ZKUIWidgetDepthControllerTest()
    {
        world.MakeCurrent();
        root = world.CreateObject("View");
        controller = root->AddComponent<ZKUIWidgetDepthController>();
        for (const auto& [name, depth, active] : {std::tuple{"A", 0, true}, std::tuple{"B", 2, false},
                                                  std::tuple{"C", 5, true}, std::tuple{"Skip", 7, true}})
        {
            engine::Object* o = world.CreateObject(name, root);
            o->SetActive(active);
            auto* sprite = o->AddComponent<engine::ui::Sprite>();
            sprite->SetDepth(depth);
            widgets.push_back(sprite);
        }
    }
    std::vector<int> Depths() const
    {
        std::vector<int> out;
        for (const engine::ui::Widget* w : widgets)
            out.push_back(w->GetDepth());
        return out;
    }

    engine::World world;
    engine::Object* root = nullptr;
    ZKUIWidgetDepthController* controller = nullptr;
    std::vector<engine::ui::Widget*> widgets;
};
} // namespace

TEST_F(ZKUIWidgetDepthControllerTest, ShiftsEveryWidgetAndKeepsTheirOwnOrder)
{
    // The ignored name is set before the list is built, so Skip keeps 7 throughout. The others go
    // from 0, 2, 5 to 3, 5, 8 and then, with 3 + 10 added, to 13, 15, 18; B is shifted although it
    // is inactive.
    controller->m_IgnoreName = "Skip";
    controller->CalcWidgetList();
    controller->SetAddDepth(3);
    EXPECT_EQ(Depths(), (std::vector<int>{3, 5, 8, 7}));
    controller->ModDepth(10);
    EXPECT_EQ(Depths(), (std::vector<int>{13, 15, 18, 7}));
    const int applied = controller->GetApplyCount();
    controller->ModDepth(10);
    controller->SetAddDepth(3);
    // Repeating the values already in force does no work, and of the two resets just the first
    // counts as an application.
    EXPECT_EQ(controller->GetApplyCount(), applied);
    EXPECT_EQ(controller->GetCurrModDepth(), 10);
    controller->ResetDepth();
    EXPECT_EQ(Depths(), (std::vector<int>{3, 5, 8, 7}));
    controller->ResetDepth();
    EXPECT_EQ(controller->GetApplyCount(), applied + 1);
}

TEST_F(ZKUIWidgetDepthControllerTest, AListNeverBuiltShiftsNothing)
{
    controller->ModDepth(10);
    EXPECT_EQ(Depths(), (std::vector<int>{0, 2, 5, 7}));
}
