// What the game's boot hands the album scene and its popup: the hooks the
// scene only calls, checked for what they reach.
#include "ZKAlbumBoot.h"
#include "ZKAlbumSceneManager.h"
#include "ZKAlbumServices.h"
#include "ZKAlbumUIManager.h"
#include "ZKAnalytics.h"
#include "ZKGameConstants.h"
#include "ZKGoodsState.h"
#include "ZKIMessageReceiver.h"
#include "ZKItemData.h"
#include "ZKMessageBus.h"
#include "ZKMessageSender.h"
#include "ZKPopup_AlbumDecoComplete.h"
#include "ZKUIDefaultTemplates.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIMessages.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Keeps the trigger of each tutorial-start message it hears, in order of arrival. Other message
// kinds fail the cast and are passed over, so the test compares one plain list.
class Tutorials final : public ZKIMessageReceiver
{
public:
    // The test puts the receiver on the bus and takes it off by itself, so neither registration
    // call has work to do.
    void RegistReceiver(int32_t) override {}
    void UnregistReceiver(int32_t) override {}
    void OnMessageProc(const ZKUIMessage& message) override
    {
        if (const auto* start = dynamic_cast<const ZKStartUITutorialMessage*>(&message))
            triggers.push_back(start->Trigger);
    }
    std::vector<ZKTutorialStartConditionType> triggers;
};

// A fixed clock and fixed heart limits, enough to build a ZKGoodsState whose answers don't depend
// on the time of the run.
class Rules final : public ZKIHeartRules
{
public:
    int64_t UnixNow() const override { return 1'000'000; }
    int32_t HeartFillIntervalSec() const override { return 300; }
    int32_t HeartMaxCount() const override { return 5; }
};

class AlbumBootTest : public ::testing::Test
{
protected:
    AlbumBootTest()
    {
        // The world is current before the boot registers its hooks. The destructor body
        // unregisters them while the world member still exists, so no hook of one test reaches
        // into the next.
        world.MakeCurrent();
        ZKAlbumBoot::Register({});
    }
    ~AlbumBootTest() override { ZKAlbumBoot::Unregister(); }

    engine::World world;
};
} // namespace

TEST_F(AlbumBootTest, TheLastStarSpentStartsTheAlbumExitTutorial)
{
    ZKMessageBus bus;
    Tutorials tutorials;
    bus.AddReceiver(static_cast<int32_t>(ZKMessageKind::StartUITutorial), &tutorials);
    // The lookup holds a reference to the local bus, so it is cleared again before the bus goes
    // out of scope.
    ZKMessageSender::SetBusLookup([&] { return &bus; });
    const auto& hook = ZKAlbumServices::Get().NoStarsLeft;
    ASSERT_TRUE(hook);
    hook();
    ZKMessageSender::SetBusLookup(nullptr);
    bus.RemoveReceiver(static_cast<int32_t>(ZKMessageKind::StartUITutorial), &tutorials);
    // Sent and flushed at once: the tutorial hears it before the next frame.
    EXPECT_EQ(tutorials.triggers, (std::vector<ZKTutorialStartConditionType>{
                                      ZKTutorialStartConditionType::AlbumExitButtonTutorial}));
}

TEST_F(AlbumBootTest, TheCompletionRewardsFlyFromTheirPicturesToTheGoodsBar)
{
    ZKUIDefaultTemplates::Register(world.GetTemplates());
    engine::Object* o = world.GetTemplates().Instantiate(ZKUIGoodsInfo::TemplatePath);
    ASSERT_NE(o, nullptr);
    auto* bar = o->GetComponent<ZKUIGoodsInfo>();
    Rules rules;
    ZKGoodsState goods(rules);
    bar->SetGoodsSource(&goods);
    bar->InitGoodsInfoType(ZKGoodsInfoType::ShowGoodsAll);
    ZKItemData_Money gold;
    gold.MoneyType = ZKMoneyType::Gold;
    // UID 7 has to mean gold on both sides: the constants table names it as the gold item, and the
    // item source answers 7 with the gold data and other UIDs with null.
    ZKGameConstants::Table.GoldItemUID = 7;
    ZKUIGoodsInfo::SetItemSource([&](uint32_t uid) -> const ZKItemData*
                                 { return uid == 7 ? &gold : nullptr; });
    std::vector<ZKGoodsFlyIn> flights;
    // Replaces the real flight with a list, so the test sees what was asked for without waiting
    // for an animation.
    ZKUIGoodsInfo::SetFlyInPlayer([&](ZKGoodsFlyIn f) { flights.push_back(std::move(f)); });

    ASSERT_TRUE(ZKPopup_AlbumDecoComplete::FlyGoods);
    // 300 of item 7 leave from (10, 20). One record with the whole count is expected, not one for
    // each coin.
    ZKPopup_AlbumDecoComplete::FlyGoods(7, 300, {10, 20, 0});
    // An ASSERT, because the lines below read flights[0] and must not run on an empty list.
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].ItemUID, 7u);
    EXPECT_EQ(flights[0].Count, 300);
    EXPECT_FLOAT_EQ(flights[0].Start.x, 10);
    EXPECT_FLOAT_EQ(flights[0].Start.y, 20);

    // Both callbacks refer to locals of this test and are dropped before those locals go.
    ZKUIGoodsInfo::SetFlyInPlayer(nullptr);
    ZKUIGoodsInfo::SetItemSource(nullptr);
    bar->Release();
    // The fixture's destructor unregisters once more after this, so Unregister has to stand a
    // second call.
    ZKAlbumBoot::Unregister();
    EXPECT_FALSE(ZKPopup_AlbumDecoComplete::FlyGoods) << "the hook leaves with the game";
}

TEST_F(AlbumBootTest, AFailedPhotoIsReportedAndGivesNoPicture)
{
    auto recorder = std::make_shared<ZKAnalytics::Recorder>();
    // SetSink hands back the sink it replaces. That one is put back right after the capture, ahead
    // of the ASSERTs on the recorder, since a failing ASSERT leaves the test at once.
    auto previous = ZKAnalytics::SetSink(recorder);
    const auto& capture = ZKAlbumServices::Get().CaptureScreen;
    ASSERT_TRUE(capture);
    // No window draws here, so the shot cannot be taken.
    EXPECT_EQ(capture({0, 0, 720, 1280}), nullptr);
    ZKAnalytics::SetSink(previous);
    // Exactly one report for one failed shot. It also means back() below has an event to return.
    ASSERT_EQ(recorder->Count("dev_CaptureException"), 1u);
    const auto& event = recorder->GetEvents().back();
    ASSERT_EQ(event.parameters.size(), 2u);
    EXPECT_EQ(event.parameters[0].first, "Version");
    EXPECT_EQ(event.parameters[1].first, "Message");
    // The wording is left open: the message only has to say something.
    EXPECT_FALSE(event.parameters[1].second.empty());
}

// The card game's room stands at its screen's middle, not by the pile where
// the heroine's album parent is.
TEST_F(AlbumBootTest, APlaysAlbumCharacterSetsTheRoomUpBehindIt)
{
    // One row for each kind of play: the character's mode, the room mode it must turn into, and
    // whether the room hangs under the screen object or under the album parent.
    const struct
    {
        ZKAlbumUIManager::Mode mode;
        ZKAlbumSceneMode roomMode;
        bool underScreen;
    } cases[] = {{ZKAlbumUIManager::Mode::Ingame, ZKAlbumSceneMode::IngameMatch3, false},
                 {ZKAlbumUIManager::Mode::IngamePvp, ZKAlbumSceneMode::IngamePvp, false},
                 {ZKAlbumUIManager::Mode::IngameTripeaks, ZKAlbumSceneMode::IngameTripeaks, true}};
    for (const auto& c : cases)
    {
        // A new screen and parent for each row, so a room made for an earlier mode can't be found
        // in place of this one.
        engine::Object* screen = world.CreateObject("Screen");
        engine::Object* parent = world.CreateObject("AlbumParent", screen);
        ZKAlbumUIManager* character = ZKAlbumUIManager::Create(*parent);
        character->SettingForIngame(7501, c.mode);
        const engine::Object* made =
            (c.underScreen ? screen : parent)->FindChild(ZKAlbumSceneManager::IngameRoomName);
        ASSERT_NE(made, nullptr) << static_cast<int>(c.mode);
        EXPECT_EQ(made->GetParent(), c.underScreen ? screen : parent);
        EXPECT_EQ(made->GetComponent<ZKAlbumSceneManager>()->GetMode(), c.roomMode);
        EXPECT_EQ(made->GetComponent<ZKAlbumSceneManager>()->GetAlbumUID(), 7501u);
        // The room is reached through its parent only. If a play's room answered to the static
        // Get(), code asking for the lobby's scene would get the wrong one.
        EXPECT_EQ(ZKAlbumSceneManager::Get(), nullptr) << "a play's room is not the lobby's";
    }
    // Without the album subsystem the character stands alone.
    ZKAlbumBoot::Unregister();
    // The setup call must still run without the hooks. It just leaves no room under the parent.
    engine::Object* parent = world.CreateObject("AlbumParent");
    ZKAlbumUIManager::Create(*parent)->SettingForIngame(7501, ZKAlbumUIManager::Mode::Ingame);
    EXPECT_EQ(parent->FindChild(ZKAlbumSceneManager::IngameRoomName), nullptr);
}
