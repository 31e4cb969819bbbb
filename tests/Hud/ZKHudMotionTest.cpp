#include "ZKHudTestSupport.h"

#include "ZKUIActorObject.h"
#include "ZKUIIngameGoldInfo.h"
#include "ZKUIIngameSkipBtn.h"
#include "ZKUIIngameTopInfo.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace
{
class ZKHudMotionTest : public ZKHudTest
{
};

float Alpha(const engine::Handle<engine::ui::Sprite>& sprite)
{
    return sprite.Get()->GetAlpha();
}

float DimAlpha(const ZKUIIngameMain& s)
{
    return s.m_FinishTimePanel.Get()->FindChild("Dim")->GetComponent<engine::ui::Widget>()->GetAlpha();
}
} // namespace

// The dims and fades glide from where they stand to their end over their
// time, or land at once when asked to: none switches in one frame.
TEST_F(ZKHudMotionTest, DimsAndFadesGlideToTheirEndOverTheirTime)
{
    using S = ZKUIIngameMain;
    const float selectDim = S::BlockSelectModeAlpha * 0.6f;
    const float finishDim = S::FinishTimeAlphaValue * 0.5f;
    const struct Case
    {
        const char* name;
        std::function<void(S&)> prepare;
        std::function<void(S&)> op;
        std::function<float(const S&)> value;
        float from;
        float to;
        float seconds;
    } cases[] = {
        {"block-select dim", [](S&) {}, [](S& s) { s.StartBlockSelectMode(false); },
         [](const S& s) { return Alpha(s.m_LockerBG); }, 0.0f, selectDim, S::BlockSelectModeAlphaTweenDuration},
        {"block-select dim at once", [](S&) {}, [](S& s) { s.StartBlockSelectMode(true); },
         [](const S& s) { return Alpha(s.m_LockerBG); }, selectDim, selectDim, 0.0f},
        {"board frame darkens", [](S&) {}, [](S& s) { s.StartBlockSelectMode(false); },
         [](const S& s) { return s.m_MultiBG.Get()->GetColor().r; }, 1.0f, 1.0f - S::BlockSelectModeAlpha,
         S::BlockSelectModeAlphaTweenDuration},
        {"cancelled selection brightens", [](S& s) { s.StartBlockSelectMode(true); },
         [](S& s) { s.CancelBlockSelectMode(); }, [](const S& s) { return Alpha(s.m_LockerBG); }, selectDim, 0.0f,
         S::BlockSelectModeAlphaTweenDuration},
        {"ended selection brightens", [](S& s) { s.StartBlockSelectMode(true); },
         [](S& s) { s.DeActiveBlockSelectMode(); }, [](const S& s) { return s.m_MultiBG.Get()->GetColor().g; },
         1.0f - S::BlockSelectModeAlpha, 1.0f, S::BlockSelectModeAlphaTweenDuration},
        {"finish-time dim", [](S&) {}, [](S& s) { s.SetActiveFinishTimeDirectGroup(true); }, DimAlpha, 0.0f,
         finishDim, S::FinishTimeAlphaDuration},
        {"skip button's label fades in", [](S& s) { s.SetActiveFinishTimeSkipBtn(true); }, [](S& s) { s.PlayFinishTimeSkipButtonDirect(); },
         [](const S& s)
         {
             return s.m_FinishTimeSkipBtn.Get()->GetObject().FindChild("Label")->GetComponent<engine::ui::Widget>()
                 ->GetAlpha();
         },
         0.0f, 1.0f, ZKUIIngameSkipBtn::LabelFadeSeconds},
        {"turns-left balloon pops in", [](S&) {}, [](S& s) { s.ShowRemainTurnBalloon(3); },
         [](const S& s)
         {
             return s.GetUIActorObjectByPlayerType(ZKActorSide::Me)
                 ->m_RemainTurnWarningBalloonGroup.Get()
                 ->GetTransform()
                 .GetLocalScale()
                 .x;
         },
         0.6f, 1.0f, ZKUIActorObject::BalloonPopSeconds},
        {"actor area fades out", [](S&) {}, [](S& s) { s.SetActiveActorManagerAlpha(true); },
         [](const S& s) { return s.m_IngameActorManagerPanel.Get()->GetAlpha(); }, 1.0f, 0.0f,
         S::ActorManagerFadeDuration},
        {"actor area back at once", [](S& s) { s.SetActiveActorManagerAlpha(true); },
         [](S& s) { s.SetActiveActorManagerAlpha(false); },
         [](const S& s) { return s.m_IngameActorManagerPanel.Get()->GetAlpha(); }, 1.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakePlay(ZKStageMode::MoveTurn);
        c.prepare(*screen);
        Frames(10);
        c.op(*screen);
        EXPECT_NEAR(c.value(*screen), c.from, 1e-4f) << "where it starts";
        if (c.seconds > 0)
        {
            Frames(1, c.seconds / 2);
            const float half = c.value(*screen);
            EXPECT_NEAR(half, (c.from + c.to) / 2, 0.02f) << "half-way at half the time";
        }
        Frames(1, c.seconds / 2 + 0.01);
        EXPECT_NEAR(c.value(*screen), c.to, 1e-4f) << "at the end";
        Frames(3);
        EXPECT_NEAR(c.value(*screen), c.to, 1e-4f) << "and it stays";
    }
}

// A new play lands every dim where the set-up puts it, even one mid-way.
TEST_F(ZKHudMotionTest, ANewPlayStopsADimHalfWay)
{
    MakePlay(ZKStageMode::MoveTurn);
    screen->StartBlockSelectMode(false);
    Frames(1, 0.05);
    MakePlay(ZKStageMode::MoveTurn);
    Frames(3);
    EXPECT_EQ(screen->m_LockerBG.Get()->GetAlpha(), 0.0f);
    EXPECT_EQ(screen->m_MultiBG.Get()->GetColor().r, 1.0f);
}

// The Merge Match score and the finish-time gold count up to their value;
// an added portion of gold shows at once.
TEST_F(ZKHudMotionTest, CountersCountUpToTheirValue)
{
    MakePlay(ZKStageMode::MergeMatch);
    const engine::ui::Label& score = *screen->GetTopInfo()->m_MergeMatchScoreLabel.Get();
    screen->AddGradePoint(1000);
    Frames(1, 0.0);
    EXPECT_EQ(score.GetText(), "0");
    Frames(1, 0.5);
    EXPECT_NE(score.GetText(), "0");
    EXPECT_NE(score.GetText(), "1,000");
    Frames(1, 0.6);
    EXPECT_EQ(score.GetText(), "1,000");
    screen->SetGradePoint(20);
    EXPECT_EQ(score.GetText(), "20") << "a score set outright shows at once";

    MakePlay(ZKStageMode::MoveTurn);
    screen->SettingForGoldUI();
    const engine::ui::Label& gold = *screen->GetTopInfo()->m_GoldRewardInfo.Get()->m_CurrGradePointLabel.Get();
    screen->SetRewardGold(1200);
    Frames(1, 0.5);
    EXPECT_NE(gold.GetText(), "1,200");
    Frames(1, 0.6);
    EXPECT_EQ(gold.GetText(), "1,200");
    screen->AddRewardGold(34);
    EXPECT_EQ(gold.GetText(), "1,234");
}
