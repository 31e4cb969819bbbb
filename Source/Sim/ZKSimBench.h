#pragma once

#include "ZKISimGame.h"

#include "engine/Result.h"

#include <cstdint>
#include <string>
#include <vector>

// A fixed set of stages and seeds whose totals change only when the game's
// behaviour does: any change to the rules, the generator or the bot moves
// the signature, so a commit either keeps it or says why it moved.
class ZKSimBench final
{
public:
    struct Entry
    {
        const char* Stage;
        uint32_t BaseSeed;
        uint32_t Plays;
    };

    struct Signature
    {
        uint64_t Plays = 0;
        uint64_t Clears = 0;
        int64_t Turns = 0;
        int64_t Cascades = 0;
        // CRC-32 over every play's stage, seed, outcome and final board
        // checksum, in play order.
        uint32_t Boards = 0;

        std::string ToLine() const;
    };

    static const std::vector<Entry>& Entries();

    static engine::Result<Signature> Run(const ZKISimGame& game, const std::vector<Entry>& entries,
                                         unsigned jobs);
};
