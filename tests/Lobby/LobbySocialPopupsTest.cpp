// The lobby's buttons reach the social popups, the event shops, the
// sign-in prompt and the once-only offer through the game's opener: each kind opens its popup (the
// mission button on the tab it names), and the lobby hears the close.
#include "ZKInputHelper.h"
#include "ZKLobbyBoot.h"
#include "ZKLobbyPopups.h"
#include "ZKPopupManager.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupTemplates.h"
#include "ZKPopup_Mission.h"
#include "ZKPopup_UserProfile.h"
#include "ZKSocialServices.h"
#include "ZKUIFieldContents_Pvp.h"
#include "ZKUIDefaultTemplates.h"

#include "engine/World.h"

#include <gtest/gtest.h>

namespace
{
class LobbySocialPopups : public ::testing::Test
{
protected:
    LobbySocialPopups()
    {
        world.MakeCurrent();
        world.CreateObject("Input")->AddComponent<ZKInputHelper>();
        ZKUIDefaultTemplates::Register(world.GetTemplates());
        ZKPopupTemplates::Register(world.GetTemplates());
        manager.Initialize();
        manager.SetPopupParent(world.CreateObject("PopupParent"));
    }
    ~LobbySocialPopups() override
    {
        manager.Release();
        ZKSocialServices::Reset();
        ZKPopupServices::Reset();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(1.0 / 60);
    }

    engine::World world;
    ZKPopupManager manager;
};
} // namespace

TEST_F(LobbySocialPopups, EachButtonsKindOpensItsPopupAndTheCloseReachesTheLobby)
{
    struct Case
    {
        ZKLobbyPopup popup;
        ZKPopupType type;
    } const cases[] = {{ZKLobbyPopup::Mail, ZKPopupType::Mail},
                       {ZKLobbyPopup::Mission, ZKPopupType::Mission},
                       {ZKLobbyPopup::SNS, ZKPopupType::SNS},
                       {ZKLobbyPopup::MusicList, ZKPopupType::MusicList},
                       {ZKLobbyPopup::Collection, ZKPopupType::Collection},
                       // The event shops and the home's once-only offer.
                       {ZKLobbyPopup::WatermeloneShop, ZKPopupType::WatermeloneShop},
                       {ZKLobbyPopup::HalloweenCandyShop, ZKPopupType::HalloweenCandyShop},
                       {ZKLobbyPopup::AdsBuyInduce, ZKPopupType::AdsBuyInduce},
                       // The left bar's sign-in button.
                       {ZKLobbyPopup::AuthLogin, ZKPopupType::AuthLogin}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(ZKLobbyPopupName(c.popup)));
        int closed = 0;
        ZKLobbyPopupCall call;
        call.Popup = c.popup;
        call.Value = 1;
        call.OnClosed = [&closed] { ++closed; };
        EXPECT_TRUE(ZKLobbyBoot::GamePopups().Open(call));
        Frames(30);
        auto* popup = manager.GetPopup<ZKPopupObject>(c.type);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->IsShow());
        if (c.type == ZKPopupType::Mission)
        {
            EXPECT_EQ(static_cast<ZKPopup_Mission*>(popup)->GetCurrentTab(), ZKMissionGroupType::Achievement);
        }
        popup->Close();
        Frames(30);
        EXPECT_EQ(closed, 1);
    }
}

// The PvP tab's weapon button opens the draw.
TEST_F(LobbySocialPopups, ThePvpTabsWeaponButtonOpensTheDraw)
{
    ZKLobbyBoot::SetModeRefresh({});
    ASSERT_TRUE(ZKUIFieldContents_Pvp::Hooks().OpenGacha);
    ZKUIFieldContents_Pvp::Hooks().OpenGacha();
    Frames(30);
    auto* gacha = manager.GetPopup<ZKPopupObject>(ZKPopupType::WeaponGotcha);
    ASSERT_NE(gacha, nullptr);
    EXPECT_TRUE(gacha->IsShow());
    ZKUIFieldContents_Pvp::Hooks() = {};
}

// The PvP tab's profile button opens the profile with a row for every
// portrait the inventory holds and the emotion page beside it.
TEST_F(LobbySocialPopups, ThePvpTabsProfileButtonOpensBothPagesFilled)
{
    ZKSocialServices& s = ZKSocialServices::Get();
    s.PortraitItems = [] { return std::vector<uint32_t>{2001, 2002}; };
    s.EmotionItems = [] { return std::vector<uint32_t>{2101, 2102, 2103}; };
    ZKLobbyBoot::SetModeRefresh({});
    ASSERT_TRUE(ZKUIFieldContents_Pvp::Hooks().OpenProfile);
    int closed = 0;
    ZKUIFieldContents_Pvp::Hooks().OpenProfile([&closed] { ++closed; });
    Frames(30);
    auto* popup = manager.GetPopup<ZKPopup_UserProfile>(ZKPopupType::UserProfile);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsShow());
    EXPECT_EQ(popup->_uiPortrait.Get()->GetItems().size(), 2u);
    EXPECT_EQ(popup->_uiEmotion.Get()->GetItems().size(), 3u);
    popup->OnClickClose();
    Frames(30);
    EXPECT_EQ(closed, 1);
    ZKUIFieldContents_Pvp::Hooks() = {};
}
