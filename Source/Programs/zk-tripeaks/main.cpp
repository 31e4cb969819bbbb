// zk-tripeaks: plays TriPeaks stages headless with the simple player and says
// how each went (zk-tripeaks --help). The play is Source/TriPeaks's; this
// only reads the stage table and prints.
#include "ZKContentTypes.h"
#include "ZKGameDataTypes.h"
#include "ZKTagTextReader.h"
#include "ZKTriPeaksComboBoard.h"
#include "ZKTriPeaksData.h"
#include "ZKTriPeaksHeadlessPlay.h"
#include "ZKTriPeaksSolver.h"
#include "engine/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace
{
const char* const Usage = R"(Usage: zk-tripeaks [options]

Plays TriPeaks stages without a window, through the play's process machine,
and prints for each stage its deal's seed, whether the board was cleared, the
taps, the gold and the cards left.

Options:
  --stage UID     play only this stage (default: every stage of the table)
  --seed N        deal from seed N instead of the stage's own (0: the clock)
  --level N       the level the play counts as (default 3)
  --greedy        no search: the player takes the deepest playable card,
                  else the slot
  --budget N      states the search may visit per stage (default 2000000)
  --help          this text

The table is TagRoot_TriPeaksStageCategory.txt of the source tree's tag
folder; ZK_TAG_FOLDER names another folder. Exit status: 0 when every stage
played was cleared, 1 when one was not, 2 for bad options or an unreadable
table.
)";

std::filesystem::path TagFolder()
{
    // A variable that is set but empty counts as unset; as a path it would mean the current
    // folder.
    if (const char* folder = std::getenv("ZK_TAG_FOLDER"); folder != nullptr && *folder != '\0')
        return folder;
    return std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources" / "Tag";
}

// Accepts a text only if stoll used all of it: "12x" uses 2 of 3 characters and gives nullopt. An
// empty text or a number too large makes stoll throw, and the catch turns that into the same
// nullopt.
std::optional<long long> Number(const std::string& text)
{
    try
    {
        size_t used = 0;
        const long long v = std::stoll(text, &used);
        return used == text.size() ? std::optional<long long>(v) : std::nullopt;
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}
} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<uint32_t> onlyStage;
    // Empty means the stage's own seed, which is not the same as a given 0, the clock.
    std::optional<int32_t> seed;
    int32_t level = 3;
    bool greedy = false;
    uint64_t budget = 2'000'000;
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& a = args[i];
        // Takes the following argument and moves i onto it, so it may be called once per option at
        // most. A missing argument and one that is no number both come back as nullopt.
        const auto value = [&]() -> std::optional<long long>
        {
            if (i + 1 >= args.size())
                return std::nullopt;
            return Number(args[++i]);
        };
        if (a == "--help" || a == "-h")
        {
            std::cout << Usage;
            return 0;
        }
        std::optional<long long> v;
        // The order inside the conditions matters: the name is compared first, so value() eats an
        // argument only for its own option, and the ranges are tested before the casts narrow the
        // number. A value out of range matches no later branch either and ends in the error, where
        // a still names the option, not the value.
        if (a == "--greedy")
            greedy = true;
        else if (a == "--stage" && (v = value()) && *v >= 0 && *v <= 0xFFFFFFFFll)
            onlyStage = static_cast<uint32_t>(*v);
        else if (a == "--seed" && (v = value()) && *v >= INT32_MIN && *v <= INT32_MAX)
            seed = static_cast<int32_t>(*v);
        else if (a == "--level" && (v = value()) && *v >= 1 && *v <= 100000)
            level = static_cast<int32_t>(*v);
        else if (a == "--budget" && (v = value()) && *v >= 1)
            budget = static_cast<uint64_t>(*v);
        else
        {
            std::cerr << "zk-tripeaks: bad option " << a << "\n" << Usage;
            return 2;
        }
    }

    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    // Both registrations come before the reader runs; the category it returns is cast to its real
    // type further down.
    ZKRegisterGameDataTypes();
    ZKRegisterContentTypes();
    const std::filesystem::path file = TagFolder() / "TagRoot_TriPeaksStageCategory.txt";
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        std::cerr << "zk-tripeaks: cannot read " << file << "\n";
        return 2;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto table = ZKTagTextReader().ReadCategory(text, file.string());
    if (!table.ok())
    {
        std::cerr << "zk-tripeaks: " << table.error().ToString() << "\n";
        return 2;
    }
    // Borrowed from table, which stays the owner until main ends. The cast gives null when the
    // file holds another kind of category.
    auto* stages = dynamic_cast<ZKTriPeaksStageCategory*>(table->get());
    if (stages == nullptr)
    {
        std::cerr << "zk-tripeaks: " << file << " holds no TriPeaks stage table\n";
        return 2;
    }

    ZKTriPeaksTables tables;
    tables.stages = stages;
    ZKTriPeaksHeadlessPlay play(tables);
    int played = 0;
    int notCleared = 0;
    for (const auto& [uid, stage] : stages->Datas)
    {
        if (onlyStage && *onlyStage != uid)
            continue;
        ++played;
        ZKTriPeaksSimplePlayer player;
        // A copy for this stage alone: the search may fix a seed below, and the next stage must
        // start again from the option.
        std::optional<int32_t> dealSeed = seed;
        std::string how = "greedy";
        if (!greedy)
        {
            ZKTriPeaksComboBoard board;
            const ZKTriPeaksBoardValues values = ZKTriPeaksBoardValues::From(*stages);
            const bool dealt = dealSeed ? board.SetUpWithSeed(1.0f, *stage, values, *dealSeed)
                                        : board.SetUp(1.0f, *stage, values, false);
            // The search starts with the first slot card already turned. If the deal or that card
            // fails, the stage is still handed to the play, with the default player and the label
            // "greedy".
            if (dealt && board.PopSlotCard())
            {
                const auto solved = ZKTriPeaksSolver::Solve(board, budget);
                // Tells a search that gave up from one that ran dry: "2000000 states searched,
                // budget spent" leaves open whether the deal can be cleared, "no way found" comes
                // without the budget being used up.
                how = std::to_string(solved.nodes) + " states searched" +
                      (solved.cleared ? "" : (solved.budgetSpent ? ", budget spent" : ", no way found"));
                // The search's deal must be the play's: a clock seed is fixed now.
                dealSeed = board.GetSeed();
                // Without a clearing plan the default player stays, and it plays the very deal
                // that was searched.
                if (solved.cleared)
                    player = ZKTriPeaksSimplePlayer(solved.plan);
            }
        }
        ZKTriPeaksStageStartInfo start;
        start.level = level;
        start.stageUID = uid;
        start.testPlay = true;
        const auto r = play.Run(start, player, dealSeed);
        // A stage that cannot be dealt counts as not cleared, so the exit status becomes 1 even if
        // the others went well.
        if (!r.started)
        {
            std::cout << "stage " << uid << ": cannot be dealt\n";
            ++notCleared;
            continue;
        }
        std::cout << "stage " << uid << " seed " << r.deckSeed << ": " << (r.cleared ? "cleared" : "not cleared")
                  << " in " << r.taps.size() << " taps (" << how << "), gold " << r.gold << ", board cards left "
                  << r.boardRemain << ", deck left " << r.deckRemain << ", " << r.frames << " frames\n";
        notCleared += r.cleared ? 0 : 1;
    }
    // Reached when --stage names a uid the table lacks, or when the table is empty; without this
    // check, nothing played would pass for success.
    if (played == 0)
    {
        std::cerr << "zk-tripeaks: no such stage\n";
        return 2;
    }
    return notCleared == 0 ? 0 : 1;
}
