#pragma once

#include "ZKUserAuthBackend.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

// The main thread's queue in a test: backends post to it from any thread,
// the test drains it on its own thread, as a frame would.
class ZKTestMainQueue final
{
public:
    ZKPostToMain Poster()
    {
        return [this](std::function<void()> work)
        {
            {
                std::lock_guard lock(m_mutex);
                m_work.push_back(std::move(work));
            }
            m_wake.notify_all();
        };
    }
    // One frame: runs what was posted before it.
    size_t Drain()
    {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(m_mutex);
            batch.swap(m_work);
        }
        for (auto& work : batch)
            work();
        return batch.size();
    }
    // Frames until the condition holds, waiting for posts in between; false
    // when the deadline passes first.
    bool RunUntil(const std::function<bool()>& done, std::chrono::seconds deadline = std::chrono::seconds(20))
    {
        const auto end = std::chrono::steady_clock::now() + deadline;
        for (;;)
        {
            Drain();
            if (done())
                return true;
            std::unique_lock lock(m_mutex);
            if (!m_wake.wait_until(lock, end, [this] { return !m_work.empty(); }))
                return done();
        }
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::function<void()>> m_work;
};
