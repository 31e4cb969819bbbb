#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ZKCallSite;

// Every draw of a generator with its call site, so that two plays that split
// can name the first draw where they went different ways.
class ZKRandomTrace final
{
public:
    struct Entry
    {
        uint64_t index = 0; // draw number since seeding, from 0
        int32_t value = 0; // the raw Next value
        const char* file = "";
        uint32_t line = 0;
        const char* function = "";
    };

    void Record(uint64_t index, int32_t value, const ZKCallSite& where);
    void Clear() { m_entries.clear(); }

    const std::vector<Entry>& GetEntries() const { return m_entries; }
    size_t GetCount() const { return m_entries.size(); }

    // The first position where the two traces differ in value or call site,
    // or where one ends before the other; none when they are the same.
    static std::optional<size_t> FindFirstDivergence(const ZKRandomTrace& a, const ZKRandomTrace& b);
    // "draw 12: 3456 at file:line (function)"; "draw 12: none" past the end.
    std::string Describe(size_t position) const;

private:
    std::vector<Entry> m_entries;
};
