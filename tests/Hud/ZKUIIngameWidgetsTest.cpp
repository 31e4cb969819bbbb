// The hint overlay, the time-line marker and the chart slider: built alone
// under a parent that is moved off the origin, so world and local places differ.
#include "ZKGradePointPlusObject.h"
#include "ZKUIIngamePossibleMatchInfo.h"
#include "ZKUIIngameTimeLineEffect.h"
#include "ZKUISkillObjectCollectInfo.h"
#include "ZKUISkillObjectCollectInfoList.h"
#include "ZKUIStageChartSlider.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace
{
// Every test gets a fresh world and a parent at (40, -25, 0). A widget that stored a world point
// as its local place would land 40 to the right and 25 below it, far beyond the tolerance of
// ExpectNear.
class ZKUIIngameWidgetsTest : public ::testing::Test
{
protected:
    ZKUIIngameWidgetsTest()
    {
        // The world is made current before the first object is created in it, and stays so for the
        // whole test.
        world.MakeCurrent();
        parent = world.CreateObject("Parent");
        parent->GetTransform().SetLocalPosition({40, -25, 0});
    }
    // Places and directions pass through the parent's offset and through float rotations, so they
    // are compared per axis within 0.001 instead of exactly.
    static void ExpectNear(engine::Vector3 actual, engine::Vector3 expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }

    // The test makes its objects and widgets under this world and holds them by plain pointers
    // that it never deletes.
    engine::World world;
    engine::Object* parent = nullptr;
};
} // namespace

// Five markers, made hidden under the effect parent; any other index answers none.
TEST_F(ZKUIIngameWidgetsTest, TheHintHasFiveMarkersAndNoneOutsideThem)
{
    ZKUIIngamePossibleMatchInfo* hint = ZKUIIngamePossibleMatchInfo::Create(*parent);
    // A getter that gave the same marker for every index would pass the null checks below, so the
    // addresses are gathered here and counted at the end.
    std::set<const ZKUIPossibleSwapEffect*> distinct;
    for (const int index : {-100, -1, 0, 1, 2, 3, 4, 5, 6, 1000})
    {
        SCOPED_TRACE(index);
        const ZKUIPossibleSwapEffect* marker = hint->GetPossibleSwapEffect(index);
        const bool inRange = index >= 0 && index < ZKUIIngamePossibleMatchInfo::SwapEffectCount;
        ASSERT_EQ(marker != nullptr, inRange);
        if (!marker)
            continue;
        distinct.insert(marker);
        EXPECT_FALSE(marker->GetObject().IsActiveSelf());
        EXPECT_EQ(marker->GetTransform().GetParent(),
                  &hint->m_PossibleMatchEffectParent.Get()->GetTransform());
    }
    // The loop also tries indexes 5 and 6, so a SwapEffectCount of 6 or 7 would give a larger set.
    // This is the line that pins the number of markers to five.
    EXPECT_EQ(distinct.size(), 5u);
}

// Showing all markers pulses each from its start; hiding all hides each.
TEST_F(ZKUIIngameWidgetsTest, AllMarkersShowAndHideTogether)
{
    ZKUIIngamePossibleMatchInfo* hint = ZKUIIngamePossibleMatchInfo::Create(*parent);
    // The third pass shows the markers again after they were hidden, so showing has to work a
    // second time as well as on new markers. What the pulse does while a marker is hidden is left
    // open.
    for (const bool on : {true, false, true})
    {
        hint->SetActivePossibleMatchEffectAll(on);
        for (int i = 0; i < ZKUIIngamePossibleMatchInfo::SwapEffectCount; ++i)
        {
            const ZKUIPossibleSwapEffect* marker = hint->GetPossibleSwapEffect(i);
            EXPECT_EQ(marker->GetObject().IsActiveSelf(), on) << i;
            if (on)
            {
                EXPECT_TRUE(marker->m_twColor.Get()->IsEnabled()) << i;
            }
        }
    }
}

// The arrow stands at the world point given and turns by the angle about Z;
// each call starts its nudge again.
TEST_F(ZKUIIngameWidgetsTest, TheArrowStandsAtThePointTurnedByTheAngle)
{
    ZKUIIngamePossibleMatchInfo* hint = ZKUIIngamePossibleMatchInfo::Create(*parent);
    // The picture follows the nearest quarter turn: 30 is nearer to 0 and keeps the right arrow,
    // while 60 is nearer to 90 and takes the up arrow. Angles outside one turn wrap, so -450
    // equals -90, as 270 does, and all three give the down arrow. No row sits on a tie such as 45.
    const struct
    {
        float angle;
        engine::Vector3 pointing;
        const char* picture;
    } cases[] = {
        {0, {1, 0, 0}, "hud_hint_arrow_right"},           {90, {0, 1, 0}, "hud_hint_arrow_up"},
        {180, {-1, 0, 0}, "hud_hint_arrow_left"},         {-90, {0, -1, 0}, "hud_hint_arrow_down"},
        {270, {0, -1, 0}, "hud_hint_arrow_down"},         {30, {0.8660254f, 0.5f, 0}, "hud_hint_arrow_right"},
        {60, {0.5f, 0.8660254f, 0}, "hud_hint_arrow_up"}, {-450, {0, -1, 0}, "hud_hint_arrow_down"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.angle);
        // Seen from the fixture's parent this point is (80, 285), so placing the arrow by local
        // coordinates would miss it.
        const engine::Vector3 at{120, 260, 0};
        hint->SetRotatePossibleMatchArrowGroup(at, c.angle);
        ExpectNear(hint->m_PossibleMatchArrowPositionParent.Get()->GetTransform().GetPosition(), at);
        const engine::Quaternion turn =
            hint->m_PossibleMatchArrowRotateParent.Get()->GetTransform().GetLocalRotation();
        // Turning the X axis gives a direction that can be compared. Two quaternions may differ in
        // sign and still be the same turn, as can happen for 270 and -90, so their components are
        // not compared.
        ExpectNear(turn * engine::Vector3{1, 0, 0}, c.pointing);
        // Pictures are drawn upright: the arrow's picture faces the nearest
        // quarter, and its own turn keeps the whole at the angle.
        const engine::ui::Sprite& arrow =
            *hint->m_PossibleMatchArrowRotateParent.Get()->GetComponentInChildren<engine::ui::Sprite>();
        EXPECT_EQ(arrow.GetSpriteName(), c.picture);
        const std::string picture = c.picture;
        // This is the way the picture points before any turn, read from the end of its name.
        const engine::Vector3 facing = picture.ends_with("right")  ? engine::Vector3{1, 0, 0}
                                       : picture.ends_with("up")   ? engine::Vector3{0, 1, 0}
                                       : picture.ends_with("left") ? engine::Vector3{-1, 0, 0}
                                                                   : engine::Vector3{0, -1, 0};
        // The sprite's world rotation makes up the difference between picture and angle. At 60 the
        // up picture must be turned by -30, which takes (0, 1) to (0.5, 0.866), although the group
        // around it stands at 60.
        ExpectNear(arrow.GetTransform().GetRotation() * facing, c.pointing);
        engine::ui::TweenPosition* nudge = hint->m_PossibleMatchArrowTween.Get();
        EXPECT_TRUE(nudge->IsEnabled());
        // The nudge must have moved before the second call, or a restart could not be told from a
        // call that does nothing.
        world.RunFrame(0.1);
        const float moved = nudge->GetObject().GetTransform().GetLocalPosition().x;
        EXPECT_GT(moved, 0.0f);
        // The next call starts the nudge from its beginning again.
        hint->SetRotatePossibleMatchArrowGroup(at, c.angle);
        EXPECT_LT(nudge->GetObject().GetTransform().GetLocalPosition().x, moved);
    }
}

// World placement, change of parent and visibility are checked on one marker made without the hint
// around it.
TEST_F(ZKUIIngameWidgetsTest, AMarkerMovesToAWorldPointAndShowsWithItsPulse)
{
    ZKUIPossibleSwapEffect* marker = ZKUIPossibleSwapEffect::Create(*parent);
    marker->SetWorldPosition({-78, 156, 0});
    ExpectNear(marker->GetTransform().GetPosition(), {-78, 156, 0});
    engine::Object* other = world.CreateObject("Other");
    other->GetTransform().SetLocalPosition({300, 300, 0});
    marker->SetParent(*other);
    // The marker takes the place of its new parent instead of keeping its world point: had it been
    // kept, this would still read (-78, 156).
    ExpectNear(marker->GetTransform().GetPosition(), {300, 300, 0});
    marker->SetActive(true);
    EXPECT_TRUE(marker->GetObject().IsActiveSelf());
    EXPECT_TRUE(marker->m_twColor.Get()->IsEnabled());
    marker->SetActive(false);
    EXPECT_FALSE(marker->GetObject().IsActiveSelf());
}

// The marker's place and its visibility are separate states: resetting hides it, and showing it
// again brings it back where it was.
TEST_F(ZKUIIngameWidgetsTest, TheTimeLineMarkerStandsAtTheTimeAndHidesOnReset)
{
    ZKUIIngameTimeLineEffect* marker = ZKUIIngameTimeLineEffect::Create(*parent);
    // The world origin is one of the points because it is not the local origin here: under the
    // fixture's parent it lies at (-40, 25).
    for (const engine::Vector3 at :
         {engine::Vector3{-200, 500, 0}, engine::Vector3{0, 0, 0}, engine::Vector3{75, -10, 0}})
    {
        marker->SetCurrentTimePos(at);
        ExpectNear(marker->m_PositionTransform.Get()->GetTransform().GetPosition(), at);
    }
    marker->ResetCurrentTimeSlider();
    EXPECT_FALSE(marker->GetObject().IsActiveSelf());
    marker->SetActive(true);
    EXPECT_TRUE(marker->GetObject().IsActiveSelf());
    // Neither board call moves it.
    marker->SetPisitionInfo({500, 500, 0}, 3);
    marker->SetBoardDivideType(2);
    // This is the last point from the loop, so it has outlived the reset, the showing and both
    // board calls.
    ExpectNear(marker->m_PositionTransform.Get()->GetTransform().GetPosition(), {75, -10, 0});
}

// The top label stands at the fill's share of the bar's height, one call
// after another (the fill's own size never compounds), within the bar.
TEST_F(ZKUIIngameWidgetsTest, TheChartsTopLabelRidesOnTheFill)
{
    // EXPECT_FLOAT_EQ fails when a value is NaN, so the last row proves that a NaN rate becomes 0
    // in both the label's place and the slider's value.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        float height;
        float rate;
        float labelY;
        float value;
    } cases[] = {{200, 0.5f, 100, 0.5f},   {200, 0.5f, 100, 0.5f}, {200, 1, 200, 1},   {200, 0, 0, 0},
                 {400, 0.25f, 100, 0.25f}, {200, 1.5f, 200, 1},    {200, -0.5f, 0, 0}, {200, nan, 0, 0}};
    // One chart serves all rows of its height, in table order. The repeated 0.5 row matters: at
    // height 200 both calls must give 100, while a label measured from the already halved fill
    // would come out at 50 the second time.
    for (const float height : {200.0f, 400.0f})
    {
        ZKUIStageChartSlider* chart = ZKUIStageChartSlider::Create(*parent, height);
        for (const auto& c : cases)
        {
            // Rows meant for a bar of the other height are passed over, so the 400 chart runs just
            // the 0.25 row, where 400 * 0.25 is 100.
            if (c.height != height)
                continue;
            SCOPED_TRACE(testing::Message() << height << " at " << c.rate);
            chart->SetRate(c.rate);
            EXPECT_FLOAT_EQ(chart->m_TopLabel.Get()->GetTransform().GetLocalPosition().y, c.labelY);
            EXPECT_FLOAT_EQ(chart->m_TopLabel.Get()->GetTransform().GetLocalPosition().x, 0);
            EXPECT_FLOAT_EQ(chart->m_Slider.Get()->GetValue(), c.value);
        }
    }
}

// The text goes in without number formatting, and an empty string replaces the text before it
// instead of being ignored.
TEST_F(ZKUIIngameWidgetsTest, TheChartsTopLabelTakesItsTextAsWritten)
{
    ZKUIStageChartSlider* chart = ZKUIStageChartSlider::Create(*parent);
    for (const char* text : {"12,345", "", "Best 3"})
    {
        chart->SetTopLabelText(text);
        EXPECT_EQ(chart->m_TopLabel.Get()->GetText(), text);
    }
}

// A collect counter never shows more than is required, and a requirement of
// 0 shows an empty bar rather than NaN.
TEST_F(ZKUIIngameWidgetsTest, ACollectCounterShowsAtMostWhatIsRequired)
{
    ZKUISkillObjectCollectInfo* info = ZKUISkillObjectCollectInfo::Create(*parent, ZKBlockColor::Red);
    const struct Case
    {
        int current, required;
        const char* text;
        float value;
    } cases[] = {{12, 10, "10 / 10", 1}, {10, 10, "10 / 10", 1}, {3, 12, "3 / 12", 0.25f},
                 {0, 5, "0 / 5", 0},     {4, 0, "0 / 0", 0}};
    // The same counter runs through all rows, so a call must replace the earlier state: the bar
    // goes from full back to 3 / 12 = 0.25. In the last row 4 is cut to 0, and 0 / 0 must not
    // reach the slider.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.current << " of " << c.required);
        info->SetCountInfo(c.current, c.required);
        EXPECT_EQ(info->m_CountLabel.Get()->GetText(), c.text);
        EXPECT_FLOAT_EQ(info->m_Slider.Get()->GetValue(), c.value);
    }
}

// The pop is followed through its whole cycle: started, restarted part way, then reset to the
// resting scale.
TEST_F(ZKUIIngameWidgetsTest, ACollectCountersPopPlaysFromItsStartAndResetsToRest)
{
    ZKUISkillObjectCollectInfo* info = ZKUISkillObjectCollectInfo::Create(*parent, ZKBlockColor::Sky);
    engine::ui::Tween* pop = info->m_Tween.Get();
    ASSERT_NE(pop, nullptr);
    info->PlayCollectIncCountDirect();
    // A short frame takes the pop off its start, so that the second call has something to rewind.
    world.RunFrame(0.05);
    info->PlayCollectIncCountDirect();
    // Restarted: back at its start, however far the last pop ran.
    EXPECT_TRUE(pop->IsEnabled());
    EXPECT_FLOAT_EQ(pop->GetFactor(), 0);
    // At factor 0 the scale is already above 1: the pop begins enlarged, and a scale of 1 belongs
    // to the resting state that ResetInfo restores.
    EXPECT_GT(pop->GetTransform().GetLocalScale().x, 1.0f);
    info->ResetInfo();
    EXPECT_FALSE(pop->IsEnabled());
    EXPECT_FLOAT_EQ(pop->GetTransform().GetLocalScale().x, 1.0f);
    ExpectNear(info->GetCollectIconWorldPos(), info->m_TypeIcon.Get()->GetTransform().GetPosition());
    // The comparison above would also hold if both places were zero; a nonzero x rules that out.
    EXPECT_NE(info->GetCollectIconWorldPos().x, 0.0f);
}

TEST_F(ZKUIIngameWidgetsTest, ACollectListFindsTheFirstCounterOfAColourAndHidesThemAll)
{
    auto* list = parent->AddComponent<ZKUISkillObjectCollectInfoList>();
    ZKUISkillObjectCollectInfo* red = ZKUISkillObjectCollectInfo::Create(*parent, ZKBlockColor::Red);
    ZKUISkillObjectCollectInfo* sky = ZKUISkillObjectCollectInfo::Create(*parent, ZKBlockColor::Sky);
    ZKUISkillObjectCollectInfo* red2 = ZKUISkillObjectCollectInfo::Create(*parent, ZKBlockColor::Red);
    // The container is filled by hand and its order decides the lookup: red stands before red2, so
    // a search for Red must stop at the first. A colour that is not in the list gives null.
    list->m_CollectInfoContainer = {red, sky, red2};
    EXPECT_EQ(list->GetCollectInfo(ZKBlockColor::Red), red);
    EXPECT_EQ(list->GetCollectInfo(ZKBlockColor::Sky), sky);
    EXPECT_EQ(list->GetCollectInfo(ZKBlockColor::Green), nullptr);
    // A running pop is needed here to show that DeactiveAll stops the tween as well as hiding the
    // counter.
    red->PlayCollectIncCountDirect();
    list->DeactiveAll();
    for (const ZKUISkillObjectCollectInfo* info : {red, sky, red2})
        EXPECT_FALSE(info->GetObject().IsActiveSelf());
    EXPECT_FALSE(red->m_Tween.Get()->IsEnabled());
}

// The floating points text ends on the first frame at or after its duration,
// once, hidden, and starts its time again with each text.
TEST_F(ZKUIIngameWidgetsTest, AGradePointTextEndsOnTheFirstFrameAtItsDuration)
{
    ZKGradePointPlusObject* text = ZKGradePointPlusObject::Create(*parent);
    // A missing callback is refused with false, and the same object can still be initialized with
    // a real one afterwards.
    EXPECT_FALSE(text->Initialize(nullptr));
    std::vector<float> endedAt;
    // The callback notes the elapsed time at the moment of ending, so the time must still be
    // readable when it is called and may not be cleared before.
    ASSERT_TRUE(text->Initialize([&](ZKGradePointPlusObject& o) { endedAt.push_back(o.GetElapsed()); }));
    EXPECT_FLOAT_EQ(text->m_Duration, 1.333f);
    // Steps of 0.25 pass 1.333 at 1.5, and steps of 0.1 at 1.4. Taking one step off gives 1.25 and
    // 1.3, both still below the duration, which proves that no earlier frame could have ended it.
    for (const double step : {0.25, 0.1})
    {
        SCOPED_TRACE(step);
        endedAt.clear();
        // The first pass leaves the object hidden, so it is shown again before the next text
        // starts.
        text->SetActive(true);
        text->StartDirect("+120");
        EXPECT_EQ(text->m_Label.Get()->GetText(), "+120");
        int frames = 0;
        // The limit of 100 frames keeps a text that never ends from hanging the run; the size
        // check below then fails instead.
        while (endedAt.empty() && frames < 100)
        {
            world.RunFrame(step);
            ++frames;
        }
        ASSERT_EQ(endedAt.size(), 1u);
        EXPECT_GE(endedAt[0], 1.333f);
        EXPECT_LT(endedAt[0] - static_cast<float>(step), 1.333f);
        EXPECT_FALSE(text->GetObject().IsActiveSelf());
        // One more frame after the end must not call back again.
        world.RunFrame(step);
        EXPECT_EQ(endedAt.size(), 1u);
    }
}
