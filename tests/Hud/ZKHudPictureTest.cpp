#include "ZKHudTestSupport.h"

#include "ZKAlbumData.h"
#include "ZKAlbumUIManager.h"
#include "ZKBoardTextFixture.h"
#include "ZKHudBuild.h"
#include "ZKHudPictureSupport.h"
#include "ZKUIBlockSelectInfo.h"
#include "ZKUIBoard.h"
#include "ZKItemData.h"
#include "ZKPopupManager.h"
#include "ZKTextLookup.h"
#include "ZKTextTableStore.h"
#include "ZKUIActorObject.h"
#include "ZKUIDefaultTemplates.h"
#include "ZKUIIngameGoldInfo.h"
#include "ZKUIIngameTopInfo.h"
#include "ZKUIItemObject.h"

#include "engine/ui/EffectDraw.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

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

// The mission strip of a move-turn play with one, two, three and four
// missions: strip-1.png .. strip-4.png.
TEST_F(ZKHudPictureTest, TheMissionStripOfEachMissionCountDrawsAPicture)
{
    ZKHudPicture picture;
    ASSERT_TRUE(picture.IsReady());
    for (int missions = 1; missions <= 4; ++missions)
    {
        SCOPED_TRACE(missions);
        MakePlay(ZKStageMode::MoveTurn, missions);
        Frames(1);
        const std::string file = "strip-" + std::to_string(missions) + ".png";
        DrawOverBoard(picture, file.c_str());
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

    // The rival's turn begins: its banner stands over its panel while its
    // time bar slides in and fades in (pvp-turn-change.png).
    MakePlay(ZKStageMode::Pvp);
    Frames(3);
    screen->SetCurrentPlayerUI(2);
    screen->GetUIActorObjectByPlayerType(ZKActorSide::Enemy)->PlayChangeTurnAnim();
    Frames(5, 0.1);
    draw("pvp-turn-change.png");
}

// A tutorial's focus on a single-player play with the board views drawn
// over the screen the way the scene draws them, and over both a stand-in
// for the dim the tutorial lays over the play (its layer of the scene's UI).
// Without the raise the dim covers the focus cells too; raised, the board
// draws over it: the focus cells as bright as without any focus, the rest of
// the board darker under its lockers, the screen around it under the dim.
// Written to tutorial-focus-raised.png and tutorial-focus-flat.png.
TEST_F(ZKHudPictureTest, ARaisedTutorialFocusShowsItsCellsOverTheDim)
{
    ZKHudPicture picture;
    ASSERT_TRUE(picture.IsReady());
    MakePlay(ZKStageMode::MoveTurn);
    engine::Object* sceneUI = world.CreateObject("SceneUI");
    auto* sceneRoot = sceneUI->AddComponent<engine::ui::UIRoot>();
    sceneRoot->SetScreenSize(720, 1280);
    engine::Object* ingame = ZKHudBuild::Child(*sceneUI, "IngameParent");
    ingame->AddComponent<engine::ui::Panel>()->SetDepth(30);
    engine::Object* tutorial = ZKHudBuild::Child(*sceneUI, "TutorialParent");
    tutorial->AddComponent<engine::ui::Panel>()->SetDepth(60);
    engine::ui::Sprite* dim = ZKHudBuild::AddSprite(*tutorial, "Dim", "", "", {720, 1280}, {}, 0);
    dim->SetColor({0, 0, 0, 0.55f});

    ZKBoardModel board;
    DrawBoard(board, std::vector<std::string>(9, std::string(9, 'R')));
    ZKBoardCoordinateMapper mapper;
    ZKUIBoard* view = ZKUIBoard::Create(world, ingame);
    view->Initialize(&mapper, &board, false);
    view->SetBoardInfo();
    play.Board = &board;
    play.BoardView = [view] { return view; };
    screen->Settings(play);
    Frames(1);

    const auto shoot = [&](const char* file)
    {
        engine::DrawList list;
        ZKHudPicture::Background(list);
        screen->Draw(list, picture.Atlases(), picture.Metrics());
        engine::ui::DrawScene(*sceneUI, *sceneRoot, {}, list, picture.Atlases(), picture.Metrics());
        return picture.SaveAndAnswer(list, file);
    };
    // Brightness at a board cell's centre and at a point of the screen's top.
    const auto light = [&](const engine::Texture2D& p, engine::Vector2 world)
    {
        const engine::Color32 c = p.GetPixel(static_cast<int>(360 + world.x), static_cast<int>(640 - world.y));
        return c.r + c.g + c.b;
    };
    const engine::Vector2 focus = mapper.CellToWorld(4, 4);
    const engine::Vector2 away = mapper.CellToWorld(0, 1);
    const engine::Vector2 top{0, 560};

    dim->GetObject().SetActive(false);
    const engine::Texture2D plain = shoot("tutorial-focus-none.png");
    dim->GetObject().SetActive(true);
    const std::vector<ZKGridPoint> cells = {{3, 4}, {4, 4}, {5, 4}, {4, 5}};
    screen->SetTutorialFocus(true, false, cells, 0.0f);
    screen->SetBlockPenelDepthForFocus(false);
    const engine::Texture2D flat = shoot("tutorial-focus-flat.png");
    screen->SetTutorialFocus(true, true, cells, 0.0f);
    const engine::Texture2D raised = shoot("tutorial-focus-raised.png");

    EXPECT_LT(light(flat, focus) * 10, light(plain, focus) * 8);
    EXPECT_NEAR(light(raised, focus), light(plain, focus), 3);
    EXPECT_LT(light(raised, away) * 2, light(plain, away));
    EXPECT_LT(light(raised, top) * 10, light(plain, top) * 8);
}

// The album's character by the board with the talk balloon at its place,
// mid-smile (single-talk.png).
TEST_F(ZKHudPictureTest, TheAlbumCharacterDrawsAPicture)
{
    ZKHudPicture picture;
    ASSERT_TRUE(picture.IsReady());
    ZKAlbumDataCategory albums;
    auto album = std::make_unique<ZKAlbumData>();
    album->UID = 7501;
    albums.AlbumDataList.push_back(std::move(album));
    screen->CurrentAlbumUID = [] { return 7501u; };
    screen->m_AlbumUIManager.Get()->Albums = &albums;
    screen->Initialize(nullptr, nullptr, false);
    MakePlay(ZKStageMode::MoveTurn);
    Frames(3);
    screen->ShowTalkBalloon("Great move!");
    Frames(4);
    ASSERT_TRUE(screen->m_AlbumUIManager.Get()->IsSmiling());
    DrawOverBoard(picture, "single-talk.png");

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

    // The pick set the item off: the selection ends, its cancel badge with it.
    screen->CancelBlockSelectMode();
    mine.SetItemCountByID(5002, 2, 0);
    Frames(30);
    EXPECT_FALSE(screen->m_BlockSelectInfo.Get()->m_ItemCancelBtn.Get()->IsActiveInHierarchy());
    DrawOverBoard(picture, "item-used.png");
}
