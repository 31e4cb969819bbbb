#include "UiTestSupport.h"

#include "engine/Transform.h"
#include "engine/ui/Layers.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

TEST_F(UiTest, AHigherLayerIsAboveWhateverItsPanelsDepths)
{
    Object& field = EnsureLayer(*rootObject, "Field", 0);
    Object& popups = EnsureLayer(*rootObject, "Popup", 10);
    EXPECT_EQ(&EnsureLayer(*rootObject, "Field", 1), &field); // found again, its order updated
    field.GetComponent<LayerParent>()->SetOrder(0);

    Panel* deepField = world.CreateObject("FieldPanel", &field)->AddComponent<Panel>();
    deepField->SetDepth(50);
    deepField->SetSortingOrder(3);
    Panel* lowPopup = world.CreateObject("PopupPanel", &popups)->AddComponent<Panel>();
    lowPopup->SetDepth(-5);
    Target("Board", {}, 100, 100, 0, &deepField->GetObject());
    Target("Dialog", {}, 100, 100, 0, &lowPopup->GetObject());

    const std::vector<Panel*> order = CollectPanels(*rootObject);
    // The default panel sits outside any layer: order 0, like the field, and
    // the field's panel still sorts by its own sorting order there.
    EXPECT_EQ(order, (std::vector<Panel*>{panel, deepField, lowPopup}));
    const HitResult hit = HitTest(*rootObject, *root, Screen(0, 0));
    ASSERT_NE(hit.widget, nullptr);
    EXPECT_EQ(hit.widget->GetObject().GetName(), "Dialog");
}

TEST_F(UiTest, FarModeLetsWhatSitsBehindTheCamerasPlaneTakeEvents)
{
    Widget* behind = Target("Behind", {0, 0, 1}, 100, 100, 5);
    Target("Front", {0, 0, -1}, 100, 100, 0);
    struct Case
    {
        float farClip;
        const char* expected;
    };
    const Case cases[] = {
        {0, "Front"},    // near-only: the render behind the plane is out
        {2, "Behind"},   // far mode: it is seen, and its depth puts it on top
        {0.5f, "Front"}, // not far enough
    };
    for (const Case& c : cases)
    {
        camera->SetFarClip(c.farClip);
        const HitResult hit = HitTest(*rootObject, *root, Screen(0, 0));
        ASSERT_NE(hit.widget, nullptr) << c.farClip;
        EXPECT_EQ(hit.widget->GetObject().GetName(), c.expected) << c.farClip;
    }
    // Depth counts from the camera's own plane.
    camera->SetFarClip(0);
    camera->GetTransform().SetLocalPosition({0, 0, 1});
    EXPECT_EQ(HitTest(*rootObject, *root, Screen(0, 0)).widget, behind);
    EXPECT_TRUE(camera->SeesDepth(-9));
    EXPECT_FALSE(camera->SeesDepth(-9.5f)); // past the near clip of -10
}
