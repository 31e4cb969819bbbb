#pragma once

#include "ZKEffectTestKit.h"

#include "ZKGamePropertyData.h"

#include "engine/World.h"

namespace ZKEffectTest
{
struct Host final : engine::Component
{
};

// The lobby's goods display: a screen's effects whose routines run on a
// host of a world of its own, stepped frame by frame.
struct Lobby
{
    engine::World world;
    Screen screen;
    ZKGamePropertyData game;
    Host* host = nullptr;

    explicit Lobby(bool effectsOff = false)
    {
        world.MakeCurrent();
        host = world.CreateObject("GoodsInfo")->AddComponent<Host>();
        screen.manager.Initialize(nullptr, {&screen.low, &screen.low, &screen.low, &screen.low}, host);
        game.m_DebugDisableEffect = effectsOff;
        screen.manager.SetProperties(&game, nullptr);
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            world.RunFrame(Dt);
            screen.pool.Update(Dt);
        }
    }
};
} // namespace ZKEffectTest
