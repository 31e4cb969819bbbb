/*
 * Tests an animation that steps a sprite through the atlas sprites sharing a name prefix, and a
 * component that holds a sprite at its atlas size. Atlas has to run first, as it publishes the
 * shared library that the sprites find "Atlas/Fx" in. Animation then builds the object, and each
 * Step runs one frame and returns the name now shown.
 */
#include "UISpriteAnimation.h"
#include "ZKAtlasLibrary.h"

#include "engine/HeadlessPlatform.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// One atlas "Atlas/Fx": `frames` sprites "beam_01".. of 20 x 10, and "spark" of 30 x 40.
class UISpriteAnimationTest : public ::testing::Test
{
protected:
    UISpriteAnimationTest() { world.MakeCurrent(); }
    // The library was built on the platform member, so it is released here, before the members are
    // destroyed.
    ~UISpriteAnimationTest() override { ZKAtlasLibrary::ReleaseShared(); }

    // A second call replaces the shared library, which lets one test run with several frame
    // counts.
    void Atlas(int frames)
    {
        ZKAtlasFiles files;
        files.index.width = 64;
        files.index.height = 64;
        files.picture = engine::Texture2D(64, 64);
        // The leading zero makes name order equal number order: "beam_02" sorts before "beam_10",
        // where "beam_2" would not.
        for (int i = frames; i >= 1; --i) // out of order: the animation sorts them
            files.index.sprites.push_back({"beam_" + std::string(i < 10 ? "0" : "") + std::to_string(i), 0, 0, 20,
                                           10, 0, 0, 0, 0});
        files.index.sprites.push_back({"spark", 0, 0, 30, 40, 0, 0, 0, 0});
        auto library = std::make_unique<ZKAtlasLibrary>(platform);
        ASSERT_TRUE(library->Add("Atlas/Fx", files).ok());
        ZKAtlasLibrary::SetShared(std::move(library));
    }
    // Also points sprite at the new object, so Step reads the animation made last.
    UISpriteDelayAnimation* Animation(const std::string& prefix = "beam_")
    {
        engine::Object* o = world.CreateObject("Fx");
        sprite = o->AddComponent<engine::ui::Sprite>();
        sprite->SetAtlas("Atlas/Fx");
        auto* a = o->AddComponent<UISpriteDelayAnimation>();
        a->SetNamePrefix(prefix);
        a->SetFramesPerSecond(4);
        return a;
    }
    // One frame step per call: 0.26 s against a quarter-second rate.
    std::string Step()
    {
        // Just over the 0.25 s of a frame at 4 per second. Even if the surplus carried over, ten
        // calls would add up to 0.1 s, too little for an extra step.
        world.RunFrame(0.26);
        return sprite->GetSpriteName();
    }

    engine::HeadlessPlatform platform;
    engine::World world;
    engine::ui::Sprite* sprite = nullptr;
};
} // namespace

TEST_F(UISpriteAnimationTest, FramesRunInNameOrderAndWrap)
{
    Atlas(3);
    UISpriteDelayAnimation* a = Animation();
    EXPECT_EQ(a->GetFrameCount(), 3u) << "the prefix leaves spark out";
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i)
        shown.push_back(Step());
    // The animation starts on its first frame, so the first step already shows the second.
    EXPECT_EQ(shown, (std::vector<std::string>{"beam_02", "beam_03", "beam_01", "beam_02"}));
    a->Pause();
    EXPECT_EQ(Step(), "beam_02");
    // Takes effect at once, without a frame, and also ends the pause.
    a->ResetToBeginning();
    EXPECT_EQ(sprite->GetSpriteName(), "beam_01");
    EXPECT_TRUE(a->IsPlaying());
}

TEST_F(UISpriteAnimationTest, ASingleFrameNeverAdvances)
{
    Atlas(3);
    UISpriteDelayAnimation* a = Animation("spark");
    sprite->SetSpriteName("spark");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Step(), "spark");
    EXPECT_EQ(a->frameIndex, 0);
}

TEST_F(UISpriteAnimationTest, ADelayKeepsTheSpriteBlankForWholeCycles)
{
    Atlas(3);
    UISpriteDelayAnimation* a = Animation();
    // The reset after this applies the delay: the sprite goes blank before any frame has run.
    a->SetRemainDelay(2);
    a->ResetToBeginning();
    EXPECT_EQ(sprite->GetSpriteName(), "");
    std::vector<std::string> shown;
    for (int i = 0; i < 9; ++i)
        shown.push_back(Step());
    // Blank through two wraps of the index, then the frames from the first.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "", "", "", "", "beam_01", "beam_02", "beam_03", "beam_01"}));
    // The index wraps at the third, sixth and ninth step, and three wraps take the delay from 2 to
    // -1. The frames show from the second wrap on.
    EXPECT_EQ(a->GetRemainDelay(), -1);
}

TEST_F(UISpriteAnimationTest, FarBelowZeroALongAnimationStopsAtItsTenthFrame)
{
    struct Case
    {
        int frames;
        bool stops;
    };
    for (const Case c : {Case{12, true}, Case{9, false}})
    {
        Atlas(c.frames);
        UISpriteDelayAnimation* a = Animation();
        a->SetRemainDelay(-10);
        // Nine steps from index 0 reach index 9, the tenth frame, where the long animation stops
        // and goes blank. With nine frames they wrap to index 0 instead, which shows "beam_01".
        for (int i = 0; i < 9; ++i)
            Step();
        EXPECT_EQ(a->IsPlaying(), !c.stops) << c.frames;
        EXPECT_EQ(sprite->GetSpriteName(), c.stops ? "" : "beam_01") << c.frames;
        Step();
        EXPECT_EQ(a->IsPlaying(), !c.stops) << c.frames << ": a stopped one stays stopped";
    }
}

TEST_F(UISpriteAnimationTest, TheSnapKeepsASpriteAtItsAtlasSize)
{
    Atlas(1);
    engine::Object* o = world.CreateObject("Icon");
    auto* s = o->AddComponent<engine::ui::Sprite>();
    s->SetAtlas("Atlas/Fx");
    s->SetSpriteName("spark");
    s->SetDimensions(100, 100);
    o->AddComponent<UISpriteSnap>();
    // The size is corrected during a frame, not when it is set.
    world.RunFrame(0.1);
    EXPECT_EQ(s->GetWidth(), 30);
    EXPECT_EQ(s->GetHeight(), 40);
    s->SetSpriteName("nothing");
    s->SetDimensions(5, 5);
    world.RunFrame(0.1);
    EXPECT_EQ(s->GetWidth(), 5) << "a name the atlas lacks leaves the size alone";
}
