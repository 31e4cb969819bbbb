/*
 * Gives HUD tests a ready screen and a small play that they can alter. The constructor builds the
 * screen in the world and wires the input, then MakePlay refills the shared data and hands it to
 * the screen through Settings, and Frames lets time pass. The play holds pointers to the fixture's
 * own members, so a test can edit those in place, then call Settings again to pass the change on.
 */
#pragma once

#include "ZKActor.h"
#include "ZKActorManager.h"
#include "ZKBoardModel.h"
#include "ZKGamePropertyData.h"
#include "ZKHudPlay.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameRequestQueue.h"
#include "ZKIngameStartInfo.h"
#include "ZKPlayerInputController.h"
#include "ZKSkillInstance.h"
#include "ZKUIIngameMain.h"

#include "engine/Object.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <memory>

// A world with the main screen built and a play of the given kind: one actor
// (two in PvP, the second the enemy), each with a weapon skill of
// requirement 10 and 100 hit points, and three mission targets.
class ZKHudTest : public ::testing::Test
{
public:
    ZKHudTest()
    {
        world.MakeCurrent();
        properties.m_MergeMatchMakeBlockGoldList = {0, 10, 20, 30, 40, 50};
        screen = ZKUIIngameMain::Create(world);
        screen->Initialize(nullptr, nullptr, false);
        input.Init(&requests, &actors);
    }

    void MakePlay(ZKStageMode mode, int targets = 3)
    {
        info.Reset();
        info.StageMode = mode;
        info.RemainMoveTurn = 25;
        info.FieldLevel = 12;
        info.MissionTargets.clear();
        for (int i = 0; i < targets; ++i)
        {
            // With the default three targets, the first arguments run 5, 6, 7 and the colours have
            // the values 4, 5, 6.
            ZKMissionTarget target;
            target.Init(5 + i, static_cast<ZKBlockColor>(4 + i), ZKBlockType::Normal, ZKBlockOverlay::None,
                        ZKBlockCover::None, ZKCellFloor::None, false, false);
            info.AddMissionTarget(target);
        }
        // Ids start at 1 in each play, so the last play's actors must go before new ones are
        // added.
        actors.Release();
        start = {};
        const bool pvp = mode == ZKStageMode::Pvp;
        for (int id = 1; id <= (pvp ? 2 : 1); ++id)
        {
            auto actor = std::make_unique<ZKActor>();
            actor->Setup(id == 1 ? ZKActorSide::Me : ZKActorSide::Enemy, id);
            actor->SetupPlay(100, true, 0, 9, 0, 9);
            auto skill = std::make_unique<ZKSkillInstance>();
            skill->Setup(900 + static_cast<uint32_t>(id), ZKBlockColor::Red, 10);
            actor->GetSkillSet().AddSkill(std::move(skill));
            actors.AddActor(std::move(actor));
            ZKIngamePlayerInfo player;
            player.ActorId = id;
            player.NickName = id == 1 ? "Me" : "Rival";
            player.EmotionList = {7001, 7002};
            player.ConsumeItems = {{5001, 1200}, {5002, 3}};
            start.Players.push_back(player);
        }
        input.SetMyActorId(1);
        // Clears whatever a test had set, such as Board or Items, so those must be set after
        // MakePlay.
        play = {};
        play.Info = &info;
        play.Actors = &actors;
        play.Start = &start;
        play.Input = &input;
        play.Properties = &properties;
        screen->Settings(play);
    }

    // Runs n separate steps, not one long one: Frames(3, 0.05) passes 0.15 seconds in three
    // frames.
    void Frames(int n, double dt = 0.1)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(dt);
    }

    // Declared first and so destroyed last, after the members below it.
    engine::World world;
    ZKUIIngameMain* screen = nullptr;
    ZKIngameInfoData info;
    ZKActorManager actors;
    ZKIngameStartInfo start;
    ZKIngameRequestQueue requests;
    ZKPlayerInputController input;
    ZKGamePropertyData properties;
    ZKHudPlay play;
};
