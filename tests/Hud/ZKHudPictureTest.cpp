#include "ZKHudTestSupport.h"

#include "ZKBoardTextFixture.h"
#include "ZKHudBuild.h"
#include "ZKHudPictureSupport.h"
#include "ZKUIBoard.h"
#include "ZKItemData.h"
#include "ZKTextLookup.h"
#include "ZKTextTableStore.h"
#include "ZKUIActorObject.h"
#include "ZKUIIngameGoldInfo.h"
#include "ZKUIIngameTopInfo.h"
#include "ZKUIItemObject.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>

namespace
{
class ZKHudPictureTest : public ZKHudTest
{
protected:
    // The screen over a dark stand-in board, saved as the file.
    void DrawOverBoard(ZKHudPicture& picture, const char* file)
    {
        engine::DrawList list;
        ZKHudPicture::Background(list);
        list.Quad({60, 340, 600, 600}, {0, 0, 0, 90});
        screen->Draw(list, picture.Atlases(), picture.Metrics());
        picture.Save(list, file);
    }
};
} // namespace

// The screen of each play kind drawn off-screen at 720 x 1280 over the
// scene's stand-in board, one picture each into the build's hud-shots
// folder: what a person checks for readability.
TEST_F(ZKHudPictureTest, EachPlayKindDrawsAPictureOfTheScreen)
{
    ZKHudPicture picture;
    ASSERT_TRUE(picture.IsReady());
    // Boards of their own: a wide 9 x 9 and a tall one with rows below its
    // window, where the item tray and the strips meet the frame.
    const struct
    {
        ZKStageMode mode;
        const char* file;
        int w, h, visible;
    } plays[] = {{ZKStageMode::MoveTurn, "single.png", 0, 0, 0},
                 {ZKStageMode::Pvp, "pvp.png", 0, 0, 0},
                 {ZKStageMode::MergeMatch, "mergematch.png", 0, 0, 0},
                 {ZKStageMode::MoveTurn, "single-9x9.png", 9, 9, 0},
                 {ZKStageMode::MoveTurn, "single-tall.png", 9, 18, 9}};
    for (const auto& p : plays)
    {
        SCOPED_TRACE(p.file);
        screen->MergeMatchRemainSeconds = [] { return int64_t{5400}; };
        MakePlay(p.mode);
        ZKBoardModel board;
        if (p.w > 0)
        {
            DrawBoard(board, std::vector<std::string>(static_cast<size_t>(p.h), std::string(static_cast<size_t>(p.w), 'R')),
                      p.visible);
            play.Board = &board;
            screen->Settings(play);
        }
        if (p.mode == ZKStageMode::Pvp)
        {
            actors.FindActorBySide(ZKActorSide::Enemy)->GetSkillSet().DecreaseHp(35);
            screen->GetUIActorObjectByPlayerType(ZKActorSide::Enemy)->UpdateHPUI();
            screen->SetCurrentPlayerUI(1);
            screen->SetCurrentTimeSlider(1, 0.4f, 4.2f);
        }
        Frames(1);
        engine::DrawList list;
        ZKHudPicture::Background(list);
        if (p.w > 0)
        {
            // The cells as the board views draw them, 100 below the centre.
            const float cell = ZKUIBoard::kUICellSize * ZKUIBoard::FitScale(p.w);
            const float width = static_cast<float>(p.w) * cell;
            const float height = static_cast<float>(p.visible ? p.visible : p.h) * cell;
            list.Quad({360 - width * 0.5f, 740 - height * 0.5f, width, height}, {0, 0, 0, 90});
        }
        else
            list.Quad({60, 340, 600, 600}, {0, 0, 0, 90});
        screen->Draw(list, picture.Atlases(), picture.Metrics());
        picture.Save(list, p.file);
    }
}

// The own panel's emotion picker open over a PvP play, with the emotions'
// pictures named the way the game's item table names them, and a locked
// item's notice over a single-player play.
TEST_F(ZKHudPictureTest, TheEmotionPickerAndALockedItemsNoticeDrawPictures)
{
    ZKHudPicture picture;
    ASSERT_TRUE(picture.IsReady());
    ZKItemCategory items("ItemCategory");
    for (uint32_t uid : {2101u, 2102u, 2103u})
    {
        auto row = std::make_unique<ZKItemData_Emotion>();
        row->UID = uid;
        row->IconAtlas = "Atlas/Item";
        row->IconSprite = "item_" + std::to_string(uid);
        items.Datas.Insert(uid, std::move(row));
    }
    const auto save = [&](const char* file)
    {
        Frames(10);
        engine::DrawList list;
        ZKHudPicture::Background(list);
        list.Quad({60, 340, 600, 600}, {0, 0, 0, 90});
        screen->Draw(list, picture.Atlases(), picture.Metrics());
        picture.Save(list, file);
    };
    MakePlay(ZKStageMode::Pvp);
    start.Players[0].EmotionList = {2101, 2102, 2103};
    play.Items = &items;
    screen->Settings(play);
    ZKUIActorObject& mine = *screen->GetUIActorObjectByPlayerType(ZKActorSide::Me);
    mine.OnClickUserIcon();
    ASSERT_EQ(mine._emotionSelectSprites[2].Get()->GetSpriteName(), "item_2103");
    save("pvp-emotions.png");

    MakePlay(ZKStageMode::MoveTurn);
    play.BestClearedLevel = 3;
    play.UseConsumeStartLevel = 8;
    screen->Settings(play);
    ZKTextTableStore texts;
    texts.Init(ZKLanguage::ENG, true, 1);
    texts.SetText(ZKLanguage::ENG, ZKUIItemObject::LockedTextId, "Items can be used from level {0}");
    ZKTextLookup::SetStore(&texts);
    screen->GetUIActorObjectByPlayerType(ZKActorSide::Me)->GetItemButton(0)->OnClickItemIcon();
    ZKTextLookup::SetStore(nullptr);
    save("single-locked.png");
}

// The finish-time bonus as the processes show it (the dim, the gold counter
// in the mission icons' place, the skip button) and a sent emotion over the
// player's PvP panel, drawn as above.
TEST_F(ZKHudPictureTest, TheFinishTimeBonusAndASentEmotionDrawPictures)
{
    ZKHudPicture picture;
    ASSERT_TRUE(picture.IsReady());
    ZKItemCategory items;
    auto smile = std::make_unique<ZKItemData_Emotion>();
    smile->UID = 7001;
    smile->IconAtlas = ZKHudBuild::CommonAtlas;
    smile->IconSprite = "Icon_Star";
    items.Datas.Insert(7001u, std::move(smile));
    const auto draw = [&](const char* file) { DrawOverBoard(picture, file); };
    MakePlay(ZKStageMode::MoveTurn);
    screen->SetActiveFinishTimeDirectGroup(true);
    screen->SettingForGoldUI();
    screen->SetGoldNoDirect(1250);
    screen->SetActiveFinishTimeSkipBtn(true);
    screen->PlayFinishTimeSkipButtonDirect();
    Frames(10);
    draw("finishtime.png");

    MakePlay(ZKStageMode::Pvp);
    play.Items = &items;
    screen->Settings(play);
    screen->GetUIActorObjectByPlayerType(ZKActorSide::Me)->ShwoEmotionBalloon(7001);
    Frames(3);
    draw("emotion.png");
    play.Items = nullptr;
}

// The clips caught mid-way, drawn as above: the turns-left balloon fading
// in, the focus marker mid-blink and the reward gold at its swell
// (clips.png); the rival's time bar half faded in at its turn (pvp-turn.png).
TEST_F(ZKHudPictureTest, TheClipsDrawPicturesMidWay)
{
    ZKHudPicture picture;
    ASSERT_TRUE(picture.IsReady());
    const auto draw = [&](const char* file) { DrawOverBoard(picture, file); };
    MakePlay(ZKStageMode::MoveTurn);
    Frames(3);
    screen->ShowRemainTurnBalloon(3);
    screen->PlaySelectedBlockDirect({3, 4});
    screen->SettingForGoldUI();
    screen->SetRewardGold(500);
    Frames(3, 0.05);
    EXPECT_GT(screen->GetTopInfo()->m_GoldRewardInfo.Get()->GetTransform().GetLocalScale().x, 1.2f);
    draw("clips.png");

    MakePlay(ZKStageMode::Pvp);
    Frames(3);
    screen->SetCurrentPlayerUI(2);
    Frames(5, 0.1);
    draw("pvp-turn.png");
}

// The item buttons after a use (one count down, one use free: the free
// mark) over a single-player play (items.png), and the second item waiting
// for its block: the board dimmed, the banner shown and the item's cancel
// button where its button stood (item-select.png).
TEST_F(ZKHudPictureTest, TheItemButtonsAfterAUseAndAnItemWaitingForItsBlockDrawPictures)
{
    ZKHudPicture picture;
    ASSERT_TRUE(picture.IsReady());
    MakePlay(ZKStageMode::MoveTurn);
    play.BestClearedLevel = 8;
    play.UseConsumeStartLevel = 8;
    screen->Settings(play);
    ZKUIActorObject& mine = *screen->GetUIActorObjectByPlayerType(ZKActorSide::Me);
    mine.SetItemCountByID(5001, 1199, 0);
    mine.SetItemCountByID(5002, 3, 1);
    Frames(3);
    ASSERT_FALSE(mine.GetItemButton(0)->IsLocked());
    EXPECT_EQ(mine.GetItemButton(0)->m_ItemCountLabel.Get()->GetText(), "1,199");
    DrawOverBoard(picture, "items.png");

    screen->SetUserSelectModeFlag(ZKActorSide::Me, 0, 5002);
    screen->StartBlockSelectMode(true);
    screen->SetActiveItemCancelBtn(true);
    screen->SetActiveSkillCancelBtn(false);
    screen->SetBlockModeCancelBtnPosition(0, 5002, ZKActorSide::Me);
    Frames(5);
    DrawOverBoard(picture, "item-select.png");
}
