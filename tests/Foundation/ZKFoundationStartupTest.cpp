/*
 * Checks that connecting the foundation ties the time helpers, the message bus and the scene
 * framework manager to the current world. The fixture makes a world current before it connects,
 * and undoes both the connection and the singleton slots afterwards, because those outlive a
 * single test. The last test does without the fixture so that it can connect with no world at all.
 */
#include "ZKFoundationStartup.h"
#include "SceneFrameworkStandIn.h"
#include "ZKMessageBus.h"
#include "ZKMessageReceiver.h"
#include "ZKMessageSender.h"
#include "ZKTimeUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
class Listener final : public ZKMessageReceiver
{
public:
    void OnMessageProc(const ZKUIMessage& message) override { got.push_back(message.GetId()); }
    std::vector<int32_t> got;
};

// A connected foundation on a fresh world; everything is undone afterwards so
// the other tests keep their own clocks and buses.
class ZKFoundationStartupTest : public ::testing::Test
{
protected:
    ZKFoundationStartupTest()
    {
        world.MakeCurrent();
        // An empty scene, registered so that a later LoadScene has something to enter.
        world.GetScenes().Register("Lobby", [](engine::World&) {});
        ZKFoundationStartup::Connect();
    }
    ~ZKFoundationStartupTest() override
    {
        ZKFoundationStartup::Disconnect();
        ZKSingleton<ZKMessageBus>::DestroyInstance();
        // The manager sits on an object of the world, which is destroyed after this body, so the
        // slot must not go on pointing to it.
        ZKSingleton<ZKSceneFrameworkManager>::ClearInstance();
    }
    engine::World world;
};
} // namespace

TEST_F(ZKFoundationStartupTest, TimeHelpersReadTheWorldClock)
{
    world.RunFrame(0.5);
    world.RunFrame(0.25);
    EXPECT_FLOAT_EQ(ZKTimeUtil::GetTime(), 0.75f);
    EXPECT_FLOAT_EQ(ZKTimeUtil::GetUnscaledDeltaTime(), 0.25f);
    EXPECT_EQ(ZKTimeUtil::GetFrameCount(), 2);

    ZKTimeUtil::SetTimeScale(0.0f);
    EXPECT_EQ(world.GetClock().GetTimeScale(), 0.0f) << "the scale is the world's, not a copy";
    // At scale 0 this second counts only in real time: game time stays at 0.5 + 0.25 = 0.75, while
    // real time reaches 1.75.
    world.RunFrame(1.0);
    EXPECT_FLOAT_EQ(ZKTimeUtil::GetTime(), 0.75f);
    EXPECT_FLOAT_EQ(ZKTimeUtil::GetRealtimeSinceStartup(), 1.75f);
}

TEST_F(ZKFoundationStartupTest, BusLivesInItsSlotAndDelaysInScaledTime)
{
    ZKMessageBus* bus = ZKFoundationStartup::CreateMessageBus();
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(ZKFoundationStartup::CreateMessageBus(), bus) << "a second call keeps the bus";
    EXPECT_EQ(ZKMessageSender::GetBus(), bus);
    EXPECT_EQ(ZKMessageReceiver::GlobalBus, bus);

    auto listener = std::make_unique<Listener>();
    listener->RegistReceiver(7);
    ZKMessageSender::SendDelayed(std::make_shared<ZKUIMessage>(7), 1.0f);
    world.GetClock().SetTimeScale(0.0f);
    // Five real seconds are far more than the delay of one, so a delay measured in real time would
    // deliver here.
    world.RunFrame(5.0);
    bus->Flush();
    EXPECT_TRUE(listener->got.empty()) << "paused game time holds the delay";
    world.GetClock().SetTimeScale(1.0f);
    world.RunFrame(1.0);
    // Running the frame moves the clock; the due message is handed over by the flush.
    bus->Flush();
    EXPECT_EQ(listener->got, std::vector<int32_t>{7});
    // The receiver goes first, while the bus it registered with still exists.
    listener.reset();

    // Once the slot is emptied at shutdown, sending does nothing.
    ZKSingleton<ZKMessageBus>::DestroyInstance();
    EXPECT_EQ(ZKMessageSender::GetBus(), nullptr);
    ZKMessageSender::Send(std::make_shared<ZKUIMessage>(7));
}

TEST_F(ZKFoundationStartupTest, EntryObjectMakesTheSceneFrameworkManagerOnce)
{
    auto* manager = ZKFoundationStartup::CreateSceneFrameworkManager<ZKSceneFrameworkManager>(world);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetObject().GetName(), "ZKSceneFrameworkManager");
    EXPECT_TRUE(manager->GetObject().IsKeepAlive());

    // The first scene entered again: nothing new is made.
    EXPECT_EQ(ZKFoundationStartup::CreateSceneFrameworkManager<ZKSceneFrameworkManager>(world), manager);
    EXPECT_EQ(world.GetObjectCount(), 1u);
    // Changing the scene must spare the manager, since its object is marked to be kept alive, and
    // the slot still holds the same pointer.
    ASSERT_TRUE(world.GetScenes().LoadScene("Lobby"));
    EXPECT_EQ(ZKSingleton<ZKSceneFrameworkManager>::Instance(), manager);
}

TEST(ZKFoundationStartupNoWorld, ClockReadsZeroWithoutAWorld)
{
    // An earlier test may have left a world current, so it is cleared explicitly.
    engine::World::SetCurrent(nullptr);
    ZKFoundationStartup::Connect();
    EXPECT_EQ(ZKTimeUtil::GetTime(), 0.0f);
    EXPECT_EQ(ZKTimeUtil::GetFrameCount(), 0);
    ZKTimeUtil::SetTimeScale(2.0f); // nothing to set; must not crash
    // Without a world the scale reads 1, normal speed, while time and frame count read 0. The 2
    // set above is not stored anywhere.
    EXPECT_EQ(ZKTimeUtil::GetTimeScale(), 1.0f);
    ZKFoundationStartup::Disconnect();
}
