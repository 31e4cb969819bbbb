#pragma once

// The game put together over a world and its platform, as the window boots
// it: the app frame's context, view and screen, the game's parts and
// requests, the character's drawing on the loop, and the entry object that
// starts the boot on the next frame.
#include "ZKAppView.h"
#include "ZKGameScreen.h"

#include "engine/PlatformLoop.h"

#include <cstdint>
#include <filesystem>

class ZKGameBoot
{
public:
    struct Folders
    {
        std::filesystem::path assets;  // the shipped assets
        std::filesystem::path sounds;  // the built sounds
        std::filesystem::path atlases; // the built atlases
        std::filesystem::path content; // downloaded stages; empty: none
    };

    // startStage: a stage to go straight into after the login; 0: the field.
    ZKGameBoot(engine::World& world, engine::Platform& platform, const Folders& folders, uint32_t startStage);
    ZKGameBoot(const ZKGameBoot&) = delete;
    ZKGameBoot& operator=(const ZKGameBoot&) = delete;

    engine::PlatformLoop& GetLoop() { return m_Loop; }
    // After a frame: the next may run at once, unpaced (a scene load counts
    // frames behind its still loading picture).
    static bool MayRunNextFrameAtOnce();

private:
    engine::PlatformLoop m_Loop;
    ZKAppView m_View;
    ZKGameScreen m_Screen;
};
