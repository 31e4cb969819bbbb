/*
 * Times cold loads of one synthetic tag set from its text form and from its binary form. The first
 * load to run has both forms written to a temporary directory, and later loads reuse those paths.
 * Each load goes through a manager of its own, so nothing loaded carries over to the next. Two
 * benchmarks time one form each, and the third runs both in turn and reports their ratio.
 */
#include "ZKSimpleLoadList.h"
#include "ZKTagBenchTypes.h"
#include "ZKTagBinaryWriter.h"
#include "ZKTagDataManager.h"
#include "ZKTagTextWriter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace
{
constexpr int Items = 5000;
constexpr int Stages = 2000;
constexpr int Texts = 20000;

struct Roots
{
    std::string text;
    std::string binary;
};

// The synthetic set written once in both forms.
const Roots& SyntheticRoots()
{
    // A function-local static runs the lambda on the first call and hands out the same paths
    // afterwards, so any benchmark can run alone or first.
    static const Roots roots = []
    {
        const auto dir = std::filesystem::temp_directory_path() / "zk_tag_load_bench";
        // Clears what an earlier run left, so old files cannot mix with the new set; a missing
        // directory is no error.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "text");
        std::filesystem::create_directories(dir / "binary");
        ZKTagRoot root("TagRoot");
        root.InitForLanguage(ZKLanguage::ENG, true, 1);
        for (int i = 1; i <= Texts; ++i)
            for (ZKLanguage l : {ZKLanguage::KOR, ZKLanguage::ENG, ZKLanguage::JPN})
                root.GetStringTables()->SetText(l, (static_cast<uint32_t>(i) << 8) | 1u,
                                                "Text number " + std::to_string(i) + " of a popup line");
        root.AddCategory(ZKBenchItems(Items), false);
        root.AddCategory(ZKBenchStages(Stages), false);
        Roots r{(dir / "text" / "TagRoot.txt").string(), (dir / "binary" / "TagRoot").string()};
        if (!ZKTagTextWriter().WriteRootToFile(root, r.text).ok() ||
            !ZKTagBinaryWriter().WriteRootToFile(root, r.binary).ok())
            std::abort();
        return r;
    }();
    return roots;
}

// The manager is local, so its teardown falls within the measured time as well.
bool LoadText()
{
    ZKTagDataManager manager;
    return manager.LoadText(SyntheticRoots().text, ZKLanguage::ENG, false, 0).ok();
}

// Loads in two stages: the root first, then the steps the manager puts on the list. A good root is
// not enough, so the status is asked for after RunAll, when the steps have had their chance to
// fail.
bool LoadBinary()
{
    ZKTagDataManager manager;
    if (!manager.LoadBinaryRoot(SyntheticRoots().binary, ZKLanguage::ENG, false, 0).ok())
        return false;
    ZKSimpleLoadList list;
    manager.AddLoadSteps(list);
    list.RunAll();
    return manager.GetLoadStatus().ok();
}
} // namespace

static void BM_ColdTextLoad(benchmark::State& state)
{
    for (auto _ : state)
        if (!LoadText())
            state.SkipWithError("text load failed");
}
BENCHMARK(BM_ColdTextLoad)->Unit(benchmark::kMillisecond);

static void BM_ColdBinaryLoad(benchmark::State& state)
{
    for (auto _ : state)
        if (!LoadBinary())
            state.SkipWithError("binary load failed");
}
BENCHMARK(BM_ColdBinaryLoad)->Unit(benchmark::kMillisecond);

// The figure that matters: how much longer the Debug load takes than the Release load.
static void BM_TextToBinaryRatio(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    double text = 0, binary = 0;
    for (auto _ : state)
    {
        // Both loads run back to back in each round, so a slow spell of the machine tends to touch
        // both sums.
        const auto t0 = Clock::now();
        LoadText();
        const auto t1 = Clock::now();
        LoadBinary();
        const auto t2 = Clock::now();
        text += std::chrono::duration<double>(t1 - t0).count();
        binary += std::chrono::duration<double>(t2 - t1).count();
    }
    // Seconds summed over the rounds become mean milliseconds: 1.5 s over 3 rounds gives 500.
    state.counters["text_ms"] = 1000 * text / static_cast<double>(state.iterations());
    state.counters["binary_ms"] = 1000 * binary / static_cast<double>(state.iterations());
    // The ratio is of the sums, so 1.5 s of text against 0.3 s of binary gives 5; a zero sum gives
    // 0 rather than a division by zero.
    state.counters["text/binary"] = binary > 0 ? text / binary : 0;
}
BENCHMARK(BM_TextToBinaryRatio)->Unit(benchmark::kMillisecond)->Iterations(3);
