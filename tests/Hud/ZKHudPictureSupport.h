#pragma once

// Pictures of the HUD for a person to look at: an off-screen platform with
// the build's atlases and the game's fonts, and the drawn frame written as a
// PNG into the build's hud-shots folder.

#include "ZKAppContext.h"
#include "ZKAtlasLibrary.h"
#include "ZKLanguageFontTable.h"

#include "engine-sdl/SdlPlatform.h"
#include "engine/AtomicFile.h"
#include "engine/DrawList.h"
#include "engine/ui/TextMetrics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

class ZKHudPicture
{
public:
    // Check IsReady with ASSERT_TRUE before drawing.
    ZKHudPicture()
    {
        engine::SdlPlatform::Options options;
        options.offscreen = true;
        auto platform = engine::SdlPlatform::Create(options);
        if (!platform.ok())
        {
            ADD_FAILURE() << platform.error().ToString();
            return;
        }
        m_platform = std::move(*platform);
        m_atlases = std::make_unique<ZKAtlasLibrary>(*m_platform);
        if (!m_atlases->LoadFolder(ZK_ART_DIR).ok())
            return;
        // The game's fonts, as the boot sets them.
        ZKAppContext::Get().Platform = m_platform.get();
        const bool fonts = ZKLanguageFontTable::ApplyCurrentLanguageFont();
        ZKAppContext::Get().Platform = nullptr;
        if (!fonts)
            return;
        m_metrics = std::make_unique<engine::ui::PlatformTextMetrics>(*m_platform);
        std::filesystem::create_directories(ZK_HUD_SHOT_DIR);
    }

    bool IsReady() const { return m_metrics != nullptr; }
    ZKAtlasLibrary& Atlases() { return *m_atlases; }
    engine::ui::TextMetrics& Metrics() { return *m_metrics; }

    // The scene's background under what is drawn next.
    static void Background(engine::DrawList& list)
    {
        list.SetClearColor({30, 40, 90, 255});
        list.VerticalGradient({0, 0, 720, 1280}, {70, 90, 170, 255}, {30, 40, 90, 255});
    }

    // Renders the list and writes it to file; something besides the
    // background must have been drawn.
    void Save(const engine::DrawList& list, const char* file)
    {
        m_platform->Render(list);
        auto picture = m_platform->Capture();
        ASSERT_TRUE(picture.ok());
        std::set<uint32_t> colours;
        const auto& pixels = picture->GetPixels();
        for (size_t i = 0; i < pixels.size(); i += 97)
            colours.insert(uint32_t{pixels[i].r} << 16 | uint32_t{pixels[i].g} << 8 | pixels[i].b);
        EXPECT_GT(colours.size(), 40u);
        EXPECT_TRUE(
            engine::AtomicFile::Write(std::filesystem::path(ZK_HUD_SHOT_DIR) / file, picture->EncodeToPng())
                .ok());
    }

    // Save, answering the picture to look into (a blank one when it failed).
    engine::Texture2D SaveAndAnswer(const engine::DrawList& list, const char* file)
    {
        Save(list, file);
        auto picture = m_platform->Capture();
        EXPECT_TRUE(picture.ok());
        return picture.ok() ? std::move(picture).value() : engine::Texture2D(1, 1);
    }

private:
    std::unique_ptr<engine::SdlPlatform> m_platform;
    std::unique_ptr<ZKAtlasLibrary> m_atlases;
    std::unique_ptr<engine::ui::PlatformTextMetrics> m_metrics;
};
