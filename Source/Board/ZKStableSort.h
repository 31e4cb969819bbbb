#pragma once

#include <cstddef>
#include <vector>

// An insertion sort that keeps equal elements in their order and allocates
// nothing, unlike std::stable_sort's buffer: the block process sorts small
// step lists many times per turn and must be the same on every device.
template <class E, class Less> void ZKStableSort(std::vector<E>& list, Less less)
{
    for (size_t i = 1; i < list.size(); ++i)
    {
        E item = list[i];
        size_t j = i;
        while (j > 0 && less(item, list[j - 1]))
        {
            list[j] = list[j - 1];
            --j;
        }
        list[j] = item;
    }
}
