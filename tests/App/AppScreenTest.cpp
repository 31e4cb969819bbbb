// The screen services: safe area and UI height, the resolution changer, the
// debug frame-rate displays.
#include "ZKFps.h"
#include "ZKResolutionChanger.h"
#include "ZKScreenScaler.h"

#include "engine/World.h"

#include <gtest/gtest.h>

namespace
{
using engine::PixelSize;

TEST(AppScreen, TheUIHeightFollowsTheScreensShape)
{
    struct Case
    {
        PixelSize screen;
        int uiHeight;
        PixelSize target; // what a small-memory device renders at
    };
    // The height is 720 * height / width, but at least 1280: 1080 x 2340 gives 1560, while 1536 x
    // 2048 would give 960 and is raised to 1280. The target keeps the screen's shape at that
    // height, so 1536 x 2048 becomes 1280 * 1536 / 2048 = 960 wide and 2000 x 1000 becomes 2560
    // wide.
    const Case cases[] = {
        {{1080, 2340}, 1560, {720, 1560}},
        {{1536, 2048}, 1280, {960, 1280}},
        {{720, 1280}, 1280, {720, 1280}},
        {{1080, 1920}, 1280, {720, 1280}}, // exactly 9:16
        {{1080, 2400}, 1600, {720, 1600}},
        {{720, 1281}, 1281, {720, 1281}},
        {{480, 871}, 1306, {720, 1306}}, // 1306.5 exactly: half to even
        {{2000, 1000}, 1280, {2560, 1280}}, // wide screens keep the reference height
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.screen.width << "x" << c.screen.height);
        EXPECT_EQ(ZKScreenScaler::GetScaledHeight(c.screen.width, c.screen.height), c.uiHeight);
        EXPECT_EQ(ZKResolutionChanger::TargetFor(c.screen), c.target);
    }
    // A zero width must not reach the division; the reference height is the answer instead.
    EXPECT_EQ(ZKScreenScaler::GetScaledHeight(0, 0), 1280) << "no screen yet";
}

TEST(AppScreen, SafeAreaInsetsAndUIUnits)
{
    // The scaler's state is static and outlives a test, so it is cleared here and again at the
    // end.
    ZKScreenScaler::Reset();
    // A notch of 80.4 pixels at the top, a bar of 40 at the bottom.
    ZKScreenScaler::Initialize(2340, {0, 80.4f, 1080, 2340 - 80.4f - 40});
    EXPECT_EQ(ZKScreenScaler::GetTopInsetPixels(), 81) << "rounded up";
    EXPECT_EQ(ZKScreenScaler::GetBottomInsetPixels(), 40);
    EXPECT_TRUE(ZKScreenScaler::HasTopInset());
    EXPECT_FLOAT_EQ(ZKScreenScaler::ToUIUnits(234, 1080, 2340), 156.0f) << "a tenth of the screen, of 1560";
    ZKScreenScaler::Initialize(2340, {0, 0, 1080, 2340});
    EXPECT_EQ(ZKScreenScaler::GetTopInsetPixels(), 81) << "once per process";
    // Unlike a second Initialize, a refresh does replace the stored insets. With the top inset
    // gone, ToUIUnits hands the pixel value back unchanged.
    ZKScreenScaler::RefreshSafeArea(2340, {0, 0, 1080, 2340});
    EXPECT_FALSE(ZKScreenScaler::HasTopInset());
    EXPECT_FLOAT_EQ(ZKScreenScaler::ToUIUnits(234, 1080, 2340), 234.0f) << "no notch, no scaling";
    ZKScreenScaler::Reset();
}

TEST(AppScreen, TheResolutionChangerSettlesAfterEachChangeAndStopsAfterFour)
{
    engine::World world;
    world.MakeCurrent();
    struct Case
    {
        bool largeMemory;
        int changes;
    };
    for (const Case c : {Case{true, 0}, Case{false, ZKResolutionChanger::MaxChanges}})
    {
        SCOPED_TRACE(c.largeMemory ? "large graphics memory" : "small graphics memory");
        ZKResolutionChanger* changer = ZKResolutionChanger::Create(world, c.largeMemory);
        ASSERT_NE(changer, nullptr);
        EXPECT_EQ(ZKResolutionChanger::Create(world, c.largeMemory), changer) << "one a process";
        PixelSize screen{1080, 2340};
        std::vector<PixelSize> applied;
        // Source and apply share the variable screen: an applied size is what the changer reads on
        // the next frame, as with a real window. The target for 720 x 1560 is 720 x 1560 again, so
        // the first change settles instead of starting another.
        changer->SetScreenSource([&] { return screen; });
        changer->SetApply([&](PixelSize size, bool fullscreen)
                          {
                              EXPECT_TRUE(fullscreen);
                              applied.push_back(size);
                              screen = size;
                          });
        world.RunFrame(0.1);
        world.RunFrame(0.1); // the frame after a change only notes the new size
        world.RunFrame(0.1);
        if (!c.largeMemory)
        {
            EXPECT_EQ(applied, (std::vector<PixelSize>{{720, 1560}}));
            EXPECT_EQ(changer->GetCurrentSize(), (PixelSize{720, 1560}));
        }
        // The window keeps changing shape: at most four changes a run.
        for (int i = 0; i < 10; ++i)
        {
            // Each pass shows a new shape and runs two frames, one to react and one to note the
            // result. With small memory one change is already spent, so only three of these ten
            // shapes can still cause one.
            screen = {1536 + i, 2048};
            world.RunFrame(0.1);
            world.RunFrame(0.1);
        }
        EXPECT_EQ(changer->GetChangeCount(), c.changes);
        EXPECT_EQ(applied.size(), static_cast<size_t>(c.changes));
        // Destroying the object must clear Instance; otherwise the next case's Create would return
        // this changer with the wrong memory setting.
        world.DestroyImmediate(&changer->GetObject());
        EXPECT_EQ(ZKResolutionChanger::Instance(), nullptr);
    }
}

TEST(AppScreen, TheFrameRateDisplays)
{
    ZKFPS fps;
    fps.SetVSyncCount(1);
    for (int i = 0; i < 9; ++i)
        fps.AddFrame(0.02f);
    EXPECT_EQ(fps.GetText(), "") << "nothing before ten frames";
    fps.AddFrame(0.02f);
    // Ten frames in 0.2 s make 50; the number after V is the vsync count set above. The next ten
    // take 0.4 s and give 25, where sums carried on would give 20 / 0.6 = 33.33.
    EXPECT_EQ(fps.GetText(), "50.00, V : 1");
    for (int i = 0; i < 10; ++i)
        fps.AddFrame(0.04f);
    EXPECT_EQ(fps.GetText(), "25.00, V : 1") << "the sums start again";

    ZKFpsChecker checker;
    for (int i = 0; i < 4; ++i)
        checker.AddFrame(0.3f); // 1.2 s
    // The text shows the frames counted when the second filled up, not a rate: 4 / 1.2 would be
    // 3.33.
    EXPECT_EQ(checker.GetText(), "FPS : 4");
    // The 0.2 s past the second counts towards the next: three frames fill it.
    for (int i = 0; i < 3; ++i)
        checker.AddFrame(0.3f);
    // 0.2 + 3 * 0.3 = 1.1 s. Without the carried 0.2 s the sum would stop at 0.9 and the text
    // would still say 4.
    EXPECT_EQ(checker.GetText(), "FPS : 3");
    engine::DrawList list;
    checker.Draw(list, 720);
    ASSERT_EQ(list.GetTexts(), std::vector<std::string>{"FPS : 3"});
}
} // namespace
