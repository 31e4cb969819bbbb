#pragma once

#include "ZKGimmickProcessFactory.h"
#include "ZKGimmickSystem.h"
#include "ZKProcessTestPlay.h"

// Whole turns on a started ZKProcessTestPlay, as the turn states run them
// headless: the gimmick system's turn start, the first swap in grid order
// (rows from the top, right before down) that the finder allows and that
// plays, then the turn-end updates in their order, the board processed after
// each until it is still. Shared by the gimmick golden plays and the
// process benchmark.
struct ZKGimmickTurnPlay
{
    ZKProcessTestPlay& play;
    ZKGimmickProcessFactory factory;
    ZKGimmickSystem system;

    explicit ZKGimmickTurnPlay(ZKProcessTestPlay& p) : play(p) {}

    bool Init()
    {
        ZKGimmickProcess::References refs;
        refs.Board = &play.parts.board;
        refs.Actors = &play.actors;
        refs.Process = &play.process;
        refs.Random = &play.parts.rng;
        refs.Render = &play.sink;
        refs.Info = &play.parts.info;
        return factory.Init(refs) && system.Init(&play.parts.board, &play.process, &factory);
    }

    // Falls, refills and block steps until a step finds nothing.
    void Settle()
    {
        for (int i = 0; i < 1000; ++i)
        {
            play.refill.StepDownAll();
            if (!play.process.RunBlockStep())
                return;
        }
    }

    // False, with nothing played, when no swap of the play area plays.
    bool PlayTurn(ZKGridPoint& from, ZKGridPoint& to)
    {
        ZKBlockHitProcessor& process = play.process;
        if (system.RunTurnStart(false))
            Settle();
        if (!PlayFirstSwap(from, to))
            return false;
        process.FlipBlackouts();
        for (bool (ZKBlockHitProcessor::*update)() :
             {&ZKBlockHitProcessor::ReleaseTopBalloons, &ZKBlockHitProcessor::RiseAndSpawnBalloons,
              &ZKBlockHitProcessor::ApplyColorPlates, &ZKBlockHitProcessor::ShiftCellPathBlocks})
            if ((process.*update)())
                Settle();
        process.FlipTurnEndGimmicks();
        Settle();
        if (system.RunTurnEnd(false))
            Settle();
        ++play.parts.info.Turn; // the turn-limited gimmicks act once per turn number
        return true;
    }

    // The swap part of a turn alone: the first swap the finder allows that
    // plays, run to a still board. False, with nothing played, when none does.
    bool PlayFirstSwap(ZKGridPoint& from, ZKGridPoint& to)
    {
        const ZKPlayArea area = play.process.GetPlayArea(true);
        for (int y = area.MinY; y < area.MaxY; ++y)
            for (int x = area.MinX; x < area.MaxX; ++x)
                for (const ZKGridPoint next : {ZKGridPoint{x + 1, y}, ZKGridPoint{x, y + 1}})
                    if (area.Contains(next.x, next.y) && play.parts.finder.CanSwap({x, y}, next) &&
                        play.process.RunBlockLoop({x, y}, next) > 0)
                    {
                        from = {x, y};
                        to = next;
                        return true;
                    }
        return false;
    }
};
