#pragma once

#include "ZKIngameProcessKindList.h"
#include "ZKIngameProcessRefs.h"

#include <array>
#include <functional>
#include <memory>

class ZKIngameProcess;

// Makes the state of each kind, set up with the parts of one play.
class ZKIngameProcessFactory final
{
public:
    bool Bind(const ZKIngameProcessRefs& refs)
    {
        m_refs = refs;
        return true;
    }
    // None for a kind outside 1 .. 11 or a state whose setup fails.
    std::unique_ptr<ZKIngameProcess> Create(ZKIngameProcessKind kind) const;
    void Release() { m_refs = {}; }
    // Another state for a kind (tests, tools); set up like the built-in one.
    using Maker = std::function<std::unique_ptr<ZKIngameProcess>()>;
    void Override(ZKIngameProcessKind kind, Maker maker);

private:
    ZKIngameProcessRefs m_refs;
    std::array<Maker, static_cast<size_t>(ZKIngameProcessKindCount)> m_overrides;
};
