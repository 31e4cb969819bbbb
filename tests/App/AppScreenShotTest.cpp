// The album's capture frame: cut from the last frame, scaled to at most 720
// wide, written as a PNG into the data folder and nowhere else.
#include "ZKAppContext.h"
#include "ZKScreenShot.h"

#include "engine/HeadlessPlatform.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
using engine::Color32;

TEST(AppScreenShot, TheFrameIsCutAndScaledToAtMost720Wide)
{
    struct Case
    {
        engine::Rect frame;
        int width, height;
    };
    // A frame wider than 720 is scaled by 720 / width on both sides: 1080 x 1350 times 2/3 gives
    // 720 x 900. A narrower one is not enlarged, so 700 x 300 keeps its size.
    const Case cases[] = {
        {{0, 0, 1080, 1350}, 720, 900},
        {{10, 20, 700, 300}, 700, 300}, // narrow enough: its own size
        {{0, 0, 400.6f, 100}, 400, 100}, // the fraction is cut off the picture
    };
    engine::Texture2D screen(1080, 1920);
    for (const Case& c : cases)
    {
        auto shot = ZKScreenShotComponent::Cut(screen, c.frame);
        ASSERT_TRUE(shot.ok());
        EXPECT_EQ(shot->GetWidth(), c.width);
        EXPECT_EQ(shot->GetHeight(), c.height);
    }
    // 1000 + 200 = 1200 passes the screen's 1080 columns, so the cut is refused whole instead of
    // being trimmed to the 80 columns that exist. A frame of zero width is an error as well, not
    // an empty picture.
    EXPECT_FALSE(ZKScreenShotComponent::Cut(screen, {1000, 0, 200, 10}).ok()) << "past the screen's edge";
    EXPECT_FALSE(ZKScreenShotComponent::Cut(screen, {0, 0, 0, 10}).ok());
}

TEST(AppScreenShot, ScalingKeepsWhatIsWhereAndBlendsTheEdges)
{
    // Left half red, right half blue.
    engine::Texture2D source(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            source.SetPixel(x, y, x < 4 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255});
    const engine::Texture2D half = ZKScreenShotComponent::ScaleTexture(source, 0.5f);
    ASSERT_EQ(half.GetWidth(), 4);
    ASSERT_EQ(half.GetHeight(), 2);
    EXPECT_EQ(half.GetPixel(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(half.GetPixel(3, 1).b, 255);
    // Column 2 of 4 begins halfway across, where source columns 3 (red) and 4 (blue) meet. Taking
    // just the nearest pixel would give one pure colour and fail one of the two checks below.
    const Color32 edge = half.GetPixel(2, 0); // straddles the seam
    EXPECT_GT(edge.r, 0);
    EXPECT_GT(edge.b, 0);
    EXPECT_EQ(source.GetPixel(0, 0), (Color32{255, 0, 0, 255})) << "the source is left as it was";
    // 2.5 and 3.5 pixels round to even.
    EXPECT_EQ(ZKScreenShotComponent::ScaleTexture(engine::Texture2D(5, 7), 0.5f).GetWidth(), 2);
    EXPECT_EQ(ZKScreenShotComponent::ScaleTexture(engine::Texture2D(5, 7), 0.5f).GetHeight(), 4);
}

TEST(AppScreenShot, APictureIsWrittenIntoTheDataFolderOnly)
{
    const auto data = std::filesystem::temp_directory_path() / "zk-screenshot-test";
    std::filesystem::remove_all(data);
    engine::World world;
    world.MakeCurrent();
    world.GetDataFolder().SetOverride(data);
    engine::HeadlessPlatform platform;
    ZKAppContext& context = ZKAppContext::Get();
    // Get returns a reference to shared state, so this copy is what puts the context back at the
    // end, before the local platform goes away.
    const ZKAppContext saved = context;
    context.Platform = &platform;
    engine::DrawList frame;
    frame.SetClearColor({0, 0, 0, 255});
    // The quad covers exactly the area captured below, and the frame has to be rendered before the
    // save, which cuts from it.
    frame.Quad({100, 100, 200, 200}, {0, 255, 0, 255});
    platform.Render(frame);

    auto* shot = world.CreateObject("Capture")->AddComponent<ZKScreenShotComponent>();
    shot->SetFrame({100, 100, 200, 200});
    auto written = shot->SaveToDataFolder("album.png");
    ASSERT_TRUE(written.ok()) << written.error().ToString();
    EXPECT_EQ(*written, data / "album.png");
    std::ifstream in(*written, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The 1 x 1 size does not matter: LoadImage gives the texture the size of the decoded picture,
    // here 200 wide because nothing under 720 is scaled.
    engine::Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(bytes));
    EXPECT_EQ(back.GetWidth(), 200);
    EXPECT_EQ(back.GetPixel(100, 100), (Color32{0, 255, 0, 255}));

    // Only a plain file name is accepted: a step up, an absolute path, a subfolder, the parent
    // itself and an empty name all have to fail.
    for (const char* name : {"../outside.png", "/tmp/zk-outside.png", "a/b.png", "..", ""})
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(shot->SaveToDataFolder(name).ok());
    }
    EXPECT_FALSE(std::filesystem::exists(data.parent_path() / "outside.png"));

    EXPECT_TRUE(shot->IsActive());
    shot->SetActive(false);
    EXPECT_FALSE(shot->IsActive());
    ZKStatusBar::Setup(); // nothing on the desktop
    context = saved;
    std::filesystem::remove_all(data);
}
} // namespace
