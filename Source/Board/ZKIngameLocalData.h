#pragma once

#include "ZKIngameLocalEntry.h"

#include <memory>
#include <vector>

// The registry of the in-game local entries, one per kind, over the stored
// preferences it is given. The app holds one for the process; tests make
// their own over memory-only preferences.
class ZKIngameLocalData final
{
public:
    explicit ZKIngameLocalData(engine::Preferences& prefs) : m_prefs(prefs) { m_entries.reserve(8); }

    // Makes the entries in kind order and loads each.
    bool Init();
    void SaveAndClear();
    void ResetAll();
    std::unique_ptr<ZKIngameLocalEntry> CreateEntry(ZKIngameLocalKind kind) const;

    // The first entry of the kind when it is a T, else none.
    template <class T> T* GetEntry(ZKIngameLocalKind kind) const
    {
        for (const auto& e : m_entries)
            if (e->GetKind() == kind)
                return dynamic_cast<T*>(e.get());
        return nullptr;
    }
    // False for a kind that is no flag.
    bool GetFlag(ZKIngameLocalKind kind) const;
    void SetFlag(ZKIngameLocalKind kind, bool value);
    bool IsExplainShown(bool candy) const;
    void SetExplainShown(bool candy, bool value);

private:
    engine::Preferences& m_prefs;
    std::vector<std::unique_ptr<ZKIngameLocalEntry>> m_entries;
};
