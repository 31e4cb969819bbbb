/*
 * Spreads plays over worker threads while the calling thread waits and reports progress. Workers
 * claim indices from an atomic counter, derive each seed from the index and store the outcome in
 * that index's slot. The mutex guards only the done and running counts, which the caller watches
 * through the condition variable. Once all threads are joined, the slots are read in order into
 * the results or the first error.
 */
#include "ZKSimRunner.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace
{
// splitmix64: neighbouring indices give unrelated seeds.
uint64_t Mix(uint64_t z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

int32_t ZKSimRunner::SeedOf(uint32_t baseSeed, uint64_t index)
{
    // The base seed is mixed on its own first, so that neighbouring base seeds do not share runs
    // of seeds. The remainder is 0 to 2147483645, and adding 1 keeps 0 out.
    const uint64_t mixed = Mix(Mix(baseSeed) ^ index);
    return static_cast<int32_t>(1 + mixed % 2147483646ull);
}

engine::Result<std::vector<ZKSimPlayResult>>
ZKSimRunner::Run(const Options& options, const PlayFunction& play, const ProgressFunction& progress)
{
    const size_t total = options.Plays;
    // Each slot is written by the one worker that claimed its index and read only after the joins,
    // so it needs no lock. A slot left empty is a play that never started.
    std::vector<std::optional<engine::Result<ZKSimPlayResult>>> slots(total);
    if (total == 0)
        return std::vector<ZKSimPlayResult>{};

    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex mutex;
    std::condition_variable changed;
    size_t done = 0;
    size_t running = 0;

    const unsigned jobs = static_cast<unsigned>(std::clamp<size_t>(options.Jobs, 1, total));
    auto worker = [&]
    {
        for (;;)
        {
            // Checked before claiming, never after: a claimed index is always played, so no gap
            // can open below a failed one.
            if (failed.load())
                break;
            const size_t i = next.fetch_add(1);
            if (i >= total)
                break;
            const int32_t seed = SeedOf(options.BaseSeed, i);
            std::optional<engine::Result<ZKSimPlayResult>> result;
            try
            {
                result.emplace(play(seed));
            }
            catch (const std::exception& e)
            {
                result.emplace(engine::MakeError(std::string("the play threw: ") + e.what()));
            }
            catch (...)
            {
                result.emplace(engine::MakeError("the play threw"));
            }
            if (!result->ok())
                failed.store(true);
            slots[i] = std::move(result);
            {
                std::lock_guard lock(mutex);
                ++done;
            }
            changed.notify_one();
        }
        {
            std::lock_guard lock(mutex);
            --running;
        }
        changed.notify_one();
    };

    std::vector<std::thread> threads;
    threads.reserve(jobs);
    // Set before the first thread starts, since a quick worker may subtract itself at once.
    running = jobs;
    for (unsigned t = 0; t < jobs; ++t)
        threads.emplace_back(worker);
    {
        std::unique_lock lock(mutex);
        size_t shown = 0;
        for (;;)
        {
            // Plays that finish close together may be reported as one step, so progress can jump
            // from 3 to 6.
            changed.wait(lock, [&] { return done != shown || running == 0; });
            if (done != shown)
            {
                shown = done;
                if (progress)
                {
                    // Unlocked so that workers can go on counting while the callback runs.
                    lock.unlock();
                    progress(shown, total);
                    lock.lock();
                }
                // Goes round again before testing running, so the final count is reported before
                // the loop ends.
                continue;
            }
            if (running == 0)
                break;
        }
    }
    for (std::thread& t : threads)
        t.join();

    // Plays are handed out in index order, so every play before a failed
    // one has run: the lowest failed index is the same for any thread count.
    std::vector<ZKSimPlayResult> results;
    results.reserve(total);
    for (size_t i = 0; i < total; ++i)
    {
        if (!slots[i])
            break;
        if (!slots[i]->ok())
        {
            engine::Error error = slots[i]->error();
            error.message = "play " + std::to_string(i + 1) + " (seed " +
                            std::to_string(SeedOf(options.BaseSeed, i)) + "): " + error.message;
            return error;
        }
        results.push_back(std::move(slots[i]->value()));
    }
    return results;
}
