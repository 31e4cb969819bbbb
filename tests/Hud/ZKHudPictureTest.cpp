#include "ZKHudTestSupport.h"

#include "ZKHudPictureSupport.h"
#include "ZKUIActorObject.h"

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
