#pragma once

#include "ZKInputEventHandler.h"

#include "engine/Component.h"

#include <list>

// The chain of back-key and pause handlers; the newest one hears first.
class ZKInputHelper final : public engine::Component
{
public:
    static ZKInputHelper* Instance();

    // Moves the handler to the newest place (each handler is in the chain once).
    bool AddLast(ZKInputEventHandler* handler);
    void Remove(ZKInputEventHandler* handler);
    bool Contains(const ZKInputEventHandler* handler) const;
    void Clear() { m_handlers.clear(); }
    int Count() const { return static_cast<int>(m_handlers.size()); }
    // Newest to oldest until one takes it; true when one did.
    bool Dispatch(ZKInputEventType event);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    std::list<ZKInputEventHandler*> m_handlers;
};
