#include "LobbyTestWorld.h"

#include "ZKFieldHomeLogic.h"
#include "ZKUIFieldAlbumDecoShowButton.h"
#include "ZKUIFieldMain.h"
#include "ZKUIMessages.h"

#include "engine/Object.h"

#include <string>

namespace
{
using T = ZKFieldContentsType;

class LobbyMainScreen : public LobbyTest
{
protected:
    void SetUp() override
    {
        LobbyTest::SetUp();
        ZKUIFieldMain::RegisterTemplate(world.GetTemplates());
        main = ZKUIFieldMain::Create(nullptr);
        ASSERT_NE(main, nullptr);
        main->Initialize([](T) {});
        deco = main->m_AlbumDecoShowButton.Get();
        ASSERT_NE(deco, nullptr);
    }
    void TearDown() override
    {
        ZKUIFieldMain::FreeInstance();
        LobbyTest::TearDown();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(0.1);
    }
    static bool Lit(const engine::Handle<engine::Object>& mark)
    {
        return mark.Get() && mark.Get()->IsActiveSelf();
    }
    std::string Marks() const
    {
        return std::string(Lit(main->m_CostumeGuideGroup) ? "C" : "-") +
               (Lit(main->m_GuitarGuideGroup) ? "G" : "-") + (Lit(main->m_AccessoryGuideGroup) ? "A" : "-");
    }

    ZKUIFieldMain* main = nullptr;
    ZKUIFieldAlbumDecoShowButton* deco = nullptr;
};

// Each character tab's mark follows its own kind's new items; a change
// shows on the next half-second refresh, not every frame, and re-enabling
// the screen refreshes at once.
TEST_F(LobbyMainScreen, TheCharacterTabsMarksFollowTheirNewItemsEveryHalfSecond)
{
    world.RunFrame(1.0 / 60);
    EXPECT_EQ(Marks(), "---");
    const struct
    {
        bool costume, guitar, accessory;
        std::string marks;
    } cases[] = {{true, false, false, "C--"},
                 {false, true, false, "-G-"},
                 {false, false, true, "--A"},
                 {true, true, true, "CGA"},
                 {false, false, false, "---"}};
    bool first = true;
    for (const auto& c : cases)
    {
        state.SetHasNewCostume(c.costume);
        state.SetHasNewGuitar(c.guitar);
        state.SetHasNewAccessory(c.accessory);
        int frames = 0;
        while (Marks() != c.marks && frames < 100)
        {
            world.RunFrame(1.0 / 60);
            ++frames;
        }
        EXPECT_EQ(Marks(), c.marks);
        // Each change lands on the refresh after the one that showed the last.
        if (!first)
        {
            EXPECT_NEAR(frames, 30, 1) << c.marks;
        }
        first = false;
    }
    state.SetHasNewGuitar(true);
    main->GetObject().SetActive(false);
    main->GetObject().SetActive(true);
    world.RunFrame(1.0 / 60);
    EXPECT_EQ(Marks(), "-G-") << "enabling restarts the refresh at once";
}

// The shortcut's badge says a piece of the newest album is affordable; its
// hint shows on the first show of a visit while that album has at most four
// pieces, and once only until the next visit.
TEST_F(LobbyMainScreen, TheDecorationShortcutsBadgeAndItsHintOncePerVisit)
{
    const struct
    {
        bool canBuy;
        int32_t open;
        bool badge, hint;
    } cases[] = {
        {false, 0, false, false}, {true, 0, true, true}, {true, 4, true, true}, {true, 5, true, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.canBuy) + " " + std::to_string(c.open));
        state.SetCanBuyLatestAlbumDeco(c.canBuy);
        state.SetLatestAlbumOpenDecoCount(c.open);
        main->Initialize([](T) {});
        EXPECT_FALSE(deco->m_Balloon.Get()->IsActiveSelf());
        main->InitShow(T::Home);
        EXPECT_EQ(deco->m_GuideGroup.Get()->IsActiveSelf(), c.badge);
        EXPECT_EQ(deco->m_Balloon.Get()->IsActiveSelf(), c.hint);
        deco->m_Balloon.Get()->SetActive(false);
        main->InitShow(T::Home);
        EXPECT_FALSE(deco->m_Balloon.Get()->IsActiveSelf()) << "once a visit";
    }
}

// A purchase or another album changes what the stars cover: the badge
// looks again without waiting for the next visit; the hint does not come back.
TEST_F(LobbyMainScreen, AnAlbumChangeRefreshesTheShortcutsBadge)
{
    ZKFieldHomeLogic home;
    ASSERT_TRUE(home.Bind(main));
    main->InitShow(T::Home);
    EXPECT_FALSE(deco->m_GuideGroup.Get()->IsActiveSelf());
    state.SetCanBuyLatestAlbumDeco(true);
    ZKMessageSender::SendAndFlush(std::make_shared<ZKChangeAlbumMessage>());
    EXPECT_TRUE(deco->m_GuideGroup.Get()->IsActiveSelf());
    EXPECT_FALSE(deco->m_Balloon.Get()->IsActiveSelf());
    state.SetCanBuyLatestAlbumDeco(false);
    main->UpdateAlbumDecoGuideIcon();
    EXPECT_FALSE(deco->m_GuideGroup.Get()->IsActiveSelf());
    home.Teardown();
}

// The first show puts the bar in place at once; the tab views slide it out
// and back over a quarter second; the shortcut stands on the home only.
TEST_F(LobbyMainScreen, TheBottomBarShowsAtOnceFirstThenSlides)
{
    engine::Object* bar = main->m_BottomBar.Get();
    ASSERT_NE(bar, nullptr);
    const float place = bar->GetTransform().GetLocalPosition().y;
    main->PlayBottomButtonAnimation(false);
    main->InitShow(T::Home);
    EXPECT_FLOAT_EQ(bar->GetTransform().GetLocalPosition().y, place);
    main->PlayBottomButtonAnimation(false);
    world.RunFrame(0.1);
    const float midway = bar->GetTransform().GetLocalPosition().y;
    EXPECT_LT(midway, place);
    Frames(3);
    EXPECT_LT(bar->GetTransform().GetLocalPosition().y, midway) << "out below the screen";
    main->PlayBottomButtonAnimation(true);
    Frames(3);
    EXPECT_FLOAT_EQ(bar->GetTransform().GetLocalPosition().y, place);
    main->SetFieldContents(T::Home, T::TriPeaks);
    EXPECT_FALSE(deco->GetObject().IsActiveSelf());
    main->SetFieldContents(T::TriPeaks, T::Home);
    EXPECT_TRUE(deco->GetObject().IsActiveSelf());
}
} // namespace

namespace
{
// A focused tab's buttons pop and settle back; a kind no button carries
// pops none; the bar's show puts a button caught mid-pop back to its size.
TEST_F(LobbyMainScreen, AFocusedTabsButtonPopsAndTheBarsShowSettlesIt)
{
    const auto scaleOf = [&](T kind)
    {
        for (const auto& button : main->m_FieldMainButtonList)
            if (button.FieldContentsType == kind)
                return button.Object.Get()->GetTransform().GetLocalScale().x;
        return -1.0f;
    };
    main->SetFieldContents(T::Home, T::Costume);
    world.RunFrame(0.1);
    EXPECT_GT(scaleOf(T::Costume), 1.05f) << "it grows";
    EXPECT_FLOAT_EQ(scaleOf(T::Guitar), 1.0f);
    Frames(3);
    EXPECT_NEAR(scaleOf(T::Costume), 1.0f, 1e-3f) << "and settles back";

    main->SetFieldContents(T::Costume, T::TriPeaks);
    world.RunFrame(0.1);
    for (const auto& button : main->m_FieldMainButtonList)
        EXPECT_FLOAT_EQ(button.Object.Get()->GetTransform().GetLocalScale().x, 1.0f);

    main->SetFieldContents(T::TriPeaks, T::Guitar);
    world.RunFrame(0.1);
    ASSERT_GT(scaleOf(T::Guitar), 1.05f);
    main->InitShow(T::Guitar);
    EXPECT_FLOAT_EQ(scaleOf(T::Guitar), 1.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(scaleOf(T::Guitar), 1.0f) << "the pop stopped";
}

// The room's sequences slide the way home and the settings button aside
// together; the settings button alone leaves the bar where it is.
TEST_F(LobbyMainScreen, TheHomeExitPairSlidesAsideTogetherAndTheSettingsButtonAlone)
{
    engine::Object* bar = main->m_BottomBar.Get();
    ASSERT_NE(bar, nullptr);
    main->InitShow(T::Deco);
    const float place = bar->GetTransform().GetLocalPosition().y;

    main->HideFieldHomeSettingBtn();
    Frames(3);
    EXPECT_FALSE(main->IsSettingBtnShown());
    EXPECT_FLOAT_EQ(bar->GetTransform().GetLocalPosition().y, place) << "the way home stays";
    main->ShowFieldHomeSettingBtn();

    main->HideFieldHomeExitBtn();
    Frames(3);
    EXPECT_FALSE(main->IsSettingBtnShown());
    EXPECT_LT(bar->GetTransform().GetLocalPosition().y, place - 100) << "below the screen";
    main->ShowFieldHomeExitBtn();
    Frames(3);
    EXPECT_TRUE(main->IsSettingBtnShown());
    EXPECT_FLOAT_EQ(bar->GetTransform().GetLocalPosition().y, place);
}
} // namespace
