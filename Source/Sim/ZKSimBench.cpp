/*
 * Plays each entry's stage from its seeds and folds the results into one signature of plain totals
 * plus a running CRC. Entries run one after another, and each stage is looked up before its plays
 * start. The first failed lookup or run ends everything with an error, so a signature is only
 * returned for the complete list.
 */
#include "ZKSimBench.h"

#include "ZKSimRunner.h"

#include "ZKCrc32Stream.h"

#include <cinttypes>
#include <cstdio>

namespace
{
// Split by shifts, low byte first, so the CRC does not depend on the machine's byte order:
// 0x01020304 goes in as 04 03 02 01.
void Feed(ZKCrc32Stream& crc, uint32_t value)
{
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    crc.Update(bytes, sizeof bytes);
}
} // namespace

std::string ZKSimBench::Signature::ToLine() const
{
    // The longest line fits: 47 characters of words and checksum plus four numbers of at most 20
    // characters make 127.
    char line[160];
    std::snprintf(line, sizeof line,
                  "plays %" PRIu64 " clears %" PRIu64 " turns %" PRId64 " cascades %" PRId64 " boards %08x",
                  Plays, Clears, Turns, Cascades, Boards);
    return line;
}

const std::vector<ZKSimBench::Entry>& ZKSimBench::Entries()
{
    // A plain board, covers, walls with a portal and a spreading obstacle:
    // small enough for the sanitizer build, wide enough to touch most rules.
    static const std::vector<Entry> entries = {
        {"101", 1, 6},
        {"103", 2, 4},
        {"104", 3, 4},
        {"106", 4, 4},
    };
    return entries;
}

engine::Result<ZKSimBench::Signature> ZKSimBench::Run(const ZKISimGame& game,
                                                      const std::vector<Entry>& entries, unsigned jobs)
{
    Signature sig;
    ZKCrc32Stream boards;
    for (const Entry& entry : entries)
    {
        auto stage = game.FindStage(entry.Stage);
        if (!stage.ok())
            return stage.error();
        ZKSimRunner::Options options;
        options.Plays = entry.Plays;
        options.BaseSeed = entry.BaseSeed;
        options.Jobs = jobs;
        auto plays = ZKSimRunner::Run(options, [&](int32_t seed) { return game.Play(*stage, seed); });
        if (!plays.ok())
        {
            engine::Error error = plays.error();
            error.message = "stage " + std::string(entry.Stage) + ": " + error.message;
            return error;
        }
        // Folded by index after the runner has returned. The totals would survive another order,
        // the CRC would not.
        for (size_t i = 0; i < plays->size(); ++i)
        {
            const ZKSimPlayResult& p = (*plays)[i];
            ++sig.Plays;
            sig.Clears += p.IsClear ? 1 : 0;
            sig.Turns += p.TurnsUsed;
            sig.Cascades += p.Cascades;
            Feed(boards, stage->UID);
            // The seed is worked out again from the index, so result i has to be the play of seed
            // i.
            Feed(boards, static_cast<uint32_t>(ZKSimRunner::SeedOf(entry.BaseSeed, i)));
            Feed(boards, p.IsClear ? 1u : 0u);
            Feed(boards, static_cast<uint32_t>(p.TurnsUsed));
            Feed(boards, p.BoardChecksum);
        }
    }
    sig.Boards = boards.GetValue();
    return sig;
}
