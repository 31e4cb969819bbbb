/*
 * Exercises the whole goods bar, first on one assembled by hand and then on one made from the
 * game's template. The tests change amounts in the goods state, run frames, and read what the
 * labels, animations and buttons show. A poll during the frames carries spending and hearts to the
 * bar, while static calls switch the display type, sync values or pause the hearts. The heart
 * clock does not follow the frames, so hearts change when a test moves the charge time. Each
 * fixture releases its bar at the end.
 */
#include "ZKUIGoodsInfo.h"
#include "ZKGoodsState.h"
#include "ZKTextLookup.h"
#include "ZKTextTableStore.h"
#include "ZKUIDefaultTemplates.h"
#include "ZKUIGoodsInfoItemObject.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace
{
class HeartRules final : public ZKIHeartRules
{
public:
    // Hearts follow from the seconds between the charge time and this value, one per 300 and at
    // most five. Moving the charge time back by 600 therefore means two hearts.
    int64_t now = 1'000'000;
    int64_t UnixNow() const override { return now; }
    int32_t HeartFillIntervalSec() const override { return 300; }
    int32_t HeartMaxCount() const override { return 5; }
};

class GoodsBarTest : public ::testing::Test
{
protected:
    // Only the parts the tests read are built, and most are stored twice: in the bar's field and
    // in the fixture's own pointer. The goods source is connected here, but nothing is shown until
    // a test sets a display type.
    GoodsBarTest() : goods(rules)
    {
        world.MakeCurrent();
        engine::Object* o = world.CreateObject("UIGoodsInfo");
        bar = o->AddComponent<ZKUIGoodsInfo>();
        // The bar plays its groups by clip name, so the names must be exactly ShowGoodsUI or
        // HideGoodsUI followed by the group, as in HideGoodsUIStar.
        auto animation = [&](const char* name, const char* group)
        {
            auto* a = world.CreateObject(name, o)->AddComponent<engine::ui::ClipAnimation>();
            a->AddClip(engine::ui::AnimationClip(std::string("ShowGoodsUI") + group));
            a->AddClip(engine::ui::AnimationClip(std::string("HideGoodsUI") + group));
            return a;
        };
        bar->m_GoldAnimation = gold = animation("Gold", "Gold");
        bar->m_StaminaAnimation = animation("Stamina", "Stamina");
        bar->m_ChocoAnimation = animation("Choco", "Choco");
        bar->m_GoodsAnimation = animation("Goods", "Goods");
        bar->m_DecoStarAnimation = stars = animation("Star", "Star");
        bar->m_GoldLabel = goldLabel = Label(o, "GoldLabel");
        bar->m_StaminaLabel = heartLabel = Label(o, "HeartLabel");
        bar->m_StaminaTimeLabel = timeLabel = Label(o, "Time");
        bar->m_StaminaTimeFullLabel = fullLabel = Label(o, "Full");
        bar->m_StaminaMaxUpTimeLabel = maxUpLabel = Label(o, "MaxUp");
        bar->m_StaminaAddButton = heartButton =
            world.CreateObject("AddHeart", o)->AddComponent<engine::ui::Button>();
        bar->m_WatermeloneItem = melons =
            world.CreateObject("Melons", o)->AddComponent<ZKUIGoodsInfoItemObject>();
        bar->SetGoodsSource(&goods);
        bar->SetFreeDecoStarSource([this] { return freeStars; });
    }
    ~GoodsBarTest() override { bar->Release(); }

    engine::ui::Label* Label(engine::Object* parent, const char* name)
    {
        auto* l = world.CreateObject(name, parent)->AddComponent<engine::ui::Label>();
        // The placeholder text shows whether the bar has written to a label yet.
        l->SetText("editor");
        return l;
    }
    // An empty string stands for no current clip, so tests can compare names without a null check.
    std::string Playing(engine::ui::ClipAnimation* a)
    {
        return a->GetCurrent() ? a->GetCurrent()->GetName() : "";
    }
    // Frames are 0.1 s long. The 0.3 s that many tests wait are three frames, enough for the poll
    // to come round.
    void Seconds(double s)
    {
        for (double t = 0; t < s - 1e-9; t += 0.1)
            world.RunFrame(0.1);
    }

    HeartRules rules;
    ZKGoodsState goods;
    int32_t freeStars = 0;
    // Declared after goods and rules, so it is destroyed before them and the bar's goods pointer
    // stays valid for as long as the world exists.
    engine::World world;
    ZKUIGoodsInfo* bar = nullptr;
    engine::ui::ClipAnimation* gold = nullptr;
    engine::ui::ClipAnimation* stars = nullptr;
    engine::ui::Label* goldLabel = nullptr;
    engine::ui::Label* heartLabel = nullptr;
    engine::ui::Label* timeLabel = nullptr;
    engine::ui::Label* fullLabel = nullptr;
    engine::ui::Label* maxUpLabel = nullptr;
    engine::ui::Button* heartButton = nullptr;
    ZKUIGoodsInfoItemObject* melons = nullptr;
};
} // namespace

TEST_F(GoodsBarTest, PushedTypesComeBackInTheirOrder)
{
    ASSERT_EQ(ZKUIGoodsInfo::Get(), bar);
    EXPECT_TRUE(bar->InitGoodsInfoType(ZKGoodsInfoType::ShowGoodsAll));
    EXPECT_EQ(Playing(gold), "") << "the gold group was shown already";
    EXPECT_EQ(Playing(stars), "HideGoodsUIStar");
    // At a hundred times the normal speed the first type takes effect without a visible slide.
    // Later changes run at speed 1.
    EXPECT_EQ(stars->GetSpeed("HideGoodsUIStar"), 100.0f) << "applied at once";

    ZKUIGoodsInfo::PopLastGoodsInfoType();
    EXPECT_EQ(bar->GetGoodsInfoType(), ZKGoodsInfoType::ShowGoodsAll) << "an empty stack changes nothing";

    ZKUIGoodsInfo::PushCurrGoodsInfoType();
    ZKUIGoodsInfo::SetGoodsInfoType(ZKGoodsInfoType::ShowGoodsAllPopup);
    ZKUIGoodsInfo::PushCurrGoodsInfoType();
    ZKUIGoodsInfo::SetGoodsInfoType(ZKGoodsInfoType::ShowOnlyStar);
    EXPECT_EQ(Playing(gold), "HideGoodsUIGold");
    EXPECT_EQ(gold->GetSpeed("HideGoodsUIGold"), 1.0f);
    ZKUIGoodsInfo::PushCurrGoodsInfoType();
    // The stack now holds ShowGoodsAll, ShowGoodsAllPopup, ShowOnlyStar, ShowOnlyStar. The first
    // two pops both give ShowOnlyStar, the third ShowGoodsAllPopup and the fourth ShowGoodsAll.
    ZKUIGoodsInfo::PushCurrGoodsInfoType(); // the same type twice needs two pops
    EXPECT_EQ(bar->GetPushedCount(), 4u);
    ZKUIGoodsInfo::PopLastGoodsInfoType();
    ZKUIGoodsInfo::PopLastGoodsInfoType();
    EXPECT_EQ(bar->GetGoodsInfoType(), ZKGoodsInfoType::ShowOnlyStar);
    ZKUIGoodsInfo::PopLastGoodsInfoType();
    EXPECT_EQ(bar->GetGoodsInfoType(), ZKGoodsInfoType::ShowGoodsAllPopup);
    EXPECT_EQ(Playing(gold), "ShowGoodsUIGold");
    ZKUIGoodsInfo::PopLastGoodsInfoType();
    EXPECT_EQ(bar->GetGoodsInfoType(), ZKGoodsInfoType::ShowGoodsAll);
    EXPECT_EQ(bar->GetPushedCount(), 0u);

    // None leaves every group as it is.
    ZKUIGoodsInfo::SetGoodsInfoType(ZKGoodsInfoType::None);
    // Stopped by hand, so that a show clip started by the next type would be noticed. Gold was
    // still showing under None, so none may start.
    gold->Stop();
    ZKUIGoodsInfo::SetGoodsInfoType(ZKGoodsInfoType::ShowGoodsAll);
    EXPECT_FALSE(gold->IsPlaying());
}

TEST_F(GoodsBarTest, ThePollOnlyLowersWhatItShows)
{
    goods.SetGold(500);
    bar->InitGoodsInfoType(ZKGoodsInfoType::ShowGoodsAll);
    Seconds(0.3);
    // The shown value starts at -1, below any real amount. A poll that only lowers can never
    // replace it, so a sync has to come first.
    EXPECT_EQ(bar->GetShownGold(), -1) << "before the first sync the poll never raises";
    EXPECT_EQ(goldLabel->GetText(), "editor");

    ZKUIGoodsInfo::InitGoodsUIAll();
    EXPECT_EQ(goldLabel->GetText(), "500");
    goods.SetGold(1200); // earned: shown by its fly-in, not by the poll
    Seconds(0.3);
    EXPECT_EQ(goldLabel->GetText(), "500");
    goods.SetGold(1100); // spent since the sync
    // Unlike the poll, the sync takes the current amount even when it is higher, here from 500 to
    // 1,100.
    ZKUIGoodsInfo::SyncCurrGold();
    EXPECT_EQ(goldLabel->GetText(), "1,100");
    goods.SetGold(100);
    Seconds(0.3);
    EXPECT_EQ(goldLabel->GetText(), "100") << "spent elsewhere shows within a poll";

    goods.SetWatermelone(7);
    ZKUIGoodsInfo::InitGoodsUIAll();
    // The same rule holds for the event counter: the sync showed 7, and the poll may bring it down
    // to 3.
    goods.SetWatermelone(3);
    Seconds(0.3);
    EXPECT_EQ(melons->GetValue(), 3);

    freeStars = 1234;
    // No frame runs before the check, so switching to this type must itself read the star source.
    ZKUIGoodsInfo::SetGoodsInfoType(ZKGoodsInfoType::ShowOnlyStar);
    EXPECT_EQ(bar->GetShownStars(), 1234);
}

TEST_F(GoodsBarTest, TheHeartTimerShowsTheRefillTheFullNoticeOrTheFreeTime)
{
    // One heart of five missing, 90 s of a 300 s refill gone.
    goods.SetHeartChargeTime(rules.now - (4 * 300 + 90));
    bar->InitGoodsInfoType(ZKGoodsInfoType::ShowGoodsAll);
    Seconds(0.1);
    EXPECT_EQ(heartLabel->GetText(), "4");
    EXPECT_EQ(timeLabel->GetText(), "03:30");
    EXPECT_TRUE(timeLabel->GetObject().IsActiveSelf());
    EXPECT_FALSE(fullLabel->GetObject().IsActiveSelf());
    EXPECT_FALSE(heartButton->IsEnabled()) << "hearts left: none to buy";

    // 1500 seconds are exactly five refills, the maximum. Nothing is left to count down, so the
    // full notice takes the timer's place.
    goods.SetHeartChargeTime(rules.now - 5 * 300);
    Seconds(0.3);
    EXPECT_EQ(heartLabel->GetText(), "5");
    EXPECT_FALSE(timeLabel->GetObject().IsActiveSelf());
    EXPECT_TRUE(fullLabel->GetObject().IsActiveSelf());

    // Free hearts: whole minutes, not wrapped at the hour.
    goods.SetInfiniteHeartEndTime(rules.now + 75 * 60 + 3);
    Seconds(0.3);
    EXPECT_EQ(timeLabel->GetText(), "75:03");
    EXPECT_TRUE(timeLabel->GetObject().IsActiveSelf());

    // The raised maximum's notice counts the days left plus one.
    goods.SetInfiniteHeartEndTime(0);
    goods.SetHeartChargeTime(rules.now);
    // Two days and five seconds hold two whole days, and one more makes the 3 in the notice.
    goods.SetHeartMaxUpEndTime(rules.now + 2 * 86'400 + 5);
    ZKTextTableStore store;
    store.Init(ZKLanguage::ENG, true, 1);
    store.SetText(ZKLanguage::ENG, ZKUIGoodsInfo::MaxUpDaysTextId, "{0} days");
    ZKTextLookup::SetStore(&store);
    Seconds(0.3);
    EXPECT_EQ(maxUpLabel->GetText(), "3 days");
    EXPECT_EQ(heartLabel->GetText(), "0");
    EXPECT_TRUE(heartButton->IsEnabled()) << "no hearts, the lobby bar sells them";
    // The hearts are still at zero and no frame runs in between, so the display type alone must
    // switch the button off at once.
    ZKUIGoodsInfo::SetGoodsInfoType(ZKGoodsInfoType::ShowGoodsAllPopup);
    EXPECT_FALSE(heartButton->IsEnabled()) << "a popup's bar does not";
    // The store is a local of this test, so the lookup has to let go of it before the test
    // returns.
    ZKTextLookup::SetStore(nullptr);
}

TEST_F(GoodsBarTest, AStoppedHeartTimerWaitsThirtySeconds)
{
    goods.SetHeartChargeTime(rules.now - 300);
    bar->InitGoodsInfoType(ZKGoodsInfoType::ShowGoodsAll);
    Seconds(0.1);
    EXPECT_EQ(heartLabel->GetText(), "1");
    ZKUIGoodsInfo::StopStaminaUIUpdate();
    // A second heart is due from here on, so a label still at 1 shows that the pause holds.
    goods.SetHeartChargeTime(rules.now - 600);
    Seconds(29.5);
    EXPECT_EQ(heartLabel->GetText(), "1");
    // This brings the total to 30.5 seconds. The pause ends by itself, and the label catches up
    // without a call to StartStaminaUIUpdate.
    Seconds(1);
    EXPECT_FALSE(bar->IsStaminaTimerStopped());
    EXPECT_EQ(heartLabel->GetText(), "2");

    ZKUIGoodsInfo::StopStaminaUIUpdate();
    goods.SetHeartChargeTime(rules.now - 900);
    ZKUIGoodsInfo::StartStaminaUIUpdate();
    // No frame has run since the restart, so the call itself must refresh the label.
    EXPECT_EQ(heartLabel->GetText(), "3") << "restarted: polled at once";
}

// The bar lives for the whole run and the login scene re-activates it: what it
// was doing goes on afterwards, until Clear.
TEST_F(GoodsBarTest, ThePollAndTheHeartPauseCarryOnAcrossADeactivation)
{
    engine::Object& object = bar->GetObject();
    goods.SetGold(500);
    goods.SetHeartChargeTime(rules.now - 300);
    bar->InitGoodsInfoType(ZKGoodsInfoType::ShowGoodsAll);
    ZKUIGoodsInfo::InitGoodsUIAll();
    Seconds(0.1);
    ASSERT_EQ(heartLabel->GetText(), "1");

    ZKUIGoodsInfo::StopStaminaUIUpdate();
    goods.SetHeartChargeTime(rules.now - 600);
    object.SetActive(false);
    Seconds(5);
    object.SetActive(true);
    goods.SetGold(100);
    Seconds(0.3);
    EXPECT_EQ(goldLabel->GetText(), "100") << "spent while the bar was away: shown within a poll";
    EXPECT_TRUE(bar->IsStaminaTimerStopped());
    // 5 seconds away, 0.3 for the poll and these 24 make 29.3, just short of the thirty. One more
    // second goes past it.
    Seconds(24);
    EXPECT_EQ(heartLabel->GetText(), "1") << "the pause still holds the hearts";
    Seconds(1);
    EXPECT_FALSE(bar->IsStaminaTimerStopped()) << "thirty seconds after the stop, the away time counted";
    EXPECT_EQ(heartLabel->GetText(), "2");

    // A pause that ran out while the bar was away is over when it comes back.
    ZKUIGoodsInfo::StopStaminaUIUpdate();
    object.SetActive(false);
    Seconds(40);
    object.SetActive(true);
    // Checked before any frame runs, so the re-activation itself has to notice that 40 seconds
    // exceed the pause.
    EXPECT_FALSE(bar->IsStaminaTimerStopped());

    // Clear ends the poll for good, however often the bar is re-activated.
    ZKUIGoodsInfo::Clear();
    object.SetActive(false);
    object.SetActive(true);
    // 50 is lower than the shown 100, so a poll still running would put it on the label within the
    // second.
    goods.SetGold(50);
    Seconds(1);
    EXPECT_EQ(goldLabel->GetText(), "100");
}

TEST_F(GoodsBarTest, TheBarsOwnOperations)
{
    goods.SetGold(500);
    bar->InitGoodsInfoType(ZKGoodsInfoType::ShowGoodsAll);
    ZKUIGoodsInfo::InitGoodsUIAll();
    ZKUIGoodsInfo::ReActive();
    EXPECT_TRUE(bar->GetObject().IsActiveSelf());
    goods.SetGold(200);
    Seconds(0.3);
    EXPECT_EQ(goldLabel->GetText(), "200") << "re-activated, still polling";

    engine::Object* goodsParent = world.CreateObject("GoodsParent");
    goodsParent->GetTransform().SetLocalPosition({40, 300, 0});
    // Position and scale are set to odd values first, so that the reset to zero and one by
    // SetParent can be seen.
    bar->GetTransform().SetLocalPosition({7, 8, 9});
    bar->GetTransform().SetLocalScale({2, 2, 2});
    bar->SetParent(&goodsParent->GetTransform());
    EXPECT_EQ(bar->GetTransform().GetParent(), &goodsParent->GetTransform());
    EXPECT_EQ(bar->GetTransform().GetLocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(bar->GetTransform().GetLocalScale(), (engine::Vector3{1, 1, 1}));

    engine::Object* root = world.CreateObject("Root", &bar->GetObject());
    bar->m_RootObject = root;
    bar->SetActiveRootObject(false);
    EXPECT_FALSE(root->IsActiveSelf());
    bar->SetActiveRootObject(true);
    EXPECT_TRUE(root->IsActiveSelf());

    // The event counter's icon follows the summer event; no event keeps it.
    auto* icon = melons->GetObject().AddComponent<engine::ui::Sprite>();
    melons->m_MainSprite = icon;
    icon->SetSpriteName("editor");
    // The bar has no event source yet, and the call has to cope with that by leaving the icon
    // alone.
    ZKUIGoodsInfo::UpdateEventUI();
    EXPECT_EQ(icon->GetSpriteName(), "editor") << "no event source";
    int32_t eventType = 0;
    bar->SetSummerEventTypeSource([&] { return eventType; });
    // The row with 0 must come first, while the icon still has its original name. After that 1 and
    // 3 give the watermelon, 2 and -1 the candy.
    const std::pair<int32_t, const char*> cases[] = {{0, "editor"},
                                                     {1, "t_Watermelone"},
                                                     {3, "t_Watermelone"},
                                                     {2, "t_HalloweenCandy"},
                                                     {-1, "t_HalloweenCandy"}};
    for (const auto& [type, sprite] : cases)
    {
        eventType = type;
        ZKUIGoodsInfo::UpdateEventUI();
        EXPECT_EQ(icon->GetSpriteName(), sprite) << "event type " << type;
    }
}

// The "+" beside hearts offers the hearts popup only to a player with no
// heart and no unlimited-heart period; the one beside gold always opens the shop.
TEST_F(GoodsBarTest, TheAddButtonsOpenTheGoldShopAndTheHeartsPopupOnlyWhenOutOfHearts)
{
    int shops = 0;
    int heartPopups = 0;
    // The actions are static and hold references to this test's counters, so they are cleared
    // before the test returns.
    ZKUIGoodsInfo::SetAddActions([&] { ++shops; }, [&] { ++heartPopups; });
    struct Case
    {
        const char* name;
        int64_t chargedSecondsAgo;
        int64_t infiniteLeft;
        int opens;
    };
    const Case cases[] = {
        {"no heart left", 0, 0, 1},
        {"three hearts", 3 * 300, 0, 0},
        {"no heart but unlimited hearts", 0, 600, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        goods.SetHeartChargeTime(rules.now - c.chargedSecondsAgo);
        // Zero means no free period, so it is passed as it is and not added to the clock.
        goods.SetInfiniteHeartEndTime(c.infiniteLeft ? rules.now + c.infiniteLeft : 0);
        // Reset for each case, so that the count compared with opens belongs to this click alone.
        heartPopups = 0;
        ZKUIGoodsInfo::OnClickAddStamina();
        EXPECT_EQ(heartPopups, c.opens);
    }
    ZKUIGoodsInfo::OnClickAddGold();
    EXPECT_EQ(shops, 1);
    ZKUIGoodsInfo::SetAddActions(nullptr, nullptr);
}

namespace
{
// The bar from the game's own template, over goods the test controls.
class GoodsBarTemplateTest : public ::testing::Test
{
protected:
    // A template that yields no bar leaves the pointer null. The constructor and destructor
    // tolerate that, and the tests report it with their first assertion.
    GoodsBarTemplateTest() : goods(rules)
    {
        world.MakeCurrent();
        ZKUIDefaultTemplates::Register(world.GetTemplates());
        engine::Object* o = world.GetTemplates().Instantiate(ZKUIGoodsInfo::TemplatePath);
        bar = o ? o->GetComponent<ZKUIGoodsInfo>() : nullptr;
        if (bar)
            bar->SetGoodsSource(&goods);
    }
    ~GoodsBarTemplateTest() override
    {
        if (bar)
            bar->Release();
    }

    engine::World world;
    HeartRules rules;
    ZKGoodsState goods;
    ZKUIGoodsInfo* bar = nullptr;
};
} // namespace

// The bar the game makes carries both "+" buttons, clickable, beside their counters.
TEST_F(GoodsBarTemplateTest, TheBarsTemplateBuildsBothAddButtons)
{
    ASSERT_NE(bar, nullptr);
    int shops = 0;
    int heartPopups = 0;
    ZKUIGoodsInfo::SetAddActions([&] { ++shops; }, [&] { ++heartPopups; });
    // Charged just now, the player has no heart, which is what lets the hearts button open its
    // popup.
    goods.SetHeartChargeTime(rules.now);
    bar->InitGoodsInfoType(ZKGoodsInfoType::ShowGoodsAll);
    for (engine::ui::Button* button : {bar->m_GoldAddButton.Get(), bar->m_StaminaAddButton.Get()})
    {
        ASSERT_NE(button, nullptr);
        const auto* face = button->GetObject().GetComponent<engine::ui::Sprite>();
        ASSERT_NE(face, nullptr);
        EXPECT_GE(face->GetWidth(), 40) << "big enough to hit";
        // Clicking the button itself, instead of calling the bar's static handlers, also proves
        // that the template connected the two.
        button->OnClick();
    }
    EXPECT_EQ(shops, 1);
    EXPECT_EQ(heartPopups, 1);
    ZKUIGoodsInfo::SetAddActions(nullptr, nullptr);
}

// The game's bar: decoration mode shows the free stars alone, and a hidden
// counter is off the screen, not merely said to be hidden.
TEST_F(GoodsBarTemplateTest, EachDisplayTypeShowsItsOwnCountersOnScreen)
{
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->m_DecoStarLabel.Get(), nullptr);
    bar->SetFreeDecoStarSource([] { return 1234; });
    // The top edge of the reference screen, half of 1280 up.
    constexpr float kTop = 640;
    // Works on the label's parent, which carries the whole counter. At y 600 it gives 628 and
    // counts as on screen, at 620 it gives 648 and does not.
    const auto onScreen = [&](const engine::ui::Label* count)
    {
        const engine::Object* pill = count->GetObject().GetParent();
        return pill->GetTransform().GetPosition().y + 28 < kTop;
    };
    // One letter for each visible counter, in the fixed order G, H, C, S, so one comparison also
    // catches a counter that should be hidden.
    const auto counters = [&]
    {
        return std::string(onScreen(bar->m_GoldLabel.Get()) ? "G" : "") +
               (onScreen(bar->m_StaminaLabel.Get()) ? "H" : "") +
               (onScreen(bar->m_ChocoLabel.Get()) ? "C" : "") +
               (onScreen(bar->m_DecoStarLabel.Get()) ? "S" : "");
    };
    bar->InitGoodsInfoType(ZKGoodsInfoType::ShowGoodsAll);
    // Half a second of frames lets the groups reach their places before the positions are read.
    for (int i = 0; i < 5; ++i)
        world.RunFrame(0.1);
    EXPECT_EQ(counters(), "GHC");
    struct Case
    {
        ZKGoodsInfoType type;
        const char* shown;
    };
    // Each type starts from what the one before left on screen. ShowOnlyStar comes twice, to be
    // reached both from the lobby's counters and from the popup's.
    for (const Case& c :
         {Case{ZKGoodsInfoType::ShowOnlyStar, "S"}, Case{ZKGoodsInfoType::AllHide, ""},
          Case{ZKGoodsInfoType::ShowGoodsAllPopup, "GHC"}, Case{ZKGoodsInfoType::ShowOnlyStar, "S"}})
    {
        ZKUIGoodsInfo::SetGoodsInfoType(c.type);
        for (int i = 0; i < 5; ++i)
            world.RunFrame(0.1);
        EXPECT_EQ(counters(), c.shown) << static_cast<int>(c.type);
    }
    EXPECT_EQ(bar->m_DecoStarLabel->GetText(), "1,234");
}
