#include "ZKInputHelper.h"

#include <algorithm>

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

void ZKInputHelper::AddReceiver(ZKIInputReceiver* receiver)
{
    RemoveReceiver(receiver);
    if (receiver)
        m_receivers.push_back(receiver);
}

void ZKInputHelper::RemoveReceiver(ZKIInputReceiver* receiver)
{
    std::erase(m_receivers, receiver);
}

bool ZKInputHelper::Send(ZKIInputReceiver::Event event)
{
    // A copy: a receiver may leave the chain while it answers.
    const std::vector<ZKIInputReceiver*> chain = m_receivers;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if ((*it)->OnInputEvent(event))
            return true;
    return false;
}
