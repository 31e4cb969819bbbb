#pragma once

#include "ZKAssert.h"

#include "engine/Log.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A process-wide recycling queue for pooled records (block snapshots, match
// results). It owns every object it ever made, so nothing leaks whoever holds
// it, and hands the released ones out again oldest first from a ring that
// grows only when more wait than ever before. T befriends the queue and keeps
// an m_inPool flag, which makes a second release of one object visible.
template <class T> class ZKPooledQueue final
{
public:
    ZKPooledQueue(const char* name, size_t capacity) : m_name(name), m_ring(capacity, nullptr)
    {
        m_owned.reserve(capacity);
    }

    T* Acquire()
    {
        if (m_count > 0)
        {
            T* t = m_ring[m_head];
            m_ring[m_head] = nullptr;
            m_head = (m_head + 1) % m_ring.size();
            --m_count;
            t->m_inPool = false;
            return t;
        }
        m_owned.push_back(std::unique_ptr<T>(new T()));
        return m_owned.back().get();
    }

    // Refuses none and an object already waiting: two owners of one record
    // would overwrite each other's presentation.
    bool Release(T* t)
    {
        if (!t)
            return false;
        if (t->m_inPool)
        {
            // Debug builds stop here; others refuse the second release.
            ZK_ASSERT(!"a pooled object was released twice");
            engine::Log::Error(std::string(m_name) + ": released twice; the second release is refused");
            return false;
        }
        if (m_count == m_ring.size())
            Grow();
        m_ring[(m_head + m_count) % m_ring.size()] = t;
        ++m_count;
        t->m_inPool = true;
        return true;
    }

    int32_t GetCount() const { return static_cast<int32_t>(m_count); }

    // Destroys the waiting objects; objects still handed out stay valid.
    void Clear()
    {
        std::fill(m_ring.begin(), m_ring.end(), nullptr);
        m_head = 0;
        m_count = 0;
        std::erase_if(m_owned, [](const std::unique_ptr<T>& t) { return t->m_inPool; });
    }

private:
    void Grow()
    {
        std::vector<T*> bigger(std::max<size_t>(1, m_ring.size() * 2), nullptr);
        for (size_t i = 0; i < m_count; ++i)
            bigger[i] = m_ring[(m_head + i) % m_ring.size()];
        m_ring.swap(bigger);
        m_head = 0;
    }

    const char* m_name;
    std::vector<std::unique_ptr<T>> m_owned;
    std::vector<T*> m_ring;
    size_t m_head = 0;
    size_t m_count = 0;
};
