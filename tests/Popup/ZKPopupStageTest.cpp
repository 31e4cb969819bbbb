// The stage's popups: the enter popup's boosters against the inventory and
// the lock, the failed popup's continue against tickets and gold, the clear
// popup's count-up, and the hearts-short road of Play.
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupTestSupport.h"
#include "ZKPopup_Common.h"
#include "ZKPopup_IngameClearNew.h"
#include "ZKPopup_IngameEnterNew.h"
#include "ZKPopup_IngameFailed.h"
#include "ZKPopup_StaminaShort.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIMissionIconGroup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

namespace
{
// The player's state that the tests write to, such as bestLevel, owned, gold and hearts, is
// inherited. This fixture adds only the opening of the enter popup and a list for toasts.
class ZKPopupStageTest : public ZKPopupTest
{
protected:
    // Opens level 3 as a normal stage and returns the popup once 60 frames have passed. The
    // pointers may be null, in which case that result is dropped. Those given are written when the
    // popup calls back on a later frame, so they must outlive it. The result may be null if the
    // popup is not shown.
    ZKPopup_IngameEnterNew* OpenEnter(std::vector<uint32_t>* boosts = nullptr, uint32_t* free = nullptr,
                                      int* closes = nullptr)
    {
        ZKPopupOpener::OpenIngameEnter(
            ZKStageType::Normal, 3, false, false,
            [boosts, free](const std::vector<uint32_t>& b, uint32_t f)
            {
                // The target is written only when Play hands back its choice. A caller can
                // therefore fill it with a marker first and see whether the callback ran.
                if (boosts)
                    *boosts = b;
                if (free)
                    *free = f;
            },
            [closes]
            {
                if (closes)
                    ++*closes;
            });
        Frames(60);
        return Shown<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew);
    }
    std::vector<std::string> toasts;
};
} // namespace

TEST_F(ZKPopupStageTest, TheEnterPopupsBoostersFollowTheInventoryAndTheLock)
{
    // The sink captures this fixture and appends to its list, so it is taken out again at the end
    // of the test.
    ZKPopupOpener::SetToastSink({[] { return false; }, [this](const std::string& t, float, float) { toasts.push_back(t); }});
    struct Case
    {
        int32_t bestLevel;
        int32_t ownedBombs;
        std::vector<int> taps; // slot indices tapped in order
        std::vector<uint32_t> played;
        // The first slot's label: the number owned, or a plus sign when there are none.
        std::string count0;
        bool locked;
        size_t toastCount;
    };
    // The first slot is the bomb, the second the stripe. In the last case two locked slots are
    // tapped, which gives two toasts, one for each tap, and the bomb's label still reads 2
    // although nothing can be chosen.
    const std::vector<Case> cases = {
        {10, 2, {0}, {StartBomb}, "2", false, 0},    // chosen, it goes with Play
        {10, 2, {0, 0}, {}, "2", false, 0},          // a second tap takes it back
        {10, 0, {0}, {}, "+", false, 0},             // none owned
        {10, 1, {0, 1}, {StartBomb}, "1", false, 0}, // the stripe is not owned
        {4, 2, {0, 2}, {}, "2", true, 2},            // below the unlock level
    };
    for (const Case& c : cases)
    {
        bestLevel = c.bestLevel;
        owned = {{StartBomb, c.ownedBombs}};
        toasts.clear();
        // 999 is a marker no case expects. An empty list from Play replaces it, so playing without
        // boosters differs from a callback that never ran.
        std::vector<uint32_t> played = {999};
        ZKPopup_IngameEnterNew* popup = OpenEnter(&played);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->GetSlots().size(), 3u);
        ZKPopup_IngameEnterBoostInfo* first = popup->GetSlots()[0].Get();
        EXPECT_EQ(ZKPopupBuild::LabelText(first->m_CountLabel), c.count0);
        // The lock depends on the best level alone, so the slots must agree whatever is owned.
        for (const auto& slot : popup->GetSlots())
            EXPECT_EQ(ZKPopupBuild::IsShown(slot.Get()->m_LockObject), c.locked);
        for (int tap : c.taps)
            popup->GetSlots()[static_cast<size_t>(tap)].Get()->OnClickEnter();
        popup->OnClickPlay();
        Frames(30);
        // For taps {0, 1} with one bomb and no stripe, the second tap adds nothing and does not
        // undo the first, so only the bomb arrives.
        EXPECT_EQ(played, c.played) << "best level " << c.bestLevel << ", owned " << c.ownedBombs;
        ASSERT_EQ(toasts.size(), c.toastCount);
        for (const std::string& t : toasts)
            EXPECT_NE(t.find('6'), std::string::npos) << t; // the level after the unlock level 5
    }
    ZKPopupOpener::SetToastSink({});
}

TEST_F(ZKPopupStageTest, ReopeningTheEnterPopupShowsEverySlotUnchosen)
{
    // Both boosters are in stock, so the two taps below really choose them; otherwise the check
    // after reopening would prove nothing.
    owned = {{StartBomb, 3}, {StartStripe, 3}};
    int closes = 0;
    ZKPopup_IngameEnterNew* popup = OpenEnter(nullptr, nullptr, &closes);
    popup->GetSlots()[0].Get()->OnClickEnter();
    popup->GetSlots()[1].Get()->OnClickEnter();
    popup->OnClick_Close();
    Frames(30);
    EXPECT_EQ(closes, 1);
    popup = OpenEnter();
    ASSERT_NE(popup, nullptr);
    for (const auto& slot : popup->GetSlots())
    {
        // The choice and its check mark are tested apart, since a slot could reset one and keep
        // the other.
        EXPECT_FALSE(slot.Get()->IsUse());
        EXPECT_FALSE(ZKPopupBuild::IsShown(slot.Get()->m_CheckSprite));
    }
}

// Without a heart Play opens the hearts popup over the enter popup and
// hands nothing back.
TEST_F(ZKPopupStageTest, PlayWithoutAHeartOpensTheHeartsPopupAndEntersNothing)
{
    hearts = 0;
    std::vector<uint32_t> played = {999};
    ZKPopup_IngameEnterNew* popup = OpenEnter(&played);
    popup->OnClickPlay();
    Frames(30);
    // The marker is untouched, so the play callback did not run at all; an empty list would have
    // meant a play without boosters.
    EXPECT_EQ(played, std::vector<uint32_t>{999});
    EXPECT_TRUE(popup->IsShow());
    auto* shortage = Shown<ZKPopup_StaminaShort>(ZKPopupType::StaminaShort);
    ASSERT_NE(shortage, nullptr);
    EXPECT_TRUE(shortage->IsRefillEnabled());
    shortage->OnClick_Close();
    Frames(30);
    // With no heart the refill is offered, with one it is not. The popup is closed and opened
    // again, so the second answer is the one given on opening.
    hearts = 1;
    ZKPopupOpener::OpenStaminaShort();
    Frames(30);
    EXPECT_FALSE(Shown<ZKPopup_StaminaShort>(ZKPopupType::StaminaShort)->IsRefillEnabled());
}

// A ticket is used before gold, and gold has to cover the full price. When neither is enough,
// Continue opens the gold shop and the continue callback stays silent.
TEST_F(ZKPopupStageTest, TheFailedPopupsContinueFollowsTicketsAndGold)
{
    struct Case
    {
        int32_t tickets;
        int32_t gold;
        bool continues;
        bool ticketShown;
        bool goldShopOpens;
    };
    // The price set below is 900. Exactly 900 is enough and 899 is one short. The two cases with
    // tickets have no gold, so only the ticket can let them continue.
    const std::vector<Case> cases = {
        {1, 0, true, true, false},
        {0, 900, true, false, false},
        {0, 899, false, false, true},
        {3, 0, true, true, false},
    };
    for (const Case& c : cases)
    {
        gold = c.gold;
        auto args = std::make_shared<ZKPopup_IngameFailedArgs>();
        args->ContinueTicketCount = c.tickets;
        // 5 + 2 makes 7 moves, which the label shows as one sum, +7.
        args->RevivalMoveTurn = 5 + 2;
        args->RevivalCost = 900;
        bool continued = false, gaveUp = false;
        // The callbacks write to this round's locals, so the popup must not outlive the round; the
        // CloseAllPopups call at its end sees to that.
        args->SetCallbacks([&](ZKPopupArgs&) { continued = true; }, [&](ZKPopupArgs&) { gaveUp = true; });
        ASSERT_TRUE(ZKPopupOpener::OpenPopup(args));
        Frames(60);
        auto* popup = Shown<ZKPopup_IngameFailed>(ZKPopupType::IngameFailed);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_RevivalMoveTurnCountLabel), "+7");
        EXPECT_EQ(popup->IsTicketPriceShown(), c.ticketShown);
        // Exactly one of the two prices is visible, never both and never none.
        EXPECT_EQ(popup->IsGoldPriceShown(), !c.ticketShown);
        // The back key never dismisses it.
        ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape);
        // Continue is pressed straight after the back key with no frame between, so a dismissal by
        // the key would show up as gaveUp or as a missing continue.
        popup->OnClickContinue();
        Frames(30);
        EXPECT_EQ(continued, c.continues) << c.tickets << " tickets, " << c.gold << " gold";
        EXPECT_FALSE(gaveUp);
        EXPECT_EQ(ZKPopupOpener::IsPopupShown(ZKPopupType::GoldShop), c.goldShopOpens);
        // A case can leave the gold shop open, so everything is closed before the next one sets
        // its own gold and tickets.
        ZKPopupOpener::CloseAllPopups();
    }
}

// The values are checked first at the start of the count, then frame by frame while it runs, and
// last when the close button has appeared.
TEST_F(ZKPopupStageTest, TheClearPopupCountsUpStarsGoldAndThePiggyBankThenCloses)
{
    auto args = std::make_shared<ZKPopup_IngameClearNewArgs>();
    args->RewardStar = 3;
    args->RewardGold = 12;
    args->AddGold = 1500;
    args->AddPiggyBankGold = 7;
    // This is the bank's total after the 7 were added. The count therefore starts at 20 - 7 = 13
    // and runs up to 20.
    args->CurrPiggyBankGold = 20;
    int closes = 0;
    args->SetCallbacks(nullptr, [&](ZKPopupArgs&) { ++closes; });
    ASSERT_TRUE(ZKPopupOpener::OpenPopup(args));
    auto* popup = Shown<ZKPopup_IngameClearNew>(ZKPopupType::IngameClearNew);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShownPiggyGold(), 13);
    EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_AddGoldRewardCountLabel), "+1,500");
    EXPECT_FALSE(popup->IsCloseShown());
    // The back key does nothing before the close button shows.
    ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape);
    Frames(10);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(popup->SoundsPlayed(), 1) << "the fanfare plays on show";
    // Holds each value the gold label passes through, once per change, beginning with the 0 it
    // starts from.
    std::vector<int32_t> gold;
    int goldBursts = 0;
    int piggyBursts = 0;
    bool wasSwelling = false;
    // The limit of 600 frames makes a count that never ends fail at the check after the loop
    // instead of hanging the test.
    for (int i = 0; i < 600 && !popup->IsCloseShown(); ++i)
    {
        Frames(1);
        // One frame is run at a time so that two steps cannot fall between samples and be recorded
        // as one.
        if (gold.empty() || gold.back() != popup->ShownGold())
        {
            gold.push_back(popup->ShownGold());
            // Each gold part swells the coin again from its start.
            if (gold.size() > 1)
            {
                const engine::ui::TweenScale* burst = popup->m_GoldAddedTween.Get();
                ASSERT_NE(burst, nullptr);
                // The condition adds 1 or 0. Being enabled is not enough: the coin must also be
                // larger than its normal size in the very frame the number changed.
                goldBursts += burst->IsEnabled() && burst->GetObject().GetTransform().GetLocalScale().x > 1.0f;
            }
        }
        const engine::ui::TweenScale* piggy = popup->m_PiggyBankAddedTween.Get();
        ASSERT_NE(piggy, nullptr);
        // Counts only the change from resting to swelling, so a swell that lasts many frames
        // counts once. The flag must be updated after this line, or no start would ever be seen.
        piggyBursts += piggy->IsEnabled() && !wasSwelling;
        wasSwelling = piggy->IsEnabled();
    }
    ASSERT_TRUE(popup->IsCloseShown());
    EXPECT_EQ(popup->ShownStar(), 3);
    EXPECT_EQ(popup->ShownGold(), 12);
    EXPECT_EQ(popup->ShownPiggyGold(), 20);
    // 12 in 5 parts: six steps of 2, each with its burst and its tick.
    EXPECT_EQ(gold, (std::vector<int32_t>{0, 2, 4, 6, 8, 10, 12}));
    // Seven values are recorded but the starting 0 is no step. In whole numbers 12 / 5 is 2; five
    // steps reach 10, and the 2 left over take a sixth.
    EXPECT_EQ(goldBursts, 6);
    EXPECT_EQ(popup->GoldSoundsPlayed(), 6);
    EXPECT_GE(piggyBursts, 1) << "the bank's count swells too";
    // The close button fades in rather than popping up.
    const engine::ui::TweenAlpha* fade = popup->m_CloseBtnAlpha.Get();
    ASSERT_NE(fade, nullptr);
    const auto* button = fade->GetObject().GetComponent<engine::ui::Widget>();
    ASSERT_NE(button, nullptr);
    // Read before another frame runs after the button appeared, since the fade would otherwise
    // have moved on; the 60 frames below let it finish.
    EXPECT_LT(button->GetColor().a, 1.0f);
    Frames(60);
    EXPECT_FLOAT_EQ(button->GetColor().a, 1.0f);
    // Twice the back key closes it once.
    ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape);
    // The second key arrives in the same frame, while the first closing is still under way, and
    // must not run the close callback again.
    ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape);
    Frames(30);
    EXPECT_EQ(closes, 1);
}

TEST_F(ZKPopupStageTest, TheClearPopupShowsTheRowsItWasPaidOrAMergeMatchScoreInstead)
{
    struct Case
    {
        const char* name;
        // The melons count serves both events, and eventType only picks the picture: 2 gives the
        // candy, 1 the melon. With 0 the icon is not checked. addChoco is the bonus shown beside
        // the chocolate, not part of the row's condition.
        int32_t star, choco, addChoco, melons, eventType, piggy;
        int64_t score;
    };
    const Case cases[] = {
        {"chocolate and Halloween candy", 0, 3, 3, 4, 2, 5, 0},
        {"summer melons, no bank", 2, 0, 0, 6, 1, 0, 0},
        {"Merge Match", 0, 0, 0, 0, 0, 0, 1234},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set before the popup opens, because the icon is checked right after opening with no
        // frame between.
        ZKPopupServices::Get().SummerEventType = [&c] { return c.eventType; };
        auto args = std::make_shared<ZKPopup_IngameClearNewArgs>();
        args->RewardGold = 10;
        args->RewardStar = c.star;
        args->RewardChoco = c.choco;
        args->AddChoco = c.addChoco;
        args->RewardWatermelone = c.melons;
        args->AddPiggyBankGold = c.piggy;
        // The bank holds 40 in every case, even where nothing was added, so the row's visibility
        // has to follow the added amount and not the total.
        args->CurrPiggyBankGold = 40;
        args->MergeMatchScore = c.score;
        ASSERT_TRUE(ZKPopupOpener::OpenPopup(args));
        auto* popup = Shown<ZKPopup_IngameClearNew>(ZKPopupType::IngameClearNew);
        ASSERT_NE(popup, nullptr);
        // The score alone chooses between the two groups: 0 shows the usual rows, 1 or more the
        // Merge Match group in their place.
        EXPECT_EQ(ZKPopupBuild::IsShown(popup->m_NotMergeMatchGroup), c.score < 1);
        EXPECT_EQ(ZKPopupBuild::IsShown(popup->m_MergeMatchGroup), c.score > 0);
        EXPECT_EQ(ZKPopupBuild::IsShown(popup->m_chocoGroup), c.choco > 0);
        EXPECT_EQ(ZKPopupBuild::IsShown(popup->m_WatermeloneGroup), c.melons > 0);
        EXPECT_EQ(ZKPopupBuild::IsShown(popup->m_PiggyBankGroup), c.piggy > 0);
        EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_AddChocoRewardCountLabel), c.addChoco ? "+3" : "");
        if (c.eventType != 0)
        {
            EXPECT_EQ(popup->_waterMelonIcon.Get()->GetSpriteName(),
                      c.eventType == 2 ? "victory_HalloweenCandy" : "victory_Watermelone");
        }
        // The shown rows stack from the top: the first one shown is the top row.
        const float goldY = popup->m_GoldGroup.Get()->GetTransform().GetLocalPosition().y;
        // Rows are 100 apart with the top one at 150. A star row takes the top and moves gold down
        // to 50; without stars gold itself is on top.
        EXPECT_EQ(goldY, c.star > 0 ? 50.0f : 150.0f);
        if (c.melons > 0)
        {
            // With chocolate between them the melons sit two rows below gold: 150 - 200 = -50. In
            // the second case the stars are on top instead and there is no chocolate: 50 - 100 =
            // -50, the same place.
            EXPECT_EQ(popup->m_WatermeloneGroup.Get()->GetTransform().GetLocalPosition().y,
                      goldY - (c.choco > 0 ? 200.0f : 100.0f));
        }
        for (int i = 0; i < 900 && !popup->IsCloseShown(); ++i)
            Frames(1);
        ASSERT_TRUE(popup->IsCloseShown());
        EXPECT_EQ(popup->ShownWatermelone(), c.melons);
        EXPECT_EQ(popup->ShownMergeMatchScore(), c.score);
        // The label is compared in every case, so it must read 0 when there is no score, even
        // though its group is hidden then.
        EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_MergeMatchScoreLabel), std::to_string(c.score));
        ZKPopupOpener::CloseAllPopups();
        Frames(2);
    }
}

// A pressed slot keeps its tint: a locked one stays grey after the tap.
TEST_F(ZKPopupStageTest, ATappedSlotKeepsItsTint)
{
    // 4 is below the unlock level of 5 and 10 is above it, so a locked and an open slot both go
    // through the same tap.
    for (const int32_t best : {4, 10})
    {
        SCOPED_TRACE(best);
        bestLevel = best;
        ZKPopup_IngameEnterNew* popup = OpenEnter();
        ASSERT_NE(popup, nullptr);
        engine::Object* bg = popup->GetSlots()[1].Get()->GetObject().FindChild("BG");
        ASSERT_NE(bg, nullptr);
        auto* sprite = bg->GetComponent<engine::ui::Sprite>();
        // Taken after the opening frames and before any input, so it is the slot's own tint that
        // the button has to return to.
        const engine::Color before = sprite->GetColor();
        auto* button = bg->GetComponent<engine::ui::Button>();
        ASSERT_NE(button, nullptr);
        // The order of a real tap: the pointer enters, presses, releases and leaves. A button that
        // went back to a default colour on any of these would change the slot's tint.
        button->OnHover(true);
        button->OnPress(true);
        button->OnPress(false);
        button->OnHover(false);
        const engine::Color after = sprite->GetColor();
        EXPECT_EQ(after.r, before.r);
        EXPECT_EQ(after.g, before.g);
        EXPECT_EQ(after.b, before.b);
        // The comparison above would also hold for a slot that was never grey, so the locked one's
        // darkness is checked by itself.
        if (best < 5)
        {
            EXPECT_LT(after.r, 0.6f) << "locked: grey";
        }
        ZKPopupOpener::CloseAllPopups();
        Frames(2);
    }
}

// The enter popup shows the level's missions (the endless mode's mark
// without a level), dresses itself in the stage type's pictures, frees the
// second booster while its tutorial waits, sets the goods bar for a popup
// until it closes, and the back key on a retry offer keeps the backdrop up
// as the close button does.
TEST_F(ZKPopupStageTest, TheEnterPopupShowsTheLevelsMissionsPicturesAndFreeBooster)
{
    // The bar has to exist before a popup opens for its change of type to be seen. ShowGoodsAll is
    // the type it must come back to after each case.
    auto* bar = world.CreateObject("GoodsBar")->AddComponent<ZKUIGoodsInfo>();
    ASSERT_NE(bar, nullptr);
    bar->InitGoodsInfoType(ZKGoodsInfoType::ShowGoodsAll);
    ZKPopupServices& s = ZKPopupServices::Get();
    // Level 3 has two missions and other levels one, so the number of icons shows that the popup
    // asked for the level it was opened with.
    s.StageMissions = [](int32_t level)
    {
        std::vector<ZKMissionTarget> targets(level == 3 ? 2 : 1);
        targets[0].Init(12, ZKBlockColor::Red, ZKBlockType::Normal, {}, {}, {}, false, false);
        // A level with one mission has no second entry to fill.
        if (targets.size() > 1)
            targets[1].Init(8, ZKBlockColor::Sky, ZKBlockType::Normal, {}, {}, {}, false, false);
        return targets;
    };
    bool tutorial = false;
    // The flag is captured by reference, so each case switches the tutorial on or off by a plain
    // assignment before it opens the popup.
    s.FreeBoostTutorialPending = [&tutorial](int32_t) { return tutorial; };
    struct Case
    {
        const char* name;
        ZKStageType type;
        int32_t level;
        bool infinite, fromIngame, tutorial;
        int missions;
        const char* playSprite;
    };
    const Case cases[] = {
        {"hard level 3", ZKStageType::Hard, 3, false, false, false, 2, "btn_play_bg02"},
        {"endless, no level", ZKStageType::Normal, 0, true, true, false, 0, "btn_play_bg04"},
        {"normal with the tutorial", ZKStageType::Normal, 5, false, true, true, 1, "btn_play_bg01"},
    };
    // No stripe is owned, so the one handed to Play in the tutorial case can only be the free one.
    owned = {{StartStripe, 0}};
    // The level before boosters open, where the free one is given.
    bestLevel = 3;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        tutorial = c.tutorial;
        std::vector<uint32_t> boosts;
        uint32_t free = 0;
        int closes = 0;
        ZKPopupOpener::OpenIngameEnter(
            c.type, c.level, c.infinite, c.fromIngame,
            [&](const std::vector<uint32_t>& b, uint32_t f)
            {
                boosts = b;
                free = f;
            },
            [&closes] { ++closes; });
        Frames(60);
        auto* popup = Shown<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew);
        ASSERT_NE(popup, nullptr);
        // The endless mark and the mission icons exclude each other: no missions shows the mark,
        // and one or more shows the icons.
        EXPECT_EQ(ZKPopupBuild::IsShown(popup->m_InfiniteMissionGroup), c.missions == 0);
        EXPECT_EQ(popup->m_MissionIconGroup.Get()->GetObject().IsActiveSelf(), c.missions > 0);
        EXPECT_EQ(popup->m_MissionIconGroup.Get()->GetActiveMissionIconObjectCount(), c.missions);
        EXPECT_EQ(popup->m_PlayBtnSprite.Get()->GetSpriteName(), c.playSprite);
        EXPECT_EQ(bar->GetGoodsInfoType(), ZKGoodsInfoType::ShowGoodsAllPopup);
        // Opening lays exactly one setting over the bar's own. The count must be back at 0 after
        // closing, or settings would pile up from case to case.
        EXPECT_EQ(bar->GetPushedCount(), 1u);
        EXPECT_EQ(popup->GetSlots()[1].Get()->IsFree(), c.tutorial);
        // Boosters are not open yet: the free one shows its picture, the others their lock.
        EXPECT_EQ(ZKPopupBuild::IsShown(popup->GetSlots()[1].Get()->m_LockObject), !c.tutorial);
        EXPECT_EQ(ZKPopupBuild::IsShown(popup->GetSlots()[1].Get()->m_UnLockObject), c.tutorial);
        // The tutorial frees the second slot alone; the first stays locked at this level even
        // then.
        EXPECT_TRUE(ZKPopupBuild::IsShown(popup->GetSlots()[0].Get()->m_LockObject));
        if (c.tutorial)
        {
            popup->OnClickPlay();
            Frames(60);
            // No slot was tapped: the free booster goes along with Play by itself. It is both in
            // the list and named separately, so the caller can tell it from one taken out of the
            // inventory.
            EXPECT_EQ(boosts, std::vector<uint32_t>{StartStripe});
            EXPECT_EQ(free, StartStripe);
        }
        else
        {
            ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape);
            Frames(60);
            EXPECT_EQ(closes, 1);
            // The endless case was opened from a play and keeps its backdrop after closing; the
            // hard level was not and loses it.
            EXPECT_EQ(popup->m_BGPanel.Get()->IsActiveSelf(), c.fromIngame) << "as the close button leaves it";
        }
        // Reached after Play as well as after the back key, so both ways out must give the bar
        // back its former type.
        EXPECT_EQ(bar->GetGoodsInfoType(), ZKGoodsInfoType::ShowGoodsAll);
        EXPECT_EQ(bar->GetPushedCount(), 0u);
    }
}

// The failed popup shows the play's missions as they stand and sets the goods
// bar for a popup until it closes.
TEST_F(ZKPopupStageTest, TheFailedPopupShowsTheMissionsAndSetsTheGoodsBar)
{
    auto* bar = world.CreateObject("GoodsBar")->AddComponent<ZKUIGoodsInfo>();
    ASSERT_NE(bar, nullptr);
    bar->InitGoodsInfoType(ZKGoodsInfoType::ShowGoodsAll);
    // No callbacks are set on these arguments, so giving up has to close the popup without them.
    auto args = std::make_shared<ZKPopup_IngameFailedArgs>();
    args->MissionTargets.resize(3);
    const ZKBlockColor colors[] = {ZKBlockColor::Red, ZKBlockColor::Sky, ZKBlockColor::Green};
    for (size_t i = 0; i < 3; ++i)
        args->MissionTargets[i].Init(10, colors[i], ZKBlockType::Normal, {}, {}, {}, false, false);
    // The first mission stands at 4 of 10 and the others at 0; a partly finished mission keeps its
    // icon, so three are expected.
    args->MissionTargets[0].CurrentCount = 4;
    ASSERT_TRUE(ZKPopupOpener::OpenPopup(args));
    auto* failed = Shown<ZKPopup_IngameFailed>(ZKPopupType::IngameFailed);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->m_MissionIconGroup.Get()->GetActiveMissionIconObjectCount(), 3);
    EXPECT_EQ(bar->GetGoodsInfoType(), ZKGoodsInfoType::ShowGoodsAllPopup);
    failed->OnClickGiveUp();
    Frames(60);
    EXPECT_FALSE(failed->IsShow());
    EXPECT_EQ(bar->GetGoodsInfoType(), ZKGoodsInfoType::ShowGoodsAll);
    // The type alone would not show a setting left behind on the bar, so the number of pushed ones
    // is checked too.
    EXPECT_EQ(bar->GetPushedCount(), 0u);
}
