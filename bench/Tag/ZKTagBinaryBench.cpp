/*
 * Measures the binary tag format from the reading side: how many rows of an item category are read
 * per second, and how much heap a loaded string table holds. Each benchmark first writes its own
 * input into memory, ahead of the timed loop, and then reads those same bytes back in each round.
 * Rates and sizes are reported as counters beside the times.
 */
#include "ZKTagBenchTypes.h"
#include "ZKTagBinaryInput.h"
#include "ZKTagBinaryOutput.h"
#include "ZKTagBinaryWriter.h"
#include "ZKTagTableReader.h"
#include "ZKTextTableStore.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace
{
constexpr int ItemCount = 5000;
constexpr int TextCount = 20000;

std::vector<uint8_t> ItemBytes()
{
    ZKTagBinaryOutput out;
    // Aborting beats going on: a half-written category would still give a time, but one that means
    // nothing.
    if (!ZKTagBinaryWriter().WriteCategory(*ZKBenchItems(ItemCount), out).ok())
        std::abort();
    return out.TakeBytes();
}

// A string table of TextCount texts in every language, as the export writes it.
std::vector<uint8_t> TextBytes()
{
    ZKTextTableStore store;
    store.Init(ZKLanguage::ENG, true, 1);
    // The keys hold i above the low byte and 1 in it, so i = 1 gives 257 and i = 20000 gives
    // 5120001, and no two texts share a key.
    for (int i = 1; i <= TextCount; ++i)
        for (int l = 0; l < ZKLanguageCount; ++l)
            store.SetText(static_cast<ZKLanguage>(l), (static_cast<uint32_t>(i) << 8) | 1u,
                          "Text number " + std::to_string(i) + " of a typical length for a popup line");
    ZKTagBinaryOutput out;
    store.WriteBinary(out);
    return out.TakeBytes();
}

// The sanitizers bring their own allocator, which mallinfo does not see.
size_t HeapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // The count is of bytes handed out by the allocator, not of the memory the process has mapped.
    return mallinfo2().uordblks;
#endif
}
} // namespace

// Rows per second of the Release load's category read.
static void BM_ReadItemTable(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = ItemBytes();
    ZKTextTableStore store;
    store.Init(ZKLanguage::ENG, false, 1);
    for (auto _ : state)
    {
        // Reader and input are made anew in each round, so no round starts from where the last one
        // stopped.
        ZKTagTableReader reader;
        reader.SetStringTableStore(&store);
        ZKTagBinaryInput in(bytes);
        auto table = reader.ReadCategory(in);
        if (!table.ok())
            state.SkipWithError(table.error().ToString().c_str());
        benchmark::DoNotOptimize(table);
    }
    // A rate counter is divided by the measured time: 100 rounds in half a second give 5000 * 100
    // / 0.5 = 1,000,000 rows/s.
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(ItemCount) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadItemTable)->Unit(benchmark::kMillisecond);

// Heap held by a loaded string table: the game keeps one language, the editor all 17.
static void BM_StringTableMemory(benchmark::State& state)
{
    const bool editor = state.range(0) != 0;
    const std::vector<uint8_t> bytes = TextBytes();
    size_t held = 0;
    for (auto _ : state)
    {
        // Taken before the store exists, so the store object counts as held too. The store of the
        // round before is already freed here.
        const size_t before = HeapInUse();
        auto store = std::make_unique<ZKTextTableStore>();
        store->Init(ZKLanguage::ENG, editor, 1);
        ZKTagBinaryInput in(bytes);
        if (!store->ReadBinary(in).ok())
            state.SkipWithError("string tables not read");
        held = HeapInUse() - before;
        benchmark::DoNotOptimize(store);
    }
    // Dividing by the languages kept makes the two runs comparable per language.
    const double languages = editor ? ZKLanguageCount : 1;
    state.counters["texts"] = TextCount;
    state.counters["heap_bytes"] = static_cast<double>(held);
    state.counters["bytes_per_language"] = static_cast<double>(held) / languages;
    state.SetLabel(editor ? "editor, all 17 languages" : "game, one language");
}
BENCHMARK(BM_StringTableMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
