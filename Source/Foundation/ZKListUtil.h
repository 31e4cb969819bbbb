#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

// List and array helpers. An "array" that may be absent is a
// std::optional<std::vector<T>>: absent and empty are different things here.
class ZKListUtil final
{
public:
    template <class T> static void CopyList(const std::vector<T>& source, std::vector<T>& target)
    {
        if (&source == &target)
            return;
        target.clear();
        target.insert(target.end(), source.begin(), source.end());
    }

    // An absent or empty source leaves the target as it was.
    template <class T>
    static void CopyArray(const std::optional<std::vector<T>>& source, std::optional<std::vector<T>>& target)
    {
        if (!source || source->empty() || &source == &target)
            return;
        target = *source;
    }

    // Shrinking drops elements from the end; without keep, what remains is reset
    // to the default. Growing without keep clears first; either way the list is
    // filled up with defaults.
    template <class T> static bool ResizeList(std::vector<T>& list, size_t count, bool keep)
    {
        if (list.size() > count)
        {
            list.resize(count);
            if (!keep)
                std::fill(list.begin(), list.end(), T{});
            return true;
        }
        if (!keep)
            list.clear();
        list.resize(count);
        return true;
    }

    // Count 0 leaves no array at all; otherwise a new array of the count, with
    // the first elements kept when asked and the rest default.
    template <class T> static bool ResizeArray(std::optional<std::vector<T>>& array, size_t count, bool keep)
    {
        if (count == 0)
        {
            array.reset();
            return true;
        }
        std::vector<T> resized(count);
        if (keep && array)
            std::copy_n(array->begin(), std::min(count, array->size()), resized.begin());
        array = std::move(resized);
        return true;
    }

    // Each distinct element once, in the order of first appearance, by the
    // element's own ==.
    template <class T> static void RemoveDuplicates(std::vector<T>& list)
    {
        std::vector<T> distinct;
        distinct.reserve(list.size());
        for (auto& element : list)
            if (std::find(distinct.begin(), distinct.end(), element) == distinct.end())
                distinct.push_back(std::move(element));
        list = std::move(distinct);
    }
};
