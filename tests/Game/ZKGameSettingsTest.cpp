// The settings joined to the booted game: a confirmed sign-out holds input
// for 2 s before the backend hears of it; the id and the support mail reach
// the platform's clipboard and URL opener.
#include "ZKGameSettings.h"
#include "ZKAppContext.h"
#include "ZKInputLocker.h"
#include "ZKLoginScene.h"
#include "ZKSettingServices.h"
#include "ZKUIDefaultTemplates.h"

#include "engine/HeadlessPlatform.h"
#include "engine/World.h"

#include <gtest/gtest.h>

// Calls the handlers that Register puts into the shared setting services, as a settings screen
// would. The first test presses sign-out twice and steps frames through the input hold; the second
// sends text and an address to a recording platform. The services and the login scene's terms step
// outlive a test, so both tests clear them at the end.
TEST(ZKGameSettings, AConfirmedSignOutHoldsInputForTwoSecondsFirst)
{
    engine::World world;
    world.MakeCurrent();
    ZKUIDefaultTemplates::Register(world.GetTemplates());
    ASSERT_NE(ZKInputLocker::Create(), nullptr);
    ZKGameSettings::Register();
    ASSERT_TRUE(ZKSettingServices::Get().SignOut);
    ZKSettingServices::Get().SignOut();
    ZKSettingServices::Get().SignOut();
    ZKInputLocker* locker = ZKInputLocker::Instance();
    ASSERT_NE(locker, nullptr);
    EXPECT_TRUE(locker->IsNetLocking());
    EXPECT_EQ(locker->GetNetLockCount(), 1) << "a second press while it waits adds nothing";
    // 115 frames at 1/60 s are about 1.92 s, just inside the hold; the 10 frames after them bring
    // it to about 2.08 s. The margin on both sides keeps rounding of the frame time from deciding
    // the result.
    for (int i = 0; i < 115; ++i)
    {
        world.RunFrame(1.0 / 60);
        ZKGameSettings::Update();
    }
    EXPECT_TRUE(ZKGameSettings::IsSignOutWaiting());
    EXPECT_TRUE(locker->IsNetLocking());
    for (int i = 0; i < 10; ++i)
    {
        world.RunFrame(1.0 / 60);
        ZKGameSettings::Update();
    }
    EXPECT_FALSE(ZKGameSettings::IsSignOutWaiting());
    EXPECT_FALSE(locker->IsNetLocking()) << "input is free again";
    ZKLoginScene::SetTermsStep(nullptr);
    ZKSettingServices::Reset();
}

TEST(ZKGameSettings, TheIdGoesToThePlatformsClipboardAndTheMailToItsOpener)
{
    engine::World world;
    world.MakeCurrent();
    ZKGameSettings::Register();
    ZKSettingServices& s = ZKSettingServices::Get();
    ASSERT_TRUE(s.SetClipboard && s.OpenURL);
    // The platform used below is a local object, so the shared context must get its old pointer
    // back before the test returns.
    engine::Platform* saved = ZKAppContext::Get().Platform;
    ZKAppContext::Get().Platform = nullptr;
    EXPECT_FALSE(s.SetClipboard("a1b2c3")) << "no platform: nothing was copied";
    engine::HeadlessPlatform platform;
    ZKAppContext::Get().Platform = &platform;
    EXPECT_TRUE(s.SetClipboard("a1b2c3"));
    EXPECT_EQ(platform.GetClipboardText(), "a1b2c3");
    s.OpenURL("mailto:support@zk-game.example?subject=[MWM] Question");
    EXPECT_EQ(platform.GetOpenedURLs(),
              std::vector<std::string>{"mailto:support@zk-game.example?subject=[MWM] Question"});
    ZKAppContext::Get().Platform = saved;
    ZKLoginScene::SetTermsStep(nullptr);
    ZKSettingServices::Reset();
}
