#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

// The map of a table field: keeps insertion order (lookups that answer "the
// first in map order" rely on it) and refuses a key it already holds. The hash
// index serves lookups only; every walk goes over the ordered entries.
template <class K, class V> class ZKTagMap final
{
public:
    using Entry = std::pair<K, V>;

    // False, and nothing changes, when the key is already present.
    bool Insert(K key, V value)
    {
        auto [it, added] = m_index.try_emplace(key, m_entries.size());
        if (!added)
            return false;
        m_entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    V* Find(const K& key)
    {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    const V* Find(const K& key) const
    {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    bool Contains(const K& key) const { return m_index.count(key) != 0; }

    // Keeps the order of the others.
    bool Erase(const K& key)
    {
        auto it = m_index.find(key);
        if (it == m_index.end())
            return false;
        const size_t at = it->second;
        m_index.erase(it);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (size_t i = at; i < m_entries.size(); ++i)
            m_index[m_entries[i].first] = i;
        return true;
    }

    void Clear()
    {
        m_entries.clear();
        m_index.clear();
    }
    void Reserve(size_t n)
    {
        m_entries.reserve(n);
        m_index.reserve(n);
    }

    size_t Size() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    Entry& At(size_t i) { return m_entries[i]; }
    const Entry& At(size_t i) const { return m_entries[i]; }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<K, size_t> m_index;
};
