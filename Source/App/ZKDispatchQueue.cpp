/*
 * Keeps posted work in one mutex-guarded list until Drain runs it in posting order.
 */
#include "ZKDispatchQueue.h"

namespace
{
std::mutex s_mutex;
std::vector<std::function<void()>> s_queue;
} // namespace

void ZKDispatchQueue::Post(std::function<void()> work)
{
    std::lock_guard lock(s_mutex);
    s_queue.push_back(std::move(work));
}

void ZKDispatchQueue::Drain()
{
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(s_mutex);
        // The swap lets the work run with the lock released, so a work item can itself call Post
        // without deadlocking.
        batch.swap(s_queue);
    }
    for (auto& work : batch)
        if (work)
            work();
}

size_t ZKDispatchQueue::Pending()
{
    std::lock_guard lock(s_mutex);
    return s_queue.size();
}

void ZKDispatchQueue::Clear()
{
    std::lock_guard lock(s_mutex);
    s_queue.clear();
}
