/*
 * Builds a small play from rows of letters, so that a test can run a skill and read the result
 * back as letters. The constructor wires the parts from the board upwards: actors, block process,
 * finder and generator come first, then the executers that use them all. A test then takes a skill
 * from MakeSkill, passes it to the manager with the uid of a block, and compares Rows(). The parts
 * hold each other's addresses, so the fixture has to stay where it was built while it is in use.
 */
#pragma once

#include "ZKActorManager.h"
#include "ZKBlockGenerator.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBoardPlayArea.h"
#include "ZKBoardTextFixture.h"
#include "ZKBoardTuning.h"
#include "ZKITurnSwapSink.h"
#include "ZKIngameInfoData.h"
#include "ZKMatchFinder.h"
#include "ZKRandom.h"
#include "ZKRenderSink.h"
#include "ZKSkillExecuterFactory.h"
#include "ZKSkillExecuterManager.h"
#include "ZKSkillInstance.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Stands in for the play's input controller: the turn's swap handed to it.
struct ZKRecordedTurnSwap final : ZKITurnSwapSink
{
    // Empty until a swap is handed over, and a second swap replaces the first.
    std::optional<std::pair<ZKGridPoint, ZKGridPoint>> Swap;
    void SetTurnSwap(ZKGridPoint from, ZKGridPoint to) override { Swap.emplace(from, to); }
};

// A drawn board with the block process and every executer, headless: no
// fall or refill runs, so a destroyed block stays an empty place. The sink
// skips records until a test switches it to Record. Without an input
// controller it is the skill demonstration's board.
struct ZKExecuterTestPlay
{
    ZKBoardModel board;
    ZKIngameInfoData info;
    ZKRandom rng;
    ZKRenderSink sink{ZKRenderSink::Mode::Skip};
    ZKActorManager actors;
    ZKBlockHitProcessor process;
    ZKMatchFinder finder;
    ZKBoardTuning tuning;
    ZKBlockGenerator gen;
    ZKRecordedTurnSwap turnSwap;
    ZKSkillExecuterFactory factory;
    ZKSkillExecuterManager manager;
    // Owns the rows that the skills point to. Holding each by unique_ptr keeps its address steady
    // when the vector grows, so a skill stays usable as long as the fixture lives.
    std::vector<std::unique_ptr<ZKSkillData>> data;

    explicit ZKExecuterTestPlay(const std::vector<std::string>& rows, bool pvp = false,
                                bool inputController = true)
    {
        DrawBoard(board, rows);
        // The fixed seed makes random picks repeat from run to run.
        rng.SetSeed(5);
        if (pvp)
            info.StageMode = ZKStageMode::Pvp;
        const int w = board.GetWidth();
        const int h = board.GetHeight();
        auto me = std::make_unique<ZKActor>();
        me->Setup(ZKActorSide::Me, 1);
        // In PvP this actor gets the lower half: with four rows, h / 2 is 2, so it holds rows 2
        // and 3 and the opponent rows 0 and 1. Otherwise it holds the whole board.
        me->SetupPlay(100, true, 0, w, pvp ? h / 2 : 0, h);
        actors.AddActor(std::move(me));
        if (pvp)
        {
            auto other = std::make_unique<ZKActor>();
            other->Setup(ZKActorSide::Enemy, 2);
            other->SetupPlay(100, false, 0, w, 0, h / 2);
            actors.AddActor(std::move(other));
        }
        // Has to match the id given to the first actor above, or no actor would be the current
        // one.
        actors.CurrentActorId = 1;
        ZKBlockHitProcessor::References refs;
        refs.Board = &board;
        refs.Info = &info;
        refs.Render = &sink;
        refs.Random = &rng;
        refs.Actors = &actors;
        process.Init(refs);
        finder.Init(&board, &info, &process);
        gen.Init(&board, &rng, &info);
        gen.SetTuning(&tuning);
        ZKSkillExecuterRefs executerRefs;
        executerRefs.Board = &board;
        executerRefs.Actors = &actors;
        executerRefs.Process = &process;
        executerRefs.Info = &info;
        executerRefs.Random = &rng;
        executerRefs.Finder = &finder;
        executerRefs.Generator = &gen;
        executerRefs.Render = &sink;
        executerRefs.TurnSwap = inputController ? &turnSwap : nullptr;
        factory.Init(executerRefs);
        manager.Init(&factory);
        // Released only after the manager has been initialised from it. The tests go on using the
        // manager's executers after this point.
        factory.Release();
    }

    // Makes a table row and a skill bound to it. The defaults describe a skill with one picked
    // target that may be used on the whole board.
    ZKSkillInstance MakeSkill(ZKSkillBehaviourKind behaviour,
                              ZKSkillApplyKind apply = ZKSkillApplyKind::SelectOnce,
                              ZKSkillBoardKind boardKind = ZKSkillBoardKind::All, float value01 = 0.0f,
                              int32_t value03 = 0, int32_t value06 = 0)
    {
        auto row = std::make_unique<ZKSkillData>();
        // Uids count up from 900, so the first skill of a play has 900 and the second 901.
        row->UID = 900 + static_cast<uint32_t>(data.size());
        row->BehaviourType = behaviour;
        row->ApplyType = apply;
        row->UseBoardType = boardKind;
        row->Value01 = value01;
        row->Value03 = value03;
        row->Value06 = value06;
        ZKSkillInstance skill;
        skill.Setup(row->UID, ZKBlockColor::Red, 5);
        // Bound before the row is moved into the list. The move hands over ownership only, so the
        // pointer stays good.
        skill.SetSkillData(row.get());
        data.push_back(std::move(row));
        return skill;
    }

    // The cell must lie on the board, as the block is not checked. An empty place still has a
    // block and thus a uid.
    uint32_t UidAt(int x, int y) const { return board.GetBlock(x, y)->Uid; }

    // The board as letters, '.' for an empty place.
    std::vector<std::string> Rows() const { return DumpBoard(board); }
};
