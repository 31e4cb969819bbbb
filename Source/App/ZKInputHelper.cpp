#include "ZKInputHelper.h"

#include <algorithm>
#include <vector>

namespace
{
ZKInputHelper* s_instance = nullptr;
}

ZKInputHelper* ZKInputHelper::Instance()
{
    return s_instance;
}

void ZKInputHelper::Awake()
{
    if (!s_instance)
        s_instance = this;
}

void ZKInputHelper::OnDestroy()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void ZKInputHelper::OnApplicationPause(bool paused)
{
    // Resuming is no event of the chain.
    if (paused)
        Dispatch(ZKInputEventType::Pause);
}

bool ZKInputHelper::AddLast(ZKInputEventHandler* handler)
{
    Remove(handler);
    if (handler)
        m_handlers.push_back(handler);
    return true;
}

void ZKInputHelper::Remove(ZKInputEventHandler* handler)
{
    m_handlers.remove(handler);
}

bool ZKInputHelper::Contains(const ZKInputEventHandler* handler) const
{
    return std::find(m_handlers.begin(), m_handlers.end(), handler) != m_handlers.end();
}

bool ZKInputHelper::Dispatch(ZKInputEventType event)
{
    // A copy: a handler may leave the chain, or add another, while it answers.
    const std::vector<ZKInputEventHandler*> chain(m_handlers.rbegin(), m_handlers.rend());
    for (ZKInputEventHandler* handler : chain)
    {
        // One that left during an earlier answer hears nothing more.
        if (!Contains(handler))
            continue;
        if (handler->OnInputEvent(event))
            return true;
    }
    return false;
}
