#pragma once

#include "ZKActorManager.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockValueEvaluator.h"
#include "ZKBoardSetupReader.h"
#include "ZKGeneratorRefill.h"
#include "ZKMatchFinderPatterns.h"
#include "ZKRenderSink.h"
#include "ZKStageCategory.h"
#include "ZKTestPlay.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// A sample stage with the real finder, generator and block process: the
// process is the finder's play area, as in a play. One actor, or one per side
// of the board as a bot play wires them.
struct ZKProcessTestPlay
{
    ZKTestPlay parts;
    ZKRenderSink sink{ZKRenderSink::Mode::Skip};
    ZKMatchFinderPatterns patterns{parts.finder};
    ZKGeneratorRefill refill{parts.gen, &parts.finder};
    ZKBlockValueEvaluator evaluator;
    ZKActorManager actors;
    ZKBlockHitProcessor process;

    explicit ZKProcessTestPlay(int32_t seed = 4711, ZKStageMode mode = ZKStageMode::MoveTurn)
        : parts(seed, mode)
    {
    }

    bool Start(const std::string& stage, bool twoActors = false)
    {
        const std::filesystem::path path =
            std::filesystem::path(ZK_FIXTURE_DIR) / "gamedata" / "Stages" / stage;
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
        ZKStageData data;
        return ZKStageCategory::ReadTextStageFile(bytes, data).ok() &&
               Start(ZKBoardSetupReader::FromStage(data), twoActors);
    }

    // The same from a board setup (a stage of the tables, or one made by hand).
    bool Start(const ZKBoardSetup& setup, bool twoActors = false)
    {
        if (!parts.Fill(setup).ok())
            return false;
        const int w = parts.board.GetWidth();
        const int h = parts.board.GetHeight();
        auto me = std::make_unique<ZKActor>();
        me->Setup(ZKActorSide::Me, 1);
        me->SetupPlay(100, true, 0, w, twoActors ? h / 2 : 0, h);
        actors.AddActor(std::move(me));
        if (twoActors)
        {
            auto bot = std::make_unique<ZKActor>();
            bot->Setup(ZKActorSide::Enemy, 2);
            bot->SetupPlay(100, false, 0, w, 0, h / 2);
            actors.AddActor(std::move(bot));
        }
        actors.CurrentActorId = 1;
        evaluator.Init(&parts.info, &parts.board, &parts.rng, {}, 0);
        ZKBlockHitProcessor::References refs;
        refs.Board = &parts.board;
        refs.Info = &parts.info;
        refs.Render = &sink;
        refs.Random = &parts.rng;
        refs.Patterns = &patterns;
        refs.Refill = &refill;
        refs.ValueEvaluator = &evaluator;
        refs.Actors = &actors;
        return process.Init(refs) && parts.finder.Init(&parts.board, &parts.info, &process);
    }
};
