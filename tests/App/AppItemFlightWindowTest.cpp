// The item get popup's picture flying home in the game's window, off-screen
// on the SDL2 back end: hearts bought in the hearts popup fly into the heart
// counter, which holds still until they land; gold flies into the gold
// counter, which rises as it lands; an item sent to the mail flies to the
// home's mail button. Pictures taken mid-flight go to <build>/flight-shots/.
#include "AppGameSession.h"
#include "AppWindowTestSupport.h"
#include "ZKAppContext.h"
#include "ZKContentsRules.h"
#include "ZKFieldMainUI_LeftBarObject.h"
#include "ZKGameConstants.h"
#include "ZKGoodsState.h"
#include "ZKHeadlessBoot.h"
#include "ZKIngameSceneFramework.h"
#include "ZKIngameSceneParts.h"
#include "ZKLocalDataManager.h"
#include "ZKPopupManager.h"
#include "ZKPopupOpener.h"
#include "ZKPopup_IngameEnterNew.h"
#include "ZKPopup_ItemGetResult.h"
#include "ZKPopup_StaminaShort.h"
#include "ZKSingleton.h"
#include "ZKUserMailBox.h"
#include "ZKUIFieldContents_Home.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIRoot.h"

#include "SdlTestSupport.h"
#include "SdlWindowDriver.h"
#include "engine-sdl/SdlPlatform.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// The base receives this class as its template argument and is made its friend, so it can reach
// the members kept protected here.
class AppItemFlightWindow : public AppWindowTest<AppItemFlightWindow>
{
    friend AppWindowTest<AppItemFlightWindow>;

protected:
    void SetUp() override { OpenWindow("item-flight-window", true); }
    void TearDown() override { CloseWindow(); }
    // A player who has cleared the first level, at home.
    void StartAtHome()
    {
        // The game is started twice. The first run brings a new player into the first level; the
        // cleared level is then saved, and only a restart takes the player home with that save.
        manager = game.Start(world, *loop);
        ASSERT_TRUE(RunUntil(
            [&]
            {
                // The cast gives null while some other framework is current, so the wait goes on
                // until the level scene itself is there, loaded, with no scene change running.
                auto* scene = manager ? dynamic_cast<ZKIngameSceneFramework*>(manager->CurrentFramework()) : nullptr;
                return scene && scene->IsLoaded() && !manager->IsLoading();
            },
            1200))
            << "a new player plays the first level";
        AppGameSession::SaveFirstLevelCleared();
        game.Stop();
        manager = game.Start(world, *loop);
        ASSERT_TRUE(RunUntil([&] { return AtHome(); }, 2400));
        // The condition never holds, so the call simply lets 60 frames pass. The tests below use
        // the same form wherever they need time rather than an event.
        RunUntil([] { return false; }, 60);
    }
    // The picture in flight, none before it leaves and once it landed.
    static const engine::Object* Flier()
    {
        // The flight is recognised only by the name "RewardFlight" directly under the icon layer.
        // A missing layer, a missing child and an inactive child all count as nothing in the air.
        const engine::Object* layer = ZKUIRoot::Instance() ? ZKUIRoot::Instance()->IconPropParent() : nullptr;
        const engine::Object* flier = layer ? layer->FindChild("RewardFlight") : nullptr;
        return flier && flier->IsActiveInHierarchy() ? flier : nullptr;
    }
    struct Flown
    {
        bool flew = false;
        // The position on the last frame the picture was still seen, so it lies just short of the
        // landing point. That is why the tests compare it with a tolerance.
        engine::Vector3 last{};
        int frames = 0;
    };
    // Follows a flight from its start to its landing, taking a picture
    // midway; `during` runs each frame it is in the air.
    template <class During> Flown Follow(const std::string& shot, During during)
    {
        Flown flown;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. If nothing takes off, the loop is skipped and `flew` stays false, which
        // the callers assert on.
        EXPECT_TRUE(RunUntil([&] { return Flier() != nullptr; }, 120)) << "the picture takes off";
        // The picture is looked up again on every pass, so once Frame() has landed it the loop
        // ends instead of reading through an old pointer.
        while (const engine::Object* flier = Flier())
        {
            flown.flew = true;
            flown.last = flier->GetTransform().GetPosition();
            during();
            // Counted before the comparison, so the picture is taken on the 18th frame in the air.
            // A flight shorter than that leaves no file.
            if (++flown.frames == 18)
                WriteScreen(*platform, shot, "flight-shots");
            // A picture that never lands ends the loop on frame 601, so the test fails on its
            // position instead of hanging.
            if (flown.frames > 600)
                break;
            Frame();
        }
        return flown;
    }
    // A reference to the live account: what a test writes through it is what the running game
    // sees.
    static ZKLocalData_Account& Account() { return ZKSingleton<ZKLocalDataManager>::Instance()->Account; }
    static engine::Vector3 PositionOf(const engine::Object* o) { return o->GetTransform().GetPosition(); }
    // Each axis is compared by itself and z is ignored. With `within` at 40, a picture 30 to the
    // side and 35 below passes, while one 45 to the side fails.
    static void ExpectNear(engine::Vector3 a, engine::Vector3 b, float within)
    {
        EXPECT_NEAR(a.x, b.x, within);
        EXPECT_NEAR(a.y, b.y, within);
    }
};
} // namespace

TEST_F(AppItemFlightWindow, BoughtHeartsFlyIntoTheStillHeartCounterAndGoldAndMailFlyToTheirPlaces)
{
    StartAtHome();
    ZKUIGoodsInfo* bar = ZKUIGoodsInfo::Get();
    ASSERT_NE(bar, nullptr);

    // No heart left: the hearts popup's refill buys hearts, and its result flies them home.
    Account().UserData.HeartModifyTimeSec = ZKContentsRules::UnixNow();
    Account().UserData.Gold = 5000;
    // Goods is a hook that may be unset, so it is tested before it is called; the assertion then
    // covers both an unset hook and a null result.
    ZKGoodsState* goods = ZKContentsRules::Context().Goods ? ZKContentsRules::Context().Goods() : nullptr;
    ASSERT_NE(goods, nullptr);
    // The hearts are emptied through times, not through a count. The counter follows in a later
    // frame, hence the wait for it to show zero.
    goods->SetHeartChargeTime(ZKContentsRules::UnixNow());
    ASSERT_TRUE(RunUntil([&] { return bar->GetShownHearts() == 0; }, 60)) << "the counter shows no heart";
    ClickObject(*AppGameSession::HomeStartButton());
    auto* enter = Await<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew);
    ASSERT_NE(enter, nullptr);
    Press(*enter, "Panel/Button_Play");
    auto* hearts = Await<ZKPopup_StaminaShort>(ZKPopupType::StaminaShort);
    ASSERT_NE(hearts, nullptr) << "no heart: the hearts popup";
    Press(*hearts, "Panel/Button_Refill");
    auto* question = Await<ZKPopupObject>(ZKPopupType::Common);
    ASSERT_NE(question, nullptr);
    Press(*question, "Panel/Group_YesNo/Button_Yes");
    auto* got = Await<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
    ASSERT_NE(got, nullptr) << "the refill shows what it got";
    // The player already owns the hearts here while the counter still shows none. This gap between
    // state and display is what the flight has to close.
    ASSERT_GT(ZKContentsRules::GetHeartCount(), 0);
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(bar->GetShownHearts(), 0) << "the heart counter waits while the result shows";
    Press(*got, "Panel/Button_Confirm");
    // The label's own object is the number; the icon the picture flies to is its sibling, so the
    // search goes up to the parent first.
    const engine::Object* heartCounter = bar->m_StaminaLabel.Get()->GetObject().GetParent()->FindChild("Icon");
    ASSERT_NE(heartCounter, nullptr);
    // The check runs on every frame of the flight, so a counter that rises even one frame early is
    // caught.
    Flown flown = Follow("1-hearts-flying", [&] { EXPECT_EQ(bar->GetShownHearts(), 0) << "still in the air"; });
    ASSERT_TRUE(flown.flew);
    EXPECT_GT(flown.frames, 20) << "a flight, not a jump";
    ExpectNear(flown.last, PositionOf(heartCounter), 40);
    // The counter is read a few frames after the picture has gone, which leaves it time to take
    // over the new count.
    RunUntil([] { return false; }, 5);
    EXPECT_EQ(bar->GetShownHearts(), ZKContentsRules::GetHeartCount()) << "the hearts are counted as they land";
    ASSERT_TRUE(RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::StaminaShort); }, 600));
    // The hearts popup has gone by itself by now. Whatever else is still open is closed here, so
    // that the gold part starts from the bare home.
    ZKPopupOpener::CloseAllPopups();
    RunUntil([] { return false; }, 60);

    // Gold a reward gave flies into the gold counter, which rises as it lands.
    const int32_t shownGold = bar->GetShownGold();
    // The gold is booked first and the popup only presents it. `shownGold` was read before this
    // line, and no frame runs until the popup has been asked for, so the old sum is what the
    // counter must hold during the flight.
    goods->SetGold(goods->GetGold() + 1200);
    ZKRewardEntry gold;
    gold.ItemUID = ZKGameConstants::Table.GoldItemUID;
    gold.Count = 1200;
    ZKPopupOpener::OpenRewardResult(&gold, nullptr);
    got = Await<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
    ASSERT_NE(got, nullptr);
    RunUntil([] { return false; }, 20);
    WriteScreen(*platform, "2-gold-result", "flight-shots");
    Press(*got, "Panel/Button_Confirm");
    const engine::Object* goldCounter = bar->m_GoldLabel.Get()->GetObject().GetParent()->FindChild("Icon");
    ASSERT_NE(goldCounter, nullptr);
    flown = Follow("3-gold-flying", [&] { EXPECT_EQ(bar->GetShownGold(), shownGold) << "still in the air"; });
    ASSERT_TRUE(flown.flew);
    ExpectNear(flown.last, PositionOf(goldCounter), 40);
    RunUntil([] { return false; }, 5);
    EXPECT_EQ(bar->GetShownGold(), goods->GetGold()) << "the gold is counted as it lands";
    // The line above would also pass if neither the state nor the counter had moved; this one
    // proves that the shown sum really rose.
    EXPECT_GT(bar->GetShownGold(), shownGold);
    ASSERT_TRUE(RunUntil([] { return !ZKPopupOpener::IsUIBusy(); }, 600));
    RunUntil([] { return false; }, 30);

    // Gold sent to the mail flies to the mail button and is not counted.
    const int32_t goldBefore = bar->GetShownGold();
    ZKLocalMailItemData letter;
    // A reward letter carries the item's UID as text in Text and the amount in Count. The life
    // time is one day in seconds, counted from now, so the letter does not run out during the
    // test.
    letter.ID = 77;
    letter.Type = static_cast<int32_t>(ZKMailType::NormalRewardItem);
    letter.SendTimeSec = ZKContentsRules::UnixNow();
    letter.LifeTimeSec = 86'400;
    letter.Count = 1200;
    letter.Text = std::to_string(ZKGameConstants::Table.GoldItemUID);
    letter.IsNewMail = true;
    Account().MailData.MailItemList.push_back(letter);
    // The same item and amount as before with only IsMail changed, so the flag alone accounts for
    // the other destination. SetGold is not called this time: the gold exists only in the letter.
    ZKRewardEntry mailed = gold;
    mailed.IsMail = true;
    ZKPopupOpener::OpenRewardResult(&mailed, nullptr);
    got = Await<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
    ASSERT_NE(got, nullptr);
    Press(*got, "Panel/Button_Confirm");
    const ZKFieldMainUI_LeftBarObject* mail =
        ZKUIFieldContents_Home::Get()->FindButton(static_cast<int32_t>(ZKLeftBarButton::Mail));
    ASSERT_NE(mail, nullptr);
    // Nothing is checked in the air here; the gold counter is compared once, well after the
    // landing.
    flown = Follow("4-mail-flying", [] {});
    ASSERT_TRUE(flown.flew);
    ExpectNear(flown.last, PositionOf(&mail->m_Icon.Get()->GetObject()), 40);
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(bar->GetShownGold(), goldBefore) << "mailed gold waits in the mail";
}

#include "ZKPopup_Mail.h"
#include "ZKUIGoodsInfoItemObject.h"

// A continue ticket taken from the mail flies into the goods bar's continue
// counter, which fades in for it and counts it as it lands.
TEST_F(AppItemFlightWindow, AContinueTicketTakenFromTheMailFliesIntoItsOwnCounter)
{
    StartAtHome();
    ZKUIGoodsInfo* bar = ZKUIGoodsInfo::Get();
    ASSERT_NE(bar, nullptr);
    ZKUIGoodsInfoItemObject* tickets = bar->m_ContinueTicketItem.Get();
    ASSERT_NE(tickets, nullptr);
    ZKGoodsState* goods = ZKContentsRules::Context().Goods ? ZKContentsRules::Context().Goods() : nullptr;
    ASSERT_NE(goods, nullptr);
    // The base for the checks below. State and counter must agree at the start, or a later
    // difference between them would prove nothing about the flight.
    const int32_t before = goods->GetContinueTicket();
    EXPECT_EQ(tickets->GetValue(), before);

    ZKLocalMailItemData letter;
    // This ID is how the letter's row is found in the mail box further down, so it has to differ
    // from those of other letters.
    letter.ID = 78;
    letter.Type = static_cast<int32_t>(ZKMailType::NormalRewardItem);
    letter.SendTimeSec = ZKContentsRules::UnixNow();
    letter.LifeTimeSec = 86'400;
    letter.Count = 2;
    letter.Text = std::to_string(ZKGameConstants::Table.ContinueTicketItemUID);
    letter.IsNewMail = true;
    Account().MailData.MailItemList.push_back(letter);
    const ZKFieldMainUI_LeftBarObject* mail =
        ZKUIFieldContents_Home::Get()->FindButton(static_cast<int32_t>(ZKLeftBarButton::Mail));
    ASSERT_NE(mail, nullptr);
    // Gives the mail button up to 120 frames to become visible before it is clicked.
    RunUntil([&] { return mail->GetObject().IsActiveInHierarchy(); }, 120);
    ClickObject(*mail->GetObject().FindChild("Frame"));
    auto* box = Await<ZKPopupObject>(ZKPopupType::Mail);
    ASSERT_NE(box, nullptr) << "the mail button opens the mail box";
    std::vector<ZKUIMailItem*> rows;
    box->GetObject().GetComponentsInChildren<ZKUIMailItem>(rows, false);
    ZKUIMailItem* row = nullptr;
    // The box may list other letters too, so the row is picked by ID and not by its place in the
    // list.
    for (ZKUIMailItem* r : rows)
        if (r->ID() == letter.ID)
            row = r;
    ASSERT_NE(row, nullptr) << "the letter is listed";
    ClickObject(*row->GetObject().FindChild("BG"));
    auto* got = Await<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
    ASSERT_NE(got, nullptr) << "taking it shows what it gave";
    // Taking the letter books both tickets at once. Starting from 3, the state would read 5 here
    // while the counter stays at 3 until the picture lands.
    EXPECT_EQ(goods->GetContinueTicket(), before + 2);
    EXPECT_EQ(tickets->GetValue(), before) << "the counter waits for the flight";
    Press(*got, "Panel/Button_Confirm");
    // This counter has its own sprite as the target, unlike hearts and gold, where the icon is
    // looked up beside the label.
    const engine::Object* target = &tickets->m_MainSprite.Get()->GetObject();
    // The counter fades in only for the flight, so its sprite has to be visible on every frame the
    // picture is heading for it.
    Flown flown = Follow("5-continue-ticket-flying", [&] { EXPECT_TRUE(target->IsActiveInHierarchy()); });
    ASSERT_TRUE(flown.flew) << "the ticket flies, it does not land at once";
    EXPECT_GT(flown.frames, 20) << "a flight, not a jump";
    ExpectNear(flown.last, PositionOf(target), 40);
    RunUntil([] { return false; }, 5);
    EXPECT_EQ(tickets->GetValue(), before + 2) << "counted as it lands";
}
