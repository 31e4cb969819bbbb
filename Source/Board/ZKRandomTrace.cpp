/*
 * Appends draws to a growing list and compares two such lists entry by entry, so that the position
 * where they split can be turned into readable text.
 */
#include "ZKRandomTrace.h"

#include "ZKRandom.h"

#include <algorithm>
#include <cstring>

void ZKRandomTrace::Record(uint64_t index, int32_t value, const ZKCallSite& where)
{
    m_entries.push_back(Entry{index, value, where.File, where.Line, where.Function});
}

std::optional<size_t> ZKRandomTrace::FindFirstDivergence(const ZKRandomTrace& a, const ZKRandomTrace& b)
{
    const size_t n = std::min(a.m_entries.size(), b.m_entries.size());
    for (size_t i = 0; i < n; ++i)
    {
        const Entry& x = a.m_entries[i];
        const Entry& y = b.m_entries[i];
        // Paths are compared by content because equal file names need not share an address.
        if (x.value != y.value || x.line != y.line || std::strcmp(x.file, y.file) != 0)
            return i;
    }
    // Traces of 5 and 7 draws that agree throughout give 5, the first position only one of them
    // holds.
    if (a.m_entries.size() != b.m_entries.size())
        return n;
    return std::nullopt;
}

std::string ZKRandomTrace::Describe(size_t position) const
{
    std::string out = "draw " + std::to_string(position) + ": ";
    if (position >= m_entries.size())
        return out + "none";
    const Entry& e = m_entries[position];
    return out + std::to_string(e.value) + " at " + e.file + ":" + std::to_string(e.line) + " (" + e.function +
           ")";
}
