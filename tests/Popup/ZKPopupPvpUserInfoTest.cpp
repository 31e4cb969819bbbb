// The PvP user-info popup: what it shows of a profile, whose profile it
// shows, and the opponent's portrait tap that opens it.
#include "ZKHudPictureSupport.h"
#include "ZKHudTestSupport.h"
#include "ZKItemData.h"
#include "ZKPopupManager.h"
#include "ZKPopupOpener.h"
#include "ZKPopup_PvpUserInfo.h"
#include "ZKUIActorObject.h"
#include "ZKUIDefaultTemplates.h"
#include "ZKUIUtilText.h"

#include "engine/DrawList.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

namespace
{
class ZKPopupPvpUserInfoTest : public ZKHudTest
{
protected:
    ZKPopupPvpUserInfoTest()
    {
        ZKUIDefaultTemplates::Register(world.GetTemplates());
        ZKPopup_PvpUserInfo::RegisterTemplate(world.GetTemplates());
        ZKPopupOpener::RegisterIngameOpeners();
        popups.Initialize();
        popups.SetPopupParent(world.CreateObject("PopupParent"));
    }
    ~ZKPopupPvpUserInfoTest() override { popups.Release(); }

    ZKPopup_PvpUserInfo* Shown()
    {
        auto* popup = popups.GetPopup<ZKPopup_PvpUserInfo>(ZKPopupType::PvpUserInfo);
        return popup && popup->IsShow() ? popup : nullptr;
    }

    ZKPopupManager popups;
};

// A portrait item with its picture in the item atlas, "item_" + uid.
void AddPortrait(ZKItemCategory& items, uint32_t uid)
{
    auto portrait = std::make_unique<ZKItemData_Emotion>();
    portrait->UID = uid;
    portrait->IconAtlas = "Atlas/Item";
    portrait->IconSprite = "item_" + std::to_string(uid);
    items.Datas.Insert(uid, std::move(portrait));
}

ZKPvpUserProfile Profile(std::string id, std::string name, std::string country, uint32_t portrait)
{
    return {std::move(id), std::move(name), 4200, 7, 3, std::move(country), portrait};
}
} // namespace

// The signed-in player's own id shows their own name, country and portrait;
// any other id, or none, shows the values given. The record stays the given one.
TEST_F(ZKPopupPvpUserInfoTest, TheSignedInPlayersOwnIdShowsTheirOwnCard)
{
    const ZKPvpUserProfile me = Profile("u-1", "Myself", "kr", 11);
    const struct
    {
        const char* id;
        const ZKPvpUserProfile* signedIn;
        bool own;
    } cases[] = {{"u-1", &me, true}, {"u-2", &me, false}, {"", &me, false}, {"u-1", nullptr, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        const ZKPvpUserProfile shown =
            ZKPopup_PvpUserInfo::Shown(Profile(c.id, "Rival", "jp", 22), c.signedIn);
        EXPECT_EQ(shown.Name, c.own ? "Myself" : "Rival");
        EXPECT_EQ(shown.Country, c.own ? "kr" : "jp");
        EXPECT_EQ(shown.PortraitUID, c.own ? 11u : 22u);
        EXPECT_EQ(shown.Score, 4200);
        EXPECT_EQ(shown.Win, 7);
        EXPECT_EQ(shown.Lose, 3);
    }
    ZKPvpUserProfile empty = me;
    empty.UserId = "";
    EXPECT_EQ(ZKPopup_PvpUserInfo::Shown(Profile("", "Rival", "jp", 22), &empty).Name, "Rival");
}

// The name from the other device is plain text, capped; a country the flags
// know shows its flag, any other none; a portrait without a picture shows the
// default one.
TEST_F(ZKPopupPvpUserInfoTest, TheCardShowsTheValuesAsPlainText)
{
    ZKItemCategory items("ItemCategory");
    AddPortrait(items, 33);
    const std::string flag = ZKUIUtilText::GetCountryName("kr");
    ASSERT_FALSE(flag.empty());
    const struct
    {
        ZKPvpUserProfile profile;
        const char* name;
        std::string flag;
        const char* portrait;
    } cases[] = {
        {Profile("", "Rival", "kr", 33), "Rival", flag, "item_33"},
        {Profile("", "[ff0000]Red\nName-Longer-Than-Twelve", "KR", 0), "[ff0000]RedN", flag,
         "hud_portrait_enemy"},
        {Profile("", "Rival", "zz", 44), "Rival", "", "hud_portrait_enemy"},
        {Profile("", "Rival", "../../x", 33), "Rival", "", "item_33"},
    };
    // The popup is made on its first opening; it then reads this table.
    ASSERT_TRUE(ZKPopup_PvpUserInfo::Open({}));
    ASSERT_NE(Shown(), nullptr);
    Shown()->Items = &items;
    Shown()->Close(true);
    Frames(5);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.profile.Name);
        ASSERT_TRUE(ZKPopup_PvpUserInfo::Open(c.profile));
        ZKPopup_PvpUserInfo* popup = Shown();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->m_NameLabel.Get()->GetText(), c.name);
        EXPECT_FALSE(popup->m_NameLabel.Get()->GetMarkup());
        EXPECT_EQ(popup->m_FlagSprite.Get()->GetObject().IsActiveSelf(), !c.flag.empty());
        if (!c.flag.empty())
        {
            EXPECT_EQ(popup->m_FlagSprite.Get()->GetSpriteName(), c.flag);
        }
        EXPECT_EQ(popup->m_PortraitSprite.Get()->GetSpriteName(), c.portrait);
        EXPECT_EQ(popup->m_ScoreLabel.Get()->GetText(), "Score 4,200");
        EXPECT_EQ(popup->m_RecordLabel.Get()->GetText(), "7 wins  3 losses");
        popup->OnClickClose();
        Frames(5);
        EXPECT_EQ(Shown(), nullptr);
    }
}

// The opponent's portrait opens the card with the opponent's values and no
// user id; the own portrait opens the emotion picker, never the card.
TEST_F(ZKPopupPvpUserInfoTest, TheOpponentsPortraitOpensTheirCard)
{
    MakePlay(ZKStageMode::Pvp);
    start.Players[1].NickName = "Rival";
    start.Players[1].Score = 4200;
    start.Players[1].Win = 7;
    start.Players[1].Lose = 3;
    start.Players[1].Country = "jp";
    start.Players[1].PortraitID = 55;
    screen->Settings(play);
    ZKUIActorObject& mine = *screen->GetUIActorObjectByPlayerType(ZKActorSide::Me);
    mine.OnClickUserIcon();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(mine._emotionSelectGroup.Get()->IsActiveSelf());
    ZKUIActorObject& rival = *screen->GetUIActorObjectByPlayerType(ZKActorSide::Enemy);
    rival.OnClickUserIcon();
    ZKPopup_PvpUserInfo* popup = Shown();
    ASSERT_NE(popup, nullptr);
    const auto* record = dynamic_cast<const ZKPopupArgs_PvpUserInfo*>(popup->GetData().get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Profile.UserId, "");
    EXPECT_EQ(record->Profile.Name, "Rival");
    EXPECT_EQ(record->Profile.Score, 4200);
    EXPECT_EQ(record->Profile.Win, 7);
    EXPECT_EQ(record->Profile.Lose, 3);
    EXPECT_EQ(record->Profile.Country, "jp");
    EXPECT_EQ(record->Profile.PortraitUID, 55u);
}

// A portrait item with a picture shows it on the panel; without one the
// side's own portrait stays, also on a panel reused from a play that had one.
TEST_F(ZKPopupPvpUserInfoTest, ThePanelShowsThePortraitItemOrTheSidesOwn)
{
    ZKItemCategory items("ItemCategory");
    AddPortrait(items, 55);
    MakePlay(ZKStageMode::Pvp);
    play.Items = &items;
    for (const uint32_t uid : {55u, 66u})
    {
        SCOPED_TRACE(uid);
        start.Players[1].PortraitID = uid;
        screen->Settings(play);
        const engine::ui::Sprite& icon =
            *screen->GetUIActorObjectByPlayerType(ZKActorSide::Enemy)->_userIcon.Get();
        EXPECT_EQ(icon.GetSpriteName(), uid == 55 ? "item_55" : "hud_portrait_enemy");
        EXPECT_EQ(icon.GetAtlas(), uid == 55 ? "Atlas/Item" : "Atlas/CommonUIAtlas");
    }
}

// The PvP screen with the rival's user-info card opened from their portrait
// (popup-shots/pvp-userinfo.png).
TEST_F(ZKPopupPvpUserInfoTest, TheUserInfoCardDrawsAPicture)
{
    ZKHudPicture picture;
    ASSERT_TRUE(picture.IsReady());
    popups.Release();
    engine::Object* popupRoot = world.CreateObject("PopupRoot");
    auto* popupUIRoot = popupRoot->AddComponent<engine::ui::UIRoot>();
    popupUIRoot->SetScreenSize(720, 1280);
    popupRoot->AddComponent<engine::ui::Panel>();
    popups.Initialize();
    popups.SetPopupParent(popupRoot);
    screen->Initialize(nullptr, nullptr, true);
    MakePlay(ZKStageMode::Pvp);
    start.Players[1].NickName = "[ff0000]Rival\tWith-A-Long-Name";
    start.Players[1].Country = "kr";
    start.Players[1].Score = 12840;
    start.Players[1].Win = 31;
    start.Players[1].Lose = 17;
    screen->Settings(play);
    screen->GetUIActorObjectByPlayerType(ZKActorSide::Enemy)->OnClickUserIcon();
    Frames(20);
    ASSERT_TRUE(popups.IsPopupShown(ZKPopupType::PvpUserInfo));
    engine::DrawList list;
    ZKHudPicture::Background(list);
    list.Quad({60, 340, 600, 600}, {0, 0, 0, 90});
    screen->Draw(list, picture.Atlases(), picture.Metrics());
    engine::ui::DrawUI(*popupRoot, *popupUIRoot, {}, list, picture.Atlases(), picture.Metrics());
    picture.Save(list, "pvp-userinfo.png");
}
