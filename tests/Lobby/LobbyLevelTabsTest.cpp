// The TriPeaks and puzzle tabs over the contents rules: the theme's row of
// levels (cleared, current, locked, numbered within the theme), the tickets
// out of the theme's refill with the refill button at 0, and the tap that
// only the current level answers. Pictures in build/<tree>/lobby-shots.

#include "LobbyTestWorld.h"

#include "ZKAnalytics.h"
#include "ZKContentsCommonData.h"
#include "ZKContentsRules.h"
#include "ZKFieldContentsControllers.h"
#include "ZKInputLocker.h"
#include "LobbyPictureSupport.h"
#include "ZKUIDefaultTemplates.h"
#include "ZKUIFieldContents_PuzzleContents.h"
#include "ZKUIFieldContents_TriPeaks.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace
{
// Gives both tabs an account and common data through the static contents rules, and a drawable
// root to be created under. The views, their hooks and the rules' context are static and outlive a
// test, so TearDown() has to undo each of them.
class LobbyLevelTabsTest : public LobbyTest
{
protected:
    void SetUp() override
    {
        // The base goes first because the picture root and the templates below need its world.
        LobbyTest::SetUp();
        common = std::make_unique<ZKContentsCommonCategory>("ContentsCommonCategory");
        // Ten levels in a theme put levels 11 to 20 in theme 2, and make 10 the last level of
        // theme 1. The tests' numbers rest on this.
        common->PuzzleContentsLevelCountPerTheme = 10;
        common->TriPeaksLevelCountPerTheme = 10;
        ZKContentsContext c;
        // The context holds plain pointers to the fixture's members and owns neither of them.
        c.Account = &account;
        c.Common = common.get();
        ZKContentsRules::SetContext(std::move(c));
        picture.emplace(world);
        root = picture->root;
        // Templates have to be registered before a test calls Create() on a view.
        ZKUIDefaultTemplates::Register(world.GetTemplates());
        ZKUIFieldContents_TriPeaks::RegisterTemplate(world.GetTemplates());
        ZKUIFieldContents_PuzzleContents::RegisterTemplate(world.GetTemplates());
    }
    void TearDown() override
    {
        // Tests store lambdas here that capture their locals by reference. Left in place, they
        // would point at a finished test.
        ZKUIFieldContents_TriPeaks::Hooks() = {};
        ZKUIFieldContents_PuzzleContents::Hooks() = {};
        ZKUIFieldContents_TriPeaks::FreeInstance();
        ZKUIFieldContents_PuzzleContents::FreeInstance();
        // Drops the pointers to the account and the common data before those members are
        // destroyed.
        ZKContentsRules::SetContext({});
        LobbyTest::TearDown();
    }
    static std::string Text(const engine::Handle<engine::ui::Label>& label)
    {
        // A missing label reads as empty text.
        return label ? label.Get()->GetText() : "";
    }
    // Looks at the object's own flag and not at its parents; a missing object counts as inactive.
    static bool Active(const engine::Handle<engine::Object>& o) { return o && o.Get()->IsActiveSelf(); }
    // The theme's picture as the tab shows it; empty while hidden.
    template <class View> static std::string ThemeShown(const View& view)
    {
        // Unlike Active(), this asks for the whole hierarchy, so a picture below a hidden parent
        // counts as hidden.
        const engine::ui::Sprite* theme = view.m_OriginalThemeSprite.Get();
        return theme && theme->GetObject().IsActiveInHierarchy() ? theme->GetSpriteName() : std::string();
    }
    void Draw(const char* file) { picture->Draw(file); }

    ZKLocalData_Account account;
    std::unique_ptr<ZKContentsCommonCategory> common;
    // Optional because it can only be built once the world is set up; root is borrowed from it.
    std::optional<LobbyPictureRoot> picture;
    engine::Object* root = nullptr;
};
} // namespace

TEST_F(LobbyLevelTabsTest, TheSecondThemesRowStartsAtItsFirstLevelAndShowsOneForIt)
{
    account.TriPeaksData.CurrEnterTheme = 2;
    // Best level 13 makes 14 the current one: 11 to 13 are cleared, 14 is on and 15 to 20 are off.
    account.TriPeaksData.BestClearLevel = 13;
    account.TriPeaksData.Ticket = 4;
    ZKUIFieldContents_TriPeaks* view = ZKUIFieldContents_TriPeaks::Create(root);
    ASSERT_NE(view, nullptr);
    view->Show();
    ASSERT_EQ(view->m_ItemList.size(), 10u);
    using S = ZKUIFieldContents_ModeRules::LevelState;
    for (size_t i = 0; i < view->m_ItemList.size(); ++i)
    {
        const auto& item = view->m_ItemList[i];
        EXPECT_EQ(item.FieldLevel, 11 + static_cast<int32_t>(i));
        // The label counts within the theme while FieldLevel counts over all themes, so level 14
        // is labelled 4.
        EXPECT_EQ(Text(item.m_NameLabel), std::to_string(i + 1));
        const S expected = item.FieldLevel < 14 ? S::Clear : item.FieldLevel == 14 ? S::On : S::Off;
        EXPECT_EQ(item.State, expected) << item.FieldLevel;
        EXPECT_EQ(Active(item.m_ClearGroup), expected == S::Clear) << item.FieldLevel;
        EXPECT_FALSE(Active(item.m_RewardGroup)) << "no level here has a reward";
        // A cleared level shows its mark on neither background.
        EXPECT_EQ(item.m_BGSpriteOn.Get()->GetObject().IsActiveSelf(), expected == S::On) << item.FieldLevel;
        EXPECT_EQ(item.m_BGSpriteOff.Get()->GetObject().IsActiveSelf(), expected == S::Off) << item.FieldLevel;
    }
    EXPECT_EQ(Text(view->m_CountLabel), "4/7") << "theme 2 refills seven";
    EXPECT_EQ(ThemeShown(*view), "messengeralbum_003");
    EXPECT_TRUE(Active(view->m_CountGroup));
    EXPECT_FALSE(Active(view->m_ChargeGroup));

    std::vector<int32_t> played;
    // The hook records the level instead of starting one.
    ZKUIFieldContents_TriPeaks::Hooks().PlayLevel = [&](int32_t level, std::function<void()>) { played.push_back(level); };
    // Positions 0, 9 and 3 are levels 11, 20 and 14: one cleared, one locked and the current one.
    view->OnSelectItem(0);
    view->OnSelectItem(9);
    view->OnSelectItem(3);
    EXPECT_EQ(played, std::vector<int32_t>{14}) << "only the current level takes a tap";
    Draw("tripeaks-tab.png");

    // A flight left over from the last visit does not show on the next.
    ZKUILevelRewardMover* mover = view->m_RewardMover.Get();
    ASSERT_NE(mover, nullptr);
    // Switched on by hand to imitate an interrupted flight.
    mover->SetActive(true);
    view->Show();
    EXPECT_FALSE(mover->GetObject().IsActiveSelf()) << "showing the tab puts the reward mover away";
}

TEST_F(LobbyLevelTabsTest, WithoutATicketTheRefillButtonReplacesTheCountAndOpensThePuzzleRefill)
{
    account.PuzzleContentsData.CurrEnterTheme = 1;
    // Best level 2 makes level 3 current, which is position 2 in the list checked at the end.
    account.PuzzleContentsData.BestClearLevel = 2;
    account.PuzzleContentsData.PuzzleTicket = 0;
    ZKUIFieldContents_PuzzleContents* view = ZKUIFieldContents_PuzzleContents::Create(root);
    ASSERT_NE(view, nullptr);
    int refills = 0;
    // Keeps the callback that the view passes along, so the test decides when the refill closes.
    std::function<void()> refilled;
    ZKUIFieldContents_PuzzleContents::Hooks().OpenTicketBuy = [&](std::function<void()> closed)
    {
        ++refills;
        refilled = std::move(closed);
    };
    view->Show();
    EXPECT_EQ(Text(view->m_CountLabel), "0/10");
    EXPECT_EQ(Text(view->m_CountLabel2), "0/10") << "read over the refill button";
    EXPECT_EQ(ThemeShown(*view), "messengeralbum_001");
    // Count and refill button exclude each other: at 0 tickets only the refill group is active,
    // and with tickets only the count.
    EXPECT_TRUE(Active(view->m_ChargeGroup));
    EXPECT_FALSE(Active(view->m_CountGroup));
    Draw("puzzle-tab.png");
    view->OnClickTicketCharge();
    EXPECT_EQ(refills, 1);
    // The tickets are credited before the callback runs. Show() is not called again, so the new
    // 10/10 proves that the callback itself makes the view read the account anew.
    account.PuzzleContentsData.PuzzleTicket = 10;
    refilled();
    EXPECT_EQ(Text(view->m_CountLabel), "10/10");
    EXPECT_TRUE(Active(view->m_CountGroup));
    EXPECT_EQ(view->m_ItemList[2].State, ZKUIFieldContents_ModeRules::LevelState::On);
}

// Back from a cleared TriPeaks level: the tab flies the level's reward from
// its mark to the tickets, once per clear, then the direction ends.
TEST_F(LobbyLevelTabsTest, AClearedLevelsRewardFliesFromItsMarkToTheTicketsOnce)
{
    account.TriPeaksData.CurrEnterTheme = 1;
    // Level 3 is both the last one cleared and the mark the flight starts from. It lies inside the
    // theme, so no theme clear follows.
    account.TriPeaksData.BestClearLevel = 3;
    account.TriPeaksData.Ticket = 2;
    ZKUIFieldContents_TriPeaks* view = ZKUIFieldContents_TriPeaks::Create(root);
    ASSERT_NE(view, nullptr);
    view->Show();
    ZKFieldContentsModeTabController<ZKUIFieldContents_TriPeaks> tab(ZKFieldContentsType::TriPeaks, 0);
    state.SetPendingReward(&pending);
    auto reward = std::make_shared<ZKRewardResult>();
    reward->GoldChange = 30;
    // The controller starts the direction from this pending reward at its next OnUpdate().
    pending.AddGoldAndReward(30, reward);

    tab.OnUpdate(1.0f / 60);
    ASSERT_TRUE(view->IsDirectPlaying()) << "the clear's reward direction starts";
    ZKUILevelRewardMover* mover = view->m_RewardMover.Get();
    ASSERT_NE(mover, nullptr);
    EXPECT_TRUE(mover->GetObject().IsActiveSelf());
    const engine::Vector3 start = view->GetLevelSelectItemByFieldLevel(3)->m_RewardGroup.Get()->GetTransform().GetPosition();
    const engine::Vector3 end = view->m_RewardMoverTargetTransform.Get()->GetTransform().GetPosition();
    EXPECT_NEAR(mover->GetObject().GetTransform().GetPosition().y, start.y, 1.0f) << "from the cleared level's mark";
    // 30 frames of 1/60 s are half of the flight's one second.
    for (int i = 0; i < 30; ++i)
        world.RunFrame(1.0 / 60);
    Draw("tripeaks-reward-flight.png");
    const float midway = mover->GetObject().GetTransform().GetPosition().y;
    // The tickets lie below the level, so y falls during the flight. Midway it has to be at least
    // 10 units under the start and still above the end.
    EXPECT_LT(midway, start.y - 10) << "on its way down to the tickets";
    EXPECT_GT(midway, end.y);
    // 70 frames in all, about 1.17 s, are enough for the flight to finish.
    for (int i = 0; i < 40; ++i)
        world.RunFrame(1.0 / 60);
    EXPECT_FALSE(view->IsDirectPlaying()) << "the flight lasts the mover's second";
    EXPECT_FALSE(mover->GetObject().IsActiveSelf()) << "hidden on arrival";
    // With no new reward pending, another update must not start the direction again.
    tab.OnUpdate(1.0f / 60);
    EXPECT_FALSE(view->IsDirectPlaying()) << "a clear flies once";
}

// The day the previous theme was cleared stands under the theme's picture,
// read from that theme's feed post; a date that cannot be written leaves the
// line empty and is reported with the tab's place.
TEST_F(LobbyLevelTabsTest, ThePreviousThemesClearDateComesFromItsFeedPost)
{
    // Each tab looks up the post whose reference is one below its current theme: TriPeaks at theme
    // 1 reads reference 0 and the puzzle at theme 2 reads 1. Different themes keep the two lookups
    // apart.
    account.TriPeaksData.CurrEnterTheme = 1;
    account.PuzzleContentsData.CurrEnterTheme = 2;
    ZKUIFieldContents_TriPeaks* triPeaks = ZKUIFieldContents_TriPeaks::Create(root);
    ZKUIFieldContents_PuzzleContents* puzzle = ZKUIFieldContents_PuzzleContents::Create(root);
    ASSERT_TRUE(triPeaks && puzzle);
    const int32_t tp = static_cast<int32_t>(ZKSNSPostType::MG_TriPeaks);
    const int32_t pz = static_cast<int32_t>(ZKSNSPostType::MG_PuzzleContents);
    auto recorder = std::make_shared<ZKAnalytics::Recorder>();
    auto previous = ZKAnalytics::SetSink(recorder);
    const struct
    {
        const char* name;
        int32_t kind;
        int64_t reference, time;
        bool throws;
        // An empty failedPlace means that no exception report is expected.
        std::string triPeaksDate, puzzleDate, failedPlace;
    } cases[] = {
        {"no post", tp, 5, 1, false, "", "", ""},
        {"TriPeaks theme 1 cleared", tp, 0, 1'700'000'000, false, "date 1700000000", "", ""},
        {"the puzzle's post of theme 1, not TriPeaks'", pz, 1, 1'600'000'000, false, "", "date 1600000000", ""},
        {"a post without a time", pz, 1, 0, false, "", "", ""},
        {"the date fails", tp, 0, 1'700'000'000, true, "", "", "TPCUI"},
        {"the puzzle's date fails", pz, 1, 1'600'000'000, true, "", "", "PZCUI"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKLobbyState fresh;
        // Clears the post and the date format left by the previous row.
        state = fresh;
        state.SetFeedPostTime(c.kind, c.reference, c.time);
        state.SetDateFormat(
            [throws = c.throws](int64_t t) -> std::string
            {
                if (throws)
                    throw std::out_of_range("no such day");
                // Writing the raw number into the text shows exactly which time the view passed
                // on.
                return "date " + std::to_string(t);
            });
        recorder->Clear();
        // Both tabs are shown for every row, so each row also checks that a post of one kind
        // leaves the other tab's line empty.
        triPeaks->Show();
        puzzle->Show();
        EXPECT_EQ(Text(triPeaks->m_ThemeClearDateString), c.triPeaksDate);
        EXPECT_EQ(Text(puzzle->m_ThemeClearDateString), c.puzzleDate);
        if (c.kind == tp && !c.triPeaksDate.empty())
        {
            // Takes the puzzle tab out of the picture; the next row shows it again.
            puzzle->Hide(true);
            Draw("tripeaks-clear-date.png");
        }
        if (c.failedPlace.empty())
        {
            EXPECT_EQ(recorder->Count("dev_DevException"), 0u);
            continue;
        }
        // One event in total: the tab without a post asks for no date and so reports nothing. It
        // also guards the access to the first event.
        ASSERT_EQ(recorder->GetEvents().size(), 1u);
        const ZKAnalytics::Event& e = recorder->GetEvents()[0];
        EXPECT_EQ(e.name, "dev_DevException");
        // Text carries the exception's own message, and Place tells which of the two tabs failed.
        EXPECT_EQ(e.parameters, (ZKAnalytics::Parameters{{"Place", c.failedPlace}, {"Text", "no such day"}}));
    }
    ZKAnalytics::SetSink(previous);
}

// Back from the level that completes the theme: after the reward's flight
// and popups the theme's clear plays with input locked, once, and ends; a
// clear inside the theme ends after the popups with no such lock.
TEST_F(LobbyLevelTabsTest, TheLastLevelOfAThemePlaysTheThemeClearAfterItsReward)
{
    // The locker has to exist before a direction starts, so that its locks can be counted.
    engine::Object* lockerObject = ZKInputLocker::Create();
    ASSERT_NE(lockerObject, nullptr);
    ZKInputLocker* locker = lockerObject->GetComponent<ZKInputLocker>();
    account.TriPeaksData.CurrEnterTheme = 1;
    account.TriPeaksData.Ticket = 2;
    ZKUIFieldContents_TriPeaks* view = ZKUIFieldContents_TriPeaks::Create(root);
    ASSERT_NE(view, nullptr);
    ZKFieldContentsModeTabController<ZKUIFieldContents_TriPeaks> tab(ZKFieldContentsType::TriPeaks, 0);
    state.SetPendingReward(&pending);
    const engine::Object* banner = view->m_ThemeClearAnimationGroup.Get();
    ASSERT_NE(banner, nullptr);

    // With ten levels in the theme, 9 is a clear inside it and 10 completes it. Both passes use
    // the same view and controller.
    for (const int32_t best : {9, 10})
    {
        SCOPED_TRACE(best);
        const bool themeCleared = best == 10;
        account.TriPeaksData.BestClearLevel = best;
        view->Show();
        EXPECT_FALSE(banner->IsActiveSelf()) << "not on showing the tab";
        // Every pass needs a reward of its own, since a pending one plays once.
        auto reward = std::make_shared<ZKRewardResult>();
        reward->GoldChange = 30;
        pending.AddGoldAndReward(30, reward);
        tab.OnUpdate(1.0f / 60);
        ASSERT_TRUE(view->IsDirectPlaying());
        EXPECT_EQ(locker->GetDirectLockCount(), 1) << "the flight";
        // 62 frames are about 1.03 s, just past the one second flight, so the theme's clear has
        // barely begun when it is checked.
        for (int i = 0; i < 62; ++i)
            world.RunFrame(1.0 / 60);
        EXPECT_EQ(banner->IsActiveSelf(), themeCleared);
        EXPECT_EQ(view->IsDirectPlaying(), themeCleared);
        // For level 10 the count is 1 again, now held for the theme's clear; for level 9 the
        // flight's lock is gone and nothing replaces it.
        EXPECT_EQ(locker->GetDirectLockCount(), themeCleared ? 1 : 0) << "the theme's clear holds input";
        if (!themeCleared)
            continue;
        // Measured early in the clip and compared half a second later, so the growth is seen and
        // not just a final size.
        const float early = banner->GetTransform().GetLocalScale().x;
        for (int i = 0; i < 30; ++i)
            world.RunFrame(1.0 / 60);
        EXPECT_LT(early, banner->GetTransform().GetLocalScale().x) << "the banner grows";
        Draw("tripeaks-theme-clear.png");
        // Together with the 30 frames above this is 100 frames, about 1.67 s after the first
        // check, by which time the clip has to be over.
        for (int i = 0; i < 70; ++i)
            world.RunFrame(1.0 / 60);
        EXPECT_FALSE(view->IsDirectPlaying()) << "over after the clip";
        EXPECT_EQ(locker->GetDirectLockCount(), 0);
        tab.OnUpdate(1.0f / 60);
        EXPECT_FALSE(view->IsDirectPlaying()) << "a theme clears once";
    }
    // Made by this test, so it is also removed by it.
    lockerObject->Destroy();
}

// Each tab's clear direction holds input under keys of its own, the reward's
// during the flight and the theme's during its clear, and lets go of both.
TEST_F(LobbyLevelTabsTest, EachTabsClearDirectionHoldsInputUnderItsOwnKeys)
{
    engine::Object* lockerObject = ZKInputLocker::Create();
    ASSERT_NE(lockerObject, nullptr);
    ZKInputLocker* locker = lockerObject->GetComponent<ZKInputLocker>();
    // Asked without changing it: a held key is let go and taken again.
    const auto held = [locker](const char* key)
    {
        const bool was = locker->DirectUnLock(key);
        if (was)
            locker->DirectLock(key);
        return was;
    };
    state.SetPendingReward(&pending);
    // Generic in the view and its controller so that both tabs run the same steps. A failed
    // assertion inside leaves only this lambda, and the test goes on with the other tab.
    const auto play =
        [&](auto* view, auto& tab, const char* rewardKey, const char* clearKey, const char* other)
    {
        ASSERT_NE(view, nullptr);
        view->Show();
        auto reward = std::make_shared<ZKRewardResult>();
        reward->GoldChange = 30;
        pending.AddGoldAndReward(30, reward);
        tab.OnUpdate(1.0f / 60);
        ASSERT_TRUE(view->IsDirectPlaying());
        // During the flight the reward's key alone is expected; the tab's clear key and the other
        // tab's reward key must both be free.
        EXPECT_TRUE(held(rewardKey)) << "the flight";
        EXPECT_FALSE(held(clearKey));
        EXPECT_FALSE(held(other)) << "no other tab's key";
        for (int i = 0; i < 62; ++i)
            world.RunFrame(1.0 / 60);
        ASSERT_TRUE(view->IsDirectPlaying()) << "the theme's clear";
        // The hold passes from one key to the other: the reward's is released by the time the
        // theme's is taken.
        EXPECT_FALSE(held(rewardKey));
        EXPECT_TRUE(held(clearKey));
        for (int i = 0; i < 100; ++i)
            world.RunFrame(1.0 / 60);
        EXPECT_FALSE(view->IsDirectPlaying());
        // The total is checked too, which would reveal a lock left under a key not asked about
        // here.
        EXPECT_EQ(locker->GetDirectLockCount(), 0);
    };
    {
        SCOPED_TRACE("TriPeaks");
        account.TriPeaksData.CurrEnterTheme = 1;
        // The last level of theme 1, because a clear inside the theme would never take the clear
        // key.
        account.TriPeaksData.BestClearLevel = 10;
        ZKFieldContentsModeTabController<ZKUIFieldContents_TriPeaks> tab(ZKFieldContentsType::TriPeaks, 0);
        play(ZKUIFieldContents_TriPeaks::Create(root), tab, "TriPeaksReward", "TriPeaksClear",
             "PuzzleReward");
        // Puts the TriPeaks tab away before the puzzle takes its turn under the same root.
        ZKUIFieldContents_TriPeaks::Get()->Hide(true);
    }
    {
        SCOPED_TRACE("puzzle");
        account.PuzzleContentsData.CurrEnterTheme = 1;
        account.PuzzleContentsData.BestClearLevel = 10;
        ZKFieldContentsModeTabController<ZKUIFieldContents_PuzzleContents> tab(
            ZKFieldContentsType::PuzzleContents, 0);
        play(ZKUIFieldContents_PuzzleContents::Create(root), tab, "PuzzleReward", "PuzzleClear",
             "TriPeaksReward");
    }
    lockerObject->Destroy();
}

// A cleared level keeps no background, so its number is in the card's ink,
// not white on the cream card; the others stay white on their buttons.
TEST_F(LobbyLevelTabsTest, AClearedLevelsNumberIsInkOnTheCard)
{
    account.PuzzleContentsData.CurrEnterTheme = 1;
    // Levels 1 to 4 are cleared and 5 to 10 are not, so both branches below are exercised.
    account.PuzzleContentsData.BestClearLevel = 4;
    ZKUIFieldContents_PuzzleContents* view = ZKUIFieldContents_PuzzleContents::Create(root);
    ASSERT_NE(view, nullptr);
    view->Show();
    for (const auto& item : view->m_ItemList)
    {
        const engine::Color c = item.m_NameLabel.Get()->GetColor();
        // The mean of the three channels serves as brightness, 0 for black and 1 for white. Ink
        // must stay under 0.5 and white above 0.9, so a middle grey fails on either side.
        const float light = (c.r + c.g + c.b) / 3;
        if (item.State == ZKUIFieldContents_ModeRules::LevelState::Clear)
            EXPECT_LT(light, 0.5f) << item.FieldLevel;
        else
            EXPECT_GT(light, 0.9f) << item.FieldLevel;
    }
}

// The ladder game's button sits on the TriPeaks card clear of every level
// and of the ticket count, so no level hides under it.
TEST_F(LobbyLevelTabsTest, TheLadderButtonCoversNoLevel)
{
    account.TriPeaksData.CurrEnterTheme = 1;
    ZKUIFieldContents_TriPeaks* view = ZKUIFieldContents_TriPeaks::Create(root);
    ASSERT_NE(view, nullptr);
    view->Show();
    const engine::Object* ladder = view->m_LadderButton.Get();
    ASSERT_NE(ladder, nullptr);
    const auto size = [](const engine::Object& o)
    {
        const auto* sprite = o.GetComponent<engine::ui::Sprite>();
        // An object without a sprite measures 0 by 0.
        return sprite ? engine::Vector2{sprite->GetWidth(), sprite->GetHeight()} : engine::Vector2{};
    };
    const auto overlaps = [&](const engine::Object& a, engine::Vector2 sa, const engine::Object& b, engine::Vector2 sb)
    {
        const engine::Vector3 pa = a.GetTransform().GetPosition();
        const engine::Vector3 pb = b.GetTransform().GetPosition();
        // Two boxes around their centres overlap when the centres are closer than half the summed
        // sizes on both axes. With widths of 100 and 60 the limit is 80, and boxes that merely
        // touch do not count.
        return std::abs(pa.x - pb.x) < (sa.x + sb.x) / 2 && std::abs(pa.y - pb.y) < (sa.y + sb.y) / 2;
    };
    const engine::Vector2 ladderSize = size(*ladder);
    // A ladder button without a height would make the checks below meaningless.
    ASSERT_GT(ladderSize.y, 0);
    for (const auto& item : view->m_ItemList)
    {
        // The off background serves as the level's area in every state, even where it is hidden,
        // because its size and position can still be read.
        const engine::Object& bg = item.m_BGSpriteOff.Get()->GetObject();
        EXPECT_FALSE(overlaps(*ladder, ladderSize, bg, size(bg))) << "level " << item.FieldLevel;
    }
    const engine::Object* count = view->m_CountGroup.Get();
    ASSERT_NE(count, nullptr);
    // The count group's area is given here as 300 by 80 around its position, not read from a
    // sprite.
    EXPECT_FALSE(overlaps(*ladder, ladderSize, *count, {300, 80})) << "the ticket count";
    Draw("tripeaks-ladder.png");
}
