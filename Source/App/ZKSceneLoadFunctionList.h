#pragma once

#include "ZKLoadFunctionList.h"

#include <cstddef>
#include <string>
#include <vector>

// The load functions of one scene load, in the order registered. Each is a
// step resumed once per frame until it answers true; the load process puts
// an end of frame before each, so every one takes a frame of its own.
class ZKSceneLoadFunctionList final : public ZKLoadFunctionList
{
public:
    struct Entry
    {
        std::string name; // for the log and the tests
        ZKLoadStepRoutine routine;
    };

    void AddLoadFunction(ZKLoadStepRoutine routine) override { Add("", std::move(routine)); }
    void Add(std::string name, ZKLoadStepRoutine routine);
    size_t Count() const { return m_entries.size(); }
    void Clear() { m_entries.clear(); }
    // Null out of range or for an entry without a routine.
    const Entry* GetAt(size_t index) const;
    std::vector<std::string> GetNames() const;

private:
    std::vector<Entry> m_entries;
};
