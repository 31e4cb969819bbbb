#pragma once

#include "ZKTriPeaksRenderKind.h"

#include <array>
#include <deque>
#include <memory>
#include <optional>

// Idle records or processors by kind, oldest first. Kinds 0..13 have a
// queue; MaxCount and anything else has none and pools nothing.
template <class T> class ZKTriPeaksRenderPool final
{
public:
    static constexpr size_t QueueCount = static_cast<size_t>(ZKTriPeaksRenderKind::MaxCount);

    void Init() { m_queues.emplace(); }
    std::deque<std::unique_ptr<T>>* GetQueue(ZKTriPeaksRenderKind kind)
    {
        const auto k = static_cast<int32_t>(kind);
        if (!m_queues || k < 0 || k >= static_cast<int32_t>(QueueCount))
            return nullptr;
        return &(*m_queues)[static_cast<size_t>(k)];
    }
    std::unique_ptr<T> Get(ZKTriPeaksRenderKind kind)
    {
        auto* q = GetQueue(kind);
        if (q == nullptr || q->empty())
            return nullptr;
        std::unique_ptr<T> item = std::move(q->front());
        q->pop_front();
        return item;
    }
    // False (and the item is dropped) for none or a kind without a queue.
    bool Return(ZKTriPeaksRenderKind kind, std::unique_ptr<T> item)
    {
        auto* q = GetQueue(kind);
        if (!item || q == nullptr)
            return false;
        q->push_back(std::move(item));
        return true;
    }
    template <class F> void Release(F onEach)
    {
        if (m_queues)
            for (auto& q : *m_queues)
                for (auto& item : q)
                    onEach(*item);
        m_queues.reset();
    }
    size_t GetIdleCount(ZKTriPeaksRenderKind kind)
    {
        auto* q = GetQueue(kind);
        return q ? q->size() : 0;
    }

private:
    std::optional<std::array<std::deque<std::unique_ptr<T>>, QueueCount>> m_queues;
};
