/*
 * Runs the UI boot steps in a bare world and checks what they create. The steps are registered
 * first, run one at a time in the listed order and released together, after which the instance
 * pointers must be null and the letter box gone.
 */
#include "ZKUIBootSteps.h"
#include "ZKBootServices.h"
#include "ZKInputLocker.h"
#include "ZKPopupManager.h"
#include "ZKUIGlobalTextureLight.h"
#include "ZKUILetterBox.h"
#include "ZKUIRoot.h"

#include "engine/World.h"

#include <gtest/gtest.h>

namespace
{
TEST(UIBootStepsTest, TheBootMakesTheUIManagersInOrderAndReleasesThem)
{
    engine::World world;
    world.MakeCurrent();
    // The registrations are static and outlast a test, so they are cleared here and again at the
    // end.
    ZKBootServices::UnregisterAll();
    ZKUIBootSteps::Register();
    for (const ZKBootStep step :
         {ZKBootStep::LetterBox, ZKBootStep::InputAndAds, ZKBootStep::UIRoot, ZKBootStep::Popups})
    {
        EXPECT_TRUE(ZKBootServices::IsFilled(step)) << ZKBootServices::NameOf(step);
        ZKBootServices::Run(step);
    }
    ASSERT_NE(ZKUIRoot::Instance(), nullptr);
    ASSERT_NE(ZKInputLocker::Instance(), nullptr);
    ASSERT_NE(ZKPopupManager::Instance(), nullptr);
    // Keep-alive is what lets these objects survive a change of scene.
    EXPECT_TRUE(ZKUIRoot::Instance()->GetObject().IsKeepAlive());
    EXPECT_TRUE(ZKInputLocker::Instance()->GetObject().IsKeepAlive());
    const engine::Object* light = world.Find("GlobalTextureLight");
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->GetParent()->GetName(), "GlobalLightParent");
    EXPECT_NE(world.Find("LetterBox"), nullptr);

    ZKBootServices::ReleaseAll();
    EXPECT_EQ(ZKPopupManager::Instance(), nullptr);
    EXPECT_EQ(ZKUIRoot::Instance(), nullptr);
    EXPECT_EQ(ZKInputLocker::Instance(), nullptr);
    EXPECT_EQ(world.Find("LetterBox"), nullptr);
    ZKBootServices::UnregisterAll();
}
} // namespace
