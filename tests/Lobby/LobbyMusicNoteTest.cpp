/*
 * Steps a lobby music note by hand, without a world or frame loop, and checks its timing, bend,
 * scale and fade. The draw passed to the constructor is fixed, so what it decides becomes a known
 * number. Set comes first with the path and tuning, then RunToEnd steps the note until its state
 * is End.
 */
#include "ZKMusicPlayIncDirect.h"

#include <gtest/gtest.h>

namespace
{
using S = ZKMusicPlayIncDirect::State;

// The four times add up to 0.5 + 0.25 + 0.25 + 1.0 = 2.0 s, the total the first test expects.
ZKMusicPlayIncDirect::Tuning Tuning()
{
    ZKMusicPlayIncDirect::Tuning t;
    t.FirstLegDuration = 0.5f;
    t.WaitBeforeStartClip = 0.25f;
    t.StartClipLength = 0.25f;
    t.SwoopDuration = 1.0f;
    t.CurveFactor = 0.3f;
    t.IconMinScale = 0.8f;
    t.IconMaxScale = 1.2f;
    return t;
}

// Steps of 1/20 s until the note ends; the time it took.
float RunToEnd(ZKMusicPlayIncDirect& note)
{
    float time = 0;
    // The 10 s limit stops the loop if the note never reaches End.
    while (note.GetState() != S::End && time < 10)
    {
        note.Step(0.05f);
        time += 0.05f;
    }
    return time;
}

TEST(LobbyMusicNote, ItDriftsWaitsSwoopsIntoTheGaugeInItsTotalTime)
{
    ZKMusicPlayIncDirect note([] { return 0.75f; });
    note.Set({0, 0, 0}, {0, 1, 0}, {3, 1, 0}, 5, Tuning());
    EXPECT_EQ(note.GetDepth(), 35) << "the given depth + 30";
    // The draw places the scale between its limits: 0.8 + 0.75 * (1.2 - 0.8) = 1.1.
    EXPECT_FLOAT_EQ(note.GetIconScale(), 1.1f);
    EXPECT_FLOAT_EQ(note.GetTotalDirectTime(), 2.0f);
    for (int i = 0; i < 5; ++i)
        note.Step(0.05f);
    EXPECT_EQ(note.GetState(), S::MovingToMid);
    EXPECT_NEAR(note.GetPosition().y, 0.5f, 1e-4f) << "halfway along the first leg";
    const float time = RunToEnd(note) + 0.25f;
    EXPECT_NEAR(time, note.GetTotalDirectTime(), 0.051f * 4);
    EXPECT_FLOAT_EQ(note.GetPosition().x, 3);
    EXPECT_NEAR(note.GetAlpha(), 0, 1e-4f) << "faded at the gauge";
}

TEST(LobbyMusicNote, EachNoteBendsToTheSideItsDrawChoosesAndAStillPathDoesNot)
{
    for (const float draw : {0.2f, 0.8f})
    {
        ZKMusicPlayIncDirect note([draw] { return draw; });
        note.Set({0, 0, 0}, {0, 0, 0}, {3, 0, 0}, 0, Tuning());
        RunToEnd(note);
        EXPECT_FLOAT_EQ(note.GetControlPoint(0).y, draw < 0.5f ? -0.3f : 0.3f) << draw;
    }
    ZKMusicPlayIncDirect still([] { return 0.2f; });
    still.Set({1, 1, 0}, {2, 2, 0}, {2, 2, 0}, 0, Tuning());
    RunToEnd(still);
    EXPECT_FLOAT_EQ(still.GetControlPoint(0).x, 2) << "no side offset when middle and end coincide";
    EXPECT_FLOAT_EQ(still.GetPosition().y, 2);
}
} // namespace
