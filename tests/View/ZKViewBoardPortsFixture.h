#pragma once

// A board view over a model of the test's own, with its mapper and tuning,
// and the game's view ports over them, as the render bridge reaches the
// board in a game.

#include "ZKGamePropertyData.h"
#include "ZKIngameViewPorts.h"
#include "ZKUIBoard.h"

#include "engine/World.h"

namespace ZKViewTest
{
struct BoardPorts
{
    engine::World world;
    ZKBoardModel model;
    ZKBoardCoordinateMapper mapper;
    ZKGamePropertyData properties;
    ZKUIBoard* board = nullptr;
    ZKIngameViewPorts ports{[this]
                            {
                                ZKIngameViewPorts::Targets t;
                                t.Board = [this] { return board; };
                                t.Mapper = &mapper;
                                return t;
                            }()};

    BoardPorts()
    {
        world.MakeCurrent();
        board = ZKUIBoard::Create(world, nullptr);
    }
    void Build(bool pvp = false, ZKBoardMirrorType mirror = ZKBoardMirrorType::None)
    {
        mapper.SetMirrorType(mirror);
        board->Initialize(&mapper, &model, pvp, &properties);
        board->SetBoardInfo();
    }
};
} // namespace ZKViewTest
