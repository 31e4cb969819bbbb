/*
 * Steps the number counter, the slider and the text typer frame by frame and compares what their
 * labels show after each step. The fixtures build the component beside its label, start it with
 * PlayAnimation or PlayAnimationText, and advance time with Frames. Number tests use 0.25 s
 * frames, so a default count ends on the fourth; typing tests mostly use 0.1 s, one character a
 * frame. End callbacks are checked for how often or when they run.
 */
#include "ZKUITestSupport.h"

#include "ZKSliderValueAnimation.h"
#include "ZKUINumberText.h"
#include "ZKUIStringAnimation.h"
#include "ZKValueAnimation.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <cmath>

namespace
{
class ValueAnimationTest : public ZKUITest
{
protected:
    ValueAnimationTest()
    {
        engine::Object* o = world.CreateObject("Gold", rootObject);
        label = o->AddComponent<engine::ui::Label>();
        counter = o->AddComponent<ZKValueAnimation>();
        counter->m_Label = label;
    }
    // The label's text after each of `frames` frames of 0.25 s.
    std::vector<std::string> Run(int frames)
    {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i)
        {
            Frames(1, 0.25);
            seen.push_back(label->GetText());
        }
        return seen;
    }
    engine::ui::Label* label = nullptr;
    ZKValueAnimation* counter = nullptr;
};

// INT64_MIN has no positive counterpart in int64_t, so negating it before grouping would overflow.
// ParseGrouped takes less than Grouped can produce: digits and commas up to 2147483647, with
// nullopt for signs, fractions, letters, empty text and a lone comma.
TEST(UINumberTextTest, GroupsThousandsAndReadsOnlyPlainGroupedNumbers)
{
    struct Case
    {
        int64_t value;
        const char* text;
    };
    for (const Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{-1234567, "-1,234,567"},
                         Case{INT64_MIN, "-9,223,372,036,854,775,808"}})
        EXPECT_EQ(ZKUINumberText::Grouped(c.value), c.text) << c.value;
    EXPECT_EQ(ZKUINumberText::ParseGrouped("1,000"), 1000);
    EXPECT_EQ(ZKUINumberText::ParseGrouped("2147483647"), 2147483647);
    for (const char* bad : {"", ",", "-5", "+5", "1.5", "2147483648", "12a"})
        EXPECT_EQ(ZKUINumberText::ParseGrouped(bad), std::nullopt) << bad;
}

// The 500 to go is spread over four frames, 125 in each. On the fourth the callback runs before
// the label is written, so code that reads the label there still gets 1,375.
TEST_F(ValueAnimationTest, CountsUpFromTheShownNumberAndCallsBackBeforeTheLastText)
{
    counter->Set(1000);
    EXPECT_EQ(label->GetText(), "1,000");
    std::string textAtCallback;
    counter->SetFunc([&] { textAtCallback = label->GetText(); });
    counter->PlayAnimation(1500);
    EXPECT_EQ(label->GetText(), "1,000") << "the first frame writes the label";
    EXPECT_EQ(Run(4), (std::vector<std::string>{"1,125", "1,250", "1,375", "1,500"}));
    EXPECT_EQ(textAtCallback, "1,375");
    EXPECT_FALSE(counter->IsPlaying());
}

// 2000 over 0.9 s is about 555.6 a frame. The values 1444.4, 888.9 and 333.3 are shown with the
// fraction cut off, and the fourth step would reach -222.2 but is held at 0.
TEST_F(ValueAnimationTest, CountingDownNeverPassesTheTarget)
{
    counter->m_DurationTime = 0.9f; // speed does not divide the frames evenly
    counter->Set(2000);
    counter->PlayAnimation(0);
    const std::vector<std::string> seen = Run(4);
    EXPECT_EQ(seen, (std::vector<std::string>{"1,444", "888", "333", "0"}));
}

TEST_F(ValueAnimationTest, ThePlusSignCountsFromZeroWhateverTheLabelShows)
{
    counter->m_ShowUnsigned = true;
    label->SetText("7,777");
    counter->PlayAnimation(1234);
    EXPECT_EQ(Run(4).back(), "+1,234");
    counter->Set(-5);
    EXPECT_EQ(label->GetText(), "-5");
    counter->Set(0);
    EXPECT_EQ(label->GetText(), "+0");
}

// The text "lots" does not parse as a number, so there is no start value to count from. The label
// is left alone for three frames and gets 500 on the fourth, when the time is up.
TEST_F(ValueAnimationTest, AnUnreadableLabelJumpsToTheTargetAtTheEnd)
{
    counter->Set(10);
    label->SetText("lots");
    counter->PlayAnimation(500);
    EXPECT_EQ(Run(4), (std::vector<std::string>{"lots", "lots", "lots", "500"}));
    counter->Clear();
    EXPECT_EQ(label->GetText(), "0");
}

class SliderAnimationTest : public ZKUITest
{
protected:
    SliderAnimationTest()
    {
        engine::Object* o = world.CreateObject("Quest", rootObject);
        label = o->AddComponent<engine::ui::Label>();
        bar = world.CreateObject("Bar", o)->AddComponent<engine::ui::Sprite>();
        bar->SetType(engine::ui::Sprite::Type::Filled);
        slider = o->AddComponent<ZKSliderValueAnimation>();
        slider->m_Label = label;
        slider->m_Slider = bar;
    }
    engine::ui::Label* label = nullptr;
    engine::ui::Sprite* bar = nullptr;
    ZKSliderValueAnimation* slider = nullptr;
};

// Going from 2 to 10 adds 2 a frame: 4, 6, 8, 10. Against a maximum of 8 the last value shows as 8
// / 8 with a full bar, yet the count still runs to its end and calls back once. PlayAnimation
// writes the label itself, unlike the plain counter.
TEST_F(SliderAnimationTest, TheBarAndLabelFollowTheValueFrameByFrame)
{
    int finished = 0;
    slider->SetFunc([&finished] { ++finished; });
    slider->PlayAnimation(2, 10, 8);
    EXPECT_EQ(label->GetText(), "2 / 8");
    std::vector<std::pair<std::string, float>> seen;
    for (int i = 0; i < 4; ++i)
    {
        Frames(1, 0.25);
        seen.emplace_back(label->GetText(), bar->GetFillAmount());
    }
    const std::vector<std::pair<std::string, float>> expected = {
        {"4 / 8", 0.5f}, {"6 / 8", 0.75f}, {"8 / 8", 1.0f}, {"8 / 8", 1.0f}};
    EXPECT_EQ(seen, expected) << "a value above the maximum shows the maximum";
    EXPECT_EQ(finished, 1);
    slider->Clear();
    EXPECT_EQ(label->GetText(), "0 / 1");
    EXPECT_EQ(bar->GetFillAmount(), 0.0f);
}

TEST_F(SliderAnimationTest, AMaximumOfZeroShowsAnEmptyBarNotNaN)
{
    // Starting half full proves that the 0 is really written. A plain division would give NaN for
    // 0 / 0 and infinity for 5 / 0; SliderValue gives 0 for those and for a negative maximum.
    bar->SetFillAmount(0.5f);
    slider->PlayAnimation(0, 5, 0);
    Frames(5, 0.25);
    EXPECT_FALSE(std::isnan(bar->GetFillAmount()));
    EXPECT_EQ(bar->GetFillAmount(), 0.0f);
    EXPECT_EQ(label->GetText(), "0 / 0");
    for (const int value : {0, 5})
        EXPECT_EQ(ZKSliderValueAnimation::SliderValue(value, 0), 0.0f) << value;
    EXPECT_EQ(ZKSliderValueAnimation::SliderValue(3, -2), 0.0f);
}

class StringAnimationTest : public ZKUITest
{
protected:
    StringAnimationTest()
    {
        engine::Object* o = world.CreateObject("Speech", rootObject);
        label = o->AddComponent<engine::ui::Label>();
        label->SetDimensions(400, 400);
        label->SetFontSize(20);
        label->SetOverflow(engine::ui::Label::Overflow::ClampContent);
        typer = o->AddComponent<ZKUIStringAnimation>();
        typer->m_Label = label;
        // Ten a second on 0.1 s frames types one character a frame, so an entry returned by Run
        // normally stands for one tick.
        typer->m_charsPerSecond = 10;
        typer->SetTextMetrics(&metrics);
        typer->SetEventHandler([this] { ++finished; });
    }
    std::vector<std::string> Run(int frames)
    {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i)
        {
            Frames(1);
            seen.push_back(label->GetText());
        }
        return seen;
    }
    ZKHalfSizeMetrics metrics;
    engine::ui::Label* label = nullptr;
    ZKUIStringAnimation* typer = nullptr;
    int finished = 0;
};

TEST_F(StringAnimationTest, TypesAtItsPaceAndALineBreakWaitsForTheNextTick)
{
    EXPECT_FALSE(typer->PlayAnimationText(""));
    ASSERT_TRUE(typer->PlayAnimationText("ab\ncd"));
    EXPECT_EQ(label->GetText(), "");
    EXPECT_EQ(label->GetTransform().GetLocalPosition().y, 22.5f) << "two lines sit one line offset higher";
    // 10 characters a second on 0.1 s frames: one a frame, and "ab\n" stops at the break.
    EXPECT_EQ(Run(6), (std::vector<std::string>{"a", "ab", "ab\n", "ab\nc", "ab\ncd", "ab\ncd"}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(typer->IsPlayingAnimation());
}

TEST_F(StringAnimationTest, AFrameThatOwesSeveralCharactersStillStopsAtTheBreak)
{
    ASSERT_TRUE(typer->PlayAnimationText("abc\ndef"));
    EXPECT_TRUE(typer->SetSpeedMode(false)) << "ticks at 10 a second, not the 40 it woke with";
    // Four of the five characters owed appear, since typing halts after the break. The rest is not
    // lost: after 0.65 s in total six characters are out, the break included, which is why the
    // last frame adds both d and e.
    Frames(1, 0.5); // five characters owed
    EXPECT_EQ(label->GetText(), "abc\n");
    Frames(1, 0.05);
    EXPECT_EQ(label->GetText(), "abc\n") << "the next tick is 0.1 s on";
    Frames(1, 0.1);
    EXPECT_EQ(label->GetText(), "abc\nde");
}

// The space at the wrap point becomes the line break. These characters take three bytes each in
// UTF-8, so two ticks must reveal six bytes; counting bytes would cut a character apart.
TEST_F(StringAnimationTest, WrapsToTheLabelAndCountsUtf8Characters)
{
    label->SetWidth(40); // four characters of 10 units
    ASSERT_TRUE(typer->PlayAnimationText("가나다라 마바"));
    EXPECT_EQ(typer->GetWrappedText(), "가나다라\n마바");
    Frames(2);
    EXPECT_EQ(label->GetText(), "가나");
}

// Tags cost no tick: the opening one arrives with H and the closing one with the t of Hot. That
// leaves seven visible characters, the space included, so the eighth frame changes nothing.
TEST_F(StringAnimationTest, ColourMarkupIsKeptAndOnlyVisibleCharactersAreTyped)
{
    ASSERT_TRUE(typer->PlayAnimationText("[FF0000]Hot[-] tea"));
    EXPECT_EQ(Run(8), (std::vector<std::string>{"[FF0000]H", "[FF0000]Ho", "[FF0000]Hot[-]",
                                                "[FF0000]Hot[-] ", "[FF0000]Hot[-] t", "[FF0000]Hot[-] te",
                                                "[FF0000]Hot[-] tea", "[FF0000]Hot[-] tea"}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(typer->GetShownCount(), 7);

    label->SetMarkup(false); // another player's text: its brackets are typed like letters
    ASSERT_TRUE(typer->PlayAnimationText("[-]a"));
    typer->ForceAssignSetText();
    // With markup off the three characters of [-] count like the a after them, which makes 4.
    EXPECT_EQ(typer->GetShownCount(), 4);
}

TEST_F(StringAnimationTest, ForceAssignShowsAllWithoutTheCallbackAndFastModeLeavesOneCharacter)
{
    ASSERT_TRUE(typer->PlayAnimationText("hello"));
    Frames(1);
    typer->ForceAssignSetText();
    EXPECT_EQ(label->GetText(), "hello");
    Frames(10);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(typer->SetSpeedMode(true)) << "not typing";

    // After one frame "h" is shown. Fast mode brings the text to "hell" on the next tick and holds
    // back the last character, so the typing still ends in the normal way and calls back once,
    // which ForceAssignSetText does not do.
    ASSERT_TRUE(typer->PlayAnimationText("hello"));
    Frames(1);
    EXPECT_TRUE(typer->SetSpeedMode(true));
    Frames(1);
    EXPECT_EQ(label->GetText(), "hell") << "all but the last at the next tick";
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Run(3).back(), "hello") << "the last follows the normal pace";
    EXPECT_EQ(finished, 1);
    typer->Clear();
    EXPECT_EQ(label->GetText(), "");
    EXPECT_EQ(typer->GetShownCount(), 0);
}
} // namespace
