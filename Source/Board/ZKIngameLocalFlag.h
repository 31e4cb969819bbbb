#pragma once

#include "ZKIngameLocalEntry.h"

// One stored flag: the explanation of a consume item is not to be shown.
// Never written reads as true.
class ZKIngameLocalFlag final : public ZKIngameLocalEntry
{
public:
    using ZKIngameLocalEntry::ZKIngameLocalEntry;
    void Load() override;
    void Save() override;
    void Reset() override;
    bool GetValue() const { return m_value; }
    // Stores and saves only a change.
    void SetValue(bool value);

private:
    bool m_value = false;
};
