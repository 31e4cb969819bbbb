/*
 * Gives the runner and benchmark tests a game without a board: FindStage knows four stages, and
 * Play turns the seed and the stage uid into a result by arithmetic alone. Play only reads the two
 * public settings, so threads can share one game as long as these are set before the run.
 */
#pragma once

#include "ZKISimGame.h"

#include <cstdint>
#include <set>
#include <string>

// A game whose plays are a cheap function of the seed, so the runner and the
// report are checked without the board.
class ZKSimFakeGame final : public ZKISimGame
{
public:
    std::set<int32_t> FailingSeeds;
    uint32_t ChecksumSalt = 0;

    // Example: seed 100 clears (100 % 3 is 1) in 5 turns with 2 cascades, and its first mission
    // stands at 20 of 30.
    static ZKSimPlayResult Outcome(int32_t seed, uint32_t salt = 0)
    {
        const auto s = static_cast<uint32_t>(seed);
        ZKSimPlayResult r;
        r.IsClear = s % 3 != 0;
        r.TurnsUsed = static_cast<int32_t>(5 + s % 20);
        r.Cascades = s % 7;
        // Unsigned arithmetic wraps, and the odd factor keeps different seeds on different
        // checksums.
        r.BoardChecksum = s * 2654435761u + salt;
        r.Missions = {{30, static_cast<int32_t>(s % 40)}, {5, r.IsClear ? 5 : static_cast<int32_t>(s % 5)}};
        return r;
    }

    engine::Result<ZKSimStage> FindStage(std::string_view name) const override
    {
        if (name == "101" || name == "Plain 9x9")
            return ZKSimStage{101, "Plain 9x9"};
        if (name == "103")
            return ZKSimStage{103, "Covers"};
        if (name == "104")
            return ZKSimStage{104, "Walls and portal"};
        if (name == "106")
            return ZKSimStage{106, "Chocolate"};
        return engine::MakeError("no stage '" + std::string(name) + "'");
    }

    engine::Result<ZKSimPlayResult> Play(const ZKSimStage& stage, int32_t seed) const override
    {
        // Compared with the seed as passed, before the stage uid is mixed in.
        if (FailingSeeds.count(seed))
            return engine::MakeError("the board broke");
        return Outcome(seed ^ static_cast<int32_t>(stage.UID), ChecksumSalt);
    }
};
