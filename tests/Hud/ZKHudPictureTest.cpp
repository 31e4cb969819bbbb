#include "ZKHudTestSupport.h"

#include "ZKAppContext.h"
#include "ZKAtlasLibrary.h"
#include "ZKLanguageFontTable.h"
#include "ZKUIActorObject.h"

#include "engine-sdl/SdlPlatform.h"
#include "engine/AtomicFile.h"
#include "engine/DrawList.h"
#include "engine/ui/TextMetrics.h"

#include <filesystem>
#include <set>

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
    engine::SdlPlatform::Options options;
    options.offscreen = true;
    auto platform = engine::SdlPlatform::Create(options);
    ASSERT_TRUE(platform.ok()) << platform.error().ToString();
    ZKAtlasLibrary atlases(**platform);
    ASSERT_TRUE(atlases.LoadFolder(ZK_ART_DIR).ok());
    // The game's fonts, as the boot sets them.
    ZKAppContext::Get().Platform = platform->get();
    ASSERT_TRUE(ZKLanguageFontTable::ApplyCurrentLanguageFont());
    ZKAppContext::Get().Platform = nullptr;
    engine::ui::PlatformTextMetrics metrics(**platform);
    std::filesystem::create_directories(ZK_HUD_SHOT_DIR);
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
        list.SetClearColor({30, 40, 90, 255});
        list.VerticalGradient({0, 0, 720, 1280}, {70, 90, 170, 255}, {30, 40, 90, 255});
        list.Quad({60, 340, 600, 600}, {0, 0, 0, 90});
        screen->Draw(list, atlases, metrics);
        (*platform)->Render(list);
        auto picture = (*platform)->Capture();
        ASSERT_TRUE(picture.ok());
        // Something besides the background was drawn.
        std::set<uint32_t> colours;
        const auto& pixels = picture->GetPixels();
        for (size_t i = 0; i < pixels.size(); i += 97)
            colours.insert(uint32_t{pixels[i].r} << 16 | uint32_t{pixels[i].g} << 8 | pixels[i].b);
        EXPECT_GT(colours.size(), 40u);
        EXPECT_TRUE(
            engine::AtomicFile::Write(std::filesystem::path(ZK_HUD_SHOT_DIR) / p.file, picture->EncodeToPng())
                .ok());
    }
}
