#pragma once

// Positional lookups the content tables share: an index outside the list
// (negative included) answers null, or the given fallback for plain values.

#include <cstdint>
#include <memory>
#include <vector>

template <class T> bool ZKContentInRange(const std::vector<T>& list, int64_t idx)
{
    return idx >= 0 && static_cast<uint64_t>(idx) < list.size();
}

template <class T> T* ZKContentRecordAt(const std::vector<std::unique_ptr<T>>& list, int64_t idx)
{
    return ZKContentInRange(list, idx) ? list[static_cast<size_t>(idx)].get() : nullptr;
}

template <class T> T ZKContentValueAt(const std::vector<T>& list, int64_t idx, T fallback = T{})
{
    return ZKContentInRange(list, idx) ? list[static_cast<size_t>(idx)] : fallback;
}

// Levels are positional: level k + 1 sits at position k and counts only when
// the row really carries that level.
template <class T> T* ZKContentLevelAt(const std::vector<std::unique_ptr<T>>& list, int32_t level)
{
    T* row = ZKContentRecordAt(list, static_cast<int64_t>(level) - 1);
    return row && row->Level == level ? row : nullptr;
}
