// The TriPeaks and puzzle tabs over the contents rules: the theme's row of
// levels (cleared, current, locked, numbered within the theme), the tickets
// out of the theme's refill with the refill button at 0, and the tap that
// only the current level answers. Pictures in build/<tree>/lobby-shots.

#include "LobbyTestWorld.h"

#include "ZKContentsCommonData.h"
#include "ZKContentsRules.h"
#include "ZKFieldContentsControllers.h"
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

#include <optional>

namespace
{
class LobbyLevelTabsTest : public LobbyTest
{
protected:
    void SetUp() override
    {
        LobbyTest::SetUp();
        common = std::make_unique<ZKContentsCommonCategory>("ContentsCommonCategory");
        common->PuzzleContentsLevelCountPerTheme = 10;
        common->TriPeaksLevelCountPerTheme = 10;
        ZKContentsContext c;
        c.Account = &account;
        c.Common = common.get();
        ZKContentsRules::SetContext(std::move(c));
        picture.emplace(world);
        root = picture->root;
        ZKUIDefaultTemplates::Register(world.GetTemplates());
        ZKUIFieldContents_TriPeaks::RegisterTemplate(world.GetTemplates());
        ZKUIFieldContents_PuzzleContents::RegisterTemplate(world.GetTemplates());
    }
    void TearDown() override
    {
        ZKUIFieldContents_TriPeaks::Hooks() = {};
        ZKUIFieldContents_PuzzleContents::Hooks() = {};
        ZKUIFieldContents_TriPeaks::FreeInstance();
        ZKUIFieldContents_PuzzleContents::FreeInstance();
        ZKContentsRules::SetContext({});
        LobbyTest::TearDown();
    }
    static std::string Text(const engine::Handle<engine::ui::Label>& label)
    {
        return label ? label.Get()->GetText() : "";
    }
    static bool Active(const engine::Handle<engine::Object>& o) { return o && o.Get()->IsActiveSelf(); }
    // The theme's picture as the tab shows it; empty while hidden.
    template <class View> static std::string ThemeShown(const View& view)
    {
        const engine::ui::Sprite* theme = view.m_OriginalThemeSprite.Get();
        return theme && theme->GetObject().IsActiveInHierarchy() ? theme->GetSpriteName() : std::string();
    }
    void Draw(const char* file) { picture->Draw(file); }

    ZKLocalData_Account account;
    std::unique_ptr<ZKContentsCommonCategory> common;
    std::optional<LobbyPictureRoot> picture;
    engine::Object* root = nullptr;
};
} // namespace

TEST_F(LobbyLevelTabsTest, TheSecondThemesRowStartsAtItsFirstLevelAndShowsOneForIt)
{
    account.TriPeaksData.CurrEnterTheme = 2;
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
    ZKUIFieldContents_TriPeaks::Hooks().PlayLevel = [&](int32_t level, std::function<void()>) { played.push_back(level); };
    view->OnSelectItem(0);
    view->OnSelectItem(9);
    view->OnSelectItem(3);
    EXPECT_EQ(played, std::vector<int32_t>{14}) << "only the current level takes a tap";
    Draw("tripeaks-tab.png");

    // A flight left over from the last visit does not show on the next.
    ZKUILevelRewardMover* mover = view->m_RewardMover.Get();
    ASSERT_NE(mover, nullptr);
    mover->SetActive(true);
    view->Show();
    EXPECT_FALSE(mover->GetObject().IsActiveSelf()) << "showing the tab puts the reward mover away";
}

TEST_F(LobbyLevelTabsTest, WithoutATicketTheRefillButtonReplacesTheCountAndOpensThePuzzleRefill)
{
    account.PuzzleContentsData.CurrEnterTheme = 1;
    account.PuzzleContentsData.BestClearLevel = 2;
    account.PuzzleContentsData.PuzzleTicket = 0;
    ZKUIFieldContents_PuzzleContents* view = ZKUIFieldContents_PuzzleContents::Create(root);
    ASSERT_NE(view, nullptr);
    int refills = 0;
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
    EXPECT_TRUE(Active(view->m_ChargeGroup));
    EXPECT_FALSE(Active(view->m_CountGroup));
    Draw("puzzle-tab.png");
    view->OnClickTicketCharge();
    EXPECT_EQ(refills, 1);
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
    account.TriPeaksData.BestClearLevel = 3;
    account.TriPeaksData.Ticket = 2;
    ZKUIFieldContents_TriPeaks* view = ZKUIFieldContents_TriPeaks::Create(root);
    ASSERT_NE(view, nullptr);
    view->Show();
    ZKFieldContentsModeTabController<ZKUIFieldContents_TriPeaks> tab(ZKFieldContentsType::TriPeaks, 0);
    state.SetPendingReward(&pending);
    auto reward = std::make_shared<ZKRewardResult>();
    reward->GoldChange = 30;
    pending.AddGoldAndReward(30, reward);

    tab.OnUpdate(1.0f / 60);
    ASSERT_TRUE(view->IsDirectPlaying()) << "the clear's reward direction starts";
    ZKUILevelRewardMover* mover = view->m_RewardMover.Get();
    ASSERT_NE(mover, nullptr);
    EXPECT_TRUE(mover->GetObject().IsActiveSelf());
    const engine::Vector3 start = view->GetLevelSelectItemByFieldLevel(3)->m_RewardGroup.Get()->GetTransform().GetPosition();
    const engine::Vector3 end = view->m_RewardMoverTargetTransform.Get()->GetTransform().GetPosition();
    EXPECT_NEAR(mover->GetObject().GetTransform().GetPosition().y, start.y, 1.0f) << "from the cleared level's mark";
    for (int i = 0; i < 30; ++i)
        world.RunFrame(1.0 / 60);
    Draw("tripeaks-reward-flight.png");
    const float midway = mover->GetObject().GetTransform().GetPosition().y;
    EXPECT_LT(midway, start.y - 10) << "on its way down to the tickets";
    EXPECT_GT(midway, end.y);
    for (int i = 0; i < 40; ++i)
        world.RunFrame(1.0 / 60);
    EXPECT_FALSE(view->IsDirectPlaying()) << "the flight lasts the mover's second";
    EXPECT_FALSE(mover->GetObject().IsActiveSelf()) << "hidden on arrival";
    tab.OnUpdate(1.0f / 60);
    EXPECT_FALSE(view->IsDirectPlaying()) << "a clear flies once";
}
