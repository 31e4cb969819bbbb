#include "ZKHudTestSupport.h"

#include "ZKHudBuild.h"
#include "ZKHudPictureSupport.h"
#include "ZKItemData.h"
#include "ZKUIActorObject.h"

#include <memory>

namespace
{
class ZKHudPictureTest : public ZKHudTest
{
};
} // namespace

// The screen of each play kind drawn off-screen at 720 x 1280 over the
// scene's stand-in board, one picture each into the build's hud-shots
// folder: what a person checks for readability.
TEST_F(ZKHudPictureTest, EachPlayKindDrawsAPictureOfTheScreen)
{
    ZKHudPicture picture;
    ASSERT_TRUE(picture.IsReady());
    const struct
    {
        ZKStageMode mode;
        const char* file;
    } plays[] = {{ZKStageMode::MoveTurn, "single.png"},
                 {ZKStageMode::Pvp, "pvp.png"},
                 {ZKStageMode::MergeMatch, "mergematch.png"}};
    for (const auto& p : plays)
    {
        SCOPED_TRACE(p.file);
        screen->MergeMatchRemainSeconds = [] { return int64_t{5400}; };
        MakePlay(p.mode);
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
        list.Quad({60, 340, 600, 600}, {0, 0, 0, 90});
        screen->Draw(list, picture.Atlases(), picture.Metrics());
        picture.Save(list, p.file);
    }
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
    const auto draw = [&](const char* file)
    {
        engine::DrawList list;
        ZKHudPicture::Background(list);
        list.Quad({60, 340, 600, 600}, {0, 0, 0, 90});
        screen->Draw(list, picture.Atlases(), picture.Metrics());
        picture.Save(list, file);
    };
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
