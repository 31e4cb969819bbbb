#include "ZKSceneLoadFunctionList.h"

#include "engine/Log.h"

void ZKSceneLoadFunctionList::Add(std::string name, ZKLoadStepRoutine routine)
{
    // A step without a routine would stall the load for ever; it is a slip of
    // the caller, so it ends at once instead.
    if (!routine)
    {
        engine::Log::Error("ZKSceneLoadFunctionList: load function '" + name + "' has no routine");
        routine = [] { return true; };
    }
    m_entries.push_back({std::move(name), std::move(routine)});
}

const ZKSceneLoadFunctionList::Entry* ZKSceneLoadFunctionList::GetAt(size_t index) const
{
    if (index >= m_entries.size() || !m_entries[index].routine)
        return nullptr;
    return &m_entries[index];
}

std::vector<std::string> ZKSceneLoadFunctionList::GetNames() const
{
    std::vector<std::string> names;
    for (const Entry& e : m_entries)
        names.push_back(e.name);
    return names;
}
