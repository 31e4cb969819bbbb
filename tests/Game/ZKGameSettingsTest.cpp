// The settings joined to the booted game: a confirmed sign-out holds input
// for 2 s before the backend hears of it.
#include "ZKGameSettings.h"
#include "ZKInputLocker.h"
#include "ZKLoginScene.h"
#include "ZKSettingServices.h"
#include "ZKUIDefaultTemplates.h"

#include "engine/World.h"

#include <gtest/gtest.h>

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
